#include "Pantallas/Persona/fichaIdiomas/grabacion.h"

#include <algorithm>

#include "motor/core/containment.h"
#include "motor/log/log.h"
#include "motor/media/recorder.h"

namespace fichaIdiomas {

struct Grabacion::Toma {
    std::unique_ptr<motor::media::Recorder> grabadora;
    bool completando = false;
};

Grabacion::Grabacion() = default;
Grabacion::~Grabacion() = default;

bool Grabacion::completando() const {
    return std::any_of(tomas_.begin(), tomas_.end(), [](const auto& t) { return t->completando; });
}

bool Grabacion::grabando() const {
    return inicioPendiente_ ||
           std::any_of(tomas_.begin(), tomas_.end(), [](const auto& t) { return t->grabadora->isRecording(); });
}

void Grabacion::preparar(const std::string& ruta) {
    detener();
    ruta_ = ruta;
}

bool Grabacion::iniciar() {
    if (ruta_.empty()) return false;
    // Recordings already complete are let go here, never from inside their own handler.
    std::erase_if(tomas_, [](const auto& t) { return !t->completando && !t->grabadora->isRecording(); });
    if (completando()) {
        inicioPendiente_ = true;
        return true;
    }
    return arrancar();
}

bool Grabacion::arrancar() {
    auto toma = std::make_shared<Toma>();
    toma->grabadora = std::make_unique<motor::media::Recorder>(ruta_);
    std::weak_ptr<Toma> debil = toma;
    toma->grabadora->onFinished([this, debil](bool ok) {
        if (auto t = debil.lock()) alCompletar(*t, ok);
    });
    if (!toma->grabadora->start()) {
        motor::log::note("the recording did not start");
        return false;
    }
    tomas_.push_back(std::move(toma));
    return true;
}

void Grabacion::detener() {
    inicioPendiente_ = false;
    // Over a copy: a recorder may report within stop(), and what waited for it may start another.
    const auto tomas = tomas_;
    for (const auto& t : tomas) {
        if (!t->grabadora->isRecording()) continue;
        // Marked first: a recorder may report its file within stop().
        t->completando = true;
        t->grabadora->stop();
    }
}

void Grabacion::alCompletar(Toma& toma, bool ok) {
    toma.completando = false;
    if (!ok) motor::log::note("the recording's file is not complete");
    if (completando()) return;
    auto esperan = std::move(esperan_);
    esperan_.clear();
    for (auto& f : esperan) motor::protectedCall("recording", f);
    if (inicioPendiente_) {
        inicioPendiente_ = false;
        arrancar();
    }
}

void Grabacion::trasCompletar(std::function<void()> luego) {
    if (!luego) return;
    if (completando()) esperan_.push_back(std::move(luego));
    else luego();
}

Grabacion& grabacion() {
    // Never destroyed: a recorder must not be torn down after the application object.
    static auto* unica = new Grabacion;
    return *unica;
}

}  // namespace fichaIdiomas

#pragma once
// The languages form's voice recording. Stopping a recording does not end its file at once: the
// recorder completes it a moment later. So whatever needs the whole file (the upload) waits with
// trasCompletar, and a new recording waits for the last one to be complete before it takes the
// microphone. Choosing another language, saving and leaving the form all stop what records.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace motor::media {
class Recorder;
}

namespace fichaIdiomas {

class Grabacion {
public:
    Grabacion();
    ~Grabacion();
    Grabacion(const Grabacion&) = delete;
    Grabacion& operator=(const Grabacion&) = delete;

    // Stops what records and makes `ruta` the file of the next recording ("": none may start).
    void preparar(const std::string& ruta);
    const std::string& ruta() const { return ruta_; }

    // A new recording into the prepared file, replacing an earlier one of that name. False when
    // there is no file to record into or the microphone refuses.
    bool iniciar();
    // Stops the recording (or the start still waiting for the microphone); its file completes in
    // the background.
    void detener();
    bool grabando() const;

    // Runs `luego` once no recording is being completed: at once, or when the last file is whole.
    void trasCompletar(std::function<void()> luego);

private:
    struct Toma;
    bool completando() const;
    bool arrancar();
    void alCompletar(Toma& toma, bool ok);

    std::string ruta_;
    bool inicioPendiente_ = false;
    std::vector<std::shared_ptr<Toma>> tomas_;  // the recordings not yet let go
    std::vector<std::function<void()>> esperan_;
};

// The form's one recording, kept for the whole run: an upload may wait for it after the form is gone.
Grabacion& grabacion();

}  // namespace fichaIdiomas

// The two galleries on each device: every page saved as a PNG for review, drawn the same way
// twice, without contained errors and with every text inside the visible width; then the
// controls of each answering a worker's touches, and the ways of opening them from outside.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Vista/icono.h"
#include "Vista/imagenes.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "galeria/galeria_motor.h"
#include "galeria/galeria_toolkit.h"
#include "galeria/opcion_galeria.h"
#include "limites.h"
#include "motor/automation/driver.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/native/activity_indicator.h"
#include "motor/native/alert.h"
#include "motor/native/input_driver.h"
#include "motor/map/automation.h"
#include "motor/native/web_view.h"
#include "motor/net/fake_transport.h"
#include "motor/render/screenshot.h"
#include "motor/settings/settings.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "motor/widgets/automation.h"
#include "motor/widgets/check_box.h"
#include "motor/widgets/picker_wheel.h"
#include "motor/widgets/scroll_view.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace {

namespace automation = motor::automation;
using motor::Object;
using motor::widgets::ScrollView;
using Png = std::vector<unsigned char>;

// A small portrait for the photo samples: a face on a warm background, so a squashed or
// misplaced circle shows at a glance.
std::string retratoJpeg() {
    QImage foto(240, 240, QImage::Format_RGB32);
    foto.fill(QColor(250, 196, 120));
    QPainter p(&foto);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 72, 40));
    p.drawEllipse(QPointF(120, 100), 58, 62);
    p.setBrush(QColor(43, 165, 151));
    p.drawEllipse(QPointF(120, 250), 100, 80);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    foto.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

// A map tile of a made-up town: blocks between streets and a park, the same on every tile.
std::string baldosaPng() {
    QImage baldosa(256, 256, QImage::Format_RGB32);
    baldosa.fill(QColor(242, 239, 233));
    QPainter p(&baldosa);
    p.setPen(QPen(QColor(255, 255, 255), 10));
    for (int i : {40, 168}) {
        p.drawLine(i, 0, i, 256);
        p.drawLine(0, i, 256, i);
    }
    p.fillRect(QRect(60, 60, 90, 90), QColor(200, 230, 190));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    baldosa.save(&buffer, "PNG");
    return bytes.toStdString();
}

class Galerias : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        preparar("phone");
    }
    void TearDown() override {
        opcion_galeria::cerrarGalerias();
        motor::native::clearRecordedWebActions();
        EngineTest::TearDown();
        motor::map::automation::useFakeGeocoder(false);
        motor::map::automation::clearGeocoderScript();
        motor::map::automation::clearTileCache();
        motor::settings::reset();
    }
    // A fresh engine on the profile, a fresh data folder with the sample photos in it.
    void preparar(const std::string& perfil) {
        motor::shutdown();
        startEngine(perfil);
        fijarFontsize();
        valoresFormulario::clearAll();
        motor::native::setWebBackend(motor::native::WebBackend::Recording);
        // The map's tiles and addresses come from the script, never from outside.
        motor::settings::set("map.tiles", "http://127.0.0.1:9/tiles/{z}/{x}/{y}.png");
        motor::settings::set("map.geocoder", "http://127.0.0.1:9/reverse");
        transporte.answerDownload("/tiles/", motor::net::FakeAnswer::text(baldosaPng()));
        motor::map::automation::clearTileCache();
        motor::map::automation::useFakeGeocoder(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        motor::files::setDataRoot(obrix_test::freshDir(std::string("galeria-") + info->name() + "-" + perfil + "-" +
                                                       std::to_string(++vuelta)));
        const std::string foto = retratoJpeg();
        for (const std::string& base : {img::nombreFotoVidizuv(galeria_toolkit::kCodigoFoto),
                                        img::nombreFotoNegocio(galeria_toolkit::kCodigoFoto)})
            ASSERT_TRUE(motor::files::writeAtomic(
                motor::files::pathFor(base + ".jpg", motor::Directory::Documents), foto));
    }
    static void frame() { motor::clock::advance(20); }

    // Each window of the gallery from the top to the bottom, a tenth overlapping the one before.
    static std::vector<Png> paginas(const std::string& idVista) {
        ScrollView vista = ScrollView::find(idVista);
        std::vector<Png> fotos;
        const double paso = 0.9 * vista.height();
        for (double pos = 0;; pos += paso) {
            const double destino = std::min(pos, vista.maxScroll());
            vista.scrollToPosition(-destino);
            frame();
            fotos.push_back(motor::render::screenshotPng());
            if (destino >= vista.maxScroll()) break;
        }
        vista.scrollToTop();
        frame();
        return fotos;
    }
    static std::string carpeta() {
        const std::string dir = std::string(OBRIX_TEST_OUTPUT_DIR) + "/galeria";
        std::filesystem::create_directories(dir);
        return dir;
    }
    static void guardar(const std::string& nombre, const Png& png) {
        ASSERT_TRUE(motor::files::writeAtomic(carpeta() + "/" + nombre,
                                              std::string(png.begin(), png.end())));
    }
    static void guardarPantalla(const std::string& nombre) {
        frame();
        guardar(nombre, motor::render::screenshotPng());
    }

    // The texts of the gallery that a person can see and that lie outside the visible width.
    static std::vector<std::string> textosFueraDeLaPantalla() {
        std::vector<std::string> fuera;
        const double izquierda = limites::left() - 0.5;
        const double derecha = limites::right() + 0.5;
        for (const auto& entrada : automation::dump()) {
            if (entrada["kind"] != "text" || !entrada["visible"].get<bool>() || entrada["alpha"].get<double>() < 0.05)
                continue;
            const auto& b = entrada["bounds"];
            const double x0 = b["x"].get<double>();
            const double x1 = x0 + b["width"].get<double>();
            if (x0 < izquierda || x1 > derecha) fuera.push_back(entrada["text"].get<std::string>());
        }
        return fuera;
    }

    // Scrolls the gallery until the object is in the middle of its window.
    static void traerALaVista(const std::string& idVista, Object o) {
        ScrollView vista = ScrollView::find(idVista);
        const motor::Bounds b = o.contentBounds();
        const double centro = vista.object().y() + vista.height() / 2;
        vista.scrollToPosition(vista.contentPosition() - ((b.yMin + b.yMax) / 2 - centro));
        frame();
    }
    static void traerTextoALaVista(const std::string& idVista, const std::string& texto) {
        auto hallado = automation::find(automation::Query{"", texto, true, true});
        ASSERT_TRUE(hallado) << texto;
        traerALaVista(idVista, hallado->object);
    }
    static bool hayTexto(const std::string& texto) {
        return automation::find(automation::Query{"", texto, true, true}).has_value();
    }
    // A tap on what shows the text, once it is scrolled into the window.
    static void tocarTexto(const std::string& idVista, const std::string& texto) {
        traerTextoALaVista(idVista, texto);
        ASSERT_TRUE(automation::tap(automation::byText(texto))) << texto;
    }
    static void tocarId(const std::string& idVista, const std::string& id) {
        auto hallado = automation::find(automation::Query{id, "", true, true});
        ASSERT_TRUE(hallado) << id;
        traerALaVista(idVista, hallado->object);
        ASSERT_TRUE(automation::tap(automation::byId(id))) << id;
    }

    motor::net::FakeTransport transporte;
    int vuelta = 0;
};

// Every page of each gallery on each device: saved, identical on a second drawing, free of
// contained errors, and with no text running past the screen's edges.
TEST_F(Galerias, EveryPageOnEachDeviceIsStableAndInsideTheScreen) {
    const struct {
        const char* galeria;
        const char* idVista;
    } galerias[] = {{"motor", galeria_motor::kIdVista.c_str()}, {"toolkit", galeria_toolkit::kIdVista.c_str()}};
    for (const char* perfil : {"phone", "tablet", "wide"}) {
        for (const auto& g : galerias) {
            SCOPED_TRACE(std::string(g.galeria) + " on " + perfil);
            preparar(perfil);
            ASSERT_TRUE(opcion_galeria::abrirGaleriaSiSePide(g.galeria));
            frame();
            EXPECT_EQ(textosFueraDeLaPantalla(), std::vector<std::string>{});
            const std::vector<Png> primera = paginas(g.idVista);
            ASSERT_GE(primera.size(), 2u);
            for (size_t i = 0; i < primera.size(); ++i)
                guardar(std::string("galeria_") + g.galeria + "_" + perfil + "_" + std::to_string(i + 1) + ".png",
                        primera[i]);

            motor::map::automation::clearTileCache();
            ASSERT_TRUE(opcion_galeria::abrirGaleriaSiSePide(g.galeria));
            frame();
            const std::vector<Png> segunda = paginas(g.idVista);
            ASSERT_EQ(segunda.size(), primera.size());
            for (size_t i = 0; i < primera.size(); ++i) EXPECT_TRUE(segunda[i] == primera[i]) << "page " << i + 1;
            EXPECT_TRUE(motor::containedErrors().empty());
        }
    }
}

// What the worker meets on the engine gallery: every control answers in its status line, and
// the native views show only inside the gallery's window.
TEST_F(Galerias, EngineGalleryControlsAnswerOnThePhone) {
    const std::string& v = galeria_motor::kIdVista;
    ASSERT_TRUE(opcion_galeria::abrirGaleriaSiSePide("motor"));
    frame();

    tocarId(v, "imagen-normal");
    tocarId(v, "imagen-normal");
    tocarId(v, "imagen-desactivado");
    EXPECT_TRUE(hayTexto("Toques en el botón normal: 2"));
    tocarId(v, "forma-circulo");
    EXPECT_TRUE(hayTexto("Último botón: círculo"));
    tocarId(v, "forma-redondeada");
    EXPECT_TRUE(hayTexto("Último botón: redondeado"));

    // A tap two rows under the band brings that hour into it.
    auto rueda = motor::widgets::Picker::find(galeria_motor::kIdRueda);
    traerALaVista(v, rueda.object());
    const motor::Bounds r = rueda.object().contentBounds();
    motor::touch::tap(r.xMin + (r.xMax - r.xMin) / 4, (r.yMin + r.yMax) / 2 + 2 * 0.8 * fontsize);
    motor::clock::advance(1000);
    EXPECT_TRUE(hayTexto("Elegido: 11:15"));

    tocarTexto(v, "Barista · 10:30");
    EXPECT_TRUE(hayTexto("Fila tocada: Barista · 10:30"));
    tocarId(v, "casilla-avisos");
    EXPECT_TRUE(hayTexto("Marcadas: términos, avisos"));

    // The native field: hidden while it lies outside the window, typed into once shown.
    auto campo = motor::native::TextField(motor::native::driver::inputs().front());
    ASSERT_EQ(campo.id(), "galeria-campo");
    ScrollView::find(v).scrollToTop();
    frame();
    EXPECT_FALSE(motor::native::driver::placement(campo).visible);
    traerALaVista(v, campo);
    EXPECT_TRUE(motor::native::driver::placement(campo).visible);
    motor::native::driver::type(campo, "!");
    EXPECT_TRUE(hayTexto("Escrito: Texto de ejemplo!"));
    motor::native::driver::clearFocus();

    tocarId(v, galeria_motor::kIdBotonAlerta);
    ASSERT_EQ(motor::native::pendingAlerts().size(), 1u);
    EXPECT_EQ(motor::native::pendingAlerts()[0].buttons, (std::vector<std::string>{"Aceptar", "Cancelar"}));
    guardarPantalla("galeria_motor_alerta_phone.png");
    ASSERT_TRUE(motor::native::pressAlertButton("Cancelar"));
    EXPECT_TRUE(hayTexto("Respuesta: Cancelar"));

    tocarId(v, galeria_motor::kIdBotonIndicador);
    EXPECT_TRUE(motor::native::activityIndicatorVisible());
    guardarPantalla("galeria_motor_indicador_phone.png");
    motor::clock::advance(2000);
    EXPECT_FALSE(motor::native::activityIndicatorVisible());
    EXPECT_TRUE(hayTexto("Indicador: oculto"));

    tocarId(v, galeria_motor::kIdBotonWeb);
    EXPECT_EQ(motor::native::recordedWebActions(),
              std::vector<std::string>{"request " + galeria_motor::kPaginaWeb});
    EXPECT_TRUE(hayTexto("Página pedida"));
    ScrollView::find(v).scrollToBottom();
    guardarPantalla("galeria_motor_web_phone.png");

    // A tap on the map gives its coordinate, then the nearest address.
    motor::map::automation::queueGeocoderAnswer({false, "Carrera 11", "93-20", "Bogotá", {}, {}});
    traerALaVista(v, motor::map::automation::find(galeria_motor::kIdMapa));
    ASSERT_TRUE(motor::map::automation::tapAt(galeria_motor::kLatitud, galeria_motor::kLongitud, galeria_motor::kIdMapa));
    EXPECT_TRUE(hayTexto("Toque en 4.6767, -74.0483"));
    frame();
    EXPECT_TRUE(hayTexto("Dirección: Carrera 11 93-20, Bogotá"));
    guardarPantalla("galeria_motor_mapa_phone.png");

    // Leaving with the indicator up takes it down.
    tocarId(v, galeria_motor::kIdBotonIndicador);
    opcion_galeria::cerrarGalerias();
    EXPECT_FALSE(motor::native::activityIndicatorVisible());
    EXPECT_FALSE(galeria_motor::visible());
    EXPECT_TRUE(motor::containedErrors().empty());
}

// The toolkit gallery's controls follow the touch rule of the lists, the star row writes its
// variable, and the loading overlay covers everything until it goes off by itself.
TEST_F(Galerias, ToolkitGalleryControlsAndTheLoadingOverlayOnThePhone) {
    const std::string& v = galeria_toolkit::kIdVista;
    ASSERT_TRUE(opcion_galeria::abrirGaleriaSiSePide("toolkit"));
    frame();

    tocarTexto(v, "Rechazar");
    EXPECT_TRUE(hayTexto("Tocado: BtnRojoTexto"));
    // A drag that starts on a button scrolls the gallery and presses nothing.
    ScrollView vista = ScrollView::find(v);
    const double antes = vista.contentPosition();
    const auto aceptar = automation::find(automation::byText("Aceptar"));
    ASSERT_TRUE(aceptar);
    motor::touch::drag(aceptar->center.x, aceptar->center.y, aceptar->center.x, aceptar->center.y - 200);
    EXPECT_LT(vista.contentPosition(), antes - 100);
    EXPECT_FALSE(hayTexto("Tocado: BtnVerdeTexto"));
    EXPECT_TRUE(hayTexto("Tocado: BtnRojoTexto"));

    tocarId(v, "4");
    EXPECT_EQ(valoresFormulario::texto(galeria_toolkit::kVariableEstrellas), "4");
    tocarId(v, "M.Banner");
    EXPECT_TRUE(hayTexto("Tocado: M.Banner"));

    tocarId(v, galeria_toolkit::kIdBotonCarga);
    ASSERT_TRUE(icono::cargaVisible());
    guardarPantalla("galeria_toolkit_carga_phone.png");
    // Under the overlay the alert's button does nothing.
    const auto aviso = automation::find(automation::byText("icono.notificacion"));
    ASSERT_TRUE(aviso);
    motor::touch::tap(aviso->center.x, aviso->center.y);
    EXPECT_TRUE(motor::native::pendingAlerts().empty());
    motor::clock::advance(galeria_toolkit::kCargaMs);
    EXPECT_FALSE(icono::cargaVisible());
    motor::touch::tap(aviso->center.x, aviso->center.y);
    ASSERT_EQ(motor::native::pendingAlerts().size(), 1u);
    EXPECT_EQ(motor::native::pendingAlerts()[0].title, "");
    EXPECT_EQ(motor::native::pendingAlerts()[0].message, "Mensaje de ejemplo de un formulario.");
    motor::native::pressAlertButton("Aceptar");

    // Leaving while the overlay is up takes it down.
    tocarId(v, galeria_toolkit::kIdBotonCarga);
    opcion_galeria::cerrarGalerias();
    EXPECT_FALSE(icono::cargaVisible());
    EXPECT_TRUE(motor::containedErrors().empty());
}

// The start option and the automation verb that open a gallery.
TEST_F(Galerias, StartOptionAndAutomationVerbOpenAGallery) {
    const struct {
        std::vector<std::string> args;
        std::string cual;
        bool error;
        std::vector<std::string> quedan;
    } casos[] = {
        {{"obrix", "--gallery", "motor", "--profile", "tablet"}, "motor", false, {"obrix", "--profile", "tablet"}},
        {{"obrix", "--set", "a=b", "--gallery=toolkit"}, "toolkit", false, {"obrix", "--set", "a=b"}},
        {{"obrix", "--gallery", "mapa"}, "", true, {"obrix"}},
        {{"obrix", "--gallery"}, "", true, {"obrix"}},
        {{"obrix", "--galleryx"}, "", false, {"obrix", "--galleryx"}},
        {{"obrix"}, "", false, {"obrix"}},
    };
    for (const auto& c : casos) {
        std::vector<std::string> copia = c.args;
        std::vector<char*> argv;
        for (auto& a : copia) argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(copia.size());
        const auto o = opcion_galeria::leer(argc, argv.data());
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(o.cual, c.cual);
        EXPECT_EQ(!o.error.empty(), c.error) << o.error;
        EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + argc), c.quedan);
        EXPECT_EQ(argv[static_cast<size_t>(argc)], nullptr);
    }
    EXPECT_FALSE(opcion_galeria::abrirGaleriaSiSePide(""));
    EXPECT_FALSE(opcion_galeria::abrirGaleriaSiSePide("mapa"));

    opcion_galeria::registrarVerbo();
    const struct {
        const char* nombre;
        bool ok;
        bool motorVisible;
        bool toolkitVisible;
    } ordenes[] = {{"toolkit", true, false, true},
                   {"motor", true, true, false},
                   {"mapa", false, true, false},
                   {"none", true, false, false}};
    for (const auto& o : ordenes) {
        const auto respuesta = automation::execute({{"cmd", "gallery"}, {"name", o.nombre}});
        EXPECT_EQ(respuesta["ok"], o.ok) << o.nombre;
        EXPECT_EQ(galeria_motor::visible(), o.motorVisible) << o.nombre;
        EXPECT_EQ(galeria_toolkit::visible(), o.toolkitVisible) << o.nombre;
    }
    EXPECT_TRUE(motor::containedErrors().empty());
}

}  // namespace

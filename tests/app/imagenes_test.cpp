/*
 * Checks how worker, business and album photos are fetched into the documents folder and how they
 * are drawn from it. Downloads and drawing meet only in that folder, so the tests judge a download
 * by the file it leaves and a drawing by the file placed there beforehand. Most of the traffic is
 * answered by a fake transport, whose results arrive when the manual clock is advanced by 0; the
 * last test talks to the demo back end instead. The fixture deletes the cached files first, so
 * nothing left by an earlier test can count as a result.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <optional>
#include <string>

#include "Vista/FondoFoto.h"
#include "Vista/imagenes.h"
#include "fontsize.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/log/log.h"
#include "motor/net/fake_transport.h"
#include "motor/settings/settings.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "tests/support/demo_backend.h"
#include "tests/support/engine_fixture.h"

using motor::Json;
using motor::Kind;
using motor::net::FakeAnswer;

namespace {

const std::string kBase = "https://fotos.example/ObrixPHP_Produccion";

std::string documento(const std::string& nombre) {
    return motor::files::pathFor(nombre, motor::Directory::Documents);
}

// Encodes a plain picture in memory. The same colour gives the same bytes again, so a stored file
// can be compared with a fresh call.
std::string jpeg(Qt::GlobalColor color) {
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes.toStdString();
}

// Starts with "<", which DrawingComesFromTheCacheOnly uses to tell it from a picture.
const std::string kPagina = "<html><body>404 Not Found</body></html>";

void escribir(const std::string& nombre, const std::string& bytes) {
    ASSERT_TRUE(motor::files::writeAtomic(documento(nombre), bytes));
}

// An absent file gives an empty optional and an empty file an empty string, so the two stay
// distinct.
std::optional<std::string> leer(const std::string& nombre) { return motor::files::readBytes(documento(nombre)); }

class Fotos : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        motor::settings::set("server.base", kBase);
        for (const char* n : {"Foto7.jpg", "Fotonegocio7.jpg", "FotoAlbum7-1.jpg", "x.jpg", "Foto101.jpg",
                              "Foto103.jpg"})
            motor::files::remove(documento(n));
        group = motor::display::newGroup();
    }
    void TearDown() override {
        // The settings are put back so that the server base set above does not reach other tests.
        motor::settings::reset();
        EngineTest::TearDown();
    }
    motor::Object group;
};

// What a download leaves in the documents folder, by operation and answer.
TEST_F(Fotos, DownloadsReplaceKeepOrDeleteTheCachedFile) {
    const std::string anterior = jpeg(Qt::red);
    const std::string nueva = jpeg(Qt::blue);
    // The outcomes are told apart by content: the new picture, the earlier one, the error page, or
    // no file at all.
    enum class Queda { LaNueva, LaAnterior, LaPagina, Nada };
    struct Caso {
        const char* nombre;
        bool negocio;
        FakeAnswer respuesta;
        Queda queda;
        bool registraFallo;
    };
    // A broken transfer leaves the earlier file alone and is the only outcome logged as a failure.
    // An HTTP error is a completed answer and costs the earlier file: an empty one leaves nothing
    // for either kind, while an error page is deleted for a worker but stays in place for a
    // business.
    const Caso casos[] = {
        {"worker photo replaced", false, FakeAnswer::text(nueva), Queda::LaNueva, false},
        {"worker without photo: the page is deleted", false, FakeAnswer::httpError(404, kPagina), Queda::Nada, false},
        {"worker, empty answer", false, FakeAnswer::httpError(404), Queda::Nada, false},
        {"worker, broken transfer keeps the earlier", false, FakeAnswer::transportError(nueva.substr(0, 40)),
         Queda::LaAnterior, true},
        {"business photo replaced", true, FakeAnswer::text(nueva), Queda::LaNueva, false},
        {"business error page is kept", true, FakeAnswer::httpError(404, kPagina), Queda::LaPagina, false},
        {"business, empty answer", true, FakeAnswer::httpError(404), Queda::Nada, false},
        {"business, broken transfer keeps the earlier", true, FakeAnswer::transportError(), Queda::LaAnterior, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string archivo = c.negocio ? "Fotonegocio7.jpg" : "Foto7.jpg";
        // Each case begins with an earlier file, since otherwise "kept" and "never written" would
        // look the same.
        escribir(archivo, anterior);
        // A new transport for each case, so the request count below covers this case alone.
        motor::net::FakeTransport fake;
        fake.answerDownload(archivo, c.respuesta);
        motor::log::Capture log;
        // The business code is passed as a number and the worker code as text; both forms have to
        // lead to the same kind of file name.
        if (c.negocio)
            img::imgNegocio(7);
        else
            img_vidizuv("7", 100, 200);
        motor::clock::advance(0);

        ASSERT_EQ(fake.requests().size(), 1u);
        EXPECT_EQ(fake.last().method, "GET");
        EXPECT_EQ(fake.last().url, kBase + (c.negocio ? "/Archivos/Negocio/Fotonegocio/Fotonegocio7.jpg"
                                                       : "/Archivos/Obrix/Foto/Foto7.jpg"));
        const auto queda = leer(archivo);
        switch (c.queda) {
            case Queda::LaNueva: EXPECT_EQ(queda, nueva); break;
            case Queda::LaAnterior: EXPECT_EQ(queda, anterior); break;
            case Queda::LaPagina: EXPECT_EQ(queda, kPagina); break;
            case Queda::Nada: EXPECT_FALSE(queda.has_value()); break;
        }
        EXPECT_EQ(log.contains("Network error - download failed"), c.registraFallo);
        EXPECT_FALSE(log.contains("Foto7") || log.contains("Fotonegocio7"));  // no code in the log
    }
    EXPECT_TRUE(motor::containedErrors().empty());
}

// Outside codes and names that could steer a path: no request leaves, nothing is drawn, and only
// the operation's name is logged.
TEST_F(Fotos, CodesAndNamesThatAreNotPlainAreRefused) {
    escribir("x.jpg", jpeg(Qt::green));  // what a traversal might try to reach
    motor::net::FakeTransport fake;
    fake.answerDownload("", FakeAnswer::text(jpeg(Qt::blue)));
    motor::log::Capture log;
    // A code has to be a short run of digits, as text or as a whole number. A trailing space, a
    // sign, a fraction, null and a boolean are refused, and so is a run of 19 digits.
    const Json codigos[] = {"12/../x", "abc", "", "7 ", -7, 7.5, nullptr, true, "1234567890123456789"};
    for (const Json& codigo : codigos) {
        SCOPED_TRACE(codigo.dump());
        img_vidizuv(codigo);
        img::imgNegocio(codigo);
        EXPECT_TRUE(img::ImgNegocioLocal(codigo, 300, 300, 100, group).isNull());
        // The frame, disc and mark are still drawn for a refused code; only the photo is left out.
        // That is why the check below looks for image circles and does not expect an empty group.
        button::FondoFoto(nullptr, 300, 300, 200, codigo, group, false);
        button::FondoFoto(nullptr, 300, 300, 200, codigo, group, true);
    }
    // Each pair is the server path and the local name, and both have to pass: a plain path does
    // not rescue "../x.jpg", nor does a plain name rescue a path with "..", a query or an empty
    // part.
    const std::pair<std::string, std::string> albumes[] = {
        {"Archivos/Obrix/FotoAlbum/x.jpg", "../x.jpg"},
        {"Archivos/Obrix/FotoAlbum/x.gif", "x.gif"},
        {"Archivos/Obrix/FotoAlbum/x.jpg", "x.jpg.sh"},
        {"Archivos/Obrix/FotoAlbum/x.jpg", ""},
        {"Archivos/../../admin/x.jpg", "x.jpg"},
        {"Archivos/Obrix/x.jpg?a=1", "x.jpg"},
        {"Archivos//x.jpg", "x.jpg"},
        {"", "x.jpg"},
    };
    for (const auto& [ruta, nombre] : albumes) img::imagenesAlbum(ruta, nombre);
    // FotoCircular takes the name without its extension, so even "x.jpg", whose file exists, is
    // refused.
    for (const char* base : {"../x", "x/..", "x.jpg", "", "Foto7 "})
        EXPECT_TRUE(img::FotoCircular(1, 1, 1, group, base).isNull()) << base;
    motor::clock::advance(0);

    EXPECT_TRUE(fake.requests().empty());
    for (int i = 0; i < group.numChildren(); ++i) EXPECT_NE(group.child(i).kind(), Kind::ImageCircle);
    EXPECT_TRUE(log.contains("skipped"));
    EXPECT_FALSE(log.contains("12/") || log.contains("abc") || log.contains("x.gif"));
    EXPECT_EQ(leer("x.jpg"), jpeg(Qt::green));
}

// Folders in front of the local name are dropped, so subidas/2024/FotoAlbum7-1.jpg is stored as
// FotoAlbum7-1.jpg. The server path gives the same address with or without a leading slash.
TEST_F(Fotos, AlbumPhotosGoStraightIntoTheDocumentsFolderUntested) {
    motor::net::FakeTransport fake;
    fake.answerDownload("FotoAlbum7-1.jpg", FakeAnswer::httpError(500, kPagina));
    motor::log::Capture log;
    img::imagenesAlbum("Archivos/Obrix/FotoAlbum/FotoAlbum7-1.jpg", "subidas/2024/FotoAlbum7-1.jpg");
    motor::clock::advance(0);
    ASSERT_EQ(fake.requests().size(), 1u);
    EXPECT_EQ(fake.last().url, kBase + "/Archivos/Obrix/FotoAlbum/FotoAlbum7-1.jpg");
    EXPECT_EQ(leer("FotoAlbum7-1.jpg"), kPagina);  // nothing tested, nothing deleted
    EXPECT_TRUE(log.contains("Progress Phase: began"));
    EXPECT_TRUE(log.contains("Displaying response image file 500"));

    // Answering the same name again replaces the first answer, so the second download breaks off.
    // The page from the first one has to survive it.
    fake.answerDownload("FotoAlbum7-1.jpg", FakeAnswer::transportError());
    img::imagenesAlbum("/Archivos/Obrix/FotoAlbum/FotoAlbum7-1.jpg", "FotoAlbum7-1.jpg");
    motor::clock::advance(0);
    EXPECT_EQ(fake.last().url, kBase + "/Archivos/Obrix/FotoAlbum/FotoAlbum7-1.jpg");
    EXPECT_TRUE(log.contains("Network error - download failed"));
    EXPECT_EQ(leer("FotoAlbum7-1.jpg"), kPagina);
}

// The drawing operations read the documents folder only and draw nothing for a file that is not
// a picture.
TEST_F(Fotos, DrawingComesFromTheCacheOnly) {
    motor::net::FakeTransport fake;
    struct Caso {
        const char* nombre;
        std::optional<std::string> contenido;
    };
    const Caso casos[] = {
        {"no file", std::nullopt}, {"an error page", kPagina}, {"empty", ""}, {"a picture", jpeg(Qt::blue)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        motor::files::remove(documento("Fotonegocio7.jpg"));
        if (c.contenido) escribir("Fotonegocio7.jpg", *c.contenido);
        // The emptiness test has to come before front(), which is undefined on an empty string.
        const bool dibuja = c.contenido && !c.contenido->empty() && c.contenido->front() != '<';
        const int antes = group.numChildren();

        motor::Object circulo = img::FotoCircular(300, 400, 1, group, "Fotonegocio7");
        motor::Object rect = img::ImgNegocioLocal("7", 200, 500, 100, group);
        EXPECT_EQ(group.numChildren() - antes, dibuja ? 2 : 0);
        // Stops the test on a mismatch, so the lines below do not read sizes from a null object.
        ASSERT_EQ(circulo.isNull(), !dibuja);
        ASSERT_EQ(rect.isNull(), !dibuja);
        if (!dibuja) continue;
        EXPECT_EQ(circulo.kind(), Kind::ImageCircle);
        EXPECT_EQ(circulo.parent(), group);
        EXPECT_DOUBLE_EQ(circulo.x(), 300);
        EXPECT_DOUBLE_EQ(circulo.y(), 400);
        EXPECT_DOUBLE_EQ(circulo.width(), 116);  // radius 58 at scale 1
        EXPECT_DOUBLE_EQ(circulo.height(), 116);
        // At half the scale the diameter halves too, from 116 to 58. This extra circle is drawn
        // after the count above, so it does not disturb it.
        EXPECT_DOUBLE_EQ(img::FotoCircular(0, 0, 0.5, group, "Fotonegocio7").width(), 58);

        EXPECT_EQ(rect.kind(), Kind::Image);
        EXPECT_EQ(rect.parent(), group);
        // The picture is not centred on the point given: it lies 10 to the left of 200 and 20
        // above 500.
        EXPECT_DOUBLE_EQ(rect.x(), 190);
        EXPECT_DOUBLE_EQ(rect.y(), 480);
        EXPECT_DOUBLE_EQ(rect.width(), 100);  // 0.7 x 100 + 30
        EXPECT_DOUBLE_EQ(rect.height(), 100);
    }
    EXPECT_TRUE(fake.requests().empty());

    motor::Object marco = img::fondo_foto(384, 300, 0.5, group);
    // The frame's size follows the picture's natural width, so the test reads that width and does
    // not assume one.
    const auto natural = motor::display::imageSize("Imagenes/btn_subirfoto_miperfil.png");
    ASSERT_TRUE(natural && marco);
    EXPECT_DOUBLE_EQ(marco.width(), natural->width * 0.5);
    EXPECT_DOUBLE_EQ(marco.x(), 384);
}

class MarcoDeFoto : public Fotos {
protected:
    // Counts a touch when it ends, so one tap adds one, and returns true in every phase.
    button::Listener contar() {
        return [this](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) ++toques;
            return true;
        };
    }
    int toques = 0;
};

// The order matters because later children lie on top: the photo comes last and covers the disc
// and the mark, yet taps on it still have to reach the hit area beneath.
TEST_F(MarcoDeFoto, DrawsFrameDiscMarkHitAreaThenThePhotoInThatOrder) {
    escribir("Foto7.jpg", jpeg(Qt::red));
    const double size = 200;
    motor::Object marco = button::FondoFoto(contar(), 300, 400, size, "7", group, false);
    ASSERT_EQ(group.numChildren(), 5);
    const Kind orden[] = {Kind::Group, Kind::Circle, Kind::Image, Kind::Rect, Kind::ImageCircle};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(group.child(i).kind(), orden[i]) << i;

    EXPECT_EQ(marco, group.child(0));
    EXPECT_DOUBLE_EQ(marco.y(), 400);
    EXPECT_DOUBLE_EQ(marco.width(), 0.85 * size);
    EXPECT_DOUBLE_EQ(marco.height(), size);
    const motor::Object disco = group.child(1), mas = group.child(2), zona = group.child(3), foto = group.child(4);
    EXPECT_DOUBLE_EQ(disco.x(), 300 + 0.02 * fontsize);
    EXPECT_DOUBLE_EQ(disco.y(), 400 - 0.02 * fontsize);
    EXPECT_DOUBLE_EQ(disco.width(), 2.61 * fontsize);
    EXPECT_DOUBLE_EQ(mas.width(), fontsize);
    EXPECT_DOUBLE_EQ(mas.x(), disco.x());
    // The hit area is as tall as the disc but twice as wide, 5.22 against 2.61 times fontsize.
    EXPECT_DOUBLE_EQ(zona.width(), 5.22 * fontsize);
    EXPECT_DOUBLE_EQ(zona.height(), 2.61 * fontsize);
    EXPECT_EQ(zona.id(), "");
    EXPECT_DOUBLE_EQ(foto.x(), 300 + 0.02 * fontsize);
    EXPECT_DOUBLE_EQ(foto.y(), 400 - 0.0215 * fontsize);
    // The photo's scale is 0.00565 times the frame size, so a size of 200 gives a scale of 1.13
    // and a diameter of 116 x 1.13 = 131.08.
    EXPECT_DOUBLE_EQ(foto.width(), 116 * 0.00565 * size);

    // The photo lies over the disc but does not hide its hit area; the frame answers too.
    motor::touch::tap(foto.x(), foto.y());
    // This tap is 90 below the centre, close to the frame's lower edge at 100.
    motor::touch::tap(300, 400 + 0.45 * size);
    EXPECT_EQ(toques, 2);
}

// Which file the frame shows: the worker's photo only with the flag false, the business's with
// true or without a flag.
TEST_F(MarcoDeFoto, TheFlagChoosesWorkerOrBusinessPhoto) {
    struct Caso {
        std::optional<bool> fotoNegocio;  // nullopt: no flag passed
        const char* archivo;
        bool hayFoto;
    };
    const Caso casos[] = {
        {false, "Foto7.jpg", true},
        {false, "Fotonegocio7.jpg", false},
        {true, "Fotonegocio7.jpg", true},
        {true, "Foto7.jpg", false},
        {std::nullopt, "Fotonegocio7.jpg", true},
        {std::nullopt, "Foto7.jpg", false},
    };
    for (const Caso& c : casos) {
        const char* bandera = !c.fotoNegocio ? " no flag" : *c.fotoNegocio ? " flag true" : " flag false";
        SCOPED_TRACE(std::string(c.archivo) + bandera);
        // Both files are removed and one is written, so a photo in the frame proves which name was
        // looked up.
        motor::files::remove(documento("Foto7.jpg"));
        motor::files::remove(documento("Fotonegocio7.jpg"));
        escribir(c.archivo, jpeg(Qt::blue));
        motor::Object g = motor::display::newGroup();
        // The default can only be tested by leaving the argument out, hence the two calls.
        if (c.fotoNegocio)
            button::FondoFoto(nullptr, 300, 400, 200, 7, g, *c.fotoNegocio);
        else
            button::FondoFoto(nullptr, 300, 400, 200, 7, g);
        // The photo is the fifth and last child; without it the hit area, a plain rectangle, is
        // last.
        ASSERT_EQ(g.numChildren(), c.hayFoto ? 5 : 4);
        EXPECT_EQ(g.child(g.numChildren() - 1).kind(), c.hayFoto ? Kind::ImageCircle : Kind::Rect);
        g.remove();
    }
}

TEST_F(MarcoDeFoto, WithoutAPhotoTheDiscAndMarkShowAndATapOnTheDiscRunsTheListener) {
    button::FondoFoto(contar(), 300, 400, 200, "7", group, false);
    ASSERT_EQ(group.numChildren(), 4);
    // The disc ends 1.305 times fontsize from its centre and the hit area 2.61 times, so 2.5 lies
    // between the two.
    motor::touch::tap(300 + 2.5 * fontsize, 400);  // beyond the disc, inside its hit area
    EXPECT_EQ(toques, 1);
}

// The real back end over the real transport: a worker with a photo gets it cached; one without
// (the server answers a 404 page) loses the file the device had.
TEST_F(Fotos, AgainstTheDemoBackEndTheWorkerPhotoIsCached) {
    obrix_test::DemoBackend backend;
    // Worker 103 starts with a file, so its disappearance shows that the answer was handled.
    escribir("Foto103.jpg", jpeg(Qt::red));
    img_vidizuv(101);
    img_vidizuv("103");
    const auto foto101 = documento("Foto101.jpg");
    const auto foto103 = documento("Foto103.jpg");
    // These answers arrive in their own time and in no fixed order, so the test waits until both
    // files have reached their final state.
    ASSERT_TRUE(obrix_test::waitFor(
        [&] { return motor::files::exists(foto101) && !motor::files::exists(foto103); }));
    EXPECT_FALSE(img::FotoCircular(384, 300, 1, group, "Foto101").isNull());
    EXPECT_TRUE(img::FotoCircular(384, 300, 1, group, "Foto103").isNull());
    EXPECT_TRUE(motor::containedErrors().empty());
}

}  // namespace

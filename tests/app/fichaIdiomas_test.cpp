// The languages form's recording: its file names (codes only as plain digits), and the
// recording that an upload waits for until its file is whole.
#include <gtest/gtest.h>

#include "Pantallas/Persona/fichaIdiomas/fichaIdiomas.h"
#include "Pantallas/Persona/fichaIdiomas/grabacion.h"
#include "motor/files/paths.h"
#include "motor/media/recorder.h"
#include "motor/media/sound_file.h"
#include "motor/settings/settings.h"
#include "tests/support/app_fixture.h"

namespace {

using fichaIdiomas::archivoGrabacion;
using fichaIdiomas::nombreEnvioGrabacion;

class NombresGrabacion : public obrix_test::EngineTest {
protected:
    // GoogleTest calls this after a failed assertion too, so the platform set by the last case run
    // does not carry over into later tests.
    void TearDown() override {
        motor::settings::set("device.platform", "");
        EngineTest::TearDown();
    }
};

TEST_F(NombresGrabacion, ThePlatformsFileAndTheNameItIsSentUnder) {
    // Both names are derived from the same two codes. The platform decides the recorded file's
    // ending, while the name it is sent under ends in .mp3 on both.
    struct Caso {
        const char* plataforma;
        const char* persona;
        const char* idioma;
        const char* archivo;  // "" : no recording may be made or sent
        const char* enviado;
    };
    // The codes are kept as text: "0012" goes into the name with its zeros. A sign, a point, a
    // path, a trailing blank or an empty code empties both names, and so does the person code of
    // 19 digits, although it holds nothing but digits.
    for (const Caso c : {Caso{"Android", "57", "2", "Grabacion57-2.wav", "Grabacion57-2.mp3"},
                         Caso{"iOS", "57", "2", "Grabacion57-2.aif", "Grabacion57-2.mp3"},
                         Caso{"Android", "101", "0012", "Grabacion101-0012.wav", "Grabacion101-0012.mp3"},
                         Caso{"Android", "", "2", "", ""},
                         Caso{"Android", "57", "", "", ""},
                         Caso{"Android", "-57", "2", "", ""},
                         Caso{"Android", "57", "2.5", "", ""},
                         Caso{"Android", "57", "../2", "", ""},
                         Caso{"Android", "57", "2 ", "", ""},
                         Caso{"Android", "1234567890123456789", "2", "", ""}}) {
        SCOPED_TRACE(std::string(c.plataforma) + " " + c.persona + " / " + c.idioma);
        motor::settings::set("device.platform", c.plataforma);
        EXPECT_EQ(archivoGrabacion(c.persona, c.idioma), c.archivo);
        EXPECT_EQ(nombreEnvioGrabacion(c.persona, c.idioma), c.enviado);
    }
}

// On the recorder that records nothing and writes a short silent file when stopped.
class GrabacionTest : public obrix_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Switched after the base set-up and switched back before the base tears down, so the real
        // recorder is in place again for other tests.
        motor::media::Recorder::useFake(true);
    }
    void TearDown() override {
        motor::media::Recorder::useFake(false);
        AppTest::TearDown();
    }
    std::string ruta(const char* nombre) { return motor::files::pathFor(nombre, motor::Directory::Documents); }
};

TEST_F(GrabacionTest, WhatNeedsTheFileWaitsUntilTheStoppedRecordingIsWhole) {
    fichaIdiomas::Grabacion g;
    int subidas = 0;
    // With no recording pending the work runs inside the call itself, which is why the count is
    // already 1 on the next line without pumping.
    g.trasCompletar([&] { ++subidas; });
    EXPECT_EQ(subidas, 1) << "nothing recorded: at once";

    g.preparar(ruta("Grabacion57-1.wav"));
    ASSERT_TRUE(g.iniciar());
    EXPECT_TRUE(g.grabando());
    g.detener();
    EXPECT_FALSE(g.grabando());
    bool completo = false;
    g.trasCompletar([&] {
        // The file is inspected at the moment the work runs. A check made after the pump would
        // only show that the file was whole by then.
        completo = motor::media::sound::inspect(ruta("Grabacion57-1.wav")).valid;
        ++subidas;
    });
    EXPECT_EQ(subidas, 1) << "the file is still being completed";
    // The file is completed from the event loop, so the count can reach 2 only while the loop is
    // pumped.
    ASSERT_TRUE(obrix_test::pumpUntil([&] { return subidas == 2; }));
    EXPECT_TRUE(completo) << "the file was whole when the upload ran";
}

TEST_F(GrabacionTest, AnotherLanguageStopsTheRecordingAndTheNextWaitsForTheMicrophone) {
    fichaIdiomas::Grabacion g;
    g.preparar(ruta("Grabacion57-1.wav"));
    ASSERT_TRUE(g.iniciar());
    // Choosing another language stops the first recording; a start at once waits for its file.
    g.preparar(ruta("Grabacion57-2.wav"));
    EXPECT_FALSE(g.grabando());
    // The start is accepted although the first file is still being completed, and grabando()
    // already counts the waiting start as recording.
    ASSERT_TRUE(g.iniciar());
    EXPECT_TRUE(g.grabando());
    bool primeraCompleta = false;
    // Registered while the second start is waiting, this work runs when the first file is
    // complete; it does not wait for the second recording, which is still going on afterwards.
    g.trasCompletar([&] { primeraCompleta = true; });
    ASSERT_TRUE(obrix_test::pumpUntil([&] { return primeraCompleta; }));
    EXPECT_TRUE(g.grabando()) << "the waiting start has taken the microphone";
    g.detener();
    // Stopping returns before the file is whole, so the loop is pumped until the second file
    // inspects as valid.
    ASSERT_TRUE(obrix_test::pumpUntil([&] { return motor::media::sound::inspect(ruta("Grabacion57-2.wav")).valid; }));
    EXPECT_TRUE(motor::media::sound::inspect(ruta("Grabacion57-1.wav")).valid) << "the earlier file stays";

    // Without a file to record into, nothing starts.
    g.preparar("");
    // An empty path replaces the one prepared before, so iniciar() does not fall back on the file
    // of the last recording.
    EXPECT_FALSE(g.iniciar());
    EXPECT_FALSE(g.grabando());
}

}  // namespace

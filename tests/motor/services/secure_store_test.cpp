#include "motor/secure/secure_store.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QLocalServer>
#include <QProcess>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "motor/secure/keychain_backend.h"
#include "tests/support/environment.h"
#include "tests/support/rerun.h"

namespace {

namespace secure = motor::secure;

const std::vector<std::pair<std::string, std::string>> kSecrets = {
    {"ana.perez@correo.example", "Clave123"},
    {"ana+obrix@correo.example", "contraseña con espacios y ñ"},
    {"o'brien@correo.example", "'; DROP TABLE LOGIN; --"},
    {"vacía@correo.example", ""},  // an empty password is a value, not an absence
};

// The behaviour both backends share. Keys carry the process id: test processes run side by side
// on one keyring.
void expectRoundTrips() {
    const std::string tag = "." + std::to_string(QCoreApplication::applicationPid());
    for (const auto& [key, secret] : kSecrets) secure::set(key + tag, secret);
    for (const auto& [key, secret] : kSecrets) EXPECT_EQ(secure::get(key + tag), secret) << key;
    secure::set(kSecrets[0].first + tag, "otra");
    EXPECT_EQ(secure::get(kSecrets[0].first + tag), "otra");
    for (const auto& entry : kSecrets) secure::remove(entry.first + tag);
    for (const auto& entry : kSecrets) EXPECT_EQ(secure::get(entry.first + tag), std::nullopt) << entry.first;
    secure::remove("never.stored@correo.example" + tag);  // removing an absent key is harmless
    EXPECT_EQ(secure::get("never.stored@correo.example" + tag), std::nullopt);
}

TEST(SecureStore, MemoryBackendKeepsSecretsByKey) {
    secure::useMemoryBackend();
    expectRoundTrips();
}

TEST(SecureStore, SystemKeyringKeepsSecretsByKey) {
    if (!std::getenv("OBRIX_TEST_KEYRING")) GTEST_SKIP() << "needs a Secret Service: run under scripts/with-session.sh";
    secure::useSystemBackend();
    expectRoundTrips();
    secure::useMemoryBackend();
}

// Waits, turning the event loop, until done says so (or a long while has passed).
bool turnEventsUntil(const bool& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(2);
    }
    return done;
}

TEST(SecureStore, AReadStartedAheadIsTakenOnceAnswered) {
    if (!std::getenv("OBRIX_TEST_KEYRING")) GTEST_SKIP() << "needs a Secret Service: run under scripts/with-session.sh";
    secure::useSystemBackend();
    const std::string key = "ahead@correo.example." + std::to_string(QCoreApplication::applicationPid());
    secure::set(key, "Clave123");
    secure::readAhead(key);
    bool answered = false;
    secure::whenRead(key, [&] { answered = true; });
    EXPECT_TRUE(turnEventsUntil(answered));
    EXPECT_EQ(secure::get(key), "Clave123");
    // A change asked after a read ahead is what the next get sees, not the earlier answer.
    struct Change {
        const char* what;
        std::function<void()> change;
        std::optional<std::string> seen;
    };
    const std::vector<Change> changes = {
        {"written", [&] { secure::set(key, "otra"); }, "otra"},
        {"removed", [&] { secure::remove(key); }, std::nullopt},
    };
    for (const auto& c : changes) {
        secure::readAhead(key);
        c.change();
        EXPECT_EQ(secure::get(key), c.seen) << c.what;
    }
    // Nothing read ahead for a key: at once.
    bool atOnce = false;
    secure::whenRead("nunca.leida@correo.example", [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
    secure::useMemoryBackend();
}

// The cases below need a process whose session bus is something else than the test's: the test
// runs itself again for the case.
int runChild(const char* testName, const char* caseName, const QString& busAddress) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    env.remove(QStringLiteral("OBRIX_TEST_KEYRING"));
    return obrix_test::rerunThisTest(QStringLiteral("SecureStoreWithoutService.") + QString::fromLatin1(testName),
                                     caseName, env);
}

// What the app does without a service: a kept sign-in is simply not found.
void expectNothingKept() {
    secure::useSystemBackend();
    secure::set("ana@correo.example", "Clave123");
    EXPECT_EQ(secure::get("ana@correo.example"), std::nullopt);
    secure::remove("ana@correo.example");
    EXPECT_EQ(secure::get("ana@correo.example"), std::nullopt);
}

TEST(SecureStoreWithoutService, NoBusAnswersNone) {
    if (obrix_test::isRerunOf("no-bus")) return expectNothingKept();
    if (obrix_test::isRerun()) GTEST_SKIP();
    const QString absent = QString::fromStdString(obrix_test::freshDir("secure-no-bus")) + QStringLiteral("/bus");
    EXPECT_EQ(runChild("NoBusAnswersNone", "no-bus", QStringLiteral("unix:path=") + absent), 0);
}

TEST(SecureStoreWithoutService, SilentBusIsWaitedForOnlyBriefly) {
    if (obrix_test::isRerunOf("silent-bus")) {
        motor::secure::keychain::setWaitLimit(300);
        // A read started ahead that never answers still lets the caller go on, with nothing.
        secure::useSystemBackend();
        secure::readAhead("ana@correo.example");
        bool released = false;
        secure::whenRead("ana@correo.example", [&] { released = true; });
        EXPECT_TRUE(turnEventsUntil(released));
        EXPECT_EQ(secure::get("ana@correo.example"), std::nullopt);
        return expectNothingKept();
    }
    if (obrix_test::isRerun()) GTEST_SKIP();
    // A socket that accepts connections and never says a word.
    QLocalServer silent;
    const QString path = QString::fromStdString(obrix_test::freshDir("secure-silent-bus")) + QStringLiteral("/bus");
    ASSERT_TRUE(silent.listen(path));
    EXPECT_EQ(runChild("SilentBusIsWaitedForOnlyBriefly", "silent-bus", QStringLiteral("unix:path=") + path), 0);
}

}  // namespace

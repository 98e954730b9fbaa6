// The keychain on the Secret Service: what it keeps is in the form the app's earlier versions
// (qtkeychain over libsecret) read and wrote, any bytes round-trip, and a service that is absent,
// locked or without a default collection gives a clear outcome.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "motor/log/log.h"
#include "motor/secure/keychain_backend.h"
#include "motor/secure/secure_store.h"
#include "tests/motor/startup/loaded_libraries.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_secret_service.h"
#include "tests/support/private_bus.h"
#include "tests/support/rerun.h"
#include "tests/support/secret_service_client.h"

namespace {

namespace secure = motor::secure;
namespace keychain = motor::secure::keychain;
using Attributes = obrix_test::SecretServiceClient::Attributes;

bool haveKeyring() { return std::getenv("OBRIX_TEST_KEYRING") != nullptr; }

// Keys carry the process id: test programs run side by side on one keyring.
std::string keyFor(const std::string& name) {
    return name + "." + std::to_string(QCoreApplication::applicationPid()) + "@correo.example";
}

Attributes lookupOf(const std::string& key) {
    return {{QStringLiteral("user"), QString::fromStdString(key)}, {QStringLiteral("server"), QStringLiteral("Obrix")}};
}

Attributes storedFormOf(const std::string& key) {
    Attributes a = lookupOf(key);
    a.insert(QStringLiteral("type"), QStringLiteral("base64"));
    a.insert(QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"));
    return a;
}

// Secrets a password field never gives but the store must keep as they are.
const std::vector<std::pair<const char*, std::string>> kSecrets = {
    {"text", "Clave123"},
    {"nul and 0xff", std::string("a\0b\xff\xfe\x01z", 7)},
    {"only nul", std::string(3, '\0')},
    {"empty", ""},
    {"longer than a block", std::string(40, '\xff') + "ñ"},
};

// Waits for the outcome of a write or erasure.
keychain::Outcome answerOf(const std::function<void(keychain::OutcomeDone)>& change) {
    std::optional<keychain::Outcome> outcome;
    change([&](keychain::Outcome o) { outcome = o; });
    EXPECT_TRUE(obrix_test::pumpUntil([&] { return outcome.has_value(); }, 20000));
    return outcome.value_or(keychain::Outcome::Unavailable);
}

class SecretService : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveKeyring()) GTEST_SKIP() << "needs a Secret Service: run under scripts/with-session.sh";
        secure::useSystemBackend();
    }
    void TearDown() override { secure::useMemoryBackend(); }
};

TEST_F(SecretService, KeepsSecretsInTheFormEarlierVersionsRead) {
    const motor::log::Capture log;
    obrix_test::SecretServiceClient client;
    ASSERT_TRUE(client.connected());
    for (const auto& [name, secret] : kSecrets) {
        const std::string key = keyFor("nuevo");
        secure::set(key, secret);
        secure::set(key, secret);  // written again: replaced, not doubled
        EXPECT_EQ(secure::get(key), secret) << name;
        const auto items = client.find(lookupOf(key));
        ASSERT_EQ(items.size(), 1u) << name;
        EXPECT_EQ(items[0].label, QStringLiteral("Obrix")) << name;
        EXPECT_EQ(items[0].attributes, storedFormOf(key)) << name;
        EXPECT_EQ(items[0].value, QByteArray::fromStdString(secret).toBase64()) << name;
        EXPECT_EQ(items[0].contentType, QStringLiteral("text/plain")) << name;
        EXPECT_EQ(answerOf([&](keychain::OutcomeDone d) { keychain::erase(key, d); }), keychain::Outcome::Done) << name;
        EXPECT_TRUE(client.find(lookupOf(key)).empty()) << name;
        EXPECT_EQ(secure::get(key), std::nullopt) << name;
    }
    // gnome-keyring takes the encrypted session: the app never falls back to secrets in the clear.
    EXPECT_FALSE(log.contains("unencrypted"));
    EXPECT_FALSE(log.contains("Clave123"));
}

TEST_F(SecretService, ReadsItemsEarlierVersionsWrote) {
    obrix_test::SecretServiceClient client;
    ASSERT_TRUE(client.connected());
    for (const auto& [name, secret] : kSecrets) {
        const std::string key = keyFor("antiguo");
        ASSERT_TRUE(client.create(QStringLiteral("Obrix"), storedFormOf(key), QByteArray::fromStdString(secret).toBase64(),
                                  QStringLiteral("text/plain")))
            << name;
        EXPECT_EQ(secure::get(key), secret) << name;
        // A sign-in changed by this version replaces the earlier version's item.
        secure::set(key, "otra");
        EXPECT_EQ(secure::get(key), "otra") << name;
        EXPECT_EQ(client.find(lookupOf(key)).size(), 1u) << name;
        secure::remove(key);
        EXPECT_EQ(secure::get(key), std::nullopt) << name;
    }
    // Items kept as text hold the secret itself; one whose base64 is damaged is not taken for a secret.
    struct Stored {
        const char* name;
        QString type;
        QByteArray value;
        keychain::Outcome outcome;
        std::optional<std::string> secret;
    };
    const std::vector<Stored> stored = {
        {"plaintext", QStringLiteral("plaintext"), "Clave123", keychain::Outcome::Done, "Clave123"},
        {"damaged base64", QStringLiteral("base64"), "**no es base64**", keychain::Outcome::Unavailable, std::nullopt},
    };
    for (const auto& s : stored) {
        const std::string key = keyFor("texto");
        Attributes attributes = storedFormOf(key);
        attributes.insert(QStringLiteral("type"), s.type);
        ASSERT_TRUE(client.create(QStringLiteral("Obrix"), attributes, s.value, QStringLiteral("text/plain"))) << s.name;
        const keychain::ReadResult result = keychain::read(key);
        EXPECT_EQ(result.outcome, s.outcome) << s.name;
        EXPECT_EQ(result.secret, s.secret) << s.name;
        client.removeAll(lookupOf(key));
    }
    EXPECT_EQ(keychain::read(keyFor("nunca")).outcome, keychain::Outcome::NotFound);
}

// Run in a fresh process of its own: what the first read maps, and nothing else, is the module.
// (libgcrypt is mapped before any read in every Qt GUI process: QtGui links QtDBus, whose libdbus
// links libsystemd, which links libgcrypt.)
TEST_F(SecretService, AReadMapsTheModuleAlone) {
    if (!obrix_test::isRerunOf("libraries")) {
        if (obrix_test::isRerun()) GTEST_SKIP();
        EXPECT_EQ(obrix_test::rerunThisTest(QStringLiteral("SecretService.AReadMapsTheModuleAlone"), "libraries",
                                            QProcessEnvironment::systemEnvironment()),
                  0);
        return;
    }
    const std::vector<std::string> before = obrix_test::loadedLibraries();
    EXPECT_EQ(keychain::read(keyFor("librerias")).outcome, keychain::Outcome::NotFound);
    std::vector<std::string> added;
    for (const std::string& library : obrix_test::loadedLibraries()) {
        if (std::find(before.begin(), before.end(), library) == before.end()) added.push_back(library);
    }
    ASSERT_EQ(added.size(), 1u) << testing::PrintToString(added);
    EXPECT_NE(added[0].find("libmotor_keychain"), std::string::npos) << added[0];
    for (const char* library : {"libsecret", "libgio", "libgobject", "libqt6keychain"}) {
        EXPECT_EQ(obrix_test::loadedLibrary(library), "") << library;
    }
}

// ---- services of the case's own, on a private bus (the case runs again on it) ----------------

int rerunOn(const obrix_test::PrivateBus& bus, const char* test, const char* caseName) {
    QProcessEnvironment env = bus.environment();
    env.remove(QStringLiteral("OBRIX_TEST_KEYRING"));
    return obrix_test::rerunThisTest(QStringLiteral("SecretServiceOwnBus.") + QString::fromLatin1(test), caseName, env);
}

// A read that waits longer than the case itself may run: an answer is the service's, not the limit's.
void startOnOwnBus() {
    keychain::setWaitLimit(120000);
    secure::useSystemBackend();
}

TEST(SecretServiceOwnBus, NoServiceOnTheBusIsUnavailable) {
    if (obrix_test::isRerunOf("no-service")) {
        startOnOwnBus();
        EXPECT_EQ(keychain::read("ana@correo.example").outcome, keychain::Outcome::Unavailable);
        EXPECT_EQ(answerOf([](keychain::OutcomeDone d) { keychain::write("ana@correo.example", "Clave123", d); }),
                  keychain::Outcome::Unavailable);
        EXPECT_EQ(answerOf([](keychain::OutcomeDone d) { keychain::erase("ana@correo.example", d); }),
                  keychain::Outcome::Unavailable);
        return;
    }
    if (obrix_test::isRerun()) GTEST_SKIP();
    obrix_test::PrivateBus bus("secret-service-none");
    if (bus.address().isEmpty()) GTEST_SKIP() << "needs dbus-daemon";
    EXPECT_EQ(rerunOn(bus, "NoServiceOnTheBusIsUnavailable", "no-service"), 0);
}

TEST(SecretServiceOwnBus, ALockedDefaultCollectionIsUnavailableNotEmpty) {
    if (obrix_test::isRerunOf("locked")) {
        startOnOwnBus();
        EXPECT_EQ(answerOf([](keychain::OutcomeDone d) { keychain::write("ana@correo.example", "Clave123", d); }),
                  keychain::Outcome::Done);
        EXPECT_EQ(keychain::read("ana@correo.example").secret, "Clave123");
        obrix_test::SecretServiceClient client;
        ASSERT_TRUE(client.lockDefault());
        // Unlocking asks through a prompt nobody can answer here.
        EXPECT_EQ(keychain::read("ana@correo.example").outcome, keychain::Outcome::Unavailable);
        EXPECT_EQ(answerOf([](keychain::OutcomeDone d) { keychain::write("ana@correo.example", "otra", d); }),
                  keychain::Outcome::Unavailable);
        return;
    }
    if (obrix_test::isRerun()) GTEST_SKIP();
    obrix_test::PrivateBus bus("secret-service-locked");
    if (bus.address().isEmpty() || !bus.startKeyring(QStringLiteral("obrix-test"))) GTEST_SKIP() << "needs gnome-keyring";
    EXPECT_EQ(rerunOn(bus, "ALockedDefaultCollectionIsUnavailableNotEmpty", "locked"), 0);
}

TEST(SecretServiceOwnBus, NoDefaultCollectionKeepsNothing) {
    if (obrix_test::isRerunOf("no-default")) {
        startOnOwnBus();
        EXPECT_EQ(answerOf([](keychain::OutcomeDone d) { keychain::write("ana@correo.example", "Clave123", d); }),
                  keychain::Outcome::Unavailable);
        EXPECT_EQ(keychain::read("ana@correo.example").outcome, keychain::Outcome::NotFound);
        return;
    }
    if (obrix_test::isRerun()) GTEST_SKIP();
    obrix_test::PrivateBus bus("secret-service-no-default");
    if (bus.address().isEmpty() || !bus.startKeyring({})) GTEST_SKIP() << "needs gnome-keyring";
    EXPECT_EQ(rerunOn(bus, "NoDefaultCollectionKeepsNothing", "no-default"), 0);
}

// ---- a service of the test's own: prompts and a refused encrypted session ----------------------

struct FakeCase {
    const char* name;
    bool locked, dismiss;
    int promptsShown;
};

// The child reads what the parent's fake service holds (the item in the stored form).
TEST(SecretServiceOwnBus, ALockedItemIsReadOnceItsPromptIsCompleted) {
    const std::string secret("Clave\0\xff", 7);
    if (obrix_test::isRerunOf("prompt")) {
        startOnOwnBus();
        EXPECT_EQ(keychain::read("ana@correo.example").secret, secret);
        return;
    }
    if (obrix_test::isRerunOf("dismissed")) {
        startOnOwnBus();
        EXPECT_EQ(keychain::read("ana@correo.example").outcome, keychain::Outcome::Unavailable);
        return;
    }
    if (obrix_test::isRerun()) GTEST_SKIP();
    const std::vector<FakeCase> cases = {{"prompt", true, false, 1}, {"dismissed", true, true, 1}};
    for (const auto& c : cases) {
        obrix_test::PrivateBus bus(std::string("secret-service-") + c.name);
        if (bus.address().isEmpty()) GTEST_SKIP() << "needs dbus-daemon";
        obrix_test::FakeSecretService service(bus.address());
        ASSERT_TRUE(service.registered());
        service.hasItem = true;
        service.attributes = storedFormOf("ana@correo.example");
        service.value = QByteArray::fromStdString(secret).toBase64();
        service.locked = c.locked;
        service.dismissPrompts = c.dismiss;
        EXPECT_EQ(rerunOn(bus, "ALockedItemIsReadOnceItsPromptIsCompleted", c.name), 0) << c.name;
        EXPECT_EQ(service.promptsShown, c.promptsShown) << c.name;
    }
}

// A service that refuses the encrypted session still keeps the secret (in the stored form), and
// the log says why secrets went in the clear, without the secret.
TEST(SecretServiceOwnBus, AServiceWithoutEncryptedSessionsGetsThePlainOne) {
    const std::string secret("Clave\0\xff", 7);
    if (obrix_test::isRerunOf("plain")) {
        startOnOwnBus();
        const motor::log::Capture log;
        EXPECT_EQ(answerOf([&](keychain::OutcomeDone d) { keychain::write("ana@correo.example", secret, d); }),
                  keychain::Outcome::Done);
        EXPECT_EQ(keychain::read("ana@correo.example").secret, secret);
        EXPECT_TRUE(log.contains("unencrypted"));
        EXPECT_FALSE(log.contains("Clave"));
        return;
    }
    if (obrix_test::isRerun()) GTEST_SKIP();
    // On a socket file and on an abstract socket: the keychain reaches the bus at either.
    for (const auto socket : {obrix_test::PrivateBus::Socket::File, obrix_test::PrivateBus::Socket::Abstract}) {
        obrix_test::PrivateBus bus("secret-service-plain", socket);
        if (bus.address().isEmpty()) GTEST_SKIP() << "needs dbus-daemon";
        obrix_test::FakeSecretService service(bus.address());
        ASSERT_TRUE(service.registered());
        EXPECT_EQ(rerunOn(bus, "AServiceWithoutEncryptedSessionsGetsThePlainOne", "plain"), 0) << bus.address().toStdString();
        EXPECT_EQ(service.label, QStringLiteral("Obrix"));
        EXPECT_EQ(service.attributes, storedFormOf("ana@correo.example"));
        EXPECT_EQ(service.value, QByteArray::fromStdString(secret).toBase64());
    }
}

}  // namespace

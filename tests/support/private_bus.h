#pragma once
// A D-Bus session bus of one test's own (dbus-daemon with no services to start), optionally with
// a gnome-keyring of its own on it, in a fresh home: for the keychain's cases the shared test
// keyring cannot show (no secret service at all, a locked or missing default collection) without
// disturbing the test programs that run beside it.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QThread>
#include <QFile>
#include <memory>
#include <string>

#include "tests/support/environment.h"

namespace obrix_test {

class PrivateBus {
public:
    // Listening on a socket file, or on an abstract socket name (Linux's, without a file).
    enum class Socket { File, Abstract };

    // Empty address when dbus-daemon is not installed or did not start.
    explicit PrivateBus(const std::string& name, Socket socket = Socket::File)
        : folder_(QString::fromStdString(freshDir(name))) {
        const QByteArray listen = (socket == Socket::File ? "unix:path=" : "unix:abstract=") + folder_.toUtf8() + "/bus";
        QFile config(folder_ + QStringLiteral("/bus.conf"));
        if (!config.open(QIODevice::WriteOnly)) return;
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                     "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>" + listen + "</listen>"
                     "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        daemon_.setProgram(QStringLiteral("dbus-daemon"));
        daemon_.setArguments({QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                              QStringLiteral("--config-file=") + config.fileName()});
        daemon_.start();
        if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000)) return;
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (QProcess* p : {&keyring_, &daemon_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }

    const QString& address() const { return address_; }

    // Starts gnome-keyring's secret service on this bus, with a home of its own. Unlocked with
    // `password`, a login keyring is made and is the default collection; without one, there is
    // no default collection at all. Whether the service came up on the bus.
    bool startKeyring(const QString& password) {
        if (address_.isEmpty()) return false;
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("HOME"), folder_);
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder_ + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_);
        keyring_.setProcessEnvironment(env);
        keyring_.setProgram(QStringLiteral("gnome-keyring-daemon"));
        QStringList args{QStringLiteral("--foreground"), QStringLiteral("--components=secrets")};
        if (!password.isEmpty()) args << QStringLiteral("--unlock");
        keyring_.setArguments(args);
        keyring_.start();
        if (!keyring_.waitForStarted(5000)) return false;
        if (!password.isEmpty()) {
            keyring_.write(password.toUtf8());
            keyring_.waitForBytesWritten(5000);  // no event loop turns here to send it later
        }
        keyring_.closeWriteChannel();
        // The service is up once the bus knows its name.
        for (int i = 0; i < 100; ++i) {
            QProcess ask;
            ask.setProcessEnvironment(environment());
            ask.start(QStringLiteral("dbus-send"), {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                                    QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/"),
                                                    QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                                                    QStringLiteral("string:org.freedesktop.secrets")});
            if (ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("true")) return true;
            QThread::msleep(50);
        }
        return false;
    }

    // The environment of a process on this bus.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        return env;
    }

private:
    QString folder_;
    QString address_;
    QProcess daemon_;
    QProcess keyring_;
};

}  // namespace obrix_test

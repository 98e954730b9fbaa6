// The desktop's stand-in for the push service: a local socket in the data folder. One
// connection carries one notification as one JSON line and gets one line back.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "motor/device/install_id.h"
#include "motor/push/push.h"
#include "motor/settings/settings.h"

namespace motor::push {
namespace {

constexpr qsizetype kMaxMessageBytes = 64 * 1024;
constexpr int kConnectionDeadlineMs = 5000;

struct Channel {
    QLocalServer* server = nullptr;
    int generation = 0;
};

Channel& channel() {
    static Channel c;
    return c;
}

void answer(QLocalSocket* socket, const QByteArray& line) {
    socket->write(line + '\n');
    socket->disconnectFromServer();  // flushes what was written first
}

void handleLine(QLocalSocket* socket, const QByteArray& line) {
    const auto message = nlohmann::json::parse(line.constData(), line.constData() + line.size(), nullptr, false);
    std::string why;
    std::optional<Event> event = message.is_discarded() ? std::nullopt : eventFromMessage(message, &why);
    if (message.is_discarded()) why = "the message is not JSON";
    if (!event) {
        answer(socket, "error: " + QByteArray::fromStdString(why));
        return;
    }
    answer(socket, "ok");
    // Handed over on a later turn, outside this socket's handlers, so a listener may even stop
    // the channel.
    const int generation = channel().generation;
    QTimer::singleShot(0, QCoreApplication::instance(), [generation, e = std::move(*event)] {
        if (channel().generation == generation) deliver(e);
    });
}

void accept(QLocalSocket* socket) {
    socket->setParent(nullptr);  // lives by its own connection, not by the server's lifetime
    auto buffer = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    QPointer<QLocalSocket> guard(socket);
    QTimer::singleShot(kConnectionDeadlineMs, socket, [guard] {
        if (guard) guard->abort();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer, done] {
        if (*done) {
            socket->readAll();
            return;
        }
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf('\n');
        if (end < 0 && buffer->size() <= kMaxMessageBytes) return;
        *done = true;
        if (end < 0 || end > kMaxMessageBytes) answer(socket, "error: the message is too long");
        else handleLine(socket, buffer->left(end));
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

// A socket file that still answers belongs to another running instance: leave it alone.
bool anotherInstanceListens(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool alive = probe.waitForConnected(200);
    probe.abort();
    return alive;
}

}  // namespace

std::string localSocketPath() {
    const std::string configured = settings::get("push.socket");
    return configured.empty() ? device::dataFolder() + "/push.sock" : configured;
}

std::string listenLocal() {
    Channel& c = channel();
    const QString path = QString::fromStdString(localSocketPath());
    if (c.server && c.server->isListening() && c.server->fullServerName() == path) return {};
    stopLocal();
    if (!QCoreApplication::instance()) return "no application object";
    if (anotherInstanceListens(path)) return "another instance listens on " + path.toStdString();
    QLocalServer::removeServer(path);
    auto* server = new QLocalServer();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        std::string why = server->errorString().toStdString();
        delete server;
        return why;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) accept(socket);
    });
    c.server = server;
    return {};
}

bool listeningLocal() {
    const Channel& c = channel();
    return c.server && c.server->isListening();
}

void stopLocal() {
    Channel& c = channel();
    ++c.generation;
    if (!c.server) return;
    c.server->close();
    delete c.server;
    c.server = nullptr;
}

}  // namespace motor::push

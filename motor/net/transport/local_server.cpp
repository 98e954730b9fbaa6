#include "motor/net/transport/local_server.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace motor::net::module {
namespace {

constexpr qsizetype kMaxMessageBytes = 64 * 1024;
constexpr int kConnectionDeadlineMs = 5000;

QLocalServer*& serverSlot() {
    static QLocalServer* server = nullptr;
    return server;
}

void reply(QLocalSocket* socket, const std::string& line) {
    socket->write(QByteArray::fromStdString(line) + '\n');
    socket->disconnectFromServer();  // flushes what was written first
}

void accept(QLocalSocket* socket, const LineAnswer& answer) {
    socket->setParent(nullptr);  // lives by its own connection, not by the server's lifetime
    auto buffer = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    QPointer<QLocalSocket> guard(socket);
    QTimer::singleShot(kConnectionDeadlineMs, socket, [guard] {
        if (guard) guard->abort();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer, done, answer] {
        if (*done) {
            socket->readAll();
            return;
        }
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf('\n');
        if (end < 0 && buffer->size() <= kMaxMessageBytes) return;
        *done = true;
        if (end < 0 || end > kMaxMessageBytes) reply(socket, "error: the message is too long");
        else reply(socket, answer(buffer->left(end).toStdString()));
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

std::string listenLocal(const std::string& where, LineAnswer answer) {
    stopLocal();
    if (!QCoreApplication::instance()) return "no application object";
    const QString path = QString::fromStdString(where);
    if (anotherInstanceListens(path)) return "another instance listens on " + where;
    QLocalServer::removeServer(path);
    auto* server = new QLocalServer();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        std::string why = server->errorString().toStdString();
        delete server;
        return why;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, answer = std::move(answer)] {
        while (QLocalSocket* socket = server->nextPendingConnection()) accept(socket, answer);
    });
    serverSlot() = server;
    return {};
}

bool listeningLocalAt(const std::string& path) {
    const QLocalServer* server = serverSlot();
    return server && server->isListening() && server->fullServerName() == QString::fromStdString(path);
}

bool listeningLocal() {
    const QLocalServer* server = serverSlot();
    return server && server->isListening();
}

void stopLocal() {
    QLocalServer*& server = serverSlot();
    if (!server) return;
    server->close();
    delete server;
    server = nullptr;
}

}  // namespace motor::net::module

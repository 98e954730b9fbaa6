// The desktop's stand-in for the push service: a local socket in the data folder. One
// connection carries one notification as one JSON line and gets one line back. The socket
// itself is the network module's (motor/net/transport/local_server.h).
#include <QCoreApplication>
#include <QTimer>

#include "motor/device/install_id.h"
#include "motor/net/loaded_transport.h"
#include "motor/push/push.h"
#include "motor/settings/settings.h"

namespace motor::push {
namespace {

int& generation() {
    static int g = 0;
    return g;
}

std::string answerLine(const std::string& line) {
    const auto message = nlohmann::json::parse(line, nullptr, false);
    std::string why;
    std::optional<Event> event = message.is_discarded() ? std::nullopt : eventFromMessage(message, &why);
    if (message.is_discarded()) why = "the message is not JSON";
    if (!event) return "error: " + why;
    // Handed over on a later turn, outside the socket's handlers, so a listener may even stop
    // the channel.
    const int current = generation();
    QTimer::singleShot(0, QCoreApplication::instance(), [current, e = std::move(*event)] {
        if (generation() == current) deliver(e);
    });
    return "ok";
}

}  // namespace

std::string localSocketPath() {
    const std::string configured = settings::get("push.socket");
    return configured.empty() ? device::dataFolder() + "/push.sock" : configured;
}

std::string listenLocal() {
    const std::string path = localSocketPath();
    const net::module::Module* network = net::transportModuleIfLoaded();
    if (network && network->channel.listeningAt(path)) return {};
    stopLocal();
    if (!QCoreApplication::instance()) return "no application object";
    network = net::transportModuleNow();
    if (!network) return "the network module did not load";
    return network->channel.listen(path, answerLine);
}

bool listeningLocal() {
    const net::module::Module* network = net::transportModuleIfLoaded();
    return network && network->channel.listening();
}

void stopLocal() {
    ++generation();
    if (const net::module::Module* network = net::transportModuleIfLoaded()) network->channel.stop();
}

}  // namespace motor::push

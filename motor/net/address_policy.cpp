/*
 * Decides from the text of a URL whether a request may be sent. isPermittedUrl checks form and
 * scheme, and asks isLoopbackHost about the host when the scheme is plain http. No name is looked
 * up: the host is compared as text or as address bytes.
 */
#include "motor/net/address_policy.h"

#include <arpa/inet.h>

#include <QUrl>
#include <array>
#include <cstring>

namespace motor::net {
namespace {

bool isLoopbackIpv4(const unsigned char* address) { return address[0] == 127; }

}  // namespace

bool isLoopbackHost(const std::string& host) {
    QString h = QString::fromStdString(host).toLower();
    // "[::1]" has five characters, so the middle three, "::1", remain.
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']'))) h = h.mid(1, h.size() - 2);
    if (h == QStringLiteral("localhost")) return true;
    // URL host rules write every form of an address one way ("127.1" as 127.0.0.1, IPv6 compressed)
    QUrl normal;
    normal.setHost(h);
    const std::string text = normal.host().toStdString();
    std::array<unsigned char, 16> address{};
    if (inet_pton(AF_INET, text.c_str(), address.data()) == 1) return isLoopbackIpv4(address.data());
    if (inet_pton(AF_INET6, text.c_str(), address.data()) != 1) return false;
    static constexpr std::array<unsigned char, 16> kLoopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    static constexpr std::array<unsigned char, 12> kMappedIpv4{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (address == kLoopback) return true;
    return std::memcmp(address.data(), kMappedIpv4.data(), kMappedIpv4.size()) == 0 && isLoopbackIpv4(address.data() + 12);
}

bool isPermittedUrl(const std::string& url) {
    // Strict mode makes a malformed URL invalid instead of letting Qt repair it.
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty()) return false;
    const QString scheme = u.scheme().toLower();
    if (scheme == QStringLiteral("https")) return true;
    return scheme == QStringLiteral("http") && isLoopbackHost(u.host().toStdString());
}

}  // namespace motor::net

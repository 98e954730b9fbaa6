#include "motor/net/address_policy.h"

#include <QHostAddress>
#include <QUrl>

namespace motor::net {

bool isLoopbackHost(const std::string& host) {
    QString h = QString::fromStdString(host).toLower();
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']'))) h = h.mid(1, h.size() - 2);
    if (h == QStringLiteral("localhost")) return true;
    const QHostAddress address(h);
    return !address.isNull() && address.isLoopback();
}

bool isPermittedUrl(const std::string& url) {
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty()) return false;
    const QString scheme = u.scheme().toLower();
    if (scheme == QStringLiteral("https")) return true;
    return scheme == QStringLiteral("http") && isLoopbackHost(u.host().toStdString());
}

}  // namespace motor::net

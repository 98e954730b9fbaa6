/*
 * Translates between the app's keys and secrets and the attributes and bytes of a keyring item.
 */
#include "motor/secure/keychain/stored_form.h"

namespace motor::secure::keychain::stored {

QString label() { return QStringLiteral("Obrix"); }

service::Attributes lookup(const std::string& key) {
    return {{QStringLiteral("user"), QString::fromStdString(key)}, {QStringLiteral("server"), label()}};
}

service::Attributes attributes(const std::string& key) {
    // Built on lookup(), so what is written under a key carries the attributes a later search for
    // that key uses.
    service::Attributes a = lookup(key);
    a.insert(QStringLiteral("type"), QStringLiteral("base64"));
    a.insert(QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain"));
    return a;
}

QByteArray encode(const std::string& secret) { return QByteArray::fromStdString(secret).toBase64(); }

std::optional<std::string> decode(const QByteArray& value, const service::Attributes& itemAttributes) {
    // Items stored as text ("plaintext", or no type) hold the secret itself.
    if (itemAttributes.value(QStringLiteral("type")) != QStringLiteral("base64")) return value.toStdString();
    // Strict decoding: a stray character gives no secret, where the default would skip it and
    // return altered bytes. "YWJj" gives "abc"; "YW*j" gives none.
    auto decoded = QByteArray::fromBase64Encoding(value, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return decoded.decoded.toStdString();
}

}  // namespace motor::secure::keychain::stored

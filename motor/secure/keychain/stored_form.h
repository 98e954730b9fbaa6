#pragma once
// How the app's secrets stand in the keyring: the form the app's earlier versions wrote (through
// qtkeychain over libsecret), kept so that a sign-in stored by one version is read by the other.
// An item is labelled with the app's name and carries these attributes:
//   xdg:schema "org.qt.keychain", server "Obrix", user <key>, type "base64"
// and its secret is the base64 text of the secret's bytes (content type text/plain).
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "motor/secure/keychain/service_calls.h"

namespace motor::secure::keychain::stored {

QString label();
// What finds the item of a key: the schema name is left out, as the earlier versions searched.
service::Attributes lookup(const std::string& key);
// What a new item carries.
service::Attributes attributes(const std::string& key);

QByteArray encode(const std::string& secret);
// The secret of an item with these attributes; none when its value is not what its type says.
std::optional<std::string> decode(const QByteArray& value, const service::Attributes& itemAttributes);

inline constexpr const char* kContentType = "text/plain";

}  // namespace motor::secure::keychain::stored

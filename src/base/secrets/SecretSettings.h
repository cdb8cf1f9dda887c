// Passwords of the settings (mail, web services, price database).
//
// Where the settings would have held a password (scrambled) under a value
// name, the password lives in the secret store under that key and value name,
// and the settings hold nothing: writing deletes any value of that name left
// in the settings, reading never looks there.
#pragma once

#include <optional>

#include <QString>

#include "base/platform/Registry.h"

namespace BIBModul01 {

// The name under which the secret store keeps the password of `key`\`name`.
QString GeheimwertName(const QString& key, const QString& name);

// The stored password, or nothing.
std::optional<QString> GeheimwertLesen(const QString& key, const QString& name);

// Stores the password (an empty one deletes it) and removes the value of that
// name from the user's settings; false when the store could not keep it.
bool GeheimwertSchreiben(const QString& key, const QString& name, const QString& wert);

}  // namespace BIBModul01

// The web page that checks VAT identification numbers, as the address and
// order windows open it: the machine-wide setting UIDNrCheck when it is an
// http or https address with a host, else the built-in address the caller
// gives. Nothing is written back, so a damaged or foreign value in the
// setting never becomes the default of the other users.
#pragma once

#include <QString>

namespace UidNrPruefung {

// The value name under the common key of the system scope.
inline constexpr const char* kWertName = "UIDNrCheck";

// True when `adresse` is an http or https address with a host.
bool WebAdresse(const QString& adresse);

// The address to open: the setting when it is a web address, else `eingebaut`.
QString Adresse(const QString& eingebaut);

}  // namespace UidNrPruefung

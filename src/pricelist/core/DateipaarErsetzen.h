// Replacing the two files of a price list as a whole.
//
// The new .ZMP and .ZMF wait under other names beside the target. The old
// pair is set aside (".alt"), the new one renamed into place, and the old one
// removed; when a rename fails, what was renamed is taken back, so the target
// stays as it was. Only when taking back fails too is the pair mixed: the
// reason then names where the old files lie. The caller claims both targets
// first (FileClaim), so no channel opens them meanwhile.
#pragma once

#include <array>
#include <functional>

#include <QString>

namespace zk::pricelist {

enum class PaarErsetzt {
    Ersetzt,   // the new pair is in place
    Fehler,    // a rename failed: the target is as it was
    Gemischt,  // a rename failed and the old pair could not be put back
};

// Renames a file; true when it succeeded. Tests put in one that fails.
using Umbenenner = std::function<bool(const QString& von, const QString& nach)>;
bool SystemUmbenennen(const QString& von, const QString& nach);

// Puts `neu` (the new .ZMP and .ZMF) in place of `ziel` + ".ZMP" and ".ZMF".
// `grund` receives the reason of a failure.
PaarErsetzt DateipaarErsetzen(const QString& ziel, const std::array<QString, 2>& neu,
                              const Umbenenner& umbenennen, QString& grund);

}  // namespace zk::pricelist

// The kind codes of the statistics: which document file, key kind and second
// match code stand behind the list a statistics run is opened from.
#pragma once

#include <QString>

#include <optional>

namespace zk::statistics {

// Where the second match code of a header comes from.
enum class ZweiterMatch { Keiner, Lieferkunde, Lieferadresse };

struct StatistikArt {
    QString buchstabe;      // "A", "R", "B" or "G"
    QString endung;         // header file of the project (".Z5A", ...)
    qint16 schluessel = 0;  // key kind of the header file
    ZweiterMatch zweiter = ZweiterMatch::Keiner;
    bool uebersicht = false;  // a grid of the customer overview (rows of several projects)
};

// The kind of code "A", "R", "B", "G" (the lists) or "A1", "G1", "B1", "R1"
// (the grids of the customer overview); none for any other code.
std::optional<StatistikArt> StatistikArtVonCode(const QString& code);

}  // namespace zk::statistics

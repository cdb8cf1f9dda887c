// The kind-code table of the statistics.
#include "statistics/core/StatistikArten.h"

namespace zk::statistics {

// Looks a kind code up in a fixed table, row by row and by exact comparison, so a lower-case,
// padded or empty code matches nothing and gives no kind.
std::optional<StatistikArt> StatistikArtVonCode(const QString& code) {
    struct Zeile {
        const char* code;
        const char* buchstabe;
        const char* endung;
        qint16 schluessel;
        ZweiterMatch zweiter;
    };
    static const Zeile tabelle[] = {
        {"A", "A", ".Z5A", 100, ZweiterMatch::Keiner},
        {"R", "R", ".Z5R", 101, ZweiterMatch::Lieferkunde},
        {"B", "B", ".Z5B", 103, ZweiterMatch::Lieferadresse},
        {"G", "G", ".Z5G", 106, ZweiterMatch::Keiner},
        {"A1", "A", ".Z5A", 100, ZweiterMatch::Keiner},
        {"G1", "G", ".Z5G", 106, ZweiterMatch::Keiner},
        {"B1", "B", ".Z5B", 103, ZweiterMatch::Lieferadresse},
        {"R1", "R", ".Z5R", 101, ZweiterMatch::Lieferkunde},
    };
    for (const Zeile& z : tabelle) {
        if (code != QLatin1String(z.code)) continue;
        // One- and two-character codes of a kind share all other values, so the length alone tells
        // them apart: "R1" gives "R", ".Z5R", 101 and uebersicht true, "R" the same with false.
        return StatistikArt{QString::fromLatin1(z.buchstabe), QString::fromLatin1(z.endung), z.schluessel,
                            z.zweiter, code.size() == 2};
    }
    return std::nullopt;
}

}  // namespace zk::statistics

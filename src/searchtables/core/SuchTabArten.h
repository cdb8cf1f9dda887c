// The table of search-table kinds: for each kind its group letter, caption,
// number length and the key word and area under which the import names it.
//
// The 29 kinds stand in the order the editor's tree shows them. The caption
// is a text of the catalogue, except for two kinds named by a literal; the
// new-entry dialog knows one letter more (M), which no editor offers.
#pragma once

#include <optional>
#include <span>

#include <QChar>
#include <QString>

namespace SuchTabArten {

struct Art {
    QChar buchstabe;             // the group letter, first character of the key
    int text;                    // caption text number; 0 for a literal caption
    const char* literal;         // the caption when `text` is 0
    int laenge;                  // number length: digits of a first proposal, typed maximum
    const char* schluesselwort;  // the import's key word; nullptr for kinds it does not offer
    const char* bereich;         // the import's area of the key word
};

inline constexpr int kAnzahl = 29;

// The 29 rows, index 0 holding row 1.
std::span<const Art> Tabelle();
// The row of `buchstabe`, or nothing for a letter without one.
std::optional<Art> Suchen(QChar buchstabe);
// The caption of a row.
QString Caption(const Art& art);
// The caption of a letter: its row's, "Mitarbeiternummer"/"Anlageklasse" for
// J and X, and for the new-entry dialog's M text 15270 when `mitM`; empty
// for any other letter.
QString Caption(QChar buchstabe, bool mitM = false);

}  // namespace SuchTabArten

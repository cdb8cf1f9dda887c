// The text search over the articles of a price list: every article whose
// short text holds all words of a search text (new search), or the rows of
// an earlier result that hold them (refinement).
//
// A new search reads the .ZMP by byte position in blocks of 50 records on a
// read-only channel of its own. Texts and words are compared in capitals of
// the one-byte table (umlauts folded), "?" in a word standing for any one
// character; the order and position of the words do not matter. The first
// word is tested first, on the record's own bytes but by the same rule as
// every other, so the quick test never turns away a text the full test
// accepts, nor lets one through that it turns away.
#pragma once

#include <array>

#include <QByteArray>
#include <QList>
#include <QString>

#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/RabattGruppen.h"

namespace zk::pricelist {

// One row of an article list (the number list or the result list).
struct ArtikelZeile {
    QString artNr;      // 14 characters as stored
    QString artBez;     // 40 characters as stored
    QString eh;         // 4 characters as stored
    double vk = 0.0;    // sales price
    qint32 satzNr = 0;  // record in the .ZMP
    bool gefuellt = false;
    bool sichtbar = true;  // false once a refinement hid it
    // The text in capitals as the word test sees it, kept in the row for
    // refinements (the whole list is then tested without a pointer chase).
    std::array<char, kArtBezFeld.width> suchText{};
    bool suchTextGesetzt = false;
};

namespace ArtikelTextSuche {

// The words of a search text in capitals, split at blanks and points
// (BIBModul01::WorteZerlegen: at most 10 words, later ones left out).
QList<QByteArray> Worte(const QString& suchText);

// Turns `text` (Windows-1252) into capitals in place.
void Gross(QByteArray& text);

// True when every word occurs in the upper-cased `text`; an empty word is
// always found.
bool AlleWorte(QByteArrayView text, const QList<QByteArray>& worte);

// The row of the article in `satz` (its kZmpSatzLaenge bytes) at record `satzNr`.
ArtikelZeile ZeileAus(QByteArrayView satz, qint32 satzNr, const QList<BIBModul01::RabattGruppe>& rabatt);

// New search over the .ZMP at `zmpPfad` (opened read-only by byte position
// for the run, progress shown in the status bar). Hits in file order.
QList<ArtikelZeile> NeueSuche(const QString& zmpPfad, const QString& suchText,
                              const QList<BIBModul01::RabattGruppe>& rabatt);

// Refinement of `zeilen` by their text: a row that fails is hidden, a hidden
// row stays hidden. Every row is tested. The index of the first row that
// passes, -1 when none.
int Verfeinern(QList<ArtikelZeile>& zeilen, const QString& suchText);

}  // namespace ArtikelTextSuche

}  // namespace zk::pricelist

// The gap texts of bill-of-quantities positions: the texts that fill the
// gaps (markers "&NNKLL" or "&NNK") of a position's texts, kept per position
// as one chain of letter "Ü" (line width 103, blank fill, owner key the
// 14-character position number) in the project's ".PLT". Each row of the
// chain is its text's length (a Long), the identifier (5 characters: NNK,
// "GP" appended for a gap of the basic position, "KTL..." for the gap of
// the short text) and the text.
//
// Mode 1 reads a position's gap table, mode 2 writes it, mode 3 collects
// the gaps of a position's texts with the check of their numbering, mode 4
// puts the gap texts into a text in place of its markers.
#pragma once

#include <functional>

#include <QList>
#include <QString>

namespace BIBModul01 {

struct LueckenZeile {
    QString kennung;
    QString text;
};
// Row n of a gap table at index n - 1; the modes that fill it make it as
// long as they need.
using LueckenTabelle = QList<LueckenZeile>;

// The ".PLT" open for its chains.
struct LueckenDatei {
    qint16 kanal = 0;
    qint32 hoechster = 0;
};

// Mode 1: the rows of the chain at bloecke[1] into rows 1.. of `tabelle`,
// `anzahl` their number; an empty chain leaves `anzahl` as it was. A row
// whose length runs beyond the chain takes what is there; a negative length
// ends the read. The block list is made long enough for 1000 lines; a longer
// chain is reported by the chain layer and read that far. False when the chain layer failed (it has reported
// it).
[[nodiscard]] bool LueckenLesen(const QString& posNr, LueckenDatei& plt, LueckenTabelle& tabelle,
                                QList<qint32>& bloecke, qint16& anzahl);

// Mode 2: rows 1..anzahl (their texts trimmed, in the table too) as the
// chain, reusing its blocks; no rows set bloecke[1] to 0 and write nothing.
[[nodiscard]] bool LueckenSchreiben(const QString& posNr, LueckenDatei& plt, LueckenTabelle& tabelle,
                                    QList<qint32>& bloecke, qint16 anzahl);

// Mode 3: the position record `satzNr` of the ".PLV" open on `plvKanal`
// and its long text. A record number outside 41..letzterSatz is corrected
// and nothing else is done. The gaps of a follow-up position's basic
// position come first ("GP" appended, unchecked), then those of a basic
// position's short text and of `langtext`, numbered on from them with
// kinds 0 to 2. A failed check gives `anzahl` 0 and shows text 19020, 19025
// or 19030, or sets `*fehler` instead when given.
void LueckenSammeln(const QString& posNr, LueckenDatei& plt, LueckenTabelle& tabelle, qint16& anzahl,
                    const QString& langtext, qint16 plvKanal, qint32 letzterSatz, qint32& satzNr,
                    bool* fehler = nullptr);

// What mode 4 needs beyond the table.
struct LueckenFuellung {
    bool seite = false;    // which of the kinds 0 and 2 asks for a missing text
    qint16 fehltText = 0;  // in and out: -1 once a missing text was asked for
    QString satzArt;       // the position's record kind ("GP", blanks, ...)
    QString kurztext;      // the position's short text
    // Asks for a missing text (position number, kind digit, record kind);
    // without it nothing is asked and `fehltText` stays.
    std::function<void(const QString&, const QString&, const QString&)> textAnfordern;
};

// Mode 4: `text` with the gap texts in place of its markers, the basic
// position's gaps listed before it. The table is read first through mode 1
// when bloecke[1] is above 0. An empty gap text leaves dots of the gap's
// length (a basic position keeps the marker). False when the read failed.
[[nodiscard]] bool LueckenFuellen(const QString& posNr, LueckenDatei& plt, LueckenTabelle& tabelle,
                                  QList<qint32>& bloecke, qint16& anzahl, QString& text, LueckenFuellung& f);

// The four modes as one call: the arguments each mode uses.
struct LueckenAufruf {
    QString posNr;
    LueckenDatei plt;
    LueckenTabelle tabelle;
    QList<qint32> bloecke = QList<qint32>(2, 0);
    qint16 anzahl = 0;
    QString text;  // mode 3 the long text; mode 4 the text to fill, then filled
    qint16 plvKanal = 0;
    qint32 letzterSatz = 0;
    qint32 satzNr = 0;
    bool* fehler = nullptr;
    LueckenFuellung fuellung;
};
// Mode 1 to 4 as above; false for another mode or when the chain failed.
[[nodiscard]] bool LueckenTexte(qint16 modus, LueckenAufruf& a);

}  // namespace BIBModul01

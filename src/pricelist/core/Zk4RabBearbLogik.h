// The group tables of a price list and their editing in a grid.
//
// A price list has four group tables, each a chain of its .ZMF started from
// a field of the .ZMP's header: discount groups "r", goods groups "w", cost
// types "k" and VAT groups "u". Row n of the grid is entry n; column 1 the
// name, column 2 (discount and VAT groups) the percentage. The table is read
// when the window opens and written back, in ascending number order, when it
// closes. The logic also hides unused numbers, builds the pick list of F2,
// prints the table and tells the cell editor's key rules.
#pragma once

#include <QList>
#include <QString>

#include "base/records/PriceListRecords.h"
#include "grid/core/Tq4ArrayViewerLogik.h"
#include "pricelist/core/PreislisteDatei.h"

namespace zk::grid {
class GridModel;
}
namespace zk::print {
class PrintEngine;
}

class Zk4RabBearbLogik {
public:
    // One of the four tables.
    struct Tabelle {
        qint16 aktion;                   // 1 to 4
        const char* buchstabe;           // the chain letter
        zk::pricelist::FeldStelle kopf;  // its chain-start field in record 1
        int zeilen;                      // numbers 1 to zeilen
        bool prozent;                    // a percentage column
        int caption;                     // text of the window caption
        int titel;                       // text of the printout's and pick list's title
        int koepfe[3];                   // texts of the row-number, name and percentage captions
    };
    // The table of `aktion`; nullptr outside 1 to 4.
    static const Tabelle* TabelleVon(qint16 aktion);

    static constexpr int kNamenLaenge = 40;
    static constexpr int kProzentLaenge = 12;
    static QString ProzentFormat() { return QStringLiteral("#,0.00;;\\ \\"); }

    explicit Zk4RabBearbLogik(zk::grid::GridModel& grid);
    ~Zk4RabBearbLogik();  // closes as schliessen does
    Zk4RabBearbLogik(const Zk4RabBearbLogik&) = delete;
    Zk4RabBearbLogik& operator=(const Zk4RabBearbLogik&) = delete;

    // Takes over the open .ZMP of `prefix` (channel, last record, whether it
    // was open before), shapes the grid for table `aktion` and fills it from
    // the chain. False when `aktion` names no table or the .ZMF cannot be
    // opened (the storage layer said why); the .ZMP is released then.
    bool oeffnen(const QString& prefix, qint16 zmpKan, qint32 zmpInd, bool zmpWasOpen, qint16 aktion);
    bool offen() const { return tabelle_ != nullptr; }
    const Tabelle* tabelle() const { return tabelle_; }

    // The entries the grid holds: every row with a name or (discount and VAT
    // groups) a percentage other than 0, in ascending number order.
    QList<GLTyp::PLGruppe> Eintraege() const;
    // Writes the entries as the table's chain and its first block into the
    // header; false (said by the storage layer) when a write failed.
    bool schreiben();
    // Writes the table and releases both files; nothing when not open.
    // The result of the write (true when nothing was open).
    bool schliessen();

    // Hides (or shows again) rows 2 to the last without a name and without a
    // percentage; row 1 always stays.
    void Ausblenden(bool ein);

    // The pick list of F2: the rows with a name, for discount and VAT groups
    // number, name and percentage as shown (layout 31), otherwise the number
    // padded to 5 characters and the name (layout 2). `zeilen` gets the grid
    // row of each entry.
    zk::grid::WerteFeld Auswahl(QList<int>& zeilen, qint16& layout) const;

    // The table on the print engine, already set up with the program's
    // settings; `modus` as StartDoc takes it. False when the document did not start.
    bool Drucken(zk::print::PrintEngine& pp, int modus) const;

    // What a key in the cell editor does.
    struct Taste {
        enum Art { Keine, Bewegen, VonOben, Auswahl, Drucken, Schliessen, Hilfe } art = Keine;
        int col = 0;
        int row = 0;
    };
    // Key `key` with shift state `shift` (1 Shift, 2 Ctrl, 4 Alt) at (col,
    // row) of a grid of `cols` columns and `rows` rows, `seite` rows shown.
    static Taste TasteAuswerten(qint16 key, qint16 shift, int col, int row, int cols, int rows, int seite);

private:
    void leeren();

    zk::grid::GridModel& grid_;
    const Tabelle* tabelle_ = nullptr;
    qint16 zmpKan_ = 0;
    qint32 zmpInd_ = 0;
    bool zmpWasOpen_ = false;
    qint16 zmfKan_ = 0;
    qint32 zmfLetzter_ = 0;
    bool zmfWasOpen_ = false;
    QList<qint32> bloecke_;
};

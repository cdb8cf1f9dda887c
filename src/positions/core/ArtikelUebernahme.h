// The take-over of an article or a text module into a position row.
//
// When the number in column 2 of a row has changed, the row is filled from
// the current price list: text, unit, the surcharged and rounded price parts,
// discount, purchase price, goods group and cost type, on invoices also the
// VAT group and the position class; the article's long text is copied into a
// new chain "t" of the document's .Z5F. On a text row ("T") the number names
// a text module, whose title and text the row takes. Then the row amount and
// the sums are recomputed.
#pragma once

#include <QList>
#include <QString>

#include "grid/core/GridModel.h"
#include "positions/core/PositionSummen.h"
#include "positions/core/Preisfindung.h"
#include "pricelist/core/RabattGruppen.h"

namespace zk::texts {
class TextbausteinDateien;
}

namespace zk::positions {

// The files the editor holds open for the take-over: the price list's .ZMP
// (by record) and .ZMF (by byte position) with its discount groups, the
// text-module library, and the document's .Z5F that receives the copies.
struct UebernahmeDateien {
    qint16 zmpKanal = 0;
    qint16 zmfKanal = 0;
    qint32 zmfHoechster = 0;
    QList<BIBModul01::RabattGruppe> rabattGruppen;
    texts::TextbausteinDateien* textbausteine = nullptr;  // not owned; may be missing
    qint16 z5fKanal = 0;
    qint32 z5fHoechster = 0;
};

// The cell remembered when the take-over bracket opened: where it was and
// the text it held then.
struct GemerkteZelle {
    int col = 0;
    int row = 0;
    QString text;
};

// What a take-over came to. After Artikel and Textbaustein the window lays
// its input box over the active cell again; in every case it refreshes its
// chain marks.
enum class Uebernahme { Keine, Artikel, Textbaustein, NichtGefunden };

class ArtikelUebernahme {
public:
    // Lines of the chains copied: an article's long text, a module's text.
    static constexpr int kArtikelZeilen = 1000;
    static constexpr int kTextbausteinZeilen = 10000;

    ArtikelUebernahme(grid::GridModel& grid, UebernahmeDateien& dateien, PositionSummen& summen)
        : grid_(grid), dateien_(dateien), summen_(summen) {}

    void setKalkulation(const Kalkulation& k) { kalkulation_ = k; }
    const Kalkulation& kalkulation() const { return kalkulation_; }
    void setAktion(int aktion) { aktion_ = aktion; }

    // Runs when the take-over bracket closes: takes the number of the
    // remembered cell over when it is in column 2 and its text (trimmed)
    // changed.
    Uebernahme uebernehmen(const GemerkteZelle& zelle);

    // Takes article `nr` into row `row`; a number the list lacks is removed
    // from column 2, nothing else changes.
    Uebernahme artikelUebernehmen(int row, const QString& nr);
    // Takes text module `nr` into row `row`; a number the library lacks
    // changes nothing.
    Uebernahme textbausteinUebernehmen(int row, const QString& nr);

private:
    // Writes `text` as a new chain "t" of the .Z5F; its first block, 0 when
    // nothing was written.
    qint32 langtextSchreiben(QString text, int zeilen);

    grid::GridModel& grid_;
    UebernahmeDateien& dateien_;
    PositionSummen& summen_;
    Kalkulation kalkulation_;
    int aktion_ = 0;
};

}  // namespace zk::positions

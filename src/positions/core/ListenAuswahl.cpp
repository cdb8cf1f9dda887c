/*
 * Fills consecutive grid rows from a confirmed selection, one article at a time. Each row gets its
 * number and quantity and then goes through the take-over, with redrawing off and the sums
 * suspended until the end. Articles that cannot be placed are collected in the result while the
 * loop goes on, and one message names them after redrawing is on again.
 */
#include "positions/core/ListenAuswahl.h"

#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionenZeilen.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/Zk4AnReErfLogik.h"
#include "pricelist/core/PreislisteDatei.h"

namespace zk::positions {

namespace ListenAuswahlDetail {

constexpr int kNummerBreite = 14;  // an article number as the grid takes it
constexpr int kTextOhnePlatz = 28300;
constexpr int kTextFehlend = 28301;
constexpr int kTitel = 28302;

QString Liste(const QStringList& nummern) { return nummern.join(QStringLiteral(", ")); }

}  // namespace ListenAuswahlDetail

int ListenAuswahl::startZeile(int aktiv, int anzahl) const {
    const int letzte = PositionenZeilen::LetzteBenutzteZeile(grid_);
    const int grenze = std::min(grid_.maxRows(), kGrenzZeile);
    int frei = 0;
    // A blank ArtNr is what makes a row free, and the count stops at the first filled one. From
    // the last used row on nothing is counted, so the start comes from endeZeile.
    if (aktiv < letzte)
        for (int r = aktiv; r <= grenze && grid_.text(Spalte::ArtNr, r).trimmed().isEmpty(); ++r) ++frei;
    // Too few: after the last position, as Alt+End goes there.
    return frei < anzahl ? logik_.zellEingabe().endeZeile() : aktiv;
}

void ListenAuswahl::zelleSetzen(int row) {
    grid_.setCurrentCell(Spalte::ArtNr, row);
    grid_.setActiveCell(Spalte::ArtNr, row);
}

bool ListenAuswahl::artikelSetzen(int row, const ListenWahl& wahl) {
    GLTyp::PLSatz s;
    const qint16 kanal = logik_.artikelKanal().nr;
    // False leaves the row untouched, as the record is read before the grid is written; a satzNr
    // of 0 ends here too.
    if (wahl.satzNr < 2 || kanal <= 0 || !zk::pricelist::ArtikelLesen(kanal, wahl.satzNr, s)) return false;
    // Remembered before the number is written: the take-over compares this text with the cell and
    // acts only on a change.
    const GemerkteZelle gemerkt{Spalte::ArtNr, row, grid_.text(Spalte::ArtNr, row)};
    grid_.setText(Spalte::ArtNr, row, zk::QPRTrim(s.ArtNr.left(ListenAuswahlDetail::kNummerBreite)));
    grid_.setText(Spalte::Menge, row, ZellZahl(wahl.menge));
    const Uebernahme u = logik_.uebernehmen(gemerkt);
    if (u != Uebernahme::Artikel && u != Uebernahme::Textbaustein)
        BIBModul01::Trace1(QStringLiteral("ListenAuswahl"), QStringLiteral("article {1} not taken over"),
                           s.ArtNr, 2);
    return true;
}

ListenEinfuegung ListenAuswahl::einfuegen(const AuswahlFn& auswahl) {
    ListenEinfuegung e;
    if (!logik_.geladen() || logik_.nurLesen() || !auswahl) return e;
    const std::optional<QList<ListenWahl>> gewaehlt = auswahl();
    if (!gewaehlt) return e;
    e.bestaetigt = true;
    if (gewaehlt->isEmpty()) return e;

    int row = startZeile(std::max(1, grid_.row()), int(gewaehlt->size()));
    zelleSetzen(row);
    // The last row stays free: a row filled there could not move when rows are inserted above it.
    const int grenze = std::min(grid_.maxRows(), kGrenzZeile);
    PositionSummen& summen = logik_.summen();
    grid_.setRedraw(false);
    summen.setAusgesetzt(true);
    for (const ListenWahl& wahl : *gewaehlt) {
        // Going on instead of leaving the loop lists every remaining article: with 500 rows, row
        // 499 is the last that can be filled and the rest land in ohnePlatz.
        if (row >= grenze) {
            e.ohnePlatz << wahl.artNr;
            continue;
        }
        // The row does not advance here, so a missing article leaves no gap: starting at 5 with
        // the second of three missing, rows 5 and 6 are filled.
        if (!artikelSetzen(row, wahl)) {
            e.fehlend << wahl.artNr;
            continue;
        }
        if (e.ersteZeile == 0) e.ersteZeile = row;
        e.letzteZeile = row;
        zelleSetzen(++row);
    }
    // Lifted first, since neuRechnen returns at once while suspended.
    summen.setAusgesetzt(false);
    summen.neuRechnen();
    grid_.setRedraw(true);
    melden(e);
    return e;
}

void ListenAuswahl::melden(const ListenEinfuegung& e) const {
    namespace D = ListenAuswahlDetail;
    QStringList teile;
    if (!e.ohnePlatz.isEmpty())
        teile << zk::Txt(D::kTextOhnePlatz)
                     .replace(QStringLiteral("{1}"),
                              QString::number(std::min(grid_.maxRows(), kGrenzZeile) - 1))
                     .replace(QStringLiteral("{2}"), D::Liste(e.ohnePlatz));
    if (!e.fehlend.isEmpty())
        teile << zk::Txt(D::kTextFehlend).replace(QStringLiteral("{1}"), D::Liste(e.fehlend));
    if (teile.isEmpty()) return;
    zk::Interaction::current().messageBox(
        {teile.join(QStringLiteral("\n\n")), zk::Txt(D::kTitel), zk::MsgStyle::vbExclamation});
}

}  // namespace zk::positions

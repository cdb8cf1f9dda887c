/*
 * Turns rows of a document grid into the input of a print run. The functions that choose documents
 * differ in the test they hand to one shared walk, which gathers the matching rows and builds from
 * them the document numbers and a callback that writes new values back. The list printouts take a
 * second path over a const grid, which leaves the current row alone. Rows count from 1, and the
 * callback remembers row positions, so the rows must keep their places until the run has ended.
 */
#include "documents/core/DruckAuswahlListe.h"

#include "grid/core/GridModel.h"

namespace DruckAuswahlListeDetail {

constexpr int kNummer = 1;
constexpr int kBetrag = 8;
constexpr int kOffen = 10;
constexpr int kVerzug = 12;

int Spalte(modZk4_01::ListenWert wert) {
    switch (wert) {
        case modZk4_01::ListenWert::Betrag: return kBetrag;
        case modZk4_01::ListenWert::Offen: return kOffen;
        case modZk4_01::ListenWert::Verzug: return kVerzug;
    }
    return kBetrag;
}

// The numbers of `zeilen` of `liste`; the printed documents' new values go back into their rows.
modZk4_01::DruckAuswahl Auswahl(zk::grid::GridModel& liste, const std::vector<int>& zeilen) {
    modZk4_01::DruckAuswahl auswahl;
    auswahl.nummern.reserve(zeilen.size());
    for (const int zeile : zeilen) auswahl.nummern.push_back(modZk4_01::DokumentNummer(liste, zeile));
    // The row list is captured by copy because the callback outlives this call, the grid by
    // reference. `index` is the position in `nummern`, from 0: with rows 3 and 7 chosen, index 1
    // writes into row 7.
    auswahl.neuerWert = [&liste, zeilen](std::size_t index, modZk4_01::ListenWert wert, const QString& text) {
        if (index >= zeilen.size()) return;
        liste.setText(Spalte(wert), zeilen[index], text);
    };
    return auswahl;
}

bool Gewaehlt(const zk::grid::GridModel& liste, int zeile) {
    return liste.marked(zeile) && !liste.rowHidden(zeile);
}

// Row `zeile` as a list printout reads it.
modZk4_01::ListenZeilen::Zeile ListenZeile(const zk::grid::GridModel& liste, int zeile) {
    // The second value is read from the grid's last column; text that is no whole number gives 0.
    return {modZk4_01::DokumentNummer(liste, zeile), liste.text(liste.maxCols(), zeile).trimmed().toInt()};
}

// The rows `wahl` takes, walking every row as the grid's current row.
template <typename Wahl>
modZk4_01::DruckAuswahl Waehlen(zk::grid::GridModel& liste, Wahl wahl) {
    std::vector<int> zeilen;
    for (int zeile = 1; zeile <= liste.maxRows(); ++zeile) {
        liste.setRow(zeile);
        if (wahl(zeile)) zeilen.push_back(zeile);
    }
    return Auswahl(liste, zeilen);
}

}  // namespace DruckAuswahlListeDetail

namespace modZk4_01 {

QString DokumentNummer(const zk::grid::GridModel& liste, int zeile) {
    return liste.text(DruckAuswahlListeDetail::kNummer, zeile);
}

DruckAuswahl MarkierteDokumente(zk::grid::GridModel& liste) {
    namespace D = DruckAuswahlListeDetail;
    return D::Waehlen(liste, [&liste](int zeile) { return D::Gewaehlt(liste, zeile); });
}

DruckAuswahl MarkierteOderAktive(zk::grid::GridModel& liste) {
    namespace D = DruckAuswahlListeDetail;
    bool markiert = false;
    // This first pass stops at the first hit and does not move the current row.
    for (int zeile = 1; zeile <= liste.maxRows() && !markiert; ++zeile) markiert = D::Gewaehlt(liste, zeile);
    if (markiert) return MarkierteDokumente(liste);
    // Read before the walk, which calls setRow, so the test compares with the row that was active
    // at the call.
    const int aktiv = liste.activeRow();
    return D::Waehlen(liste,
                      [&liste, aktiv](int zeile) { return zeile == aktiv && !liste.rowHidden(zeile); });
}

DruckAuswahl AktivesDokument(zk::grid::GridModel& liste) {
    namespace D = DruckAuswahlListeDetail;
    const int aktiv = liste.activeRow();
    return D::Waehlen(liste,
                      [&liste, aktiv](int zeile) { return zeile == aktiv && D::Gewaehlt(liste, zeile); });
}

DruckAuswahl DokumentDerZeile(zk::grid::GridModel& liste, int gewaehlt) {
    namespace D = DruckAuswahlListeDetail;
    return D::Waehlen(liste, [gewaehlt](int zeile) { return zeile == gewaehlt; });
}

DruckListe DruckListeVon(zk::grid::GridModel& liste) {
    DruckListe l;
    l.gezeigt = DokumentNummer(liste, liste.activeRow());
    l.markiert = liste.markedCount();
    // Runs only when the print asks for it, so marks set after this call count, while `gezeigt`
    // and `markiert` keep the values of this moment.
    l.dokumente = [&liste] { return MarkierteOderAktive(liste); };
    return l;
}

ListenZeilen MarkierteListenZeilen(const zk::grid::GridModel& liste) {
    namespace D = DruckAuswahlListeDetail;
    ListenZeilen zeilen;
    zeilen.alle = liste.markedCount() == liste.maxRows();
    for (int zeile = 1; zeile <= liste.maxRows(); ++zeile)
        if (D::Gewaehlt(liste, zeile)) zeilen.zeilen.push_back(D::ListenZeile(liste, zeile));
    return zeilen;
}

ListenZeilen ListenZeileDerZeile(const zk::grid::GridModel& liste, int zeile) {
    ListenZeilen zeilen;
    // `alle` describes the marks of the whole grid, not the one row returned here.
    zeilen.alle = liste.markedCount() == liste.maxRows();
    zeilen.zeilen.push_back(DruckAuswahlListeDetail::ListenZeile(liste, zeile));
    return zeilen;
}

}  // namespace modZk4_01

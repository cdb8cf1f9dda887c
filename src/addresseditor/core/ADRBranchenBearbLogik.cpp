/*
 * Edits a copy of the branch directory in the grid and writes it back as a whole. Laden must
 * succeed first: it fills the grid and keeps the state read in geoeffnet_. Adding, deleting and
 * editing then touch only the grid, and Schliessen hands the grid to the store together with the
 * state it expects to find there. That comparison is what reveals a change made by someone else in
 * the meantime.
 */
#include "addresseditor/core/ADRBranchenBearbLogik.h"

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridTypes.h"

namespace ADRBranchenBearbLogikDetail {

// Removes blanks at the end only; leading blanks and other white space stay.
QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ') --n;
    return s.left(n);
}

}  // namespace ADRBranchenBearbLogikDetail

ADRBranchenBearbLogik::ADRBranchenBearbLogik(ADRV3Cls& pcADR) : adr_(pcADR) {
    SS.setMaxCols(3);
    SS.setMaxRows(0);
    SS.setColHidden(kAnm, true);
}

bool ADRBranchenBearbLogik::Laden() {
    if (!adr_.LeseBRA(geoeffnet_)) return false;
    // Element 0 of the list is a placeholder, so entry r belongs to grid row r and the number of
    // rows is one less than the size.
    const int n = static_cast<int>(geoeffnet_.eintraege.size()) - 1;
    // The earlier redraw state is restored afterwards, so a caller that has switched redrawing off
    // does not find it on.
    const bool redraw = SS.redraw();
    SS.setRedraw(false);
    SS.setMaxRows(n);
    for (int r = 1; r <= n; ++r) {
        const zk::adr::BranchenEintrag& e = geoeffnet_.eintraege.at(r);
        SS.setText(kNr, r, e.nr);
        SS.setText(kName, r, e.name);
        SS.setText(kAnm, r, e.anm);
    }
    SS.setRedraw(redraw);
    SS.setActiveCell(1, n > 0 ? 1 : 0);
    return true;
}

std::optional<ADRBranchenBearbLogik::Zeile> ADRBranchenBearbLogik::ZeileAnzeigen(int row) const {
    namespace D = ADRBranchenBearbLogikDetail;
    if (row <= 0) return std::nullopt;
    return Zeile{D::RTrim(SS.text(kName, row)), D::RTrim(SS.text(kAnm, row))};
}

int ADRBranchenBearbLogik::zeileVon(const QString& nummer) const {
    namespace D = ADRBranchenBearbLogikDetail;
    // Trailing blanks are ignored on both sides: "12" finds a row holding "12  ". The result 0
    // means not found, since rows count from 1.
    const QString gesucht = D::RTrim(nummer);
    for (int r = 1; r <= SS.maxRows(); ++r)
        if (D::RTrim(SS.text(kNr, r)) == gesucht) return r;
    return 0;
}

ADRBranchenBearbLogik::Anlegen ADRBranchenBearbLogik::Hinzufuegen(const QString& nummer, int& zeile) {
    zeile = 0;
    if (nummer.isEmpty()) return Anlegen::Nichts;
    // Checked before the grid grows, so a refused number leaves no empty row behind.
    if (zeileVon(nummer) > 0) {
        zk::MsgBox(zk::Txt(37755), zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly, zk::Txt(1110));
        return Anlegen::Doppelt;
    }
    const int n = SS.maxRows() + 1;
    SS.setMaxRows(n);
    SS.setText(kNr, n, nummer);
    SS.sortRows({zk::grid::SortKey{kNr, 1}}, 1, n);
    // Sorting may have moved the new row away from n, so it is looked up by its number, which the
    // check above has made unique.
    zeile = zeileVon(nummer);
    SS.setActiveCell(kNr, zeile);
    return Anlegen::Angelegt;
}

bool ADRBranchenBearbLogik::Loeschen(int row) {
    if (row <= 0 || row > SS.maxRows()) return false;
    if (zk::MsgBox(zk::Txt(37760), zk::MsgStyle::vbQuestion | zk::MsgStyle::vbYesNo, zk::Txt(780)) !=
        zk::MsgAnswer::vbYes)
        return false;
    SS.deleteRows(row, 1);
    // The next entry has moved up into `row`. Deleting row 5 of 5 selects row 4, and deleting the
    // only row gives 0.
    SS.setActiveCell(kNr, std::min(row, SS.maxRows()));
    return true;
}

void ADRBranchenBearbLogik::NameSetzen(int row, const QString& name) {
    if (row >= 1 && row <= SS.maxRows()) SS.setText(kName, row, name);
}

void ADRBranchenBearbLogik::NotizSetzen(int row, const QString& anm) {
    if (row >= 1 && row <= SS.maxRows()) SS.setText(kAnm, row, anm);
}

ADRBranchenBearbLogik::Ende ADRBranchenBearbLogik::Schliessen() {
    if (!Speichern) return Ende::NichtGeschrieben;
    // The list starts with an empty entry to restore the placeholder at index 0 that Laden skips.
    QList<zk::adr::BranchenEintrag> neu{zk::adr::BranchenEintrag{}};
    for (int r = 1; r <= SS.maxRows(); ++r)
        neu.push_back({SS.text(kNr, r), SS.text(kName, r), SS.text(kAnm, r).trimmed()});
    // A copy, so geoeffnet_ changes only after a successful write.
    zk::adr::BranchenStand erwartet = geoeffnet_;
    for (;;) {
        zk::adr::BranchenStand gespeichert;
        switch (adr_.SchreibeBRA(neu, erwartet, gespeichert)) {
            case zk::adr::BranchenSchreiben::Geschrieben: geoeffnet_ = gespeichert; return Ende::Geschrieben;
            case zk::adr::BranchenSchreiben::Fehler:
                zk::MsgBox(zk::Txt(29121), zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly,
                           zk::Txt(780));
                return Ende::Fehler;
            case zk::adr::BranchenSchreiben::Geaendert:
                if (zk::MsgBox(zk::Txt(29120), zk::MsgStyle::vbQuestion | zk::MsgStyle::vbYesNo,
                               zk::Txt(780)) != zk::MsgAnswer::vbYes) {
                    adr_.BRAVerzInit();
                    return Ende::Behalten;
                }
                // Written over what the user has now been told of.
                erwartet = gespeichert;
                // Leaves the switch but not the loop: the write is tried again, and if the
                // directory has changed once more, the user is asked again.
                break;
        }
    }
}

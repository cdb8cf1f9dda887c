/*
 * Shows a two-dimensional array in a locked grid where the user picks a row, with a search by
 * typed letters and a word filter. Init takes a layout by its code, sets up the columns, copies
 * the texts and places the active row, so a preset has to be set before it. Typed letters search
 * column 1, while the filter searches the column marked "$" in the header. That column is
 * remembered outside the object and carries over to the next layout. The picked row is handed back
 * only while ok_ is -1.
 */
#include "grid/core/Tq4ArrayViewerLogik.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/WordSearch.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridSort.h"
#include "grid/core/GridTypes.h"
#include "ui/core/Zoom.h"

namespace zk::grid {

// Subtracting the lower bound turns a row number into an index: with a lower bound of 1, row 1 is
// index 0. Columns are used as indexes directly. Anything outside gives an empty value, so the
// layouts may ask for the length of a missing cell and get 0.
QVariant WerteFeld::wert(int row, int col) const {
    const int i = row - untergrenze;
    if (i < 0 || i >= static_cast<int>(zeilen.size())) return {};
    const auto& z = zeilen[static_cast<size_t>(i)];
    return col >= 0 && col < static_cast<int>(z.size()) ? z[static_cast<size_t>(col)] : QVariant();
}

QString WerteFeld::text(int row, int col) const {
    const QVariant v = wert(row, col);
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        // Fifteen significant digits hide the rounding error of a double, so 0.1 + 0.2 reads as
        // 0.3 and not 0.30000000000000004.
        QString t = QString::number(v.toDouble(), 'g', 15);
        t.replace(u'.', numberSettings().gDezimalTrenner);
        return t;
    }
    return v.toString();
}

}  // namespace zk::grid

namespace Tq4ArrayViewerLogikDetail {

// One column of a layout.
struct Spalte {
    QString titel;
    double breite = 0;
    int typ = 0;  // 0: only the width; else the cell type for SetSSColType
    int groesse = 0;
    int fall = 1;
    int maxLaenge = 0;  // "holds at most" without a type
    // -1 leaves the alignment as it is; otherwise a value of HAlign.
    int ausrichtung = -1;
};

struct Layout {
    std::vector<Spalte> spalten;
    // Counted from 1; 0 keeps the search column remembered from the layout before.
    int suchSpalte = 0;
    int fuellSpalte = 0;
    // The row count then comes from the filled cells of column 1, not from the array's upper
    // bound.
    bool zeilenZaehlen = false;
    bool zeilenKopfVerbergen = false;
};

// The first column of a code list shows its codes whole.
double Code(double laenge) { return zk::grid::FeldSpaltenBreite(static_cast<int>(laenge)); }

// Headings come from the text catalogue or from row 0 of the array, and several widths are taken
// from the text lengths in row 0 or row 1. A code without a case gives a layout without columns.
Layout LayoutVon(qint16 code, const zk::grid::WerteFeld& w) {
    auto len = [&](int r, int c) { return static_cast<double>(w.text(r, c).size()); };
    Layout l;
    // The reference is good only until the next call, as a growing vector may move its elements.
    // Set a column's extras before adding the next one, or reach it later through l.spalten.
    auto add = [&](const QString& titel, double breite) -> Spalte& {
        l.spalten.push_back(Spalte{titel, breite});
        return l.spalten.back();
    };
    switch (code) {
        // A code of 4 characters gets a width of 5.5 units and a limit of 4 characters. If row 1
        // is missing the limit is 0, which Init takes as none.
        case 1: add(QStringLiteral(" "), Code(len(1, 1))).maxLaenge = static_cast<int>(len(1, 1)); break;
        case 2:
            if (w.hatZeile0()) {
                add(w.text(0, 1), len(0, 1));
                add(w.text(0, 2), len(0, 2));
            } else {
                add(zk::Txt(3360), Code(len(1, 1)));
                // Descriptions get 0.8 units per character, so 30 characters make 24 units.
                add(zk::Txt(1585), 0.8 * len(1, 2));
            }
            l.spalten[0].maxLaenge = static_cast<int>(len(1, 1));
            break;
        case 3:
            for (int c = 1; c <= 3; ++c) add(w.text(0, c), len(0, c));
            l.suchSpalte = 3;
            break;
        case 21:
            add(zk::Txt(3200), 4);
            add(zk::Txt(1585), 25);
            break;
        case 22:
            add(zk::Txt(30585), 8);
            add(zk::Txt(1585), 25);
            break;
        case 23: {
            add(zk::Txt(9080), 30);
            Spalte& s = add(zk::Txt(5610), 12);
            s.typ = zk::grid::CellType::Number;
            s.groesse = 2;
            break;
        }
        case 31:
        case 34: {
            Spalte& a = add(code == 31 ? zk::Txt(15970) : QStringLiteral("K"), 5);
            a.typ = zk::grid::CellType::Edit, a.groesse = 4, a.fall = code == 31 ? 2 : 1;
            Spalte& b = add(code == 31 ? zk::Txt(15975) : zk::Txt(1585), 40);
            b.typ = zk::grid::CellType::Edit, b.groesse = 40, b.fall = 1;
            Spalte& c = add(code == 31 ? zk::Txt(6075) + u'%' : zk::Txt(48185), 8);
            c.typ = zk::grid::CellType::Float, c.groesse = 2;
            break;
        }
        case 32:
            add(zk::Txt(4190), 10);
            add(zk::Txt(1245), 12);
            add(zk::Txt(14045), 20);
            break;
        case 33:
            add(zk::Txt(4190), 12);
            add(zk::Txt(15980), 12);
            add(zk::Txt(7480), 30);
            break;
        case 35:
        case 36: {
            const int laengen[3] = {4, 40, code == 35 ? 8 : 30};
            const QString titel[3] = {zk::Txt(4190), zk::Txt(1585),
                                      code == 35 ? zk::Txt(49300) : zk::Txt(50565)};
            const double breiten[3] = {5, 40, code == 35 ? 8.0 : 25.0};
            for (int i = 0; i < 3; ++i) {
                Spalte& s = add(titel[i], breiten[i]);
                s.typ = zk::grid::CellType::Edit, s.groesse = laengen[i], s.fall = 1;
            }
            break;
        }
        case 41:
            add(zk::Txt(5105), 10);
            add(zk::Txt(23295), 20);
            add(zk::Txt(23300), 20);
            add(zk::Txt(38995), 6);
            break;
        case 42: {
            const QString titel[6] = {zk::Txt(4190),  zk::Txt(1585), zk::Txt(3200),
                                      zk::Txt(15105), zk::Txt(9120), zk::Txt(28785)};
            const double breiten[6] = {5, 30, 4, 12, 10, 10};
            for (int i = 0; i < 6; ++i) add(titel[i], breiten[i]);
            l.spalten[0].typ = zk::grid::CellType::Edit, l.spalten[0].groesse = 5, l.spalten[0].fall = 2;
            const int laengen[3] = {40, 4, 14};
            for (int i = 1; i <= 3; ++i)
                l.spalten[static_cast<size_t>(i)].typ = zk::grid::CellType::Edit,
                l.spalten[static_cast<size_t>(i)].groesse = laengen[i - 1],
                l.spalten[static_cast<size_t>(i)].fall = 1;
            l.spalten[4].typ = zk::grid::CellType::Number, l.spalten[4].groesse = 2;
            l.spalten[5].typ = zk::grid::CellType::Number, l.spalten[5].groesse = 4;
            // Grid columns count from 1 and the vector from 0, so this is l.spalten[1], the column
            // 30 units wide.
            l.fuellSpalte = 2;
            break;
        }
        case 51:
            for (int c = 1; c <= 5; ++c) add(w.text(0, c), len(0, c));
            l.spalten[4].typ = zk::grid::CellType::Float, l.spalten[4].groesse = 3;
            l.suchSpalte = 2;
            break;
        case 103:
            add(zk::Txt(15985), 50).maxLaenge = 60;
            add(zk::Txt(15990), 10).maxLaenge = 1;
            add(zk::Txt(15995), 12).maxLaenge = 10;
            l.spalten[1].ausrichtung = zk::grid::HAlign::Centre;
            l.spalten[2].ausrichtung = zk::grid::HAlign::Centre;
            l.zeilenZaehlen = true;
            l.fuellSpalte = 1;
            break;
        case 104:
            add(zk::Txt(5050), 6).maxLaenge = 6;
            add(zk::Txt(1585), 21).maxLaenge = 21;
            add(zk::Txt(16000), 13).maxLaenge = 13;
            l.spalten[2].ausrichtung = zk::grid::HAlign::Right;
            l.zeilenZaehlen = true;
            break;
        case 105:
            add(zk::Txt(3360), 0.8 * len(1, 1)).maxLaenge = static_cast<int>(len(1, 1));
            add(zk::Txt(16005), 0.8 * 14).maxLaenge = static_cast<int>(len(1, 2));
            add(zk::Txt(1585), 0.8 * len(1, 3)).maxLaenge = static_cast<int>(len(1, 3));
            l.fuellSpalte = 3;
            break;
        case 106: {
            const int n = w.obergrenze2();
            for (int c = 1; c <= n; ++c) add(w.text(0, c), 2 * len(0, c));
            // The guards keep both accesses inside the vector when the array has fewer columns.
            // With exactly three columns the third and the last are the same one.
            if (n >= 3) l.spalten[2].typ = zk::grid::CellType::Number, l.spalten[2].groesse = 2;
            if (n >= 1) l.spalten.back().typ = zk::grid::CellType::Number, l.spalten.back().groesse = 2;
            break;
        }
        case 200:
            add(zk::Txt(9800), 0.8 * len(1, 1));
            add(zk::Txt(1585), 0.8 * len(1, 2));
            add(zk::Txt(11965), 0.8 * len(1, 3));
            l.zeilenKopfVerbergen = true;
            break;
        case 1000:
            for (int c = 1; c <= w.obergrenze2(); ++c) add(w.text(0, c), len(0, c));
            break;
        default: break;
    }
    return l;
}

}  // namespace Tq4ArrayViewerLogikDetail

Tq4ArrayViewerLogik::Tq4ArrayViewerLogik() {
    // One header row holds the titles, the other the "$" that marks the search column.
    grid_.setColHeaderRows(2);
    grid_.setBorder(false);
    grid_.setLockColours(true);
    grid_.setOperationMode(zk::grid::OperationMode::Row);
    grid_.setRowHeightTwips(0, 1.1 * zk::grid::kDefaultRowHeightTwips);
}

void Tq4ArrayViewerLogik::setPElemNr(const QVariant& wert) {
    // The unrounded value is kept too, because code 34 looks for it among the numbers of column 1
    // instead of using it as a row.
    presetWert_ = wert;
    bool ok = false;
    const double v = wert.toDouble(&ok);
    // A preset beyond 16 bits presets nothing.
    preset_ = ok && std::abs(v) <= 32767 ? static_cast<qint16>(std::lround(v)) : 0;
}

void Tq4ArrayViewerLogik::Init(qint16 aktion, const QString& caption, const zk::grid::WerteFeld& werte) {
    // Until the choice is confirmed, pElemNr answers 0.
    ok_ = 0;
    suchText_.clear();
    filterText_.clear();
    aktion_ = aktion;
    const Tq4ArrayViewerLogikDetail::Layout layout = Tq4ArrayViewerLogikDetail::LayoutVon(aktion, werte);
    const int n = static_cast<int>(layout.spalten.size());

    int zeilen = std::max(0, werte.obergrenze1());
    if (layout.zeilenZaehlen) {
        int k = 0;
        // The count is also the last row copied below, so the filled rows are expected to stand
        // first.
        for (int r = 1; r <= werte.obergrenze1(); ++r)
            if (!werte.text(r, 1).isEmpty()) ++k;
        zeilen = k;
    }
    grid_.setMaxCols(n);
    grid_.setMaxRows(zeilen);
    grid_.setRedraw(false);
    for (int c = 1; c <= n; ++c) {
        const Tq4ArrayViewerLogikDetail::Spalte& s = layout.spalten[static_cast<size_t>(c) - 1];
        grid_.setText(c, kTitleRow, s.titel);
        grid_.setColWidth(c, s.breite);
        if (s.typ != 0)
            BIBModul01::SetSSColType(grid_, static_cast<qint16>(c), static_cast<qint16>(s.groesse), s.typ,
                                     s.fall);
        if (s.maxLaenge > 0) {
            // The format is read back and only its length changed, so that what SetSSColType has
            // just set stays.
            zk::grid::ColumnFormat f = grid_.colFormat(c);
            f.maxLength = s.maxLaenge;
            grid_.setColFormat(c, f);
        }
        if (s.ausrichtung >= 0)
            grid_.setStyle(&zk::grid::CellStyle::hAlign, zk::grid::CellRange{c, -1, c, -1}, s.ausrichtung);
    }
    rowHeaderHidden_ = layout.zeilenKopfVerbergen;
    grid_.setColHidden(0, rowHeaderHidden_);
    // Row numbers of four digits need more room: 4 units become 4.8.
    if (zeilen > 999) grid_.setColWidth(0, zk::grid::kDefaultRowHeaderWidth * 1.2);
    grid_.setLocked(zk::grid::CellRange{}, true);

    // Sizes.
    gridWidth_ = BIBModul01::GetSSColWidthSum(grid_, 0, n) + BIBModul01::GetSystemMetricsTwips(2);
    // At 15 twips per pixel this keeps the grid between about 413 and 600 pixels wide.
    gridWidth_ = std::clamp(gridWidth_, 6200.0, 9000.0);
    // The 2 stands for the header rows. Ten data rows at 280.5 twips make 12 * 280.5 = 3366 twips
    // plus the frame; from 17 data rows on the upper limit of 5200 applies.
    gridHeight_ = (zeilen + 2) * grid_.rowHeightTwips(0) + BIBModul01::GetSystemMetricsTwips(33);
    gridHeight_ = std::clamp(gridHeight_, 900.0, 5200.0);
    grid_.setClientSizeTwips(gridWidth_, gridHeight_);
    windowWidth_ = gridWidth_ + 2.0 * BIBModul01::GetSystemMetricsTwips(32);
    windowHeight_ = 375.0 + gridHeight_ + 2.0 * BIBModul01::GetSystemMetricsTwips(33) +
                    BIBModul01::GetSystemMetricsTwips(4);
    caption_ = caption + QStringLiteral("  (") + zk::Txt(16010) + u')';
    label_.clear();

    // Fill.
    for (int r = 1; r <= zeilen; ++r)
        for (int c = 1; c <= n; ++c) grid_.setText(c, r, werte.text(r, c));
    grid_.setRedraw(true);

    // A preset of 0, a negative one or one past the last row leaves the active cell alone.
    if (preset_ > 0 && preset_ <= zeilen) {
        grid_.setActiveCell(1, preset_);
        grid_.showRowInMiddle(preset_);
    }
    if (aktion == 34) {
        bool ok = false;
        const double p = presetWert_.toDouble(&ok);
        // This runs after the preset by row number and overrides it. The loop does not stop at a
        // hit, so of several rows with the same number the last becomes active. A preset that is
        // no number skips the loop.
        for (int r = 1; ok && r <= zeilen; ++r) {
            double v = 0;
            if (zk::grid::GridSort::ReadNumber(grid_.text(1, r), v) && v == p) grid_.setActiveCell(1, r);
        }
    }
    if (layout.fuellSpalte > 0) BIBModul01::SetSSFillColumn(grid_, layout.fuellSpalte);

    // A reference, so the corrections below change the remembered column itself.
    int& such = zk::grid::ArrayViewerGedaechtnisSlot::get().suchSpalte;
    if (layout.suchSpalte > 0) such = layout.suchSpalte;
    if (such > n) such = 0;  // a carried-over column beyond this layout
    // After a layout that left column 3, a layout of two columns resets to 0 above and ends here
    // with 2; one with a single column gets 1.
    if (such == 0) such = n < 2 ? 1 : 2;
    for (int c = 1; c <= n; ++c)
        grid_.setText(c, kMarkerRow, c == such ? QStringLiteral("$") : QStringLiteral(" "));
}

// Adds the letter to the search text and goes to the next visible row whose first column begins
// with it. With the rows MAIER, MEIER and MUELLER, "m" stops at MAIER and a following "e" at
// MEIER. Without a hit the active row stays, but the letter is kept in the text.
void Tq4ArrayViewerLogik::zeichen(char16_t c) {
    // 33 to 122 runs from "!" to "z" and leaves out the blank; the four single codes are ß, ä, ö
    // and ü.
    const bool angenommen = (c >= 33 && c <= 122) || c == 223 || c == 228 || c == 246 || c == 252;
    if (!angenommen || suchText_.size() >= 15) return;
    suchText_ += zk::UpperTbl(QString(QChar(c)));
    label_ = suchText_;
    // Later letters go on from the last hit: a row that begins with the longer text also begins
    // with the shorter one, so it cannot lie above the first hit.
    if (suchText_.size() == 1) startZeile_ = 1;
    for (int r = std::max(1, startZeile_); r <= grid_.maxRows(); ++r) {
        if (grid_.rowHidden(r)) continue;  // a row the word filter hid is not found
        if (zk::UpperTbl(grid_.text(1, r).left(suchText_.size())) == suchText_) {
            grid_.setTopRow(r);
            grid_.setActiveCell(1, r);
            startZeile_ = r;
            return;
        }
    }
}

// With the text empty, the next letter starts a new search from row 1.
void Tq4ArrayViewerLogik::navigationsTaste() {
    suchText_.clear();
    label_.clear();
}

void Tq4ArrayViewerLogik::filtern() {
    zk::InputRequest frage;
    frage.title = zk::Txt(14935);
    frage.prompt = zk::Txt(14940);
    frage.defaultText = filterText_;
    frage.maxLength = 20;
    const std::optional<QString> antwort = zk::Interaction::current().inputBox(frage);
    // Cancelling passes an empty text, which clears the remembered filter but leaves hidden rows
    // hidden.
    filterAnwenden(antwort ? zk::UpperTbl(antwort->left(20)) : QString());
}

// Hides the rows that do not match and shows none again, so a second filter narrows the result of
// the first until allesAnzeigen is called.
void Tq4ArrayViewerLogik::filterAnwenden(const QString& filter) {
    filterText_ = filter;
    if (filterText_.isEmpty()) return;
    label_ = filterText_;
    // Stays true from here until allesAnzeigen has shown the rows again.
    allesSichtbar_ = true;
    QString erstes;
    bool gefunden = false;
    // At most ten words are compared; empty words (a leading or trailing
    // separator) count as found.
    BIBModul01::WortSuche(1, filterText_, erstes, gefunden);
    const int such = suchSpalte();
    int erste = 0;
    grid_.setRedraw(false);
    for (int r = 1; r <= grid_.maxRows(); ++r) {
        // The filter text from filtern is in upper case too, so letter case does not matter.
        QString t = zk::UpperTbl(grid_.text(such, r));
        // Mode 2 checks this text against the words given with mode 1, so that call has to come
        // before the loop.
        BIBModul01::WortSuche(2, QString(), t, gefunden);
        if (!gefunden)
            grid_.setRowHidden(r, true);
        else if (erste == 0 && !grid_.rowHidden(r))
            erste = r;
    }
    // With no visible match the active row stays where it was.
    if (erste > 0) {
        grid_.setTopRow(erste);
        grid_.setActiveCell(1, erste);
    }
    grid_.setRedraw(true);
}

void Tq4ArrayViewerLogik::allesAnzeigen() {
    grid_.setRedraw(false);
    for (int r = 1; r <= grid_.maxRows(); ++r) grid_.setRowHidden(r, false);
    grid_.setRedraw(true);
    // filterText_ is kept, so the next call of filtern offers it again.
    label_.clear();
    allesSichtbar_ = false;
}

void Tq4ArrayViewerLogik::kopfKlick(int col) {
    if (col < 1 || col > grid_.maxCols()) return;
    int& such = zk::grid::ArrayViewerGedaechtnisSlot::get().suchSpalte;
    // The old mark is cleared before the new one is set, so a click on the column already marked
    // leaves it marked. The range check matters because the remembered column may come from
    // another layout.
    if (such >= 1 && such <= grid_.maxCols()) grid_.setText(such, kMarkerRow, QStringLiteral(" "));
    grid_.setText(col, kMarkerRow, QStringLiteral("$"));
    such = col;
}

qint32 Tq4ArrayViewerLogik::pElemNr() {
    if (ok_ != -1) return 0;
    const int r = grid_.activeRow();
    if (r > 0 && r <= grid_.maxRows()) return r;
    // Without a valid active row the confirmation is taken back, so ok_ and the returned 0 agree
    // that nothing was chosen.
    ok_ = 0;
    return 0;
}

/*
 * Builds and serves the grid of one address's supplier assessments. Laden lays out the columns and
 * ends with Fuellen, which lets AdrClass write the rows; sorting, details and deletion then work
 * on that grid. They all rely on the last row being the average row, so maxRows() - 1 is the last
 * assessment. Columns that are not shown still carry data which the details, the deletion and the
 * printout read.
 */
#include "suppliers/core/LiefBeurtAdrLogik.h"

#include <algorithm>
#include <set>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/Wingdings.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridTypes.h"

namespace LiefBeurtAdrLogikDetail {

namespace S = zk::adr::LiefBeurtSpalte;

// The columns shown whatever the criteria: site, site manager, second date, total.
constexpr int kImmer[] = {S::Baust, S::EigBL, S::uDat, S::GesNote};

}  // namespace LiefBeurtAdrLogikDetail

void LiefBeurtAdrLogik::Laden() {
    namespace D = LiefBeurtAdrLogikDetail;
    namespace S = zk::adr::LiefBeurtSpalte;
    ss_.setMaxCols(kSpalten);
    ss_.setMaxRows(1);
    ss_.setColHeaderRows(3);
    ss_.setOperationMode(zk::grid::OperationMode::Extended);
    ss_.setLockColours(true);
    ss_.setCellTips(true);
    ss_.setText(1, kKopfZeile1, zk::Txt(97610));
    ss_.setHeaderSpan(0, 1, 13);
    ss_.setText(S::Note1, kKopfZeile1, zk::Txt(34605));
    ss_.setHeaderSpan(0, S::Note1, 11);
    ss_.setText(S::Baust, kKopfZeile2, zk::Txt(32290));
    ss_.setColWidth(S::Baust, 20);
    ss_.setText(S::EigBL, kKopfZeile2, zk::Txt(15180));
    ss_.setColWidth(S::EigBL, 15);
    ss_.setText(S::uDat, kKopfZeile2, zk::Txt(1245));
    ss_.setColWidth(S::uDat, zk::grid::kDatumSpaltenBreite);
    // Entry 0 is not a criterion, so a list of 6 entries means 5 criteria. Without AdrClass two
    // blank entries stand in and give one column; an empty list is also raised to one, and value()
    // then returns a default entry for the name.
    const QList<zk::adr::Kriterium> kriterien =
        AdrClass ? AdrClass->GetLiefBeuKritTab() : QList<zk::adr::Kriterium>(2);
    AnzKriterien =
        static_cast<qint16>(std::clamp<qsizetype>(kriterien.size() - 1, 1, zk::adr::kMaxKriterien));
    for (int i = 1; i <= zk::adr::kMaxKriterien; ++i) {
        const int c = S::Note1 + i - 1;
        if (i <= AnzKriterien) {
            ss_.setText(c, kKopfZeile2, zk::QPRTrim(kriterien.value(i).name));
            ss_.setColWidth(c, 7);
        }
        ss_.setColHidden(c, i > AnzKriterien);
    }
    ss_.setText(S::GesNote, kKopfZeile2, zk::Txt(34610));
    ss_.setColWidth(S::GesNote, 10);
    const QString marke = zk::WingdingsText(QString(QChar(kSortZeichen)));
    for (int c = 1; c <= kSpalten; ++c)
        ss_.setText(c, kKopfZeile3, Sortierbar(c) ? marke : QStringLiteral(" "));
    // Decides the visibility of every column. The hidden ones must stay filled, as match code and
    // trade are part of the key for deleting.
    for (int c = 1; c <= kSpalten; ++c) {
        const bool gezeigt =
            std::find(std::begin(D::kImmer), std::end(D::kImmer), c) != std::end(D::kImmer) ||
            (c >= S::Note1 && c < S::Note1 + AnzKriterien);
        ss_.setColHidden(c, !gezeigt);
    }
    zk::grid::ColumnFormat datum = ss_.colFormat(S::uDat);
    datum.cellType = zk::grid::CellType::Date;
    ss_.setColFormat(S::uDat, datum);
    for (int c = S::Note1; c < S::GesNote; ++c)
        BIBModul01::SetSSColType(ss_, static_cast<qint16>(c), 0, 13, 0);
    BIBModul01::SetSSColType(ss_, S::GesNote, 2, 13, 0);
    BIBModul01::SetSSColType(ss_, S::Text, 32000, 1, 0);
    Fuellen();
}

// Without AdrClass a single row remains. The other methods take it for the average row and so find
// no assessment to show, sort or delete.
void LiefBeurtAdrLogik::Fuellen() {
    if (!AdrClass) {
        ss_.setMaxRows(1);
        return;
    }
    AdrClass->OpenLiefBeuAdr();
    AdrClass->LiefBeurtAdrToSS(ss_, AktMatch);
    AdrClass->CloseLiefBeuAdr();
    ss_.setActiveCell(2, 1);
}

bool LiefBeurtAdrLogik::Sortierbar(int col) {
    namespace S = zk::adr::LiefBeurtSpalte;
    return col == S::Baust || col == S::EigBL || col == S::uDat || (col >= S::Note1 && col <= S::GesNote);
}

// The direction starts at 0, so the first click sorts ascending. It belongs to the grid and not to
// the column: a click on the site and then one on the date sorts the dates descending. Filling the
// grid again does not reset it.
bool LiefBeurtAdrLogik::Sortieren(int col) {
    if (!Sortierbar(col)) return false;
    // One first key: its order changes on every click, whichever column.
    sortRichtung_ = sortRichtung_ == 1 ? 2 : 1;
    ss_.sortRows({zk::grid::SortKey{col, sortRichtung_}}, 1, ss_.maxRows() - 1);
    return true;
}

std::optional<LiefBeurtAdrLogik::Details> LiefBeurtAdrLogik::ZeileAnzeigen(int r) const {
    if (r < 0) return std::nullopt;
    Details d;
    if (r == 0 || r >= ss_.maxRows()) return d;
    namespace S = zk::adr::LiefBeurtSpalte;
    // Labels 2 to 13 in the order of the detail frames.
    const int spalten[14] = {0,         0,        S::SubBL, S::SubPol, S::Baust, S::Gew,        S::EigBL,
                             S::EigOBL, S::eUser, S::Edat,  S::uUser,  S::uDat,  S::LstEdtUser, S::LstEdtDat};
    for (int i = 2; i <= 13; ++i) d.werte[static_cast<size_t>(i)] = ss_.text(spalten[i], r);
    d.text = ss_.text(S::Text, r);
    return d;
}

int LiefBeurtAdrLogik::ZeilenLoeschen(const std::vector<int>& zeilen) {
    namespace S = zk::adr::LiefBeurtSpalte;
    if (!AdrClass) return 0;
    int geloescht = 0;
    // The set drops duplicates, so no row is deleted or counted twice. The grid stays unchanged
    // until Fuellen, which keeps the given row numbers valid through the whole loop.
    const std::set<int> eindeutig(zeilen.begin(), zeilen.end());
    for (int r : eindeutig) {
        if (r < 1 || r >= ss_.maxRows()) continue;  // the average row stays
        if (AdrClass->LiefBeurtAdrDel(ss_.text(S::AdrMatch, r), ss_.text(S::Baust, r), ss_.text(S::Gew, r)))
            ++geloescht;
    }
    Fuellen();
    return geloescht;
}

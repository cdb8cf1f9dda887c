/*
 * Moves the category table between a grid, the price list pair on disk and a workbook. oeffnen
 * opens both files, takes the chain start from the header and spreads the chain's lines over the
 * grid rows; from then on the grid holds the current state. importieren, like an edit, changes
 * just the grid, and schliessen turns the rows back into lines, writes the chain and then its
 * start. bloecke_ links the two ends, as the write is given the block numbers the read left there.
 * The destructor calls schliessen too, so the grid must outlive this object.
 */
#include "pricelist/core/Zk4KatBearbLogik.h"

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/FieldAccess.h"

#include <cmath>
#include "base/storage/RecordFileStore.h"
#include "base/workbook/Workbook.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"

namespace Zk4KatBearbLogikDetail {

namespace P = zk::pricelist;

constexpr int kErsteDatenzeile = 5;  // sheet row, from 1
// The sheet columns (from 1) of number and name of each group.
constexpr std::array<std::pair<int, int>, Zk4KatBearbLogik::kGruppen> kGruppenSpalten{
    {{1, 2}, {4, 5}, {7, 8}, {10, 11}, {13, 14}}};

// Row and column count from 1, the sheet from 0. A whole number held as a double comes out without
// decimals, 1200.0 as "1200", while 12.5 is left to QVariant; the limit of 1e15 keeps the
// conversion well inside the range of qint64.
QString Zelle(const zk::workbook::Sheet& s, int zeile, int spalte) {
    const QVariant v = s.cell(zeile - 1, spalte - 1);
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
    }
    return v.toString();
}

}  // namespace Zk4KatBearbLogikDetail

Zk4KatBearbLogik::Zk4KatBearbLogik(zk::grid::GridModel& grid) : grid_(grid) {}

// The result of the write is lost here; a caller who needs it calls schliessen first.
Zk4KatBearbLogik::~Zk4KatBearbLogik() { schliessen(); }

bool Zk4KatBearbLogik::oeffnen(const QString& prefix) {
    namespace P = zk::pricelist;
    // A list that is still open is written from the present rows before the grid is shaped anew.
    schliessen();
    // A replacement of the pair is waited for, or one a killed copy left
    // finished, first (the open for writing would otherwise make a missing
    // .ZMP anew).
    QString zmp = prefix + QStringLiteral(".ZMP"), zmf = prefix + QStringLiteral(".ZMF");
    // The .ZMF is tried only after the .ZMP was opened; when either fails, leeren closes the pair
    // without writing.
    if (!P::PaarDateiOeffnen(zmp, 103, zmpKan_, zmpLetzter_, zmpWarOffen_) ||
        !P::PaarDateiOeffnen(zmf, 201, zmfKan_, zmfLetzter_, zmfWarOffen_)) {
        leeren();
        return false;
    }
    grid_.setRedraw(false);
    grid_.setMaxRows(0);
    grid_.setMaxCols(3);
    grid_.setMaxRows(kZeilen);
    const char* const koepfe[] = {"Nummer", "Bezeichnung", "Zuordnung"};
    const int breiten[] = {8, 25, 10};
    for (int c = 1; c <= 3; ++c) {
        grid_.setText(c, 0, QString::fromLatin1(koepfe[c - 1]));
        grid_.setColWidth(c, breiten[c - 1]);
        zk::grid::ColumnFormat f;
        // The entry lengths 6, 40 and 10 do not exceed the record's 10, 40 and 20 characters, so
        // text within them is not cut by Zeilen.
        f.maxLength = kSpalten[c - 1].laenge;
        grid_.setColFormat(c, f);
    }
    for (int r = 1; r <= kZeilen; ++r) grid_.setText(0, r, QString::number(r));
    const QByteArray kopf = [this] {
        GLTyp::PLKopf k;
        return P::KopfLesen(zmpKan_, k) ? k.toBytes() : QByteArray();
    }();
    // Field positions count from 1, mid counts from 0.
    const qint32 kette = kopf.isEmpty() ? 0 : zk::CVL(kopf.mid(P::kKopfPtrKat.pos - 1, 4));
    // Lines and blocks count from 1, so entry 0 of both lists is unused; entry 1 of bloecke_ hands
    // the chain start to DB_Folgedaten.
    QStringList zeilen(kZeilen + 1);
    bloecke_ = QList<qint32>(kZeilen + 2, 0);
    bloecke_[1] = kette;
    qint16 anzahl = 0;
    if (kette > 1 && !zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), P::kGruppenZeile,
                                                                 QStringLiteral("o"), QString(), zmfKan_,
                                                                 zmfLetzter_, zeilen, bloecke_, anzahl)))
        anzahl = 0;
    // A shorter chain leaves the remaining rows blank; of a longer one only the first 410 lines
    // are shown.
    for (int i = 1; i <= std::min<int>(anzahl, kZeilen); ++i) {
        // The record is split at fixed positions, so a line that arrives shorter is first filled
        // up to the full size.
        const GLTyp::PLKategorie k = GLTyp::PLKategorie::fromBytes(
            zk::ToAnsi(zeilen.at(i).leftJustified(GLTyp::PLKategorie::kSize, u' ')));
        grid_.setText(1, i, k.Nummer);
        grid_.setText(2, i, k.Bezeichnung);
        grid_.setText(3, i, k.Zuordnung);
    }
    grid_.setRedraw(true);
    grid_.setActiveCell(1, 1);
    return true;
}

QStringList Zk4KatBearbLogik::Zeilen(const zk::grid::GridModel& grid) {
    QStringList out;
    // The widths come from the record layout, not from kSpalten, so oeffnen splits a line at the
    // same places where it was joined.
    const int breiten[] = {GLTyp::Field<GLTyp::PLKategorie>("Nummer").width,
                           GLTyp::Field<GLTyp::PLKategorie>("Bezeichnung").width,
                           GLTyp::Field<GLTyp::PLKategorie>("Zuordnung").width};
    for (int r = 1; r <= kZeilen; ++r) {
        QString z;
        // Padding and cutting keep the columns in place: "100" becomes 10 characters, the name
        // begins at character 11 and the assignment at 51. An empty row gives 70 blanks and so
        // keeps its place in the table.
        for (int c = 1; c <= 3; ++c) z += grid.text(c, r).leftJustified(breiten[c - 1], u' ', true);
        out << z;
    }
    return out;
}

bool Zk4KatBearbLogik::schliessen() {
    namespace P = zk::pricelist;
    if (!offen()) return true;
    // The empty entry in front puts row 1 at index 1, which makes 411 entries.
    QStringList zeilen = QStringList{QString()} + Zeilen(grid_);
    if (bloecke_.size() < zeilen.size() + 1) bloecke_.resize(zeilen.size() + 1);
    qint16 anzahl = kZeilen;
    // The header gets the chain start only after the chain was written; a list that had no chain
    // learns its first block from that write.
    const bool ok =
        BIBModul01::DB_Folgedaten(2, QString(), P::kGruppenZeile, QStringLiteral("o"), QString(), zmfKan_,
                                  zmfLetzter_, zeilen, bloecke_, anzahl) &&
        BIBModul01::DB_WriteByte(zmpKan_, 1, P::kZmpSatzLaenge, P::kKopfPtrKat.pos, P::kKopfPtrKat.laenge,
                                 QVariant::fromValue<qint32>(bloecke_.value(1)));
    // Closes after a failed write as well, and comes last because it also clears bloecke_.
    leeren();
    return ok;
}

// Writes nothing, so oeffnen can use it after a failed open, when the grid does not show this
// list.
void Zk4KatBearbLogik::leeren() {
    BIBModul01::DB_Close(zmfKan_, zmfWarOffen_);
    BIBModul01::DB_Close(zmpKan_, zmpWarOffen_);
    bloecke_.clear();
}

// The number is filled with 0 to two digits, so i from 0 to 4 gives the endings 01 to 05.
std::array<QString, Zk4KatBearbLogik::kGruppen> Zk4KatBearbLogik::GruppenTitel() {
    std::array<QString, kGruppen> t;
    for (int i = 0; i < kGruppen; ++i)
        t[i] =
            BIBModul01::Reg_GetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                     QStringLiteral("KategorieGruppe%1").arg(i + 1, 2, 10, QLatin1Char('0')))
                .toString();
    return t;
}

zk::pricelist::ImportErgebnis Zk4KatBearbLogik::importieren(const QString& datei) {
    namespace D = Zk4KatBearbLogikDetail;
    using zk::pricelist::ImportErgebnis;
    zk::workbook::Workbook book;
    const zk::workbook::WorkbookResult r = zk::workbook::ReadWorkbook(datei, book);
    if (!r.ok()) return ImportErgebnis::Abgelehnt(r.message);
    if (book.sheets.empty())
        return ImportErgebnis::Abgelehnt(QStringLiteral("Die Arbeitsmappe enthält kein Tabellenblatt."));
    const zk::workbook::Sheet& blatt = book.sheets.front();
    // The data end before the first empty cell of column 1; below the
    // sheet's last row every cell is empty.
    int letzte = D::kErsteDatenzeile - 1;
    while (!D::Zelle(blatt, letzte + 1, 1).isEmpty()) ++letzte;
    // With data in rows 5 to 24, letzte is 24 and d is 20, so 5 x 21 = 105 rows are needed. The
    // most that fits is d = 81, as 5 x 82 = 410; no data gives d = 0 and five title rows.
    const int d = letzte - D::kErsteDatenzeile + 1;
    const int noetig = kGruppen * (d + 1);
    if (noetig > kZeilen)
        return ImportErgebnis::Abgelehnt(
            QStringLiteral(
                "Der Import braucht %1 Zeilen, die Tabelle hat nur %2. Es wurde nichts eingelesen.")
                .arg(noetig)
                .arg(kZeilen));
    // The refusals all lie before this point; the grid is changed only from here on.
    const std::array<QString, kGruppen> titel = GruppenTitel();
    int zeile = 1;
    for (int g = 0; g < kGruppen; ++g) {
        grid_.setText(1, zeile, QStringLiteral("%1").arg(g + 1, 2, 10, QLatin1Char('0')));
        grid_.setText(2, zeile, titel[g]);
        // Column 1 alone set the number of rows, so a group with fewer entries gets blank rows and
        // one with more is cut.
        for (int z = D::kErsteDatenzeile; z <= letzte; ++z) {
            ++zeile;
            grid_.setText(1, zeile, D::Zelle(blatt, z, D::kGruppenSpalten[g].first));
            grid_.setText(2, zeile, D::Zelle(blatt, z, D::kGruppenSpalten[g].second));
        }
        // Steps on to the next group's title row: with d = 20 the groups start at rows 1, 22, 43,
        // 64 and 85.
        ++zeile;
    }
    grid_.setActiveCell(1, 1);
    return ImportErgebnis::Fertig();
}

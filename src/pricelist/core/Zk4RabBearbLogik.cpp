/*
 * Loads one group table from its chain into a grid, lets it be edited there and writes it back on
 * closing. After oeffnen the grid is the working copy: the entries, the pick list, the hiding of
 * rows and the printout are all taken from it. tabelle_ doubles as the open flag, and bloecke_
 * carries the chain's blocks from the read to the write. The destructor also writes through
 * schliessen, so the grid must outlive this object.
 */
#include "pricelist/core/Zk4RabBearbLogik.h"

#include <array>
#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace Zk4RabBearbLogikDetail {

namespace P = zk::pricelist;
using T = Zk4RabBearbLogik::Tabelle;

// TabelleVon indexes by aktion - 1, so the order must follow the first field. The 0 in the last
// caption slot of tables without a percentage is not looked up, because oeffnen stops at column 1
// for them.
const std::array<T, 4> kTabellen{{
    {1, "r", P::Stelle(GLTyp::PLKopf::kFields, "PtrRGr"), 500, true, 93500, 93504, {93508, 93509, 93510}},
    {2, "w", P::Stelle(GLTyp::PLKopf::kFields, "PtrWGr"), 99, false, 93501, 93505, {93511, 93512, 0}},
    {3, "k", P::Stelle(GLTyp::PLKopf::kFields, "PtrKoA"), 999, false, 93502, 93506, {93513, 93514, 0}},
    {4, "u", P::Stelle(GLTyp::PLKopf::kFields, "PtrUstGr"), 99, true, 93503, 93507, {93515, 93516, 93517}},
}};

// Used for the grid and the printout alike, so a percentage has the same form in both.
QString ProzentText(double proz) {
    const QVariant v = BIBModul01::GetSSDisplayValue(proz);
    return v.toString().isEmpty() ? QString()
                                  : InputMaskRules::FormatZahl(proz, Zk4RabBearbLogik::ProzentFormat());
}

}  // namespace Zk4RabBearbLogikDetail

const Zk4RabBearbLogik::Tabelle* Zk4RabBearbLogik::TabelleVon(qint16 aktion) {
    namespace D = Zk4RabBearbLogikDetail;
    if (aktion < 1 || aktion > static_cast<qint16>(D::kTabellen.size())) return nullptr;
    return &D::kTabellen[static_cast<size_t>(aktion - 1)];
}

Zk4RabBearbLogik::Zk4RabBearbLogik(zk::grid::GridModel& grid) : grid_(grid) {}

Zk4RabBearbLogik::~Zk4RabBearbLogik() { schliessen(); }

bool Zk4RabBearbLogik::oeffnen(const QString& prefix, qint16 zmpKan, qint32 zmpInd, bool zmpWasOpen,
                               qint16 aktion) {
    namespace D = Zk4RabBearbLogikDetail;
    namespace G = zk::grid;
    namespace P = zk::pricelist;
    // A table still open is written and released first; overwriting the channels below would
    // otherwise lose it.
    schliessen();
    zmpKan_ = zmpKan;
    zmpInd_ = zmpInd;
    zmpWasOpen_ = zmpWasOpen;
    const Tabelle* t = TabelleVon(aktion);
    QString zmf = prefix + QStringLiteral(".ZMF");
    // An unknown aktion stops before the .ZMF is opened. On either failure leeren gives back the
    // .ZMP, which was taken over above.
    if (!t || !P::PaarDateiOeffnen(zmf, 201, zmfKan_, zmfLetzter_, zmfWasOpen_)) {
        leeren();
        return false;
    }
    // Set only after the .ZMF is open: from here on schliessen writes the grid back, while after a
    // failed opening it does nothing.
    tabelle_ = t;

    const int cols = t->prozent ? 2 : 1;
    grid_.setRedraw(false);
    grid_.setMaxRows(0);  // nothing of a table shown before
    grid_.setMaxCols(cols);
    grid_.setMaxRows(t->zeilen);
    grid_.setText(0, G::kHeaderRow, zk::Txt(t->koepfe[0]));
    for (int c = 1; c <= cols; ++c) grid_.setText(c, G::kHeaderRow, zk::Txt(t->koepfe[c]));
    grid_.setColWidth(0, 5);
    grid_.setColWidth(1, 35);
    G::ColumnFormat name;
    name.maxLength = kNamenLaenge;
    grid_.setColFormat(1, name);
    if (t->prozent) {
        grid_.setColWidth(2, 8);
        G::ColumnFormat proz;
        proz.cellType = G::CellType::Number;
        proz.decimals = 2;
        proz.thousands = true;
        grid_.setColFormat(2, proz);
    }
    for (int r = 1; r <= t->zeilen; ++r) grid_.setText(0, r, QString::number(r));

    GLTyp::PLKopf kopf;
    qint32 start = 0;
    if (P::KopfLesen(zmpKan_, kopf)) {
        // The header goes back to bytes so that the read uses the same position and length as the
        // write in schreiben. Positions count from 1, mid counts from 0, hence the minus 1.
        const QByteArray bytes = kopf.toBytes();
        start = static_cast<qint32>(zk::CVL(bytes.mid(t->kopf.pos - 1, t->kopf.laenge)));
    }
    // Line i stands at index i and slot 0 stays free: a table of 99 numbers gets 100 line slots
    // and 101 block slots.
    QStringList zeilen(t->zeilen + 1);
    bloecke_ = QList<qint32>(t->zeilen + 2, 0);
    bloecke_[1] = start;
    qint16 anzahl = 0;
    // A start of 0 or 1 means no chain yet; the grid then stays empty below its captions.
    if (start > 1 &&
        !zk::ShowMessages(BIBModul01::DB_Folgedaten(
            BIBModul01::FolgedatenModus::Lesen, QString(), P::kGruppenZeile,
            QString::fromLatin1(t->buchstabe), QString(), zmfKan_, zmfLetzter_, zeilen, bloecke_, anzahl)))
        anzahl = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const GLTyp::PLGruppe g = GLTyp::PLGruppe::fromBytes(zk::ToAnsi(zeilen.at(i)));
        // Numbers outside the table (written by other tools) are not shown and not written back.
        if (g.Nr < 1 || g.Nr > t->zeilen) continue;
        // The number stored in the line chooses the row, not the line's place in the chain: a
        // second line with number 7 fills row 7 and leaves row 2 alone. If a number occurs twice,
        // the later line replaces the earlier.
        grid_.setText(1, g.Nr, g.Bez.trimmed());
        if (t->prozent) grid_.setText(2, g.Nr, D::ProzentText(g.Proz));
    }
    grid_.setRedraw(true);
    grid_.setActiveCell(1, 1);
    return true;
}

QList<GLTyp::PLGruppe> Zk4RabBearbLogik::Eintraege() const {
    QList<GLTyp::PLGruppe> out;
    if (!tabelle_) return out;
    for (int r = 1; r <= std::min(tabelle_->zeilen, grid_.maxRows()); ++r) {
        const QString name = grid_.text(1, r);
        const double proz = tabelle_->prozent ? grid_.value(2, r) : 0.0;
        // Blanks count as no name, yet a percentage alone keeps the row: row 12 with no name and
        // 5.00 is an entry, row 13 with blanks and 0 is not. The rows run upwards, which gives the
        // chain its order.
        if (name.trimmed().isEmpty() && proz == 0.0) continue;
        GLTyp::PLGruppe g;
        g.Nr = static_cast<qint16>(r);
        g.Bez = name.left(kNamenLaenge);
        g.Proz = tabelle_->prozent ? proz : 0.0;
        out.push_back(g);
    }
    return out;
}

bool Zk4RabBearbLogik::schreiben() {
    namespace P = zk::pricelist;
    if (!tabelle_) return false;
    const QList<GLTyp::PLGruppe> eintraege = Eintraege();
    // The empty first string fills slot 0, as chain lines count from 1. Each entry is padded to
    // the full line length.
    QStringList zeilen{QString()};
    for (const GLTyp::PLGruppe& g : eintraege)
        zeilen << zk::FromAnsi(g.toBytes()).leftJustified(P::kGruppenZeile, QLatin1Char(' '));
    // Keeps one slot more than there are lines, as in oeffnen. Growing the list leaves the known
    // blocks in place.
    if (bloecke_.size() < zeilen.size() + 1) bloecke_.resize(zeilen.size() + 1);
    qint16 anzahl = static_cast<qint16>(eintraege.size());
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), P::kGruppenZeile,
                                   QString::fromLatin1(tabelle_->buchstabe), QString(), zmfKan_, zmfLetzter_,
                                   zeilen, bloecke_, anzahl))
        return false;
    // The header follows only after the chain was written, so after a failed chain write it still
    // holds the start it had. The start is taken from bloecke_ again because the write may have
    // changed it.
    return BIBModul01::DB_WriteByte(zmpKan_, 1, P::kZmpSatzLaenge, tabelle_->kopf.pos, tabelle_->kopf.laenge,
                                    QVariant::fromValue<qint32>(bloecke_.value(1)));
}

bool Zk4RabBearbLogik::schliessen() {
    if (!tabelle_) return true;
    // Must precede leeren, which clears the table and gives up the channels the write needs. The
    // files are released even if the write failed. A second call finds no table and returns true,
    // so closing by hand and then destroying the object writes once.
    const bool ok = schreiben();
    leeren();
    return ok;
}

// Releases without writing, which is why a failed oeffnen can use it too.
void Zk4RabBearbLogik::leeren() {
    tabelle_ = nullptr;
    BIBModul01::DB_Close(zmfKan_, zmfWasOpen_);
    BIBModul01::DB_Close(zmpKan_, zmpWasOpen_);
    bloecke_.clear();
}

void Zk4RabBearbLogik::Ausblenden(bool ein) {
    if (!tabelle_) return;
    grid_.setRedraw(false);
    for (int r = 2; r <= grid_.maxRows(); ++r) {
        const bool leer =
            grid_.text(1, r).trimmed().isEmpty() && (!tabelle_->prozent || grid_.value(2, r) == 0.0);
        // With ein false the result is false for every row, so the same pass that hides rows also
        // brings them all back.
        grid_.setRowHidden(r, ein && leer);
    }
    grid_.setRedraw(true);
}

zk::grid::WerteFeld Zk4RabBearbLogik::Auswahl(QList<int>& zeilen, qint16& layout) const {
    zk::grid::WerteFeld werte;
    zeilen.clear();
    layout = tabelle_ && tabelle_->prozent ? 31 : 2;
    if (!tabelle_) return werte;
    for (int r = 1; r <= grid_.maxRows(); ++r) {
        const QString name = grid_.text(1, r);
        // A row with only a percentage is not offered, so list place and grid row drift apart:
        // names in rows 1 and 4 make zeilen {1, 4}, and the second entry leads to row 4.
        if (name.isEmpty()) continue;
        zeilen.push_back(r);
        if (tabelle_->prozent)
            werte.zeilen.push_back({QString::number(r), name, grid_.text(2, r)});
        else
            werte.zeilen.push_back({QString::number(r).leftJustified(5, QLatin1Char(' ')), name});
    }
    return werte;
}

bool Zk4RabBearbLogik::Drucken(zk::print::PrintEngine& pp, int modus) const {
    namespace D = Zk4RabBearbLogikDetail;
    if (!tabelle_) return false;
    const QString titel = zk::Txt(tabelle_->titel);
    pp.SetTemplateFile(zk::folderSettings().glExePf + zk::printSettings().glPPDruckKopfFile +
                       QStringLiteral(".dkf"));
    pp.SetTemplate(QStringLiteral("Standard_02"));
    pp.SetPlaceholders(QStringList{QStringLiteral("<Titel1>"), QStringLiteral("<Bez>")},
                       QStringList{titel, QString()});
    BIBModul01::DruckFussInfo(pp, 1);
    pp.LeftMargin(0);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    // The template, its placeholders, the footer and the settings are in place by now. If the
    // start is refused, nothing is printed and EndDoc is not called.
    if (!pp.StartDoc(modus, 1, titel, QStringLiteral("H"), 0)) return false;
    pp.SetFont(zk::printSettings().glPPFont, 10, false, false, false);
    for (int r = 1; r <= grid_.maxRows(); ++r) {
        const QString name = grid_.text(1, r).trimmed();
        if (name.isEmpty()) continue;
        const double proz = tabelle_->prozent ? grid_.value(2, r) : 0.0;
        // In a table with percentages a named row at 0 is not printed, although Eintraege keeps it
        // as an entry. The small tolerance also catches values that only miss 0 by rounding.
        if (tabelle_->prozent && std::abs(proz) <= 0.000001) continue;
        pp.PrintText(0, QString::number(r), 1, false, -1, 0, QString());
        pp.PrintText(100, name, 1, false, -1, 0, QString());
        if (tabelle_->prozent)
            pp.PrintText(1000, D::ProzentText(proz) + QStringLiteral(" %"), 2, true, -1, 0, QString());
        else
            pp.NewLine(1.0);
    }
    return pp.EndDoc();
}

// Works on its arguments alone and touches no grid. The result starts as Keine at the current
// cell, so a key without a rule leaves the position as it is.
Zk4RabBearbLogik::Taste Zk4RabBearbLogik::TasteAuswerten(qint16 key, qint16 shift, int col, int row, int cols,
                                                         int rows, int seite) {
    Taste t;
    t.col = col;
    t.row = row;
    // Holds the target row within the grid: of 99 rows, 100 becomes 99 and 0 becomes 1. The upper
    // bound is at least 1 because std::clamp needs its bounds in order even when there are no
    // rows.
    const auto gehe = [&](int c, int r) {
        t.art = Taste::Bewegen;
        t.col = c;
        t.row = std::clamp(r, 1, std::max(1, rows));
        return t;
    };
    // Past the last column it goes to column 1 of the next row. With 2 columns and 99 rows, (2, 5)
    // leads to (1, 6), and (2, 99) to (1, 99) because gehe holds the row.
    const auto weiter = [&] { return col >= cols ? gehe(1, row + 1) : gehe(col + 1, row); };
    // Closing and help are tested before the shift state, so they work with any of them.
    if (key == 27) return t.art = Taste::Schliessen, t;
    if (key == 112) return t.art = Taste::Hilfe, t;
    if (shift == 1 || shift == 2) return t;
    if (shift == 4) {
        switch (key) {
            case 39: return weiter();                         // Alt+Right
            case 37: return gehe(std::max(1, col - 1), row);  // Alt+Left
            case 36: return gehe(col, 1);                     // Alt+Home
            case 35: return gehe(col, rows);                  // Alt+End
            default: return t;
        }
    }
    switch (key) {
        case 9:
        case 13: return weiter();
        case 38: return gehe(col, row - 1);
        case 40: return gehe(col, row + 1);
        // A page of 0 or fewer rows counts as 1, so the key still steps.
        case 33: return gehe(col, row - std::max(1, seite));
        case 34: return gehe(col, row + std::max(1, seite));
        case 113: return t.art = Taste::Auswahl, t;
        case 115:
            // Row 1 has no row above it, so the result stays Keine. Otherwise t.row names the row
            // above, not a cell to move to.
            if (row > 1) {
                t.art = Taste::VonOben;
                t.row = row - 1;
            }
            return t;
        case 119: return t.art = Taste::Drucken, t;
        default: return t;
    }
}

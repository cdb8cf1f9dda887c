/*
 * Decides which commands the active cell permits and carries out those that change rows, cells or
 * columns. Grid, input box and cell editing are kept in step: editing ends before rows are
 * inserted or columns toggled and begins again afterwards. A value set by command goes through the
 * take-over bracket, so a changed article number can fill its row as a typed one would. Undo and
 * redo share the step that puts a value back into its cell.
 */
#include "positions/core/PositionenBefehle.h"

#include <cmath>

#include "base/core/InputSettings.h"
#include "grid/core/AllGemCls.h"
#include "grid/core/GridCells.h"
#include "positions/core/PositionSpalten.h"

namespace zk::positions {

namespace PositionenBefehleDetail {

const QString kM1 = QStringLiteral("000|11|1111|11|0_|0_|0_|11|1");
const QString kM2 = QStringLiteral("111|11|1111|11|0_|0_|0_|11|1");
const QString kM3 = QStringLiteral("111|00|1111|11|0_|0_|0_|11|1");
const QString kM4 = QStringLiteral("000|00|1111|00|1_|0_|0_|11|1");
const QString kM5 = QStringLiteral("000|00|1111|00|0_|0_|0_|11|1");
const QString kM6 = QStringLiteral("000|00|1111|00|0_|1_|0_|11|1");
const QString kM7 = QStringLiteral("000|00|1111|00|0_|0_|1_|11|1");
const QString kM8 = QStringLiteral("000|10|1111|00|0_|0_|0_|11|1");

// Always enabled: copy the cell above, the purchase-price columns, the
// list choice, the global variables, the save in between (and the separators).
void Immer(BefehlsFreigabe& f) {
    f.bearbeiten.fill(true);
    // These start disabled; FreigabeFuer switches them on again by column and row type.
    for (int i : {0, 1, 2, 4, 5, 9}) f.bearbeiten[size_t(i)] = false;
    f.suchen.fill(true);
    for (int i : {0, 1, 2, 3, 5, 6}) f.suchen[size_t(i)] = false;
}

bool Leer(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace PositionenBefehleDetail

BefehlsFreigabe FreigabeFuer(int col, const QString& typ) {
    namespace D = PositionenBefehleDetail;
    BefehlsFreigabe f;
    D::Immer(f);
    const QString t = typ.trimmed();
    switch (col) {
        case Spalte::Typ:
            f.maske = D::kM1;
            f.suchen[0] = true;
            break;
        case Spalte::ArtNr:
            f.maske = t.isEmpty() || t == ZeilenTyp::Text ? D::kM2 : D::kM3;
            for (int i : {0, 1, 2, 4, 5}) f.bearbeiten[size_t(i)] = true;
            // The search items in ArtNr depend on the row type: an empty one gets five, a text row
            // item 2, an additional article item 5, other types none beyond the fixed ones.
            if (t.isEmpty())
                for (int i : {0, 1, 3, 5, 6}) f.suchen[size_t(i)] = true;
            else if (t == ZeilenTyp::Text)
                f.suchen[2] = true;
            else if (t == ZeilenTyp::Zusatz)
                f.suchen[5] = true;
            break;
        case Spalte::ArtBez:
            f.maske = D::kM4;
            f.bearbeiten[9] = true;
            break;
        case Spalte::Wp:
        case Spalte::EH:
        case Spalte::Lohn:
        case Spalte::Sonstiges: f.maske = D::kM5; break;
        case Spalte::Menge:
            f.maske = D::kM6;
            f.bearbeiten[9] = true;
            break;
        case Spalte::Preis:
            f.maske = D::kM7;
            f.bearbeiten[9] = true;
            break;
        case Spalte::Rabatt:
        case Spalte::UstGr:
            f.maske = D::kM8;
            f.suchen[0] = true;
            break;
        default: break;  // the toolbar keeps its states
    }
    return f;
}

Einfuegen PositionenBefehle::zeileEinfuegen(AllGemCls* undo) {
    namespace D = PositionenBefehleDetail;
    const int letzte = grid_.maxRows();
    if (std::fabs(EingabeZahl(grid_.text(Spalte::Preis, letzte - 1))) >= 0.0001)
        return Einfuegen::PreisInLetzter;
    // A used last row would be pushed off the grid.
    for (int c = 1; c <= grid_.maxCols(); ++c)
        if (!D::Leer(grid_.text(c, letzte))) return Einfuegen::GridVoll;
    const int row = grid_.row();
    // Editing ends only after the refusals above, so a refused insertion leaves the box as it was.
    eingabe_.bearbeitenBeenden();
    grid_.insertRows(row, 1);
    grid_.setMaxRows(letzte);  // the grid keeps its size: the empty last row goes
    summen_.neuRechnen();
    eingabe_.bearbeitenBeginnen();
    if (undo) undo->SSReUnDoInsDelRow(row, row);
    return Einfuegen::Ja;
}

bool PositionenBefehle::feldVonOben() {
    const int col = grid_.col(), row = grid_.row();
    if (row <= 1 || !BIBModul01::IsSSCellEditable(grid_, col, row - 1)) return false;
    // Opened before the cell is written, as the bracket remembers the text it finds; opened later,
    // a copied article number would show no change.
    eingabe_.klammerOeffnen();
    const QString wert = grid_.text(col, row - 1);
    if (col != Spalte::ArtBez) eingabe_.setEingabeGeaendert(true);
    grid_.setText(col, row, wert);
    QString rechts = wert;
    while (!rechts.isEmpty() && rechts.back().isSpace()) rechts.chop(1);
    box_.setText(rechts);
    eingabe_.commit();
    eingabe_.klammerSchliessen();
    return true;
}

void PositionenBefehle::ekSpaltenUmschalten(bool& haken) {
    eingabe_.klammerOeffnen();
    eingabe_.bearbeitenBeenden();
    // A true haken means the columns are shown, so its old value is what setColHidden gets; the
    // width is set only when they appear.
    const bool vorher = haken;
    haken = !haken;
    for (int c : {int(Spalte::EKPreis), int(Spalte::Deckung)}) {
        grid_.setColHidden(c, vorher);
        if (!vorher) grid_.setColWidth(c, 12);
    }
    // Moves off the two columns, so editing cannot resume in one that was just hidden.
    grid_.setCurrentCell(Spalte::ArtNr, grid_.row());
    eingabe_.bearbeitenBeginnen();
    eingabe_.klammerSchliessen();
}

// The order matters: the box is laid over the cell first, then the bracket opens while the old
// text still stands, and only then is the value written. The result is always true, which lets
// callers chain it behind the undo or redo step.
bool PositionenBefehle::zelleZurueck(int col, int row, const QVariant& wert) {
    grid_.setCurrentCell(col, row);
    eingabe_.boxNeuLegen();
    eingabe_.klammerOeffnen();
    grid_.setText(col, row, wert.toString());
    eingabe_.setEingabeGeaendert(true);
    box_.setText(wert.toString());
    eingabe_.commit();
    eingabe_.klammerSchliessen();
    return true;
}

bool PositionenBefehle::rueckgaengig(AllGemCls& undo) {
    QString& platziert = zk::inputSettings().gFocusText;
    if (!platziert.isEmpty() && box_.text() != platziert) {
        // The box's own text first, as Ctrl+Z in the box does.
        box_.setText(platziert);
        eingabe_.ausfuehren(TastenBefehl::Zurueck, false);
        // The reference is to the global itself, so clearing it sends the next call to the grid's
        // own undo: when 10 was overtyped with 12, the first call brings back 10.
        platziert.clear();
        return true;
    }
    eingabe_.bearbeitenBeenden();
    QString art;
    qint32 col = 0, row = 0;
    QVariant wert;
    // Without a step to undo the cell is not touched, yet editing resumes in either case.
    const bool ja = undo.SSUnDo(art, col, row, wert) && zelleZurueck(col, row, wert);
    eingabe_.bearbeitenBeginnen();
    return ja;
}

bool PositionenBefehle::wiederholen(AllGemCls& undo) {
    eingabe_.bearbeitenBeenden();
    QString art;
    qint32 col = 0, row = 0;
    QVariant wert;
    const bool ja = undo.SSReDo(art, col, row, wert) && zelleZurueck(col, row, wert);
    eingabe_.bearbeitenBeginnen();
    return ja;
}

}  // namespace zk::positions

/*
 * Shows the current price list as a long grid in which the user enters quantities and marks
 * articles. The grid has its full row count from the start, but contents arrive on demand:
 * scrolling or resizing calls sichtbarFuellen, which has logik_ read the visible rows and
 * zeilenZeigen copy them into the cells. The editor works in the quantity column, and leaving a
 * row runs endSchritt, which brings the mark into line with the quantity. The mark column is the
 * record of the selection: beenden counts it and Gewaehlt collects from it. geladen_ holds the
 * grid handlers back until prepare is done.
 */
#include "pricelist/ui/frmZk4PrLiMultiSel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridTypes.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ResizeReportingGrid.h"
#include "grid/ui/ToolbarBuilder.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/InputMaskRules.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace frmZk4PrLiMultiSelDetail {

// Grid column numbers of the quantity and the mark, matching the headings set in the constructor.
constexpr int kMenge = 3;
constexpr int kMarke = 8;

zk::grid::EditColumnTable Tabelle() {
    zk::grid::EditColumnTable t;
    // One entry for each grid column from 0 to 8; only the quantity column gets a format and a
    // length.
    t.spalten.resize(9);
    t.spalten[kMenge] = {QStringLiteral("#,0.00;;\\ \\"), 12, QString()};
    return t;
}

QString Zahl(double v, int nk) {
    // A value whose display form is empty leaves the cell empty. Others are shown with nk
    // decimals: nk = 2 builds the format 0.00.
    if (BIBModul01::GetSSDisplayValue(v).toString().isEmpty()) return {};
    return InputMaskRules::FormatZahl(v, QStringLiteral("0.") + QString(nk, QLatin1Char('0')));
}

// Keeps Enter in the list: there it moves the cell editor on and never
// reaches the dialog's default button.
class EnterBleibtInDerListe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int taste = static_cast<QKeyEvent*>(e)->key();
        return taste == Qt::Key_Return || taste == Qt::Key_Enter;
    }
};

}  // namespace frmZk4PrLiMultiSelDetail

frmZk4PrLiMultiSel::frmZk4PrLiMultiSel(QWidget* parent) : QDialog(parent) {
    namespace D = frmZk4PrLiMultiSelDetail;
    setObjectName(QStringLiteral("frmZk4PrLiMultiSel"));
    setWindowTitle(QStringLiteral("Listenauswahl"));
    ToBa = new zk::grid::ToolbarUI(this);
    ToBa->setObjectName(QStringLiteral("ToBa"));
    // Entry 0 stays blank, so the buttons begin at index 1, in step with the number in their own
    // first field.
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    const auto zeile = [&](int nr, const QString& key, int bild, const QString& tip) {
        zk::grid::ToolbarZeile z;
        z[1] = nr;
        z[2] = key;
        z[3] = QString();
        z[4] = 0;  // a button
        z[5] = bild;
        z[6] = tip;
        tabelle.push_back(z);
    };
    zeile(1, QStringLiteral("ID_F2"), 3, QStringLiteral("nach Nummer suchen F2"));
    zeile(2, QStringLiteral("ID_F3"), 4, QStringLiteral("nach Text suchen F3"));
    BIBModul01::L_ToolbarAufbauen(1, *ToBa, tabelle, QString());
    zk::ConnectCommand(ToBa, &zk::grid::ToolbarUI::itemClicked, this,
                       [this](const QString& key) { suchen(key == u"ID_F2" ? 1 : 2); });

    auto* liste = new zk::grid::ResizeReportingGrid(this);
    SS = liste;
    SS->setObjectName(QStringLiteral("SS"));
    SS->setTextElideMode(Qt::ElideNone);  // texts keep their stored widths
    liste->afterResize = [this] {
        BIBModul01::SetSSFillColumn(SS->grid(), 2);
        // The page size for PageUp, PageDown and filling. At least 1, so that paging still moves
        // when no full row fits.
        seite_ = qMax<int>(1, BIBModul01::GetSSVisibleRows(SS->grid()));
        if (geladen_) sichtbarFuellen();
    };
    connect(&SS->grid(), &zk::grid::GridModel::topRowChanged, this, [this] {
        if (geladen_) sichtbarFuellen();
    });
    edit_ = new zk::grid::GridEditController(*SS, objectName(), D::Tabelle());
    connect(edit_, &zk::grid::GridEditController::zelleBetreten, this, [this](int, int row) {
        // The row being left is checked before the new one is remembered: going from row 4 to row
        // 5 checks 4, then stores 5.
        endSchritt(letzteZeile_);
        letzteZeile_ = row;
    });
    edit_->editor().keyDownHandler = [this](qint16& key, qint16& shift) {
        const zk::grid::GridModel& g = SS->grid();
        if (shift == 1 || shift == 2) return;  // Shift or Ctrl alone: no navigation
        const bool alt = shift & 4;
        int col = g.col(), row = g.row();
        switch (key) {
            // Enter toggles the mark and then steps on to the next column as Tab does.
            case 13: MarkeUmschalten(row); [[fallthrough]];
            case 9: ++col; break;
            case 39:
                // Left, Right, Home and End move between cells only with Alt; without it they stay
                // with the editor for moving within the text.
                if (!alt) return;
                ++col;
                break;
            case 37:
                if (!alt) return;
                --col;
                break;
            case 38: --row; break;
            case 40: ++row; break;
            case 33: row -= seite_; break;
            case 34: row += seite_; break;
            case 36:
                if (!alt) return;
                row = 1;
                break;
            case 35:
                if (!alt) return;
                row = g.maxRows();
                break;
            // Keys not listed return before the clearing below and so reach the editor as typing.
            default: return;
        }
        key = 0;
        shift = 0;
        // The row is held inside the list: from row 3 with a page of 10, PageUp gives -7 and lands
        // on row 1. The inner qMax keeps the bounds valid for an empty list.
        gehe(col, qBound(1, row, qMax(1, g.maxRows())));
    };

    CmdOk = new QPushButton(zk::Txt(820), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdAbbrechen = new QPushButton(zk::Txt(815), this);
    CmdAbbrechen->setObjectName(QStringLiteral("CmdAbbrechen"));
    // Otherwise a focused button would take Enter for itself instead of leaving it to CmdOk.
    for (QPushButton* b : {CmdOk, CmdAbbrechen}) b->setAutoDefault(false);
    CmdOk->setDefault(true);
    // An Enter that the cell editor leaves unhandled travels up through its parents; the filter
    // stops it at SS. SS owns the filter object.
    SS->installEventFilter(new D::EnterBleibtInDerListe(SS));
    zk::ConnectCommand(CmdOk, &QPushButton::clicked, this, [this] { beenden(true); });
    zk::ConnectCommand(CmdAbbrechen, &QPushButton::clicked, this, [this] { beenden(false); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(CmdOk);
    knoepfe->addWidget(CmdAbbrechen);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addWidget(ToBa);
    auto* unten = new QVBoxLayout;
    unten->setContentsMargins(4, 0, 4, 4);
    unten->addWidget(SS, 1);
    unten->addLayout(knoepfe);
    haupt->addLayout(unten, 1);

    zk::grid::GridModel& g = SS->grid();
    g.setMaxCols(8);
    const QStringList koepfe{QString(),
                             QStringLiteral("Art.Nr"),
                             QStringLiteral("Artikelbezeichnung"),
                             QStringLiteral("Menge"),
                             QStringLiteral("EH"),
                             QStringLiteral("VK-Preis"),
                             QStringLiteral("Rabatt%"),
                             QStringLiteral("EK-Preis"),
                             QStringLiteral("M")};
    // The unit column takes its width from the record field's definition, so it follows that
    // definition.
    const double eh = zk::grid::FeldSpaltenBreite(GLTyp::FindField(GLTyp::PLSatz::kFields, "EH")->width);
    // Indexed by column like the headings; the entry for column 0 is not used, since the loop
    // starts at 1 and that column is hidden.
    const double breiten[9] = {0, 8, 35, 10, eh, 10, 10, 10, 2};
    for (int c = 1; c <= 8; ++c) {
        g.setText(c, 0, koepfe.at(c));
        g.setColWidth(c, breiten[c]);
    }
    g.setColHidden(0, true);
    g.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    g.setLockColours(true);
    resize(zk::DialogTwips::Px(9300), zk::DialogTwips::Px(5700));
    BIBModul01::L_FormAnpassen(*this);
    setMinimumSize(zk::DialogTwips::Px(3000), zk::DialogTwips::Px(5000) / 2);
}

// The logic is closed only here and not in beenden, so Gewaehlt can still use it after the dialog
// has ended.
frmZk4PrLiMultiSel::~frmZk4PrLiMultiSel() { logik_.schliessen(); }

bool frmZk4PrLiMultiSel::prepare() {
    Ok = false;
    AnzSelRows = 0;
    // Setting up the grid below causes resize and scroll signals; they must not fill rows before
    // the set-up is complete.
    geladen_ = false;
    if (!logik_.Form_Open(zk::currentProject().gPreisliste)) return false;
    zk::grid::GridModel& g = SS->grid();
    g.setRedraw(false);
    // Grid row r stands for zeilen()[r - 1] from here on, whether or not its contents have been
    // read yet.
    g.setMaxRows(static_cast<int>(logik_.zeilen().size()));
    // The rows are as tall as the quantity editor laid over them needs.
    const double hoehe = qMax(zk::grid::kDefaultRowHeightTwips,
                              edit_->editor().sizeHint().height() * zk::grid::kTwipsPerPixel);
    for (int r = 1; r <= g.maxRows(); ++r) g.setRowHeightTwips(r, hoehe);
    BIBModul01::SetSSColType(g, 5, zk::currentProject().gPrLiNk, 13, 0);
    BIBModul01::SetSSColType(g, 7, zk::currentProject().gPrLiNk, 13, 0);
    BIBModul01::SetSSColType(g, 6, 2, 13, 0);
    // Together with the next line this locks whole columns 1 to 2 and 4 to 8, leaving only the
    // quantity open to input.
    g.setLocked({1, -1, 2, -1}, true);
    g.setLocked({4, -1, 8, -1}, true);
    g.setStyle(&zk::grid::CellStyle::bold, {8, -1, 8, -1}, true);
    g.setRedraw(true);
    zeilenZeigen(1, static_cast<int>(logik_.zeilen().size()));
    // Applies the layout now, so that the widgets have their real sizes before the dialog is
    // centred.
    if (layout()) layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    const int start = logik_.startZeile();
    g.setActiveCell(3, start);
    g.setCurrentCell(3, start);
    // The first move away has to check this row and not one left over from an earlier use.
    letzteZeile_ = start;
    geladen_ = true;
    return true;
}

bool frmZk4PrLiMultiSel::Form_Open() {
    if (!prepare()) return false;
    // The true returned afterwards says only that the list was shown; whether the user accepted is
    // in Ok.
    zk::Interaction::current().runWindow(*this);
    return true;
}

void frmZk4PrLiMultiSel::zeilenZeigen(int first, int last) {
    namespace D = frmZk4PrLiMultiSelDetail;
    zk::grid::GridModel& g = SS->grid();
    const QList<Zk4PrLiMultiSelLogik::Zeile>& l = logik_.zeilen();
    const int nk = zk::currentProject().gPrLiNk;
    // Switching the redraw off pays only for long ranges. A visible page of 15 rows spans 16 from
    // first to last and is drawn directly; the whole list in prepare usually is not.
    const bool viele = last - first > 20;
    if (viele) g.setRedraw(false);
    // Callers may ask beyond the end: rows 95 to 111 of a list of 100 are cut to 95 to 100.
    for (int r = qMax(1, first); r <= qMin<int>(last, static_cast<int>(l.size())); ++r) {
        const Zk4PrLiMultiSelLogik::Zeile& z = l.at(r - 1);
        // Rows not read yet are left for a later call. Text in column 1 marks a row as already
        // shown, so scrolling back does not write it again.
        if (!z.gefuellt || !g.text(1, r).isEmpty()) continue;
        g.setText(1, r, z.artNr);
        g.setText(2, r, z.artBez);
        g.setText(4, r, z.eh);
        g.setText(5, r, D::Zahl(z.vk, nk));
        g.setText(6, r, D::Zahl(z.rabattProzent, 2));
        g.setText(7, r, D::Zahl(z.ek, nk));
        // A text line has no quantity to order, so its quantity cell is locked and the entire row
        // set in bold.
        if (z.textzeile) {
            g.setLocked({D::kMenge, r, D::kMenge, r}, true);
            g.setStyle(&zk::grid::CellStyle::bold, {-1, r, -1, r}, true);
        }
    }
    if (viele) g.setRedraw(true);
}

void frmZk4PrLiMultiSel::sichtbarFuellen() {
    const zk::grid::GridModel& g = SS->grid();
    const int top = qMax(1, g.topRow());
    // Reading has to precede showing, as zeilenZeigen skips unread rows. The range reaches past a
    // full page so that a partly visible last row is covered: with top 41 and a page of 20 it is
    // 41 to 62.
    logik_.fuellen(top, top + seite_ + 1);
    zeilenZeigen(top, top + seite_ + 1);
}

void frmZk4PrLiMultiSel::MarkeUmschalten(int r) {
    namespace D = frmZk4PrLiMultiSelDetail;
    zk::grid::GridModel& g = SS->grid();
    if (r < 1 || r > g.maxRows()) return;
    // Exactly X means marked; other content counts as unmarked and becomes X.
    const bool an = g.text(D::kMarke, r) != QStringLiteral("X");
    g.setText(D::kMarke, r, an ? QStringLiteral("X") : QString());
    // Limited to the quantity cell of this row, whose appearance changes together with the mark.
    BIBModul01::SetSSBlockType(g, 5, an, r, r, D::kMenge, D::kMenge);
}

void frmZk4PrLiMultiSel::endSchritt(int zeile) {
    namespace D = frmZk4PrLiMultiSelDetail;
    const zk::grid::GridModel& g = SS->grid();
    // Row numbers outside the list are accepted and ignored, so callers can pass the active row
    // even when there is none.
    if (zeile < 1 || zeile > g.maxRows()) return;
    // SollMarkieren sees the quantity and the present mark and answers whether the mark has to
    // change; the change itself is a toggle.
    if (Zk4PrLiMultiSelLogik::SollMarkieren(g.text(D::kMenge, zeile),
                                            g.text(D::kMarke, zeile) == QStringLiteral("X")))
        MarkeUmschalten(zeile);
}

void frmZk4PrLiMultiSel::gehe(int col, int row) { edit_->gehe(col, row); }

void frmZk4PrLiMultiSel::suchen(int tab) {
    zk::grid::GridModel& g = SS->grid();
    // Remembered before the editor is withdrawn, since that step gives up the active cell.
    // endSchritt follows it, because only then is the typed quantity in the grid.
    const int r0 = g.activeRow();
    edit_->gehe(-1, -1);
    endSchritt(r0);
    bool ok = false;
    qint32 satzNr = 0;
    modZk4_01::ArtikelSuchen(tab, zk::currentProject().gPreisliste, g.text(1, r0), ok, satzNr);
    // The record number is one higher than the grid row: record 2 is row 1, and record 1 has no
    // row and is rejected. After a failed search the list stays where it was.
    if (ok && satzNr - 1 >= 1 && satzNr - 1 <= g.maxRows()) {
        g.setTopRow(satzNr - 1);
        // Filled here explicitly, so that the target row is complete even when the top row did not
        // change.
        logik_.fuellen(satzNr - 1, satzNr - 1 + seite_ + 1);
        zeilenZeigen(satzNr - 1, satzNr - 1 + seite_ + 1);
        g.setActiveCell(3, satzNr - 1);
        g.setCurrentCell(3, satzNr - 1);
        // The row left was already checked before the search, so the next check has to concern the
        // row found.
        letzteZeile_ = satzNr - 1;
    }
    // Needed after a failed search as well, because the editor was withdrawn above.
    edit_->zeigen();
}

void frmZk4PrLiMultiSel::beenden(bool ok) {
    namespace D = frmZk4PrLiMultiSelDetail;
    zk::grid::GridModel& g = SS->grid();
    const int r0 = g.activeRow();
    // Withdrawing the editor and checking its row come before the count, so a quantity typed just
    // before OK is included.
    edit_->gehe(-1, -1);
    endSchritt(r0);
    Ok = ok;
    AnzSelRows = 0;
    if (ok)
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(D::kMarke, r) == QStringLiteral("X")) ++AnzSelRows;
    QDialog::done(ok ? Accepted : Rejected);
}

QList<Zk4PrLiMultiSelLogik::Wahl> frmZk4PrLiMultiSel::Gewaehlt() const {
    namespace D = frmZk4PrLiMultiSelDetail;
    const zk::grid::GridModel& g = SS->grid();
    // Row number, article number and quantity text of each marked row, in list order. Ok is not
    // consulted here, so the caller has to look at it first.
    QList<std::tuple<int, QString, QString>> markiert;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(D::kMarke, r) == QStringLiteral("X"))
            markiert.push_back({r, g.text(1, r), g.text(D::kMenge, r)});
    return logik_.gewaehlt(markiert);
}

bool frmZk4PrLiMultiSel::event(QEvent* e) {
    // Lays the editor again when the user returns to the dialog, for instance after a search
    // window.
    if (e->type() == QEvent::WindowActivate && geladen_) edit_->zeigen();
    return QDialog::event(e);
}

void frmZk4PrLiMultiSel::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        PreislisteFenster::HilfeZeigen(objectName());
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Leaves without beenden: the editor's text is not taken over, and AnzSelRows keeps the 0
        // set by prepare.
        Ok = false;
        QDialog::done(Rejected);
        return;
    }
    if (e->key() == Qt::Key_F2 || e->key() == Qt::Key_F3) {
        suchen(e->key() == Qt::Key_F2 ? 1 : 2);
        return;
    }
    QDialog::keyPressEvent(e);
}

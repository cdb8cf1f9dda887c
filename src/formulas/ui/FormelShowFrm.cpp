/*
 * Shows the variables that can be used in a formula and keeps the name the user picks. The
 * constructor builds two grids, one for local and one for global variables, but leaves them empty.
 * The caller hands over the template grid, its columns and any further variables before the dialog
 * is shown, because the first show event reads them once. Choosing passes the text of the active
 * row to the logic object, which takes the name from it; cancelling clears that name. Printing
 * takes the grid of the visible tab.
 */
#include "formulas/ui/FormelShowFrm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/SpreadDrucken.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/WindowHelp.h"

namespace FormelShowFrmDetail {

double Angezeigt(double wert) { return BIBModul01::GetSSDisplayValue(wert).toDouble(); }

// Builds a read-only grid in which whole rows are selected. Grid columns count from 1 and the two
// lists from 0, and there must be a width for each heading, as breiten is read without a range
// check.
zk::grid::GridWidget* Raster(QWidget* parent, const QString& name, const QStringList& koepfe,
                             const std::vector<double>& breiten) {
    auto* w = new zk::grid::GridWidget(parent);
    w->setObjectName(name);
    w->setFrameShape(QFrame::NoFrame);
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zk::grid::GridModel& g = w->grid();
    g.setMaxCols(static_cast<int>(koepfe.size()));
    for (int c = 1; c <= koepfe.size(); ++c) {
        g.setText(c, zk::grid::kHeaderRow, koepfe[c - 1]);
        g.setColWidth(c, breiten[static_cast<std::size_t>(c - 1)]);
    }
    g.setRowHeightTwips(0, g.rowHeightTwips(0) * 1.1);
    g.setLocked(zk::grid::CellRange{}, true);
    return w;
}

// Exactly 0 gives an empty cell, while a tiny value still shows as zeros. QString::number writes a
// point and no grouping, so one replacement is enough: 8.5 with two decimals and a comma as
// separator becomes 8,50.
QString Wert(double wert) {
    const qint16 nk = zk::numberSettings().gLVRechenNk;
    return wert == 0 ? QString()
                     : QString::number(wert, 'f', nk).replace(u'.', zk::numberSettings().gDezimalTrenner);
}

}  // namespace FormelShowFrmDetail

FormelShowFrm::FormelShowFrm(QWidget* parent) : QDialog(parent) {
    using namespace FormelShowFrmDetail;
    setObjectName(QStringLiteral("FormelShowFrm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    tab_ = new QTabWidget(this);
    tab_->setObjectName(QStringLiteral("SSTab"));
    ss_ = Raster(tab_, QStringLiteral("SS"), {zk::Txt(15005), zk::Txt(15010), zk::Txt(11965)}, {5, 30, 12});
    ssg_ = Raster(tab_, QStringLiteral("SSG"), {zk::Txt(15010), zk::Txt(11965)}, {30, 12});
    // The values with the decimals for calculated values.
    const qint16 nk = zk::numberSettings().gLVRechenNk;
    BIBModul01::SetSSColType(ss_->grid(), 3, nk, 2, 0);
    BIBModul01::SetSSColType(ssg_->grid(), 1, 80, 1, 0);
    BIBModul01::SetSSColType(ssg_->grid(), 2, nk, 2, 0);
    tab_->addTab(ss_, QStringLiteral("&1 - ") + zk::Txt(40050));
    tab_->addTab(ssg_, QStringLiteral("&2 - ") + zk::Txt(40055));
    // The order fixes the button numbers used below: 0 prints, 1 chooses, 2 cancels.
    const int texte[3] = {280, 820, 815};
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (int i = 0; i < 3; ++i) {
        cmd_[i] = new QPushButton(zk::Txt(texte[i]), this);
        cmd_[i]->setObjectName(QStringLiteral("Cmd%1").arg(i));
        // In a QDialog an auto-default button becomes the default when it gets the focus. Switched
        // off, the choosing button set below stays the default.
        cmd_[i]->setAutoDefault(false);
        knoepfe->addWidget(cmd_[i]);
    }
    cmd_[1]->setDefault(true);  // Enter chooses, as the dialog's keys do
    zk::ConnectCommand(cmd_[0], &QPushButton::clicked, this, [this] { drucken(); });
    zk::ConnectCommand(cmd_[1], &QPushButton::clicked, this, [this] { waehlen(); });
    zk::ConnectCommand(cmd_[2], &QPushButton::clicked, this, [this] {
        // The name is cleared before the dialog closes, so a caller that reads it after a cancel
        // finds it empty.
        logik_.abbrechen();
        reject();
    });
    for (auto* g : {ss_, ssg_})
        connect(g, &zk::grid::GridWidget::cellDoubleClicked, this, [this] { waehlen(); });
    // Sorting moves the rows away from the order in which they were filled. Choosing still works
    // because it reads the text of the row in the grid and not an index into the original list.
    connect(ss_, &zk::grid::GridWidget::headerClicked, this, [this](int col) {
        ss_->grid().sortRows({{col, 1}});
    });
    connect(tab_, &QTabWidget::currentChanged, this, [this](int i) { (i == 0 ? ss_ : ssg_)->setFocus(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tab_, 1);
    layout->addLayout(knoepfe);
    BIBModul01::L_FormAnpassen(*this);
    resize(zk::DialogTwips::Zoomed(6600), zk::DialogTwips::Zoomed(4800));
}

FormelShowFrm::~FormelShowFrm() = default;

// An object that is no GridModel becomes null here, and the dialog then lists local variables
// without a template.
void FormelShowFrm::setVorlSS(QObject* grid) { vorlage_ = qobject_cast<zk::grid::GridModel*>(grid); }

void FormelShowFrm::AddZusatzVariable(const QString& name, double wert, const QString& kommentar) {
    logik_.AddZusatzVariable(name, wert, kommentar);
}

void FormelShowFrm::GlobaleVariablen(const QStringList& ansatz, const QList<double>& ergebnis) {
    logik_.GlobaleVariablen(ansatz, std::vector<double>(ergebnis.begin(), ergebnis.end()));
}

// Every list is filled once, when the dialog is first shown.
void FormelShowFrm::laden() {
    using namespace FormelShowFrmDetail;
    // The show event comes again whenever the dialog is shown anew. This flag keeps the first
    // filling, so variables added later do not appear in the grids.
    if (geladen_) return;
    geladen_ = true;
    setWindowTitle(zk::Txt(15000));
    FormelShowLogik::Vorlage v;
    if (vorlage_) {
        // The callback holds its own guarded pointer. If the template is destroyed, it returns
        // empty text instead of reading a dead object.
        QPointer<zk::grid::GridModel> g = vorlage_;
        // Without an active row the scan starts from the model's current row.
        v.aktiveZeile = g->activeRow() > 0 ? g->activeRow() : g->row();
        v.ansatzSpalte = ansCol_;
        v.ergebnisSpalte = ergCol_;
        v.text = [g](int col, int row) { return g ? g->text(col, row) : QString(); };
    }
    const auto zeilen = logik_.lokaleZeilen(v, Angezeigt);
    zk::grid::GridModel& s = ss_->grid();
    s.setMaxRows(static_cast<int>(zeilen.size()));
    for (int i = 1; i <= static_cast<int>(zeilen.size()); ++i) {
        const auto& z = zeilen[static_cast<std::size_t>(i - 1)];
        s.setText(1, i, z.zeile);
        s.setText(2, i, z.text);
        s.setText(3, i, Wert(z.wert));
    }
    if (logik_.hatGlobale()) {
        zk::grid::GridModel& g = ssg_->grid();
        const QStringList& ansatz = logik_.globaleAnsaetze();
        g.setMaxRows(static_cast<int>(ansatz.size()));
        for (int i = 1; i <= ansatz.size(); ++i) {
            QString t = ansatz[i - 1];
            while (t.endsWith(u' ')) t.chop(1);
            // The text is cut to 80 characters, the length given for this column in the
            // constructor.
            g.setText(1, i, t.left(80));
            const std::size_t k = static_cast<std::size_t>(i - 1);
            // The list of values may be shorter than the list of formulas. A missing value counts
            // as 0 and so leaves the cell empty.
            g.setText(2, i, Wert(k < logik_.globaleWerte().size() ? logik_.globaleWerte()[k] : 0));
        }
    } else {
        // Without global variables the second tab is hidden, so its index stays valid for the
        // tests on currentIndex.
        tab_->setTabVisible(1, false);
    }
}

// The formula text is in column 2 of the local grid but in column 1 of the global one, which has
// no line number.
void FormelShowFrm::waehlen() {
    const bool lokal = tab_->currentIndex() == 0;
    zk::grid::GridModel& g = (lokal ? ss_ : ssg_)->grid();
    const int r = g.activeRow();
    // With no valid row, as in an empty grid, no name is passed on, but the dialog still closes as
    // accepted. A caller therefore has to check the name as well.
    if (r >= 1 && r <= g.maxRows()) logik_.nameWaehlen(g.text(lokal ? 2 : 1, r));
    accept();
}

// Column headers, grid lines and shadows; no colour, no row headers, all rows, widths kept.
void FormelShowFrm::drucken() {
    // The options are single bits in a string of two zero characters, so the string needs its full
    // length before SetBit is used.
    QString optionen(2, QChar(0));
    for (int b : {1, 3, 5, 8}) zk::SetBit(optionen, b, true);
    for (int b : {2, 4, 6}) zk::SetBit(optionen, b, false);
    zk::grid::GridModel& g = (tab_->currentIndex() == 0 ? ss_ : ssg_)->grid();
    BIBModul01::SpreadDrucken(g,
                              {QString(), windowTitle(), posNrBez_, zk::currentProject().gProjekt, optionen});
}

void FormelShowFrm::showEvent(QShowEvent* e) {
    // Filling comes first because it sets the title and may hide a tab. The layout is then brought
    // up to date before the window is centred.
    laden();
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    QDialog::showEvent(e);
    // In both grids the column with the formula text takes the spare width: 2 in the local grid, 1
    // in the global one.
    BIBModul01::SetSSFillColumn(ss_->grid(), 2);
    BIBModul01::SetSSFillColumn(ssg_->grid(), 1);
    ss_->setFocus();
}

void FormelShowFrm::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F1: zk::WindowHelp::current().show(objectName(), 0); return;
        case Qt::Key_Return:
        case Qt::Key_Enter: waehlen(); return;
        // QDialog would close on Escape by itself, but without clearing the chosen name.
        case Qt::Key_Escape:
            logik_.abbrechen();
            reject();
            return;
        default: QDialog::keyPressEvent(e);
    }
}

/*
 * Offers either sorting by up to three keys or choosing the visible columns of a grid, depending
 * on the action set before the window is shown. Both panels are built at once, but the logic
 * object and the contents come only with the first show, when grid and action are known. The
 * buttons then pass the state of the widgets to the logic object, which works on the grid. In the
 * column panel, the table and the logic's list are matched by row position, so they must keep the
 * same order.
 */
#include "grid/ui/SSToolsFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "base/core/TextCatalogue.h"
#include "grid/ui/GridSortPanels.h"
#include "ui/widgets/ComboArrowKeys.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/WindowHelp.h"

SSToolsFrm::SSToolsFrm(QWidget* parent) : QDialog(parent) {
    namespace D = zk::grid::GridSortPanels;
    setObjectName(QStringLiteral("SSToolsFrm"));
    panels_ = new QStackedWidget(this);
    panels_->addWidget(D::SortierPanel(this, cmb_, cmd_));
    auto* p2 = new QWidget(this);
    list_ = new QTableWidget(0, 3, p2);
    list_->setObjectName(QStringLiteral("SS"));
    list_->setHorizontalHeaderLabels({zk::Txt(2290), zk::Txt(245), QString()});
    list_->setColumnHidden(2, true);
    list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->verticalHeader()->hide();
    auto* l2 = new QGridLayout(p2);
    l2->addWidget(list_, 0, 0, 3, 1);
    D::KnopfSpalte(p2, l2, cmd2_);
    panels_->addWidget(p2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panels_);

    // The logic object exists only after a successful load, so the action buttons check for it
    // before using it.
    zk::ConnectCommand(cmd_[0], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        int s[3], o[3];
        zk::grid::GridSortPanels::Auswahl(cmb_, s, o);
        logik_->sortieren(s, o);  // the window stays open
    });
    zk::ConnectCommand(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
    // Sorting needs a key: without one the grid would stay as it is.
    for (int i = 0; i < 3; ++i)
        connect(cmb_[i], &QComboBox::currentIndexChanged, this, [this] { sortierbarZeigen(); });
    sortierbarZeigen();
    zk::ConnectCommand(cmd2_[0], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        // The check marks must reach the logic's list first, as the logic knows nothing of the
        // table. The button below goes the other way: the logic changes first, then the table is
        // refilled.
        listeUebernehmen();
        logik_->auswahlAnzeigen();
    });
    zk::ConnectCommand(cmd2_[1], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        logik_->alleAnzeigen();
        listeZeigen();
    });
    zk::ConnectCommand(cmd2_[2], &QPushButton::clicked, this, &QDialog::reject);
}

SSToolsFrm::~SSToolsFrm() = default;

void SSToolsFrm::laden() {
    namespace D = zk::grid::GridSortPanels;
    // Loads once. Without a grid nothing is marked as loaded, so a later show tries again; after a
    // load, a new grid or action no longer reaches the logic object.
    if (geladen_ || !grid_) return;
    geladen_ = true;
    logik_ = std::make_unique<SSToolsLogik>(*grid_, aktion_, headerRow_);
    if (aktion_ == 1) {
        setWindowTitle(zk::Txt(28480));
        for (int i = 0; i < 3; ++i) cmb_[i]->addItems(logik_->schluessel());
        sortierbarZeigen();
        resize(D::Px(8000), D::Px(2400));
        panels_->setCurrentIndex(0);
    } else if (aktion_ == 2) {
        setWindowTitle(zk::Txt(21820));
        listeZeigen();
        resize(D::Px(4900), D::Px(3900));
        panels_->setCurrentIndex(1);
    }
    BIBModul01::L_FormAnpassen(*this);
    // Centring comes last, since it depends on the final size.
    BIBModul01::L_FormZentrieren(*this);
}

void SSToolsFrm::sortierbarZeigen() {
    bool schluessel = false;
    // Entry 0 and an empty box (-1) both count as no key, so one box at entry 1 or higher is
    // enough to enable sorting.
    for (int i = 0; i < 3; ++i) schluessel = schluessel || cmb_[i]->currentIndex() > 0;
    cmd_[0]->setEnabled(schluessel);
}

void SSToolsFrm::listeZeigen() {
    const auto& zeilen = logik_->liste();
    list_->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const auto& z = zeilen[static_cast<size_t>(r)];
        auto* titel = new QTableWidgetItem(z.titel);
        // Titles can be neither edited nor selected; in the next column only the check mark can be
        // changed. The table owns the items, and setting a new one deletes the old one in that
        // cell.
        titel->setFlags(Qt::ItemIsEnabled);
        list_->setItem(r, 0, titel);
        auto* haken = new QTableWidgetItem;
        haken->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        haken->setCheckState(z.haken == QStringLiteral("1") ? Qt::Checked : Qt::Unchecked);
        list_->setItem(r, 1, haken);
        list_->setItem(r, 2, new QTableWidgetItem(QString::number(z.spalte)));
    }
}

void SSToolsFrm::listeUebernehmen() {
    auto& zeilen = logik_->liste();
    // The double bound covers a table and list of different lengths; rows beyond the shorter one
    // are left alone.
    for (int r = 0; r < list_->rowCount() && r < static_cast<int>(zeilen.size()); ++r)
        zeilen[static_cast<size_t>(r)].haken =
            list_->item(r, 1)->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
}

void SSToolsFrm::showEvent(QShowEvent* e) {
    // Loading before the base class handles the event gives the window its contents and size in
    // time for display.
    laden();
    QDialog::showEvent(e);
}

void SSToolsFrm::keyPressEvent(QKeyEvent* e) {
    if (zk::grid::GridSortPanels::IstF1(*e)) {
        zk::WindowHelp::current().show(objectName(), zk::grid::GridSortPanels::HilfeThema(aktion_));
        return;
    }
    if (e->key() == Qt::Key_Escape) return;  // only the buttons close this window
    QDialog::keyPressEvent(e);
}

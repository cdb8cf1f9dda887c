#include "grid/ui/frmSortSS.h"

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

frmSortSS::frmSortSS(QWidget* parent) : QDialog(parent) {
    namespace D = zk::grid::GridSortPanels;
    setObjectName(QStringLiteral("frmSortSS"));
    panels_ = new QStackedWidget(this);
    panels_->addWidget(D::SortierPanel(this, cmb_, cmd_));

    auto* p2 = new QWidget(this);
    list_ = new QListWidget(p2);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* l2 = new QGridLayout(p2);
    l2->addWidget(list_, 0, 0, 3, 1);
    D::KnopfSpalte(p2, l2, cmd2_);
    panels_->addWidget(p2);

    auto* p3 = new QWidget(this);
    auto* l3 = new QVBoxLayout(p3);
    const QString optionen[3] = {zk::Txt(30450), zk::Txt(30455), zk::Txt(30460)};
    for (int i = 0; i < 3; ++i) {
        opt_[i] = new QRadioButton(optionen[i], p3);
        opt_[i]->setObjectName(QStringLiteral("Opt"));
        opt_[i]->setProperty("Index", i);
        l3->addWidget(opt_[i]);
    }
    opt_[0]->setChecked(true);
    cmd3_[0] = D::Knopf(p3, QStringLiteral("Cmd30"), zk::Txt(820));
    cmd3_[1] = D::Knopf(p3, QStringLiteral("Cmd31"), zk::Txt(35));
    l3->addWidget(cmd3_[0]);
    l3->addWidget(cmd3_[1]);
    panels_->addWidget(p3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panels_);
    for (QComboBox* c : cmb_) c->installEventFilter(this);

    zk::ConnectCommand(cmd_[0], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        int s[3], o[3];
        zk::grid::GridSortPanels::Auswahl(cmb_, s, o);
        logik_->sortieren(s, o);
        accept();
    });
    zk::ConnectCommand(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
    zk::ConnectCommand(cmd2_[0], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        std::vector<bool> sel;
        for (int i = 0; i < list_->count(); ++i) sel.push_back(list_->item(i)->isSelected());
        logik_->auswahlAnzeigen(sel);
    });
    zk::ConnectCommand(cmd2_[1], &QPushButton::clicked, this, [this] {
        if (logik_) logik_->alleAnzeigen();
    });
    zk::ConnectCommand(cmd2_[2], &QPushButton::clicked, this, &QDialog::reject);
    zk::ConnectCommand(cmd3_[0], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        int option = -1;
        for (int i = 0; i < 3; ++i)
            if (opt_[i]->isChecked()) option = i;
        logik_->markierteZeilen(option);
    });
    zk::ConnectCommand(cmd3_[1], &QPushButton::clicked, this, &QDialog::reject);
}

frmSortSS::~frmSortSS() = default;

void frmSortSS::laden() {
    namespace D = zk::grid::GridSortPanels;
    if (geladen_) return;
    geladen_ = true;
    zk::grid::GridModel* grid = zk::grid::SortSSSlot::get().gSortSS;
    if (!grid) return;
    logik_ = std::make_unique<SortSSLogik>(*grid, aktion_, scanHeaderRow_);
    switch (aktion_) {
        case 1:
            setWindowTitle(zk::Txt(28480));
            for (int i = 0; i < 3; ++i) cmb_[i]->addItems(logik_->schluessel());
            resize(D::Px(8000), D::Px(2400));
            break;
        case 2:
            setWindowTitle(zk::Txt(21820));
            for (const auto& e : logik_->spaltenListe()) {
                auto* item = new QListWidgetItem(e.text, list_);
                item->setSelected(e.ausgewaehlt);
            }
            resize(D::Px(4900), D::Px(3900));
            break;
        case 3:
            setWindowTitle(zk::Txt(25790));
            resize(D::Px(4600), D::Px(1750));
            break;
        default: break;
    }
    if (aktion_ >= 1 && aktion_ <= 3) panels_->setCurrentIndex(aktion_ - 1);
    // Enter sorts on the sort page and confirms on the marked-rows page; the
    // column page has no confirming button of its own.
    if (aktion_ == 1) cmd_[0]->setDefault(true);
    if (aktion_ == 3) cmd3_[0]->setDefault(true);
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
}

void frmSortSS::showEvent(QShowEvent* e) {
    laden();
    QDialog::showEvent(e);
}

void frmSortSS::keyPressEvent(QKeyEvent* e) {
    if (zk::grid::GridSortPanels::IstF1(*e)) {
        zk::WindowHelp::current().show(objectName(), zk::grid::GridSortPanels::HilfeThema(aktion_));
        return;
    }
    QDialog::keyPressEvent(e);
}

bool frmSortSS::eventFilter(QObject* watched, QEvent* e) {
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && k->modifiers() == Qt::NoModifier) {
            qint16 code = k->key() == Qt::Key_Up ? 38 : 40;
            BIBModul01::ComboPfeilTaste(*combo, code);
            if (code == 0) return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void frmSortSS::done(int r) {
    if (logik_) logik_->schliessen();
    scanHeaderRow_ = 0;
    QDialog::done(r);
}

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
#include "ui/widgets/ComboArrowKeys.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/WindowHelp.h"

namespace GridSortFormsDetail {

int Px(double twips) { return static_cast<int>(std::lround(twips / zk::grid::kTwipsPerPixel)); }

// Panel 1 of both windows: three key lists, three order lists, sort and close.
QWidget* SortierPanel(QWidget* parent, QComboBox* (&cmb)[6], QPushButton* (&cmd)[2]) {
    auto* panel = new QWidget(parent);
    auto* frame = new QGroupBox(zk::Txt(28535), panel);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    const QString titel[3] = {zk::Txt(28530), zk::Txt(28531), zk::Txt(28532)};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(titel[i], frame);
        l->setObjectName(QStringLiteral("L%1").arg(i));
        cmb[i] = new QComboBox(frame);
        cmb[i]->setObjectName(QStringLiteral("Cmb%1").arg(i));
        cmb[i + 3] = new QComboBox(frame);
        cmb[i + 3]->setObjectName(QStringLiteral("Cmb%1").arg(i + 3));
        cmb[i + 3]->addItems(zk::grid::SortSSLogik::reihenfolgen());
        grid->addWidget(l, i, 0);
        grid->addWidget(cmb[i], i, 1);
        grid->addWidget(cmb[i + 3], i, 2);
    }
    cmd[0] = new QPushButton(zk::Txt(28540), panel);
    cmd[1] = new QPushButton(zk::Txt(35), panel);
    for (int i = 0; i < 2; ++i) cmd[i]->setObjectName(QStringLiteral("Cmd%1").arg(i));
    auto* layout = new QGridLayout(panel);
    layout->addWidget(frame, 0, 0, 1, 3);
    layout->addWidget(cmd[0], 1, 1);
    layout->addWidget(cmd[1], 1, 2);
    return panel;
}

void Auswahl(QComboBox* (&cmb)[6], int (&schluessel)[3], int (&reihenfolge)[3]) {
    for (int i = 0; i < 3; ++i) {
        schluessel[i] = std::max(0, cmb[i]->currentIndex());
        reihenfolge[i] = std::max(0, cmb[i + 3]->currentIndex());
    }
}

// The help topic of each action: 1 sort, 2 columns, 3 marked rows.
qint32 HilfeThema(int aktion) {
    switch (aktion) {
        case 1: return 7006000;
        case 2: return 7003003;
        case 3: return 7003004;
        default: return 0;
    }
}

bool IstF1(const QKeyEvent& e) { return e.key() == Qt::Key_F1 && e.modifiers() == Qt::NoModifier; }

QPushButton* Knopf(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// The column of the three buttons beside a list: "Cmd20".."Cmd22".
void KnopfSpalte(QWidget* panel, QGridLayout* layout, QPushButton* (&cmd)[3]) {
    const QString texte[3] = {zk::Txt(28545), zk::Txt(28550), zk::Txt(35)};
    for (int i = 0; i < 3; ++i) {
        cmd[i] = Knopf(panel, QStringLiteral("Cmd2%1").arg(i), texte[i]);
        layout->addWidget(cmd[i], i, 1);
    }
}

}  // namespace GridSortFormsDetail

// ---- frmSortSS --------------------------------------------------------------------

frmSortSS::frmSortSS(QWidget* parent) : QDialog(parent) {
    namespace D = GridSortFormsDetail;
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

    connect(cmd_[0], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        int s[3], o[3];
        GridSortFormsDetail::Auswahl(cmb_, s, o);
        logik_->sortieren(s, o);
        accept();
    });
    connect(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd2_[0], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        std::vector<bool> sel;
        for (int i = 0; i < list_->count(); ++i) sel.push_back(list_->item(i)->isSelected());
        logik_->auswahlAnzeigen(sel);
    });
    connect(cmd2_[1], &QPushButton::clicked, this, [this] {
        if (logik_) logik_->alleAnzeigen();
    });
    connect(cmd2_[2], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd3_[0], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        int option = -1;
        for (int i = 0; i < 3; ++i)
            if (opt_[i]->isChecked()) option = i;
        logik_->markierteZeilen(option);
    });
    connect(cmd3_[1], &QPushButton::clicked, this, &QDialog::reject);
}

frmSortSS::~frmSortSS() = default;

void frmSortSS::laden() {
    namespace D = GridSortFormsDetail;
    if (geladen_) return;
    geladen_ = true;
    zk::grid::GridModel* grid = zk::grid::SortSSSlot::get().gSortSS;
    if (!grid) return;
    logik_ = std::make_unique<zk::grid::SortSSLogik>(*grid, aktion_, scanHeaderRow_);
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
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
}

void frmSortSS::showEvent(QShowEvent* e) {
    laden();
    QDialog::showEvent(e);
}

void frmSortSS::keyPressEvent(QKeyEvent* e) {
    if (GridSortFormsDetail::IstF1(*e)) {
        zk::FensterHilfe::current().zeigen(objectName(), GridSortFormsDetail::HilfeThema(aktion_));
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

// ---- SSToolsFrm ---------------------------------------------------------------------

SSToolsFrm::SSToolsFrm(QWidget* parent) : QDialog(parent) {
    namespace D = GridSortFormsDetail;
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

    connect(cmd_[0], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        int s[3], o[3];
        GridSortFormsDetail::Auswahl(cmb_, s, o);
        logik_->sortieren(s, o);  // the window stays open
    });
    connect(cmd_[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd2_[0], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        listeUebernehmen();
        logik_->auswahlAnzeigen();
    });
    connect(cmd2_[1], &QPushButton::clicked, this, [this] {
        if (!logik_) return;
        logik_->alleAnzeigen();
        listeZeigen();
    });
    connect(cmd2_[2], &QPushButton::clicked, this, &QDialog::reject);
}

SSToolsFrm::~SSToolsFrm() = default;

void SSToolsFrm::laden() {
    namespace D = GridSortFormsDetail;
    if (geladen_ || !grid_) return;
    geladen_ = true;
    logik_ = std::make_unique<zk::grid::SSToolsLogik>(*grid_, aktion_, headerRow_);
    if (aktion_ == 1) {
        setWindowTitle(zk::Txt(28480));
        for (int i = 0; i < 3; ++i) cmb_[i]->addItems(logik_->schluessel());
        resize(D::Px(8000), D::Px(2400));
        panels_->setCurrentIndex(0);
    } else if (aktion_ == 2) {
        setWindowTitle(zk::Txt(21820));
        listeZeigen();
        resize(D::Px(4900), D::Px(3900));
        panels_->setCurrentIndex(1);
    }
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
}

void SSToolsFrm::listeZeigen() {
    const auto& zeilen = logik_->liste();
    list_->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const auto& z = zeilen[static_cast<size_t>(r)];
        auto* titel = new QTableWidgetItem(z.titel);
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
    for (int r = 0; r < list_->rowCount() && r < static_cast<int>(zeilen.size()); ++r)
        zeilen[static_cast<size_t>(r)].haken =
            list_->item(r, 1)->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
}

void SSToolsFrm::showEvent(QShowEvent* e) {
    laden();
    QDialog::showEvent(e);
}

void SSToolsFrm::keyPressEvent(QKeyEvent* e) {
    if (GridSortFormsDetail::IstF1(*e)) {
        zk::FensterHilfe::current().zeigen(objectName(), GridSortFormsDetail::HilfeThema(aktion_));
        return;
    }
    if (e->key() == Qt::Key_Escape) return;  // only the buttons close this window
    QDialog::keyPressEvent(e);
}

#include "mail/ui/ADRtoOutLookFrm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridModel.h"
#include "mail/core/CdoSitzung.h"
#include "mail/ui/TabFensterRahmen.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace ADRtoOutLookFrmDetail {

const QString kModul = QStringLiteral("ADRtoOutLook");

QGroupBox* Gruppe(QWidget* parent, int text, QRadioButton** knoepfe, std::initializer_list<int> texte,
                  const char* name) {
    auto* g = new QGroupBox(zk::Txt(text), parent);
    auto* v = new QVBoxLayout(g);
    auto* gruppe = new QButtonGroup(g);
    int i = 0;
    for (const int t : texte) {
        knoepfe[i] = new QRadioButton(zk::Txt(t), g);
        knoepfe[i]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i));
        gruppe->addButton(knoepfe[i], i);
        v->addWidget(knoepfe[i]);
        ++i;
    }
    return g;
}

int Gewaehlt(QRadioButton* const* knoepfe, int anzahl, int vorgabe) {
    for (int i = 0; i < anzahl; ++i)
        if (knoepfe[i]->isChecked()) return i;
    return vorgabe;
}

}  // namespace ADRtoOutLookFrmDetail

ADRtoOutLookFrm::ADRtoOutLookFrm(QWidget* parent, bool laden) : QDialog(parent) {
    namespace D = ADRtoOutLookFrmDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("Load()"), 1);
    setObjectName(QStringLiteral("ADRtoOutLookFrm"));
    setWindowTitle(zk::Txt(37840));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    const QString prog = zk::programIdentity().gProgName;

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    auto* t0 = new QWidget;
    auto* v0 = new QVBoxLayout(t0);
    v0->addWidget(new QLabel(zk::Txt(37845), t0));
    tvFolders = new QTreeWidget(t0);
    tvFolders->setObjectName(QStringLiteral("tvFolders"));
    tvFolders->setHeaderHidden(true);
    tvFolders->setRootIsDecorated(true);
    v0->addWidget(tvFolders, 1);
    SSTab->addTab(t0, zk::Txt(7615));

    auto* t1 = new QWidget;
    auto* v1 = new QVBoxLayout(t1);
    auto* neu = new QGroupBox(zk::Txt(37850), t1);
    auto* nv = new QVBoxLayout(neu);
    nv->addWidget(new QLabel(zk::Txt(37855), neu));
    Combo1 = new QComboBox(neu);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(zk::mail::AblegenEintraege());
    Combo1->setCurrentIndex(0);
    nv->addWidget(Combo1);
    v1->addWidget(neu);
    v1->addWidget(D::Gruppe(t1, 37860, Option2, {37865, 37870, 37875}, "Option2"));
    v1->addStretch(1);
    SSTab->addTab(t1, zk::AppHelper::FillPlaceholders(zk::Txt(37820), {prog}));

    auto* t2 = new QWidget;
    auto* v2 = new QVBoxLayout(t2);
    v2->addWidget(D::Gruppe(t2, 37895, Option3, {37900, 37905, 37910}, "Option3"));
    v2->addWidget(D::Gruppe(t2, 37880, Option1, {37885, 37890}, "Option1"));
    v2->addStretch(1);
    SSTab->addTab(t2, zk::AppHelper::FillPlaceholders(zk::Txt(37825), {prog}));

    const zk::mail::OrdnerOptionen vorgabe;
    Option1[vorgabe.gewinner]->setChecked(true);
    Option2[vorgabe.neu]->setChecked(true);
    Option3[vorgabe.abgleich]->setChecked(true);

    zk::mail::TabFensterRahmen(*this, SSTab, Command1[0], Command1[1], QStringLiteral("Command1(0)"),
                               QStringLiteral("Command1(1)"));
    Command1[0]->setEnabled(false);
    zk::ConnectCommand(Command1[0], &QPushButton::clicked, this, [this] { ok(); });
    zk::ConnectCommand(Command1[1], &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(tvFolders, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item) ziel_ = zk::mail::Klick(item->data(0, Qt::UserRole).toString(), ziel_);
    });
    BIBModul01::L_FormAnpassen(*this);
    resize(qMax(width(), fontMetrics().horizontalAdvance(QString(60, u'x'))),
           qMax(height(), fontMetrics().height() * 24));
    BIBModul01::L_FormZentrieren(*this);

    if (laden) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const zk::mail::OrdnerWahl wahl = zk::mail::OrdnerLaden();
        QApplication::restoreOverrideCursor();
        angemeldet_ = BIB_CDO::gCDOSession().vorhanden;
        zeigen(wahl);
        if (!wahl.angemeldet) {
            zk::MsgBox(zk::Txt(37835), zk::MsgStyle::vbExclamation, QString());
        } else if (wahl.listeFehler) {
            zk::MsgBox(zk::Txt(37810), zk::MsgStyle::vbCritical, QString());
            schliessen_ = true;
            Command1[0]->setEnabled(false);
        }
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("~Load()"), 1);
}

ADRtoOutLookFrm::~ADRtoOutLookFrm() {
    if (angemeldet_) zk::mail::Entladen();
}

void ADRtoOutLookFrm::zeigen(const zk::mail::OrdnerWahl& wahl) {
    tvFolders->clear();
    QHash<QString, QTreeWidgetItem*> knoten;
    for (const zk::mail::OrdnerKnoten& k : wahl.knoten) {
        QTreeWidgetItem* parent = k.parentKey.isEmpty() ? nullptr : knoten.value(k.parentKey);
        if (!k.parentKey.isEmpty() && !parent) continue;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvFolders);
        item->setText(0, k.text);
        item->setData(0, Qt::UserRole, k.key);
        knoten.insert(k.key, item);
    }
    tvFolders->expandAll();
    ziel_ = wahl.ziel;
    if (QTreeWidgetItem* z = knoten.value(wahl.zielKey)) tvFolders->setCurrentItem(z);
    Command1[0]->setEnabled(wahl.angemeldet && !wahl.listeFehler);
}

zk::mail::OrdnerOptionen ADRtoOutLookFrm::optionen() const {
    namespace D = ADRtoOutLookFrmDetail;
    zk::mail::OrdnerOptionen o;
    o.gewinner = D::Gewaehlt(Option1, 2, 0);
    o.neu = D::Gewaehlt(Option2, 3, 2);
    o.abgleich = D::Gewaehlt(Option3, 3, 2);
    o.ablegen = qMax(0, Combo1->currentIndex());
    return o;
}

void ADRtoOutLookFrm::ok() {
    const auto* grid = qobject_cast<const zk::grid::GridModel*>(property("SS").value<QObject*>());
    zk::mail::Exportieren(ziel_, optionen(), grid);
    done(QDialog::Accepted);
}

void ADRtoOutLookFrm::done(int r) {
    hide();
    if (angemeldet_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        zk::mail::Entladen();
        QApplication::restoreOverrideCursor();
        angemeldet_ = false;
    }
    QDialog::done(r);
}

void ADRtoOutLookFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (schliessen_) QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
}

void ADRtoOutLookFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(e);
}

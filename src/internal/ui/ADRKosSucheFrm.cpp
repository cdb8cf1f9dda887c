#include "internal/ui/ADRKosSucheFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "grid/ui/GridWidget.h"
#include "internal/core/LizKostenstellen.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

ADRKosSucheFrm::ADRKosSucheFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("ADRKosSucheFrm"));
    setWindowTitle(QStringLiteral("Kostenstelle suchen"));
    setModal(true);
    const char* const texte[] = {"Kostenstelle Verkauf", "", "Kostenstelle Wartung", "", ""};
    for (int i = 0; i < 5; ++i) {
        L2[size_t(i)] = new QLabel(QString::fromLatin1(texte[i]), this);
        L2[size_t(i)]->setObjectName(QStringLiteral("L2_%1").arg(i));
    }
    L2[4]->setWordWrap(true);
    QFont klein = L2[4]->font();
    klein.setPointSizeF(7);
    L2[4]->setFont(klein);
    SSModell.setMaxCols(2);
    SSModell.setMaxRows(0);
    SSModell.setColWidth(1, 25);
    SSModell.setColWidth(2, 36);
    SS = new zk::grid::GridWidget(this, &SSModell);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setMinimumSize(zk::grid::GridWidget::columnPixels(25 + 36 + 4), 300);
    connect(SS, &QAbstractItemView::doubleClicked, this, [this] { KostenstelleUebernehmen(); });
    CmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdOk->setDefault(true);
    zk::ConnectCommand(CmdOk, &QPushButton::clicked, this, [this] { KostenstelleUebernehmen(); });
    zk::ConnectCommand(CmdCancel, &QPushButton::clicked, this, [this] { hide(); });
    auto* oben = new QGridLayout;
    oben->addWidget(L2[0], 0, 0);
    oben->addWidget(L2[1], 0, 1);
    oben->addWidget(L2[2], 1, 0);
    oben->addWidget(L2[3], 1, 1);
    oben->setColumnStretch(1, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(CmdOk);
    knoepfe->addWidget(CmdCancel);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(SS, 1);
    haupt->addWidget(L2[4]);
    haupt->addLayout(knoepfe);
}

void ADRKosSucheFrm::Form_Load() {
    if (geladen_) return;
    geladen_ = true;
    Ok = false;
    Kos.clear();
    L2[1]->setText(KosV);
    L2[3]->setText(KosW);
    const modZk4_01::KostenstellenListe l = modZk4_01::KostenstellenLesen();
    L2[4]->setText(l.pfad);
    SSModell.setMaxRows(static_cast<int>(l.zeilen.size()));
    SSModell.setText(1, 0, l.titelCode);
    SSModell.setText(2, 0, l.titelName);
    int r = 0;
    for (const modZk4_01::Kostenstelle& k : l.zeilen) {
        ++r;
        SSModell.setText(1, r, k.code);
        SSModell.setText(2, r, k.name);
    }
    if (r > 0) SS->setCurrentIndex(SSModell.index(0, 0));
}

void ADRKosSucheFrm::showEvent(QShowEvent* event) {
    Form_Load();
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
    SS->setFocus();
    QDialog::showEvent(event);
}

void ADRKosSucheFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        KostenstelleUebernehmen();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ADRKosSucheFrm::KostenstelleUebernehmen() {
    if (SSModell.maxRows() < 1) return;  // an empty list has no code to take
    const int zeile = SS->currentRow() > 0 ? SS->currentRow() : 1;
    Kos = SSModell.text(1, zeile);
    Ok = true;
    hide();
}

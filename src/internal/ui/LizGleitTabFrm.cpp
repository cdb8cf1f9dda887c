#include "internal/ui/LizGleitTabFrm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/Zoom.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

LizGleitTabFrm::LizGleitTabFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("LizGleitTabFrm"));
    setWindowTitle(QStringLiteral("Gleitungstabellen bearbeiten"));
    setModal(true);
    Combo = new QComboBox(this);
    Combo->setObjectName(QStringLiteral("Combo"));
    for (int i = 0; i < 2; ++i) Combo->addItem(LizGleitTabLogik::Bezeichnung(i));
    const char* const text[] = {"&Ok", "A&bbrechen"};
    for (int i = 0; i < 2; ++i) {
        Cmd[size_t(i)] = new QPushButton(QString::fromLatin1(text[i]), this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[size_t(i)]->setAutoDefault(false);
        zk::ConnectCommand(Cmd[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    Cmd[0]->setDefault(true);  // Enter outside the cell editor confirms; in it, it moves on
    Cmd[1]->setToolTip(QStringLiteral("Eingaben werden nicht gespeichert"));
    for (int c = 1; c <= 5; ++c)
        logik_.SS.setColWidth(c, BIBModul01::L_Zoom(logik_.SS.colWidth(c)).toDouble());
    SS = new zk::grid::GridWidget(this, &logik_.SS);
    SS->setObjectName(QStringLiteral("SS"));
    zk::grid::EditColumnTable spalten;
    const QString zahl = QStringLiteral("#,0.##########");
    spalten.spalten = {{},
                       {QStringLiteral("A"), 2, {}},
                       {QStringLiteral("A"), 7, {}},
                       {zahl, 0, {}},
                       {zahl, 0, {}},
                       {zahl, 0, {}}};
    edit = new zk::grid::GridEditController(*SS, objectName(), spalten);
    edit->klickHoltEditor = true;
    connect(&logik_.SS, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& a, const QModelIndex&) {
                logik_.ZelleGeaendert(a.column() + 1, a.row() + 1);
            });
    SS->setMinimumSize(zk::grid::GridWidget::columnPixels(4 + 7 + 7 + 9 + 7 + 4),
                       zk::DialogTwips::Zoomed(3600));
    Tx = new QLabel(this);
    Tx->setObjectName(QStringLiteral("Tx"));
    Tx->setWordWrap(true);
    QFont klein = Tx->font();
    klein.setPointSizeF(8);
    Tx->setFont(klein);
    auto* oben = new QHBoxLayout;
    oben->addWidget(Combo, 1);
    oben->addWidget(Cmd[0]);
    auto* unten = new QHBoxLayout;
    unten->addWidget(Tx, 1);
    unten->addWidget(Cmd[1], 0, Qt::AlignBottom);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(SS, 1);
    haupt->addLayout(unten);
}

void LizGleitTabFrm::Form_Load() {
    logik_.LoadEscalationTable(QStringLiteral("WB"));
    Tx->setText(logik_.pfad());
    Combo->setCurrentIndex(0);
}

void LizGleitTabFrm::showEvent(QShowEvent* event) {
    if (!geladen_) {
        geladen_ = true;
        if (logik_.code().isEmpty()) Form_Load();
        BIBModul01::L_FormAnpassen(*this);
        BIBModul01::L_FormZentrieren(*this);
    }
    QDialog::showEvent(event);
}

void LizGleitTabFrm::Cmd_Click(int index) {
    if (index == 1) {
        reject();  // nothing is written
        return;
    }
    if (edit->editor().isVisible()) edit->gehe(-1, -1);  // the value being typed counts
    if (logik_.Ok(Combo->currentIndex())) Tx->setText(logik_.pfad());
}

#include "texts/ui/TBDruckFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "texts/core/TBDruckLogik.h"
#include "texts/core/TextbausteinDateien.h"
#include "texts/ui/TexteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

TBDruckFrm::TBDruckFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TBDruckFrm"));
    setWindowTitle(zk::Txt(16695));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    L[0] = new QLabel(zk::Txt(6530), this);
    L[1] = new QLabel(zk::Txt(4640), this);
    for (int i = 0; i < 2; ++i) {
        L[i]->setObjectName(QStringLiteral("L%1").arg(i));
        Im[i] = new zk::MaskedLineEdit(this);
        Im[i]->setObjectName(QStringLiteral("Im%1").arg(i));
        Im[i]->setTag(QStringLiteral("M"));
        Im[i]->setMaxLength(10);
        Im[i]->setMinimumWidth(zk::DialogTwips::Zoomed(1400));
        Im[i]->installEventFilter(this);
        L[i]->setBuddy(Im[i]);
    }
    Chk = new QCheckBox(zk::Txt(15580), this);
    Chk->setObjectName(QStringLiteral("Chk0"));
    const std::array<int, 3> texte{4840, 4845, 815};
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(zk::Txt(texte[size_t(i)]), this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd%1").arg(i));
        Cmd[i]->setAutoDefault(false);
        zk::ConnectCommand(Cmd[i], &QPushButton::clicked, this, [this, i] { knopf(i); });
        knoepfe->addWidget(Cmd[i]);
    }
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(L[0], 0, 0);
    layout->addWidget(Im[0], 0, 1);
    layout->addWidget(L[1], 0, 2);
    layout->addWidget(Im[1], 0, 3);
    layout->addWidget(Chk, 1, 0, 1, 4);
    layout->addLayout(knoepfe, 2, 0, 1, 4);

    BIBModul01::L_FormAnpassen(*this);
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
    dateien_ =
        std::make_unique<zk::texts::TextbausteinDateien>(zk::texts::TextbausteinDateien::Zugriff::Teilen);
}

TBDruckFrm::~TBDruckFrm() = default;

void TBDruckFrm::knopf(int index) {
    hide();
    if (index == 0 || index == 1) Drucken(index == 1);
    done(index == 2 ? Rejected : Accepted);
}

void TBDruckFrm::Drucken(bool bildschirm) {
    if (!dateien_ || !dateien_->offen()) return;
    dateien_->letzterSatzNeu();
    zk::print::PrintEngine pp;
    TBDruckLogik::Drucken(pp, *dateien_, TBDruckLogik::BereichVorbelegen(Im[0]->text(), Im[1]->text()),
                          Chk->isChecked(), bildschirm ? -1 : 0);
}

void TBDruckFrm::suchen(zk::MaskedLineEdit& feld) {
    qint16 ok = 0;
    qint32 recNo = 0;
    Call02Bas::TextbausteinSuchen(feld.text(), QStringLiteral("XXXXXXX"), ok, recNo, 0);
    if (!ok || !dateien_) return;
    if (const std::optional<GLTyp::TBVSatz> satz = dateien_->satz(recNo)) feld.setText(satz->Nr);
}

void TBDruckFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        TexteFenster::HilfeZeigen(objectName());
        return;
    }
    QDialog::keyPressEvent(e);  // Esc ends the dialog
}

bool TBDruckFrm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (watched == Im[0] || watched == Im[1])) {
        auto* feld = static_cast<zk::MaskedLineEdit*>(watched);
        switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Down: focusNextChild(); return true;
            case Qt::Key_Up: focusPreviousChild(); return true;
            case Qt::Key_F2:
            case Qt::Key_F3: suchen(*feld); return true;
            default: break;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// The progress window of an exchange run.
#include "a2063/ui/AbfFortschrittFrm.h"

#include <algorithm>

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

AbfFortschrittFrm::AbfFortschrittFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AbfFortschrittFrm"));
    setModal(false);
    L1 = new QLabel(this);
    L1->setWordWrap(true);
    QFont fett = L1->font();
    fett.setBold(true);
    L1->setFont(fett);
    L2 = new QLabel(this);
    L2->setWordWrap(true);
    P1 = new QProgressBar(this);
    P1->setTextVisible(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(L1);
    layout->addWidget(L2);
    layout->addWidget(P1);
    BIBModul01::L_FormAnpassen(*this);
    P1->setMinimumWidth(zk::DialogTwips::Zoomed(5400));
    L1->setMinimumWidth(zk::DialogTwips::Zoomed(5400));
    L2->setMinimumWidth(zk::DialogTwips::Zoomed(5400));
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void AbfFortschrittFrm::Anzeigen(const QString& titel, const QString& text, int wert, int maximum) {
    setWindowTitle(titel);
    L1->setText(titel);
    L2->setText(text);
    P1->setRange(0, std::max(0, maximum));
    P1->setValue(maximum > 0 ? std::clamp(wert, 0, maximum) : 0);
}

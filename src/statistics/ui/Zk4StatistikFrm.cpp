/*
 * Builds a fixed-size dialog with two captions and two sums and refills it from a kind code and a
 * grid. The kind picks the title, the captions and the grid column to add up; the grid supplies
 * the cells and the marks. Setting either property reloads once a grid is there, and showing the
 * window reloads again, so the caller may set the two in either order.
 */
#include "statistics/ui/Zk4StatistikFrm.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "grid/core/GridModel.h"
#include "shell/hooks/MainWindowService.h"
#include "statistics/core/DokumentSummen.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

Zk4StatistikFrm::Zk4StatistikFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Zk4StatistikFrm"));
    setWindowTitle(QStringLiteral("Statistik"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
    for (int i = 0; i < 4; ++i) {
        L[i] = new QLabel(this);
        L[i]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        L[i]->setObjectName(QStringLiteral("L_%1").arg(i));
        if (i >= 2) {
            L[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            L[i]->setFrameShape(QFrame::Box);
            L[i]->setMinimumWidth(zk::DialogTwips::Zoomed(1815));
        }
        // Labels 0 and 1 fill the left column as captions, 2 and 3 the right one as sums: i = 3
        // lands in row 1, column 1.
        layout->addWidget(L[i], i % 2, i / 2);
    }
    L[0]->setText(QStringLiteral("Summe aller Anbote"));
    L[1]->setText(QStringLiteral("Summe aller markierten Anbote"));
    Cmd = new QPushButton(QStringLiteral("&Abbrechen"), this);
    Cmd->setObjectName(QStringLiteral("Cmd"));
    layout->addWidget(Cmd, 2, 1, Qt::AlignRight);
    layout->setColumnStretch(0, 3015);
    layout->setColumnStretch(1, 1815);
    zk::ConnectCommand(Cmd, &QPushButton::clicked, this, &QDialog::reject);
    BIBModul01::L_FormAnpassen(*this);
    // Applies the fixed size now, so that the centring below works on the final size.
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void Zk4StatistikFrm::setPAktion(int aktion) {
    aktion_ = aktion;
    if (grid_) laden();
}

QObject* Zk4StatistikFrm::pSS() const { return grid_.data(); }

void Zk4StatistikFrm::setPSS(QObject* grid) {
    // An object of another class casts to null; the old sums then stay until the next showing.
    grid_ = qobject_cast<zk::grid::GridModel*>(grid);
    if (grid_) laden();
}

void Zk4StatistikFrm::laden() {
    const auto art = zk::statistics::SummenArtVon(aktion_);
    // An unknown kind leaves title, captions and sums as they were.
    if (!art) return;
    setWindowTitle(art->titel);
    L[0]->setText(art->alle);
    L[1]->setText(art->markierte);
    const zk::statistics::DokumentSummen s =
        grid_ ? zk::statistics::SummenBilden(*grid_, art->spalte) : zk::statistics::DokumentSummen{};
    L[2]->setText(zk::statistics::SummeText(s.alle));
    L[3]->setText(zk::statistics::SummeText(s.markierte));
}

void Zk4StatistikFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        zk::MainWindowService::current().hilfe(QString::number(aktion_));
        return;
    }
    QDialog::keyPressEvent(e);
}

void Zk4StatistikFrm::showEvent(QShowEvent* e) {
    // Marks and cells may have changed since the grid was set.
    laden();
    QDialog::showEvent(e);
}

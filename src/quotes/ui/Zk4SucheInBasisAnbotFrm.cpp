/*
 * Shows the positions of a base quote in a grid and hands the one taken to the caller. Form_Load
 * prepares each showing, called by the caller or by showEvent, and clears what an earlier one left
 * behind. The button, the double click and Enter in the grid meet in ZeileUebernehmen, which
 * copies the row into genommen_, sets ok_ and closes. The getters read that copy, so they do not
 * depend on the grid afterwards. Every closing runs through done(), which stores the layout and
 * clears geladen_.
 */
#include "quotes/ui/Zk4SucheInBasisAnbotFrm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/InputSettings.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/WindowHelp.h"

Zk4SucheInBasisAnbotFrm::Zk4SucheInBasisAnbotFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Zk4SucheInBasisAnbotFrm"));
    setModal(true);
    SS = new zk::grid::GridWidget(this, &logik_.grid());
    SS->setObjectName(QStringLiteral("SS"));
    SS->installEventFilter(this);

    const char* const knoepfe[] = {"&Ok", "&Abbrechen"};
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    // The buttons stand a window frame's width apart.
    unten->setSpacing(zk::DialogTwips::FramePx(32));
    for (int i = 0; i < 2; ++i) {
        Cmd[size_t(i)] = new QPushButton(QString::fromUtf8(knoepfe[i]), this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[size_t(i)]->setAutoDefault(false);
        Cmd[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1155));
        unten->addWidget(Cmd[size_t(i)]);
    }
    Cmd[0]->setDefault(true);  // Enter confirms
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] { ZeileUebernehmen(); });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] { reject(); });
    // The clicked cell is not passed on: as with "&Ok", the active row known to logik_ is the one
    // taken.
    connect(SS, &zk::grid::GridWidget::cellDoubleClicked, this, [this](int, int) { ZeileUebernehmen(); });

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(SS, 1);
    haupt->addLayout(unten);
    logik_.GridEinrichten();
    // Room for the first columns and a few rows; the others scroll.
    SS->setMinimumSize(zk::DialogTwips::Zoomed(9000), zk::DialogTwips::Zoomed(3000));
}

void Zk4SucheInBasisAnbotFrm::showEvent(QShowEvent* event) {
    // Loaded at every showing, unless the caller loaded it just before.
    if (!geladen_) Form_Load();
    QDialog::showEvent(event);
}

void Zk4SucheInBasisAnbotFrm::Form_Load() {
    geladen_ = true;
    // Every showing reads the base quote afresh and starts without a row taken.
    ok_ = false;
    // Without this, the getters would still give the row of an earlier showing after a cancel.
    genommen_ = {};
    BIBModul01::L_FormAnpassen(*this);
    setWindowTitle(logik_.caption());
    // Has to run before the stored layout is loaded, or the designed widths would replace the
    // user's.
    logik_.GridEinrichten();
    // The designed widths grow with the zoom in the grid; a stored layout brings the user's own.
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    BIBModul01::L_FormLayoutLaden(*this);
    logik_.StilSetzen();
    logik_.PositionenLaden();
    SS->setFocus();
}

void Zk4SucheInBasisAnbotFrm::ZeileUebernehmen() {
    const std::optional<Zk4BasisPosition> p = logik_.ZeileUebernehmen();
    // No row to take: the window stays open and ok_ stays as it was.
    if (!p) return;
    genommen_ = *p;
    ok_ = true;
    accept();
}

void Zk4SucheInBasisAnbotFrm::done(int result) {
    // Has to come before QDialog::done, which hides the window. A dialog closed without being on
    // screen leaves the stored layout alone.
    if (isVisible()) BIBModul01::L_FormLayoutSpeichern(*this);
    geladen_ = false;
    QDialog::done(result);
}

void Zk4SucheInBasisAnbotFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        zk::WindowHelp::current().show(objectName(), 0);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Zk4SucheInBasisAnbotFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SS && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ZeileUebernehmen();
            // Uses the key up, so that it does not also reach the grid or press the default
            // button, which would take the row again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

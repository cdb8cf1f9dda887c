/*
 * Asks for the number, text and, for some kinds, the period of a new search-table entry and has
 * the logic create it. The opener fills in the logic's parameters, calls Laden and then runs the
 * dialog, as captions, mask and proposal depend on those parameters. The logic's Ok flag carries
 * the outcome: Laden clears it, creating the entry settles it, and the dialog's result follows it.
 */
#include "searchtables/ui/SuchTabNeu3Frm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "base/core/TextCatalogue.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/MaskedLineEdit.h"

SuchTabNeu3Frm::SuchTabNeu3Frm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SuchTabNeu3Frm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(zk::Txt(7505));
    // The 0 stands for a label without text: L[1] gets its caption in Laden, as it depends on the
    // kind.
    const int texte[4] = {41170, 0, 1585, 49015};
    for (int i = 0; i < 4; ++i) {
        L[i] = new QLabel(texte[i] ? zk::Txt(texte[i]) : QString(), this);
        L[i]->setObjectName(QStringLiteral("L(%1)").arg(i));
    }
    // The first mask is only a start value, which Laden replaces with the one for the kind.
    const char* masken[3] = {"M", "a", "Z"};
    for (int i = 0; i < 3; ++i) {
        Im[i] = new zk::MaskedLineEdit(this);
        Im[i]->setObjectName(QStringLiteral("Im(%1)").arg(i));
        Im[i]->setTag(QString::fromLatin1(masken[i]));
        // The boxes' keys pass through eventFilter first; otherwise Enter in the first box would
        // already press the default button.
        Im[i]->installEventFilter(this);
    }
    Im[1]->setMaxLength(40);
    Im[2]->setMaxLength(6);
    Cmd1[0] = new QPushButton(zk::Txt(820), this);
    Cmd1[1] = new QPushButton(zk::Txt(815), this);
    for (int i = 0; i < 2; ++i) Cmd1[i]->setObjectName(QStringLiteral("Cmd1(%1)").arg(i));
    Cmd1[0]->setDefault(true);
    zk::ConnectCommand(Cmd1[0], &QPushButton::clicked, this, [this] { EintragAnlegen(); });
    zk::ConnectCommand(Cmd1[1], &QPushButton::clicked, this, [this] {
        logik_.Ok = false;
        reject();
    });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd1[0]);
    knoepfe->addWidget(Cmd1[1]);
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(L[0], 0, 0);
    layout->addWidget(L[1], 1, 0);
    layout->addWidget(Im[0], 1, 1, Qt::AlignLeft);
    layout->addWidget(L[2], 2, 0);
    layout->addWidget(Im[1], 2, 1);
    layout->addWidget(L[3], 3, 0);
    layout->addWidget(Im[2], 3, 1, Qt::AlignLeft);
    layout->addLayout(knoepfe, 4, 0, 1, 2);
    BIBModul01::L_FormAnpassen(*this);
    for (QLabel* l : L) l->setMinimumWidth(zk::DialogTwips::Zoomed(1755));
    Im[0]->setMinimumWidth(zk::DialogTwips::Zoomed(1275));
    Im[1]->setMinimumWidth(zk::DialogTwips::Zoomed(3855));
    Im[2]->setMinimumWidth(zk::DialogTwips::Zoomed(1275));
    L[3]->setVisible(false);
    Im[2]->setVisible(false);
}

void SuchTabNeu3Frm::Laden() {
    // Cleared up front, so that closing by the title bar also counts as nothing created.
    logik_.Ok = false;
    L[1]->setText(logik_.ArtCaption());
    Im[0]->setTag(logik_.NummerMaske());
    L[3]->setVisible(logik_.MitDatum());
    Im[2]->setVisible(logik_.MitDatum());
    // A kind with a number length of 2 limits the box to 2 characters; a length of 0 or less falls
    // back to 10. Mask and limit are set before the proposal goes in.
    Im[0]->setMaxLength(logik_.LngNr > 0 ? logik_.LngNr : 10);
    Im[0]->setBoxText(logik_.Vorschlag());
    // Showing or hiding the period row changes the size hint, so the layout is brought up to date
    // at once.
    layout()->activate();
}

// The number goes through a local variable and back into the box, which then shows it as the logic
// left it. The dialog closes either way; without Ok it ends as rejected.
void SuchTabNeu3Frm::EintragAnlegen() {
    QString nummer = Im[0]->boxText();
    logik_.EintragAnlegen(nummer, Im[1]->boxText(), Im[2]->boxText());
    Im[0]->setBoxText(nummer);
    if (logik_.Ok)
        accept();
    else
        reject();
}

void SuchTabNeu3Frm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) logik_.Ok = false;
    QDialog::keyPressEvent(e);
}

// Puts the cursor in the number at each showing, wherever the focus was before.
void SuchTabNeu3Frm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Im[0]->setFocus();
}

bool SuchTabNeu3Frm::eventFilter(QObject* watched, QEvent* e) {
    // Enter and Down move to the next field, Up to the one before; Enter in
    // the last field shown is Ok, so that the entry typed is made.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the number pad carries the keypad modifier and has to work like the main one;
        // combinations with Shift, Ctrl or Alt are passed on.
        if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier) {
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            // For a kind without a period, Enter goes from the number to the text and there
            // creates the entry; with a period it takes one step more. Down has no such end and
            // moves on from the last box to the buttons.
            const QObject* letztes = Im[2]->isVisible() ? Im[2] : Im[1];
            if (enter && watched == letztes) {
                EintragAnlegen();
                return true;
            }
            if (k->key() == Qt::Key_Down || enter) {
                focusNextChild();
                return true;
            }
            if (k->key() == Qt::Key_Up) {
                focusPreviousChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

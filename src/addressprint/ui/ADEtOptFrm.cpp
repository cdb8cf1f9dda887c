/*
 * Runs one dialog with two faces: picking a contact person from a list, or editing four label
 * measures in centimetres together with the printer. The constructor builds both panels once;
 * laden() then shows the one that fits aktion_ and fills it, and it runs again whenever the action
 * or the list of names is set. The two buttons, Enter in the name box and Escape all end in
 * Cmd_Click, which sets ok_ and closes. A picked name leaves through retour_, while the measures
 * go straight into the stored settings.
 */
#include "addressprint/ui/ADEtOptFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "addressprint/core/ADEtOptLogik.h"
#include "addressprint/ui/AdressdruckHilfe.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintOutput.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/ComboArrowKeys.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

// Both panels are built whatever the action is, because the caller can set the action only after
// construction.
ADEtOptFrm::ADEtOptFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ADEtOptFrm"));
    setModal(true);
    for (int i = 0; i < 2; ++i) {
        Pan[i] = new QWidget(this);
        Pan[i]->setObjectName(QStringLiteral("Pan_%1").arg(i));
    }
    // Action 1: the contact person.
    auto* l1 = new QVBoxLayout(Pan[0]);
    l1->setContentsMargins(0, 0, 0, 0);
    l1->addWidget(new QLabel(zk::Txt(5785), Pan[0]));
    CmbAnsp = new QComboBox(Pan[0]);
    CmbAnsp->setObjectName(QStringLiteral("CmbAnsp"));
    CmbAnsp->installEventFilter(this);
    l1->addWidget(CmbAnsp);
    // Action 2: the four numbers with their unit, the printer.
    auto* l2 = new QGridLayout(Pan[1]);
    l2->setContentsMargins(0, 0, 0, 0);
    // Captions in the order of Im: width, height, left, top. The array werte in laden() and the
    // arguments of BeiOk follow the same order, so a change has to touch all three.
    const int texte[] = {5780, 5775, 5770, 5765};
    for (int i = 0; i < 4; ++i) {
        Im[size_t(i)] = new zk::MaskedLineEdit(Pan[1]);
        Im[size_t(i)]->setObjectName(QStringLiteral("Im_%1").arg(i));
        Im[size_t(i)]->setTag(ADEtOptLogik::Format());
        Im[size_t(i)]->setAlignment(Qt::AlignRight);
        Im[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(1000));
        l2->addWidget(new QLabel(zk::Txt(texte[i]), Pan[1]), i, 0);
        l2->addWidget(Im[size_t(i)], i, 1);
        l2->addWidget(new QLabel(QStringLiteral("cm"), Pan[1]), i, 2);
    }
    CmbDrucker = new QComboBox(Pan[1]);
    CmbDrucker->setObjectName(QStringLiteral("CmbDrucker"));
    CmbDrucker->installEventFilter(this);
    CmbDrucker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    l2->addWidget(new QLabel(zk::Txt(5760) + u':', Pan[1]), 4, 0);
    l2->addWidget(CmbDrucker, 4, 1, 1, 2);

    const int knoepfe[] = {820, 815};
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        Cmd[size_t(i)] = new QPushButton(zk::Txt(knoepfe[i]), this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // With auto-default on, a focused Cancel would take the Enter key; switched off, Enter
        // stays with the default button Cmd[0].
        Cmd[size_t(i)]->setAutoDefault(false);
        zk::ConnectCommand(Cmd[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        unten->addWidget(Cmd[size_t(i)]);
    }
    Cmd[0]->setDefault(true);  // Enter confirms
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Pan[0]);
    layout->addWidget(Pan[1]);
    layout->addLayout(unten);
    AdressdruckHilfe::F1(*this);
    BIBModul01::L_FormAnpassen(*this);
    // Has to come last, since laden() uses the panels, the fields, both combo boxes and the
    // layout.
    setWasAktion(aktion_);
}

void ADEtOptFrm::setWasAktion(int aktion) {
    aktion_ = aktion;
    laden();
}

// Reloads like setWasAktion, so the two may be called in either order; each call discards what was
// typed or picked before.
void ADEtOptFrm::InitAnsprPart(const QStringList& namen) {
    namen_ = namen;
    laden();
}

QString ADEtOptFrm::ApRetour() const { return retour_; }
void ADEtOptFrm::setApRetour(const QString& name) { retour_ = name; }

void ADEtOptFrm::laden() {
    // Every load starts unconfirmed, so closing the window by its frame reads as cancelled.
    ok_ = false;
    const bool wahl = aktion_ == ADEtOptLogik::kAnsprechperson;
    Pan[0]->setVisible(wahl);
    Pan[1]->setVisible(!wahl);
    setWindowTitle(zk::Txt(wahl ? 5790 : 5795));
    if (wahl) {
        CmbAnsp->clear();
        CmbAnsp->addItems(ADEtOptLogik::Angebot(namen_));
        if (CmbAnsp->count() > 0) CmbAnsp->setCurrentIndex(0);
        // Holds the first offered name before anything is confirmed, and an empty text if none is
        // offered. After a cancel it is still set, so ApRetour counts only together with CloseOk.
        retour_ = CmbAnsp->currentText();
    } else {
        const auto e = zk::adressdruck::EtikettEinstellungen::Lesen();
        const float werte[] = {e.AdETB, e.AdETH, e.AdETlR, e.AdEToR};
        for (int i = 0; i < 4; ++i) Im[size_t(i)]->setText(ADEtOptLogik::ZahlText(werte[i]));
        CmbDrucker->clear();
        const QStringList drucker = zk::print::PrintOutput::current().Printers();
        CmbDrucker->addItems(drucker);
        if (!drucker.isEmpty()) CmbDrucker->setCurrentIndex(ADEtOptLogik::DruckerIndex(drucker, e.AdETDr));
    }
    // Swapping the panels changes the size; without activating the layout now, the centring would
    // work with the old one.
    if (layout()) layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void ADEtOptFrm::Cmd_Click(int index) {
    ok_ = index == 0;
    if (ok_ && aktion_ == ADEtOptLogik::kOptionen) {
        const auto e = ADEtOptLogik::BeiOk(Im[0]->text(), Im[1]->text(), Im[2]->text(), Im[3]->text(),
                                           CmbDrucker->currentText());
        e.Schreiben();
    }
    if (ok_ && aktion_ == ADEtOptLogik::kAnsprechperson) retour_ = CmbAnsp->currentText();
    if (ok_)
        accept();
    else
        reject();
}

void ADEtOptFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // The options are stored by Escape as by OK; the choice is cancelled.
        Cmd_Click(aktion_ == ADEtOptLogik::kOptionen ? 0 : 1);
        return;
    }
    QDialog::keyPressEvent(e);
}

bool ADEtOptFrm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* combo = qobject_cast<QComboBox*>(watched);
        // Returning true keeps Enter from the dialog, whose default button would otherwise react
        // as well.
        if (combo == CmbAnsp && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            Cmd_Click(0);
            return true;
        }
        if (combo && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            qint16 code = static_cast<qint16>(k->key() == Qt::Key_Up ? 38 : 40);
            // The arrow goes in as 38 or 40; a code of 0 afterwards means the key is used up and
            // must not reach the combo box.
            BIBModul01::ComboPfeilTaste(*combo, code);
            if (code == 0) return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// The print-target choice: printer, screen or cancel.
#include "ui/dialogs/PPAuswahlFrm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/dialogs/DialogWindows.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormLayout.h"

// Builds the controls; the values wait for laden(), which the base class runs once, when the
// window is shown or Form_Load is called. The printer button starts as the default.
PPAuswahlFrm::PPAuswahlFrm(QWidget* parent) : zk::PlainDialog(parent) {
    setObjectName(DialogWindows::kPrintChoiceWindow);
    Drucker = new QPushButton(zk::Txt(4840), this);
    Drucker->setObjectName(QStringLiteral("Drucker"));
    Drucker->setDefault(true);
    Bildschirm = new QPushButton(zk::Txt(4845), this);
    Bildschirm->setObjectName(QStringLiteral("Bildschirm"));
    Abbrechen = new QPushButton(zk::Txt(815), this);
    Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    SeiteLabel = new QLabel(zk::Txt(14645), this);
    Seite = new QSpinBox(this);
    Seite->setObjectName(QStringLiteral("Seite"));
    Seite->setRange(1, 1000);
    Option1 = new QCheckBox(this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QCheckBox(this);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* page = new QHBoxLayout;
    page->addWidget(SeiteLabel);
    page->addWidget(Seite);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Drucker);
    buttons->addWidget(Bildschirm);
    buttons->addWidget(Abbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(page);
    layout->addWidget(Option1);
    layout->addWidget(Option2);
    layout->addLayout(buttons);
    zk::ConnectCommand(Drucker, &QPushButton::clicked, this,
                       [this] { waehlen(PPAuswahlLogik::Wahl::Drucker); });
    zk::ConnectCommand(Bildschirm, &QPushButton::clicked, this,
                       [this] { waehlen(PPAuswahlLogik::Wahl::Bildschirm); });
    zk::ConnectCommand(Abbrechen, &QPushButton::clicked, this,
                       [this] { waehlen(PPAuswahlLogik::Wahl::Abbrechen); });
    // Both stay 0 until waehlen writes them, so a window that ends without a choice reads as
    // cancelled.
    setProperty("Weiter", 0);
    setProperty("Vorschau", 0);
}

// Calls QMggfHer just for a window that was loaded, since laden() made the matching QMggfWeg call.
// QMHer is read at this point, so a value set while the window was open still counts.
PPAuswahlFrm::~PPAuswahlFrm() {
    if (geladen_ && property("QMHer").toBool()) zk::MainWindowService::current().QMggfHer();
}

void PPAuswahlFrm::laden() {
    geladen_ = true;
    zk::MainWindowService::current().QMggfWeg();
    setWindowTitle(zk::Txt(14640));
    // The visibility rules are worked out in PPAuswahlLogik from the four properties. The result
    // is kept in anzeige_ because waehlen passes it on again when the user decides.
    anzeige_ =
        PPAuswahlLogik::Zeigen({property("NrErste").toInt(), property("HideScreenButton").toInt(),
                                property("DruckOption1").toString(), property("DruckOption2").toString()});
    Seite->setValue(anzeige_.seiteWert);
    SeiteLabel->setVisible(anzeige_.seite);
    Seite->setVisible(anzeige_.seite);
    Drucker->setVisible(anzeige_.drucker);
    Bildschirm->setVisible(anzeige_.bildschirm);
    if (anzeige_.bildschirmStandard) Bildschirm->setDefault(true);
    // The caption is read from the property here; waehlen later stores the state under the same
    // name.
    Option1->setText(property("DruckOption1").toString());
    Option1->setVisible(anzeige_.option1);
    Option2->setText(property("DruckOption2").toString());
    Option2->setVisible(anzeige_.option2);
    // The size its layout asks for with these texts, centred again at that size.
    adjustSize();
    // Form_Load centred the window before laden() ran, at its earlier size, so the new size needs
    // a second centring.
    BIBModul01::L_FormZentrieren(*this);
}

// Leaves the answer to PPAuswahlLogik and copies it into the properties. These are set before
// accept or reject, because the caller reads them once the window has ended.
void PPAuswahlFrm::waehlen(PPAuswahlLogik::Wahl wahl) {
    const PPAuswahlLogik::Antwort a =
        PPAuswahlLogik::Waehlen(wahl, anzeige_, Seite->value(), Option1->isChecked(), Option2->isChecked());
    setProperty("Weiter", a.weiter);
    setProperty("Vorschau", a.vorschau);
    if (a.weiterGegangen) {
        // nrErste is optional: when the answer has none, the property keeps the number the caller
        // set.
        if (a.nrErste) setProperty("NrErste", *a.nrErste);
        setProperty("DruckOption1", a.option1);
        setProperty("DruckOption2", a.option2);
        accept();
    } else {
        // DruckOption1 and DruckOption2 are not written on this path and still hold their
        // captions.
        reject();
    }
}

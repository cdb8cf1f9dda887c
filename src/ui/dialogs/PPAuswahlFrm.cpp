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
    connect(Drucker, &QPushButton::clicked, this, [this] { waehlen(true, false); });
    connect(Bildschirm, &QPushButton::clicked, this, [this] { waehlen(true, true); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { waehlen(false, false); });
    setProperty("Weiter", 0);
    setProperty("Vorschau", 0);
}

PPAuswahlFrm::~PPAuswahlFrm() {
    if (geladen_ && property("QMHer").toBool()) zk::MainWindowService::current().QMggfHer();
}

void PPAuswahlFrm::laden() {
    geladen_ = true;
    zk::MainWindowService::current().QMggfWeg();
    setWindowTitle(zk::Txt(14640));
    const int nr = property("NrErste").toInt();
    Seite->setValue(qMax(1, nr));
    SeiteLabel->setVisible(nr >= 0);
    Seite->setVisible(nr >= 0);
    const int hide = property("HideScreenButton").toInt();
    Drucker->setVisible((hide & 1) == 0);
    Bildschirm->setVisible((hide & 2) == 0);
    if (!Drucker->isVisibleTo(this)) Bildschirm->setDefault(true);
    Option1->setText(property("DruckOption1").toString());
    Option1->setVisible(!Option1->text().isEmpty());
    Option2->setText(property("DruckOption2").toString());
    Option2->setVisible(!Option2->text().isEmpty());
}

void PPAuswahlFrm::waehlen(bool weiter, bool vorschau) {
    setProperty("Weiter", weiter ? -1 : 0);
    setProperty("Vorschau", vorschau ? -1 : 0);
    if (weiter) {
        if (Seite->isVisibleTo(this)) setProperty("NrErste", Seite->value());
        setProperty("DruckOption1", Option1->isChecked() ? 1 : 0);
        setProperty("DruckOption2", Option2->isChecked() ? 1 : 0);
    }
    if (weiter)
        accept();
    else
        reject();
}

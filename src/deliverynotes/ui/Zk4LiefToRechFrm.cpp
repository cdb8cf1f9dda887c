/*
 * Builds the dialog and carries its choices into the invoice run. Form_Open lets the logic object
 * open its files first and shows the window only if that worked; the first show then fills in the
 * proposed number. Ok hides the window, looks up the list's grid and passes grid, options and
 * number text to the logic, whose result stays readable in ergebnis_. The price dialog gets the
 * Preise object of that same logic object, so it and the run share one state.
 */
#include "deliverynotes/ui/Zk4LiefToRechFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/platform/Interaction.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "grid/core/GridModel.h"
#include "pricelist/ui/frmZk4PreisGrLa.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/OffeneFenster.h"

Zk4LiefToRechFrm::Zk4LiefToRechFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Zk4LiefToRechFrm"));
    setWindowTitle(QStringLiteral("Rechnung generieren"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    L0 = new QLabel(QStringLiteral("Nächste freie Rechnungsnummer"), this);
    L0->setObjectName(QStringLiteral("L_0"));
    Im = new zk::MaskedLineEdit(this);
    Im->setObjectName(QStringLiteral("Im"));
    Im->setTag(QStringLiteral("M"));
    Im->setMaxLength(10);
    L0->setBuddy(Im);
    auto* nummer = new QHBoxLayout;
    nummer->addWidget(L0);
    nummer->addWidget(Im, 1);

    Frame1 = new QGroupBox(QStringLiteral("Übernahmeoptionen"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f = new QVBoxLayout(Frame1);
    // The index carries the meaning: Opt_Click and Optionen() treat 0 as the detailed invoice and
    // 1 as group sums, so reordering the captions would swap them.
    const char* optionen[2] = {"&Detailaufgliederung nach Lieferschein", "&Gruppensummen bilden"};
    for (int i = 0; i < 2; ++i) {
        Opt[i] = new QRadioButton(QString::fromUtf8(optionen[i]), Frame1);
        Opt[i]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        f->addWidget(Opt[i]);
        zk::ConnectCommand(Opt[i], &QRadioButton::clicked, this, [this, i] { Opt_Click(i); });
    }
    // setChecked() emits toggled but not clicked, so Opt_Click does not run here; it must not,
    // because the Chk1 pointers are still null.
    Opt[0]->setChecked(true);
    auto* linie = new QFrame(Frame1);
    linie->setObjectName(QStringLiteral("Line1"));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    f->addWidget(linie);
    const char* kaesten[3] = {"&Textzeilen übernehmen", "Arti&kellangtexte übernehmen",
                              "&Mengenberechnung übernehmen"};
    for (int i = 0; i < 3; ++i) {
        Chk1[i] = new QCheckBox(QString::fromUtf8(kaesten[i]), Frame1);
        Chk1[i]->setObjectName(QStringLiteral("Chk1_%1").arg(i));
        Chk1[i]->setLayoutDirection(Qt::RightToLeft);  // the text left of the box
        f->addWidget(Chk1[i]);
    }
    Cmd1 = new QPushButton(QStringLiteral("&Preisgrundlagen"), Frame1);
    Cmd1->setObjectName(QStringLiteral("CMD1"));
    Cmd1->setAutoDefault(false);
    f->addWidget(Cmd1);
    zk::ConnectCommand(Cmd1, &QPushButton::clicked, this, [this] { CMD1_Click(); });

    const char* knoepfe[2] = {"&Ok", "&Abbrechen"};
    auto* unten = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Cmd2[i] = new QPushButton(QString::fromUtf8(knoepfe[i]), this);
        Cmd2[i]->setObjectName(QStringLiteral("Cmd2_%1").arg(i));
        Cmd2[i]->setAutoDefault(false);
        zk::ConnectCommand(Cmd2[i], &QPushButton::clicked, this, [this, i] { Cmd2_Click(i); });
    }
    // No button here has autoDefault, so focusing another one does not take the default role from
    // Ok.
    Cmd2[0]->setDefault(true);
    unten->addWidget(Cmd2[0]);
    unten->addStretch(1);
    unten->addWidget(Cmd2[1]);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(nummer);
    haupt->addWidget(Frame1);
    haupt->addLayout(unten);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    BIBModul01::L_FormAnpassen(*this);
}

Zk4LiefToRechFrm::~Zk4LiefToRechFrm() = default;

void Zk4LiefToRechFrm::Form_Open() {
    if (!logik_.Oeffnen()) return;
    (void)zk::Interaction::current().runWindow(*this);
}

void Zk4LiefToRechFrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Showing the dialog again must not replace a number the user has typed.
    if (geladen_) return;
    geladen_ = true;
    BIBModul01::L_FormZentrieren(*this);
    Im->setText(logik_.Vorschlag());
}

void Zk4LiefToRechFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    QDialog::keyPressEvent(e);  // Esc closes without a run
}

void Zk4LiefToRechFrm::Opt_Click(int index) {
    // Group sums take none of the three options, so the boxes are cleared as well as disabled.
    // Going back to 0 enables them but does not restore the earlier ticks.
    for (QCheckBox* c : Chk1) {
        c->setEnabled(index == 0);
        if (index == 1) c->setChecked(false);
    }
}

void Zk4LiefToRechFrm::CMD1_Click() {
    frmZk4PreisGrLa dialog(this);
    dialog.setClass(&logik_.Preise());
    (void)zk::Interaction::current().runWindow(dialog);
}

zk::deliverynotes::UebernahmeOptionen Zk4LiefToRechFrm::Optionen() const {
    // Detail gates the three flags again here, since Opt_Click reacts to clicks only: with Opt[1]
    // set by code a box may still be ticked, yet its flag comes out false.
    zk::deliverynotes::UebernahmeOptionen o;
    o.detail = Opt[0]->isChecked();
    o.textzeilen = o.detail && Chk1[0]->isChecked();
    o.langtexte = o.detail && Chk1[1]->isChecked();
    o.mengen = o.detail && Chk1[2]->isChecked();
    return o;
}

zk::grid::GridModel* Zk4LiefToRechFrm::Liste() {
    // A grid set by setGrid() wins, then the nearest list window among the parents, then one found
    // among the open windows. Null means there is no list to read.
    if (grid_) return grid_;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* l = qobject_cast<Zk4LiefListeFrm*>(w)) return &l->SS();
    auto* l = zk::OffeneFenster::current().finden<Zk4LiefListeFrm>();
    return l ? &l->SS() : nullptr;
}

void Zk4LiefToRechFrm::Cmd2_Click(int index) {
    if (index == 0) {
        // accept() also runs when no list was found; ergebnis_ then keeps what it held before.
        hide();
        if (zk::grid::GridModel* g = Liste())
            ergebnis_ = logik_.Ausfuehren(*g, Optionen(), Im->text(), zk::Interaction::current());
        accept();
        return;
    }
    reject();
}

/*
 * Lets the user pick two or three decimals for the current price list. prepare() opens the list
 * through logik_ and shows its value, accept() hands over the new one, and done() closes the list
 * however the dialog ends.
 */
#include "pricelist/ui/Zk4PrLiNkFrm.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "pricelist/ui/ListDialogParts.h"
#include "ui/widgets/CommandConnect.h"

Zk4PrLiNkFrm::Zk4PrLiNkFrm(QWidget* parent) : QDialog(parent) {
    namespace D = zk::pricelist::ListDialogParts;
    setObjectName(QStringLiteral("Zk4PrLiNkFrm"));
    setWindowTitle(QStringLiteral("Nachkommastellen für Preisliste"));
    Spin = new QSpinBox(this);
    Spin->setObjectName(QStringLiteral("Spin"));
    // setValue keeps to this range: a stored value of 0 would show as 2, and OK would then hand
    // over 2.
    Spin->setRange(2, 3);
    CmdOk = D::Knopf(this, 820, QStringLiteral("CmdOk"));
    CmdAbbrechen = D::Knopf(this, 815, QStringLiteral("CmdAbbrechen"));
    CmdOk->setDefault(true);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Anzahl der Nachkommastellen"), Spin);
    l->addLayout(f);
    l->addLayout(D::Knopfzeile({CmdOk, CmdAbbrechen}));
    zk::ConnectCommand(CmdOk, &QPushButton::clicked, this, &Zk4PrLiNkFrm::accept);
    zk::ConnectCommand(CmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    D::Fertig(*this);
}

bool Zk4PrLiNkFrm::prepare() {
    if (!logik_.oeffnen(zk::currentProject().gPreisliste)) return false;
    Spin->setValue(logik_.nachkomma());
    return true;
}

// The result says whether the dialog ran, not whether the user confirmed it.
bool Zk4PrLiNkFrm::Form_Open() {
    if (!prepare()) return false;
    zk::Interaction::current().runWindow(*this);
    logik_.schliessen();
    return true;
}

void Zk4PrLiNkFrm::accept() {
    // Must come before QDialog::accept(), which goes on to done() and closes the list there.
    logik_.uebernehmen(static_cast<qint16>(Spin->value()));
    QDialog::accept();
}

// Accepting and rejecting both pass through here, so the list is closed on either way out.
void Zk4PrLiNkFrm::done(int r) {
    logik_.schliessen();
    QDialog::done(r);
}

void Zk4PrLiNkFrm::keyPressEvent(QKeyEvent* e) {
    if (zk::pricelist::ListDialogParts::Taste(*this, e)) return;
    QDialog::keyPressEvent(e);
}

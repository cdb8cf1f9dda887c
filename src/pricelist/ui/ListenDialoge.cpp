/*
 * Implements three small dialogs on a whole price list: copying it, setting its decimals and
 * setting its currency. The widgets gather the input, and each dialog passes it to its logik_
 * member, which does the work on the list. The decimals and currency dialogs share one course:
 * Form_Open calls prepare(), which opens the current list, then runs the window, and done() closes
 * the list however the window is left. The copy dialog opens nothing beforehand and enables OK
 * only when logik_ is content with the files chosen.
 */
#include "pricelist/ui/ListenDialoge.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/ui/ToolbarBuilder.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ListenDialogeDetail {

QPushButton* Knopf(QWidget* parent, int text, const QString& name) {
    auto* b = new QPushButton(zk::Txt(text), parent);
    b->setObjectName(name);
    // Qt makes push buttons in a dialog auto-default; with that off, Enter in a field does not
    // press one of them.
    b->setAutoDefault(false);
    return b;
}

QLabel* Rahmen(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setWordWrap(true);
    l->setMinimumWidth(zk::DialogTwips::Zoomed(4500));
    return l;
}

QToolButton* Bildknopf(QWidget* parent, const QString& name, int bild) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    // The picture function may not be set, and it may return an empty icon; both cases end at the
    // "..." text below.
    if (const auto& f = zk::grid::ToolbarPictureSourceSlot::get().picture) b->setIcon(f(bild));
    if (b->icon().isNull()) b->setText(QStringLiteral("..."));
    return b;
}

// F1 opens the window's help; Escape closes it.
bool Taste(QDialog& d, QKeyEvent* e) {
    // Only plain F1 counts. The object name selects the help, so each constructor has to set it.
    // The false below sends other keys on to QDialog, which handles Escape.
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        PreislisteFenster::HilfeZeigen(d.objectName());
        return true;
    }
    return false;
}

QHBoxLayout* Knopfzeile(std::initializer_list<QPushButton*> knoepfe) {
    auto* l = new QHBoxLayout;
    l->addStretch(1);
    for (QPushButton* k : knoepfe) l->addWidget(k);
    return l;
}

// Called last in each constructor, when the layout exists. The dialog follows its content's size
// from then on, and activate() applies the fitted fonts at once, so that centring uses the final
// size.
void Fertig(QDialog& d) {
    d.layout()->setSizeConstraint(QLayout::SetFixedSize);
    BIBModul01::L_FormAnpassen(d);
    d.layout()->activate();
    BIBModul01::L_FormZentrieren(d);
}

}  // namespace ListenDialogeDetail

// ---- frmZk4PrLiCopy ------------------------------------------------------

frmZk4PrLiCopy::frmZk4PrLiCopy(QWidget* parent) : QDialog(parent) {
    namespace D = ListenDialogeDetail;
    setObjectName(QStringLiteral("frmZk4PrLiCopy"));
    setWindowTitle(QStringLiteral("Preisliste kopieren"));
    LQuelle = D::Rahmen(this, QStringLiteral("LQuelle"));
    LZiel = D::Rahmen(this, QStringLiteral("LZiel"));
    CmdQuelle = D::Bildknopf(this, QStringLiteral("CmdQuelle"), 2);
    CmdZiel = D::Bildknopf(this, QStringLiteral("CmdZiel"), 2);
    CmdOk = D::Knopf(this, 820, QStringLiteral("CmdOk"));
    CmdAbbrechen = D::Knopf(this, 815, QStringLiteral("CmdAbbrechen"));
    CmdOk->setEnabled(false);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Quelle auswählen"), this), 0, 0);
    g->addWidget(LQuelle, 0, 1);
    g->addWidget(CmdQuelle, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Ziel eingeben"), this), 1, 0);
    g->addWidget(LZiel, 1, 1);
    g->addWidget(CmdZiel, 1, 2);
    g->addLayout(D::Knopfzeile({CmdOk, CmdAbbrechen}), 2, 0, 1, 3);
    connect(CmdQuelle, &QToolButton::clicked, this, [this] { waehlen(true); });
    connect(CmdZiel, &QToolButton::clicked, this, [this] { waehlen(false); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { kopieren(); });
    connect(CmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    D::Fertig(*this);
}

void frmZk4PrLiCopy::waehlen(bool quelle) {
    // OK stays off while the file dialog is open and is decided anew at the end, also after a
    // cancel, when the earlier choices still hold.
    CmdOk->setEnabled(false);
    zk::FileRequest frage;
    frage.kind = quelle ? zk::FileRequest::Open : zk::FileRequest::Save;
    frage.title =
        quelle ? QStringLiteral("Preisliste auswählen") : QStringLiteral("Preislistenname eingeben");
    const QString aktuell = zk::currentProject().gPreisliste;
    // Starts in the folder of the current list, for example /daten/preise for
    // /daten/preise/Rohbau; without a current list the folder is left empty.
    frage.folder = aktuell.isEmpty() ? QString() : QFileInfo(aktuell).path();
    frage.filter = zk::Txt(93020) + QStringLiteral(" (*.ZMP *.zmp)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    // No value means cancelled; an empty name is treated alike and changes neither logik_ nor the
    // label.
    if (datei && !datei->isEmpty()) {
        if (quelle) {
            logik_.quelleGewaehlt(*datei);
            LQuelle->setText(*datei);
        } else {
            logik_.zielGewaehlt(*datei);
            LZiel->setText(*datei);
        }
    }
    CmdOk->setEnabled(logik_.okAktiv());
}

void frmZk4PrLiCopy::kopieren() {
    // Both buttons are off while copying. Afterwards only CmdAbbrechen comes back: OK waits for a
    // new choice in waehlen(), so a second click cannot repeat the same copy. Success gives no
    // message here, and the dialog stays open.
    CmdOk->setEnabled(false);
    CmdAbbrechen->setEnabled(false);
    const Zk4PrLiCopyLogik::Ergebnis e = logik_.kopieren();
    if (e != Zk4PrLiCopyLogik::Ergebnis::Kopiert)
        zk::MsgBox(logik_.meldung(e), zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
    CmdAbbrechen->setEnabled(true);
}

void frmZk4PrLiCopy::keyPressEvent(QKeyEvent* e) {
    if (ListenDialogeDetail::Taste(*this, e)) return;
    QDialog::keyPressEvent(e);
}

// ---- Zk4PrLiNkFrm ----------------------------------------------------------

Zk4PrLiNkFrm::Zk4PrLiNkFrm(QWidget* parent) : QDialog(parent) {
    namespace D = ListenDialogeDetail;
    setObjectName(QStringLiteral("Zk4PrLiNkFrm"));
    setWindowTitle(QStringLiteral("Nachkommastellen für Preisliste"));
    Spin = new QSpinBox(this);
    Spin->setObjectName(QStringLiteral("Spin"));
    // setValue clamps to this range: a list with 0 decimals would show 2, and OK would then pass
    // on 2.
    Spin->setRange(2, 3);
    CmdOk = D::Knopf(this, 820, QStringLiteral("CmdOk"));
    CmdAbbrechen = D::Knopf(this, 815, QStringLiteral("CmdAbbrechen"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Anzahl der Nachkommastellen"), Spin);
    l->addLayout(f);
    l->addLayout(D::Knopfzeile({CmdOk, CmdAbbrechen}));
    connect(CmdOk, &QPushButton::clicked, this, &Zk4PrLiNkFrm::accept);
    connect(CmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    D::Fertig(*this);
}

bool Zk4PrLiNkFrm::prepare() {
    if (!logik_.oeffnen(zk::currentProject().gPreisliste)) return false;
    Spin->setValue(logik_.nachkomma());
    return true;
}

bool Zk4PrLiNkFrm::Form_Open() {
    if (!prepare()) return false;
    zk::Interaction::current().runWindow(*this);
    // done() has normally closed the list already, so schliessen() has to bear a second call.
    logik_.schliessen();
    return true;
}

void Zk4PrLiNkFrm::accept() {
    // Must come before QDialog::accept(), which calls done() and so closes the list. Cancelling
    // skips this step, and the spin box value is dropped.
    logik_.uebernehmen(static_cast<qint16>(Spin->value()));
    QDialog::accept();
}

// OK, cancel, Escape and the title bar's close button all end here, so the list is closed on each
// of these ways out.
void Zk4PrLiNkFrm::done(int r) {
    logik_.schliessen();
    QDialog::done(r);
}

void Zk4PrLiNkFrm::keyPressEvent(QKeyEvent* e) {
    if (ListenDialogeDetail::Taste(*this, e)) return;
    QDialog::keyPressEvent(e);
}

// ---- Zk4PrLiWaehFrm --------------------------------------------------------

Zk4PrLiWaehFrm::Zk4PrLiWaehFrm(QWidget* parent) : QDialog(parent) {
    namespace D = ListenDialogeDetail;
    setObjectName(QStringLiteral("Zk4PrLiWaehFrm"));
    setWindowTitle(QStringLiteral("Währung der Preisliste auswählen"));
    LName = new QLabel(this);
    LName->setObjectName(QStringLiteral("LName"));
    LName->setWordWrap(true);
    LName->setMinimumWidth(zk::DialogTwips::Zoomed(3500));
    TWaehrung = new zk::MaskedLineEdit(this);
    TWaehrung->setObjectName(QStringLiteral("TWaehrung"));
    TWaehrung->setTag(QStringLiteral("A"));
    CmdOk = D::Knopf(this, 820, QStringLiteral("CmdOk"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Name der Preisliste"), LName);
    f->addRow(QStringLiteral("Währung"), TWaehrung);
    l->addLayout(f);
    l->addLayout(D::Knopfzeile({CmdOk}));
    connect(CmdOk, &QPushButton::clicked, this, &QDialog::accept);
    D::Fertig(*this);
}

bool Zk4PrLiWaehFrm::prepare() {
    if (!logik_.oeffnen(zk::currentProject().gPreisliste)) return false;
    LName->setText(zk::currentProject().gPreisliste);
    TWaehrung->setText(logik_.waehrung());
    return true;
}

bool Zk4PrLiWaehFrm::Form_Open() {
    if (!prepare()) return false;
    zk::Interaction::current().runWindow(*this);
    // Normally the list is closed by now; the check keeps the currency from being handed over
    // twice.
    if (logik_.offen()) logik_.schliessen(TWaehrung->text());
    return true;
}

// The currency is handed over as part of closing, and r plays no part in it: leaving with Escape
// passes on the text in the field just as OK does.
void Zk4PrLiWaehFrm::done(int r) {
    if (logik_.offen()) logik_.schliessen(TWaehrung->text());
    QDialog::done(r);
}

void Zk4PrLiWaehFrm::keyPressEvent(QKeyEvent* e) {
    if (ListenDialogeDetail::Taste(*this, e)) return;
    QDialog::keyPressEvent(e);
}

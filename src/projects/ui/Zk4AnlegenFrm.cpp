/*
 * Builds the basic-settings dialog and moves values between its controls and logik_, which holds
 * the state and runs the selection dialogs. The constructor creates controls and connections; the
 * values arrive in Form_Load() at the first show. A click on a path or profile button follows one
 * cycle: uebernehmen() stores the typed values in logik_, the command runs, and anzeigen() writes
 * the state back. Ok, cancel and Escape all end in schliessen(), where logik_.uebernahme decides
 * whether the controls are read a last time.
 */
#include "projects/ui/Zk4AnlegenFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/records/ProjectHeaderRecords.h"
#include "grid/ui/ToolbarBuilder.h"
#include "projects/ui/ProjekteFenster.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/KeyCodes.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4AnlegenFrmDetail {

// The object name carries the index in L, so index 10 gives "L_10"; Wertfeld() names its fields by
// the same scheme.
QLabel* Beschriftung(QWidget* parent, const QString& text, int index) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("L_%1").arg(index));
    return l;
}

// A field showing a name or path: a long one is shortened in the middle
// rather than widen the window.
QLabel* Wertfeld(QWidget* parent, int index) {
    auto* l = new zk::ElidingLabel(parent);
    l->setObjectName(QStringLiteral("L_%1").arg(index));
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(300);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

QToolButton* Bildknopf(QWidget* parent, int index, int bild, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("CSCmd_%1").arg(index));
    b->setProperty("Index", index);
    b->setToolTip(tip);
    const zk::grid::ToolbarPictureSource& bilder = zk::grid::ToolbarPictureSourceSlot::get();
    // The picture source may hold no function, and a function may give an empty icon; in both
    // cases the button shows "..." instead of staying blank.
    if (bilder.picture) b->setIcon(bilder.picture(bild));
    if (b->icon().isNull()) b->setText(QStringLiteral("..."));
    return b;
}

}  // namespace Zk4AnlegenFrmDetail

// Creates and connects the controls but loads no values, so a window that has not been shown yet
// holds only defaults. CustomizeWindowHint turns off the default title-bar elements and leaves
// those named here.
Zk4AnlegenFrm::Zk4AnlegenFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    namespace D = Zk4AnlegenFrmDetail;
    setObjectName(QStringLiteral("Zk4AnlegenFrm"));
    setWindowTitle(QStringLiteral("Grundeinstellungen"));
    setModal(true);

    // Frame "Projekt": the four paths with their buttons, the profile buttons
    // and the tabs of the project's own settings.
    Frm[0] = new QGroupBox(QStringLiteral("Projekt"), this);
    Frm[0]->setObjectName(QStringLiteral("Frm_0"));
    auto* pfade = new QGridLayout(Frm[0]);
    // One row per path: caption and wert are indexes into L, and each pair in knoepfe is an index
    // into CSCmd with its tool tip. The CSCmd index is also the case taken in CSCmd_Click(), which
    // is why the price list has the buttons 2 and 4 and the print forms have 3.
    const struct {
        int caption, wert;
        QString text;
        std::vector<std::pair<int, QString>> knoepfe;
    } zeilen[] = {
        {0,
         1,
         QStringLiteral("Projektname"),
         {{0, QStringLiteral("Projekt auswählen")}, {1, QStringLiteral("Projekt anlegen")}}},
        {2,
         3,
         QStringLiteral("Name der Preisliste"),
         {{2, QStringLiteral("Preisliste auswählen")}, {4, QStringLiteral("Preisliste anlegen")}}},
        {12, 13, QStringLiteral("Druckformulare"), {{3, QStringLiteral("Druckformulare auswählen")}}},
        {16, 17, QStringLiteral("Adressdaten"), {{5, QString()}}},
    };
    int zeile = 0;
    for (const auto& z : zeilen) {
        L[size_t(z.caption)] = D::Beschriftung(Frm[0], z.text, z.caption);
        L[size_t(z.wert)] = D::Wertfeld(Frm[0], z.wert);
        pfade->addWidget(L[size_t(z.caption)], zeile, 0);
        pfade->addWidget(L[size_t(z.wert)], zeile, 1);
        int spalte = 2;
        for (const auto& [index, tip] : z.knoepfe) {
            // Indexes 1 and 4 create something and get picture 29; the other path buttons select
            // and get picture 2.
            const bool anlegen = index == 1 || index == 4;
            CSCmd[size_t(index)] = D::Bildknopf(Frm[0], index, anlegen ? 29 : 2, tip);
            pfade->addWidget(CSCmd[size_t(index)], zeile, spalte++);
        }
        ++zeile;
    }
    auto* profile = new QHBoxLayout;
    const QString profilTexte[] = {QStringLiteral("Profil laden"), QStringLiteral("Profil speichern")};
    for (int i = 0; i < 2; ++i) {
        cmdProfile[size_t(i)] = new QPushButton(profilTexte[i], Frm[0]);
        cmdProfile[size_t(i)]->setObjectName(QStringLiteral("cmdProfile_%1").arg(i));
        // Push buttons in a dialog are auto-default and would take Enter while they have the
        // focus. This is switched off here and for Cmd, so that Enter keeps meaning "&Ok".
        cmdProfile[size_t(i)]->setAutoDefault(false);
        profile->addWidget(cmdProfile[size_t(i)]);
    }
    profile->addStretch();
    // After the four path rows zeile is 4: the profile buttons take row 4 and the tabs row 5, both
    // across the four columns of caption, value and up to two buttons.
    pfade->addLayout(profile, zeile++, 0, 1, 4);

    SSTab1 = new QTabWidget(Frm[0]);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* eckdaten = new QWidget(SSTab1);
    auto* eck = new QGridLayout(eckdaten);
    L[10] = D::Beschriftung(eckdaten, QStringLiteral("Kommastellen für Preise"), 10);
    Spin[0] = new QSpinBox(eckdaten);
    Spin[0]->setObjectName(QStringLiteral("Spin_0"));
    // setRange() lifts the initial 0 to 2 and so emits valueChanged. Spin_Change() is connected
    // only at the end of the constructor, so logik_ does not take this for a change by the user.
    Spin[0]->setRange(2, 3);
    if (auto* text = Spin[0]->findChild<QLineEdit*>()) text->setReadOnly(true);  // only the arrows change it
    L[11] = D::Beschriftung(eckdaten, QStringLiteral("Rabatteinrechnung"), 11);
    // By the formulas in the captions, a discounted price of 1.234, a quantity of 100 and two
    // decimals give 123.00 with variant 1 and 123.40 with variant 2.
    optRabBer[0] = new QRadioButton(QStringLiteral("Variante 1: Runde(Preis+Rabatt) * Menge"), eckdaten);
    optRabBer[1] = new QRadioButton(QStringLiteral("Variante 2: Runde((Preis+Rabatt) * Menge)"), eckdaten);
    for (int i = 0; i < 2; ++i) optRabBer[size_t(i)]->setObjectName(QStringLiteral("optRabBer_%1").arg(i));
    L[15] = D::Beschriftung(eckdaten, QStringLiteral("Hauswährung"), 15);
    // The five input fields are created together under the window and moved later: Im[3] to the
    // first tab, the others to the frame "Einstellungen".
    for (int i = 0; i < 5; ++i) {
        Im[size_t(i)] = new zk::MaskedLineEdit(this);
        Im[size_t(i)]->setObjectName(QStringLiteral("Im_%1").arg(i));
        Im[size_t(i)]->setModus(QStringLiteral("M"));
    }
    Im[3]->setParent(eckdaten);
    // The home currency is kept in the project header.
    zk::FeldBinden(*Im[3], QStringLiteral("ProjektKopfSatz.Waehrung"), ProjektKopfLayout::kWaehrung.width);
    eck->addWidget(L[10], 0, 0);
    eck->addWidget(Spin[0], 0, 1, Qt::AlignLeft);
    eck->addWidget(L[11], 1, 0);
    eck->addWidget(optRabBer[0], 1, 1);
    eck->addWidget(optRabBer[1], 2, 1);
    eck->addWidget(L[15], 3, 0);
    eck->addWidget(Im[3], 3, 1, Qt::AlignLeft);
    SSTab1->addTab(eckdaten, QStringLiteral("&Eckdaten"));

    auto* kunden = new QWidget(SSTab1);
    auto* kd = new QGridLayout(kunden);
    ChkKundenOrd = new QCheckBox(QStringLiteral("ein/aus"), kunden);
    ChkKundenOrd->setObjectName(QStringLiteral("ChkKundenOrd"));
    L[18] = D::Beschriftung(kunden, QStringLiteral("Strukturdefinition"), 18);
    L[19] = D::Wertfeld(kunden, 19);
    CSCmd[6] = D::Bildknopf(kunden, 6, 2, QString());
    L[14] = D::Beschriftung(kunden, QStringLiteral("Zielordner"), 14);
    L[20] = D::Wertfeld(kunden, 20);
    CSCmd[7] = D::Bildknopf(kunden, 7, 2, QString());
    kd->addWidget(ChkKundenOrd, 0, 1);
    kd->addWidget(L[18], 1, 0);
    kd->addWidget(L[19], 1, 1);
    kd->addWidget(CSCmd[6], 1, 2);
    kd->addWidget(L[14], 2, 0);
    kd->addWidget(L[20], 2, 1);
    kd->addWidget(CSCmd[7], 2, 2);
    SSTab1->addTab(kunden, QStringLiteral(" &Kundendokumente"));
    pfade->addWidget(SSTab1, zeile, 0, 1, 4);

    // Frame "Einstellungen": the defaults of new documents.
    Frm[1] = new QGroupBox(QStringLiteral("Einstellungen"), this);
    Frm[1]->setObjectName(QStringLiteral("Frm_1"));
    auto* einst = new QGridLayout(Frm[1]);
    // Cmb1[0] stays null, so the naming loop below starts at 1. The position of an entry is the
    // number kept in logik_.preisAufteilung or logik_.rundung, for example 3 for "2 - Nachkomma";
    // inserting or reordering entries changes what a number means.
    Cmb1[1] = new QComboBox(Frm[1]);
    Cmb1[1]->addItems({QStringLiteral("nur Einheitspreis"), QStringLiteral("Lohn+Sonstiges")});
    Cmb1[2] = new QComboBox(Frm[1]);
    Cmb1[2]->addItems({QStringLiteral("D - Dynamisch"), QStringLiteral("0 - Nachkomma"),
                       QStringLiteral("1 - Nachkomma"), QStringLiteral("2 - Nachkomma"),
                       QStringLiteral("3 - Nachkomma")});
    for (int i = 1; i < 3; ++i) Cmb1[size_t(i)]->setObjectName(QStringLiteral("Cmb1_%1").arg(i));
    Im[2]->setTag(QStringLiteral("#,0.00;;\\ \\"));
    const struct {
        int index;
        QString text;
        QWidget* feld;
    } felder[] = {
        {4, QStringLiteral("Zeichen"), Im[0]},   {5, QStringLiteral("Ort"), Im[1]},
        {6, QStringLiteral("USt in %"), Im[2]},  {7, QStringLiteral("Preisaufteilung"), Cmb1[1]},
        {8, QStringLiteral("Rundung"), Cmb1[2]}, {9, QStringLiteral("Lieferanten UID"), Im[4]},
    };
    zeile = 0;
    for (const auto& f : felder) {
        L[size_t(f.index)] = D::Beschriftung(Frm[1], f.text, f.index);
        f.feld->setParent(Frm[1]);
        einst->addWidget(L[size_t(f.index)], zeile, 0);
        einst->addWidget(f.feld, zeile++, 1);
    }
    L[8]->setToolTip(QStringLiteral("Rundung der Preise bei der Übernahme aus der Preisliste."));
    Cmb1[2]->setToolTip(L[8]->toolTip());
    // The tab order follows the rows of the frame. Left alone, the focus would follow the order of
    // creation, where the text fields come before the combo boxes. Enter sends a Tab and so takes
    // the same path.
    setTabOrder(Im[0], Im[1]);
    setTabOrder(Im[1], Im[2]);
    setTabOrder(Im[2], Cmb1[1]);
    setTabOrder(Cmb1[1], Cmb1[2]);
    setTabOrder(Cmb1[2], Im[4]);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    const QString cmdTexte[] = {QStringLiteral("&Ok"), QStringLiteral("&Abbrechen")};
    for (int i = 0; i < 2; ++i) {
        Cmd[size_t(i)] = new QPushButton(cmdTexte[i], this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[size_t(i)]->setAutoDefault(false);
        knoepfe->addWidget(Cmd[size_t(i)]);
    }
    Cmd[0]->setDefault(true);  // Enter confirms; in an input field it moves on

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Frm[0]);
    haupt->addWidget(Frm[1]);
    haupt->addLayout(knoepfe);
    // The window keeps the size its layout asks for and cannot be resized by dragging.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // Needs all eight entries of CSCmd: 0 to 5 come from the path rows, 6 and 7 from the tab of
    // the customer documents.
    for (int i = 0; i < 8; ++i)
        zk::ConnectCommand(CSCmd[size_t(i)], &QToolButton::clicked, this, [this, i] { CSCmd_Click(i); });
    for (int i = 0; i < 2; ++i)
        zk::ConnectCommand(cmdProfile[size_t(i)], &QPushButton::clicked, this,
                           [this, i] { cmdProfile_Click(i); });
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, &Zk4AnlegenFrm::accept);
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &Zk4AnlegenFrm::abbrechen);
    connect(Spin[0], &QSpinBox::valueChanged, this, &Zk4AnlegenFrm::Spin_Change);
    // Enter moves to the next field; the arrow keys move through the mask rules.
    for (zk::MaskedLineEdit* feld : Im)
        feld->keyDownHandler = [](qint16& keyCode, qint16& shift) {
            // Only Enter without a modifier becomes a Tab. Writing 0 back clears the key, so that
            // the same key press does not also confirm the dialog.
            if (keyCode == 13 && shift == 0) {
                qint16 tab = 9;
                BIBModul01::SendeTaste(tab);
                keyCode = 0;
            }
        };
}

void Zk4AnlegenFrm::showEvent(QShowEvent* event) {
    // Loads before the base class handles the event, so that the controls have their values when
    // the window appears.
    Form_Load();
    QDialog::showEvent(event);
}

void Zk4AnlegenFrm::Form_Load() {
    // A window can be shown more than once; a second load would overwrite what the user has typed
    // since.
    if (geladen_) return;
    geladen_ = true;
    ProjekteFenster::QuickMenueWeg();
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
    CSCmd[4]->setEnabled(ProjekteFenster::PreislisteAnlegenMoeglich());
    // laden() has to fill logik_ first, since anzeigen() only copies from it.
    logik_.laden();
    anzeigen();
}

// Writes the state of logik_ over whatever the controls hold, so a caller that follows a user
// action runs uebernehmen() before it. The labels are output only and are not read back.
void Zk4AnlegenFrm::anzeigen() {
    L[1]->setText(logik_.projekt);
    L[3]->setText(logik_.preisliste);
    L[13]->setText(logik_.druckformulare);
    L[17]->setText(logik_.adressdaten);
    L[19]->setText(logik_.strukturDatei);
    L[20]->setText(logik_.zielordner);
    {
        // Without the blocker the new value would emit valueChanged and hand the logic its own
        // value back as a change by the user.
        const QSignalBlocker stumm(Spin[0]);
        Spin[0]->setValue(logik_.kommastellen);
    }
    Spin[0]->setEnabled(logik_.kommastellenAktiv);
    // An index other than 1 shows variant 1. Checking one radio button unchecks the other, because
    // both have the same parent.
    optRabBer[size_t(logik_.rabBerIndex == 1 ? 1 : 0)]->setChecked(true);
    for (QRadioButton* b : optRabBer) b->setEnabled(!logik_.eckdatenGesperrt);
    Im[3]->setEnabled(!logik_.eckdatenGesperrt);
    Im[3]->setBoxText(logik_.waehrung);
    Im[0]->setBoxText(logik_.zeichen);
    Im[1]->setBoxText(logik_.ort);
    Im[2]->setBoxText(logik_.mwst);
    Im[4]->setBoxText(logik_.lieferantenUid);
    Cmb1[1]->setCurrentIndex(logik_.preisAufteilung);
    Cmb1[2]->setCurrentIndex(logik_.rundung);
    ChkKundenOrd->setChecked(logik_.kundenOrdner);
}

// Reads back the fields the user edits directly. The decimals are not among them because
// Spin_Change() hands them over at once, nor are the paths, which change only through the button
// commands.
void Zk4AnlegenFrm::uebernehmen() {
    logik_.waehrung = Im[3]->boxText();
    logik_.rabBerIndex = optRabBer[1]->isChecked() ? 1 : 0;
    logik_.zeichen = Im[0]->boxText();
    logik_.ort = Im[1]->boxText();
    logik_.mwst = Im[2]->boxText();
    logik_.lieferantenUid = Im[4]->boxText();
    logik_.preisAufteilung = Cmb1[1]->currentIndex();
    logik_.rundung = Cmb1[2]->currentIndex();
    logik_.kundenOrdner = ChkKundenOrd->isChecked();
}

void Zk4AnlegenFrm::CSCmd_Click(int index) {
    // The edits go first: anzeigen() at the end rewrites the fields, and text typed before the
    // click would be lost.
    uebernehmen();
    switch (index) {
        case 0: logik_.projektAuswaehlenDialog(); break;
        case 1: logik_.projektAnlegenDialog(); break;
        case 2: logik_.preislisteAuswaehlenDialog(); break;
        case 3: logik_.druckformulareDialog(); break;
        case 4:
            ProjekteFenster::PreislisteAnlegen();
            // The price list is created outside logik_ and its name is left in the session, so the
            // logic's copy is brought into line here. After a cancel the session still holds the
            // old name.
            logik_.preisliste = zk::currentProject().gPreisliste;
            break;
        case 5: logik_.adressdatenDialog(); break;
        case 6: logik_.strukturDateiDialog(); break;
        case 7: logik_.zielordnerDialog(); break;
        default: return;
    }
    anzeigen();
}

void Zk4AnlegenFrm::cmdProfile_Click(int index) {
    // Puts the typed values into logik_ before a profile is saved from it; after a load anzeigen()
    // shows what the profile brought.
    uebernehmen();
    if (index == 0)
        logik_.profilLadenDialog();
    else
        logik_.profilSpeichernDialog();
    anzeigen();
}

void Zk4AnlegenFrm::Spin_Change(int wert) {
    // The logic decides whether the new number counts. If the user goes from 2 to 3 and
    // kommastellen stays 2, the field is set back to 2, with signals blocked so that the
    // correction does not arrive here as another change.
    logik_.kommastellenGeaendert(static_cast<qint16>(wert));
    if (Spin[0]->value() != logik_.kommastellen) {
        const QSignalBlocker stumm(Spin[0]);
        Spin[0]->setValue(logik_.kommastellen);
    }
}

void Zk4AnlegenFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ProjekteFenster::HilfeZeigen(objectName());
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);  // Escape: reject()
}

void Zk4AnlegenFrm::accept() {
    logik_.uebernahme = true;
    schliessen(QDialog::Accepted);
}

void Zk4AnlegenFrm::reject() {
    // The edits are kept although the result is Rejected, so the result code alone does not tell a
    // caller whether values were taken over.
    logik_.uebernahme = true;
    schliessen(QDialog::Rejected);
}

void Zk4AnlegenFrm::abbrechen() {
    // The controls are read before logik_.abbrechen(), so that it finds the current entries;
    // schliessen() reads them again only if the flag is still set.
    uebernehmen();
    logik_.abbrechen();
    schliessen(QDialog::Rejected);
}

void Zk4AnlegenFrm::schliessen(int ergebnis) {
    // The take-over, logik_.schliessen() and the return of the quick menu run once; a further call
    // only sets the result again.
    if (!geschlossen_) {
        geschlossen_ = true;
        // Has to come before logik_.schliessen(), which would otherwise work without the user's
        // latest edits.
        if (logik_.uebernahme) uebernehmen();
        logik_.schliessen();
        ProjekteFenster::QuickMenueHer();
    }
    // Set before done(), which hides the window and emits finished(), so that code reacting to the
    // signal already finds the result.
    setProperty("zkResult", ergebnis);
    QDialog::done(ergebnis);
}

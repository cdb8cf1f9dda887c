// The appointment window's course: loading, the activation that reads the
// appointment, saving, closing, the commands (address searches, the contact
// list, the country search, text modules, spelling check, the address editor,
// the copy into the contacts) and the keys its event filter sees first.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "addresses/ui/AdressFenster.h"
#include "addresses/ui/TextControlHelpers.h"
#include "appointments/core/TerminKontakte.h"
#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "documents/ui/KopfFensterBefehle.h"
#include "documents/ui/KopfFensterOeffnen.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/ComboArrowKeys.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4TerminKopfFrmAblaufDetail {

using K = Zk4TerminKopfLogik;

}  // namespace Zk4TerminKopfFrmAblaufDetail

// ---- Loading, activation, saving ----------------------------------------------------

bool Zk4TerminKopfFrm::Form_Load() {
    // Stays false until the files are open. schliessenAufhalten checks it, so a window whose
    // loading failed closes without trying to save.
    FormGeladen_ = false;
    DokumentGeben(*logik_);
    // Saving is the default: closing by any way other than "&Abbrechen" writes the appointment.
    logik_->SpeichernBeimSchliessen = true;
    if (!geoeffnet(logik_->oeffnen(), false)) return false;
    // Nothing can be typed into the page before an appointment has been read; Form_Activate hands
    // the panel to gelesen.
    SSPan1->setEnabled(false);
    FormGeladen_ = true;
    return true;
}

void Zk4TerminKopfFrm::Form_Activate() {
    if (!aktivierungBeginnen()) return;
    // What the user typed is fetched first and the logic works on a copy. werte_ takes the copy
    // over only in the callback that also shows it, so the values held and the boxes stay in step.
    maskeLesen();
    TerminKopfWerte werte = werte_;
    const bool bleibt = gelesen(
        logik_->aktivieren(werte), *TabStrip1, *SSPan1,
        [&] {
            werte_ = werte;
            maskeZeigen();
        },
        [this] { BIBModul01::SetFocusSafe(Im[Zk4TerminKopfLogik::ImADat]); });
    // When gelesen reports that the window does not stay, nothing more of it is touched.
    if (!bleibt) return;
    pCurrSaNr = logik_->pCurrSaNr;
    ToolbarStatus(QApplication::focusWidget());
}

// The record's texts come at their full width, blanks behind: the box shows
// them from their beginning, not scrolled to their end.
void Zk4TerminKopfFrm::feldZeigen(int im) {
    Im[size_t(im)]->setBoxText(werte_.Im[size_t(im)]);
    Im[size_t(im)]->setCursorPosition(0);
}

void Zk4TerminKopfFrm::maskeZeigen() {
    for (int i = 0; i < TerminKopfWerte::kEingaben; ++i) feldZeigen(i);
    for (int i = 0; i < 2; ++i) Cmb1[size_t(i)]->setCurrentIndex(werte_.Cmb1[size_t(i)]);
    frm[0]->setTitle(werte_.Rahmen);
    L18->setText(werte_.L18);
    // An unchanged note is left alone, because setPlainText would drop its undo history and move
    // the cursor.
    if (Txt->toPlainText() != werte_.Notiz) {
        Txt->setPlainText(werte_.Notiz);
        QTextCursor c = Txt->textCursor();
        c.setPosition(0);
        Txt->setTextCursor(c);
    }
}

// The counterpart of maskeZeigen: brings werte_ up to what the controls show. Methods that hand
// werte_ to the logic call it first, otherwise they would work with old input.
void Zk4TerminKopfFrm::maskeLesen() {
    felder_.speichern(werte_.Im);
    // A list without a selection reports -1, which is stored as 0, the first entry.
    for (int i = 0; i < 2; ++i) werte_.Cmb1[size_t(i)] = std::max(0, Cmb1[size_t(i)]->currentIndex());
    werte_.L18 = L18->text();
    werte_.Notiz = Txt->toPlainText();
}

// Writes the appointment as it stands in the window. Before a successful reading, or after the
// record was lost, it returns Fehler without touching the file, so empty boxes cannot overwrite a
// record.
Zk4TerminKopfLogik::Gespeichert Zk4TerminKopfFrm::Speichern() {
    if (!geladen_ || verloren_) return Zk4TerminKopfLogik::Gespeichert::Fehler;
    // Taking the focus away lets the box finish its input first. If the customer number was just
    // typed, nummerVerlassen brings in its address before the boxes are read; without this the old
    // address would be saved beside the new number.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && feldIndex(fokus) >= 0) fokus->clearFocus();
    maskeLesen();
    const Zk4TerminKopfLogik::Gespeichert g = logik_->TerminSchreiben(werte_);
    pCurrSaNr = logik_->pCurrSaNr;
    return g;
}

bool Zk4TerminKopfFrm::schliessenAufhalten() {
    // The appointment is closed by itself first, never by the main window
    // on its way out: the main window stays open as well.
    if (zk::MainWindowService::current().hauptfensterSchliesst()) {
        // Brings this window to the front, so the user sees which one the message is about.
        if (QMdiSubWindow* rahmen = zk::KindFensterRahmen(*this); rahmen && rahmen->mdiArea())
            rahmen->mdiArea()->setActiveSubWindow(rahmen);
        zk::Interaction::current().messageBox(
            {zk::Txt(87600), QStringLiteral("Terminkopfdaten"), zk::MsgStyle::vbExclamation});
        return true;
    }
    // A note the chain refused keeps the window open with its text.
    return FormGeladen_ && logik_->SpeichernBeimSchliessen && geladen_ && !verloren_ &&
           Speichern() == Zk4TerminKopfLogik::Gespeichert::NotizFehler;
}

void Zk4TerminKopfFrm::entladen() {
    // The logic is closed from here on. Saving therefore belongs in schliessenAufhalten, not here.
    logik_->schliessen();
    adressverwaltungSchliessen(true);
    zk::MainWindowService::current().QMggfHer();
    abmelden();
}

// ---- Commands -----------------------------------------------------------------------

void Zk4TerminKopfFrm::ToolbarStatus(QWidget* fokus) {
    // Both searches are switched off first, so the return below leaves them off when nothing has
    // the focus or the focus is in another window.
    menBA[0]->setEnabled(false);
    menBA[1]->setEnabled(false);
    if (!fokus || fokus->window() != window()) return;
    // -1 can mean two things here: the note (or a direct child of it) or a control that is no box
    // at all. The first goes on to FokusVon as -1, the second becomes Anderes, and a box passes
    // its own number.
    const int im = fokus == Txt || fokus->parentWidget() == Txt ? -1 : feldIndex(fokus);
    const Zk4TerminKopfLogik::Fokus art = im == -1 && fokus != Txt && fokus->parentWidget() != Txt
                                              ? Zk4TerminKopfLogik::Fokus::Anderes
                                              : Zk4TerminKopfLogik::FokusVon(im);
    const Zk4TerminKopfLogik::Zustand z = Zk4TerminKopfLogik::ZustandVon(art);
    menBA[0]->setEnabled(z.menBA0);
    menBA[1]->setEnabled(z.menBA1);
    // The tab sets "F2" into the menu's shortcut column. An empty caption leaves the present text
    // as it is.
    if (!z.menBA0Caption.isEmpty()) menBA[0]->setText(z.menBA0Caption + QStringLiteral("\tF2"));
    std::vector<zk::grid::ToolbarZeile> leer;
    BIBModul01::L_ToolbarAufbauen(2, *ToBa1, leer, z.muster);
    // Comes after the pattern, which sets the states of the whole toolbar and could switch the
    // button on again.
    if (!KopfFensterBefehle::AdressenDa())
        if (auto* item = ToBa1->itemByKey(QStringLiteral("ID_ADR"))) ToBa1->setEnabled(*item, false);
}

// F2 in a date opens the calendar, F2 and F3 in the address the address
// search, F2 anywhere else but a box a text module into the note.
void Zk4TerminKopfFrm::suchenAnlegen() {
    enum class Suche { Keine, Datum, Adresse, Textbaustein };
    using L = Zk4TerminKopfLogik;
    // Picks the search from the box and the key; `im` is negative outside the boxes. The address
    // test is a range, so a box numbered between ImKdNr and ImFax takes part by its number alone.
    // F3 in a date finds nothing: the first test answers Keine.
    suchen_.anlegen([](int im, int, bool f3) {
        if (im == L::ImADat || im == L::ImTDat) return int(f3 ? Suche::Keine : Suche::Datum);
        if (im >= L::ImKdNr && im <= L::ImFax) return int(Suche::Adresse);
        return int(im < 0 && !f3 ? Suche::Textbaustein : Suche::Keine);
    });
    suchen_.suche(Suche::Datum,
                  [this](KopfSuchen::Taste, int im, int) { KopfFensterTeile::DatumSuchen(*Im[size_t(im)]); });
    suchen_.suche(Suche::Adresse, [this](KopfSuchen::Taste taste, int im, int) {
        LetzterFokus_ = Im[size_t(im)];
        adresseSuchen(taste);
    });
    suchen_.suche(Suche::Textbaustein, [this](KopfSuchen::Taste, int, int) {
        KopfFensterTeile::TextbausteinEinfuegen(*Txt, QStringLiteral("  X    "));
    });
}

void Zk4TerminKopfFrm::Cmd_Click(int index) {
    // Set before closing, because schliessenAufhalten reads it on the way: with index 1 its
    // condition ends at this flag and Speichern is not called.
    logik_->SpeichernBeimSchliessen = index == 0;
    schliessen();
}

void Zk4TerminKopfFrm::adresseSuchen(KopfSuchen::Taste taste) {
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(
        KopfFensterBefehle::AdressSucheVon(taste), zk::QPRTrim(Im[Zk4TerminKopfLogik::ImKdNr]->boxText()));
    // Both are required: a confirmed choice and a record number above 0.
    if (wahl.pOk && wahl.pAdrSaNr > 0) AdresseUebernehmen(wahl.pAdrSaNr);
}

void Zk4TerminKopfFrm::AdresseUebernehmen(qint32 satzNr) {
    // Reads the boxes first, so that input in fields the address does not fill survives.
    // Afterwards just the boxes 3 to 11 without 6, and 17, are shown again; if the logic comes to
    // fill another field, it has to join this list and the one in nummerVerlassen.
    maskeLesen();
    if (!logik_->AdresseUebernehmen(satzNr, werte_)) return;
    for (int i : {3, 4, 5, 7, 8, 9, 10, 11, 17}) feldZeigen(i);
    L18->setText(werte_.L18);
    // Leaving the number box now takes nothing over again.
    felder_.eintrittSetzen(Zk4TerminKopfLogik::ImKdNr, werte_.Im[Zk4TerminKopfLogik::ImKdNr]);
}

void Zk4TerminKopfFrm::CSCmd_Click(int index) {
    if (index == 1) {
        KopfFensterTeile::LaenderWaehlen(logik_->adressen(), *Im[Zk4TerminKopfLogik::ImLand], *L18);
        return;
    }
    AdTx01::AnspPersListe(logik_->adressen(), Im[Zk4TerminKopfLogik::ImKdNr]->boxText(), *List,
                          Im[Zk4TerminKopfLogik::ImZHd]);
    // Lifts the list above the neighbouring controls, which could otherwise cover it.
    List->raise();
}

void Zk4TerminKopfFrm::TerminInKontakte() {
    // The contact is made from what the window shows now, saved or not. Date and time are those of
    // the appointment (ImTDat, ImTZeit), not the date of the order.
    maskeLesen();
    TerminKontakte::Eingaben e;
    e.kdNr = werte_.Im[Zk4TerminKopfLogik::ImKdNr];
    e.datum = werte_.Im[Zk4TerminKopfLogik::ImTDat];
    e.zeit = werte_.Im[Zk4TerminKopfLogik::ImTZeit];
    e.notiz = werte_.Notiz;
    e.zHd = werte_.Im[Zk4TerminKopfLogik::ImZHd];
    e.erlediger = werte_.Im[Zk4TerminKopfLogik::ImTErl];
    (void)TerminKontakte::TerminInKontakte(logik_->adressen(), e);
}

void Zk4TerminKopfFrm::adressverwaltung() {
    // Without the address editor nothing happens, not even the save.
    if (!KopfFensterBefehle::AdressenDa()) return;
    // Saved first; the next activation reads what the address editor left.
    maskeLesen();
    (void)logik_->FuerAdressenSpeichern(werte_);
    pCurrSaNr = logik_->pCurrSaNr;
    KopfFensterBefehle::AdressenOeffnen(adressverwaltung_, Im[Zk4TerminKopfLogik::ImKdNr]->boxText());
}

// ---- Keys and focus --------------------------------------------------------------------

bool Zk4TerminKopfFrm::feldWahlFrei() const {
    const int im = feldIndex(QApplication::focusWidget());
    return im == Zk4TerminKopfLogik::ImZHd || im == Zk4TerminKopfLogik::ImLand;
}

void Zk4TerminKopfFrm::feldWahl() {
    // Relies on feldWahlFrei having let only the contact person and the country through: whatever
    // is not the contact person is treated as the country.
    CSCmd_Click(feldIndex(QApplication::focusWidget()) == Zk4TerminKopfLogik::ImZHd ? 0 : 1);
}

bool Zk4TerminKopfFrm::feldTaste(int im, QKeyCombination taste) {
    return KopfFensterTeile::LeerenOderWeiter(taste, [this, im] {
        maskeLesen();
        // False means the field was not emptied, and the box stays as it is. Otherwise the box and
        // the country name are both shown anew, since the name depends on the code.
        if (!Zk4TerminKopfLogik::FeldLeeren(im, werte_)) return false;
        Im[size_t(im)]->setBoxText(werte_.Im[size_t(im)]);
        L18->setText(werte_.L18);
        return true;
    });
}

// The boxes, the note, the lists and the buttons set the commands' states;
// leaving the number, once the appointment was read, takes a typed address over.
void Zk4TerminKopfFrm::fokusAnlegen() {
    fokus_.anlegen({.befehle = [this](QObject* o) { ToolbarStatus(qobject_cast<QWidget*>(o)); },
                    .verlassen = false,
                    .nurGeladen = true});
    // The lists and buttons are no boxes and are added one by one. Their pointers are read right
    // here, which is why the constructor calls this after aufbauen.
    for (const QObject* o : {static_cast<QObject*>(Cmb1[0]), static_cast<QObject*>(Cmb1[1]),
                             static_cast<QObject*>(Cmd[0]), static_cast<QObject*>(Cmd[1])})
        fokus_.auch(o);
    fokus_.verlassen(Zk4TerminKopfLogik::ImKdNr, [this](int) { nummerVerlassen(); });
}

void Zk4TerminKopfFrm::nummerVerlassen() {
    maskeLesen();
    // The logic compares with the number the box held on entry and fills a copy. If the number is
    // unchanged or unknown, the copy is dropped and the address in the window stays.
    TerminKopfWerte neu = werte_;
    if (logik_->NummerGetippt(felder_.beimEintritt(Zk4TerminKopfLogik::ImKdNr), neu)) {
        werte_ = neu;
        for (int i : {3, 4, 5, 7, 8, 9, 10, 11, 17}) feldZeigen(i);
        L18->setText(werte_.L18);
        // The number just taken over becomes the new starting value, so leaving the box again
        // without a change does not overwrite an address edited by hand in the meantime.
        felder_.eintrittSetzen(Zk4TerminKopfLogik::ImKdNr, werte_.Im[Zk4TerminKopfLogik::ImKdNr]);
    }
}

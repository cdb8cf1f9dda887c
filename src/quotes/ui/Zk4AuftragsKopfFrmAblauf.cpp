// The order header window's course: loading, activation (from its child-
// window frame inside the main window's area), the values into the controls
// and back, the tab switch, the save step and closing.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <vector>

#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "quotes/core/AnbotsKopfRegeln.h"
#include "quotes/core/AuftragsKopfLogik.h"
#include "quotes/core/AuftragsKopfRegeln.h"
#include "quotes/ui/Zk4AuftragsKopfFrm.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

// ---- Loading and activation -------------------------------------------------------

bool Zk4AuftragsKopfFrm::Form_Load() {
    FormGeladen_ = false;
    SpeichernJN_ = true;
    DokumentGeben(*logik_);
    logik_->SpeichernJN = true;
    if (!geoeffnet(logik_->oeffnen())) return false;
    KopfFensterTeile::TexteVorbereiten(
        {KopfFensterTeile::TextSeite{nullptr, Txt1[0], TXRuler1[0], TXStatBar1[0], TxtBut1},
         KopfFensterTeile::TextSeite{nullptr, Txt1[1], TXRuler1[1], TXStatBar1[1], nullptr}});
    for (auto* t : Txt1) t->setEnabled(false);
    KopfFensterTeile::KundenuebersichtBeachten(*ToBa);
    zk::MainWindowService::current().QMggfWeg();
    lueckenAnmelden(false);
    FormGeladen_ = true;
    SSTab->setCurrentIndex(0);
    SSTab_Click(AnbotsKopfRegeln::kTabKopfdaten);
    return true;
}

bool Zk4AuftragsKopfFrm::kopfLesen() {
    AuftragsKopfWerte werte;
    // Back from an editor that may have changed the header: it is read anew.
    if (gang_.neuLesen()) logik_->KopfNeuLaden = true;
    return gelesen(logik_->aktivieren(werte), [&] {
        werte_ = werte;
        maskeZeigen();
        nurLesenZeigen();
    });
}

// ---- The values in and out --------------------------------------------------------

void Zk4AuftragsKopfFrm::maskeZeigen() {
    const bool vorher = zeigt_;
    zeigt_ = true;
    felder_.laden(werte_.Im);
    L[1]->setText(werte_.L1);
    L[4]->setText(werte_.L4);
    L[15]->setText(werte_.L15);
    L[22]->setText(werte_.L22);
    for (int i : {0, 2, 3}) {
        QComboBox& c = *Cmb1[size_t(i)];
        const int index = werte_.Cmb1[size_t(i)];
        // A stored value outside the list shows its number.
        c.setCurrentIndex(index >= 0 && index < c.count() ? index : -1);
        c.setPlaceholderText(index >= 0 && index < c.count() ? QString() : QString::number(index));
    }
    Chk[0]->setChecked(werte_.Chk[0] == 1);
    Chk[1]->setChecked(werte_.Chk[1] == 1);
    Chk[1]->setEnabled(logik_->Chk1Frei());
    for (int k = 0; k < 2; ++k) texte_.laden(k, werte_.Txt[size_t(k)], k == 0);
    for (auto* s : TXStatBar1) s->refresh();
    TxtBut1->refresh();
    zeigt_ = vorher;
}

void Zk4AuftragsKopfFrm::maskeLesen() {
    felder_.speichern(werte_.Im);
    werte_.L4 = L[4]->text();
    werte_.L15 = L[15]->text();
    for (int i : {0, 2, 3}) {
        // A list the user never touched keeps a stored number outside it.
        if (Cmb1[size_t(i)]->currentIndex() >= 0) werte_.Cmb1[size_t(i)] = Cmb1[size_t(i)]->currentIndex();
    }
    for (int i = 0; i < 2; ++i) werte_.Chk[size_t(i)] = Chk[size_t(i)]->isChecked() ? 1 : 0;
    for (int k = 0; k < 2; ++k) werte_.Txt[size_t(k)] = texte_.speichern(k, k == 0);
}

bool Zk4AuftragsKopfFrm::StatusChanged() const {
    const int gewaehlt = Cmb1[0]->currentIndex();
    return gewaehlt >= 0 && logik_->StatusChanged(gewaehlt);
}

void Zk4AuftragsKopfFrm::nurLesenZeigen() {
    const bool aus = logik_->nurLesen();
    felder_.sperren(aus);
    if (aus) {
        for (QWidget* w : std::initializer_list<QWidget*>{CSCmd[0], CSCmd[1], Cmb1[0], Cmb1[2], Cmb1[3],
                                                          Chk[0], Chk[1], Cmd[1], Txt1[0], Txt1[1]})
            w->setEnabled(false);
    }
    for (auto* t : Txt1) t->setReadOnly(aus);
}

// ---- Tabs ---------------------------------------------------------------------------

int Zk4AuftragsKopfFrm::aktuellerTab() const { return SSTab->currentIndex() + 1; }

void Zk4AuftragsKopfFrm::SSTab_Click(int tab) {
    // Both texts stay in their controls; the save writes them.
    for (QGroupBox* f : frm) f->setEnabled(false);
    for (auto* t : Txt1) t->setEnabled(false);
    leisteSetzen(AnbotsKopfRegeln::LeisteFuerTab(tab));
    if (tab == AnbotsKopfRegeln::kTabKopfdaten) {
        for (QGroupBox* f : frm) f->setEnabled(true);
        BIBModul01::SetFocusSafe(Im[0]);
    } else {
        zk::richtext::RichTextControl& t = *Txt1[size_t(tab - 2)];
        t.setEnabled(!logik_->nurLesen());
        BIBModul01::SetFocusSafe(&t);
    }
    BefehleFreigeben();
}

// ---- Saving and closing -----------------------------------------------------------

AuftragsKopfLogik::Gespeichert Zk4AuftragsKopfFrm::KopfSpeichern(AuftragsKopfLogik::Anlass anlass) {
    maskeLesen();
    logik_->SpeichernJN = SpeichernJN_;
    const AuftragsKopfLogik::Gespeichert g = logik_->KopfSchreiben(werte_, texte_.marken<2>(), anlass);
    pCurrSaNr = logik_->pCurrSaNr;
    return g;
}

void Zk4AuftragsKopfFrm::entladen() {
    // Closing cannot be stopped: a failed save has been told by the logic or the storage layer.
    if (geladen_ && !verloren_) (void)KopfSpeichern(AuftragsKopfLogik::Anlass::Schliessen);
    logik_->schliessen();
    LueckenAbmelden();
    abmelden();
}

// The invoice header window's course: loading, activation, the values into
// the controls and back, the read-only states, the tab switch, the save step
// and closing (with the CRM stage of an invoice newly sent).
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "documents/core/KopfRegeln.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "invoices/core/RechnungsKopfRegeln.h"
#include "invoices/ui/Zk4RechKopfFrm.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

// ---- Loading and activation -------------------------------------------------------

bool Zk4RechKopfFrm::Form_Load() {
    FormGeladen_ = false;
    SpeichernJN_ = true;
    DokumentGeben(*logik_);
    logik_->SpeichernJN = true;
    if (!geoeffnet(logik_->oeffnen())) return false;
    for (int k = 0; k < kTexte; k += 2)
        KopfFensterTeile::TexteVorbereiten(
            {KopfFensterTeile::TextSeite{nullptr, Txt1[size_t(k)], TXRuler1[size_t(k)], TXStatBar1[size_t(k)],
                                         TxtBut1[size_t(k)]},
             KopfFensterTeile::TextSeite{nullptr, Txt1[size_t(k + 1)], TXRuler1[size_t(k + 1)],
                                         TXStatBar1[size_t(k + 1)], nullptr}});
    // All four texts are rich text in the text font, each with its button bar.
    for (int k = 0; k < kTexte; ++k) {
        if (!zk::printSettings().glPPLTxtFont.isEmpty())
            Txt1[size_t(k)]->setFontName(zk::printSettings().glPPLTxtFont);
        TxtBut1[size_t(k)]->setControl(Txt1[size_t(k)]);
        TxtBut1[size_t(k)]->refresh();
        Txt1[size_t(k)]->setEnabled(false);
    }
    KopfFensterTeile::KundenuebersichtBeachten(*ToBa);
    zk::MainWindowService::current().QMggfWeg();
    FormGeladen_ = true;
    SSTab->setCurrentIndex(0);
    SSTab_Click(RechnungsKopfRegeln::kTabKopfdaten);
    return true;
}

void Zk4RechKopfFrm::Form_Activate() {
    if (!aktivierungBeginnen()) return;
    RechnungsKopfWerte werte;
    // Back from an editor that may have changed the header: it is read anew.
    if (gang_.neuLesen()) logik_->KopfNeuLaden = true;
    // Nothing to edit: the window goes without saving (the user was told why).
    if (!gelesen(logik_->aktivieren(werte), [&] {
            werte_ = werte;
            maskeZeigen();
            sperrenZeigen();
        }))
        return;
    pCurrSaNr = logik_->pCurrSaNr;
    BefehleFreigeben();
}

// ---- The values in and out --------------------------------------------------------

void Zk4RechKopfFrm::maskeZeigen() {
    const bool vorher = zeigt_;
    zeigt_ = true;
    felder_.laden(werte_.Im);
    LNr->setText(werte_.Nr);
    LBauVorh->setText(werte_.BauVorhName);
    LRLand->setText(werte_.RLandName);
    LLLand->setText(werte_.LLandName);
    LWaehrung->setText(zk::currentProject().gProjWaehrung);
    LKategorie->setText(werte_.KdKategorie);
    LKundeSeit->setText(werte_.KdSeit);
    LManStuf->setText(werte_.ManStuf);
    LManDat->setText(werte_.ManDat);
    const std::array<int, 2> listen{werte_.pa, werte_.Rund};
    for (int i = 0; i < 2; ++i) {
        QComboBox& c = *Cmb[size_t(i)];
        const int index = listen[size_t(i)];
        c.setCurrentIndex(index >= 0 && index < c.count() ? index : -1);
        c.setPlaceholderText(index >= 0 && index < c.count() ? QString() : QString::number(index));
    }
    Chk[0]->setChecked(werte_.RabJN);
    Chk[1]->setChecked(werte_.RabShow);
    Chk[2]->setChecked(werte_.VersFlag);
    Chk[3]->setChecked(werte_.ManMa);
    for (int k = 0; k < kTexte; ++k) texte_.laden(k, werte_.Txt[size_t(k)], true);
    for (auto* s : TXStatBar1) s->refresh();
    for (auto* b : TxtBut1) b->refresh();
    zeigt_ = vorher;
}

void Zk4RechKopfFrm::maskeLesen() {
    felder_.speichern(werte_.Im);
    werte_.BauVorhName = LBauVorh->text();
    werte_.RLandName = LRLand->text();
    werte_.LLandName = LLLand->text();
    werte_.KdKategorie = LKategorie->text();
    werte_.KdSeit = LKundeSeit->text();
    if (Cmb[0]->currentIndex() >= 0) werte_.pa = Cmb[0]->currentIndex();
    if (Cmb[1]->currentIndex() >= 0) werte_.Rund = Cmb[1]->currentIndex();
    werte_.RabJN = Chk[0]->isChecked();
    werte_.RabShow = Chk[1]->isChecked();
    werte_.VersFlag = Chk[2]->isChecked();
    werte_.ManMa = Chk[3]->isChecked();
    for (int k = 0; k < kTexte; ++k) werte_.Txt[size_t(k)] = texte_.speichern(k, true);
}

const RechnungsKopfWerte& Zk4RechKopfFrm::werte() {
    if (geladen_) maskeLesen();
    return werte_;
}

bool Zk4RechKopfFrm::nurLesen() const { return logik_->nurLesen(); }

bool Zk4RechKopfFrm::felderGesperrt() const { return logik_->nurLesen() || logik_->versandtGesperrt(); }

void Zk4RechKopfFrm::sperrenZeigen() {
    const bool aus = felderGesperrt();
    felder_.sperren(aus);
    if (aus) {
        for (QWidget* w : std::initializer_list<QWidget*>{CSCmd[0], CSCmd[1], Cmb[0], Cmb[1], Chk[0], Chk[1]})
            w->setEnabled(false);
    }
    // A read-only window writes nothing: its Cancel is its Ok.
    if (logik_->nurLesen()) {
        for (QWidget* w : std::initializer_list<QWidget*>{Chk[2], Chk[3], Cmd[1]}) w->setEnabled(false);
    }
    // Under the law a sent mark stays.
    Chk[2]->setEnabled(!logik_->nurLesen() && !(logik_->gesetzEin() && werte_.VersFlag));
    for (auto* t : Txt1) t->setReadOnly(aus);
    for (auto* b : TxtBut1) b->setEnabled(!aus);
}

// ---- Tabs ---------------------------------------------------------------------------

int Zk4RechKopfFrm::aktuellerTab() const { return SSTab->currentIndex() + 1; }

void Zk4RechKopfFrm::SSTab_Click(int tab) {
    for (QGroupBox* f : frm) f->setEnabled(false);
    for (auto* t : Txt1) t->setEnabled(false);
    const int text = RechnungsKopfRegeln::TextVonTab(tab);
    leisteSetzen(text < 0 ? KopfRegeln::kLeisteKopfdaten : KopfRegeln::kLeisteText);
    if (text < 0) {
        for (QGroupBox* f : frm) f->setEnabled(true);
        BIBModul01::SetFocusSafe(Im[0]);
    } else {
        zk::richtext::RichTextControl& t = *Txt1[size_t(text)];
        t.setEnabled(!felderGesperrt());
        BIBModul01::SetFocusSafe(&t);
    }
    BefehleFreigeben();
}

// ---- Saving and closing -----------------------------------------------------------

RechnungsKopfLogik::Gespeichert Zk4RechKopfFrm::KopfSpeichern(RechnungsKopfLogik::Anlass anlass) {
    maskeLesen();
    logik_->SpeichernJN = SpeichernJN_;
    const RechnungsKopfLogik::Gespeichert g = logik_->KopfSchreiben(werte_, texte_.marken<kTexte>(), anlass);
    pCurrSaNr = logik_->pCurrSaNr;
    return g;
}

void Zk4RechKopfFrm::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }

void Zk4RechKopfFrm::entladen() {
    // Closing cannot be stopped: a failed save has been told by the logic or the storage layer.
    if (geladen_ && !verloren_) (void)KopfSpeichern(RechnungsKopfLogik::Anlass::Schliessen);
    // An invoice this window marked as sent: the list tells its opportunity.
    setProperty("NeuVersandt", logik_->neuVersandt());
    logik_->schliessen();
    abmelden();
}

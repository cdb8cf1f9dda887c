// The purchase-order header window's course: loading, activation (from its
// child-window frame inside the main window's area), the values into the
// controls and back, the tab change with the header texts, the save step
// and closing.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "base/core/InputSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "purchaseorders/core/BestKopfRegeln.h"
#include "purchaseorders/core/Zk4BestKopfLogik.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextRuler.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

// ---- Loading and activation -------------------------------------------------------

bool Zk4BestKopfFrm::Form_Load() {
    FormGeladen_ = false;
    SpeichernBeimSchliessen_ = true;
    DokumentGeben(*logik_);
    logik_->SpeichernBeimSchliessen = true;
    if (!geoeffnet(logik_->oeffnen())) return false;
    // The three header texts: an A4 page, the long-text font at 10 points, no tab stops, the window's zoom.
    for (zk::richtext::RichTextControl* t : Txt1) {
        t->resetContents();
        t->setPageWidth(11906);
        t->setPageHeight(16837);
        if (!zk::printSettings().glPPLTxtFont.isEmpty()) t->setFontName(zk::printSettings().glPPLTxtFont);
        t->setFontSize(10);
        for (int i = zk::richtext::RichTextControl::kTabStops; i >= 1; --i) {
            t->setCurrentTab(i);
            t->setTabPosition(0);
        }
        t->setZoom(qRound(t->zoom() * zk::inputSettings().gZoomFaktor));
        t->setModified(false);
    }
    TXStatBar1->setCaptions(zk::Txt(2290), zk::Txt(2285), zk::Txt(2280));
    textFokus(0);
    for (QWidget* p : SSPan) p->setEnabled(false);
    KopfFensterTeile::KundenuebersichtBeachten(*ToBa1);
    zk::MainWindowService::current().QMggfWeg();
    lueckenAnmelden(false);
    FormGeladen_ = true;
    return true;
}

bool Zk4BestKopfFrm::kopfLesen() {
    BestKopfWerte werte;
    // Back from an editor that may have changed the header: it is read anew.
    if (gang_.neuLesen()) logik_->KopfNeuLaden = true;
    return gelesen(logik_->aktivieren(werte), [&] {
        werte_ = werte;
        maskeZeigen();
        nurLesenZeigen();
        geladen_ = true;
        // A fresh load starts on tab 1 in the title.
        TabWaehlen(BestKopfRegeln::kTabKopfdaten);
        BIBModul01::SetFocusSafe(Im[1]);
        BIBModul01::SetFocusSafe(Im[0]);
    });
}

// ---- The values in and out --------------------------------------------------------

void Zk4BestKopfFrm::maskeZeigen() {
    const bool vorher = zeigt_;
    zeigt_ = true;
    felder_.laden(werte_.Im);
    L[1]->setText(werte_.L1);
    L[32]->setText(werte_.L32);
    L[34]->setText(werte_.L34);
    L[36]->setText(werte_.L36);
    L[37]->setText(werte_.L37);
    for (int i : {1, 2, 3}) {
        QComboBox& c = *Cmb1[size_t(i)];
        const int index = werte_.Cmb1[size_t(i)];
        // A stored value outside the list shows its number.
        c.setCurrentIndex(index >= 0 && index < c.count() ? index : -1);
        c.setPlaceholderText(index >= 0 && index < c.count() ? QString() : QString::number(index));
    }
    Chk->setChecked(werte_.Chk[0] == 1);
    Chk1->setChecked(werte_.Chk[1] == 1);
    Chk1->setEnabled(logik_->Chk1Frei());
    for (int b = 1; b <= 3; ++b) felder_.eintrittSetzen(BestKopfFelder::BlockVon(b)->nummer, QString());
    zeigt_ = vorher;
}

void Zk4BestKopfFrm::maskeLesen() {
    felder_.speichern(werte_.Im);
    werte_.L32 = L[32]->text();
    werte_.L34 = L[34]->text();
    werte_.L36 = L[36]->text();
    for (int i : {1, 2, 3}) {
        // A list the user never touched keeps a stored number outside it.
        if (Cmb1[size_t(i)]->currentIndex() >= 0) werte_.Cmb1[size_t(i)] = Cmb1[size_t(i)]->currentIndex();
    }
    werte_.Chk[0] = Chk->isChecked() ? 1 : 0;
    werte_.Chk[1] = Chk1->isChecked() ? 1 : 0;
}

void Zk4BestKopfFrm::nurLesenZeigen() {
    const bool aus = logik_->nurLesen();
    felder_.sperren(aus);
    if (!aus) return;
    // The read-only view lasts until the window closes.
    for (QWidget* w : CSCmd) w->setEnabled(false);
    for (int i : {1, 2, 3}) Cmb1[size_t(i)]->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Chk, Chk1, Cmd[1]}) w->setEnabled(false);
    for (auto* t : Txt1) {
        t->setReadOnly(true);
        t->setEnabled(false);
    }
}

// ---- Tabs and the header texts ----------------------------------------------------

int Zk4BestKopfFrm::aktuellerTab() const {
    return tabs_.gezeigt() > 0 ? tabs_.gezeigt() : TabStrip1->currentIndex() + 1;
}

void Zk4BestKopfFrm::vorTabwechsel(int verlassen) {
    if (verlassen == BestKopfRegeln::kTabKopftext) texteSpeichern();
    if (verlassen >= 1 && verlassen <= 3) SSPan[size_t(verlassen - 1)]->setEnabled(false);
}

void Zk4BestKopfFrm::nachTabwechsel(int tab) {
    SSPan[size_t(tab - 1)]->setEnabled(true);
    setProperty("HelpContextID", BestKopfRegeln::HilfeThema(tab));
    leisteSetzen(BestKopfRegeln::LeisteFuerTab(tab));
    switch (tab) {
        case BestKopfRegeln::kTabKopfdaten: BIBModul01::SetFocusSafe(Im[0]); break;
        case BestKopfRegeln::kTabWeitere: BIBModul01::SetFocusSafe(Im[16]); break;
        default:
            texteLaden();
            BIBModul01::SetFocusSafe(Txt1[0]);
            textFokus(0);
            break;
    }
    ToolBarStatusSetzen();
}

void Zk4BestKopfFrm::texteLaden() {
    if (!logik_->geladen()) return;
    const std::array<QString, BestKopfRegeln::kTexte> texte = logik_->TexteLesen();
    const bool vorher = zeigt_;
    zeigt_ = true;
    for (int k = 0; k < BestKopfRegeln::kTexte; ++k) {
        // A text refused at the last save is still in its control, with its mark.
        if (TextImFenster_[size_t(k)] && texte_.geaendert(k)) continue;
        zk::richtext::RichTextControl& t = *Txt1[size_t(k)];
        if (!texte[size_t(k)].isEmpty()) {
            KopfFensterTeile::TextZeigen(t, texte[size_t(k)], true);
        }
        TextImFenster_[size_t(k)] = true;
        texte_.markieren(k, false);
    }
    zeigt_ = vorher;
    TXStatBar1->refresh();
    TxtBut1->refresh();
}

void Zk4BestKopfFrm::texteSpeichern() {
    std::array<BestKopfText, BestKopfRegeln::kTexte> texte;
    for (int k = 0; k < BestKopfRegeln::kTexte; ++k) {
        zk::richtext::RichTextControl& t = *Txt1[size_t(k)];
        texte[size_t(k)] = {t.text(), KopfFensterTeile::TextNehmen(t, true), texte_.geaendert(k),
                            TextImFenster_[size_t(k)]};
    }
    const auto ergebnis = logik_->TexteSchreiben(texte);
    for (int k = 0; k < BestKopfRegeln::kTexte; ++k) {
        if (!TextImFenster_[size_t(k)]) continue;
        // A refused text stays in its control with its change mark.
        if (ergebnis[size_t(k)] == Zk4BestKopfLogik::Text::Abgelehnt) continue;
        textZuruecksetzen(k);
    }
}

void Zk4BestKopfFrm::textZuruecksetzen(int k) {
    const bool vorher = zeigt_;
    zeigt_ = true;
    zk::richtext::RichTextControl& t = *Txt1[size_t(k)];
    t.resetContents();
    t.setModified(false);
    texte_.markieren(k, false);
    TextImFenster_[size_t(k)] = false;
    zeigt_ = vorher;
}

void Zk4BestKopfFrm::textFokus(int k) {
    zk::richtext::RichTextControl* t = Txt1[size_t(k)];
    TXRuler1->setControl(t);
    TXStatBar1->setControl(t);
    TxtBut1->setControl(t);
    TXStatBar1->refresh();
    TxtBut1->refresh();
    if (auto* item = ToBa1->itemByKey(QStringLiteral("ID_STR")); item && item->action)
        item->action->setChecked(t->controlChars());
}

// ---- Saving and closing -----------------------------------------------------------

Zk4BestKopfLogik::Gespeichert Zk4BestKopfFrm::KopfSpeichern(Zk4BestKopfLogik::Anlass anlass) {
    maskeLesen();
    logik_->SpeichernBeimSchliessen = SpeichernBeimSchliessen_;
    const Zk4BestKopfLogik::Gespeichert g = logik_->KopfSchreiben(werte_, anlass);
    pCurrSaNr = logik_->pCurrSaNr;
    return g;
}

void Zk4BestKopfFrm::entladen() {
    // Closing cannot be stopped: a failed save has been told by the logic or the storage layer.
    if (geladen_ && !verloren_) {
        if (SpeichernBeimSchliessen_) vorTabwechsel(aktuellerTab());
        (void)KopfSpeichern(Zk4BestKopfLogik::Anlass::Schliessen);
    }
    logik_->schliessen();
    LueckenAbmelden();
    BIBModul01::L_FormLayoutSpeichern(*this);
    // The customer overview keeps its address editor.
    if (!BIBModul01::IsFormLoaded(QStringLiteral("Zk4CRMFrm"))) adressverwaltung_.reset();
    KopfFensterTeile::Abgemeldet(pBackForm);
    emit OnFormUnload();
}

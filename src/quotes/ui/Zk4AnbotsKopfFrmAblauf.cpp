// The quote header window's course: loading, activation, the values into
// the controls and back, the tab switch with the two texts, the save step
// and closing.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <vector>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/InputSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "quotes/core/AnbotsKopfLogik.h"
#include "quotes/core/AnbotsKopfRegeln.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextButtonBar.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/RichTextRuler.h"
#include "richtext/ui/RichTextStatusBar.h"
#include "shell/hooks/MainWindowService.h"
#include "texts/core/Tq4RTFTextLogik.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4AnbotsKopfFrmAblaufDetail {

// The calendar-export window of the dialog registry.
const QString kKalender = QStringLiteral("Termin2CDOFrm");

}  // namespace Zk4AnbotsKopfFrmAblaufDetail

// ---- Loading and activation -------------------------------------------------------

bool Zk4AnbotsKopfFrm::Form_Load() {
    FormGeladen_ = false;
    SpeichernJN_ = true;
    DokumentGeben(*logik_);
    logik_->SpeichernJN = true;
    if (!geoeffnet(logik_->oeffnen())) return false;

    // Both text controls: an A4 page, 10 points, no tab stops, the window's zoom.
    KopfFensterTeile::TexteVorbereiten(
        {KopfFensterTeile::TextSeite{nullptr, Txt1[0], TXRuler1[0], TXStatBar1[0], TxtBut1},
         KopfFensterTeile::TextSeite{nullptr, Txt1[1], TXRuler1[1], TXStatBar1[1], nullptr}});

    // The calendar export is offered where its window is there.
    cmdExpOutlook->setVisible(zk::DialogRegistry::current().has(Zk4AnbotsKopfFrmAblaufDetail::kKalender));
    KopfFensterTeile::KundenuebersichtBeachten(*ToBa1);
    const bool intern = logik_->adressen().IntLizVW();
    for (int i : {25, 26}) L[size_t(i)]->setVisible(intern);
    for (int i : {21, 22}) Im[size_t(i)]->setVisible(intern);
    zk::MainWindowService::current().QMggfWeg();
    lueckenAnmelden(false);
    FormGeladen_ = true;
    // The toolbar starts with the states of no particular focus.
    std::vector<zk::grid::ToolbarZeile> leer;
    BIBModul01::L_ToolbarAufbauen(
        2, *ToBa1, leer, AnbotsKopfRegeln::BefehleFuer(AnbotsKopfRegeln::Fokus::Sonstiges, true).leiste);
    BefehleFreigeben();
    return true;
}

bool Zk4AnbotsKopfFrm::kopfLesen() {
    AnbotsKopfWerte werte;
    return gelesen(logik_->aktivieren(werte), [&] {
        zeigt_ = true;
        texte_.unveraendert();
        textGeladen_ = {};
        werte_ = werte;
        maskeZeigen();
        nurLesenZeigen();
        zeigt_ = false;
    });
}

void Zk4AnbotsKopfFrm::aktiviert() {
    TabWaehlen(AnbotsKopfRegeln::kTabKopfdaten);
    BIBModul01::SetFocusSafe(Im[1]);
    BIBModul01::SetFocusSafe(Im[0]);
}

bool Zk4AnbotsKopfFrm::istAktiv() const {
    if (QMdiSubWindow* rahmen = zk::KindFensterRahmen(*this)) {
        QMdiArea* flaeche = rahmen->mdiArea();
        return flaeche && flaeche->activeSubWindow() == rahmen && rahmen->isActiveWindow();
    }
    return isActiveWindow();
}

// ---- The values in and out --------------------------------------------------------

void Zk4AnbotsKopfFrm::maskeZeigen() {
    const bool vorher = zeigt_;
    zeigt_ = true;
    felder_.laden(werte_.Im);
    L[2]->setText(werte_.L2);
    L[18]->setText(werte_.L18);
    L[21]->setText(werte_.L21);
    L[22]->setText(werte_.L22);
    for (int i = 1; i <= 3; ++i) {
        QComboBox& c = *Cmb1[size_t(i)];
        const int index = werte_.Cmb1[size_t(i)];
        // A stored value outside the list shows its number.
        if (index >= c.count() && i == AnbotsKopfLogik::CmbStat) {
            c.setEditable(false);
            c.setCurrentIndex(-1);
            c.setPlaceholderText(QString::number(index));
        } else {
            c.setCurrentIndex(index >= 0 && index < c.count() ? index : -1);
        }
    }
    Chk->setChecked(werte_.Chk == 1);
    Chk1->setChecked(werte_.Chk1 == 1);
    Chk1->setEnabled(Chk->isChecked() && !logik_->nurLesen());
    zeigt_ = vorher;
}

void Zk4AnbotsKopfFrm::maskeLesen() {
    felder_.speichern(werte_.Im);
    werte_.L18 = L[18]->text();
    werte_.L21 = L[21]->text();
    for (int i = 1; i <= 3; ++i) {
        // A list the user never touched keeps a stored number outside it.
        if (Cmb1[size_t(i)]->currentIndex() >= 0) werte_.Cmb1[size_t(i)] = Cmb1[size_t(i)]->currentIndex();
    }
    werte_.Chk = Chk->isChecked() ? 1 : 0;
    werte_.Chk1 = Chk1->isChecked() ? 1 : 0;
}

void Zk4AnbotsKopfFrm::nurLesenZeigen() {
    const bool aus = logik_->nurLesen();
    felder_.sperren(aus);
    for (QWidget* w : std::initializer_list<QWidget*>{CSCmd[0], CSCmd[1], Cmb1[1], Cmb1[2], Cmb1[3],
                                                      cmdExpOutlook, Chk, Chk1, Cmd[1]})
        if (aus) w->setEnabled(false);
    for (auto* t : Txt1) t->setReadOnly(aus);
    if (aus) Chk1->setEnabled(false);
}

void Zk4AnbotsKopfFrm::Chk_Click() {
    if (Chk->isChecked()) {
        Chk1->setEnabled(!logik_->nurLesen());
    } else {
        Chk1->setEnabled(false);
        Chk1->setChecked(false);
    }
}

// ---- Tabs and texts ---------------------------------------------------------------

int Zk4AnbotsKopfFrm::aktuellerTab() const { return TabStrip1->currentIndex() + 1; }

void Zk4AnbotsKopfFrm::TabStrip1_BeforeClick(int tab) {
    if (tab == AnbotsKopfRegeln::kTabKopftext || tab == AnbotsKopfRegeln::kTabNotizen) textMerken(tab - 2);
    if (tab >= 1 && tab <= 3) SSPan[size_t(tab)]->setEnabled(false);
}

void Zk4AnbotsKopfFrm::TabStrip1_Click(int tab) {
    if (tab < 1 || tab > 3) return;
    SSPan[size_t(tab)]->setEnabled(true);
    SSPan[size_t(tab)]->raise();
    setProperty("HelpContextID", AnbotsKopfRegeln::HilfeThema(tab));
    leisteSetzen(AnbotsKopfRegeln::LeisteFuerTab(tab));
    if (tab == AnbotsKopfRegeln::kTabKopfdaten) {
        BIBModul01::SetFocusSafe(Im[0]);
        BefehleFreigeben();
        return;
    }
    textLaden(tab - 2);
}

void Zk4AnbotsKopfFrm::textLaden(int k) {
    zk::richtext::RichTextControl& t = *Txt1[size_t(k)];
    QString text = logik_->TextLesen(AnbotsKopfLogik::Text(k));
    zeigt_ = true;
    // The control shows the text anew; an empty text leaves it empty.
    texte_.laden(k, text, k == 0);
    zeigt_ = false;
    textGeladen_[size_t(k)] = true;
    TXStatBar1[size_t(k)]->refresh();
    if (k == 0) TxtBut1->refresh();
    BIBModul01::SetFocusSafe(&t);
    BefehleFreigeben();
}

void Zk4AnbotsKopfFrm::textMerken(int k) {
    // Kept once per showing: what the control holds afterwards is no text of the quote.
    if (!textGeladen_[size_t(k)]) return;
    textGeladen_[size_t(k)] = false;
    zk::richtext::RichTextControl& t = *Txt1[size_t(k)];
    const QString text = texte_.speichern(k, k == 0);
    if (!logik_->nurLesen()) logik_->TextMerken(AnbotsKopfLogik::Text(k), text, texte_.geaendert(k));
    zeigt_ = true;
    t.resetContents();
    zeigt_ = false;
    texte_.markieren(k, false);
}

// ---- Saving and closing -----------------------------------------------------------

AnbotsKopfLogik::Gespeichert Zk4AnbotsKopfFrm::KopfSpeichern(AnbotsKopfLogik::Anlass anlass) {
    maskeLesen();
    logik_->SpeichernJN = SpeichernJN_;
    const AnbotsKopfLogik::Gespeichert g = logik_->KopfSchreiben(werte_, anlass);
    pCurrSaNr = logik_->pCurrSaNr;
    return g;
}

void Zk4AnbotsKopfFrm::entladen() {
    if (geladen_ && !verloren_) {
        if (SpeichernJN_) TabStrip1_BeforeClick(aktuellerTab());
        // Closing cannot be stopped: a failed save has been told by the logic or the storage layer.
        (void)KopfSpeichern(AnbotsKopfLogik::Anlass::Schliessen);
    }
    logik_->schliessen();
    LueckenAbmelden();
    BIBModul01::L_FormLayoutSpeichern(*this);
    // The address editor goes with this window, unless the customer overview uses it.
    if (!BIBModul01::IsFormLoaded(QStringLiteral("Zk4CRMFrm"))) {
        std::unique_ptr<QObject> adressen = std::move(adressverwaltung_);
        if (!adressen && zk::DialogRegistry::current().has(QStringLiteral("ADRBearbeitenFrm")))
            adressen = zk::DialogRegistry::current().create(QStringLiteral("ADRBearbeitenFrm"));
        if (adressen) QMetaObject::invokeMethod(adressen.get(), "Form_Unload");
    }
    KopfFensterTeile::Abgemeldet(pBackForm);
}

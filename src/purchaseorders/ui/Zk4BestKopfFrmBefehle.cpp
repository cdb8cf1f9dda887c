// The purchase-order header window's commands: the enabled states by the
// focused control, F2/F3, the positions, the address editor, the address
// blocks' searches, take-overs and contact persons, the country list, the
// spell check, and the keys its event filter sees first.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

#include "addresses/ui/AdressFenster.h"
#include "addresses/ui/TextControlHelpers.h"
#include "base/core/QuickPak.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/KopfFensterBefehle.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "purchaseorders/core/BestKopfFelder.h"
#include "purchaseorders/core/BestKopfRegeln.h"
#include "purchaseorders/core/Zk4BestKopfLogik.h"
#include "purchaseorders/ui/Zk4BestKopfFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/ComboArrowKeys.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

// ---- Enabled states ---------------------------------------------------------------

QLabel* Zk4BestKopfFrm::landName(int block) const {
    return block == 1 ? L[32] : block == 2 ? L[34] : block == 3 ? L[36] : nullptr;
}

void Zk4BestKopfFrm::ToolBarStatusSetzen() {
    QWidget* fokus = eigenerFokus();
    BestKopfRegeln::Fokus art = BestKopfRegeln::Fokus::Sonstiges;
    if (const int im = feldIndex(fokus); im >= 0) art = BestKopfRegeln::FokusVonFeld(im);
    if (textIndex(fokus) >= 0) art = BestKopfRegeln::Fokus::Text;
    const BestKopfRegeln::Befehle b = BestKopfRegeln::BefehleFuer(art, aktiv());
    KopfFensterBefehle::Anwenden(b, menBA, [this](const QString& z) { leisteSetzen(z); });
}

void Zk4BestKopfFrm::leisteSetzen(const QString& zustand) {
    if (zustand.isEmpty()) return;
    // A read-only text is not checked.
    KopfFensterBefehle::LeisteSetzen(*ToBa1, zustand, logik_->nurLesen());
}

// ---- Commands ---------------------------------------------------------------------

void Zk4BestKopfFrm::suchenAnlegen() {
    using S = BestKopfRegeln::Suche;
    suchen_.anlegen([](int im, int k, bool f3) { return int(BestKopfRegeln::SucheFuer(im, k >= 0, f3)); });
    suchen_.suche(S::Adresse, [this](KopfSuchen::Taste taste, int im, int) {
        adresseSuchen(BestKopfRegeln::BlockVonFeld(im), taste);
    });
    suchen_.suche(S::Datum,
                  [this](KopfSuchen::Taste, int im, int) { KopfFensterTeile::DatumSuchen(*Im[size_t(im)]); });
    suchen_.suche(S::Textbaustein, [this](KopfSuchen::Taste, int, int k) { textbausteinEinfuegen(k); });
}

void Zk4BestKopfFrm::Cmd_Click(int index) {
    SpeichernBeimSchliessen_ = index == 0;
    schliessen();
}

void Zk4BestKopfFrm::adresseSuchen(int block, KopfSuchen::Taste taste) {
    const BestKopfFelder::Block* b = BestKopfFelder::BlockVon(block);
    if (!b) return;
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(
        KopfFensterBefehle::AdressSucheVon(taste), zk::QPRTrim(Im[size_t(b->nummer)]->boxText()));
    if (wahl.pOk && wahl.pAdrSaNr > 0) AdresseUebernehmen(block, wahl.pAdrSaNr);
}

void Zk4BestKopfFrm::AdresseUebernehmen(int block, qint32 satzNr) {
    maskeLesen();
    if (!logik_->AdresseUebernehmen(block, satzNr, werte_)) return;
    const BestKopfFelder::Block* b = BestKopfFelder::BlockVon(block);
    if (!b) return;
    // Only the block's boxes take the new values.
    const bool vorher = zeigt_;
    zeigt_ = true;
    for (int im : {b->nummer, b->uid, b->name1, b->name2, b->name3, b->strasse, b->plz, b->ort1, b->land})
        if (im >= 0) Im[size_t(im)]->setBoxText(werte_.Im[size_t(im)]);
    QLabel* name = landName(block);
    name->setText(block == 1 ? werte_.L32 : block == 2 ? werte_.L34 : werte_.L36);
    // The number now shown counts as the one the field was entered with.
    felder_.eintrittSetzen(b->nummer, Im[size_t(b->nummer)]->boxText());
    zeigt_ = vorher;
}

void Zk4BestKopfFrm::textbausteinEinfuegen(int k) {
    if (k < 0 || logik_->nurLesen()) return;
    // The modules marked for purchase orders: an "X" in the third of the seven usage places.
    KopfFensterTeile::TextbausteinEinfuegen(*Txt1[size_t(k)], QStringLiteral("  X    "));
}

void Zk4BestKopfFrm::CSCmd_Click(int index) {
    if (index >= 1 && index <= 3) {
        laenderSuchen(index);
        return;
    }
    AdTx01::AnspPersListe(logik_->adressen(), Im[5]->boxText(), *List, Im[8]);
    List->raise();
}

void Zk4BestKopfFrm::laenderSuchen(int block) {
    const BestKopfFelder::Block* b = BestKopfFelder::BlockVon(block);
    if (!b) return;
    KopfFensterTeile::LaenderWaehlen(logik_->adressen(), *Im[size_t(b->land)], *landName(block));
}

KopfSpeicherGang::Gespeichert Zk4BestKopfFrm::zwischenSpeichern(Zweck zweck) {
    // For the positions the head text shown is kept first and the header data come back after.
    const bool positionen = zweck == Zweck::Positionen;
    if (positionen && aktuellerTab() == BestKopfRegeln::kTabKopftext)
        vorTabwechsel(BestKopfRegeln::kTabKopftext);
    const Zk4BestKopfLogik::Gespeichert g = KopfSpeichern(Zk4BestKopfLogik::Anlass::Zwischendurch);
    if (positionen) TabWaehlen(BestKopfRegeln::kTabKopfdaten);
    return g;
}

// ---- Keys and focus ---------------------------------------------------------------

int Zk4BestKopfFrm::landBlock() const {
    const int block = BestKopfRegeln::LandBlockVonFeld(tastenFeld());
    return logik_->nurLesen() ? 0 : block;
}

void Zk4BestKopfFrm::landLeeren(int block) {
    const BestKopfFelder::Block* b = BestKopfFelder::BlockVon(block);
    if (!b) return;
    Im[size_t(b->land)]->setBoxText(QString());
    landName(block)->clear();
}

// The boxes, the texts and the check box set the commands' states (a text
// takes the ruler and the button bar first); leaving an address block's
// number takes its address over.
void Zk4BestKopfFrm::fokusAnlegen() {
    fokus_.anlegen({.befehle = [this](QObject*) { ToolBarStatusSetzen(); }, .stumm = true});
    fokus_.auch(Chk);
    fokus_.textBetreten([this](int k) { textFokus(k); });
    for (int block = 1; const BestKopfFelder::Block* b = BestKopfFelder::BlockVon(block); ++block)
        fokus_.verlassen(b->nummer, [this, block](int im) {
            if (logik_->nurLesen()) return;
            // A typed number takes its address over when it changed and is known.
            const qint32 satz =
                Zk4BestKopfLogik::GetippteAdresse(Im[size_t(im)]->boxText(), felder_.beimEintritt(im));
            if (satz > 0) AdresseUebernehmen(block, satz);
        });
}

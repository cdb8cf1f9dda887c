// The position editor's menus and toolbar and the one dispatch of their
// commands: the menu items by index, the toolbar items by key. Commands
// whose windows are not registered yet stay disabled.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>

#include <vector>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/core/AllGemCls.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionenBefehle.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSuchen.h"
#include "positions/ui/Zk4AnReErfDruckListe.h"
#include "positions/ui/Zk4AnReErfFensterNamen.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "pricelist/core/WaehrungPruefen.h"
#include "shell/hooks/MainWindowService.h"
#include "shell/hooks/ShellCommands.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"

namespace Zk4AnReErfBefehleDetail {

namespace S = zk::positions::Spalte;

const QString& kDrucken = Zk4AnReErfFensterNamen::kDrucken;

// The main window's command opening the text-module library.
const QString kTextbausteine = QStringLiteral("Call02Bas.TextbausteineOeffnen");

// The text-module button is on while the library's command is there.
void TextbausteineFreigeben(zk::grid::ToolbarUI& leiste) {
    if (auto* item = leiste.itemByKey(QStringLiteral("ID_TXTBST")))
        leiste.setEnabled(*item, zk::ShellCommands::current().has(kTextbausteine));
}

// The indicator items and the pointer column each shows.
struct Marke {
    int item;
    int spalte;
};
constexpr Marke kMarken[] = {{17, S::PtrTx}, {20, S::PtrMg}, {23, S::PtrEp}};

}  // namespace Zk4AnReErfBefehleDetail

void Zk4AnReErfFrm::MenuesAufbauen() {
    const std::vector<Punkt> bearbeiten =
        BearbeitenPunkte({{"Langtext/&Menge/Preis", "F9"},
                          {"-", ""},
                          {"&Spalten EK-Preis u. Deckungsbeitrag ein/aus", ""},
                          {"-", ""},
                          {"Listenaus&wahl", ""},
                          {"-", ""},
                          {"Globale &Variablen definieren", ""},
                          {"-", ""},
                          {"&Zwischendurch speichern", ""}});
    menBearbeitenMenue = menu->addMenu(QStringLiteral("&Bearbeiten"));
    PunkteAnlegen(*menBearbeitenMenue, QStringLiteral("menBearbeiten"), bearbeiten, menBearbeiten,
                  [this](int i) { menBearbeitenClick(i); });
    menBearbeiten[11]->setCheckable(true);

    const Punkt suchen[7] = {{"nach &Nummern suchen", "F2"},
                             {"nach &Text suchen", "F3"},
                             {"Textbaustein &suchen", ""},
                             {"Suche in &Basisanbot", "Shift+F2"},
                             {"-", ""},
                             {"&Preise suchen + ersetzen", ""},
                             {"Preise aus Preisliste ersetzen", ""}};
    menSuchenMenue = menu->addMenu(QStringLiteral("&Suchen"));
    PunkteAnlegen(*menSuchenMenue, QStringLiteral("menSuchen"), suchen, menSuchen, [this](int i) {
        int index = i;
        menSuchenClick(index);
    });
    HilfeAnlegen();
}

void Zk4AnReErfFrm::MenuesNachArt() {
    const Zk4AnReErfLogik::Menues& m = logik_->menues();
    menBearbeiten[14]->setVisible(m.globVarsDefinieren);
    menBearbeiten[15]->setVisible(m.globVarsDefinieren);
    menBearbeiten[10]->setVisible(m.ekSpaltenMenue);
    menBearbeiten[11]->setVisible(m.ekSpaltenMenue);
    menBearbeiten[11]->setChecked(m.ekSpaltenAn);
    menSuchen[3]->setVisible(m.basisanbot);
    menSuchen[5]->setVisible(m.preiseSuchen);
    menSuchen[6]->setVisible(m.preiseAusListe);
}

void Zk4AnReErfFrm::SymbolleisteAufbauen() {
    Symbole s;
    SymboleAnfangen(s);
    s.zeile("ID_PR", 0, 29, QStringLiteral("Preisberechnung"));
    s.marke();
    const char* art = pAktion == 2   ? "Rechnung"
                      : pAktion == 3 ? "Bestellung"
                      : pAktion == 6 ? "Auftrag"
                                     : "Anbot";
    s.zeile("ID_PRN", 0, 17, QString::fromLatin1(art) + QStringLiteral(" drucken"));
    s.trenner();
    s.zeile("ID_ADR", 0, 43, QStringLiteral("Adressenverwaltung"));
    s.zeile("ID_TXTBST", 0, 35, QStringLiteral("Textbausteine"));
    s.trenner();
    s.zeile("ID_UNDO", 0, 19, QStringLiteral("Rückgängig"));
    s.zeile("ID_REDO", 0, 20, QStringLiteral("Wiederholen"));
    s.trenner();
    s.zeile("ID_Help", 0, 34, QStringLiteral("F1 - Hilfe"));
    SymbolleisteAnlegen(s, Zk4AnReErfBefehleDetail::kDrucken, [this] { LangtextEntfernen(); });
    if (auto* redo = ToBa1->itemByKey(QStringLiteral("ID_REDO"))) ToBa1->setEnabled(*redo, false);
    Zk4AnReErfBefehleDetail::TextbausteineFreigeben(*ToBa1);
    AdressenKnopfZeigen();
}

void Zk4AnReErfFrm::FreigabeSetzen() {
    namespace D = Zk4AnReErfBefehleDetail;
    if (!logik_->geladen() || logik_->nurLesen()) return;
    const int col = model_.col();
    const zk::positions::BefehlsFreigabe f =
        zk::positions::FreigabeFuer(col, model_.text(zk::positions::Spalte::Typ, model_.row()));
    for (int i = 0; i < 18; ++i)
        if (!menBearbeiten[i]->isSeparator()) menBearbeiten[i]->setEnabled(f.bearbeiten[size_t(i)]);
    // The base-quote search waits for its window.
    for (int i = 0; i < 7; ++i)
        if (!menSuchen[i]->isSeparator())
            menSuchen[i]->setEnabled(f.suchen[size_t(i)] && (i != zk::positions::SuchIndex::Basisanbot ||
                                                             zk::DialogRegistry::current().has(
                                                                 Zk4AnReErfFensterNamen::kBasisanbot)));
    if (f.maske.isEmpty()) return;
    SymbolMaskeSetzen(f.maske, D::kDrucken);
    D::TextbausteineFreigeben(*ToBa1);
    AdressenKnopfZeigen();
}

void Zk4AnReErfFrm::MarkenZeigen() {
    namespace D = Zk4AnReErfBefehleDetail;
    for (const D::Marke& m : D::kMarken)
        MarkeSetzen(m.item, zk::positions::EingabeZahl(model_.text(m.spalte, model_.row())) > 0);
}

void Zk4AnReErfFrm::menBearbeitenClick(int index) {
    if (logik_->nurLesen() || index < 0 || index > 17 || !menBearbeiten[index]->isEnabled()) return;
    // Cut, copy and delete are the grid's keys; the other commands work on the input box's cell.
    if (index != 0 && index != 1 && index != 5) ZeilenModusVerlassen();
    switch (index) {
        case 0: GitterTaste(88, 2); break;
        case 1: GitterTaste(67, 2); break;
        case 2: BlockEinfuegen(); break;
        case 5: GitterTaste(46, 4); break;
        case 4: ZeileEinfuegen(); break;
        case 9: Berechnen(); break;
        case 15: GlobaleVariablenDefinieren(); break;
        case 7:
            if (edit_->editor().isVisible()) befehle_->feldVonOben();
            break;
        case 13: Listenauswahl(); break;
        case 11: {
            bool haken = !menBearbeiten[11]->isChecked();  // the toolkit has reversed it already
            befehle_->ekSpaltenUmschalten(haken);
            menBearbeiten[11]->setChecked(haken);
            break;
        }
        case 17: ZwischendurchSpeichern(); break;
        default: return;  // the commands of later steps
    }
    SummeZeigen();
    FreigabeSetzen();
    MarkenZeigen();
}

void Zk4AnReErfFrm::ZeileEinfuegen() {
    if (befehle_->zeileEinfuegen(undo_.get()) == zk::positions::Einfuegen::GridVoll)
        zk::Interaction::current().messageBox(
            {zk::Txt(28215), QStringLiteral("Zeile einfügen"), zk::MsgStyle::vbExclamation});
}

void Zk4AnReErfFrm::SymbolGeklickt(const QString& key) {
    if (logik_->nurLesen()) return;
    if (key == u"ID_CUT" || key == u"ID_COPY" || key == u"ID_DEL") {
        GitterTaste(key == u"ID_DEL" ? 46 : key == u"ID_CUT" ? 88 : 67, key == u"ID_DEL" ? 4 : 2);
        return;
    }
    ZeilenModusVerlassen();
    if (key == u"ID_PASTE") {
        BlockEinfuegen();
        return;
    }
    zk::positions::PositionenEingabe& eingabe = logik_->zellEingabe();
    const auto taste = [&](int code, int shift) {
        eingabe.setSichtbareZeilen(SichtbareZeilen());
        eingabe.taste(code, shift, edit_->editor().locked());
    };
    if (const auto bewegung = BewegungsTaste(key))
        taste(bewegung->first, bewegung->second);
    else if (key == u"ID_F2" || key == u"ID_F3") {
        int index = key == u"ID_F2" ? zk::positions::SuchIndex::Nummer : zk::positions::SuchIndex::Text;
        menSuchenClick(index);
        return;
    } else if (key == u"ID_INSERT")
        ZeileEinfuegen();
    else if (key == u"ID_TXT" || key == u"ID_MG" || key == u"ID_PR")
        Berechnen();  // by the active column, not by the button
    else if (key == u"ID_PRN")
        Drucken();
    else if (key == u"ID_ADR")
        AdressenBearbeiten();
    else if (key == u"ID_TXTBST")
        // A missing command has been explained to the user.
        static_cast<void>(zk::ShellCommands::current().runOrExplain(Zk4AnReErfBefehleDetail::kTextbausteine));
    else if (key == u"ID_UNDO")
        befehle_->rueckgaengig(*undo_);
    else if (key == u"ID_REDO")
        befehle_->wiederholen(*undo_);
    else if (key == u"ID_Help")
        zk::MainWindowService::current().hilfe(objectName());
    else
        return;  // the commands of later steps
    SummeZeigen();
    FreigabeSetzen();
    MarkenZeigen();
}

void Zk4AnReErfFrm::Drucken() {
    namespace D = Zk4AnReErfBefehleDetail;
    if (!zk::DialogRegistry::current().has(D::kDrucken) || !modZk4_01::WaehrungPruefen()) return;
    // The save before printing keeps the user's lock.
    edit_->gehe(-1, -1);
    (void)logik_->speichern(Zk4AnReErfLogik::Anlass::VorDruck);
    pCurrSaNr = logik_->pCurrSaNr;
    edit_->zeigen();
    if (std::unique_ptr<QObject> druck = zk::DialogRegistry::current().create(D::kDrucken)) {
        druck->setProperty("pAktion", pAktion);
        const Zk4AnReErfDruckListe liste(*this, pAktion, pCurrSaNr);
        if (liste.druckListe().dokumente)
            druck->setProperty("pDruckListe", QVariant::fromValue(liste.druckListe()));
        QMetaObject::invokeMethod(druck.get(), "exec");
    }
    // The dialog may have marked the document: the header again, found by its number.
    if (logik_->kopfNeuLesen()) pCurrSaNr = logik_->pCurrSaNr;
    KopfZeigen();
    NurLesenZeigen();
}

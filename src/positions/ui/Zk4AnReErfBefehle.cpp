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
    const char* bearbeiten[18] = {"Block &ausschneiden",
                                  "Block &kopieren",
                                  "Block &einfügen",
                                  "-",
                                  "Zeile einfü&gen   Alt+Einfg",
                                  "Zeile &löschen    Alt+Entf",
                                  "-",
                                  "&Darüberliegendes Feld kopieren",
                                  "-",
                                  "Langtext/&Menge/Preis",
                                  "-",
                                  "&Spalten EK-Preis u. Deckungsbeitrag ein/aus",
                                  "-",
                                  "Listenaus&wahl",
                                  "-",
                                  "Globale &Variablen definieren",
                                  "-",
                                  "&Zwischendurch speichern"};
    const char* tasten[18] = {"Ctrl+X", "Ctrl+C", "F7", "", "", "", "", "F4", "",
                              "F9",     "",       "",   "", "", "", "", "",   ""};
    menBearbeitenMenue = menu->addMenu(QStringLiteral("&Bearbeiten"));
    for (int i = 0; i < 18; ++i) {
        const QString text = QString::fromUtf8(bearbeiten[i]);
        QAction* a = text == u"-" ? menBearbeitenMenue->addSeparator() : menBearbeitenMenue->addAction(text);
        a->setObjectName(QStringLiteral("menBearbeiten%1").arg(i));
        if (*tasten[i]) {
            a->setShortcut(QKeySequence(QString::fromLatin1(tasten[i])));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, i] { menBearbeitenClick(i); });
        menBearbeiten[i] = a;
    }
    menBearbeiten[11]->setCheckable(true);

    const char* suchen[7] = {"nach &Nummern suchen",
                             "nach &Text suchen",
                             "Textbaustein &suchen",
                             "Suche in &Basisanbot",
                             "-",
                             "&Preise suchen + ersetzen",
                             "Preise aus Preisliste ersetzen"};
    const char* suchTasten[7] = {"F2", "F3", "", "Shift+F2", "", "", ""};
    menSuchenMenue = menu->addMenu(QStringLiteral("&Suchen"));
    for (int i = 0; i < 7; ++i) {
        const QString text = QString::fromUtf8(suchen[i]);
        QAction* a = text == u"-" ? menSuchenMenue->addSeparator() : menSuchenMenue->addAction(text);
        a->setObjectName(QStringLiteral("menSuchen%1").arg(i));
        if (*suchTasten[i]) {
            a->setShortcut(QKeySequence(QString::fromLatin1(suchTasten[i])));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, i] {
            int index = i;
            menSuchenClick(index);
        });
        menSuchen[i] = a;
    }
    menHelp = menu->addAction(QStringLiteral("&?"));
    menHelp->setObjectName(QStringLiteral("menHelp"));
    connect(menHelp, &QAction::triggered, this,
            [this] { zk::MainWindowService::current().hilfe(objectName()); });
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
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    int nr = 0;
    const auto zeile = [&](const char* key, int art, int bild, const QString& tip, double breite = 0) {
        tabelle.push_back(
            zk::grid::ToolbarZeileVon(++nr, QString::fromLatin1(key), QString(), art, bild, tip, breite));
    };
    const auto trenner = [&] { zeile("", 3, 0, QString()); };
    zeile("ID_CUT", 0, 6, QStringLiteral("Block Ausschneiden"));
    zeile("ID_COPY", 0, 5, QStringLiteral("Block Kopieren"));
    zeile("ID_PASTE", 0, 7, QStringLiteral("Block Einfügen"));
    trenner();
    zeile("ID_F2", 0, 3, QStringLiteral("nach Nummer suchen F2"));
    zeile("ID_F3", 0, 4, QStringLiteral("nach Text suchen F3"));
    trenner();
    zeile("ID_HOME", 0, 9, QStringLiteral("Beginn"));
    zeile("ID_PGUP", 0, 10, QStringLiteral("zurück"));
    zeile("ID_PGDN", 0, 11, QStringLiteral("nach vor"));
    zeile("ID_END", 0, 12, QStringLiteral("Ende"));
    trenner();
    zeile("ID_DEL", 0, 13, QStringLiteral("Zeile löschen"));
    zeile("ID_INSERT", 0, 14, QStringLiteral("Zeile einfügen"));
    trenner();
    zeile("ID_TXT", 0, 26, QStringLiteral("Langtext"));
    zeile("", 4, 0, QString(), 300);
    trenner();
    zeile("ID_MG", 0, 29, QStringLiteral("Mengenberechnung"));
    zeile("", 4, 0, QString(), 300);
    trenner();
    zeile("ID_PR", 0, 29, QStringLiteral("Preisberechnung"));
    zeile("", 4, 0, QString(), 300);
    trenner();
    const char* art = pAktion == 2   ? "Rechnung"
                      : pAktion == 3 ? "Bestellung"
                      : pAktion == 6 ? "Auftrag"
                                     : "Anbot";
    zeile("ID_PRN", 0, 17, QString::fromLatin1(art) + QStringLiteral(" drucken"));
    trenner();
    zeile("ID_ADR", 0, 43, QStringLiteral("Adressenverwaltung"));
    zeile("ID_TXTBST", 0, 35, QStringLiteral("Textbausteine"));
    trenner();
    zeile("ID_UNDO", 0, 19, QStringLiteral("Rückgängig"));
    zeile("ID_REDO", 0, 20, QStringLiteral("Wiederholen"));
    trenner();
    zeile("ID_Help", 0, 34, QStringLiteral("F1 - Hilfe"));
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());
    if (auto* redo = ToBa1->itemByKey(QStringLiteral("ID_REDO"))) ToBa1->setEnabled(*redo, false);
    if (auto* druck = ToBa1->itemByKey(QStringLiteral("ID_PRN")))
        ToBa1->setEnabled(*druck, zk::DialogRegistry::current().has(Zk4AnReErfBefehleDetail::kDrucken));
    Zk4AnReErfBefehleDetail::TextbausteineFreigeben(*ToBa1);
    AdressenKnopfZeigen();
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this, &Zk4AnReErfFrm::SymbolGeklickt);
    LangtextRechtsklickAnschliessen();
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
    std::vector<zk::grid::ToolbarZeile> leer;
    BIBModul01::L_ToolbarAufbauen(2, *ToBa1, leer, f.maske);
    if (auto* druck = ToBa1->itemByKey(QStringLiteral("ID_PRN")))
        ToBa1->setEnabled(*druck, zk::DialogRegistry::current().has(D::kDrucken));
    D::TextbausteineFreigeben(*ToBa1);
    AdressenKnopfZeigen();
}

void Zk4AnReErfFrm::MarkenZeigen() {
    namespace D = Zk4AnReErfBefehleDetail;
    const auto& bilder = zk::grid::ToolbarPictureSourceSlot::get();
    const QIcon marke = bilder.picture ? bilder.picture(76) : QIcon();
    for (const D::Marke& m : D::kMarken)
        if (auto* item = ToBa1->item(m.item))
            ToBa1->setPicture(
                *item, zk::positions::EingabeZahl(model_.text(m.spalte, model_.row())) > 0 ? marke : QIcon());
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
    if (key == u"ID_HOME")
        taste(36, 4);
    else if (key == u"ID_PGUP")
        taste(33, 0);
    else if (key == u"ID_PGDN")
        taste(34, 0);
    else if (key == u"ID_END")
        taste(35, 4);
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

// The position editor's command table, its menus built from it, its
// toolbar, and the enabling by the active column. Commands whose windows
// are not registered yet stay disabled.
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
#include "positions/core/PositionenZwischenablage.h"
#include "positions/ui/ZeilenEditorBefehle.h"
#include "positions/ui/Zk4AnReErfBefehle.h"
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

std::vector<zk::BefehlsZeile> Zk4AnReErfFrm::BefehlsZeilen() {
    namespace Z = ZeilenEditorBefehle;
    namespace B = Zk4AnReErfBefehle;
    namespace D = Zk4AnReErfBefehleDetail;
    namespace P = zk::positions;
    // Each command: nothing in read-only mode; after it the sums, the enabling and the marks.
    const auto befehl = [this](std::function<void()> tun) {
        return [this, tun = std::move(tun)] {
            if (logik_->nurLesen()) return;
            tun();
            SummeZeigen();
            FreigabeSetzen();
            MarkenZeigen();
        };
    };
    // The commands on the input box's cell leave row selection first.
    const auto zelle = [befehl, this](std::function<void()> tun) {
        return befehl([this, tun = std::move(tun)] {
            ZeilenModusVerlassen();
            tun();
        });
    };
    const auto suchen = [zelle, this](int index) { return zelle([this, index] { Suchen(index); }); };
    const auto bewegen = [zelle, this](P::TastenBefehl b) {
        return zelle([this, b] {
            P::PositionenEingabe& eingabe = logik_->zellEingabe();
            eingabe.setSichtbareZeilen(SichtbareZeilen());
            static_cast<void>(eingabe.ausfuehren(b, edit_->editor().locked()));
        });
    };
    Z::Handler h;
    h.ausschneiden = befehl([this] {
        if (ablage_ && ablage_->imZeilenModus()) ZeilenBefehl([this] { ablage_->blockAusschneiden(); });
    });
    h.kopieren = befehl([this] {
        if (ablage_ && ablage_->imZeilenModus()) ZeilenBefehl([this] { ablage_->blockKopieren(); });
    });
    h.zurueck = befehl([this] {
        if (ablage_ && ablage_->imZeilenModus()) ZeilenBefehl([this] { ablage_->bearbeitenModus(); });
    });
    // Cell editing or not: the grid's rules (they check the lock themselves).
    h.zeileLoeschen = befehl([this] {
        if (ablage_) ZeilenBefehl([this] { ablage_->loeschen(); });
    });
    h.einfuegen = zelle([this] { BlockEinfuegen(); });
    h.zeileEinfuegen = zelle([this] { ZeileEinfuegen(); });
    h.feldDarueber = zelle([this] {
        if (edit_->editor().isVisible()) befehle_->feldVonOben();
    });
    h.nummerSuchen = suchen(P::SuchIndex::Nummer);
    h.textSuchen = suchen(P::SuchIndex::Text);
    h.textbausteinSuchen = suchen(P::SuchIndex::Textbaustein);
    h.anfang = bewegen(P::TastenBefehl::Anfang);
    h.seiteHoch = bewegen(P::TastenBefehl::SeiteHoch);
    h.seiteRunter = bewegen(P::TastenBefehl::SeiteRunter);
    h.ende = bewegen(P::TastenBefehl::Ende);

    const QString& bearbeiten = Z::kBearbeiten;
    std::vector<zk::BefehlsZeile> z = Z::BearbeitenZeilen(h);
    // Alt+Delete in the grid as in the input box, whatever the item's state.
    Z::TastenDazu(z, Z::kZeileLoeschen, {Z::Taste(Qt::ALT | Qt::Key_Delete, zk::WennGesperrt::Laufen)});
    zk::BefehlsZeile ek = Z::Punkt(B::kEkSpalten, bearbeiten, "EK",
                                   "&Spalten EK-Preis u. Deckungsbeitrag ein/aus", zelle([this] {
                                       // By the columns, not by the mark (a click has turned it already, a
                                       // run by id has not).
                                       bool haken = !model_.colHidden(zk::positions::Spalte::EKPreis);
                                       befehle_->ekSpaltenUmschalten(haken);
                                       bearbeitenMenue_.punkt(B::kEkSpalten)->setChecked(haken);
                                   }));
    ek.abhakbar = true;
    Z::Anhaengen(z, {Z::Punkt(Z::kBerechnen, bearbeiten, "Berechnen", "Langtext/&Menge/Preis",
                              zelle([this] { Berechnen(); }), {Z::Taste(Qt::Key_F9)}),
                     std::move(ek),
                     Z::Punkt(Z::kListenauswahl, bearbeiten, "Liste", "Listenaus&wahl",
                              zelle([this] { Listenauswahl(); })),
                     Z::Punkt(B::kGlobaleVariablen, bearbeiten, "Variablen", "Globale &Variablen definieren",
                              zelle([this] { GlobaleVariablenDefinieren(); })),
                     Z::Punkt(Z::kZwischendurchSpeichern, bearbeiten, "Speichern", "&Zwischendurch speichern",
                              zelle([this] { ZwischendurchSpeichern(); }))});
    Z::Anhaengen(z, Z::SuchZeilen(h));
    const QString& s = Z::kSuchen;
    Z::Anhaengen(z, {Z::Punkt(B::kBasisanbot, s, "Suchen", "Suche in &Basisanbot",
                              suchen(P::SuchIndex::Basisanbot), {Z::Taste(Qt::SHIFT | Qt::Key_F2)}),
                     Z::Punkt(B::kPreiseErsetzen, s, "Preise", "&Preise suchen + ersetzen",
                              suchen(P::SuchIndex::PreiseErsetzen)),
                     Z::Punkt(B::kPreiseAusListe, s, "Preise", "Preise aus Preisliste ersetzen",
                              suchen(P::SuchIndex::PreiseAusListe))});
    Z::Anhaengen(z, Z::BewegungsZeilen(h));
    // The toolbar's calculation buttons: F9 by the active column, not by the button.
    Z::Anhaengen(
        z, {Z::Knopf(Z::kLangtext, "ID_TXT", zelle([this] { Berechnen(); })),
            Z::Knopf(Z::kMenge, "ID_MG", zelle([this] { Berechnen(); })),
            Z::Knopf(B::kPreis, "ID_PR", zelle([this] { Berechnen(); })),
            Z::Knopf(Z::kDrucken, "ID_PRN", zelle([this] { Drucken(); })),
            Z::Knopf(Z::kAdressen, "ID_ADR", zelle([this] { AdressenBearbeiten(); })),
            // A missing command has been explained to the user.
            Z::Knopf(B::kTextbausteine, "ID_TXTBST", zelle([] {
                         static_cast<void>(zk::ShellCommands::current().runOrExplain(D::kTextbausteine));
                     })),
            Z::Knopf(B::kRueckgaengig, "ID_UNDO", zelle([this] { befehle_->rueckgaengig(*undo_); })),
            Z::Knopf(B::kWiederholen, "ID_REDO", zelle([this] { befehle_->wiederholen(*undo_); })),
            Z::Knopf(Z::kHilfe, "ID_Help", [this] { Hilfe(); })});
    return z;
}

void Zk4AnReErfFrm::MenuesAufbauen() {
    namespace Z = ZeilenEditorBefehle;
    befehle().setzen(BefehlsZeilen());
    menBearbeitenMenue = menu->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeitenMenue_ = MenueAnlegen(*menBearbeitenMenue, Z::kBearbeiten, menBearbeiten);
    menSuchenMenue = menu->addMenu(QStringLiteral("&Suchen"));
    suchenMenue_ = MenueAnlegen(*menSuchenMenue, Z::kSuchen, menSuchen);
    FensterAnlegen();
    HilfeAnlegen();
}

void Zk4AnReErfFrm::MenuesNachArt() {
    namespace B = Zk4AnReErfBefehle;
    const Zk4AnReErfLogik::Menues& m = logik_->menues();
    zk::BefehlsTabelle& t = befehle();
    t.sichtbarSetzen(B::kGlobaleVariablen, m.globVarsDefinieren);
    t.sichtbarSetzen(B::kEkSpalten, m.ekSpaltenMenue);
    bearbeitenMenue_.punkt(B::kEkSpalten)->setChecked(m.ekSpaltenAn);
    t.sichtbarSetzen(B::kBasisanbot, m.basisanbot);
    t.sichtbarSetzen(B::kPreiseErsetzen, m.preiseSuchen);
    t.sichtbarSetzen(B::kPreiseAusListe, m.preiseAusListe);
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
    // The items by their places; the base-quote search waits for its window.
    zk::BefehlsTabelle& t = befehle();
    const bool basisanbot = zk::DialogRegistry::current().has(Zk4AnReErfFensterNamen::kBasisanbot);
    for (size_t i = 0; i < bearbeitenMenue_.plaetze.size(); ++i)
        if (const zk::BefehlsId id = bearbeitenMenue_.plaetze[i].id; !id.name.empty())
            t.freiSetzen(id, f.bearbeiten[i]);
    for (size_t i = 0; i < suchenMenue_.plaetze.size(); ++i)
        if (const zk::BefehlsId id = suchenMenue_.plaetze[i].id; !id.name.empty())
            t.freiSetzen(id, f.suchen[i] && (basisanbot || !(id == Zk4AnReErfBefehle::kBasisanbot)));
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

void Zk4AnReErfFrm::ZeileEinfuegen() {
    if (befehle_->zeileEinfuegen(undo_.get()) == zk::positions::Einfuegen::GridVoll)
        zk::Interaction::current().messageBox(
            {zk::Txt(28215), QStringLiteral("Zeile einfügen"), zk::MsgStyle::vbExclamation});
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

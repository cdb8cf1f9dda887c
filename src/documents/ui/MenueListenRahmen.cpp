/*
 * Adds menus, command states, write protection and the address editor to the list frame that runs
 * the commands. Derived lists put the rows offered here into their command table and answer the
 * virtual hooks for their kind. MenuesAufbauen fills the menu set that the print rule and print
 * click read later, so it comes before Einrichten, which loads the list and starts watching the
 * marking. From then on FreigabenSetzen is the common path for states, run when the edit menu
 * opens and when the list is activated. Entladen lets go of the address editor at closing.
 */
#include "documents/ui/MenueListenRahmen.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMetaMethod>
#include <QTimer>

#include "base/core/CurrentProject.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/DruckAustauschMenues.h"
#include "documents/ui/ListenBefehle.h"
#include "documents/ui/ListenDienste.h"
#include "documents/ui/ListenFenster.h"
#include "documents/ui/ListenMenueHaken.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogRegistry.h"

// What the print and data-exchange menus reach of the list: the list's own
// interface, passed through.
class MenueListenHaken : public ListenMenueHaken<DruckAustauschMenueFenster> {
public:
    // The base sees the list as the general frame; l_ keeps the derived type, which
    // CrmMassenexport needs.
    explicit MenueListenHaken(MenueListenRahmen& liste) : ListenMenueHaken(liste), l_(liste) {}
    // Runs the table's command instead of opening the editor itself, so the menu and the command
    // share one path.
    void PositionenOeffnen() override { (void)l_.BefehlAusfuehren(zk::liste::kPositionen); }
    void CRMMassExport() override { l_.CrmMassenexport(); }
    QWidget* Gitter() override { return l_.SSFeld; }

    DruckAustauschMenues menues;

private:
    MenueListenRahmen& l_;
};

// The hook is handed *this while the derived list is not yet constructed. That works because its
// constructor just stores references; it must not call the list there.
MenueListenRahmen::MenueListenRahmen(Einrichtung einrichtung, Teile teile, QWidget* parent)
    : BefehlsListenRahmen(std::move(einrichtung), parent),
      teile_(std::move(teile)),
      menues_(std::make_unique<MenueListenHaken>(*this)) {}

MenueListenRahmen::~MenueListenRahmen() = default;

// Reaches the pure virtual SchutzDerZeilen through FreigabenSetzen, so call it from the derived
// constructor's body or later, not from this class's constructor.
void MenueListenRahmen::Einrichten() {
    Form_Load();
    FreigabenSetzen();
    // Marking many rows at once asks the headers once, after the marking.
    connect(&SS(), &zk::grid::GridModel::markedChanged, this, [this] {
        if (schutzAusstehend_) return;
        // Stays set until the queued call runs: three signals in a row lead to one query, a signal
        // after that to a new one. The timer has the list as its context and is dropped if the
        // list is destroyed first.
        schutzAusstehend_ = true;
        QTimer::singleShot(0, this, [this] {
            schutzAusstehend_ = false;
            SchutzFreigaben();
        });
    });
}

// ---- Menus and toolbar --------------------------------------------------------------

void MenueListenRahmen::MenuesAufbauen(ListenDruckAustausch::Liste liste, QMenu* kontext) {
    BearbeitenMenueAufbauen(menBA);
    connect(menBAMenue, &QMenu::aboutToShow, this, [this] { FreigabenSetzen(); });
    menDatAust = MenueHinzufuegen(QStringLiteral("D&atenaustausch"));
    menDatAust->setObjectName(QStringLiteral("menDatAust"));
    TabellenMenueAufbauen();
    menDr = MenueHinzufuegen(QStringLiteral("&Drucken"));
    menDr->setObjectName(QStringLiteral("menDr"));
    // MenueDienste is virtual and asked once, here. A kind's own services are taken only if its
    // class is already under construction or complete when the menus are built.
    menues_->menues =
        DruckAustauschMenuesFuellen(liste, *menDatAust, *menDr, kontext, *menues_, MenueDienste());
    FensterMenueAufbauen();
    HilfeMenueAufbauen();
}

// Asks the registry at each call, so a window registered later turns the command on at the next
// setting of states.
bool MenueListenRahmen::KopfFrei() const { return zk::DialogRegistry::current().has(teile_.kopfFenster); }

// A price list name of nothing but blanks counts as none: "  " trims to empty and the positions
// stay off although their window is registered.
bool MenueListenRahmen::PositionenFrei() const {
    return zk::DialogRegistry::current().has(teile_.positionen) &&
           !zk::currentProject().gPreisliste.trimmed().isEmpty();
}

zk::BefehlsZeile MenueListenRahmen::DruckZeile() {
    return {.id = zk::liste::kDrucken,
            .tasten = {zk::liste::Kuerzel(Qt::Key_F8)},
            .knopf = "ID_PRN",
            .frei =
                [this] {
                    const QList<QAction*>& drucken = menues_->menues.menDr;
                    // The empty test must come first, since first() needs an element; before the
                    // menus are filled it keeps the command off.
                    return !drucken.isEmpty() && drucken.first()->isEnabled() && drucken.first()->isVisible();
                },
            .tun = [this] { DruckKlick(); }};
}

zk::BefehlsZeile MenueListenRahmen::AdressenZeile() {
    return {.id = zk::liste::kAdressen,
            .knopf = "ID_ADR",
            .frei = zk::liste::Registriert(teile_.adressen),
            .tun = [this] { AdressenOeffnen(); }};
}

std::vector<zk::BefehlsZeile> MenueListenRahmen::SchutzZeilen() {
    namespace L = zk::liste;
    // Both rows share one handler and differ in its argument. No rule is passed, because
    // SchutzFreigaben sets their state from the marked rows.
    return {L::Punkt(L::kSchutzEin, L::kGruppeSchutz, QStringLiteral("Schreibschutz ein"), L::kKeinKuerzel,
                     {}, nullptr, {}, [this] { SchutzSchalten(true); }),
            L::Punkt(L::kSchutzAus, L::kGruppeSchutz, QStringLiteral("Schreibschutz aus"), L::kKeinKuerzel,
                     {}, nullptr, {}, [this] { SchutzSchalten(false); })};
}

void MenueListenRahmen::FreigabenSetzen() {
    // The print menu's state first: the print key and button follow it.
    DruckAustauschMenuesSchalten(menues_->menues);
    // Write protection follows last, so its states stand whatever this pass over the table left in
    // those two rows.
    BefehleFreigeben();
    SchutzFreigaben();
}

void MenueListenRahmen::SchutzFreigaben() {
    // Both rows must be in the table; with just one of them neither state is set here.
    if (!BefehlsPunkt(zk::liste::kSchutzEin) || !BefehlsPunkt(zk::liste::kSchutzAus)) return;
    const DokumentListeRegeln::Schutz s = SchutzDerZeilen();
    befehlsTabelle().freiSetzen(zk::liste::kSchutzEin, s.ein);
    befehlsTabelle().freiSetzen(zk::liste::kSchutzAus, s.aus);
}

void MenueListenRahmen::SchutzSchalten(bool ein) {
    if (ein)
        befehle().SchreibschutzEin(SS());
    else
        befehle().SchreibschutzAus(SS());
    // Switching changes what the marked rows allow but not the marking, so the signal watched in
    // Einrichten cannot be relied on to refresh the two entries.
    SchutzFreigaben();
}

void MenueListenRahmen::DruckKlick() {
    const QList<QAction*>& drucken = menues_->menues.menDr;
    // Triggers the menu's item instead of printing directly, so button, key and menu run the same
    // action.
    if (!drucken.isEmpty() && drucken.first()->isEnabled()) drucken.first()->trigger();
}

// ---- Address editor, blank walk ----------------------------------------------------

void MenueListenRahmen::AdressenOeffnen() {
    // Hands over adressen_, the member through which Entladen later finds the editor. The slot is
    // looked up by its text, so AdressenGeschlossen must remain a declared slot under that name.
    ListenFenster::AdressenOeffnen(*this, teile_.adressen, teile_.adressSpalte, SLOT(AdressenGeschlossen()),
                                   true, adressen_);
}

// The counterpart to the disabling at opening; if it were not called, the list would go on
// refusing input.
void MenueListenRahmen::AdressenGeschlossen() { setEnabled(true); }

// Shown again after its header window: the blank walk goes on to the positions.
// The step waits until the list's turn is over: the window area activates the list after
// telling it, and would put it in front of a position editor opened while telling.
void MenueListenRahmen::NachAktivierung() {
    FreigabenSetzen();
    Zk4LueckenSerachCls* walk = Luecken();
    // Luecken() may give null, and a walk at another step than 2 is left alone.
    if (!walk || !walk->aktiv() || walk->schritt() != 2) return;
    QTimer::singleShot(0, this, [this] {
        // The pointer is fetched anew instead of captured: a walk ended or advanced in the
        // meantime must not take this step a second time.
        Zk4LueckenSerachCls* w = Luecken();
        if (w && w->aktiv() && w->schritt() == 2) LueckenSchritt(*w);
    });
}

void MenueListenRahmen::Entladen() {
    // Without this, deleting the editor could still run AdressenGeschlossen on a list that is
    // closing.
    if (adressen_) disconnect(adressen_.get(), nullptr, this, nullptr);
    adressen_.reset();
}

// The default for kinds without services of their own; an override replaces the whole set, so it
// has to supply the program's services too if it wants them.
ListenDruckAustausch::Dienste MenueListenRahmen::MenueDienste() const { return ProgrammDienste(); }

/*
 * Gives a document list its edit, data-exchange and print menus and keeps their states in step
 * with the list. It is no window itself: it works on the list passed in, and what differs between
 * kinds arrives as callbacks. A menu choice goes through the hook object to the list's commands,
 * while the print button and key go the other way and trigger the print menu's first item.
 * MenuesAufbauen has to run before Einrichten, which sets states on the menus filled there. Later
 * a marking, the opening edit menu or an activation sets states anew.
 */
#include "documents/ui/ListenMenueTeil.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/DruckAustauschMenues.h"
#include "documents/ui/ListenBefehle.h"
#include "documents/ui/ListenBefehlsTabelle.h"
#include "documents/ui/ListenDienste.h"
#include "documents/ui/ListenFenster.h"
#include "documents/ui/ListenMenueHaken.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogRegistry.h"

// What the print and data-exchange menus reach of the list: the list's own
// interface, passed through.
class ListenMenueTeil::MenueHaken : public ListenMenueHaken<DruckAustauschMenueFenster> {
public:
    // Keeps references, no copies: both the list and the callbacks must outlive this object.
    MenueHaken(DokumentListeRahmen& liste, const Haken& haken)
        : ListenMenueHaken(liste), l_(liste), h_(haken) {}
    void PositionenOeffnen() override { (void)l_.BefehlAusfuehren(zk::liste::kPositionen); }
    void CRMMassExport() override {
        if (h_.crmMassenexport) h_.crmMassenexport();
    }
    QWidget* Gitter() override { return l_.SSFeld; }

    DruckAustauschMenues menues;

private:
    DokumentListeRahmen& l_;
    const Haken& h_;
};

// The hook gets the member haken_, not the parameter, which has been moved from by then. This
// relies on haken_ being declared before menues_, which also makes the hook go first at
// destruction.
ListenMenueTeil::ListenMenueTeil(DokumentListeRahmen& liste, Teile teile, Haken haken)
    : liste_(liste),
      teile_(std::move(teile)),
      haken_(std::move(haken)),
      menues_(std::make_unique<MenueHaken>(liste, haken_)) {}

// Stands here because the unique_ptr needs the full MenueHaken to delete it, and the header only
// declares that class.
ListenMenueTeil::~ListenMenueTeil() = default;

void ListenMenueTeil::Einrichten() {
    liste_.Form_Load();
    FreigabenSetzen();
    // Marking many rows at once asks the headers once, after the marking.
    QObject::connect(&liste_.SS(), &zk::grid::GridModel::markedChanged, &liste_, [this] {
        // If 50 rows signal before the event loop runs again, the first call queues the query and
        // the other 49 return here.
        if (schutzAusstehend_) return;
        schutzAusstehend_ = true;
        QTimer::singleShot(0, &liste_, [this] {
            // Cleared before the query, so that a marking arriving during it queues another one.
            schutzAusstehend_ = false;
            SchutzFreigaben();
        });
    });
}

// ---- Menus and toolbar --------------------------------------------------------------

void ListenMenueTeil::MenuesAufbauen(ListenDruckAustausch::Liste liste, QMenu* kontext) {
    liste_.BearbeitenMenueAufbauen(menBA);
    // Has to follow the building of the edit menu, whose pointer is read here.
    QObject::connect(liste_.menBAMenue, &QMenu::aboutToShow, &liste_, [this] { FreigabenSetzen(); });
    menDatAust = liste_.MenueHinzufuegen(QStringLiteral("D&atenaustausch"));
    menDatAust->setObjectName(QStringLiteral("menDatAust"));
    liste_.TabellenMenueAufbauen();
    menDr = liste_.MenueHinzufuegen(QStringLiteral("&Drucken"));
    menDr->setObjectName(QStringLiteral("menDr"));
    // The entries call back into *menues_, so the hook must stay at its address while the menus
    // live. An empty dienste must not be called, as an empty std::function throws.
    menues_->menues = DruckAustauschMenuesFuellen(liste, *menDatAust, *menDr, kontext, *menues_,
                                                  haken_.dienste ? haken_.dienste() : ProgrammDienste());
    liste_.FensterMenueAufbauen();
    liste_.HilfeMenueAufbauen();
}

// Without a header window in the Teile the rule is simply off.
bool ListenMenueTeil::KopfFrei() const { return teile_.kopf && teile_.kopf->da(); }

zk::BefehlsZeile ListenMenueTeil::DruckZeile() {
    return {.id = zk::liste::kDrucken,
            .tasten = {zk::liste::Kuerzel(Qt::Key_F8)},
            .knopf = "ID_PRN",
            .frei =
                [this] {
                    // Read at each call, so the row can be declared before the menus are filled;
                    // with an empty list the command is off.
                    const QList<QAction*>& drucken = menues_->menues.menDr;
                    return !drucken.isEmpty() && drucken.first()->isEnabled() && drucken.first()->isVisible();
                },
            .tun = [this] { DruckKlick(); }};
}

// The rule asks for the same registered name that AdressenOeffnen opens; change both together.
zk::BefehlsZeile ListenMenueTeil::AdressenZeile() {
    return {.id = zk::liste::kAdressen,
            .knopf = "ID_ADR",
            .frei = zk::liste::Registriert(teile_.adressen),
            .tun = [this] { AdressenOeffnen(); }};
}

std::vector<zk::BefehlsZeile> ListenMenueTeil::SchutzZeilen() {
    namespace L = zk::liste;
    // The rows bring no rule of their own, since their state depends on the marked rows;
    // SchutzFreigaben sets it.
    return {L::Punkt(L::kSchutzEin, L::kGruppeSchutz, QStringLiteral("Schreibschutz ein"), L::kKeinKuerzel,
                     {}, nullptr, {}, [this] { SchutzSchalten(true); }),
            L::Punkt(L::kSchutzAus, L::kGruppeSchutz, QStringLiteral("Schreibschutz aus"), L::kKeinKuerzel,
                     {}, nullptr, {}, [this] { SchutzSchalten(false); })};
}

void ListenMenueTeil::FreigabenSetzen() {
    // The print menu's state first: the print key and button follow it.
    DruckAustauschMenuesSchalten(menues_->menues);
    liste_.BefehleFreigeben();
    SchutzFreigaben();
}

void ListenMenueTeil::SchutzFreigaben() {
    // A list that leaves out either row is never asked, so it may leave the schutz callback empty.
    if (!liste_.BefehlsPunkt(zk::liste::kSchutzEin) || !liste_.BefehlsPunkt(zk::liste::kSchutzAus)) return;
    const DokumentListeRegeln::Schutz s = haken_.schutz();
    liste_.befehlsTabelle().freiSetzen(zk::liste::kSchutzEin, s.ein);
    liste_.befehlsTabelle().freiSetzen(zk::liste::kSchutzAus, s.aus);
}

void ListenMenueTeil::SchutzSchalten(bool ein) {
    // Called without a test: a list that offers the protection rows must supply this callback. The
    // marking stays as it is, so the states are asked again explicitly afterwards.
    haken_.schutzSchalten(ein);
    SchutzFreigaben();
}

void ListenMenueTeil::DruckKlick() {
    const QList<QAction*>& drucken = menues_->menues.menDr;
    if (!drucken.isEmpty() && drucken.first()->isEnabled()) drucken.first()->trigger();
}

// ---- Address editor, blank walk ----------------------------------------------------

void ListenMenueTeil::AdressenOeffnen() {
    // SLOT names the slot as text, so a renamed or missing slot in the list still compiles and
    // fails only when connected.
    ListenFenster::AdressenOeffnen(liste_, teile_.adressen, teile_.adressSpalte, SLOT(AdressenGeschlossen()),
                                   true, adressen_);
}

// Shown again after its header window: the blank walk goes on to the positions.
// The step waits until the list's turn is over: the window area activates the list after
// telling it, and would put it in front of a position editor opened while telling.
void ListenMenueTeil::NachAktivierung() {
    FreigabenSetzen();
    Zk4LueckenSerachCls* walk = liste_.Luecken();
    if (!walk || !walk->aktiv() || walk->schritt() != 2) return;
    QTimer::singleShot(0, &liste_, [this] {
        // Fetched and tested again, because the walk may have ended or moved on since the step was
        // queued.
        Zk4LueckenSerachCls* w = liste_.Luecken();
        if (w && w->aktiv() && w->schritt() == 2) liste_.LueckenSchritt(*w);
    });
}

void ListenMenueTeil::Entladen() {
    // Cut off first, so that deleting the editor cannot call back into the closing list. A second
    // call finds null and does nothing.
    if (adressen_) QObject::disconnect(adressen_.get(), nullptr, &liste_, nullptr);
    adressen_.reset();
}

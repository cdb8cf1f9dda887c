// The invoice list's command table: each command once, with its edit item,
// its keys, its toolbar key, its rule and its handler (the rows' fields:
// ui/core/BefehlsTabelle.h; the lists' ids and keys: documents/ui/ListenBefehlsTabelle.h).
#include <QAction>

#include "crm/ui/CrmVeroeffentlichen.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/PositionenEditor.h"
#include "invoices/ui/Zk4RechListeFrm.h"

// Builds the table once for the constructor. The handlers capture this and look at the window's
// members when they run, not when the table is made, so the table must not outlive the window.
std::vector<zk::BefehlsZeile> Zk4RechListeFrm::Befehle() {
    namespace L = zk::liste;
    using L::Registriert;
    // A function and not a value, so the CRM state is asked each time the rule is evaluated. The
    // upload and info commands share it.
    const auto crm = [] { return zk::crm::CrmAn(); };
    using L::Taste, L::Kuerzel, L::JedeUmschaltung, L::kKeinKuerzel;
    // The order and the groups of the items must match the enum BA, because code such as
    // FreigabenSetzen reaches menBA by index. Three items in the first group take 0 to 2, the
    // separator 3, and the next group starts with kKopfdaten at 4. The seven groups with their six
    // separators give the 18 places of kBAPunkte. An item added here shifts those after it, so the
    // enum has to change with it. The rows written with named fields have no menu text and carry
    // just keys, a toolbar key or both.
    std::vector<zk::BefehlsZeile> t = {
        L::Punkt(L::kAnlegen, L::kGruppeDokument, QStringLiteral("Rechnung &anlegen  Alt+Einfg"),
                 kKeinKuerzel, {Taste(Qt::ALT | Qt::Key_Insert)}, "ID_NEW", {}, [this] { Anlegen(); }),
        L::Punkt(L::kKopieren, L::kGruppeDokument, QStringLiteral("Rechnung &kopieren"), Kuerzel(Qt::Key_F4),
                 {}, "ID_COPY", {}, [this] { Kopieren(); }),
        L::Punkt(L::kLoeschen, L::kGruppeDokument, QStringLiteral("Rechnung &löschen   Alt+Entf"),
                 kKeinKuerzel, {Taste(Qt::ALT | Qt::Key_Delete)}, "ID_DEL", {}, [this] { Loeschen(); }),
        L::Punkt(L::kKopfdaten, L::kGruppeFenster, QStringLiteral("Rechnungsko&pfdaten"),
                 Kuerzel(Qt::SHIFT | Qt::Key_F9), {}, "ID_AK",
                 L::Da(zk::DokumentFensterVon<zk::fenster::RechnungsKopf>::current()),
                 [this] { KopfdatenOeffnen(); }),
        L::Punkt(
            L::kPositionen, L::kGruppeFenster, QStringLiteral("Rechn&ung"), Kuerzel(Qt::Key_F9),
            {JedeUmschaltung(Qt::Key_Return), JedeUmschaltung(Qt::Key_Enter)}, "ID_AL",
            [] { return PositionenFrei(); }, [this] { PositionenOeffnen(); }),
        L::Punkt(L::kAnbotKopieren, L::kGruppeKopie, QStringLiteral("Anbot kopieren"),
                 Kuerzel(Qt::SHIFT | Qt::Key_F4), {}, nullptr, {},
                 [this] { AusDokument(modZk4_01::DokumentArt::Anbot); }),
        L::Punkt(kAuftragKopierenBefehl, L::kGruppeKopie, QStringLiteral("Auftrag kopieren"), kKeinKuerzel,
                 {}, nullptr, {}, [this] { AusDokument(modZk4_01::DokumentArt::Auftrag); }),
        LangtextZeile(),
        // Enabled by the marked rows (FreigabenSetzen).
        L::Punkt(L::kSchutzEin, L::kGruppeSchutz, QStringLiteral("Schreibschutz ein"), kKeinKuerzel, {},
                 nullptr, {}, [this] { SchutzSchalten(true); }),
        L::Punkt(L::kSchutzAus, L::kGruppeSchutz, QStringLiteral("Schreibschutz aus"), kKeinKuerzel, {},
                 nullptr, {}, [this] { SchutzSchalten(false); }),
        // The caption follows the law's state (GesetzCaption).
        L::Punkt(kGesetzBefehl, L::kGruppeGesetz, QStringLiteral("Rechnungslegungsgesetz ein"), kKeinKuerzel,
                 {}, nullptr, {}, [this] { GesetzSchalten(); }),
        L::Punkt(L::kProjektWechseln, L::kGruppeProjekt, QStringLiteral("Projekt &wechseln"), kKeinKuerzel,
                 {}, "ID_PRJW", {}, [this] { ProjektWechseln(); }),
        // The print menu's first item, built from its own table.
        {.id = L::kDrucken,
         .tasten = {L::Kuerzel(Qt::Key_F8)},
         .knopf = "ID_PRN",
         .frei = Registriert(RechnungenMenues::kDruckDialog),
         .tun =
             [this] {
                 // The print menu is built after this table, so its list is still empty when the
                 // table is made and is looked up on the key press. Triggering the menu's own
                 // action runs the same handler as a click, including the return of the focus to
                 // the grid.
                 if (!menDrPunkte.isEmpty()) menDrPunkte.first()->trigger();
             }},
        {.id = L::kAdressen,
         .knopf = "ID_ADR",
         .frei = Registriert(kAdressen),
         .tun = [this] { AdressenOeffnen(); }},
        {.id = kEMailBefehl,
         .knopf = "ID_EMAIL",
         .frei = Registriert(RechnungenMenues::kEMail),
         .tun = [this] { EMailSenden(); }},
        {.id = L::kCrmHochladen,
         .knopf = "ID_CRMUpload",
         .frei = crm,
         .tun = [this] { (void)zk::crm::ListeHochladen(zk::crm::BelegListe::Rechnungen, *this, -1); }},
        {.id = L::kCrmInfo,
         .knopf = "ID_CRMInfo",
         .frei = crm,
         .tun = [this] { zk::crm::ListeChanceZeigen(zk::crm::BelegListe::Rechnungen, *this); }},
        {.id = L::kSchlucken,
         .tasten = {L::Taste(Qt::SHIFT | Qt::Key_Insert), L::Taste(Qt::SHIFT | Qt::Key_Delete)}},
    };
    // The frame's rows for moving through the list come last, after the items whose order counts.
    // They are moved, not copied, since the list they come from is not used again.
    for (zk::BefehlsZeile& z : BewegenZeilen()) t.push_back(std::move(z));
    return t;
}

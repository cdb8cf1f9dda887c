// The invoice list's command table: each command once, with its edit item,
// its keys, its toolbar key, its rule and its handler (the rows' fields and
// the shared rows: documents/ui/ListenBefehlsTabelle.h).
#include <QAction>
#include <QKeySequence>

#include "base/core/CurrentProject.h"
#include "crm/ui/CrmVeroeffentlichen.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/PositionenEditor.h"
#include "invoices/ui/Zk4RechListeFrm.h"

zk::ListenBefehlsTabelle Zk4RechListeFrm::Befehle() {
    using zk::ListenBefehl;
    using zk::Registriert;
    const auto crm = [] { return zk::crm::CrmAn(); };
    zk::ListenBefehlsTabelle t = {
        zk::AnlegenZeile(QStringLiteral("Rechnung &anlegen  Alt+Einfg"), [this] { Anlegen(); }),
        zk::KopierenZeile(QStringLiteral("Rechnung &kopieren"), false, [this] { Kopieren(); }),
        zk::LoeschenZeile(QStringLiteral("Rechnung &löschen   Alt+Entf"), [this] { Loeschen(); }),
        zk::KopfZeile(QStringLiteral("Rechnungsko&pfdaten"), "ID_AK", Registriert(kKopfFenster),
                      [this] { KopfdatenOeffnen(); }),
        // The positions need the editor and a price list the currency check can read.
        zk::DokumentZeile(
            QStringLiteral("Rechn&ung"), "ID_AL",
            [] {
                return zk::PositionenEditor::current().da() &&
                       !zk::currentProject().gPreisliste.trimmed().isEmpty();
            },
            [this] { PositionenOeffnen(); }),
        zk::AnbotKopierenZeile(kAnbotKopieren, false, {},
                               [this] { AusDokument(modZk4_01::DokumentArt::Anbot); }),
        zk::PunktZeile(ListenBefehl::AuftragKopieren, kAuftragKopieren, QStringLiteral("Auftrag kopieren"),
                       [this] { AusDokument(modZk4_01::DokumentArt::Auftrag); }),
        LangtextZeile(kLangtextSchrift),
        // Enabled by the marked rows (FreigabenSetzen).
        zk::PunktZeile(ListenBefehl::SchutzEin, kSchutzEin, QStringLiteral("Schreibschutz ein"),
                       [this] { SchutzSchalten(true); }),
        zk::PunktZeile(ListenBefehl::SchutzAus, kSchutzAus, QStringLiteral("Schreibschutz aus"),
                       [this] { SchutzSchalten(false); }),
        // The caption follows the law's state (GesetzCaption).
        zk::PunktZeile(ListenBefehl::Gesetz, kGesetz, QStringLiteral("Rechnungslegungsgesetz ein"),
                       [this] { GesetzSchalten(); }),
        {.id = ListenBefehl::ProjektWechseln,
         .punkt = kProjektWechseln,
         .text = QStringLiteral("Projekt &wechseln"),
         .knopf = "ID_PRJW",
         .tun = [this] { ProjektWechseln(); }},
        // The print menu's first item, built from its own table.
        {.id = ListenBefehl::Drucken,
         .kuerzel = QKeySequence(Qt::Key_F8),
         .knopf = "ID_PRN",
         .frei = Registriert(RechnungenMenues::kDruckDialog),
         .tun =
             [this] {
                 if (!menDrPunkte.isEmpty()) menDrPunkte.first()->trigger();
             }},
        zk::KnopfZeile(ListenBefehl::Adressen, "ID_ADR", Registriert(kAdressen),
                       [this] { AdressenOeffnen(); }),
        zk::KnopfZeile(ListenBefehl::EMail, "ID_EMAIL", Registriert(RechnungenMenues::kEMail),
                       [this] { EMailSenden(); }),
        zk::KnopfZeile(ListenBefehl::CrmHochladen, "ID_CRMUpload", crm,
                       [this] { (void)zk::crm::ListeHochladen(zk::crm::BelegListe::Rechnungen, *this, -1); }),
        zk::KnopfZeile(ListenBefehl::CrmInfo, "ID_CRMInfo", crm,
                       [this] { zk::crm::ListeChanceZeigen(zk::crm::BelegListe::Rechnungen, *this); }),
        {.id = ListenBefehl::Schlucken,
         .tasten = {QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
    };
    const zk::ListenBefehlsTabelle bewegen = BewegenZeilen();
    t.insert(t.end(), bewegen.begin(), bewegen.end());
    return t;
}

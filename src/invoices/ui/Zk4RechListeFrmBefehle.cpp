// The invoice list's command table: each command once, with its edit item,
// its keys, its toolbar key, its rule and its handler.
#include <QAction>
#include <QKeySequence>

#include "base/core/CurrentProject.h"
#include "crm/ui/CrmVeroeffentlichen.h"
#include "documents/core/DokumentArten.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "ui/core/DialogRegistry.h"

zk::ListenBefehlsTabelle Zk4RechListeFrm::Befehle() {
    using zk::ListenBefehl;
    const auto registriert = [](const QString& klasse) {
        return [klasse] { return zk::DialogRegistry::current().has(klasse); };
    };
    return {
        {.id = ListenBefehl::Anlegen,
         .punkt = kAnlegen,
         .text = QStringLiteral("Rechnung &anlegen  Alt+Einfg"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Insert)},
         .knopf = "ID_NEW",
         .tun = [this] { Anlegen(); }},
        {.id = ListenBefehl::Kopieren,
         .punkt = kKopieren,
         .text = QStringLiteral("Rechnung &kopieren"),
         .kuerzel = QKeySequence(Qt::Key_F4),
         .knopf = "ID_COPY",
         .tun = [this] { Kopieren(); }},
        {.id = ListenBefehl::Loeschen,
         .punkt = kLoeschen,
         .text = QStringLiteral("Rechnung &löschen   Alt+Entf"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Delete)},
         .knopf = "ID_DEL",
         .tun = [this] { Loeschen(); }},
        {.id = ListenBefehl::Kopfdaten,
         .punkt = kKopfdaten,
         .text = QStringLiteral("Rechnungsko&pfdaten"),
         .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F9),
         .knopf = "ID_AK",
         .frei = registriert(kKopfFenster),
         .tun = [this] { KopfdatenOeffnen(); }},
        // The positions need the editor and a price list the currency check can read.
        {.id = ListenBefehl::Positionen,
         .punkt = kRechnung,
         .text = QStringLiteral("Rechn&ung"),
         .kuerzel = QKeySequence(Qt::Key_F9),
         .tasten = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         .jedeUmschaltung = true,
         .knopf = "ID_AL",
         .frei =
             [] {
                 return zk::DialogRegistry::current().has(kPositionen) &&
                        !zk::currentProject().gPreisliste.trimmed().isEmpty();
             },
         .tun = [this] { PositionenOeffnen(); }},
        {.id = ListenBefehl::AnbotKopieren,
         .punkt = kAnbotKopieren,
         .text = QStringLiteral("Anbot kopieren"),
         .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F4),
         .tun = [this] { AusDokument(modZk4_01::DokumentArt::Anbot); }},
        {.id = ListenBefehl::AuftragKopieren,
         .punkt = kAuftragKopieren,
         .text = QStringLiteral("Auftrag kopieren"),
         .tun = [this] { AusDokument(modZk4_01::DokumentArt::Auftrag); }},
        LangtextZeile(kLangtextSchrift),
        // Enabled by the marked rows (FreigabenSetzen).
        {.id = ListenBefehl::SchutzEin,
         .punkt = kSchutzEin,
         .text = QStringLiteral("Schreibschutz ein"),
         .tun = [this] { SchutzSchalten(true); }},
        {.id = ListenBefehl::SchutzAus,
         .punkt = kSchutzAus,
         .text = QStringLiteral("Schreibschutz aus"),
         .tun = [this] { SchutzSchalten(false); }},
        // The caption follows the law's state (GesetzCaption).
        {.id = ListenBefehl::Gesetz,
         .punkt = kGesetz,
         .text = QStringLiteral("Rechnungslegungsgesetz ein"),
         .tun = [this] { GesetzSchalten(); }},
        {.id = ListenBefehl::ProjektWechseln,
         .punkt = kProjektWechseln,
         .text = QStringLiteral("Projekt &wechseln"),
         .knopf = "ID_PRJW",
         .tun = [this] { ProjektWechseln(); }},
        // The print menu's first item, from its own table.
        {.id = ListenBefehl::Drucken,
         .kuerzel = QKeySequence(Qt::Key_F8),
         .knopf = "ID_PRN",
         .frei = registriert(RechnungenMenues::kDruckDialog),
         .tun =
             [this] {
                 if (!menDrPunkte.isEmpty()) menDrPunkte.first()->trigger();
             }},
        {.id = ListenBefehl::Adressen,
         .knopf = "ID_ADR",
         .frei = registriert(kAdressen),
         .tun = [this] { AdressenOeffnen(); }},
        {.id = ListenBefehl::EMail,
         .knopf = "ID_EMAIL",
         .frei = registriert(RechnungenMenues::kEMail),
         .tun = [this] { EMailSenden(); }},
        {.id = ListenBefehl::CrmHochladen,
         .knopf = "ID_CRMUpload",
         .frei = [] { return zk::crm::CrmAn(); },
         .tun = [this] { (void)zk::crm::ListeHochladen(zk::crm::BelegListe::Rechnungen, *this, -1); }},
        {.id = ListenBefehl::CrmInfo,
         .knopf = "ID_CRMInfo",
         .frei = [] { return zk::crm::CrmAn(); },
         .tun = [this] { zk::crm::ListeChanceZeigen(zk::crm::BelegListe::Rechnungen, *this); }},
        {.id = ListenBefehl::Ende,
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_End)},
         .tun = [this] { GitterBewegen(QStringLiteral("ID_END")); }},
        {.id = ListenBefehl::Anfang,
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Home)},
         .tun = [this] { GitterBewegen(QStringLiteral("ID_HOME")); }},
        {.id = ListenBefehl::Schlucken,
         .tasten = {QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
    };
}

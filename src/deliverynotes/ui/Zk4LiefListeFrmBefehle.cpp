// The delivery-note list's command table: each command once, with its edit
// item, its keys, its toolbar key, its rule and its handler.
#include <QKeySequence>

#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "ui/core/DialogRegistry.h"

zk::ListenBefehlsTabelle Zk4LiefListeFrm::Befehle() {
    using zk::ListenBefehl;
    const auto registriert = [](const QString& klasse) {
        return [klasse] { return zk::DialogRegistry::current().has(klasse); };
    };
    zk::ListenBefehlsTabelle t = {
        {.id = ListenBefehl::Anlegen,
         .punkt = kAnlegen,
         .text = QStringLiteral("Lieferschein &anlegen    Alt+Einfg"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Insert)},
         .knopf = "ID_NEW",
         .tun = [this] { Anlegen(); }},
        {.id = ListenBefehl::Kopieren,
         .punkt = kKopieren,
         .text = QStringLiteral("Lieferschein &kopieren"),
         .kuerzel = QKeySequence(Qt::Key_F4),
         .immer = true,
         .knopf = "ID_COPY",
         .tun = [this] { Kopieren(); }},
        {.id = ListenBefehl::Loeschen,
         .punkt = kLoeschen,
         .text = QStringLiteral("Lieferschein &löschen     Alt+Entf"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Delete)},
         .knopf = "ID_DEL",
         .tun = [this] { Loeschen(); }},
        {.id = ListenBefehl::Kopfdaten,
         .punkt = kKopfdaten,
         .text = QStringLiteral("Lieferscheinko&pfdaten"),
         .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F9),
         .knopf = "ID_BK",
         .frei = registriert(kKopfFenster),
         .tun = [this] { FensterOeffnen(kKopfFenster); }},
        {.id = ListenBefehl::Positionen,
         .punkt = kZeilenFenster,
         .text = QStringLiteral("&Lieferschein"),
         .kuerzel = QKeySequence(Qt::Key_F9),
         .tasten = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         .jedeUmschaltung = true,
         .knopf = "ID_BL",
         .frei = registriert(kZeilen),
         .tun = [this] { FensterOeffnen(kZeilen); }},
        {.id = ListenBefehl::AnbotKopieren,
         .punkt = kAusAnbot,
         .text = QStringLiteral("Anbot kopieren"),
         .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F4),
         .frei = registriert(kAnbotKopie),
         .tun = [this] { AusAnbot(); }},
        {.id = ListenBefehl::RechnungenGenerieren,
         .punkt = kRechnungenGenerieren,
         .text = QStringLiteral("&Rechnung(en) generieren"),
         .frei = registriert(kRechnungen),
         .tun = [this] { RechnungenGenerieren(); }},
        LangtextZeile(kLangtextSchrift),
        // The print menu's item, built with that menu.
        {.id = ListenBefehl::Drucken,
         .kuerzel = QKeySequence(Qt::Key_F8),
         .knopf = "ID_PRN",
         .frei = registriert(kDrucken),
         .tun = [this] { menDr_Click(0); }},
        {.id = ListenBefehl::Adressen,
         .knopf = "ID_ADR",
         .frei = registriert(kAdressen),
         .tun = [this] { Adressen(); }},
        {.id = ListenBefehl::Export,
         .knopf = "ID_EXP",
         .frei = registriert(kAustausch),
         .tun = [this] { menDaImpExp_Click(0); }},
        {.id = ListenBefehl::Import,
         .knopf = "ID_IMP",
         .frei = registriert(kAustausch),
         .tun = [this] { menDaImpExp_Click(1); }},
    };
    const zk::ListenBefehlsTabelle gitter = GitterTastenZeilen();
    t.insert(t.end(), gitter.begin(), gitter.end());
    return t;
}

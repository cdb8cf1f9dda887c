// The appointment list's command table: each command once, with its edit
// item, its keys, its toolbar key, its rule and its handler.
#include <QKeySequence>

#include "appointments/ui/Zk4TerminListeFrm.h"
#include "ui/core/DialogRegistry.h"

zk::ListenBefehlsTabelle Zk4TerminListeFrm::Befehle() {
    using zk::ListenBefehl;
    zk::ListenBefehlsTabelle t = {
        {.id = ListenBefehl::Anlegen,
         .punkt = 0,
         .text = QStringLiteral("Termin &anlegen    Alt+Einfg"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Insert)},
         .knopf = "ID_NEW",
         .tun = [this] { Anlegen(); }},
        {.id = ListenBefehl::Kopieren,
         .punkt = 1,
         .text = QStringLiteral("Termin &kopieren"),
         .kuerzel = QKeySequence(Qt::Key_F4),
         .immer = true,
         .knopf = "ID_COPY",
         .tun = [this] { Kopieren(); }},
        {.id = ListenBefehl::Loeschen,
         .punkt = 2,
         .text = QStringLiteral("Termin &löschen    Alt+Entf"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Delete)},
         .knopf = "ID_DEL",
         .tun = [this] { Loeschen(); }},
        {.id = ListenBefehl::Kopfdaten,
         .punkt = 4,
         .text = QStringLiteral("Terminkopfdaten"),
         .kuerzel = QKeySequence(Qt::Key_F9),
         .tasten = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         .jedeUmschaltung = true,
         .knopf = "ID_BK",
         .frei = [] { return zk::DialogRegistry::current().has(kKopfFenster); },
         .tun = [this] { KopfOeffnen(); }},
        {.id = ListenBefehl::Drucken, .knopf = "ID_PRN", .tun = [this] { menDruck_Click(); }},
        {.id = ListenBefehl::Adressen,
         .knopf = "ID_ADR",
         .frei = [] { return zk::DialogRegistry::current().has(kAdressen); },
         .tun = [this] { Adressen(); }},
    };
    const zk::ListenBefehlsTabelle gitter = GitterTastenZeilen();
    t.insert(t.end(), gitter.begin(), gitter.end());
    return t;
}

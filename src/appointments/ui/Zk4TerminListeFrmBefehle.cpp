// The appointment list's command table: each command once, with its edit
// item, its keys, its toolbar key, its rule and its handler (the rows'
// fields and the shared rows: documents/ui/ListenBefehlsTabelle.h).
#include <QKeySequence>

#include "appointments/ui/Zk4TerminListeFrm.h"

zk::ListenBefehlsTabelle Zk4TerminListeFrm::Befehle() {
    using zk::ListenBefehl;
    zk::ListenBefehlsTabelle t = {
        zk::AnlegenZeile(QStringLiteral("Termin &anlegen    Alt+Einfg"), [this] { Anlegen(); }),
        zk::KopierenZeile(QStringLiteral("Termin &kopieren"), true, [this] { Kopieren(); }),
        zk::LoeschenZeile(QStringLiteral("Termin &löschen    Alt+Entf"), [this] { Loeschen(); }),
        // The appointment window is the list's own: F9 and Enter.
        {.id = ListenBefehl::Kopfdaten,
         .punkt = 4,
         .text = QStringLiteral("Terminkopfdaten"),
         .kuerzel = QKeySequence(Qt::Key_F9),
         .tasten = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         .jedeUmschaltung = true,
         .knopf = "ID_BK",
         .frei = zk::Registriert(kKopfFenster),
         .tun = [this] { KopfOeffnen(); }},
        zk::KnopfZeile(ListenBefehl::Drucken, "ID_PRN", {}, [this] { menDruck_Click(); }),
        zk::KnopfZeile(ListenBefehl::Adressen, "ID_ADR", zk::Registriert(kAdressen), [this] { Adressen(); }),
    };
    const zk::ListenBefehlsTabelle gitter = GitterTastenZeilen();
    t.insert(t.end(), gitter.begin(), gitter.end());
    return t;
}

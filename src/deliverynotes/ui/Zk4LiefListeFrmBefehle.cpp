// The delivery-note list's command table: each command once, with its edit
// item, its keys, its toolbar key, its rule and its handler (the rows'
// fields and the shared rows: documents/ui/ListenBefehlsTabelle.h).
#include <QKeySequence>

#include "deliverynotes/ui/Zk4LiefListeFrm.h"

zk::ListenBefehlsTabelle Zk4LiefListeFrm::Befehle() {
    using zk::ListenBefehl;
    using zk::Registriert;
    zk::ListenBefehlsTabelle t = {
        zk::AnlegenZeile(QStringLiteral("Lieferschein &anlegen    Alt+Einfg"), [this] { Anlegen(); }),
        zk::KopierenZeile(QStringLiteral("Lieferschein &kopieren"), true, [this] { Kopieren(); }),
        zk::LoeschenZeile(QStringLiteral("Lieferschein &löschen     Alt+Entf"), [this] { Loeschen(); }),
        zk::KopfZeile(QStringLiteral("Lieferscheinko&pfdaten"), "ID_BK", Registriert(kKopfFenster),
                      [this] { FensterOeffnen(kKopfFenster); }),
        zk::DokumentZeile(QStringLiteral("&Lieferschein"), "ID_BL", Registriert(kZeilen),
                          [this] { FensterOeffnen(kZeilen); }),
        zk::AnbotKopierenZeile(kAusAnbot, false, Registriert(kAnbotKopie), [this] { AusAnbot(); }),
        {.id = ListenBefehl::RechnungenGenerieren,
         .punkt = kRechnungenGenerieren,
         .text = QStringLiteral("&Rechnung(en) generieren"),
         .frei = Registriert(kRechnungen),
         .tun = [this] { RechnungenGenerieren(); }},
        LangtextZeile(kLangtextSchrift),
        // The print menu's item, built with that menu.
        {.id = ListenBefehl::Drucken,
         .kuerzel = QKeySequence(Qt::Key_F8),
         .knopf = "ID_PRN",
         .frei = Registriert(kDrucken),
         .tun = [this] { menDr_Click(0); }},
        zk::KnopfZeile(ListenBefehl::Adressen, "ID_ADR", Registriert(kAdressen), [this] { Adressen(); }),
        zk::KnopfZeile(ListenBefehl::Export, "ID_EXP", Registriert(kAustausch),
                       [this] { menDaImpExp_Click(0); }),
        zk::KnopfZeile(ListenBefehl::Import, "ID_IMP", Registriert(kAustausch),
                       [this] { menDaImpExp_Click(1); }),
    };
    const zk::ListenBefehlsTabelle gitter = GitterTastenZeilen();
    t.insert(t.end(), gitter.begin(), gitter.end());
    return t;
}

// The purchase-order list's command table: each command once, with its edit
// item, its keys, its toolbar key, its rule and its handler (the rows'
// fields and the shared rows: documents/ui/ListenBefehlsTabelle.h).
#include "purchaseorders/ui/Zk4BestListeFrm.h"

zk::ListenBefehlsTabelle Zk4BestListeFrm::Befehle() {
    zk::ListenBefehlsTabelle t = {
        zk::AnlegenZeile(QStringLiteral("Bestellung &anlegen  Alt+Einfg"), [this] { Anlegen(); }),
        zk::KopierenZeile(QStringLiteral("Bestellung &kopieren"), true, [this] { Kopieren(); }),
        zk::LoeschenZeile(QStringLiteral("Bestellung &löschen   Alt+Entf"), [this] { ZeilenLoeschen(); }),
        zk::KopfZeile(
            QStringLiteral("Bestellungsko&pfdaten"), "ID_BK", [this] { return KopfFrei(); },
            [this] { KopfdatenOeffnen(); }),
        zk::DokumentZeile(
            QStringLiteral("&Bestellung"), "ID_BL", [this] { return PositionenFrei(); },
            [this] { PositionenOeffnen(); }),
        zk::AnbotKopierenZeile(7, true, zk::Registriert(kKopieQuelle), [this] { AnbotKopieren(); }),
        LangtextZeile(9),
        DruckZeile(),
        AdressenZeile(),
        LueckenZeile(),
    };
    // Create, copy, delete and the copied quote end a running blank walk, by
    // whichever way they come.
    using B = zk::ListenBefehl;
    for (zk::ListenBefehlsZeile& z : t)
        z.endetLuecken =
            z.id == B::Anlegen || z.id == B::Kopieren || z.id == B::Loeschen || z.id == B::AnbotKopieren;
    for (zk::ListenBefehlsTabelle teil : {SchutzZeilen(11), GitterTastenZeilen()})
        t.insert(t.end(), teil.begin(), teil.end());
    return t;
}

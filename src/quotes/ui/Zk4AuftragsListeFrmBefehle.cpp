// The order list's command table: each command once, with its edit item,
// its keys, its toolbar key, its rule and its handler (the rows' fields and
// the shared rows: documents/ui/ListenBefehlsTabelle.h).
#include "quotes/ui/Zk4AuftragsListeFrm.h"

zk::ListenBefehlsTabelle Zk4AuftragsListeFrm::Befehle() {
    zk::ListenBefehlsTabelle t = {
        zk::AnlegenZeile(QStringLiteral("Auftrag &anlegen  Alt+Einfg"), [this] { AuftragAnlegen(); }),
        zk::KopierenZeile(QStringLiteral("Auftrag &kopieren"), false, [this] { AuftragKopieren(); }),
        zk::LoeschenZeile(QStringLiteral("Auftrag &löschen   Alt+Entf"), [this] { AuftragLoeschen(); }),
        zk::KopfZeile(
            QStringLiteral("Auftragsko&pfdaten"), "ID_AK", [this] { return KopfFrei(); },
            [this] { KopfdatenOeffnen(); }),
        zk::DokumentZeile(
            QStringLiteral("Auftra&g"), "ID_AL", [this] { return PositionenFrei(); },
            [this] { PositionenOeffnen(); }),
        zk::AnbotKopierenZeile(7, false, {}, [this] { AuftragAusAnbot(); }),
        LangtextZeile(9),
        DruckZeile(),
        AdressenZeile(),
        LueckenZeile(),
    };
    for (zk::ListenBefehlsTabelle teil : {SchutzZeilen(11), CrmZeilen()})
        t.insert(t.end(), teil.begin(), teil.end());
    return t;
}

// The quote list's command table: each command once, with its edit item,
// its keys, its toolbar key, its rule and its handler (the rows' fields and
// the shared rows: documents/ui/ListenBefehlsTabelle.h).
#include <QKeySequence>

#include "quotes/ui/Zk4AnbotsListeFrm.h"

zk::ListenBefehlsTabelle Zk4AnbotsListeFrm::Befehle() {
    using zk::ListenBefehl;
    zk::ListenBefehlsTabelle t = {
        zk::AnlegenZeile(QStringLiteral("Anbot &anlegen  Alt+Einfg"), [this] { Anlegen(); }),
        zk::KopierenZeile(QStringLiteral("Anbot &kopieren"), true, [this] { Kopieren(); }),
        zk::LoeschenZeile(QStringLiteral("Anbot &löschen   Alt+Entf"), [this] { Loeschen(); }),
        zk::KopfZeile(
            QStringLiteral("Anbotsko&pfdaten"), "ID_AK", [this] { return KopfFrei(); },
            [this] { KopfBefehl(); }),
        zk::DokumentZeile(
            QStringLiteral("An&bot"), "ID_AL", [this] { return PositionenFrei(); },
            [this] { PositionenBefehl(); }),
        LangtextZeile(7),
        {.id = ListenBefehl::ProjektWechseln,
         .punkt = 12,
         .text = QStringLiteral("Projekt &wechseln"),
         .knopf = "ID_PRJW",
         .tun = [this] { ProjektWechseln(); }},
        DruckZeile(),
        AdressenZeile(),
        {.id = ListenBefehl::ExcelExport,
         .tasten = {QKeySequence(Qt::Key_F6)},
         .jedeUmschaltung = true,
         .tun = [this] { ExcelExport(); }},
        LueckenZeile(),
    };
    // Create, copy and delete end a running blank walk, by whichever way they come.
    for (zk::ListenBefehlsZeile& z : t)
        z.endetLuecken =
            z.id == ListenBefehl::Anlegen || z.id == ListenBefehl::Kopieren || z.id == ListenBefehl::Loeschen;
    for (zk::ListenBefehlsTabelle teil : {SchutzZeilen(9), CrmZeilen(), GitterTastenZeilen()})
        t.insert(t.end(), teil.begin(), teil.end());
    return t;
}

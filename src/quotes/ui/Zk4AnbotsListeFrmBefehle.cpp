// The quote list's command table: each command once, with its edit item,
// its keys, its toolbar key, its rule and its handler. Create, copy and
// delete end a running blank walk, by whichever way they come.
#include <QKeySequence>

#include "quotes/ui/Zk4AnbotsListeFrm.h"

zk::ListenBefehlsTabelle Zk4AnbotsListeFrm::Befehle() {
    using zk::ListenBefehl;
    zk::ListenBefehlsTabelle t = {
        {.id = ListenBefehl::Anlegen,
         .punkt = 0,
         .text = QStringLiteral("Anbot &anlegen  Alt+Einfg"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Insert)},
         .knopf = "ID_NEW",
         .tun =
             [this] {
                 LueckenBeenden();
                 Anlegen();
             }},
        {.id = ListenBefehl::Kopieren,
         .punkt = 1,
         .text = QStringLiteral("Anbot &kopieren"),
         .kuerzel = QKeySequence(Qt::Key_F4),
         .immer = true,
         .knopf = "ID_COPY",
         .tun =
             [this] {
                 LueckenBeenden();
                 Kopieren();
             }},
        {.id = ListenBefehl::Loeschen,
         .punkt = 2,
         .text = QStringLiteral("Anbot &löschen   Alt+Entf"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Delete)},
         .knopf = "ID_DEL",
         .tun =
             [this] {
                 LueckenBeenden();
                 Loeschen();
             }},
        {.id = ListenBefehl::Kopfdaten,
         .punkt = 4,
         .text = QStringLiteral("Anbotsko&pfdaten"),
         .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F9),
         .knopf = "ID_AK",
         .frei = [this] { return KopfFrei(); },
         .tun = [this] { KopfBefehl(); }},
        {.id = ListenBefehl::Positionen,
         .punkt = 5,
         .text = QStringLiteral("An&bot"),
         .kuerzel = QKeySequence(Qt::Key_F9),
         .tasten = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         .jedeUmschaltung = true,
         .knopf = "ID_AL",
         .frei = [this] { return PositionenFrei(); },
         .tun = [this] { PositionenBefehl(); }},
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
        {.id = ListenBefehl::Luecken,
         .tasten = {QKeySequence(Qt::CTRL | Qt::Key_L)},
         .tun = [this] { LueckenStarten(); }},
    };
    for (zk::ListenBefehlsTabelle teil : {SchutzZeilen(9), CrmZeilen(), GitterTastenZeilen()})
        t.insert(t.end(), teil.begin(), teil.end());
    return t;
}

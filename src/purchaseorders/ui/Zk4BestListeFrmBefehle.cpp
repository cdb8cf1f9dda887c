// The purchase-order list's command table: each command once, with its edit
// item, its keys, its toolbar key, its rule and its handler. Create, copy,
// delete and the copied quote end a running blank walk, by whichever way
// they come.
#include <QKeySequence>

#include "purchaseorders/ui/Zk4BestListeFrm.h"
#include "ui/core/DialogRegistry.h"

zk::ListenBefehlsTabelle Zk4BestListeFrm::Befehle() {
    using zk::ListenBefehl;
    zk::ListenBefehlsTabelle t = {
        {.id = ListenBefehl::Anlegen,
         .punkt = 0,
         .text = QStringLiteral("Bestellung &anlegen  Alt+Einfg"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Insert)},
         .knopf = "ID_NEW",
         .tun =
             [this] {
                 LueckenBeenden();
                 Anlegen();
             }},
        {.id = ListenBefehl::Kopieren,
         .punkt = 1,
         .text = QStringLiteral("Bestellung &kopieren"),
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
         .text = QStringLiteral("Bestellung &löschen   Alt+Entf"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Delete)},
         .knopf = "ID_DEL",
         .tun =
             [this] {
                 LueckenBeenden();
                 ZeilenLoeschen();
             }},
        {.id = ListenBefehl::Kopfdaten,
         .punkt = 4,
         .text = QStringLiteral("Bestellungsko&pfdaten"),
         .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F9),
         .knopf = "ID_BK",
         .frei = [this] { return KopfFrei(); },
         .tun = [this] { KopfdatenOeffnen(); }},
        {.id = ListenBefehl::Positionen,
         .punkt = 5,
         .text = QStringLiteral("&Bestellung"),
         .kuerzel = QKeySequence(Qt::Key_F9),
         .tasten = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         .jedeUmschaltung = true,
         .knopf = "ID_BL",
         .frei = [this] { return PositionenFrei(); },
         .tun = [this] { PositionenOeffnen(); }},
        {.id = ListenBefehl::AnbotKopieren,
         .punkt = 7,
         .text = QStringLiteral("Anbot kopieren"),
         .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F4),
         .immer = true,
         .frei = [] { return zk::DialogRegistry::current().has(kKopieQuelle); },
         .tun =
             [this] {
                 LueckenBeenden();
                 AnbotKopieren();
             }},
        LangtextZeile(9),
        DruckZeile(),
        AdressenZeile(),
        {.id = ListenBefehl::Luecken,
         .tasten = {QKeySequence(Qt::CTRL | Qt::Key_L)},
         .tun = [this] { LueckenStarten(); }},
    };
    for (zk::ListenBefehlsTabelle teil : {SchutzZeilen(11), GitterTastenZeilen()})
        t.insert(t.end(), teil.begin(), teil.end());
    return t;
}

// The order list's command table: each command once, with its edit item,
// its keys, its toolbar key, its rule and its handler.
#include <QKeySequence>

#include "quotes/ui/Zk4AuftragsListeFrm.h"

zk::ListenBefehlsTabelle Zk4AuftragsListeFrm::Befehle() {
    using zk::ListenBefehl;
    zk::ListenBefehlsTabelle t = {
        {.id = ListenBefehl::Anlegen,
         .punkt = 0,
         .text = QStringLiteral("Auftrag &anlegen  Alt+Einfg"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Insert)},
         .knopf = "ID_NEW",
         .tun = [this] { AuftragAnlegen(); }},
        {.id = ListenBefehl::Kopieren,
         .punkt = 1,
         .text = QStringLiteral("Auftrag &kopieren"),
         .kuerzel = QKeySequence(Qt::Key_F4),
         .knopf = "ID_COPY",
         .tun = [this] { AuftragKopieren(); }},
        {.id = ListenBefehl::Loeschen,
         .punkt = 2,
         .text = QStringLiteral("Auftrag &löschen   Alt+Entf"),
         .tasten = {QKeySequence(Qt::ALT | Qt::Key_Delete)},
         .knopf = "ID_DEL",
         .tun = [this] { AuftragLoeschen(); }},
        {.id = ListenBefehl::Kopfdaten,
         .punkt = 4,
         .text = QStringLiteral("Auftragsko&pfdaten"),
         .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F9),
         .knopf = "ID_AK",
         .frei = [this] { return KopfFrei(); },
         .tun = [this] { KopfdatenOeffnen(); }},
        {.id = ListenBefehl::Positionen,
         .punkt = 5,
         .text = QStringLiteral("Auftra&g"),
         .kuerzel = QKeySequence(Qt::Key_F9),
         .tasten = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         .jedeUmschaltung = true,
         .knopf = "ID_AL",
         .frei = [this] { return PositionenFrei(); },
         .tun = [this] { PositionenOeffnen(); }},
        {.id = ListenBefehl::AnbotKopieren,
         .punkt = 7,
         .text = QStringLiteral("Anbot kopieren"),
         .kuerzel = QKeySequence(Qt::SHIFT | Qt::Key_F4),
         .tun = [this] { AuftragAusAnbot(); }},
        LangtextZeile(9),
        DruckZeile(),
        AdressenZeile(),
        {.id = ListenBefehl::Luecken,
         .tasten = {QKeySequence(Qt::CTRL | Qt::Key_L)},
         .tun = [this] { LueckenStarten(); }},
    };
    for (zk::ListenBefehlsTabelle teil : {SchutzZeilen(11), CrmZeilen()})
        t.insert(t.end(), teil.begin(), teil.end());
    return t;
}

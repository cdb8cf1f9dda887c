// The command table of a document list: each command of the list once, as
// data, with its edit-menu item, its keys, its toolbar key, the rule that
// enables it and what it runs. The list frame (DokumentListeRahmen) builds
// the edit menu, binds the toolbar and serves the grid's keys from it, and
// outside callers run a command by its id.
//
// A key of the grid runs the row that names it: one of its `tasten` always
// (the shift state compared whole, Shift, Ctrl and Alt; with
// `jedeUmschaltung` whatever the shift state), its `kuerzel` (the edit item's
// shortcut) while the item is enabled and shown, or, for a row without an
// edit item, while its rule allows it; `immer` lets the shortcut run
// whatever the item's state. A row without a handler swallows its keys.
#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

namespace zk {

// The commands of the document lists; each kind names the ones it has.
enum class ListenBefehl {
    Anlegen,
    Kopieren,
    Loeschen,
    Kopfdaten,
    Positionen,
    AnbotKopieren,
    AuftragKopieren,
    RechnungenGenerieren,
    LangtextSchrift,
    SchutzEin,
    SchutzAus,
    Gesetz,
    ProjektWechseln,
    Drucken,
    Adressen,
    Export,
    Import,
    EMail,
    CrmHochladen,
    CrmInfo,
    ExcelExport,
    Luecken,
    Entladen,
    Hilfe,
    Ende,
    Anfang,
    Schlucken,
};

struct ListenBefehlsZeile {
    ListenBefehl id = ListenBefehl::Schlucken;
    int punkt = -1;                      // index in the edit menu ("menBA_<punkt>"), -1: none
    QString text = {};                   // the edit item's caption
    QKeySequence kuerzel = {};           // the edit item's shortcut (or the print menu's, without an item)
    std::vector<QKeySequence> tasten{};  // further keys of the grid, run whatever the item's state
    bool jedeUmschaltung = false;        // `tasten` under any shift state (Enter, Esc, F1)
    bool immer = false;                  // `kuerzel` runs whatever the item's state
    const char* knopf = nullptr;         // the toolbar key, nullptr: none
    std::function<bool()> frei = {};     // enables item and button; empty: the kind sets their state
    std::function<void()> tun = {};      // the handler; empty: the keys are swallowed
    bool sichtbar = true;                // the item shown (a hidden one hides the separator before it)
    bool endetLuecken = false;           // running it ends a running blank walk first
};

using ListenBefehlsTabelle = std::vector<ListenBefehlsZeile>;

// How a key reached a row: through its `tasten` or its `kuerzel`.
enum class TastenWeg { Taste, Kuerzel };

// The row of `tabelle` that key `taste` names, nullptr for none; `weg` says how.
const ListenBefehlsZeile* ZeileZurTaste(const ListenBefehlsTabelle& tabelle, QKeyCombination taste,
                                        TastenWeg& weg);
// The rows of the document items of the edit menus: 0 create (Alt+Insert,
// ID_NEW), 1 copy (F4, ID_COPY; `immer`: the key runs whatever the item's
// state), 2 delete (Alt+Delete, ID_DEL), 4 the header command (Shift+F9)
// and 5 the document's own window (F9, and Enter under any shift state),
// each with its caption, toolbar key and rule as given.
ListenBefehlsZeile AnlegenZeile(const QString& text, std::function<void()> tun);
ListenBefehlsZeile KopierenZeile(const QString& text, bool immer, std::function<void()> tun);
ListenBefehlsZeile LoeschenZeile(const QString& text, std::function<void()> tun);
ListenBefehlsZeile KopfZeile(const QString& text, const char* knopf, std::function<bool()> frei,
                             std::function<void()> tun);
ListenBefehlsZeile DokumentZeile(const QString& text, const char* knopf, std::function<bool()> frei,
                                 std::function<void()> tun);
// Edit item `punkt` "Anbot kopieren" (Shift+F4): a quote copied into the list's kind.
ListenBefehlsZeile AnbotKopierenZeile(int punkt, bool immer, std::function<bool()> frei,
                                      std::function<void()> tun);
// Edit item `punkt` with its caption, and a toolbar key alone.
ListenBefehlsZeile PunktZeile(ListenBefehl id, int punkt, const QString& text, std::function<void()> tun);
ListenBefehlsZeile KnopfZeile(ListenBefehl id, const char* knopf, std::function<bool()> frei,
                              std::function<void()> tun);
// The rule "the registered window `klasse` is there".
std::function<bool()> Registriert(const QString& klasse);

// The row of command `id`, and the row of edit item `punkt`; nullptr for none.
const ListenBefehlsZeile* ZeileVon(const ListenBefehlsTabelle& tabelle, ListenBefehl id);
const ListenBefehlsZeile* ZeileZumPunkt(const ListenBefehlsTabelle& tabelle, int punkt);

}  // namespace zk

// The command table of a window: each command of the window once, as data,
// with its menu place, its keys, its toolbar key, the rule that enables it
// and what it runs; and the dispatcher that serves the window's keys, menu
// items, toolbar keys and outside callers from it. Widget-free: the menus
// are built and the toolbar keys kept in step by BefehlsMenue.h.
//
// The contract:
// - Ids. A window kind names its own commands with BefehlsId constants
//   declared where the command belongs (no list of every kind's commands);
//   ids compare by name, and two rows of one table never share one.
// - Menu place. A row with a menu name has an item in that menu, in group
//   `gruppe`. A menu shows its groups in the order they first appear in the
//   table and a group's items in table order; a separator stands between
//   two groups, shown while a shown item stands on either side of it.
// - Keys. A row's keys are Qt key combinations. A key matches when its key
//   and its Shift, Ctrl and Alt state are those of the combination (the
//   keypad and Meta are not compared), or, with `jedeUmschaltung`, its key
//   alone. The rows with a matching key are asked in table order:
//     a row enabled (see below) takes the key: its handler runs; a row
//       without handler swallows the key (it is taken, nothing runs);
//     a row disabled does by the key's `gesperrt`: passes it on to the rows
//       after it, and past the last to the control (Weiter), swallows it
//       (Schlucken) or takes it anyway (Laufen).
//   With `tasteZeigen` the item shows the row's first key as its shortcut.
// - Enabled. A row with a menu item is enabled while its item is enabled and
//   shown: the state last set (freiSetzen, sichtbarSetzen, or its rule at
//   the last regelnAnwenden). A row without an item asks its rule at the
//   moment; without a rule, the state last set. Every state starts enabled
//   and shown (the row's `sichtbar`).
// - Running. ausfuehren(id) and knopf(key) run the row whatever its state
//   (a disabled item or toolbar key cannot be clicked; an outside caller
//   asks frei(id) first where it matters); false when no row or no handler.
// - Watching. Each change of a row's state (and each rule applied) is told
//   to the watchers (the menu and toolbar binders), in the order they came.
#pragma once

#include <QKeyCombination>
#include <QString>
#include <QStringView>

#include <functional>
#include <string_view>
#include <vector>

namespace zk {

// A command's id within one window, e.g.
//   inline constexpr zk::BefehlsId kAnbotKopieren{"AnbotKopieren"};
struct BefehlsId {
    std::string_view name;
    constexpr bool operator==(const BefehlsId& o) const { return name == o.name; }
};

// What a key of a disabled row does.
enum class WennGesperrt {
    Weiter,     // goes on to the rows after it, then to the control
    Schlucken,  // taken, nothing runs
    Laufen,     // runs the row whatever its state
};

// One key of a row.
struct BefehlsTaste {
    QKeyCombination kombination{};
    bool jedeUmschaltung = false;  // matches under any state of Shift, Ctrl and Alt
    WennGesperrt gesperrt = WennGesperrt::Weiter;
};

// Where a row's item stands: the menu's name (not its caption) and the group in it.
struct MenueOrt {
    QString menue{};  // empty: the row has no item
    QString gruppe{};
};

struct BefehlsZeile {
    BefehlsId id{};
    MenueOrt ort{};
    QString text{};                      // the item's caption
    std::vector<BefehlsTaste> tasten{};  // the row's keys, first the one the item shows
    bool tasteZeigen = false;            // the item shows the first key as its shortcut
    const char* knopf = nullptr;         // the toolbar key, nullptr: none
    std::function<bool()> frei{};        // enables item and toolbar key; empty: the window sets the state
    std::function<void()> tun{};         // the handler; empty: the row's keys are swallowed
    bool sichtbar = true;                // the item shown at first
    bool abhakbar = false;               // the item carries a check mark
};

class BefehlsTabelle {
public:
    // What a key came to.
    enum class Ergebnis {
        Frei,        // no row took it: it goes on to the control
        Gelaufen,    // a row's handler ran
        Geschluckt,  // a row took it and nothing ran
    };
    // Told each row state set or applied: the row, enabled, shown.
    using Beobachter = std::function<void(const BefehlsZeile&, bool frei, bool sichtbar)>;

    BefehlsTabelle() = default;
    explicit BefehlsTabelle(std::vector<BefehlsZeile> zeilen);

    // Replaces the rows; every state starts again (enabled, the row's `sichtbar`).
    void setzen(std::vector<BefehlsZeile> zeilen);
    const std::vector<BefehlsZeile>& zeilen() const { return zeilen_; }

    // The row of `id`, of toolbar key `key`, and the first one naming a key
    // (with the key of the row it matched, when `welche` is given); nullptr for none.
    const BefehlsZeile* zeile(BefehlsId id) const;
    const BefehlsZeile* zeileZumKnopf(QStringView key) const;
    const BefehlsZeile* zeileZurTaste(QKeyCombination taste, const BefehlsTaste** welche = nullptr) const;

    // ---- State ------------------------------------------------------------------
    // Whether row `id` runs by its keys now (the contract's "enabled");
    // false for no row.
    bool frei(BefehlsId id) const;
    // The state last set or applied (what the item and the toolbar key show).
    bool freiGesetzt(BefehlsId id) const;
    bool sichtbar(BefehlsId id) const;
    // Sets a row's state and tells the watchers (nothing for no row).
    void freiSetzen(BefehlsId id, bool an);
    void sichtbarSetzen(BefehlsId id, bool an);
    void zustandSetzen(BefehlsId id, bool frei, bool sichtbar);
    // Asks every row's rule and sets its state by it.
    void regelnAnwenden();
    void beobachten(Beobachter b);

    // ---- Running ----------------------------------------------------------------
    // A key of the window, by the contract.
    Ergebnis taste(QKeyCombination taste);
    // Runs row `id`, or the row of toolbar key `key`, whatever its state;
    // false when there is no such row or it has no handler.
    bool ausfuehren(BefehlsId id);
    bool knopf(QStringView key);

private:
    struct Zustand {
        bool frei = true;
        bool sichtbar = true;
    };
    int stelle(BefehlsId id) const;
    void setzenBei(int i, Zustand z);

    std::vector<BefehlsZeile> zeilen_;
    std::vector<Zustand> zustaende_;
    std::vector<Beobachter> beobachter_;
};

// Whether `taste` is `k` by the contract (Shift, Ctrl and Alt compared, or with `jedeUmschaltung` not).
bool TasteTrifft(const BefehlsTaste& k, QKeyCombination taste);

}  // namespace zk

// The commands both line editors have (the position editor Zk4AnReErfFrm
// and the delivery-note line editor Zk4LiefErfFrm): their ids, and the rows
// of their command tables built from each editor's handlers. An editor adds
// its own rows, in its own ids, before, between or after these.
//
// The rows' keys are the ones the table serves: the shortcut an item shows
// (working anywhere in the window) and the grid's keys while rows are
// marked. The keys of the input box (Alt+Insert, Alt+Delete, Alt+Home, ...)
// go through the cell editor's key map in each editor's core, which runs
// these rows by id.
#pragma once

#include <QKeyCombination>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/core/BefehlsTabelle.h"

namespace ZeilenEditorBefehle {

// The menus' names in the rows (also their items' object names before the place).
inline const QString kBearbeiten = QStringLiteral("menBearbeiten");
inline const QString kSuchen = QStringLiteral("menSuchen");

// The row block, the rows, the field above.
inline constexpr zk::BefehlsId kBlockAusschneiden{"BlockAusschneiden"};
inline constexpr zk::BefehlsId kBlockKopieren{"BlockKopieren"};
inline constexpr zk::BefehlsId kBlockEinfuegen{"BlockEinfuegen"};
inline constexpr zk::BefehlsId kZeileEinfuegen{"ZeileEinfuegen"};
inline constexpr zk::BefehlsId kZeileLoeschen{"ZeileLoeschen"};
inline constexpr zk::BefehlsId kFeldDarueber{"FeldDarueber"};
// Esc in the grid while rows are marked: back to the input box.
inline constexpr zk::BefehlsId kZurueck{"Zurueck"};
// F9 (long text, quantity), and its toolbar buttons.
inline constexpr zk::BefehlsId kBerechnen{"Berechnen"};
inline constexpr zk::BefehlsId kLangtext{"Langtext"};
inline constexpr zk::BefehlsId kMenge{"Menge"};
inline constexpr zk::BefehlsId kListenauswahl{"Listenauswahl"};
inline constexpr zk::BefehlsId kZwischendurchSpeichern{"ZwischendurchSpeichern"};
// The searches.
inline constexpr zk::BefehlsId kNummerSuchen{"NummerSuchen"};
inline constexpr zk::BefehlsId kTextSuchen{"TextSuchen"};
inline constexpr zk::BefehlsId kTextbausteinSuchen{"TextbausteinSuchen"};
// The toolbar's moves of the input box.
inline constexpr zk::BefehlsId kAnfang{"Anfang"};
inline constexpr zk::BefehlsId kSeiteHoch{"SeiteHoch"};
inline constexpr zk::BefehlsId kSeiteRunter{"SeiteRunter"};
inline constexpr zk::BefehlsId kEnde{"Ende"};
inline constexpr zk::BefehlsId kDrucken{"Drucken"};
inline constexpr zk::BefehlsId kAdressen{"Adressen"};
inline constexpr zk::BefehlsId kHilfe{"Hilfe"};

// A key of a row; `gesperrt` what it does while the row is disabled.
zk::BefehlsTaste Taste(QKeyCombination k, zk::WennGesperrt gesperrt = zk::WennGesperrt::Weiter);
// The same under any state of Shift, Ctrl and Alt.
zk::BefehlsTaste JedeTaste(QKeyCombination k, zk::WennGesperrt gesperrt = zk::WennGesperrt::Weiter);

// A row with an item of `menue` in group `gruppe`, caption `text`; with
// `taste` the item shows it as its shortcut.
zk::BefehlsZeile Punkt(zk::BefehlsId id, const QString& menue, const char* gruppe, const char* text,
                       std::function<void()> tun, std::initializer_list<zk::BefehlsTaste> tasten = {});
// A row of a toolbar button alone (`knopf`), or of keys alone.
zk::BefehlsZeile Knopf(zk::BefehlsId id, const char* knopf, std::function<void()> tun);
zk::BefehlsZeile Tasten(zk::BefehlsId id, std::initializer_list<zk::BefehlsTaste> tasten,
                        std::function<void()> tun);

// The handlers of the commands every line editor has.
struct Handler {
    std::function<void()> ausschneiden, kopieren, einfuegen, zeileEinfuegen, zeileLoeschen, feldDarueber;
    std::function<void()> zurueck;  // Esc in the grid
    std::function<void()> nummerSuchen, textSuchen, textbausteinSuchen;
    std::function<void()> anfang, seiteHoch, seiteRunter, ende;
};

// "&Bearbeiten"'s first groups: the row block ("Block &ausschneiden"
// Ctrl+X, ID_CUT; "Block &kopieren" Ctrl+C, ID_COPY; "Block &einfügen" F7,
// ID_PASTE), the rows ("Zeile einfü&gen   Alt+Einfg", ID_INSERT; "Zeile
// &löschen    Alt+Entf", ID_DEL), the field above ("&Darüberliegendes Feld
// kopieren" F4). In the grid while rows are marked Ctrl+X cuts and Ctrl+C,
// Enter (any shift) and Ctrl+Insert copy, whatever the items' states, and
// Esc goes back.
std::vector<zk::BefehlsZeile> BearbeitenZeilen(const Handler& h);
// "&Suchen"'s first group: "nach &Nummern suchen" F2 (ID_F2), "nach &Text
// suchen" F3 (ID_F3), "Textbaustein &suchen".
std::vector<zk::BefehlsZeile> SuchZeilen(const Handler& h);
// The toolbar's moves: ID_HOME, ID_PGUP, ID_PGDN, ID_END.
std::vector<zk::BefehlsZeile> BewegungsZeilen(const Handler& h);

// Appends `weitere` to `zeilen`.
void Anhaengen(std::vector<zk::BefehlsZeile>& zeilen, std::vector<zk::BefehlsZeile> weitere);
// Adds keys to the row `id` of `zeilen`.
void TastenDazu(std::vector<zk::BefehlsZeile>& zeilen, zk::BefehlsId id,
                std::initializer_list<zk::BefehlsTaste> tasten);

}  // namespace ZeilenEditorBefehle

// The commands every header window has, by their ids in the window's
// command table (ui/core/BefehlsTabelle.h), and the names of the menu and
// groups they stand in. A kind names its own commands beside its window.
//
// The "&Bearbeiten" menu: the address searches by number (F2) and by text
// (F3), then, after a separator, the positions (F9); the window routes
// every key itself, its items show their keys in the caption. The toolbar
// keys "ID_F2", "ID_F3", "ID_F9", "ID_ADR", "ID_STR", "ID_RPR" and
// "ID_Help" run the rows named below; F1 (under any modifier) the help, Esc
// the window's close, Ctrl+R in a text its spell check, Ctrl+L in a text of
// a window of the blank walk its step in the walk.
#pragma once

#include <QString>

#include "ui/core/BefehlsTabelle.h"

namespace KopfBefehle {

inline constexpr zk::BefehlsId kNummerSuchen{"NummerSuchen"};
inline constexpr zk::BefehlsId kTextSuchen{"TextSuchen"};
inline constexpr zk::BefehlsId kPositionen{"Positionen"};
inline constexpr zk::BefehlsId kAdressen{"Adressen"};
inline constexpr zk::BefehlsId kSteuerzeichen{"Steuerzeichen"};
inline constexpr zk::BefehlsId kRechtschreibung{"Rechtschreibung"};
inline constexpr zk::BefehlsId kTextPruefen{"TextPruefen"};
inline constexpr zk::BefehlsId kLueckenSchritt{"LueckenSchritt"};
inline constexpr zk::BefehlsId kEntladen{"Entladen"};
inline constexpr zk::BefehlsId kHilfe{"Hilfe"};

// The "&Bearbeiten" menu's name in the table, and its two groups.
inline const QString kMenue = QStringLiteral("Bearbeiten");
inline const QString kSuchen = QStringLiteral("Suchen");
inline const QString kErfassen = QStringLiteral("Erfassen");

}  // namespace KopfBefehle

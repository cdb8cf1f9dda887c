// The price-list commands other windows and the menus call: choosing a
// list, searching an article of it, creating a new list.
#pragma once

#include <QString>

namespace modZk4_01 {

// The article search dialog, modal, on page `startTab` (1 by number, 2 by
// text) of the list `preisliste` (path without extension), positioned on
// `artNr`. `ok` becomes true and `satzNr` the chosen article's record in
// the .ZMP when the user chose one (checked against the article number the
// user saw); with no choice `ok` is false and `satzNr` is left as it was.
// With no list (an empty name) the user is told one is needed first.
void ArtikelSuchen(int startTab, const QString& preisliste, const QString& artNr, bool& ok, qint32& satzNr);

// The open-file dialog for a price list, starting in the current list's
// folder; the chosen path without extension, empty when cancelled.
QString PreislisteAuswaehlen(const QString& titel);

// Asks for a new list's file, creates it (an existing list is never
// overwritten), makes it the current list and lets the user choose its
// currency in the currency dialog.
void PreislisteAnlegen();

}  // namespace modZk4_01

// The protocol printout of the programme's runs (imports, exports): lines
// collected during a run, each a code of 6 and a text of 122 characters,
// then printed, sorted on request, as a list whose short codes head
// groups of lines.
//
// The lines are kept in memory, one store per process: nothing outside
// reads them, and two copies of the program on one project never share them.
#pragma once

#include <QString>
#include <QStringList>

#include "base/core/ProcessWide.h"

namespace zk::print {

class PrintEngine;

// The lines collected since the last start (action 1).
struct ProtokollZeilen {
    QStringList zeilen;  // each 128 characters: code (6) and text (122)
    bool begonnen = false;

    static ProtokollZeilen& current() { return ProcessWide<ProtokollZeilen>::get(); }
};

}  // namespace zk::print

namespace BIBModul01 {

// Action 1 starts a new protocol; 2 adds the line of `code` and `text`.
// Actions 3, 4, 31 and 32 end it: the lines are sorted by their first
// 6 + `sortLaenge` characters when `sortieren` is set; 4 discards them
// without printing; 3 prints them in a document of its own (template
// "Standard_02", title `text` or text 2355, "<Bez>" `text2`) on screen
// (`vorschau`) or printer; 31 starts a new page in the caller's document
// `pp` and clears the legend, then prints as 32, which prints into the
// caller's started document and leaves ending it to the caller. A line
// whose code has at most 4 characters is a heading. An end without lines
// prints nothing. The fifth argument is not read.
void ProtokollDrucken(qint16 aktion, const QString& code, const QString& text, const QString& text2,
                      const QString& unbenutzt, bool sortieren, qint16 sortLaenge, zk::print::PrintEngine* pp,
                      bool vorschau);

}  // namespace BIBModul01

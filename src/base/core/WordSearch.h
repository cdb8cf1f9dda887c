// Search for several words in a text, in any order.
//
// A search text is split into words at blanks and points; the words are kept
// in a process-wide list, and each text of a list or grid is then tested for
// containing all of them ("?" stands for any one character).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "base/core/ProcessWide.h"

namespace BIBModul01 {

// The process-wide word list of WortSuche.
struct WortSucheListe {
    static constexpr int kMaxWorte = 10;
    QStringList worte;  // at most kMaxWorte words

    static WortSucheListe& current() { return zk::ProcessWide<WortSucheListe>::get(); }
};

using WortSucheListeScope = zk::ProcessWide<WortSucheListe>::Scope<>;

// Splits `text` into words at blanks and points: every character other than
// these is appended to the current word; a separator that does not follow a
// separator starts the next word. So a leading separator gives an empty first
// word, a trailing one an empty last word, and an empty text one empty word.
// `worte` is replaced by the words and `anzahl` set to their number. The list
// holds at most 10 words: words after the tenth are left out, so `anzahl` is
// never above 10 and a search tests only the first ten words.
void WorteZerlegen(const QString& text, QStringList& worte, int& anzahl);

// modus 1: splits `suchText` into the word list (emptied first) and puts the
// first word into `text`. modus 2: `gefunden` becomes true when every word of
// the list occurs in `text` (zk::QInstr2: letter case ignored, "?" any one
// character; an empty word counts as found), false at the first that does
// not. modus 3: empties the word list. Other modes do nothing.
void WortSuche(int modus, const QString& suchText, QString& text, bool& gefunden);

}  // namespace BIBModul01

namespace zk {

// The words of `suchText` as WorteZerlegen splits them (at most ten), each in
// Windows-1252 capitals (AnsiUpper), for a word test on the bytes of records.
QList<QByteArray> AnsiSuchWorte(const QString& suchText);

}  // namespace zk

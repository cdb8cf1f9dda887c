// The spell-check service: whether a word is spelt right and what might be
// meant instead, behind an interface so that tests use a small dictionary of
// their own.
//
// The program's checker is Hunspell with the German dictionary of the
// country setting (de_AT for "AT", else de_DE) from the system's dictionary
// folder. The windows ask SpellCheckService for a checker when the user
// starts a check; a test installs a service that opens its own files.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "base/core/ProcessWide.h"

namespace zk::richtext {

class SpellChecker {
public:
    virtual ~SpellChecker() = default;
    // True when `word` is spelt right (or is no word to check).
    virtual bool correct(const QString& word) const = 0;
    // Words that might be meant, the likeliest first.
    virtual QStringList suggestions(const QString& word) const = 0;
    // Takes `word` as right for the rest of this checker's life.
    virtual void accept(const QString& word) = 0;
};

// Opens the Hunspell dictionary `aff` with `dic`; null when either file is
// missing or cannot be read.
std::unique_ptr<SpellChecker> OpenHunspell(const QString& aff, const QString& dic);

// A checker that knows the words of `words` only (sample windows).
std::unique_ptr<SpellChecker> WordListChecker(const QStringList& words);

// The dictionary name of the country code: "de_AT" for "AT", else "de_DE".
QString DictionaryFor(const QString& laenderkennung);

// Where the checkers come from.
struct SpellCheckService {
    // Null when no dictionary is there.
    std::function<std::unique_ptr<SpellChecker>()> open;
    SpellCheckService();  // the system dictionary of Länderkennung
};
using SpellCheckServiceSlot = ProcessWide<SpellCheckService>;

// One word of a text: start and length in characters.
struct TextWord {
    int start = 0;
    int length = 0;
};

// The words of `text`: runs of letters, digits, hyphens and apostrophes
// inside a word; a word of digits only is no word to check and left out.
std::vector<TextWord> WordsOf(const QString& text);

}  // namespace zk::richtext

// One spell check over a text document: from the start to the end, word by
// word, stopping at each word the checker does not know.
//
// A replacement takes the character format of the word it replaces (the
// format of its first character), so a bold or coloured word stays bold or
// coloured. Words ignored for the whole run are not shown again.
#pragma once

#include <QSet>
#include <QTextCursor>

#include "richtext/core/SpellChecker.h"

class QTextDocument;

namespace zk::richtext {

class SpellCheckRun {
public:
    SpellCheckRun(QTextDocument& document, SpellChecker& checker);

    // Moves to the next unknown word after the current one; false at the end.
    bool next();
    // The current unknown word selected, and its text.
    QTextCursor word() const { return word_; }
    QString wordText() const { return word_.selectedText(); }
    QStringList suggestions() const;

    // Replaces the current word by `with` in the word's format.
    void replace(const QString& with);
    // Skips every later occurrence of the current word too.
    void ignoreAll();
    // Takes the current word as right from now on.
    void accept();

private:
    QTextDocument& document_;
    SpellChecker& checker_;
    QTextCursor word_;
    int position_ = 0;
    QSet<QString> ignored_;
};

}  // namespace zk::richtext

/*
 * Walks the document block by block and stops at each word that is neither ignored nor known to
 * the checker. The hit stays selected in word_, which the other methods act on, so they do nothing
 * until a search has found one. position_ is a document position just behind that hit, where the
 * next search resumes.
 */
#include "richtext/core/SpellCheckRun.h"

#include <QTextBlock>
#include <QTextDocument>

namespace zk::richtext {

SpellCheckRun::SpellCheckRun(QTextDocument& document, SpellChecker& checker)
    : document_(document), checker_(checker) {}

bool SpellCheckRun::next() {
    for (QTextBlock block = document_.findBlock(position_); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (const TextWord& w : WordsOf(text)) {
            const int start = block.position() + w.start;
            // The search restarts with the whole block around position_, so words already passed
            // in it are skipped.
            if (start < position_) continue;
            const QString word = text.mid(w.start, w.length);
            if (ignored_.contains(word) || checker_.correct(word)) continue;
            word_ = QTextCursor(&document_);
            word_.setPosition(start);
            word_.setPosition(start + w.length, QTextCursor::KeepAnchor);
            position_ = start + w.length;
            return true;
        }
    }
    word_ = QTextCursor();
    position_ = document_.characterCount();
    return false;
}

QStringList SpellCheckRun::suggestions() const {
    return word_.isNull() ? QStringList() : checker_.suggestions(wordText());
}

void SpellCheckRun::replace(const QString& with) {
    if (word_.isNull() || !word_.hasSelection()) return;
    QTextCursor first(&document_);
    // QTextCursor::charFormat gives the format of the character before the cursor, hence one past
    // the start.
    first.setPosition(word_.selectionStart() + 1);
    const QTextCharFormat format = first.charFormat();
    const int start = word_.selectionStart();
    word_.insertText(with, format);
    // Continues behind the new text, which is itself not checked.
    position_ = start + int(with.size());
    word_.setPosition(start);
    word_.setPosition(position_, QTextCursor::KeepAnchor);
}

void SpellCheckRun::ignoreAll() {
    if (!word_.isNull()) ignored_.insert(wordText());
}

void SpellCheckRun::accept() {
    if (!word_.isNull()) checker_.accept(wordText());
}

}  // namespace zk::richtext

/*
 * Finds a field by growing a span from one of its characters, one position at a time, while KeyAt
 * gives the same key within the block. CaretOutsideFields builds on this by asking for the field
 * of the character before the caret. No span is stored here, so a result holds only until the
 * document is edited.
 */
#include "richtext/core/FieldUnits.h"

#include <QTextBlock>
#include <QTextDocument>

#include "richtext/core/RichTextFormat.h"

namespace zk::rtf {

namespace FieldUnitsDetail {

// The field key of the character at `position`, 0 when it is no field's.
int KeyAt(const QTextBlock& block, int position) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (position >= f.position() && position < f.position() + f.length()) {
            const QTextCharFormat cf = f.charFormat();
            return IsField(cf) ? cf.intProperty(kFieldKey) : 0;
        }
    }
    return 0;
}

}  // namespace FieldUnitsDetail

std::optional<FieldSpan> FieldOfCharacter(const QTextDocument& doc, int position) {
    const QTextBlock block = doc.findBlock(position);
    if (!block.isValid()) return std::nullopt;
    const int key = FieldUnitsDetail::KeyAt(block, position);
    if (key == 0) return std::nullopt;
    FieldSpan span{position, position + 1, key};
    const int first = block.position();
    const int last = block.position() + block.length() - 1;  // the block end is no character
    while (span.start > first && FieldUnitsDetail::KeyAt(block, span.start - 1) == key) --span.start;
    while (span.end < last && FieldUnitsDetail::KeyAt(block, span.end) == key) ++span.end;
    return span;
}

int CaretOutsideFields(const QTextDocument& doc, int position, bool forward) {
    if (position <= 0) return position;
    const std::optional<FieldSpan> before = FieldOfCharacter(doc, position - 1);
    // For a field from 5 to 9, caret 7 goes to 9 or 5. Caret 9 stays, since the end is not past
    // it.
    if (!before || before->end <= position) return position;
    return forward ? before->end : before->start;
}

}  // namespace zk::rtf

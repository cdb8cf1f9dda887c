// Merge fields as units of editing: where a field occurrence starts and
// ends, and where a caret inside one goes. A field is the run of characters
// that carry its kFieldKey (RichTextFormat.h), possibly in several fragments.
#pragma once

#include <optional>

class QTextDocument;

namespace zk::rtf {

struct FieldSpan {
    int start = 0;  // the position before its first character
    int end = 0;    // the position after its last character
    int key = 0;
};

// The field whose characters include the character at `position`.
std::optional<FieldSpan> FieldOfCharacter(const QTextDocument& doc, int position);

// A caret position outside every field: `position` itself unless it lies
// strictly inside a field, else the field's end (forward) or start.
int CaretOutsideFields(const QTextDocument& doc, int position, bool forward);

}  // namespace zk::rtf

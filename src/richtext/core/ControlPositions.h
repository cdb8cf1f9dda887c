// Text and caret positions of the rich-text control as its callers count
// them: every line end (paragraph end or line break) is CR LF, two
// characters, where QTextDocument has one separator. Callers keep selection
// starts across writes and compute lengths from them, so the two countings
// are mapped here, in both directions, with one rule.
#pragma once

#include <QString>

class QTextDocument;

namespace zk::richtext {

// The plain text of `doc` as the control gives it: paragraphs (table cells
// among them, in their order) joined by CR LF, line breaks as CR LF.
QString ControlText(const QTextDocument& doc);

// Length of ControlText(doc), without building it.
int ControlLength(const QTextDocument& doc);

// The control position of document position `docPos` (clamped to the
// document).
int ToControlPosition(const QTextDocument& doc, int docPos);

// The document position of control position `pos`, clamped to 0 and the end
// of the text. A position between the CR and the LF of a line end is the
// start of the next line.
int ToDocumentPosition(const QTextDocument& doc, int pos);

}  // namespace zk::richtext

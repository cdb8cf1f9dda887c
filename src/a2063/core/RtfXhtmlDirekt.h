// The RTF of a long text straight to the exchange's XHTML, in one walk over
// its tokens, without the text documents of the edit control's chain (RTF
// read into a document, written as HTML, read again into the control's
// dialect and written back as the exchange's XHTML).
//
// The result is the chain's, character for character: paragraphs as <p>, or
// as <h1>-<h3> where every character of a paragraph stands in that style's
// font; runs in the "tt" style's font as <tt>; bold, italic, underline,
// subscript and superscript; line breaks as <br/>; blanks and tabs folded
// as HTML folds them; the gap tags written as text come back as tags.
//
// A text holding what only the chain reads (tables, pictures, fields, a text
// that is no RTF, a faulty one) gives no result: the caller takes the chain.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zk::a2063 {

std::optional<QString> RtfZuAustauschXhtml(const QByteArray& rtf);

}  // namespace zk::a2063

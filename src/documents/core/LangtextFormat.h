// Gives a long text the configured long-text font (and, on request, the
// long-text margins of 3.0 cm left and 4.5 cm right) and hands it back as RTF.
//
// The price-list editor, the document lists' font command and the imports
// use it. The RTF that comes back always ends its last paragraph before the
// closing brace; formatting a text a second time changes nothing.
#pragma once

#include <QString>

class QTextDocument;

namespace modZk4_01 {

// Left and right margins of a long text, in twips.
inline constexpr double kLangtextRandLinks = 1700.79;
inline constexpr double kLangtextRandRechts = 2551.185;

// Puts `text` (RTF when it starts with "{\rtf", plain text otherwise) into
// `doc`, gives all of it the long-text font at 10 points when a print font is
// set, with `raender` -1 also the margins, and writes the result back into
// `text` as RTF.
void LangtextFormatieren(QTextDocument& doc, QString& text, qint16 raender);

// Ends the last paragraph of an RTF text: "\par" goes before the closing
// brace unless the text ends with a paragraph end there. Nothing of the text
// is replaced.
QString AbsatzEndeSichern(const QString& rtf);

}  // namespace modZk4_01

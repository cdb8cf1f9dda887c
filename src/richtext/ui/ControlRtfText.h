// Putting a stored text into the rich-text control and reading the control
// back as RTF: the two routines every text editor, header window and long-
// text printout goes through.
//
// Texts are the chains' QStrings: RTF is kept in them as its Windows-1252
// bytes (one character a byte), as the chain layer hands it over.
#pragma once

#include <QString>

namespace zk::richtext {
class RichTextControl;
}

namespace BIBModul01 {

// A text beginning "{\rtf" goes in as RTF: without `keepSelection` it
// replaces the whole content, with it it replaces the selection (inserts at
// the caret). Any other text replaces the whole content as plain text, and
// the paragraphs keep the left and right indent the selection had. RTF the
// control refuses goes in as plain text. Without `keepSelection` the caret
// ends at the start. An empty text leaves the content as it is. `text` is
// empty afterwards.
void Set_RTFTextToControl(zk::richtext::RichTextControl& control, QString& text, bool keepSelection);

// The whole content (or only the selection) as RTF.
QString Get_RTFTextFromControl(const zk::richtext::RichTextControl& control, bool selectionOnly);

}  // namespace BIBModul01

// The long-text formatting on a rich-text control: the control's document
// takes the text, gets the long-text font (and margins) and gives it back
// as RTF, as LangtextFormatieren on a document does.
#pragma once

#include <QString>

namespace zk::richtext {
class RichTextControl;
}

namespace modZk4_01 {

void LangtextFormatieren(zk::richtext::RichTextControl& control, QString& text, qint16 raender);

}  // namespace modZk4_01

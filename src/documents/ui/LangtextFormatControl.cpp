/*
 * Passes the control's own document to the overload for documents, so the formatting happens in
 * what the control holds.
 */
#include "documents/ui/LangtextFormatControl.h"

#include "documents/core/LangtextFormat.h"
#include "richtext/ui/RichTextControl.h"

namespace modZk4_01 {

void LangtextFormatieren(zk::richtext::RichTextControl& control, QString& text, qint16 raender) {
    LangtextFormatieren(*control.document(), text, raender);
}

}  // namespace modZk4_01

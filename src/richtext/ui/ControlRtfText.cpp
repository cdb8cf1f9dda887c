/*
 * Moves text between QStrings and the control, choosing RTF or plain text by the prefix and
 * converting RTF through the ANSI codec.
 */
#include "richtext/ui/ControlRtfText.h"

#include "base/core/AnsiCodec.h"
#include "richtext/core/ControlPositions.h"
#include "richtext/ui/RichTextControl.h"

namespace BIBModul01 {

void Set_RTFTextToControl(zk::richtext::RichTextControl& control, QString& text, bool keepSelection) {
    if (!text.isEmpty()) {
        const auto putPlain = [&control](const QString& plain) {
            const int left = control.indentLeft();
            const int right = control.indentRight();
            control.setText(plain);
            control.setSelStart(0);
            // Selects the whole new text so that the saved indents apply to all of it.
            control.setSelLength(zk::richtext::ControlLength(*control.document()));
            control.setIndentLeft(left);
            control.setIndentRight(right);
        };
        if (text.startsWith(QLatin1String("{\\rtf"))) {
            if (!keepSelection) {
                // Emptied first, so that replacing the selection replaces everything.
                control.setText(QString());
                control.setSelStart(0);
            }
            // On refusal the RTF source itself appears as text, replacing the whole content even
            // with `keepSelection`.
            if (!control.replaceSelectionWithRtf(zk::ToAnsi(text))) putPlain(text);
        } else {
            putPlain(text);
        }
    }
    if (!keepSelection) control.setSelStart(0);
    text.clear();
}

QString Get_RTFTextFromControl(const zk::richtext::RichTextControl& control, bool selectionOnly) {
    return zk::FromAnsi(control.rtf(selectionOnly));
}

}  // namespace BIBModul01

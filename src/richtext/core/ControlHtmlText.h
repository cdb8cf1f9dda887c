// Moving HTML-marked long texts of the bills of quantities into the XHTML
// text control and back. The long texts' own tags ("<al>", "<bl>", "<blo>",
// "<rw>", also with attributes) must show in the control as text, so they go
// in escaped as character references and come back as tags.
#pragma once

#include <QString>

namespace zk::richtext {
class XhtmlTextControl;
}

namespace BIBModul01 {

// The control's content for the HTML `text` (also left in `text`); the
// caller puts it into the control. A text of blanks only comes back as it
// is. The own tags "<al>", "</al>", "<bl>", "</bl>" are escaped always, the
// further ones only for bills of quantities of 2015 and later (gLVJahr). A
// missing control gives numeric setting 0.
QString Set_HTMLTextToControl(QString& text, const zk::richtext::XhtmlTextControl* control);

// The control's content as HTML, with the own tags and their attribute
// quotes back as markup. Empty, with the reason in `fehlerText`, when there
// is no control. `unbenutzt` is not used.
QString Get_HTMLTextFormControl(const zk::richtext::XhtmlTextControl* control, const QString& unbenutzt,
                                QString& fehlerText);

// The step of Get_HTMLTextFormControl that turns the own tags, written as
// character references, back into markup (on HTML as the control's
// converter writes it).
void GapTagsToMarkup(QString& html);

// The step of Set_HTMLTextToControl that writes the own tags as character
// references (on the control's content as the converter writes it).
void GapTagsToText(QString& html);

}  // namespace BIBModul01

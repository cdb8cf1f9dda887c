// The window-less XHTML edit control.
#include "a2063/core/XhtmlConverter.h"

#include "richtext/core/ControlHtmlText.h"
#include "richtext/core/RtfPlainText.h"

namespace zk::a2063 {

// The gap tags stand in the control's content as text; the routines of the
// control put them there and take them back out as markup.
QString XhtmlConverter::HtmlText() const {
    QString fehler;
    return HtmlTextGeprueft(fehler);
}

QString XhtmlConverter::HtmlTextGeprueft(QString& fehler) const {
    return BIBModul01::Get_HTMLTextFormControl(this, {}, fehler);
}

void XhtmlConverter::SetHtmlText(const QString& html) {
    QString text = html;
    inhalt_ = BIBModul01::Set_HTMLTextToControl(text, this);
}

QByteArray XhtmlConverter::RtfText() const {
    return wandler_.HtmlToRtf(wandler_.ControlTextToHtml(inhalt_, optionen_), optionen_);
}

void XhtmlConverter::SetRtfText(const QByteArray& rtf) { SetHtmlText(wandler_.RtfToHtml(rtf, optionen_)); }

QString XhtmlConverter::AsciiText() const {
    if (inhalt_.trimmed().isEmpty()) return {};
    return zk::rtf::ToPlainText(RtfText());
}

}  // namespace zk::a2063

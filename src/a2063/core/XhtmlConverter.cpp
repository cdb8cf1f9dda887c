// The window-less XHTML edit control.
#include "a2063/core/XhtmlConverter.h"

#include "a2063/core/RtfXhtmlDirekt.h"
#include "richtext/core/ControlHtmlText.h"
#include "richtext/core/RtfPlainText.h"

namespace zk::a2063 {

QString XhtmlConverter::content() const {
    if (offenesRtf_) {
        QString html = wandler_.RtfToHtml(*offenesRtf_, optionen_);
        offenesRtf_.reset();
        inhalt_ = BIBModul01::Set_HTMLTextToControl(html, this);
    }
    return inhalt_;
}

void XhtmlConverter::setContent(const QString& xhtml) {
    offenesRtf_.reset();
    direkt_.reset();
    inhalt_ = xhtml;
}

// The gap tags stand in the control's content as text; the routines of the
// control put them there and take them back out as markup.
QString XhtmlConverter::HtmlText() const {
    QString fehler;
    return HtmlTextGeprueft(fehler);
}

QString XhtmlConverter::HtmlTextGeprueft(QString& fehler) const {
    if (direkt_) return *direkt_;
    return BIBModul01::Get_HTMLTextFormControl(this, {}, fehler);
}

void XhtmlConverter::SetHtmlText(const QString& html) {
    QString text = html;
    setContent(BIBModul01::Set_HTMLTextToControl(text, this));
}

QByteArray XhtmlConverter::RtfText() const {
    return wandler_.HtmlToRtf(wandler_.ControlTextToHtml(content(), optionen_), optionen_);
}

void XhtmlConverter::SetRtfText(const QByteArray& rtf) {
    std::optional<QString> xhtml = RtfZuAustauschXhtml(rtf);
    if (!xhtml) {
        SetHtmlText(wandler_.RtfToHtml(rtf, optionen_));
        return;
    }
    inhalt_.clear();
    offenesRtf_ = rtf;
    direkt_ = std::move(xhtml);
}

QString XhtmlConverter::AsciiText() const {
    if (content().trimmed().isEmpty()) return {};
    return zk::rtf::ToPlainText(RtfText());
}

}  // namespace zk::a2063

// The XHTML edit control of the exchange without a window: it keeps one text
// in the control's XHTML dialect and hands it out as the exchange's XHTML
// (HtmlText), as RTF (RtfText) and as plain text (AsciiText). The long
// texts' own gap tags ("<al>", "<bl>", "<blo>", "<rw>" with their
// attributes) pass both ways.
#pragma once

#include <QByteArray>
#include <QString>

#include "richtext/core/HtmlTextConverter.h"
#include "richtext/core/XhtmlTextControl.h"

namespace zk::a2063 {

class XhtmlConverter : public zk::richtext::XhtmlTextControl {
public:
    QString content() const override { return inhalt_; }
    int numericSetting() const override { return optionen_.setting; }
    zk::richtext::HtmlStyle style(const QString& name) const override {
        return optionen_.styles.byName(name);
    }

    void setContent(const QString& xhtml) { inhalt_ = xhtml; }
    void setNumericSetting(int wert) { optionen_.setting = wert; }

    QString HtmlText() const;
    // The content as the exchange's XHTML; empty with the reason in
    // `fehler` when it cannot be converted.
    virtual QString HtmlTextGeprueft(QString& fehler) const;
    void SetHtmlText(const QString& html);
    QByteArray RtfText() const;
    virtual void SetRtfText(const QByteArray& rtf);
    // Paragraphs and line breaks as CR LF.
    QString AsciiText() const;

private:
    zk::richtext::HtmlTextConverter wandler_;
    zk::richtext::HtmlConverterOptions optionen_;
    QString inhalt_;
};

}  // namespace zk::a2063

// The XHTML edit control of the exchange without a window: it keeps one text
// in the control's XHTML dialect and hands it out as the exchange's XHTML
// (HtmlText), as RTF (RtfText) and as plain text (AsciiText). The long
// texts' own gap tags ("<al>", "<bl>", "<blo>", "<rw>" with their
// attributes) pass both ways.
//
// An RTF text that the direct walk reads (RtfXhtmlDirekt.h) gives its XHTML
// at once; its content in the control's dialect is made only when asked for.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "richtext/core/HtmlTextConverter.h"
#include "richtext/core/XhtmlTextControl.h"

namespace zk::a2063 {

class XhtmlConverter : public zk::richtext::XhtmlTextControl {
public:
    QString content() const override;
    int numericSetting() const override { return optionen_.setting; }
    zk::richtext::HtmlStyle style(const QString& name) const override {
        return optionen_.styles.byName(name);
    }

    void setContent(const QString& xhtml);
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
    mutable QString inhalt_;
    // The RTF whose content in the control's dialect is still to be made.
    mutable std::optional<QByteArray> offenesRtf_;
    // The exchange's XHTML of that RTF, made directly.
    std::optional<QString> direkt_;
};

}  // namespace zk::a2063

// The rich-text control as the XHTML text control of the HTML routines:
// its content as XHTML, a numeric setting and the fonts of the styles tt,
// H1, H2 and H3 it shows those parts in.
#pragma once

#include "richtext/core/XhtmlTextControl.h"
#include "richtext/ui/RichTextControl.h"

namespace zk::richtext {

class RichTextXhtmlControl : public XhtmlTextControl {
public:
    explicit RichTextXhtmlControl(RichTextControl& control) : control_(control) {}

    QString content() const override { return control_.xhtml(styles_); }
    void setContent(const QString& xhtml) { control_.setXhtml(xhtml, styles_); }
    int numericSetting() const override { return setting_; }
    void setNumericSetting(int value) { setting_ = value; }
    HtmlStyle style(const QString& name) const override { return styles_.byName(name); }
    HtmlStyles& styles() { return styles_; }

private:
    RichTextControl& control_;
    HtmlStyles styles_;
    int setting_ = 0;
};

}  // namespace zk::richtext

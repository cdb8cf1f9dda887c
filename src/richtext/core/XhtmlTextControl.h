// What the HTML routines ask of the XHTML text control of the bill-of-
// quantities exchange: its content, its numeric setting and its style query.
#pragma once

#include <QString>

#include "richtext/core/HtmlDocument.h"

namespace zk::richtext {

class XhtmlTextControl {
public:
    virtual ~XhtmlTextControl() = default;

    // The content as XHTML in the control dialect (HtmlDocument.h).
    virtual QString content() const = 0;
    virtual int numericSetting() const = 0;
    // Font name and size of a style ("tt", "H1", "H2", "H3").
    virtual HtmlStyle style(const QString& name) const = 0;
};

}  // namespace zk::richtext

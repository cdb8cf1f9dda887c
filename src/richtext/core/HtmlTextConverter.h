// The converter between the HTML of the bills of quantities' long texts and
// the content of the XHTML text control, and between that HTML and the RTF
// the record files keep.
//
// The control's content is XHTML in the control dialect (see HtmlDocument.h):
// fonts as spans. The HTML has headings (h1-h3) and tt instead, told apart
// by the fonts of the styles in the options. Markup that neither knows (the
// long texts' own tags) passes through both directions unchanged.
#pragma once

#include <QByteArray>
#include <QString>

#include "richtext/core/HtmlDocument.h"

namespace zk::richtext {

// The options object: the control's numeric setting and the style fonts.
struct HtmlConverterOptions {
    // The XHTML text control's numeric setting, carried for the control;
    // no conversion step depends on it.
    int setting = 0;
    HtmlStyles styles;
};

class HtmlTextConverter {
public:
    // HTML to the control's content; headings and tt take the style fonts.
    QString HtmlToControlText(const QString& html, int setting, const HtmlConverterOptions& options) const;
    // The control's content to HTML.
    QString ControlTextToHtml(const QString& text, const HtmlConverterOptions& options) const;

    // HTML to RTF (Windows-1252 bytes) and back, for texts kept as RTF.
    QByteArray HtmlToRtf(const QString& html, const HtmlConverterOptions& options) const;
    QString RtfToHtml(const QByteArray& rtf, const HtmlConverterOptions& options) const;
};

}  // namespace zk::richtext

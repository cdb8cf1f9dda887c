// HTML-marked text to a QTextDocument and back, in the small tag set of the
// bills of quantities' long texts and of the XHTML text control.
//
// Read: p, div, h1-h3, br, b/strong, i/em, u, sub, sup, tt, span with
// font-family and font-size in its style, ul/ol/li, table cells (each a
// paragraph); character references (&#60;, &#x3C;) and the common named
// entities. Runs of blanks and line ends count as one blank, as in HTML.
// Any other tag (the long texts' own tags "<al>", "<bl kennung=...>", ...)
// is kept in the document as a run of raw markup (kRawMarkup) and written
// back unchanged; comments, <?xml ...?> and <!DOCTYPE ...> are dropped.
//
// Written, as one line: paragraphs, lists, b, i, u, sub, sup and br; text
// characters "<", ">", "&" and the double quote as "&#60;", "&#62;",
// "&#38;", "&#34;". The exchange dialect writes headings as h1-h3 and
// runs in the tt style's font as tt; the control dialect writes fonts that
// differ from the document's default as spans instead.
#pragma once

#include <QString>

class QTextDocument;

namespace zk::richtext {

struct HtmlStyle {
    QString fontName;
    double fontSize = 0;  // points
    bool operator==(const HtmlStyle&) const = default;
};

// The fonts of the styles "H1", "H2", "H3" and "tt".
struct HtmlStyles {
    HtmlStyle h1{QStringLiteral("Arial"), 14};
    HtmlStyle h2{QStringLiteral("Arial"), 12};
    HtmlStyle h3{QStringLiteral("Arial"), 11};
    HtmlStyle tt{QStringLiteral("Courier New"), 10};

    // The style of a name ("tt", "H1", "H2", "H3", exact case); an empty
    // style for any other name.
    HtmlStyle byName(const QString& name) const;
};

enum class HtmlDialect {
    Exchange,  // the bills of quantities' HTML: headings and tt by tag
    Control,   // the XHTML text control's content: fonts as spans
};

// Replaces the content of `into` (its default font stays).
void HtmlToDocument(const QString& html, QTextDocument& into, const HtmlStyles& styles);

QString DocumentToHtml(const QTextDocument& doc, HtmlDialect dialect, const HtmlStyles& styles);

// A run's text as the writer writes it (the characters above as references,
// a line separator as "<br/>"), appended to `out`.
void AppendHtmlText(QString& out, const QString& text);

// The end of the tag whose name ends at `from`, stepping over quoted
// attribute values: the index of its ">", of a "<" before one, or the
// text's length.
qsizetype HtmlTagEnd(const QString& html, qsizetype from);

}  // namespace zk::richtext

/*
 * Each conversion goes through a temporary QTextDocument: the input is read into it and the output
 * is written from it, so the formats meet only there. PrepareDocument has to run before the input
 * is read, so that runs naming no font fall back to the record font. The converter holds no state,
 * and no call depends on an earlier one.
 */
#include "richtext/core/HtmlTextConverter.h"

#include <QTextDocument>

#include "richtext/core/RecordDocument.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"

namespace zk::richtext {

namespace HtmlTextConverterDetail {

// A document that lives for one conversion step: no edit history kept.
void PrepareDocument(QTextDocument& doc) {
    doc.setUndoRedoEnabled(false);
    SetRecordDefaults(doc);
}

}  // namespace HtmlTextConverterDetail

QString HtmlTextConverter::HtmlToControlText(const QString& html, int /*setting*/,
                                             const HtmlConverterOptions& options) const {
    QTextDocument doc;
    HtmlTextConverterDetail::PrepareDocument(doc);
    HtmlToDocument(html, doc, options.styles);
    return DocumentToHtml(doc, HtmlDialect::Control, options.styles);
}

QString HtmlTextConverter::ControlTextToHtml(const QString& text, const HtmlConverterOptions& options) const {
    QTextDocument doc;
    HtmlTextConverterDetail::PrepareDocument(doc);
    HtmlToDocument(text, doc, options.styles);
    // The reading step is the same as in HtmlToControlText; the dialect given to the writer is
    // what makes this the opposite direction.
    return DocumentToHtml(doc, HtmlDialect::Exchange, options.styles);
}

QByteArray HtmlTextConverter::HtmlToRtf(const QString& html, const HtmlConverterOptions& options) const {
    QTextDocument doc;
    HtmlTextConverterDetail::PrepareDocument(doc);
    HtmlToDocument(html, doc, options.styles);
    return zk::rtf::Write(doc);
}

QString HtmlTextConverter::RtfToHtml(const QByteArray& rtf, const HtmlConverterOptions& options) const {
    QTextDocument doc;
    HtmlTextConverterDetail::PrepareDocument(doc);
    zk::rtf::Read(rtf, doc);
    return DocumentToHtml(doc, HtmlDialect::Exchange, options.styles);
}

}  // namespace zk::richtext

/*
 * Converts between RTF and plain text by way of a temporary QTextDocument, so both directions
 * follow the same rules as Read and Write.
 */
#include "richtext/core/RtfPlainText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "richtext/core/ControlPositions.h"
#include "richtext/core/RecordDocument.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"

namespace zk::rtf {

QString ToPlainText(const QByteArray& rtf) {
    QTextDocument doc;
    zk::richtext::SetRecordDefaults(doc);
    Read(rtf, doc);
    return zk::richtext::ControlText(doc);
}

QByteArray FromPlainText(const QString& text, const QString& fontName, double pointSize) {
    QString lines = text;
    // CR LF goes first, or the next replacement would make two paragraphs of each pair.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QTextCharFormat format;
    format.setFontFamilies(QStringList{fontName});
    format.setFontPointSize(pointSize);
    QTextDocument doc;
    zk::richtext::SetRecordDefaults(doc);
    QTextCursor cursor(&doc);
    cursor.setBlockCharFormat(format);
    const QStringList parts = lines.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A new document already has its first block, so the first line inserts none and an empty
        // text still gives one paragraph.
        if (i > 0) cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(parts[i], format);
    }
    return Write(doc);
}

}  // namespace zk::rtf

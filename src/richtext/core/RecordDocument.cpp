/*
 * Builds the record font from the header's family and size constants and makes it the default font
 * of a document.
 */
#include "richtext/core/RecordDocument.h"

#include <QTextDocument>

namespace zk::richtext {

QFont RecordDefaultFont() {
    QFont font(QString::fromLatin1(kRecordFontFamily));
    font.setFamilies(QStringList{QString::fromLatin1(kRecordFontFamily)});
    font.setPointSizeF(kRecordFontPointSize);
    return font;
}

void SetRecordDefaults(QTextDocument& doc) { doc.setDefaultFont(RecordDefaultFont()); }

}  // namespace zk::richtext

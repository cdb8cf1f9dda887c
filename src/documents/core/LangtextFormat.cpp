#include "documents/core/LangtextFormat.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "base/core/AnsiCodec.h"
#include "base/core/PrintSettings.h"
#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"

namespace LangtextFormatDetail {

bool IstLeer(QChar c) { return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t'; }

}  // namespace LangtextFormatDetail

namespace modZk4_01 {

QString AbsatzEndeSichern(const QString& rtf) {
    namespace D = LangtextFormatDetail;
    const qsizetype klammer = rtf.lastIndexOf(u'}');
    if (klammer < 0) return rtf;
    qsizetype ende = klammer;
    while (ende > 0 && D::IstLeer(rtf.at(ende - 1))) --ende;
    // "\par" as a control word: an odd number of backslashes before "par".
    const QStringView davor = QStringView(rtf).left(ende);
    if (davor.endsWith(u"\\par")) {
        qsizetype striche = 0;
        for (qsizetype i = davor.size() - 4; i >= 0 && davor.at(i) == u'\\'; --i) ++striche;
        if (striche % 2 == 1) return rtf;
    }
    QString out = rtf;
    out.insert(klammer, QStringLiteral("\\par "));
    return out;
}

void LangtextFormatieren(QTextDocument& doc, QString& text, qint16 raender) {
    doc.clear();
    const zk::PrintSettings& druck = zk::printSettings();
    const bool rtf = text.startsWith(QLatin1String("{\\rtf"));
    if (rtf) {
        if (!zk::rtf::Read(zk::ToAnsi(text), doc).ok) doc.setPlainText(text);
    } else if (druck.glPPFont.isEmpty()) {
        doc.setPlainText(text);
    }
    if (!druck.glPPFont.isEmpty()) {
        QTextCharFormat schrift;
        schrift.setFontFamilies({druck.glPPLTxtFont});
        schrift.setFontPointSize(10);
        QTextBlockFormat rand;
        if (raender == -1) {
            rand.setLeftMargin(kLangtextRandLinks / zk::rtf::kTwipsPerUnit);
            rand.setRightMargin(kLangtextRandRechts / zk::rtf::kTwipsPerUnit);
        }
        QTextCursor alles(&doc);
        // One edit block: the cursor's moves then need no line layout.
        alles.beginEditBlock();
        if (rtf) {
            alles.select(QTextCursor::Document);
            alles.mergeCharFormat(schrift);
            if (raender == -1) alles.mergeBlockFormat(rand);
        } else {
            // Plain text goes in with its font and margins at once, as
            // setting it and then formatting all of it would leave it (the
            // take-over of a bill of quantities formats a thousand of them).
            alles.mergeBlockFormat(rand);
            alles.insertText(text, schrift);
        }
        alles.endEditBlock();
    }
    text = AbsatzEndeSichern(zk::FromAnsi(zk::rtf::Write(doc)));
}

}  // namespace modZk4_01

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
    if (text.startsWith(QLatin1String("{\\rtf"))) {
        if (!zk::rtf::Read(zk::ToAnsi(text), doc).ok) doc.setPlainText(text);
    } else {
        doc.setPlainText(text);
    }
    const zk::PrintSettings& druck = zk::printSettings();
    if (!druck.glPPFont.isEmpty()) {
        QTextCursor alles(&doc);
        // One edit block: the cursor's moves then need no line layout.
        alles.beginEditBlock();
        alles.select(QTextCursor::Document);
        QTextCharFormat schrift;
        schrift.setFontFamilies({druck.glPPLTxtFont});
        schrift.setFontPointSize(10);
        alles.mergeCharFormat(schrift);
        if (raender == -1) {
            QTextBlockFormat rand;
            rand.setLeftMargin(kLangtextRandLinks / zk::rtf::kTwipsPerUnit);
            rand.setRightMargin(kLangtextRandRechts / zk::rtf::kTwipsPerUnit);
            alles.mergeBlockFormat(rand);
        }
        alles.endEditBlock();
    }
    text = AbsatzEndeSichern(zk::FromAnsi(zk::rtf::Write(doc)));
}

}  // namespace modZk4_01

#include "base/xml/XmlLaden.h"

#include <algorithm>

#include <QFile>
#include <QUrl>

#include "base/platform/Interaction.h"
#include "base/xml/XmlDocument.h"

namespace BIBModul01 {

QString XmlFehlerBericht(int nummer, const QString& grund, qint64 offset, const QByteArray& text,
                         const QString& pfad) {
    // Lines and positions count from 1; without a position (a file that could
    // not be read, or was refused before parsing) all three are 0.
    qint64 zeile = 0, spalte = 0;
    QByteArray quelle;
    if (offset >= 0 && offset <= text.size()) {
        const qsizetype anfang = text.lastIndexOf('\n', offset > 0 ? offset - 1 : 0) + 1;
        const qsizetype ende = text.indexOf('\n', offset);
        zeile = text.left(offset).count('\n') + 1;
        spalte = offset - anfang + 1;
        quelle = text.mid(anfang, (ende < 0 ? text.size() : ende) - anfang);
        if (quelle.endsWith('\r')) quelle.chop(1);
    }
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Error #: ") + QString::number(nummer) + QStringLiteral(": ") + grund + crlf +
           QStringLiteral("Zeile #: ") + QString::number(zeile) + crlf +
           QStringLiteral("Position in Zeile: ") + QString::number(spalte) + crlf +
           QStringLiteral("Position In File: ") + QString::number(std::max<qint64>(offset, 0)) + crlf +
           QStringLiteral("Source Text: ") + QString::fromUtf8(quelle) + crlf +
           QStringLiteral("Document URL: ") + QUrl::fromLocalFile(pfad).toString() + crlf;
}

bool XMLLaden(pugi::xml_document& doc, const QString& pfad) {
    const zk::xml::XmlResult result = zk::xml::LoadXmlFile(doc, pfad);
    if (result) return true;
    // The position is one in the UTF-8 text the parser saw.
    QByteArray text;
    QFile file(pfad);
    if (result.offset >= 0 && file.open(QIODevice::ReadOnly)) {
        const QByteArray roh = file.read(zk::xml::kMaxXmlBytes);
        if (!zk::xml::TranscodeToUtf8(roh, text)) text = roh;
    }
    zk::MsgBox(XmlFehlerBericht(static_cast<int>(result.error), result.message, result.offset, text, pfad),
               zk::MsgStyle::vbOKOnly);
    return false;
}

}  // namespace BIBModul01

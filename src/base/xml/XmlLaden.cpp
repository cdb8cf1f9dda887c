#include "base/xml/XmlLaden.h"

#include <algorithm>

#include <QFile>
#include <QUrl>

#include "base/platform/Interaction.h"
#include "base/xml/XmlDocument.h"

namespace XmlLadenDetail {

// The characters of the quoted line before and after the error's position.
constexpr qsizetype kZeichenDavor = 40;
constexpr qsizetype kZeichenDanach = 40;

bool IstFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Up to kZeichenDavor characters of the UTF-8 line `zeile` before byte `stelle`
// and kZeichenDanach from it on; a cut end is marked with "…". A line of any
// length gives a quote of at most about 80 characters.
QString Ausschnitt(QByteArrayView zeile, qsizetype stelle) {
    qsizetype von = stelle;
    for (qsizetype n = 0; von > 0 && n < kZeichenDavor; ++n) {
        --von;
        while (von > 0 && IstFolgebyte(zeile.at(von))) --von;
    }
    qsizetype bis = stelle;
    for (qsizetype n = 0; bis < zeile.size() && n < kZeichenDanach; ++n) {
        ++bis;
        while (bis < zeile.size() && IstFolgebyte(zeile.at(bis))) ++bis;
    }
    const QString ellipse(QChar(0x2026));
    return (von > 0 ? ellipse : QString()) + QString::fromUtf8(zeile.sliced(von, bis - von)) +
           (bis < zeile.size() ? ellipse : QString());
}

}  // namespace XmlLadenDetail

namespace BIBModul01 {

QString XmlFehlerBericht(int nummer, const QString& grund, qint64 offset, const QByteArray& text,
                         const QString& pfad) {
    namespace D = XmlLadenDetail;
    // Lines and positions count from 1; without a position (a file that could
    // not be read, or was refused before parsing) all three are 0.
    qint64 zeile = 0, spalte = 0;
    QString quelle;
    if (offset >= 0 && offset <= text.size()) {
        const QByteArrayView alles(text);
        const qsizetype anfang = alles.first(offset).lastIndexOf('\n') + 1;
        qsizetype ende = alles.indexOf('\n', offset);
        if (ende < 0) ende = text.size();
        if (ende > anfang && text.at(ende - 1) == '\r') --ende;
        zeile = alles.first(offset).count('\n') + 1;
        spalte = offset - anfang + 1;
        quelle = D::Ausschnitt(alles.sliced(anfang, ende - anfang), std::min<qint64>(offset, ende) - anfang);
    }
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Error #: ") + QString::number(nummer) + QStringLiteral(": ") + grund + crlf +
           QStringLiteral("Zeile #: ") + QString::number(zeile) + crlf +
           QStringLiteral("Position in Zeile: ") + QString::number(spalte) + crlf +
           QStringLiteral("Position In File: ") + QString::number(std::max<qint64>(offset, 0)) + crlf +
           QStringLiteral("Source Text: ") + quelle + crlf + QStringLiteral("Document URL: ") +
           QUrl::fromLocalFile(pfad).toString() + crlf;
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

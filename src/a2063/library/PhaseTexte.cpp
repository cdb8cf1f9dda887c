// Text services of the exchange library.
#include "a2063/library/PhaseTexte.h"

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

QString TextAufbereiten(const QString& text) { return text; }

QString AbfComPosition::TextAufbereiten(const QString& text, const AbfComPhase& /*phase*/,
                                        qint32 /*phasenArt*/) const {
    // The qualification is needed: inside the class the plain name finds this member, which hides
    // the free function.
    return zk::a2063::TextAufbereiten(text);
}

QString TextAnpassen(const QString& text) { return text; }

// Goes through the text once and appends to a new string, so the "&" of an entity just written is
// not escaped again. An empty text gives "<p></p>".
QString TextToXhtml(const QString& text) {
    QString aus;
    aus.reserve(text.size() + 16);
    aus += QStringLiteral("<p>");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
            case '&': aus += QStringLiteral("&amp;"); break;
            case '<': aus += QStringLiteral("&lt;"); break;
            case '>': aus += QStringLiteral("&gt;"); break;
            case '"': aus += QStringLiteral("&quot;"); break;
            case '\r':
                // Skips the LF of a CR LF pair, which would otherwise give a second break:
                // "a\r\nb" becomes "<p>a<br />b</p>".
                if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
                aus += QStringLiteral("<br />");
                break;
            case '\n': aus += QStringLiteral("<br />"); break;
            default: aus += c;
        }
    }
    aus += QStringLiteral("</p>");
    return aus;
}

QString Konvertieren(const QString& text) { return TextToXhtml(text); }

}  // namespace zk::a2063

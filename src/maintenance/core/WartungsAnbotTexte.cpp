// The fixed texts of the maintenance quotes.
#include "maintenance/core/WartungsAnbotTexte.h"

#include <utility>

#include <QFile>

#include "base/diag/Trace.h"
#include "maintenance/core/WartungsTexte.h"

namespace WartungsAnbotTexteDetail {

// The file's text (RTF is 8-bit text; its non-ASCII characters are escaped).
std::optional<QString> Datei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray b = f.readAll();
    // Latin-1 turns each byte into one character, so the decoding cannot fail. The trim lets the
    // signature test below see the opening brace even after leading blank lines.
    QString t = QString::fromLatin1(b).trimmed();
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\n', QString());  // line breaks of the source carry no meaning in RTF
    // An empty file or one of another format ends here and looks to the caller just like a missing
    // one.
    if (!t.startsWith(QLatin1String("{\\rtf"))) return std::nullopt;
    return t;
}

}  // namespace WartungsAnbotTexteDetail

namespace Wartung {

std::optional<AnbotTexte> AnbotTexte::Lesen(const QString& ordner, QString* fehlt) {
    namespace D = WartungsAnbotTexteDetail;
    QString basis = ordner;
    // An empty folder stays empty, so the names remain relative; a slash added to it would point
    // them at the root.
    if (!basis.isEmpty() && !basis.endsWith(u'/') && !basis.endsWith(u'\\')) basis += u'/';
    AnbotTexte t;
    // The pointers aim into t, and the order of the pairs decides which file is reported when
    // several are missing.
    const std::pair<const char*, QString*> dateien[] = {{kAnbotAnschreibenDatei, &t.anschreiben},
                                                        {kAnbotHardwareDatei, &t.hardware},
                                                        {kAnbotInstallationDatei, &t.installation},
                                                        {kAnbotZahlungDatei, &t.zahlung}};
    for (const auto& [name, ziel] : dateien) {
        const QString pfad = basis + QLatin1String(name);
        const auto text = D::Datei(pfad);
        if (!text) {
            BIBModul01::TraceWrite(QStringLiteral("WartungsAnbote"),
                                   QStringLiteral("fixed text missing: ") + pfad);
            if (fehlt) *fehlt = pfad;
            // One bad file drops the whole set, so a quote is never built from only some of the
            // texts.
            return std::nullopt;
        }
        *ziel = *text;
    }
    return t;
}

std::optional<qint32> AnbotTexteSchreiber::WriteQuoteHeadText(const QString& nummer) {
    WartungsTexte w(kanal_, hoechster_);
    // The key is the number brought to exactly 10 characters: "00001" gets five blanks behind it,
    // and a longer number is cut.
    return w.WriteChain(QStringLiteral("a"), 139, nummer.leftJustified(10, u' ', true), texte_.anschreiben);
}

std::optional<qint32> AnbotTexteSchreiber::positionsText(const QString& text) {
    WartungsTexte w(kanal_, hoechster_);
    // These chains carry 14 blanks as their key instead of the quote number, so the returned first
    // block is what ties a text to its position. The caller must keep it.
    return w.WriteChain(QStringLiteral("t"), 135, QString(14, u' '), text);
}

std::optional<qint32> AnbotTexteSchreiber::WriteHardwareText() { return positionsText(texte_.hardware); }
std::optional<qint32> AnbotTexteSchreiber::WriteInstallationText() {
    return positionsText(texte_.installation);
}
std::optional<qint32> AnbotTexteSchreiber::WritePaymentTermsText() { return positionsText(texte_.zahlung); }

}  // namespace Wartung

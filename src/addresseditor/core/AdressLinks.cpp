#include "addresseditor/core/AdressLinks.h"

namespace AdressLinks {

QUrl Homepage(const QString& feld) {
    const QString text = feld.trimmed();
    if (text.isEmpty() || text.startsWith(u'/') || text.startsWith(u'\\') || text.startsWith(u'.') ||
        text.startsWith(u'~'))
        return {};
    for (const QChar c : text)
        if (c.isSpace() || c.category() == QChar::Other_Control) return {};
    QString kandidat = text;
    const qsizetype doppelpunkt = text.indexOf(u':');
    const qsizetype schraeg = text.indexOf(u'/');
    const bool mitSchema = doppelpunkt > 0 && (schraeg < 0 || doppelpunkt < schraeg);
    if (!mitSchema) kandidat = QStringLiteral("https://") + text;
    const QUrl url(kandidat, QUrl::StrictMode);
    if (!url.isValid()) return {};
    const QString schema = url.scheme().toLower();
    if (schema != u"http" && schema != u"https") return {};
    if (url.host().isEmpty()) return {};
    return url;
}

bool EinfacheEmail(const QString& feld) {
    const QString text = feld.trimmed();
    if (text.count(u'@') != 1) return false;
    const qsizetype at = text.indexOf(u'@');
    if (at == 0 || at == text.size() - 1) return false;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control) return false;
        if (QStringLiteral("?&%,;").contains(c)) return false;
    }
    return true;
}

}  // namespace AdressLinks

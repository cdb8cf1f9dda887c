// The unit and level tables and the paragraph form of the B 2063 conversion.
#include "a2063/core/B2063Tabellen.h"

#include <utility>

namespace zk::a2063 {

namespace B2063TabellenDetail {

// Maps units and level codes through fixed lists and turns plain text into an HTML paragraph. The
// four private characters tie two methods together: B2063TagErsatz hands them out to stand for the
// gap tags in a text, and B2063HtmlAbsatz turns them into the real tags once the escaping is done.
const QString kAlAuf = QStringLiteral("\uE000");
const QString kAlZu = QStringLiteral("\uE001");
const QString kBlAuf = QStringLiteral("\uE002");
const QString kBlZu = QStringLiteral("\uE003");

}  // namespace B2063TabellenDetail

QString A2063Einheit(const QString& b2063) {
    // Several spellings share one unit: " lit " is trimmed and raised to "LIT" and gives "l", as
    // "L" and "LT" do.
    static const std::pair<const char*, const char*> kTabelle[] = {
        {"CM", "cm"},   {"M", "m"},   {"M2", "m2"},   {"M3", "m3"}, {"KM", "km"}, {"L", "l"},
        {"LT", "l"},    {"LIT", "l"}, {"KG", "kg"},   {"T", "t"},   {"TO", "t"},  {"ST", "Stk"},
        {"STK", "Stk"}, {"PA", "PA"}, {"PSCH", "PA"}, {"%", ""},    {"H", "h"},   {"HR", "h"},
        {"D", "d"},     {"TG", "d"},  {"TAG", "d"},   {"WO", "Wo"}, {"MO", "Mo"}};
    const QString e = b2063.trimmed().toUpper();
    for (const auto& [b, a] : kTabelle)
        if (e == QLatin1String(b)) return QString::fromLatin1(a);
    return QStringLiteral("VE");
}

std::optional<qint32> A2063Art(const QString& kenn) {
    const QString k = kenn.trimmed().toUpper();
    if (k == u"HG") return 0;
    if (k == u"OG") return 1;
    if (k == u"LG") return 2;
    if (k == u"UG" || k == u"U1" || k == u"U2") return 3;
    if (k == u"GP") return 4;
    // A blank code is a kind of its own, not an unknown code.
    if (k.isEmpty()) return 5;
    if (k == u"--") return 6;
    return std::nullopt;
}

LueckenTags B2063TagErsatz() {
    namespace D = B2063TabellenDetail;
    return {D::kAlAuf, D::kAlZu, D::kBlAuf, D::kBlZu};
}

QString B2063HtmlAbsatz(QString text) {
    namespace D = B2063TabellenDetail;
    // "&" has to go first; after the others it would turn "&lt;" into "&amp;lt;".
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br />"));
    // The tags go in after the escaping, which would otherwise escape their brackets too.
    text.replace(D::kAlAuf, QStringLiteral("<al>"));
    text.replace(D::kAlZu, QStringLiteral("</al>"));
    text.replace(D::kBlAuf, QStringLiteral("<bl>"));
    text.replace(D::kBlZu, QStringLiteral("</bl>"));
    return QStringLiteral("<p>") + text + QStringLiteral("</p>");
}

}  // namespace zk::a2063

// Finding the gap markers of a position text.
#include "a2063/core/LueckenMarken.h"

namespace zk::a2063 {

namespace LueckenMarkenDetail {
// A place behind the end counts as no digit, so callers can look ahead without checking the length
// first.
bool Ziffer(const QString& t, qsizetype i) {
    return i < t.size() && t.at(i).unicode() >= u'0' && t.at(i).unicode() <= u'9';
}
int Zahl(const QString& t, qsizetype i, qsizetype n) { return t.mid(i, n).toInt(); }
}  // namespace LueckenMarkenDetail

QString LueckenMarke::kennung() const {
    // The number is padded to two places: number 5 of kind 1 gives "051".
    return QStringLiteral("%1%2").arg(nummer, 2, 10, QLatin1Char('0')).arg(art);
}

// "&01105" gives number 1, kind 1, gap length 5 and marker length 6; the marker length includes
// the "&".
std::optional<LueckenMarke> LueckenMarkeAn(const QString& text, qsizetype pos) {
    namespace D = LueckenMarkenDetail;
    if (pos < 0 || pos >= text.size() || text.at(pos) != QLatin1Char('&')) return std::nullopt;
    if (!D::Ziffer(text, pos + 1) || !D::Ziffer(text, pos + 2) || !D::Ziffer(text, pos + 3))
        return std::nullopt;
    LueckenMarke m;
    m.position = pos;
    m.nummer = D::Zahl(text, pos + 1, 2);
    m.art = D::Zahl(text, pos + 3, 1);
    if (D::Ziffer(text, pos + 4) && D::Ziffer(text, pos + 5)) {
        m.laenge = 6;
        m.lueckenLaenge = D::Zahl(text, pos + 4, 2);
        return m;
    }
    // The full form has been ruled out by now, so a fourth digit stands alone and the text is
    // neither form.
    if (D::Ziffer(text, pos + 4)) return std::nullopt;
    m.laenge = 4;
    // The short form carries no length digits and gets this fixed one.
    m.lueckenLaenge = 43;
    return m;
}

// A negative start counts as 0. An "&" that opens no marker is stepped over by one character, so
// in "&&011" the second one is found.
std::optional<LueckenMarke> NaechsteLuecke(const QString& text, qsizetype ab) {
    for (qsizetype i = text.indexOf(QLatin1Char('&'), std::max<qsizetype>(ab, 0)); i >= 0;
         i = text.indexOf(QLatin1Char('&'), i + 1))
        if (auto m = LueckenMarkeAn(text, i)) return m;
    return std::nullopt;
}

}  // namespace zk::a2063

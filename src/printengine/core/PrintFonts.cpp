#include "printengine/core/PrintFonts.h"

#include <QFontInfo>
#include <QHash>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/core/FontAllowList.h"

namespace zk::print::PrintFonts {

namespace PrintFontsDetail {

// A font at one size: its raw form and the advance widths of its glyphs in
// font design units (the font's horizontal metrics table).
struct SizedFont {
    QRawFont raw;
    std::shared_ptr<const std::vector<quint16>> advances;
    double unitsPerPixel = 0.0;  // tenths of a millimetre per design unit
    double ascent = 0.0;         // of `raw`, in tenths of a millimetre
    double descent = 0.0;
};

// What tells the cached fonts apart: family, style and size.
struct SizedFontKey {
    QString family;
    bool bold = false;
    bool italic = false;
    double size = 0.0;
    bool operator==(const SizedFontKey&) const = default;
};

struct SizedFontKeyHash {
    size_t operator()(const SizedFontKey& k) const noexcept {
        return qHashMulti(0, k.family, k.bold, k.italic, k.size);
    }
};

quint16 BigEndian16(const QByteArray& table, qsizetype at) {
    if (at < 0 || at + 2 > table.size()) return 0;
    return quint16((quint8(table[at]) << 8) | quint8(table[at + 1]));
}

std::vector<quint16> DesignAdvances(const QRawFont& raw) {
    const QByteArray hhea = raw.fontTable("hhea");
    const QByteArray hmtx = raw.fontTable("hmtx");
    const int metrics = BigEndian16(hhea, 34);
    std::vector<quint16> advances;
    for (int i = 0; i < metrics && 4 * i + 2 <= hmtx.size(); ++i)
        advances.push_back(BigEndian16(hmtx, 4 * i));
    return advances;
}

// Fonts by family, size and style: finding a font's face is costly and every
// run of a list asks for one of a few fonts, several times a run. Only ever
// added to (the map's nodes stay put, so a reference stays valid).
const SizedFont& CachedFont(const PrintFontSpec& fontSpec) {
    static std::unordered_map<SizedFontKey, SizedFont, SizedFontKeyHash> sized;
    static QHash<QString, std::shared_ptr<const std::vector<quint16>>> faces;
    const double size = fontSpec.size > 0 ? fontSpec.size : 10.0;
    SizedFontKey key{fontSpec.family, fontSpec.bold, fontSpec.italic, size};
    if (const auto it = sized.find(key); it != sized.end()) return it->second;
    const QString face = QStringLiteral("%1|%2|%3")
                             .arg(fontSpec.family)
                             .arg(fontSpec.bold ? 1 : 0)
                             .arg(fontSpec.italic ? 1 : 0);
    PrintFontSpec plain = fontSpec;
    plain.underline = false;
    SizedFont font;
    font.raw = QRawFont::fromFont(ToQFont(plain));
    font.raw.setPixelSize(PointsToUnits(size));
    auto advances = faces.value(face);
    if (!advances) {
        advances = std::make_shared<const std::vector<quint16>>(DesignAdvances(font.raw));
        faces.insert(face, advances);
    }
    font.advances = advances;
    font.unitsPerPixel = font.raw.unitsPerEm() > 0 ? PointsToUnits(size) / font.raw.unitsPerEm() : 0.0;
    font.ascent = font.raw.ascent();
    font.descent = font.raw.descent();
    return sized.emplace(std::move(key), std::move(font)).first->second;
}

// The advance of each glyph in tenths of a millimetre; from the raw font
// where the font has no usable metrics table.
QList<double> Advances(const SizedFont& font, const QList<quint32>& glyphs) {
    QList<double> result;
    result.reserve(glyphs.size());
    const std::vector<quint16>& design = *font.advances;
    if (design.empty() || font.unitsPerPixel <= 0) {
        for (const QPointF& a : font.raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics))
            result.append(a.x());
        return result;
    }
    for (quint32 g : glyphs)
        result.append((g < design.size() ? design[g] : design.back()) * font.unitsPerPixel);
    return result;
}

// The font of a run and its glyphs: a text with characters the font lacks
// is set in the font of the fallback family that lacks fewer of them (for
// measuring and drawing alike).
inline constexpr const char* kGlyphFallbackFamily = "DejaVu Sans";

std::pair<const SizedFont*, QList<quint32>> FontAndGlyphs(const PrintFontSpec& fontSpec,
                                                          const QString& text) {
    const SizedFont& font = CachedFont(fontSpec);
    QList<quint32> glyphs = font.raw.glyphIndexesForString(text);
    const auto missing = [](const QList<quint32>& g) { return std::count(g.begin(), g.end(), 0u); };
    const qsizetype lacking = missing(glyphs);
    if (lacking == 0 || fontSpec.family == QLatin1String(kGlyphFallbackFamily)) return {&font, glyphs};
    PrintFontSpec other = fontSpec;
    other.family = QString::fromLatin1(kGlyphFallbackFamily);
    const SizedFont& fallback = CachedFont(other);
    QList<quint32> fallbackGlyphs = fallback.raw.glyphIndexesForString(text);
    if (fallback.raw.familyName() == other.family && missing(fallbackGlyphs) < lacking)
        return {&fallback, fallbackGlyphs};
    return {&font, glyphs};
}

}  // namespace PrintFontsDetail

QString ResolveFamily(const QString& requested) {
    const QString key = requested.trimmed();
    auto resolve = [](const QString& name) -> QString {
        if (name.isEmpty()) return {};
        QFont font(name);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QString family = QFontInfo(font).family();
        // The font configuration substitutes any unknown name with its default
        // family: such a substitute is no match.
        const bool allowed = fonts::AllowedFamilies().contains(family, Qt::CaseInsensitive) &&
                             fonts::FamilyStandsFor(name, family);
        return allowed ? family : QString();
    };
    QString family = resolve(key);
    if (family.isEmpty()) family = resolve(QString::fromLatin1(kFallbackName));
    if (family.isEmpty()) family = QFontInfo(QFont(QString::fromLatin1(kFallbackName))).family();
    return family;
}

PrintFontSpec Resolved(PrintFontSpec fontSpec) {
    fontSpec.family = ResolveFamily(fontSpec.requested);
    return fontSpec;
}

QFont ToQFont(const PrintFontSpec& fontSpec, double scale) {
    QFont font(fontSpec.family);
    font.setPointSizeF((fontSpec.size > 0 ? fontSpec.size : 10.0) * scale);
    font.setBold(fontSpec.bold);
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QRawFont RawFont(const PrintFontSpec& fontSpec) { return PrintFontsDetail::CachedFont(fontSpec).raw; }

QGlyphRun GlyphRun(const PrintFontSpec& fontSpec, const QString& text) {
    const auto [font, glyphs] = PrintFontsDetail::FontAndGlyphs(fontSpec, text);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0.0;
    for (double advance : PrintFontsDetail::Advances(*font, glyphs)) {
        positions.append(QPointF(x, 0.0));
        x += advance;
    }
    QGlyphRun run;
    run.setRawFont(font->raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setBoundingRect(QRectF(0, -font->ascent, x, font->ascent + font->descent));
    return run;
}

double TextWidth(const PrintFontSpec& fontSpec, const QString& text) {
    if (text.isEmpty()) return 0.0;
    const auto [font, glyphs] = PrintFontsDetail::FontAndGlyphs(fontSpec, text);
    double width = 0.0;
    for (double advance : PrintFontsDetail::Advances(*font, glyphs)) width += advance;
    return width;
}

double LineHeight(const PrintFontSpec& fontSpec) {
    const PrintFontsDetail::SizedFont& font = PrintFontsDetail::CachedFont(fontSpec);
    return font.ascent + font.descent;
}

double Ascent(const PrintFontSpec& fontSpec) { return PrintFontsDetail::CachedFont(fontSpec).ascent; }

QString FitText(const PrintFontSpec& fontSpec, const QString& text, double width) {
    if (TextWidth(fontSpec, text) <= width) return text;
    // Widths grow with the length: binary search for the longest prefix,
    // never cutting a surrogate pair.
    qsizetype lo = 0, hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (TextWidth(fontSpec, text.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0 && lo < text.size() && text.at(lo - 1).isHighSurrogate()) --lo;
    return text.left(lo);
}

}  // namespace zk::print::PrintFonts

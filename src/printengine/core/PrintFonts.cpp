#include "printengine/core/PrintFonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include "richtext/core/RichTextDrawing.h"

// Rich-text blocks and text runs must break lines alike on every page.
static_assert(zk::richtext::kLayoutScale == zk::print::PrintFonts::kSizeScale);

namespace zk::print::PrintFonts {

namespace PrintFontsDetail {

// The measuring device: 254 dots per inch, so one device unit is one tenth
// of a millimetre. Created on first use (a QGuiApplication must exist).
const QImage& MeasureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(kUnitsDotsPerMetre);
        image.setDotsPerMeterY(kUnitsDotsPerMetre);
        return image;
    }();
    return device;
}

QFontMetricsF Metrics(const PrintFontSpec& fontSpec) {
    return QFontMetricsF(ToQFont(fontSpec, kSizeScale), &MeasureDevice());
}

// The known names of the allowed families: each name and the family it must
// resolve to. A name not listed here is taken only when it resolves to a
// family of the same name.
struct KnownName {
    const char* name;
    const char* family;
};
inline constexpr KnownName kKnownNames[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Arial Narrow", "Liberation Sans Narrow"},
};

bool NameMatchesFamily(const QString& name, const QString& family) {
    if (name.compare(family, Qt::CaseInsensitive) == 0) return true;
    for (const KnownName& known : kKnownNames)
        if (name.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0)
            return family.compare(QLatin1String(known.family), Qt::CaseInsensitive) == 0;
    return false;
}

}  // namespace PrintFontsDetail

const QStringList& AllowedFamilies() {
    static const QStringList families{
        QStringLiteral("Liberation Sans"),  QStringLiteral("Liberation Serif"),
        QStringLiteral("Liberation Mono"),  QStringLiteral("Liberation Sans Narrow"),
        QStringLiteral("DejaVu Sans"),      QStringLiteral("DejaVu Serif"),
        QStringLiteral("DejaVu Sans Mono"),
    };
    return families;
}

QString ResolveFamily(const QString& requested) {
    const QString key = requested.trimmed();
    auto resolve = [](const QString& name) -> QString {
        if (name.isEmpty()) return {};
        QFont font(name);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QString family = QFontInfo(font).family();
        // The font configuration substitutes any unknown name with its default
        // family: such a substitute is no match.
        const bool allowed = AllowedFamilies().contains(family, Qt::CaseInsensitive) &&
                             PrintFontsDetail::NameMatchesFamily(name, family);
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

double TextWidth(const PrintFontSpec& fontSpec, const QString& text) {
    if (text.isEmpty()) return 0.0;
    QTextLayout layout(text, ToQFont(fontSpec, kSizeScale), &PrintFontsDetail::MeasureDevice());
    layout.setTextOption(TextOption());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(text.size()));
    layout.endLayout();
    return line.horizontalAdvance() / kSizeScale;
}

double LineHeight(const PrintFontSpec& fontSpec) {
    return PrintFontsDetail::Metrics(fontSpec).height() / kSizeScale;
}

double Ascent(const PrintFontSpec& fontSpec) {
    return PrintFontsDetail::Metrics(fontSpec).ascent() / kSizeScale;
}

QTextOption TextOption() {
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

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

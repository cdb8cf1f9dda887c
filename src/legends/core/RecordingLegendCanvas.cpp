/*
 * Turns canvas calls into lines of text and keeps just enough state to answer later queries: a
 * vertical position and the current font. Each call is written down with its arguments as passed,
 * and the state changes afterwards. The font size drives the text height and width, and through
 * them the steps of PrintText and NewLine and the cut made by FitText. SetY stores an absolute
 * position by adding the offset from ReferenceTop, which GetY subtracts again, so both must use
 * the same offsets.
 */
#include "legends/core/RecordingLegendCanvas.h"

#include <cmath>

namespace zk::legends {

namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

template <typename T>
QString Opt(const std::optional<T>& v) {
    if (!v) return QStringLiteral("-");
    if constexpr (std::is_same_v<T, bool>)
        return *v ? QStringLiteral("1") : QStringLiteral("0");
    else
        return RecordingLegendCanvas::Num(static_cast<double>(*v));
}

}  // namespace

QString RecordingLegendCanvas::Num(double v) {
    // Infinity and NaN must not reach the cast, which is undefined for them. Below 9.0e15 a double
    // still holds every whole number exactly. Thus 1e15 is written in full digits rather than as
    // "1e+15", and -0.0 becomes "0"; 950.5 takes the general form below.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

double RecordingLegendCanvas::ReferenceTop(int reference) const {
    const RecordingGeometry& g = geometry;
    // With the default geometry the offsets are 0 for reference 1, 300 for 2, 300 + 200 + 40 +
    // 2500 = 3040 for 3, and 520 for any other value.
    switch (reference) {
        case 1: return 0;
        case 2: return g.header;
        case 3: return g.header + g.legend + 2 * g.bodyGap + g.pageHeight;
        default: return g.header + g.legend + g.bodyGap;
    }
}

void RecordingLegendCanvas::PrintText(double x, const QString& text, int align, bool advance) {
    Add({QStringLiteral("PrintText"), Num(x), Quoted(text), QString::number(align),
         advance ? QStringLiteral("1") : QStringLiteral("0")});
    // One line height is added whatever the text holds, even an empty one: 4.5 x 8 = 36 with the
    // default font.
    if (advance) y_ += TextHeight(text);
}

void RecordingLegendCanvas::NewLine(double n) {
    Add(QStringLiteral("NewLine ") + Num(n));
    y_ += n * TextHeight(QString());
}

void RecordingLegendCanvas::MoveDown(double d) {
    Add(QStringLiteral("MoveDown ") + Num(d));
    y_ += d;
}

void RecordingLegendCanvas::SetY(double y, int reference) {
    Add(QStringLiteral("SetY %1 %2").arg(Num(y)).arg(reference));
    y_ = y + ReferenceTop(reference);
}

void RecordingLegendCanvas::SetX(double x) { Add(QStringLiteral("SetX ") + Num(x)); }

void RecordingLegendCanvas::SetFont(std::optional<QString> name, std::optional<double> size,
                                    std::optional<bool> bold, std::optional<bool> italic,
                                    std::optional<bool> underline) {
    Add({QStringLiteral("SetFont"), name ? Quoted(*name) : QStringLiteral("-"), Opt(size), Opt(bold),
         Opt(italic), Opt(underline)});
    if (name) name_ = *name;
    // A size that is zero, negative or not finite is written to the lines but not taken over, so
    // heights and widths stay positive.
    if (size && std::isfinite(*size) && *size > 0) size_ = *size;
    if (bold) bold_ = *bold;
    if (italic) italic_ = *italic;
    if (underline) underline_ = *underline;
}

QString RecordingLegendCanvas::FitText(const QString& text, double width) const {
    // Drops characters from the end until the rest fits. At size 8 a character is 16 wide, so a
    // width of 100 keeps six (96). A width of zero or less gives an empty text.
    qsizetype n = text.size();
    while (n > 0 && MeasureText(text.left(n)) > width) --n;
    return text.left(n);
}

void RecordingLegendCanvas::SetPen(int a, int b, int c) {
    Add(QStringLiteral("SetPen %1 %2 %3").arg(a).arg(b).arg(c));
}

void RecordingLegendCanvas::SetFill(std::optional<int> a, std::optional<int> b, std::optional<int> c) {
    Add(QStringLiteral("SetFill %1 %2 %3").arg(Opt(a), Opt(b), Opt(c)));
}

void RecordingLegendCanvas::DrawLine(double x1, double y1, double x2, double y2, int area) {
    Add(QStringLiteral("DrawLine %1 %2 %3 %4 %5").arg(Num(x1), Num(y1), Num(x2), Num(y2)).arg(area));
}

void RecordingLegendCanvas::DrawBox(double x1, double y1, double x2, double y2, int area) {
    Add(QStringLiteral("DrawBox %1 %2 %3 %4 %5").arg(Num(x1), Num(y1), Num(x2), Num(y2)).arg(area));
}

void RecordingLegendCanvas::DrawHLine(int style, double offset, double from, double to, int mode) {
    Add(QStringLiteral("DrawHLine %1 %2 %3 %4 %5").arg(style).arg(Num(offset), Num(from), Num(to)).arg(mode));
}

void RecordingLegendCanvas::TextInBox(double x1, double y1, double x2, double y2, const QString& text,
                                      int align, int kind) {
    Add({QStringLiteral("TextInBox"), Num(x1), Num(y1), Num(x2), Num(y2), Quoted(text),
         QString::number(align), QString::number(kind)});
}

void RecordingLegendCanvas::SetPageText(int kind, const QString& text) {
    Add({QStringLiteral("SetPageText"), QString::number(kind), Quoted(text)});
}

}  // namespace zk::legends

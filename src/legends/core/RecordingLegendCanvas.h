// A legend canvas that writes each drawing and state call down as one text
// line and answers the queries from a page geometry the caller may change.
// Queries are not written down. Line forms:
//   PrintText <x> "<text>" <align> <0|1>     NewLine <n>      MoveDown <d>
//   SetY <y> <ref>   SetX <x>   SetFont "<name>" <size> <bold> <italic> <underline>
//   SetPen <a> <b> <c>   SetFill <a> <b> <c>   DrawLine <x1> <y1> <x2> <y2> <area>
//   DrawBox <x1> <y1> <x2> <y2> <area>   DrawHLine <style> <offset> <from> <to> <mode>
//   TextInBox <x1> <y1> <x2> <y2> "<text>" <align> <kind>   SetPageText <kind> "<text>"
// An argument not passed is "-", a Boolean 0 or 1, a number an integer when
// whole. Text height is 4.5 x the font size, a text's width 2 x the size a
// character.
#pragma once

#include <QStringList>

#include "legends/core/LegendCanvas.h"

namespace zk::legends {

struct RecordingGeometry {
    double pageWidth = 1900;
    double pageHeight = 2500;
    double header = 300;
    double legend = 200;
    double footer = 300;
    double bodyGap = 20;
    int pageNumber = 1;
    int layoutValue = 0;
};

class RecordingLegendCanvas final : public LegendCanvas {
public:
    RecordingGeometry geometry;
    QStringList lines;

    void PrintText(double x, const QString& text, int align, bool advance) override;
    void NewLine(double lines) override;
    void MoveDown(double distance) override;
    void SetY(double y, int reference) override;
    double GetY(int reference) const override { return y_ - ReferenceTop(reference); }
    void SetX(double x) override;
    void SetFont(std::optional<QString> name, std::optional<double> size, std::optional<bool> bold,
                 std::optional<bool> italic, std::optional<bool> underline) override;
    double TextHeight(const QString&) const override { return 4.5 * size_; }
    double MeasureText(const QString& text) const override { return 2.0 * size_ * text.size(); }
    QString FitText(const QString& text, double width) const override;
    double GetPageWidth() const override { return geometry.pageWidth; }
    double GetPageHeight() const override { return geometry.pageHeight; }
    double HeaderHeight() const override { return geometry.header; }
    double LegendHeight() const override { return geometry.legend; }
    double FooterHeight() const override { return geometry.footer; }
    double BodyGap() const override { return geometry.bodyGap; }
    double GetBodyTop() const override { return geometry.legend; }
    double GetBodyHeight() const override { return geometry.pageHeight; }
    double GetLegendBottom() const override { return geometry.header + geometry.legend; }
    int PageNumber() const override { return geometry.pageNumber; }
    int GetLayoutValue() const override { return geometry.layoutValue; }
    void SetPen(int a, int b, int c) override;
    void SetFill(std::optional<int> a, std::optional<int> b, std::optional<int> c) override;
    void DrawLine(double x1, double y1, double x2, double y2, int area) override;
    void DrawBox(double x1, double y1, double x2, double y2, int area) override;
    void DrawHLine(int style, double offset, double from, double to, int mode) override;
    void TextInBox(double x1, double y1, double x2, double y2, const QString& text, int align,
                   int kind) override;
    void SetPageText(int kind, const QString& text) override;

    // The font in force (for tests of what a legend leaves behind).
    const QString& FontName() const { return name_; }
    double FontSize() const { return size_; }
    bool Underline() const { return underline_; }

    // A number as the lines write it.
    static QString Num(double v);

private:
    double ReferenceTop(int reference) const;
    void Add(const QString& line) { lines.append(line); }
    // Joined by blanks in one pass, so that a text holding "%1" stays as it is.
    void Add(const QStringList& parts) { lines.append(parts.join(QLatin1Char(' '))); }

    double y_ = 0;
    QString name_ = QStringLiteral("Arial");
    double size_ = 8;
    bool bold_ = false, italic_ = false, underline_ = false;
};

}  // namespace zk::legends

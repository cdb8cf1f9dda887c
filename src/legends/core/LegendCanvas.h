// The surface a legend painter draws on: the print engine's operations that
// legends use, nothing of the document's own (start, end, templates,
// indents). The program hands the painters an EngineLegendCanvas over its
// print engine; tests a RecordingLegendCanvas that writes every call down.
//
// Both names under which the painters know an operation are here, one of
// them an inline alias. Lengths are tenths of a millimetre; references of
// SetY/GetY and areas of the drawings are the engine's (PrintEngine.h).
// No operation throws for a coordinate, a size or a text.
#pragma once

#include <QString>

#include <optional>

namespace zk::legends {

class LegendCanvas {
public:
    virtual ~LegendCanvas() = default;

    // Text on the current line: alignment 1 begins at x, 2 ends at x, 3 is
    // centred on x; `advance` moves the line down by one after the text.
    virtual void PrintText(double x, const QString& text, int align = 1, bool advance = false) = 0;
    virtual void NewLine(double lines = 1.0) = 0;
    virtual void MoveDown(double distance) = 0;
    virtual void SetY(double y, int reference = 4) = 0;
    virtual double GetY(int reference = 4) const = 0;
    virtual void SetX(double x) = 0;
    // An argument not passed keeps its value.
    virtual void SetFont(std::optional<QString> name = std::nullopt,
                         std::optional<double> size = std::nullopt, std::optional<bool> bold = std::nullopt,
                         std::optional<bool> italic = std::nullopt,
                         std::optional<bool> underline = std::nullopt) = 0;
    virtual double TextHeight(const QString& text) const = 0;
    virtual double MeasureText(const QString& text) const = 0;
    virtual QString FitText(const QString& text, double width) const = 0;

    // Geometry of the page.
    virtual double GetPageWidth() const = 0;
    virtual double GetPageHeight() const = 0;
    virtual double HeaderHeight() const = 0;
    virtual double LegendHeight() const = 0;
    virtual double FooterHeight() const = 0;
    virtual double BodyGap() const = 0;
    double GetBodyGap() const { return BodyGap(); }
    virtual double GetBodyTop() const = 0;
    virtual double GetBodyHeight() const = 0;
    virtual double GetLegendBottom() const = 0;
    virtual int PageNumber() const = 0;
    int GetPageNumber() const { return PageNumber(); }
    virtual int GetLayoutValue() const = 0;

    // Rules, boxes and texts in boxes.
    virtual void SetPen(int a, int b = 0, int c = 0) = 0;
    void SetLineStyle(int a, int b = 0, int c = 0) { SetPen(a, b, c); }
    virtual void SetFill(std::optional<int> a = std::nullopt, std::optional<int> b = std::nullopt,
                         std::optional<int> c = std::nullopt) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, int area = 4) = 0;
    virtual void DrawBox(double x1, double y1, double x2, double y2, int area = 4) = 0;
    virtual void DrawHLine(int style = 1, double offset = 0, double from = 0, double to = 0,
                           int mode = 0) = 0;
    virtual void TextInBox(double x1, double y1, double x2, double y2, const QString& text, int align = 1,
                           int kind = 0) = 0;
    virtual void SetPageText(int kind, const QString& text) = 0;

    // The bottom of the column rules in the frame of the legend area (area
    // 2): the top of the footer area.
    double RuleBottom() const { return GetBodyTop() + GetBodyHeight() + 2 * GetBodyGap(); }
};

}  // namespace zk::legends

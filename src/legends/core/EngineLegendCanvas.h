// The legend canvas on a print engine: every operation goes to the engine
// as it stands.
#pragma once

#include "legends/core/LegendCanvas.h"

namespace zk::print {
// Declaring the name is enough here, because the class holds a reference and no inline member uses
// the engine; a source that calls the engine needs the engine's full header.
class PrintEngine;
}

namespace zk::legends {

// Each override repeats its signature without the default arguments of LegendCanvas. Defaults
// follow the static type, so NewLine() with no argument compiles through a LegendCanvas reference
// but not through an EngineLegendCanvas variable.
class EngineLegendCanvas final : public LegendCanvas {
public:
    // Stores the reference and does nothing to the engine, so a canvas can be made wherever one is
    // needed; explicit keeps an engine from turning into a canvas unasked.
    explicit EngineLegendCanvas(zk::print::PrintEngine& pp) : pp_(pp) {}

    void PrintText(double x, const QString& text, int align, bool advance) override;
    void NewLine(double lines) override;
    void MoveDown(double distance) override;
    void SetY(double y, int reference) override;
    double GetY(int reference) const override;
    void SetX(double x) override;
    void SetFont(std::optional<QString> name, std::optional<double> size, std::optional<bool> bold,
                 std::optional<bool> italic, std::optional<bool> underline) override;
    double TextHeight(const QString& text) const override;
    double MeasureText(const QString& text) const override;
    QString FitText(const QString& text, double width) const override;
    double GetPageWidth() const override;
    double GetPageHeight() const override;
    double HeaderHeight() const override;
    double LegendHeight() const override;
    double FooterHeight() const override;
    double BodyGap() const override;
    double GetBodyTop() const override;
    double GetBodyHeight() const override;
    double GetLegendBottom() const override;
    int PageNumber() const override;
    int GetLayoutValue() const override;
    void SetPen(int a, int b, int c) override;
    void SetFill(std::optional<int> a, std::optional<int> b, std::optional<int> c) override;
    void DrawLine(double x1, double y1, double x2, double y2, int area) override;
    void DrawBox(double x1, double y1, double x2, double y2, int area) override;
    void DrawHLine(int style, double offset, double from, double to, int mode) override;
    void TextInBox(double x1, double y1, double x2, double y2, const QString& text, int align,
                   int kind) override;
    void SetPageText(int kind, const QString& text) override;

private:
    // Not owned: the engine must outlive the canvas. The reference also rules out assigning one
    // canvas to another.
    zk::print::PrintEngine& pp_;
};

}  // namespace zk::legends

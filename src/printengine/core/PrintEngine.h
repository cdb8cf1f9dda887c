// The print engine of a print run: the component every document page and
// list page is laid out through. It builds a PrintDocument (pages of display
// lists) that preview, printer and PDF replay alike.
//
// Lengths are tenths of a millimetre, y grows downwards, x counts from the
// left margin (paper x = PageMarginLeft + LeftMargin + x). Vertically a page
// holds, from its top margin down: the header area (HeaderHeight), a gap,
// the legend area (LegendHeight), a gap, the body, and above the bottom
// margin the footer area (FooterHeight). The gap (BodyGap) is 0 unless set.
//
// References of GetY/SetY: 1 the page's top margin, 2 the top of the legend
// area, 3 the top of the footer area, 4 the top of the body.
//
// Page events: NewPage(kind) when a page begins (at StartDoc, PageBreak and
// a break by NeedSpace or by a text below the body), EndPage(kind) when it
// ends (before the next page and at EndDoc). Handlers run synchronously and
// may draw on the page; page breaks asked for inside a handler are ignored.
#pragma once

#include <QPainter>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "printengine/core/PrintDocument.h"

namespace zk::print {

class PageRecording;

class PrintEngine {
public:
    using PageHandler = std::function<void(int pageKind)>;

    PrintEngine();
    ~PrintEngine();
    PrintEngine(const PrintEngine&) = delete;
    PrintEngine& operator=(const PrintEngine&) = delete;

    // Page events.
    void OnNewPage(PageHandler handler) { onNewPage_ = std::move(handler); }
    void OnEndPage(PageHandler handler) { onEndPage_ = std::move(handler); }

    // Document. `mode` and the last value are kept (output choice of the
    // layer above); orientation "Q" is landscape, anything else portrait.
    bool StartDoc(int mode, int firstPageNumber, const QString& title, const QString& orientation,
                  int unused = 0);
    bool EndDoc();
    void FinishOutput(bool, bool* done = nullptr);
    void Quit();
    bool Cancelled() const { return cancelled_; }
    void Cancel() { cancelled_ = true; }  // the viewer's or the printer's cancel
    bool IsDocumentOpen() const { return open_; }
    int OutputMode() const { return mode_; }

    // Text.
    void PrintText(double x, const QString& text, int alignment = 1, bool lineEnd = false, int = -1, int = 0,
                   const QString& = QString());
    void SetFont(std::optional<QString> name = std::nullopt, std::optional<double> size = std::nullopt,
                 std::optional<bool> bold = std::nullopt, std::optional<bool> italic = std::nullopt,
                 std::optional<bool> underline = std::nullopt, std::optional<int> = std::nullopt);
    const PrintFontSpec& CurrentFont() const { return font_; }
    QString FitText(const QString& text, double width) const;
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Indents of wrapped text (kept for the rich-text operation).
    void IndentLeft(double d) { indentLeft_ = d; }
    void IndentRight(double d) { indentRight_ = d; }
    void FirstLineIndent(double d) { firstLineIndent_ = d; }
    void TextIndent(double d) { FirstLineIndent(d); }
    double IndentLeft() const { return indentLeft_; }
    double IndentRight() const { return indentRight_; }
    double FirstLineIndent() const { return firstLineIndent_; }

    // Position.
    void NewLine(double lines = 1.0);
    void MoveDown(double distance);
    double GetY(int reference = 4) const;
    void SetY(double y, int reference = 4);
    void SetX(double x) { x_ = x; }
    double GetX() const { return x_; }
    bool NeedSpace(double height);
    void PageBreak(int pageKind = 0, int = 0);

    // Rules and boxes at the current line, x from the left margin. The style
    // is the stroke width in tenths of a millimetre (1 or less: 1); style 0
    // of DrawRect draws no frame.
    void DrawHLine(int style = 1, int = 0, double fromX = 0, double toX = 0, int mode = 0);
    void DrawRect(double x, double width, double height, int style = 1, std::optional<int> fillGrey = {});

    // Pages.
    int PageNumber() const;
    double GetPageWidth() const { return BodyWidth(); }
    QPainter* GetPageDC();

    // Geometry, set before StartDoc (they hold for the pages that follow).
    void BodyWidth(double width) { bodyWidth_ = width; }
    double BodyWidth() const;
    void LeftMargin(double d) { leftMargin_ = d; }
    double LeftMargin() const { return leftMargin_; }
    void TopMargin(double d) { topMargin_ = d; }
    double TopMargin() const { return topMargin_; }
    void PageMarginLeft(double d) { pageMarginLeft_ = d; }
    double PageMarginLeft() const { return pageMarginLeft_; }
    void PaperMarginLeft(double d) { PageMarginLeft(d); }
    double PaperMarginLeft() const { return PageMarginLeft(); }
    void PageMarginRight(double d) { pageMarginRight_ = d; }
    double PageMarginRight() const { return pageMarginRight_; }
    void PageMarginTop(double d) { pageMarginTop_ = d; }
    double PageMarginTop() const { return pageMarginTop_; }
    void PaperMarginTop(double d) { PageMarginTop(d); }
    void PageMarginBottom(double d) { pageMarginBottom_ = d; }
    double PageMarginBottom() const { return pageMarginBottom_; }
    void HeaderHeight(double h) { headerHeight_ = h; }
    double HeaderHeight() const { return headerHeight_; }
    void FooterHeight(double h) { footerHeight_ = h; }
    double FooterHeight() const { return footerHeight_; }
    void SetLegendHeight(double h) { legendHeight_ = h; }
    double LegendHeight() const { return legendHeight_; }
    void BodyGap(double g) { bodyGap_ = g; }
    double BodyGap() const { return bodyGap_; }
    QSizeF PaperSize() const { return paper_; }
    void LineGap(int gap) { lineGap_ = gap; }
    int LineGap() const { return lineGap_; }
    void LayoutFlags(int flags) { layoutFlags_ = flags; }
    int LayoutFlags() const { return layoutFlags_; }
    void PrinterMargins(double* left, double* right = nullptr, double* top = nullptr,
                        double* bottom = nullptr, int = 1) const;

    // Paper y of the references and of the body's end.
    double ReferenceTop(int reference) const;
    double BodyTop() const { return ReferenceTop(4); }
    double BodyBottom() const;
    // Paper x of x = 0.
    double OriginX() const { return pageMarginLeft_ + leftMargin_; }

    // Output.
    bool SaveDocument(const QString& file, int = 1);
    const PrintDocument& Document();

private:
    PrintPage* CurrentPage();
    void AddItem(PrintItem item);
    void FlushRecording();
    void BeginPage(int kind);
    void EndCurrentPage();
    void BreakPage(int newKind);

    PageHandler onNewPage_;
    PageHandler onEndPage_;
    PrintDocument doc_;
    std::unique_ptr<PageRecording> recording_;

    bool open_ = false;
    bool quit_ = false;
    bool cancelled_ = false;
    bool inHandler_ = false;
    int mode_ = 0;
    int firstPageNumber_ = 1;

    PrintFontSpec font_;
    double lineTallest_ = 0.0;  // tallest text on the current line since the last advance
    double x_ = 0.0;
    double y_ = 0.0;           // paper y of the current line
    double pageStartY_ = 0.0;  // paper y when the page's NewPage handler returned

    QSizeF paper_{kA4Width, kA4Height};
    double bodyWidth_ = 0.0;  // 0: what the paper leaves between the margins
    double leftMargin_ = 0.0;
    double topMargin_ = 0.0;
    double pageMarginLeft_ = 200.0;
    double pageMarginRight_ = 200.0;
    double pageMarginTop_ = 160.0;
    double pageMarginBottom_ = 100.0;
    double headerHeight_ = 0.0;
    double footerHeight_ = 0.0;
    double legendHeight_ = 0.0;
    double bodyGap_ = 0.0;
    int lineGap_ = 0;
    int layoutFlags_ = 0;
    double indentLeft_ = 0.0;
    double indentRight_ = 0.0;
    double firstLineIndent_ = 0.0;
};

}  // namespace zk::print

// The print engine of a print run: the component every document page and
// list page is laid out through. It builds a PrintDocument (pages of display
// lists) that preview, printer and PDF replay alike.
//
// Lengths are tenths of a millimetre, y grows downwards, x counts from the
// left margin (paper x = PageMarginLeft + LeftMargin + x). Vertically a page
// holds, from its top margin down: the header area (HeaderHeight), the
// legend area (LegendHeight), a gap, the body, a gap, and above the bottom
// margin the footer area (FooterHeight). The gap (BodyGap) is 0 unless set;
// header, legend, the two gaps, body and footer span the page, so rules
// from the top of the legend area down by LegendHeight + body height +
// 2 x BodyGap end at the top of the footer area.
//
// References of GetY/SetY (and the areas of DrawLine/DrawBox): 1 the page's
// top margin, 2 the top of the legend area, 3 the top of the footer area,
// 4 the top of the body.
//
// Page events: NewPage(kind) when a page begins (at StartDoc, PageBreak and
// a break by NeedSpace, by a text below the body or by a rich-text block
// that goes on), EndPage(kind) when it ends (before the next page and at
// EndDoc). Handlers run synchronously and may draw on the page; page breaks
// asked for inside a handler are ignored. The font and the text angle the
// body had are given back after each handler; the current line after an
// EndPage handler is the new page's body top, after a NewPage handler where
// the handler left it.
//
// Output (see PrintOutput.h): StartDoc's mode says where EndDoc sends the
// document: 0 the printer, 3 nowhere (the caller saves, files or shows it),
// any other value (True -1, 1) the viewer.
#pragma once

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "printengine/core/PageTemplate.h"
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

    // Page events. OnNewPage and OnEndPage set the one handler of an event
    // (replacing all before); AddNewPageHandler and AddEndPageHandler add one
    // more, so that a document printout and a legend painter both draw on the
    // page. The handlers of an event run in the order they were added.
    void OnNewPage(PageHandler handler);
    void OnEndPage(PageHandler handler);
    void AddNewPageHandler(PageHandler handler);
    void AddEndPageHandler(PageHandler handler);

    // Document. `mode` says where EndDoc sends the document (see above);
    // orientation "Q" is landscape, anything else portrait. `started`, when
    // given, receives the result as well.
    bool StartDoc(int mode, int firstPageNumber, const QString& title, const QString& orientation,
                  int unused = 0, bool* started = nullptr);
    bool EndDoc();
    // Whether the last document reached paper: EndDoc printed it on the
    // printer, or the user printed it from the viewer.
    bool Printed() const { return printed_; }
    void FinishOutput(bool, bool* done = nullptr);
    void Quit();
    // True once the run was cancelled: through Cancel or by the user in the
    // output's run display (see PrintOutput::RunCancelled; runs in mode 3
    // have none).
    bool Cancelled();
    bool Abgebrochen() { return Cancelled(); }
    void Cancel() { cancelled_ = true; }  // the viewer's or the printer's cancel
    bool IsDocumentOpen() const { return open_; }
    int OutputMode() const { return mode_; }
    // The print settings of the user (BIBModul01::PPDruckEinstellungen):
    // "StdDruckFont" the font of texts before the first SetFont,
    // "WaterMarkPicture" with "PrintWaterMark" a picture (or a text) under
    // every page, "ExportPath" the viewer's folder for PDF files; the others
    // ("CenterPrinting", "EnableHelp", "ArchivPath") are kept.
    void ApplySettings(const QVariantMap& settings);
    const QVariantMap& Settings() const { return settings_; }

    // Text.
    void PrintText(double x, const QString& text, int alignment = 1, bool lineEnd = false, int = -1, int = 0,
                   const QString& = QString());
    void SetFont(std::optional<QString> name = std::nullopt, std::optional<double> size = std::nullopt,
                 std::optional<bool> bold = std::nullopt, std::optional<bool> italic = std::nullopt,
                 std::optional<bool> underline = std::nullopt, std::optional<int> = std::nullopt);
    const PrintFontSpec& CurrentFont() const { return font_; }
    QString FitText(const QString& text, double width) const;
    double TextWidth(const QString& text) const;
    double MeasureText(const QString& text) const { return TextWidth(text); }
    double TextHeight(const QString& text) const;
    // Angle of the following texts in tenths of a degree, anticlockwise
    // (900 upwards); 0 normal.
    void TextAngle(int tenthsOfDegree) { textAngle_ = tenthsOfDegree; }
    int TextAngle() const { return textAngle_; }
    // Colour of the following texts as a colour number (0xBBGGRR; 255 red).
    void TextColor(int colour);
    // A text (or, with kind 11, the picture file the text names) inside the
    // box from (x1, y1) to (x2, y2) in the frame of the area last used by
    // SetY, DrawLine or DrawBox: alignment 1 left, 2 right, 3 centred; a
    // text is cut to the box's width and centred in its height, a picture
    // scaled into the box keeping its proportions. A missing picture draws
    // nothing.
    void TextInBox(double x1, double y1, double x2, double y2, const QString& text, int alignment = 1,
                   int kind = 0);

    // Rich text, wrapped between x + IndentLeft and the body's right edge
    // less IndentRight, its first lines indented by FirstLineIndent more;
    // from the current line down, the current line then below it. A block
    // that does not fit continues on the next page (see PrintRtf.cpp). A
    // text that is not RTF prints as plain text, one paragraph a line.
    void PrintRTF(double x, const QByteArray& rtf);
    void PrintRTF(double x, const QString& rtf);
    bool CanPrintRTF() const { return true; }
    // A rich-text block at a place of the page of its own, outside the flow
    // of the body (letterheads): laid out between x1 and x2 from y down, all
    // in paper coordinates, and cut at y `bottom`. The current line stays.
    void DrawRichTextAt(const std::shared_ptr<const QTextDocument>& doc, double x1, double x2, double y,
                        double bottom);
    // The same for a block whose height at x2 - x1 the caller knows already
    // (a page of richtext::PagedText, pageHeight): it is not laid out again.
    void DrawRichTextAt(const std::shared_ptr<const QTextDocument>& doc, double x1, double x2, double y,
                        double bottom, double height);
    // Replaces every `placeholder` in the rich-text blocks drawn with
    // DrawRichTextAt on the pages from index `firstPage` (0 the first page of
    // the run) by `value`, keeping each run's format: a value known only once
    // those pages are done (a document's page count). Other items stay.
    void ReplaceInRichText(int firstPage, const QString& placeholder, const QString& value);
    // The pages of the run so far, the current one included.
    int PageCount() const { return int(doc_.pages.size()); }
    // Marks of the dunning letters' invoice blocks: kept, no effect on the page.
    void SetPrintMark(int a, int b, int c) { printMark_ = {a, b, c}; }

    // Indents of wrapped text.
    void IndentLeft(double d) { indentLeft_ = d; }
    void IndentRight(double d) { indentRight_ = d; }
    void FirstLineIndent(double d) { firstLineIndent_ = d; }
    void TextIndent(double d) { FirstLineIndent(d); }
    void IndentFirstLine(double d) { FirstLineIndent(d); }
    // A start x of wrapped blocks, added to IndentLeft; a further indent,
    // added to IndentRight.
    void BlockStartX(double d) { blockStartX_ = d; }
    void IndentExtra(double d) { indentExtra_ = d; }
    double IndentLeft() const { return indentLeft_; }
    double IndentRight() const { return indentRight_; }
    double FirstLineIndent() const { return firstLineIndent_; }
    double BlockStartX() const { return blockStartX_; }
    double IndentExtra() const { return indentExtra_; }

    // Position.
    void NewLine(double lines = 1.0);
    void MoveDown(double distance);
    double GetY(int reference = 4) const;
    void SetY(double y, int reference = 4);
    void SetX(double x) { x_ = x; }
    double GetX() const { return x_; }
    bool NeedSpace(double height, bool* broken = nullptr);
    void PageBreak(int pageKind = 0, int = 0);

    // Rules and boxes at the current line, x from the left margin. The style
    // is the stroke width in tenths of a millimetre (1 or less: 1); style 0
    // of DrawRect draws no frame. `offset` moves the rule down.
    void DrawHLine(int style = 1, double offset = 0, double fromX = 0, double toX = 0, int mode = 0);
    void DrawRect(double x, double width, double height, int style = 1, std::optional<int> fillGrey = {});

    // Lines and boxes in the frame of an area (reference 1 to 4, any other
    // value the body), drawn with the pen of SetPen and the colour of
    // SetColor; boxes filled with the colour of SetFill while one is set.
    void DrawLine(double x1, double y1, double x2, double y2, int area = 4);
    void DrawBox(double x1, double y1, double x2, double y2, int area = 4);
    // The pen: `style` 0 solid, 1 dashed, 2 dotted, 3 dash-dot; the stroke
    // width in tenths of a millimetre is the larger of `weight` and `width`
    // (0: the thinnest line, one tenth).
    void SetPen(int style, int weight = 0, int width = 0);
    void SetLineStyle(int style, int weight = 0, int width = 0) { SetPen(style, weight, width); }
    // Colour of lines and frames: a colour number (0xBBGGRR) as RGB() gives it.
    void SetColor(int colour, std::optional<int> = std::nullopt, std::optional<int> = std::nullopt);
    // Box fill: `colour` (0xBBGGRR) fills the following boxes; `on` 0 ends it.
    void SetFill(std::optional<int> on = std::nullopt, std::optional<int> colour = std::nullopt,
                 std::optional<int> = std::nullopt);

    // Pages.
    int PageNumber() const;
    int GetPageNumber() const { return PageNumber(); }
    double GetPageWidth() const { return BodyWidth(); }
    double GetPageHeight() const { return BodyBottom() - BodyTop(); }
    QPainter* GetPageDC();

    // Page template (see PageTemplate.h): the file, the section in it (empty:
    // none) and the placeholder values; the header and footer of each page.
    void SetTemplateFile(const QString& path);
    void SetTemplate(const QString& name);
    void SetPlaceholders(const QStringList& placeholders, const QStringList& values);
    void SetPlaceholders(const std::vector<std::pair<QString, QString>>& pairs);
    const PageTemplate& Template() const { return template_; }
    // Page texts by kind (placeholders "<#Seitentext1>" ...) and the footer
    // texts (placeholders "<#Projekt>", "<#Stempel>", "<#Programm>",
    // "<#Version>"). FooterMode 0 leaves the page number ("<#Seite>") out.
    void SetPageText(int kind, const QString& text);
    void FooterMode(int mode) { footerMode_ = mode; }
    void FooterProject(const QString& text) { SetFooterText(footer_.project, text); }
    void FooterDateUser(const QString& text) { SetFooterText(footer_.dateUser, text); }
    void FooterProgram(const QString& text) { SetFooterText(footer_.program, text); }
    void FooterVersion(const QString& text) { SetFooterText(footer_.version, text); }
    int FooterMode() const { return footerMode_; }
    // Off: the footer texts are kept but, without a page template, no footer
    // of their own is drawn (the caller draws the page's footer, as the
    // letterheads of the documents do). On by default.
    void DrawFooterTexts(bool on) { drawFooterTexts_ = on; }
    // The value a placeholder has on the current page ("" when it has none).
    QString PlaceholderValue(const QString& placeholder) const;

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
    // Header and footer heights: the larger of the caller's and the
    // template's (from StartDoc on).
    void HeaderHeight(double h) { headerHeight_ = h; }
    double HeaderHeight() const;
    void FooterHeight(double h) { footerHeight_ = h; }
    double FooterHeight() const;
    void SetLegendHeight(double h) { legendHeight_ = h; }
    double LegendHeight() const;
    void BodyGap(double g) { bodyGap_ = g; }
    double BodyGap() const { return bodyGap_; }
    double GetBodyGap() const { return BodyGap(); }
    // The body zone in the frame of the legend area: it begins (with its
    // gap) at LegendHeight, so GetBodyTop + GetBodyHeight + 2 x GetBodyGap
    // is the top of the footer area there.
    double GetBodyTop() const { return LegendHeight(); }
    double GetBodyHeight() const { return GetPageHeight(); }
    // The bottom of the legend area in the frame of reference 1.
    double GetLegendBottom() const { return ReferenceTop(2) + LegendHeight() - ReferenceTop(1); }
    QSizeF PaperSize() const { return paper_; }
    // A paper of its own (tenths of a millimetre, portrait or landscape as
    // given), set before StartDoc; without it StartDoc takes A4 in the
    // orientation it is given.
    void PaperSize(const QSizeF& paper) { givenPaper_ = paper; }
    void LineGap(int gap) { lineGap_ = gap; }
    int LineGap() const { return lineGap_; }
    void LayoutFlags(int flags) { layoutFlags_ = flags; }
    int LayoutFlags() const { return layoutFlags_; }
    void DocMode(int mode) { LayoutFlags(mode); }
    int GetLayoutValue() const { return layoutFlags_; }
    void PrinterMargins(double* left, double* right = nullptr, double* top = nullptr,
                        double* bottom = nullptr, int = 1) const;

    // Paper y of the references and of the body's end.
    double ReferenceTop(int reference) const;
    double BodyTop() const { return ReferenceTop(4); }
    double BodyBottom() const;
    // Paper x of x = 0.
    double OriginX() const { return pageMarginLeft_ + leftMargin_; }

    // Output. SaveDocument writes format 1 as PDF, 2 as our own print
    // document (PrintDocumentFile.h), which OpenDocument reads back for the
    // viewer. PrintOut prints the finished document on `printer` (empty:
    // the one of SetPrinter, else the default) from paper bin `paperBin`
    // (0: the printer's own).
    bool SaveDocument(const QString& file, int format = 1);
    bool OpenDocument(const QString& file, int = 0, const QString& caption = QString(), int = 0);
    bool PrintOut(bool = true, const QString& printer = QString(), int = 0, int = 0, int paperBin = 0);
    // Shows the finished document in the viewer (once: not again after
    // EndDoc showed it); returns when the viewer is closed.
    bool ShowViewer(bool = true);
    void SetPrinter(const QString& deviceName) { printer_ = deviceName; }
    // True: the viewer of this document opens at whole-page zoom (one page
    // seen whole, as a single sheet is read); set before EndDoc.
    void SetViewerMode(bool ganzeSeite) { viewerGanzeSeite_ = ganzeSeite; }
    bool ViewerMode() const { return viewerGanzeSeite_; }
    const QString& Printer() const { return printer_; }
    const PrintDocument& Document();

private:
    struct FooterTexts {
        QString project, dateUser, program, version;
    };
    struct TextState {
        PrintFontSpec font;
        int angle = 0;
        QColor colour;
    };

    PrintPage* CurrentPage();
    void AddItem(PrintItem item);
    void FlushRecording();
    void BeginPage(int kind);
    void EndCurrentPage();
    void BreakPage(int newKind);
    void RunHandlers(const std::vector<PageHandler>& handlers, int kind);
    bool AtFreshPage() const { return y_ <= pageStartY_; }
    void AddTextRun(double paperX, double top, const QString& text, TextAlign align);
    void DrawTemplate();
    void DrawWatermark();
    void SendToOutput();
    void EndRunDisplay();
    void LoadTemplate();
    void SetFooterText(QString& field, const QString& text) {
        field = text;
        footerGiven_ = true;
    }
    // PrintRTF: places one part of a block; false when the rest goes on.
    bool PlaceRichText(const std::shared_ptr<const QTextDocument>& doc, double left, double right);

    std::vector<PageHandler> onNewPage_;
    std::vector<PageHandler> onEndPage_;
    PrintDocument doc_;
    std::unique_ptr<PageRecording> recording_;

    bool open_ = false;
    bool quit_ = false;
    bool cancelled_ = false;
    bool inHandler_ = false;
    bool shown_ = false;
    bool printed_ = false;
    bool runShown_ = false;  // the output shows the run (StartDoc to EndDoc or Quit)
    int mode_ = 0;
    int firstPageNumber_ = 1;
    QVariantMap settings_;
    QString printer_;
    bool viewerGanzeSeite_ = false;
    std::vector<int> printMark_;

    PrintFontSpec font_;
    QHash<QString, QString> resolvedFamilies_;  // requested name -> resolved family, this run's
    int textAngle_ = 0;
    QColor textColour_ = Qt::black;
    double lineTallest_ = 0.0;  // tallest text on the current line since the last advance
    double x_ = 0.0;
    double y_ = 0.0;           // paper y of the current line
    double pageStartY_ = 0.0;  // paper y when the page's NewPage handler returned
    int lastArea_ = 4;         // area of the last SetY, DrawLine or DrawBox

    Qt::PenStyle penStyle_ = Qt::SolidLine;
    double penWidth_ = 1.0;
    QColor drawColour_ = Qt::black;
    std::optional<QColor> fillColour_;

    QString templateFile_;
    QString templateName_;
    PageTemplate template_;  // the section in use (empty: none)
    std::vector<std::pair<QString, QString>> placeholders_;
    std::vector<std::pair<int, QString>> pageTexts_;
    FooterTexts footer_;
    bool footerGiven_ = false;
    bool drawFooterTexts_ = true;
    int footerMode_ = 1;

    QSizeF paper_{kA4Width, kA4Height};
    std::optional<QSizeF> givenPaper_;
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
    double blockStartX_ = 0.0;
    double indentExtra_ = 0.0;
};

}  // namespace zk::print

/*
 * Lays out a print run page by page into display lists and hands the finished document to a
 * printer, a viewer or the caller. StartDoc opens the document and its first page, the drawing
 * calls turn body positions into paper coordinates and append items through AddItem, and EndDoc
 * closes the last page and sends the result on according to the mode. y_ is the paper position
 * that text, rules and page breaks share. Painter operations wait in recording_ and are flushed
 * before the next item or page, which keeps the drawing order.
 */
#include "printengine/core/PrintEngine.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "printengine/core/PageRecording.h"
#include "printengine/core/PrintDocumentFile.h"
#include "printengine/core/PrintFonts.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/PrintReplay.h"

namespace zk::print {

namespace PrintEngineDetail {

// A style above 1 is itself the width: 5 gives 5.0, while 1, 0 and negative styles give 1.0.
double StrokeWidth(int style) { return style > 1 ? double(style) : 1.0; }

// A colour number as the callers write it (RGB(r, g, b) = r + 256 g + 65536 b).
QColor ColourOf(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// Marks the engine as inside a page handler for the handler's duration.
class HandlerScope {
public:
    explicit HandlerScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    // Puts back the earlier value instead of false, so an inner scope does not end the outer one.
    // As a destructor it also runs when a handler throws.
    ~HandlerScope() { flag_ = was_; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    bool& flag_;
    bool was_;
};

// Only unaccented letters, digits and underscores count as a name; a bracketed word with a blank
// or an umlaut stays in the text as it is. The pattern is built once, on first use.
const QRegularExpression& PlaceholderPattern() {
    static const QRegularExpression re(QStringLiteral("<#?[A-Za-z0-9_]+>"));
    return re;
}

}  // namespace PrintEngineDetail

// SetFont resolves a family only when the requested name changes, so the starting font has to be
// resolved here.
PrintEngine::PrintEngine() { font_ = PrintFonts::Resolved(font_); }

PrintEngine::~PrintEngine() = default;

// ---- document -------------------------------------------------------------

bool PrintEngine::StartDoc(int mode, int firstPageNumber, const QString& title, const QString& orientation,
                           int, bool* started) {
    // A run is refused while another is open or after Quit, before the state of the engine is
    // touched.
    const bool ok = !open_ && !quit_;
    if (started) *started = ok;
    if (!ok) return false;
    mode_ = mode;
    firstPageNumber_ = firstPageNumber;
    cancelled_ = false;
    shown_ = false;
    const bool landscape = orientation.trimmed().compare(QLatin1String("Q"), Qt::CaseInsensitive) == 0;
    paper_ = landscape ? QSizeF(kA4Height, kA4Width) : QSizeF(kA4Width, kA4Height);
    // A given paper size replaces the one chosen by orientation and is not turned by it; a size
    // with a zero or negative side is ignored.
    if (givenPaper_ && givenPaper_->width() > 0 && givenPaper_->height() > 0) paper_ = *givenPaper_;
    // Has to happen before BeginPage, which draws the template and takes the body's limits from
    // its heights.
    if (template_.isEmpty() && footerGiven_ && drawFooterTexts_)
        template_ = PageTemplates::Load(QString(), QLatin1String(PageTemplates::kFooterOnly))
                        .value_or(PageTemplate{});
    doc_ = PrintDocument{};
    doc_.title = title;
    // Set before BeginPage, because CurrentPage returns null for a closed document and the first
    // page would then lose its watermark, template and handler output.
    open_ = true;
    runShown_ = mode != 3;  // a document kept for the caller is laid out unseen
    if (runShown_) PrintOutput::current().RunStarted(title);
    BeginPage(0);
    return true;
}

bool PrintEngine::EndDoc() {
    if (!open_) return false;
    // The page ends while the document is still open, so that the end-page handlers can draw.
    // Output follows after closing, since PrintOut and ShowViewer refuse an open document.
    EndCurrentPage();
    open_ = false;
    EndRunDisplay();
    SendToOutput();
    return true;
}

bool PrintEngine::Cancelled() {
    // Once a cancel is noted the output is not asked again; StartDoc clears the flag for the next
    // run.
    if (!cancelled_ && runShown_ && PrintOutput::current().RunCancelled(PageNumber())) cancelled_ = true;
    return cancelled_;
}

void PrintEngine::EndRunDisplay() {
    // The flag pairs each RunStarted with one RunEnded. A mode 3 run never announced itself, so it
    // ends silently as well.
    if (!runShown_) return;
    runShown_ = false;
    PrintOutput::current().RunEnded();
}

// Mode 0 prints, mode 3 keeps the document for the caller, every other mode
// (True -1, 1) shows it in the viewer.
void PrintEngine::SendToOutput() {
    printed_ = false;
    if (mode_ == 3 || doc_.pages.empty()) return;
    if (mode_ == 0) {
        printed_ = PrintOut(true, QString(), 0, 0, 0);
        return;
    }
    ShowViewer(true);
}

void PrintEngine::FinishOutput(bool, bool* done) {
    FlushRecording();
    if (done) *done = true;
}

// A document still open is closed without going to its output.
void PrintEngine::Quit() {
    if (open_) {
        // The end-page handlers still run here, just as they do in EndDoc.
        EndCurrentPage();
        open_ = false;
        EndRunDisplay();
    }
    quit_ = true;
}

void PrintEngine::ApplySettings(const QVariantMap& settings) {
    settings_ = settings;
    const QString font = settings.value(QStringLiteral("StdDruckFont")).toString().trimmed();
    // Only the font name is taken from the settings; size and style stay as they are, and a blank
    // entry changes nothing.
    if (!font.isEmpty()) SetFont(font);
}

const PrintDocument& PrintEngine::Document() {
    // Painter operations still being recorded belong to the last page and are moved there before
    // anyone reads the document.
    FlushRecording();
    return doc_;
}

bool PrintEngine::SaveDocument(const QString& file, int format) {
    if (open_) return false;  // a document is saved once it is complete
    // Format 2 stores the display lists so that the document can be opened again; all other
    // numbers write a PDF.
    if (format == 2) return PrintDocumentFile::Write(Document(), file);
    return PrintReplay::WritePdf(Document(), file);
}

bool PrintEngine::OpenDocument(const QString& file, int, const QString& caption, int) {
    if (open_) return false;
    // Read into a local first, so a file that cannot be read leaves the document held so far in
    // place.
    std::optional<PrintDocument> read = PrintDocumentFile::Read(file);
    if (!read) return false;
    // A pending recording belongs to the old document; flushed after the exchange it would land on
    // the last page of the opened one.
    FlushRecording();
    doc_ = std::move(*read);
    if (!caption.isEmpty()) doc_.title = caption;
    shown_ = false;
    return true;
}

bool PrintEngine::PrintOut(bool, const QString& printer, int, int, int paperBin) {
    if (open_ || doc_.pages.empty()) return false;
    PrintJob job;
    // A printer named in the call goes before the engine's own.
    job.printer = printer.isEmpty() ? printer_ : printer;
    job.paperBin = paperBin;
    job.centred = settings_.value(QStringLiteral("CenterPrinting")).toBool();
    return PrintOutput::current().Print(Document(), job);
}

bool PrintEngine::ShowViewer(bool) {
    if (open_ || doc_.pages.empty()) return false;
    // A second call for the same document reports success without opening the viewer again.
    // StartDoc and OpenDocument clear the flag. It is set before the viewer is called, so a nested
    // call returns here too.
    if (shown_) return true;
    shown_ = true;
    ViewerRequest request;
    request.caption = doc_.title;
    request.pdfFolder = settings_.value(QStringLiteral("ExportPath")).toString();
    request.job.printer = printer_;
    request.job.centred = settings_.value(QStringLiteral("CenterPrinting")).toBool();
    request.ganzeSeite = viewerGanzeSeite_;
    bool cancelled = false;
    bool printed = false;
    // Points to a local variable, so it is valid only until this method returns.
    request.printed = &printed;
    const bool ok = PrintOutput::current().ShowViewer(Document(), request, &cancelled);
    // Both results only raise their flags: closing the viewer without printing does not take back
    // an earlier print.
    if (printed) printed_ = true;
    if (cancelled) cancelled_ = true;
    return ok;
}

// ---- pages ----------------------------------------------------------------

PrintPage* PrintEngine::CurrentPage() { return open_ && !doc_.pages.empty() ? &doc_.pages.back() : nullptr; }

void PrintEngine::AddItem(PrintItem item) {
    PrintPage* page = CurrentPage();
    if (!page) return;
    // What was painted so far comes before this item in the drawing order, so it goes onto the
    // page first. The page pointer stays valid, because flushing adds items but no pages.
    FlushRecording();
    page->items.push_back(std::move(item));
}

// Ends the current recording and appends its items to the last page. A painter obtained from
// GetPageDC before this call must not be used afterwards; the next GetPageDC starts a new
// recording.
void PrintEngine::FlushRecording() {
    if (!recording_) return;
    std::vector<PrintItem> items = recording_->finish();
    recording_.reset();
    if (doc_.pages.empty()) return;
    for (PrintItem& item : items) doc_.pages.back().items.push_back(std::move(item));
}

void PrintEngine::OnNewPage(PageHandler handler) {
    // Replaces all earlier handlers. An empty handler therefore just removes them, since
    // AddNewPageHandler skips it.
    onNewPage_.clear();
    AddNewPageHandler(std::move(handler));
}

void PrintEngine::OnEndPage(PageHandler handler) {
    onEndPage_.clear();
    AddEndPageHandler(std::move(handler));
}

void PrintEngine::AddNewPageHandler(PageHandler handler) {
    if (handler) onNewPage_.push_back(std::move(handler));
}

void PrintEngine::AddEndPageHandler(PageHandler handler) {
    if (handler) onEndPage_.push_back(std::move(handler));
}

// The handlers may change the font, the text angle and colour for what it
// prints; the body gets its own back.
void PrintEngine::RunHandlers(const std::vector<PageHandler>& handlers, int kind) {
    if (handlers.empty()) return;
    const TextState saved{font_, textAngle_, textColour_};
    {
        const PrintEngineDetail::HandlerScope scope(inHandler_);
        // A copy: a handler may add or replace handlers of the engine.
        const std::vector<PageHandler> order = handlers;
        for (const PageHandler& handler : order) handler(kind);
    }
    // Moves what the handlers painted onto the page they ran for. After end-page handlers a new
    // page may follow at once, and a later flush would put their drawing there.
    FlushRecording();
    font_ = saved.font;
    textAngle_ = saved.angle;
    textColour_ = saved.colour;
    // The height of what the handlers printed must not count for the first body line. y_ is not
    // restored: the body goes on where the handlers left it.
    lineTallest_ = 0.0;
}

void PrintEngine::BeginPage(int kind) {
    PrintPage page;
    page.kind = kind;
    // Counted before the page is added: with a first number of 5 and two pages present, the new
    // page gets 5 + 2 = 7.
    page.number = firstPageNumber_ + int(doc_.pages.size());
    page.paper = paper_;
    // The pages of a list are much alike: room for as many items as the last
    // one had, so a page's display list is not grown item by item.
    if (!doc_.pages.empty()) page.items.reserve(doc_.pages.back().items.size());
    // Added before anything is drawn, because AddItem and PageNumber work on the last page; the
    // template would otherwise land on the page before and print its number.
    doc_.pages.push_back(std::move(page));
    y_ = BodyTop();
    x_ = 0.0;
    lineTallest_ = 0.0;
    DrawWatermark();
    DrawTemplate();
    RunHandlers(onNewPage_, kind);
    // Taken after the handlers, so that a table head they print does not count as movement of the
    // body.
    pageStartY_ = y_;
}

void PrintEngine::EndCurrentPage() {
    if (!CurrentPage()) return;
    // Needed even though RunHandlers flushes too: without end-page handlers that method returns
    // early, and the recording would end up on the next page.
    FlushRecording();
    RunHandlers(onEndPage_, doc_.pages.back().kind);
}

void PrintEngine::BreakPage(int newKind) {
    EndCurrentPage();
    BeginPage(newKind);
}

// Breaks asked for inside a page handler are ignored: the handler would
// otherwise start pages from within a page change.
void PrintEngine::PageBreak(int pageKind, int) {
    if (!CurrentPage() || inHandler_) return;
    BreakPage(pageKind);
}

// A page whose body has not moved since its NewPage handler returned is not
// broken again: a block taller than the body then runs over its bottom
// instead of producing empty pages without end.
bool PrintEngine::NeedSpace(double height, bool* broken) {
    // The height may reach the body's bottom exactly: with the bottom at 2700 and y_ at 2650, 50
    // still fits and 51 breaks the page.
    bool breaks = CurrentPage() && !inHandler_ && y_ + height > BodyBottom() && !AtFreshPage();
    if (breaks) BreakPage(0);
    if (broken) *broken = breaks;
    return breaks;
}

int PrintEngine::PageNumber() const {
    // Before the first page exists this is the number that page will get.
    return doc_.pages.empty() ? firstPageNumber_ : doc_.pages.back().number;
}

QPainter* PrintEngine::GetPageDC() {
    if (!CurrentPage()) return nullptr;
    // Repeated calls share one recording until an item or a page change flushes it. Callers should
    // therefore fetch the painter again after other drawing calls instead of keeping it.
    if (!recording_) recording_ = std::make_unique<PageRecording>(doc_.pages.back().paper);
    return recording_->painter();
}

// ---- page template --------------------------------------------------------

void PrintEngine::SetTemplateFile(const QString& path) {
    templateFile_ = path;
    // Both setters reload with the file and name known at that moment, so the two can be called in
    // either order.
    LoadTemplate();
}

void PrintEngine::SetTemplate(const QString& name) {
    templateName_ = name;
    LoadTemplate();
}

void PrintEngine::LoadTemplate() {
    // When no section is found the empty template has heights of 0, so only the heights set on the
    // engine count.
    template_ = PageTemplates::Load(templateFile_, templateName_).value_or(PageTemplate{});
}

void PrintEngine::SetPlaceholders(const QStringList& placeholders, const QStringList& values) {
    placeholders_.clear();
    // Past the end of the values QStringList::value gives an empty string: three placeholders with
    // two values leave the third one empty. Surplus values are ignored.
    for (qsizetype i = 0; i < placeholders.size(); ++i)
        placeholders_.emplace_back(placeholders[i], values.value(i));
}

void PrintEngine::SetPlaceholders(const std::vector<std::pair<QString, QString>>& pairs) {
    placeholders_ = pairs;
}

void PrintEngine::SetPageText(int kind, const QString& text) {
    // Keeps one text per page kind, so a later call replaces the text instead of adding a second
    // one that the lookup would never reach.
    for (auto& [k, t] : pageTexts_)
        if (k == kind) {
            t = text;
            return;
        }
    pageTexts_.emplace_back(kind, text);
}

QString PrintEngine::PlaceholderValue(const QString& placeholder) const {
    // The caller's placeholders come first, so they can override the built-in names below. Among
    // equal names the first one wins.
    for (const auto& [name, value] : placeholders_)
        if (name.compare(placeholder, Qt::CaseInsensitive) == 0) return value;
    const QString p = placeholder.toLower();
    if (p == QLatin1String("<#seite>")) return footerMode_ != 0 ? QString::number(PageNumber()) : QString();
    if (p == QLatin1String("<#projekt>")) return footer_.project;
    if (p == QLatin1String("<#stempel>")) return footer_.dateUser;
    if (p == QLatin1String("<#programm>")) return footer_.program;
    if (p == QLatin1String("<#version>")) return footer_.version;
    static const QString pageText = QStringLiteral("<#seitentext");
    if (p.startsWith(pageText) && p.endsWith(QLatin1Char('>'))) {
        // Takes the number between the prefix and the closing bracket: "<#Seitentext2>" gives 2.
        // Without a number toInt returns 0, so "<#Seitentext>" asks for the text of kind 0.
        const int kind = p.mid(pageText.size(), p.size() - pageText.size() - 1).toInt();
        for (const auto& [k, t] : pageTexts_)
            if (k == kind) return t;
    }
    return {};
}

// A text whose placeholders are all empty is left out ("Seite <#Seite>"
// without page numbers, an empty project line).
void PrintEngine::DrawTemplate() {
    if (template_.isEmpty()) return;
    const double body = BodyWidth();
    for (const TemplateElement& e : template_.elements) {
        const double top = ReferenceTop(e.area == TemplateElement::Area::Header ? 1 : 3);
        // With a body 1800 wide, a fraction of 0.5 and an offset of -10 give 890, counted from
        // OriginX().
        const double x1 = OriginX() + e.x1.at(body);
        const double x2 = OriginX() + e.x2.at(body);
        QString content = e.content;
        bool anyValue = false;
        bool anyPlaceholder = false;
        const auto& re = PrintEngineDetail::PlaceholderPattern();
        // The matches run over the unchanged template text while content is edited, so a longer or
        // shorter value does not shift them. A name that occurs twice is replaced in both places
        // at its first match.
        for (auto it = re.globalMatch(e.content); it.hasNext();) {
            const QString name = it.next().captured(0);
            const QString value = PlaceholderValue(name);
            anyPlaceholder = true;
            anyValue = anyValue || !value.isEmpty();
            content.replace(name, value);
        }
        // One filled placeholder is enough to keep the element, and one without placeholders
        // passes too.
        if (anyPlaceholder && !anyValue) continue;
        PrintItem item;
        switch (e.kind) {
            case TemplateElement::Kind::Text: {
                if (content.trimmed().isEmpty()) continue;
                PrintFontSpec font{.requested = e.font,
                                   .size = e.size,
                                   .bold = e.bold,
                                   .italic = e.italic,
                                   .underline = e.underline};
                // Resolved before measuring, so that width, line height and baseline belong to the
                // family that is drawn.
                font = PrintFonts::Resolved(font);
                const double width = PrintFonts::TextWidth(font, content);
                item.kind = ItemKind::Text;
                item.text = content;
                item.font = font;
                item.anchorX = x1;
                item.align = e.align == 2   ? TextAlign::Right
                             : e.align == 3 ? TextAlign::Centre
                                            : TextAlign::Left;
                // With x1 at 1800 and a width of 300, the box starts at 1500 for right alignment
                // and at 1650 for centred text.
                const double left = e.align == 2 ? x1 - width : e.align == 3 ? x1 - width / 2 : x1;
                item.box = QRectF(left, top + e.y1, width, PrintFonts::LineHeight(font));
                item.baseline = top + e.y1 + PrintFonts::Ascent(font);
                break;
            }
            case TemplateElement::Kind::Line:
                item.kind = ItemKind::Line;
                // A rule is at least 1.0 wide, whereas a box keeps a width of 0, which means no
                // frame.
                item.penWidth = std::max(1.0, e.width);
                item.line = QLineF(x1, top + e.y1, x2, top + e.y2);
                // The box is normalized because a rule may run leftwards or upwards; the line
                // itself keeps its direction.
                item.box = QRectF(item.line.p1(), item.line.p2()).normalized();
                break;
            case TemplateElement::Kind::Box:
                item.kind = ItemKind::Rect;
                item.penWidth = e.width;
                item.box = QRectF(QPointF(x1, top + e.y1), QPointF(x2, top + e.y2)).normalized();
                break;
            case TemplateElement::Kind::Logo: {
                const QImage image(content.trimmed());
                // Leaves out only this logo: the continue belongs to the element loop, so AddItem
                // below is not reached.
                if (image.isNull()) continue;
                const QRectF frame = QRectF(QPointF(x1, top + e.y1), QPointF(x2, top + e.y2)).normalized();
                // Keeps the proportions: a 400 by 200 image in a 300 by 300 frame becomes 300 by
                // 150. It then sits in the frame's top right corner.
                QSizeF size = QSizeF(image.size()).scaled(frame.size(), Qt::KeepAspectRatio);
                item.kind = ItemKind::Image;
                item.image = image;
                item.box = QRectF(QPointF(frame.right() - size.width(), frame.top()), size);
                break;
            }
        }
        AddItem(std::move(item));
    }
}

// The watermark of the print settings under everything else of the page:
// a picture file, scaled into the body and centred on it, or a text (a
// value that is no path: no "/" and no extension). A picture file that
// cannot be read draws nothing.
void PrintEngine::DrawWatermark() {
    if (!settings_.value(QStringLiteral("PrintWaterMark")).toBool()) return;
    const QString mark = settings_.value(QStringLiteral("WaterMarkPicture")).toString().trimmed();
    if (mark.isEmpty()) return;
    const QRectF body(OriginX(), BodyTop(), BodyWidth(), BodyBottom() - BodyTop());
    PrintItem item;
    // Tried as a picture first, so a readable image file without an extension is still drawn as a
    // picture and not as its name.
    const QImage image(mark);
    if (!image.isNull()) {
        const QSizeF size = QSizeF(image.size()).scaled(body.size(), Qt::KeepAspectRatio);
        item.kind = ItemKind::Image;
        item.image = image;
        item.box = QRectF(body.center() - QPointF(size.width() / 2, size.height() / 2), size);
    } else if (mark.contains(QLatin1Char('/')) || !QFileInfo(mark).suffix().isEmpty()) {
        return;
    } else {
        // Only the font name follows the current font; size and weight are the watermark's own.
        PrintFontSpec font = PrintFonts::Resolved({.requested = font_.requested, .size = 48.0, .bold = true});
        const double width = PrintFonts::TextWidth(font, mark);
        item.kind = ItemKind::Text;
        item.text = mark;
        item.font = font;
        item.colour = QColor(210, 210, 210);
        // The alignment stays Left, so the anchor is the left edge of the centred run: a centre at
        // 1050 and a width of 600 give 750.
        item.anchorX = body.center().x() - width / 2;
        item.box = QRectF(item.anchorX, body.center().y(), width, PrintFonts::LineHeight(font));
        item.baseline = body.center().y() + PrintFonts::Ascent(font);
    }
    AddItem(std::move(item));
}

// ---- geometry -------------------------------------------------------------

double PrintEngine::BodyWidth() const {
    // A width set on the engine is used as it is, without regard to paper and margins.
    if (bodyWidth_ > 0) return bodyWidth_;
    // Paper 2100 wide with page margins of 100 on both sides and a left margin of 50 leaves 1850.
    // Margins wider than the paper give 0, not a negative width.
    return std::max(0.0, paper_.width() - pageMarginLeft_ - pageMarginRight_ - leftMargin_);
}

// The larger height wins, so a small height set on the engine cannot pull the body into the
// template's header.
double PrintEngine::HeaderHeight() const { return std::max(headerHeight_, template_.headerHeight); }

double PrintEngine::FooterHeight() const { return std::max(footerHeight_, template_.footerHeight); }

double PrintEngine::LegendHeight() const {
    // Unlike header and footer, a height set here replaces the template's even when it is smaller:
    // 30 against 80 gives 30.
    return legendHeight_ > 0 ? legendHeight_ : template_.legendHeight;
}

// Gives the paper y from which an area is measured: 1 header, 2 legend, 3 footer, all others the
// body. With a top of 100, a header of 200, a legend of 50 and a gap of 10, these are 100 for the
// header, 300 for the legend and 360 for the body.
double PrintEngine::ReferenceTop(int reference) const {
    const double top = pageMarginTop_ + topMargin_;
    switch (reference) {
        case 1: return top;
        case 2: return top + HeaderHeight();
        case 3: return paper_.height() - pageMarginBottom_ - FooterHeight();
        default: return top + HeaderHeight() + LegendHeight() + bodyGap_;
    }
}

// The gap also separates body and footer: paper 2970 high, a bottom margin of 100, a footer of 150
// and a gap of 10 give 2710.
double PrintEngine::BodyBottom() const { return ReferenceTop(3) - bodyGap_; }

void PrintEngine::PrinterMargins(double* left, double* right, double* top, double* bottom, int) const {
    // PDF and the page replay draw from the paper's edge: nothing is unprintable.
    for (double* value : {left, right, top, bottom})
        if (value) *value = 0.0;
}

// ---- position -------------------------------------------------------------

double PrintEngine::GetY(int reference) const { return y_ - ReferenceTop(reference); }

// The counterpart of GetY: both measure from the same reference. The area is remembered as well,
// because TextInBox takes its y from it.
void PrintEngine::SetY(double y, int reference) {
    y_ = ReferenceTop(reference) + y;
    lineTallest_ = 0.0;
    lastArea_ = reference;
}

void PrintEngine::NewLine(double lines) {
    // Moves by the current font's line height, not by the tallest text on the line. The position
    // may pass the body's bottom; the page breaks only with the next PrintText or NeedSpace.
    y_ += lines * PrintFonts::LineHeight(font_);
    lineTallest_ = 0.0;
}

void PrintEngine::MoveDown(double distance) {
    y_ += distance;
    lineTallest_ = 0.0;
}

// ---- text -----------------------------------------------------------------

void PrintEngine::SetFont(std::optional<QString> name, std::optional<double> size, std::optional<bool> bold,
                          std::optional<bool> italic, std::optional<bool> underline, std::optional<int>) {
    // Arguments left out keep their present value. The comparison uses the requested name, because
    // the resolved family can be called differently.
    if (name && *name != font_.requested) {
        font_.requested = *name;
        // a list switches between a few fonts on every line: resolve each name once
        auto it = resolvedFamilies_.constFind(*name);
        if (it == resolvedFamilies_.constEnd())
            it = resolvedFamilies_.insert(*name, PrintFonts::ResolveFamily(*name));
        font_.family = *it;
    }
    // A size of 0 or less keeps the current size.
    if (size && *size > 0) font_.size = *size;
    if (bold) font_.bold = *bold;
    if (italic) font_.italic = *italic;
    if (underline) font_.underline = *underline;
}

// The lowest byte is red: 255 gives red, 65280 green and 16711680 blue.
void PrintEngine::TextColor(int colour) { textColour_ = PrintEngineDetail::ColourOf(colour); }

QString PrintEngine::FitText(const QString& text, double width) const {
    return PrintFonts::FitText(font_, text, width);
}

double PrintEngine::TextWidth(const QString& text) const { return PrintFonts::TextWidth(font_, text); }

// The line height of the current font for every line of the text ("Äg"
// gives one line); an empty text has no height.
double PrintEngine::TextHeight(const QString& text) const {
    if (text.isEmpty()) return 0.0;
    // Counts the line breaks, so "a\nb" has two lines, and a break at the end adds an empty one
    // that counts too.
    return (text.count(QLatin1Char('\n')) + 1) * PrintFonts::LineHeight(font_);
}

// Expects paper coordinates, so callers add the origin themselves. It neither breaks the page nor
// moves y_; that is left to PrintText.
void PrintEngine::AddTextRun(double paperX, double top, const QString& text, TextAlign align) {
    const double width = PrintFonts::TextWidth(font_, text);
    PrintItem item;
    item.kind = ItemKind::Text;
    item.text = text;
    item.font = font_;
    item.anchorX = paperX;
    item.align = align;
    item.colour = textColour_;
    item.angle = textAngle_;
    double left = paperX;
    if (align == TextAlign::Right) left = paperX - width;
    if (align == TextAlign::Centre) left = paperX - width / 2.0;
    item.box = QRectF(left, top, width, PrintFonts::LineHeight(font_));
    item.baseline = top + PrintFonts::Ascent(font_);
    AddItem(std::move(item));
}

// A text whose line would reach below the body first breaks the page (not
// on a page whose body has not moved yet, see NeedSpace). With lineEnd the
// position then goes down by the tallest text printed on the line.
void PrintEngine::PrintText(double x, const QString& text, int alignment, bool lineEnd, int, int,
                            const QString&) {
    if (!CurrentPage()) return;
    const double height = PrintFonts::LineHeight(font_);
    // Inside a page handler nothing breaks, so a handler can print a footer below the body.
    if (!inHandler_ && y_ + height > BodyBottom() && !AtFreshPage()) BreakPage(0);
    AddTextRun(OriginX() + x, y_, text,
               alignment == 2   ? TextAlign::Right
               : alignment == 3 ? TextAlign::Centre
                                : TextAlign::Left);
    // Runs printed without lineEnd share a line: after line heights of 40 and 60, the run that
    // ends the line moves y_ down by 60.
    lineTallest_ = std::max(lineTallest_, height);
    x_ = x;
    if (lineEnd) {
        y_ += lineTallest_;
        lineTallest_ = 0.0;
    }
}

void PrintEngine::TextInBox(double x1, double y1, double x2, double y2, const QString& text, int alignment,
                            int kind) {
    if (!CurrentPage()) return;
    // Measures from the area last used by SetY, DrawLine or DrawBox, so a text can take the same
    // coordinates as the frame drawn before it.
    const double top = ReferenceTop(lastArea_);
    const QRectF box =
        QRectF(QPointF(OriginX() + x1, top + y1), QPointF(OriginX() + x2, top + y2)).normalized();
    // For this kind the text is the path of a picture, which is scaled into the box and centred in
    // its height. An unreadable picture or an empty box draws nothing.
    if (kind == 11) {
        const QImage image(text.trimmed());
        if (image.isNull() || box.isEmpty()) return;
        const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        double left = box.left();
        if (alignment == 2) left = box.right() - size.width();
        if (alignment == 3) left = box.center().x() - size.width() / 2;
        PrintItem item;
        item.kind = ItemKind::Image;
        item.image = image;
        item.box = QRectF(QPointF(left, box.center().y() - size.height() / 2), size);
        AddItem(std::move(item));
        return;
    }
    const QString fitted = FitText(text, box.width());
    if (fitted.isEmpty()) return;
    // Centres the line in the box's height: a box from 100 to 160 and a line height of 40 give a
    // top of 110.
    const double lineTop = box.center().y() - PrintFonts::LineHeight(font_) / 2;
    if (alignment == 2)
        AddTextRun(box.right(), lineTop, fitted, TextAlign::Right);
    else if (alignment == 3)
        AddTextRun(box.center().x(), lineTop, fitted, TextAlign::Centre);
    else
        AddTextRun(box.left(), lineTop, fitted, TextAlign::Left);
}

// ---- rules ----------------------------------------------------------------

// From x 0 and to x 0 mean the body's left and right edge.
void PrintEngine::DrawHLine(int style, double offset, double fromX, double toX, int) {
    if (!CurrentPage()) return;
    const double to = toX == 0 ? BodyWidth() : toX;
    const double y = y_ + offset;
    PrintItem item;
    item.kind = ItemKind::Line;
    // The stroke comes from the style argument alone; what SetPen and SetColor set applies neither
    // here nor in DrawRect.
    item.penWidth = PrintEngineDetail::StrokeWidth(style);
    item.line = QLineF(OriginX() + fromX, y, OriginX() + to, y);
    item.box = QRectF(item.line.p1(), item.line.p2()).normalized();
    AddItem(std::move(item));
}

void PrintEngine::DrawRect(double x, double width, double height, int style, std::optional<int> fillGrey) {
    if (!CurrentPage()) return;
    PrintItem item;
    item.kind = ItemKind::Rect;
    item.box = QRectF(OriginX() + x, y_, width, height);
    // Tested before StrokeWidth, which would turn a style of 0 into a frame of 1.0.
    item.penWidth = style <= 0 ? 0.0 : PrintEngineDetail::StrokeWidth(style);
    item.filled = fillGrey.has_value();
    // Values outside the range are cut off: 300 becomes 255, which is white. Without a grey the
    // rectangle is not filled and this colour has no effect.
    const int grey = std::clamp(fillGrey.value_or(0), 0, 255);
    item.fill = QColor(grey, grey, grey);
    AddItem(std::move(item));
}

void PrintEngine::SetPen(int style, int weight, int width) {
    switch (style) {
        case 1: penStyle_ = Qt::DashLine; break;
        case 2: penStyle_ = Qt::DotLine; break;
        case 3: penStyle_ = Qt::DashDotLine; break;
        default: penStyle_ = Qt::SolidLine; break;
    }
    // The larger of the two numbers counts, but at least 1.0: a weight of 3 and a width of 2 give
    // 3.0.
    penWidth_ = std::max({1.0, double(weight), double(width)});
}

void PrintEngine::SetColor(int colour, std::optional<int>, std::optional<int>) {
    drawColour_ = PrintEngineDetail::ColourOf(colour);
}

void PrintEngine::SetFill(std::optional<int> on, std::optional<int> colour, std::optional<int>) {
    // Filling is switched off only by 0 without a colour. A colour switches it on even together
    // with 0, and a call with neither leaves the fill as it was.
    if (on && *on == 0 && !colour) {
        fillColour_.reset();
        return;
    }
    if (colour) fillColour_ = PrintEngineDetail::ColourOf(*colour);
}

void PrintEngine::DrawLine(double x1, double y1, double x2, double y2, int area) {
    if (!CurrentPage()) return;
    // Remembered for a following TextInBox; y_ does not move, so the line has no effect on the
    // flow of the body.
    lastArea_ = area;
    const double top = ReferenceTop(area);
    PrintItem item;
    item.kind = ItemKind::Line;
    item.penWidth = penWidth_;
    item.penStyle = penStyle_;
    item.colour = drawColour_;
    item.line = QLineF(OriginX() + x1, top + y1, OriginX() + x2, top + y2);
    item.box = QRectF(item.line.p1(), item.line.p2()).normalized();
    AddItem(std::move(item));
}

void PrintEngine::DrawBox(double x1, double y1, double x2, double y2, int area) {
    if (!CurrentPage()) return;
    lastArea_ = area;
    const double top = ReferenceTop(area);
    PrintItem item;
    item.kind = ItemKind::Rect;
    // The corners may be given in either order, since normalizing swaps them where needed.
    item.box = QRectF(QPointF(OriginX() + x1, top + y1), QPointF(OriginX() + x2, top + y2)).normalized();
    item.penWidth = penWidth_;
    item.penStyle = penStyle_;
    item.colour = drawColour_;
    item.filled = fillColour_.has_value();
    // White only stands in when no fill is set; filled is then false and the colour is not used.
    item.fill = fillColour_.value_or(Qt::white);
    AddItem(std::move(item));
}

}  // namespace zk::print

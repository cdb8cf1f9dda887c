#include "printengine/core/PrintEngine.h"

#include <algorithm>

#include "printengine/core/PageRecording.h"
#include "printengine/core/PrintFonts.h"
#include "printengine/core/PrintReplay.h"

namespace zk::print {

namespace PrintEngineDetail {

double StrokeWidth(int style) { return style > 1 ? double(style) : 1.0; }

// Marks the engine as inside a page handler for the handler's duration.
class HandlerScope {
public:
    explicit HandlerScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~HandlerScope() { flag_ = was_; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace PrintEngineDetail

PrintEngine::PrintEngine() { font_ = PrintFonts::Resolved(font_); }

PrintEngine::~PrintEngine() = default;

// ---- document -------------------------------------------------------------

bool PrintEngine::StartDoc(int mode, int firstPageNumber, const QString& title, const QString& orientation,
                           int) {
    if (open_ || quit_) return false;
    mode_ = mode;
    firstPageNumber_ = firstPageNumber;
    cancelled_ = false;
    const bool landscape = orientation.trimmed().compare(QLatin1String("Q"), Qt::CaseInsensitive) == 0;
    paper_ = landscape ? QSizeF(kA4Height, kA4Width) : QSizeF(kA4Width, kA4Height);
    doc_ = PrintDocument{};
    doc_.title = title;
    open_ = true;
    BeginPage(0);
    return true;
}

bool PrintEngine::EndDoc() {
    if (!open_) return false;
    EndCurrentPage();
    open_ = false;
    return true;
}

void PrintEngine::FinishOutput(bool, bool* done) {
    FlushRecording();
    if (done) *done = true;
}

void PrintEngine::Quit() {
    if (open_) EndDoc();
    quit_ = true;
}

const PrintDocument& PrintEngine::Document() {
    FlushRecording();
    return doc_;
}

bool PrintEngine::SaveDocument(const QString& file, int) {
    if (open_) return false;  // a document is saved once it is complete
    return PrintReplay::WritePdf(Document(), file);
}

// ---- pages ----------------------------------------------------------------

PrintPage* PrintEngine::CurrentPage() { return open_ && !doc_.pages.empty() ? &doc_.pages.back() : nullptr; }

void PrintEngine::AddItem(PrintItem item) {
    PrintPage* page = CurrentPage();
    if (!page) return;
    FlushRecording();
    page->items.push_back(std::move(item));
}

void PrintEngine::FlushRecording() {
    if (!recording_) return;
    std::vector<PrintItem> items = recording_->finish();
    recording_.reset();
    if (doc_.pages.empty()) return;
    for (PrintItem& item : items) doc_.pages.back().items.push_back(std::move(item));
}

void PrintEngine::BeginPage(int kind) {
    PrintPage page;
    page.kind = kind;
    page.number = firstPageNumber_ + int(doc_.pages.size());
    page.paper = paper_;
    doc_.pages.push_back(std::move(page));
    y_ = BodyTop();
    x_ = 0.0;
    lineTallest_ = 0.0;
    if (onNewPage_) {
        const PrintEngineDetail::HandlerScope scope(inHandler_);
        onNewPage_(kind);
    }
    FlushRecording();
    lineTallest_ = 0.0;
    pageStartY_ = y_;
}

void PrintEngine::EndCurrentPage() {
    if (!CurrentPage()) return;
    FlushRecording();
    if (onEndPage_) {
        const PrintEngineDetail::HandlerScope scope(inHandler_);
        onEndPage_(doc_.pages.back().kind);
    }
    FlushRecording();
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
bool PrintEngine::NeedSpace(double height) {
    if (!CurrentPage() || inHandler_) return false;
    if (y_ + height <= BodyBottom() || y_ <= pageStartY_) return false;
    BreakPage(0);
    return true;
}

int PrintEngine::PageNumber() const {
    return doc_.pages.empty() ? firstPageNumber_ : doc_.pages.back().number;
}

QPainter* PrintEngine::GetPageDC() {
    if (!CurrentPage()) return nullptr;
    if (!recording_) recording_ = std::make_unique<PageRecording>(doc_.pages.back().paper);
    return recording_->painter();
}

// ---- geometry -------------------------------------------------------------

double PrintEngine::BodyWidth() const {
    if (bodyWidth_ > 0) return bodyWidth_;
    return std::max(0.0, paper_.width() - pageMarginLeft_ - pageMarginRight_ - leftMargin_);
}

double PrintEngine::ReferenceTop(int reference) const {
    const double top = pageMarginTop_ + topMargin_;
    switch (reference) {
        case 1: return top;
        case 2: return top + headerHeight_ + bodyGap_;
        case 3: return paper_.height() - pageMarginBottom_ - footerHeight_;
        default: return top + headerHeight_ + legendHeight_ + 2 * bodyGap_;
    }
}

double PrintEngine::BodyBottom() const { return ReferenceTop(3); }

void PrintEngine::PrinterMargins(double* left, double* right, double* top, double* bottom, int) const {
    // PDF and the page replay draw from the paper's edge: nothing is unprintable.
    for (double* value : {left, right, top, bottom})
        if (value) *value = 0.0;
}

// ---- position -------------------------------------------------------------

double PrintEngine::GetY(int reference) const { return y_ - ReferenceTop(reference); }

void PrintEngine::SetY(double y, int reference) {
    y_ = ReferenceTop(reference) + y;
    lineTallest_ = 0.0;
}

void PrintEngine::NewLine(double lines) {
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
    if (name) {
        font_.requested = *name;
        font_.family = PrintFonts::ResolveFamily(*name);
    }
    if (size && *size > 0) font_.size = *size;
    if (bold) font_.bold = *bold;
    if (italic) font_.italic = *italic;
    if (underline) font_.underline = *underline;
}

QString PrintEngine::FitText(const QString& text, double width) const {
    return PrintFonts::FitText(font_, text, width);
}

double PrintEngine::TextWidth(const QString& text) const { return PrintFonts::TextWidth(font_, text); }

// The line height of the current font for every line of the text ("Äg"
// gives one line); an empty text has no height.
double PrintEngine::TextHeight(const QString& text) const {
    if (text.isEmpty()) return 0.0;
    return (text.count(QLatin1Char('\n')) + 1) * PrintFonts::LineHeight(font_);
}

// A text whose line would reach below the body first breaks the page (not
// on a page whose body has not moved yet, see NeedSpace). With lineEnd the
// position then goes down by the tallest text printed on the line.
void PrintEngine::PrintText(double x, const QString& text, int alignment, bool lineEnd, int, int,
                            const QString&) {
    if (!CurrentPage()) return;
    const double height = PrintFonts::LineHeight(font_);
    if (!inHandler_ && y_ + height > BodyBottom() && y_ > pageStartY_) BreakPage(0);

    const double width = PrintFonts::TextWidth(font_, text);
    const double anchor = OriginX() + x;
    PrintItem item;
    item.kind = ItemKind::Text;
    item.text = text;
    item.font = font_;
    item.anchorX = anchor;
    item.align = alignment == 2 ? TextAlign::Right : alignment == 3 ? TextAlign::Centre : TextAlign::Left;
    double left = anchor;
    if (item.align == TextAlign::Right) left = anchor - width;
    if (item.align == TextAlign::Centre) left = anchor - width / 2.0;
    item.box = QRectF(left, y_, width, height);
    item.baseline = y_ + PrintFonts::Ascent(font_);
    AddItem(std::move(item));

    lineTallest_ = std::max(lineTallest_, height);
    x_ = x;
    if (lineEnd) {
        y_ += lineTallest_;
        lineTallest_ = 0.0;
    }
}

// ---- rules ----------------------------------------------------------------

// From x 0 and to x 0 mean the body's left and right edge.
void PrintEngine::DrawHLine(int style, int, double fromX, double toX, int) {
    if (!CurrentPage()) return;
    const double to = toX == 0 ? BodyWidth() : toX;
    PrintItem item;
    item.kind = ItemKind::Line;
    item.penWidth = PrintEngineDetail::StrokeWidth(style);
    item.line = QLineF(OriginX() + fromX, y_, OriginX() + to, y_);
    item.box = QRectF(item.line.p1(), item.line.p2()).normalized();
    AddItem(std::move(item));
}

void PrintEngine::DrawRect(double x, double width, double height, int style, std::optional<int> fillGrey) {
    if (!CurrentPage()) return;
    PrintItem item;
    item.kind = ItemKind::Rect;
    item.box = QRectF(OriginX() + x, y_, width, height);
    item.penWidth = style <= 0 ? 0.0 : PrintEngineDetail::StrokeWidth(style);
    item.filled = fillGrey.has_value();
    item.fillGrey = std::clamp(fillGrey.value_or(0), 0, 255);
    AddItem(std::move(item));
}

}  // namespace zk::print

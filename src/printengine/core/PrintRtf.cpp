// PrintRTF: rich-text blocks on the pages, drawn by the rich-text layer.
//
// A block that does not fit into the room left on the body is cut between
// two words: the first part is the longest run of whole words whose height
// fits, the rest goes on at the top of the next page's body (after its
// NewPage handler). A paragraph cut in two keeps its format in both parts,
// except that its rest has no first-line indent, no spacing before and no
// list mark of its own.
#include <algorithm>
#include <memory>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "base/core/AnsiCodec.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintFonts.h"
#include "richtext/core/RichTextDrawing.h"
#include "richtext/core/RtfReader.h"

namespace zk::print {

namespace PrintRtfDetail {

bool IsBreak(QChar c) {
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n');
}

// Positions where a block may be cut: the start of every word but the first.
std::vector<int> CutPositions(const QTextDocument& doc) {
    std::vector<int> cuts;
    const int end = doc.characterCount() - 1;  // without the final paragraph separator
    for (int i = 1; i < end; ++i) {
        const QChar c = doc.characterAt(i);
        const QChar before = doc.characterAt(i - 1);
        if (!c.isSpace() && !IsBreak(c) && (before.isSpace() || IsBreak(before))) cuts.push_back(i);
    }
    return cuts;
}

// The text before `cut`, without the break that ends it.
std::unique_ptr<QTextDocument> Head(const QTextDocument& doc, int cut) {
    std::unique_ptr<QTextDocument> head(doc.clone());
    int from = cut;
    while (from > 0 && IsBreak(head->characterAt(from - 1))) --from;
    QTextCursor c(head.get());
    c.setPosition(from);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    return head;
}

std::unique_ptr<QTextDocument> Tail(const QTextDocument& doc, int cut) {
    std::unique_ptr<QTextDocument> tail(doc.clone());
    const QTextBlock block = doc.findBlock(cut);
    const bool midBlock = cut > block.position();
    QTextBlockFormat format = block.blockFormat();
    QTextCursor c(tail.get());
    c.setPosition(0);
    c.setPosition(cut, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.movePosition(QTextCursor::Start);
    if (midBlock) {
        format.setTextIndent(0);
        format.setTopMargin(0);
        if (QTextList* list = c.currentList()) {
            format.setIndent(format.indent() + list->format().indent());
            list->remove(c.block());
        }
    }
    c.setBlockFormat(format);
    return tail;
}

double Height(const QTextDocument& doc, double width) {
    return richtext::MeasureHeight(doc, width, kUnitsPerInchDpi);
}

}  // namespace PrintRtfDetail

// The program's texts are Windows-1252 (RTF escapes everything beyond).
void PrintEngine::PrintRTF(double x, const QString& rtf) { PrintRTF(x, zk::ToAnsi(rtf)); }

void PrintEngine::PrintRTF(double x, const QByteArray& rtf) {
    using namespace PrintRtfDetail;
    if (!CurrentPage()) return;
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(PrintFonts::ToQFont(font_));
    rtf::Read(rtf, *doc);  // a damaged text prints what could be read of it
    if (firstLineIndent_ != 0) {
        const double units = firstLineIndent_ * richtext::kDocumentUnitsPerInch / kUnitsPerInchDpi;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            QTextBlockFormat f = b.blockFormat();
            f.setTextIndent(f.textIndent() + units);
            QTextCursor(b).setBlockFormat(f);
        }
    }
    const double left = OriginX() + x + blockStartX_ + indentLeft_;
    const double right = OriginX() + BodyWidth() - indentRight_ - indentExtra_;
    if (right - left <= 0) return;
    const double width = right - left;

    auto place = [&](std::unique_ptr<QTextDocument> part, double height) {
        PrintItem item;
        item.kind = ItemKind::RichText;
        item.box = QRectF(left, y_, width, height);
        item.text = part->toPlainText();
        item.richText = std::shared_ptr<const QTextDocument>(std::move(part));
        AddItem(std::move(item));
        y_ += height;
        lineTallest_ = 0.0;
    };

    std::unique_ptr<QTextDocument> rest = std::move(doc);
    while (rest) {
        const double height = Height(*rest, width);
        const double room = BodyBottom() - y_;
        if (height <= room || inHandler_) {
            place(std::move(rest), height);
            return;
        }
        // The last cut whose head fits (heads grow with the cut).
        const std::vector<int> cuts = CutPositions(*rest);
        std::size_t lo = 0, hi = cuts.size();  // cuts[0, lo) fit, cuts[hi, end) do not
        double fitting = 0.0;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            const double h = Height(*Head(*rest, cuts[mid]), width);
            if (h <= room) {
                lo = mid + 1;
                fitting = h;
            } else {
                hi = mid;
            }
        }
        if (lo == 0) {
            // Not one line fits: on a page whose body has not moved the rest
            // runs over the bottom (as with NeedSpace), else a new page.
            if (AtFreshPage()) {
                place(std::move(rest), height);
                return;
            }
            BreakPage(0);
            continue;
        }
        const int cut = cuts[lo - 1];
        std::unique_ptr<QTextDocument> tail = Tail(*rest, cut);
        place(Head(*rest, cut), fitting);
        rest = std::move(tail);
        BreakPage(0);
    }
}

void PrintEngine::DrawRichTextAt(const std::shared_ptr<const QTextDocument>& doc, double x1, double x2,
                                 double y, double bottom) {
    if (!doc || !CurrentPage() || x2 <= x1 || bottom <= y) return;
    DrawRichTextAt(doc, x1, x2, y, bottom, richtext::MeasureHeight(*doc, x2 - x1, kUnitsPerInchDpi));
}

void PrintEngine::DrawRichTextAt(const std::shared_ptr<const QTextDocument>& doc, double x1, double x2,
                                 double y, double bottom, double height) {
    if (!doc || !CurrentPage() || x2 <= x1 || bottom <= y) return;
    PrintItem item;
    item.kind = ItemKind::RichText;
    item.clipped = height > bottom - y;
    item.box = QRectF(x1, y, x2 - x1, item.clipped ? bottom - y : height);
    item.text = doc->toPlainText();
    item.richText = doc;
    AddItem(std::move(item));
}

void PrintEngine::ReplaceInRichText(int firstPage, const QString& placeholder, const QString& value) {
    if (placeholder.isEmpty()) return;
    FlushRecording();
    for (std::size_t i = std::size_t(std::max(firstPage, 0)); i < doc_.pages.size(); ++i)
        for (PrintItem& item : doc_.pages[i].items) {
            if (item.kind != ItemKind::RichText || !item.richText || !item.text.contains(placeholder))
                continue;
            std::unique_ptr<QTextDocument> kopie(item.richText->clone());
            for (QTextCursor c = kopie->find(placeholder); !c.isNull(); c = kopie->find(placeholder, c))
                c.insertText(value);  // in the format of the placeholder's first character
            item.text = kopie->toPlainText();
            item.richText = std::shared_ptr<const QTextDocument>(std::move(kopie));
        }
}

}  // namespace zk::print

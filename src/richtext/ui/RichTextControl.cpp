/*
 * Implements a rich text editor on top of QTextEdit whose callers work with character positions in
 * which a line end counts two, and with page, indent and tab measures in twips. Property getters
 * read the start of the selection, character setters merge one property into it, and paragraph
 * setters go through mergeBlocks as a single undo step. QTextEdit knows nothing of the zoom, so
 * while zoomed() holds this class paints from the document layout, sets the scroll ranges and maps
 * mouse positions itself. Caret moves pass through keepCaretOutsideFields, which keeps fields
 * whole together with deleteWholeField. Printing and page counting work on a paged clone and leave
 * the shown document as it is.
 */
#include "richtext/ui/RichTextControl.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "base/core/AnsiCodec.h"
#include "richtext/core/ControlPositions.h"
#include "richtext/core/FieldUnits.h"
#include "richtext/core/RecordDocument.h"
#include "richtext/core/RichTextDrawing.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"

namespace zk::richtext {

namespace RichTextControlDetail {

// Percent limits for setZoom. The lower one is above zero, which the divisions by zoom_ / 100.0 in
// painting and mouse mapping rely on.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;
// Turns the page margins into device pixels when printing.
constexpr double kTwipsPerInch = 1440.0;

// One numbered slot of a paragraph. A position of 0 means that the slot is not set; its type is
// still remembered.
struct TabStop {
    double twips = 0;
    int type = RichTextControl::kTabLeft;
};

// An unknown type becomes a left tab. DelimiterTab also needs its delimiter character, which
// StoreStops fills in.
QTextOption::TabType QtTabType(int type) {
    switch (type) {
        case RichTextControl::kTabRight: return QTextOption::RightTab;
        case RichTextControl::kTabCentre: return QTextOption::CenterTab;
        case RichTextControl::kTabDecimal: return QTextOption::DelimiterTab;
        default: return QTextOption::LeftTab;
    }
}

// The inverse of QtTabType, used for paragraphs that carry Qt tabs but no stored slots.
int ControlTabType(QTextOption::TabType type) {
    switch (type) {
        case QTextOption::RightTab: return RichTextControl::kTabRight;
        case QTextOption::CenterTab: return RichTextControl::kTabCentre;
        case QTextOption::DelimiterTab: return RichTextControl::kTabDecimal;
        default: return RichTextControl::kTabLeft;
    }
}

// The numbered stops of a paragraph; a paragraph read from RTF has only its
// sorted tab positions, which become stops 1, 2, ... in their order.
std::vector<TabStop> StopsOf(const QTextBlockFormat& f) {
    // The result has kTabStops entries whatever the paragraph holds, so callers can index it with
    // currentTab_ - 1 without a check of their own.
    std::vector<TabStop> stops(RichTextControl::kTabStops);
    const QVariantList stored = f.property(zk::rtf::kTabSlots).toList();
    // A format without the property gives an empty list here and falls through to the plain tab
    // positions.
    if (stored.size() == RichTextControl::kTabStops) {
        for (int i = 0; i < RichTextControl::kTabStops; ++i) {
            const QVariantList slot = stored[i].toList();
            // value() gives an empty variant for a missing entry, so a short slot reads as
            // position 0 or type 0 instead of running out of range.
            stops[i] = {slot.value(0).toDouble(), slot.value(1).toInt()};
        }
        return stops;
    }
    const QList<QTextOption::Tab> tabs = f.tabPositions();
    // Qt positions are in document units and are turned back into twips. Tabs beyond kTabStops are
    // not taken over, so the next StoreStops drops them from the paragraph.
    for (int i = 0; i < tabs.size() && i < RichTextControl::kTabStops; ++i)
        stops[i] = {tabs[i].position * zk::rtf::kTwipsPerUnit, ControlTabType(tabs[i].type)};
    return stops;
}

// Keeps the stops in two forms: the numbered slots, unset ones included, so that numbers survive,
// and the sorted tabs that Qt lays out. Slots of 2880, 0 and 1440 twips are stored in that order,
// while Qt gets the two tabs for 1440 and 2880. Both must be written together, because StopsOf
// prefers the slots and the layout sees only the tabs.
void StoreStops(QTextBlockFormat& f, const std::vector<TabStop>& stops) {
    QVariantList stored;
    QList<QTextOption::Tab> tabs;
    for (const TabStop& slot : stops) {
        stored.append(QVariant(QVariantList{slot.twips, slot.type}));
        if (slot.twips > 0) {
            QTextOption::Tab tab;
            tab.position = slot.twips / zk::rtf::kTwipsPerUnit;
            tab.type = QtTabType(slot.type);
            // A decimal stop lines numbers up at the comma.
            if (tab.type == QTextOption::DelimiterTab) tab.delimiter = QLatin1Char(',');
            tabs.append(tab);
        }
    }
    // The sort is stable, so two slots at the same position stay in slot order.
    std::stable_sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
        return a.position < b.position;
    });
    f.setProperty(zk::rtf::kTabSlots, stored);
    f.setTabPositions(tabs);
}

// Control length of a plain text once it is in the control.
int PlainLength(const QString& text) {
    // A line end counts two, however it is written: "a\r\nb" becomes "a\nb", with size 3 plus 1
    // for the line feed, which makes 4. Folding the pairs first keeps a CR LF from being counted
    // as two line ends.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return int(lines.size() + lines.count(QLatin1Char('\n')) + lines.count(QLatin1Char('\r')));
}

// The longest beginning of `text` whose control length fits into `room`.
QString FittingPart(const QString& text, int room) {
    // A line end is taken whole or not at all. For "ab\r\ncd" and a room of 3, the letters use 2
    // and the line end would need 4, so "ab" is returned; a room of 4 gives "ab" with its line
    // end.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    int used = 0;
    qsizetype i = 0;
    for (; i < lines.size(); ++i) {
        const int need = (lines[i] == QLatin1Char('\n') || lines[i] == QLatin1Char('\r')) ? 2 : 1;
        if (used + need > room) break;
        used += need;
    }
    return lines.left(i);
}

// Puts plain text at the cursor with one paragraph per line. An empty text still passes through
// insertText once, which removes a selection the cursor has.
void InsertPlain(QTextCursor& cursor, const QString& text, const QTextCharFormat& format) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Must come after the CR LF pairs are folded, or each pair would give two paragraph breaks.
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList parts = lines.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The break goes between parts, so "a\nb" makes one new paragraph, and a text that ends in
        // a line end leaves an empty last paragraph.
        if (i > 0) cursor.insertBlock();
        cursor.insertText(parts[i], format);
    }
}

// The second line under each double-underlined run of `doc` as its own
// layout placed it, in document coordinates, for the lines that meet
// `clip`: one line width below the single underline that Qt draws. Fonts
// are measured for `device` (nullptr: the screen).
void PaintSecondUnderlines(QPainter& painter, const QTextDocument& doc, const QRectF& clip,
                           QPaintDevice* device) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout || !block.isVisible()) continue;
        const QRectF bounds = doc.documentLayout()->blockBoundingRect(block);
        if (bounds.bottom() < clip.top()) continue;
        if (bounds.top() > clip.bottom()) break;
        // Where the block's layout lies in the document (frames and cells included).
        const QPointF origin = bounds.topLeft() - layout->boundingRect().topLeft();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (zk::rtf::Underline(format) != zk::rtf::UnderlineKind::Double) continue;
            // Properties that the run does not set itself come from the document's default font,
            // as they do in the layout. Without this the metrics could belong to another font than
            // the one on the page.
            const QFontMetricsF metrics(format.font().resolve(doc.defaultFont()), device);
            // The lower bounds keep the line at least one unit thick and at least one thickness
            // below the baseline, for fonts that report very small values.
            const qreal thickness = qMax(metrics.lineWidth(), 1.0);
            const qreal offset = qMax(metrics.underlinePos(), thickness);
            const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush)
                                      ? format.foreground().color()
                                      : QColor(Qt::black);
            // Fragment positions count from the start of the document and line positions from the
            // start of the block, so the run is shifted to block positions before the two are
            // compared.
            const int from = fragment.position() - block.position();
            const int to = from + fragment.length();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // The part of the run that lies on this line. A run from 5 to 25 over lines of ten
                // characters gives 5 to 10, 10 to 20 and 20 to 25; a line outside the run gives a
                // >= b and is skipped.
                const int a = qMax(from, line.textStart());
                const int b = qMin(to, line.textStart() + line.textLength());
                if (a >= b) continue;
                const qreal left = origin.x() + line.cursorToX(a);
                const qreal right = origin.x() + line.cursorToX(b);
                const qreal baseline = origin.y() + line.y() + line.ascent();
                // With a thickness of 1 and an underline position of 2, Qt's line is centred on 2
                // and covers 1.5 to 2.5 below the baseline. This one covers 3.5 to 4.5, which
                // leaves a gap of one thickness.
                painter.fillRect(QRectF(left, baseline + offset + 1.5 * thickness, right - left, thickness),
                                 colour);
            }
        }
    }
}

// The control takes RTF that reads without fault, and RTF with a fault
// after some text (a text cut off at its end keeps what was read); it
// refuses other texts and RTF that gives no text before its fault.
bool Readable(const QByteArray& rtf, QTextDocument& into) {
    // Tested first, so that a text that is not RTF never reaches the reader. Callers pass a
    // scratch document as `into`, since a refused text may already have been read in part.
    if (!zk::rtf::IsRtf(rtf)) return false;
    return zk::rtf::Read(rtf, into).ok || !into.isEmpty();
}

}  // namespace RichTextControlDetail

// Sets the record defaults before the signals are connected. The layout and document connections
// belong to the present document object, so giving the widget another document would leave them
// behind.
RichTextControl::RichTextControl(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
    setFont(RecordDefaultFont());
    SetRecordDefaults(*document());
    // With no margin of its own, the document's text area is exactly the wrap width that applyPage
    // sets, and page margins are added only when printing.
    document()->setDocumentMargin(0);
    applyPage();
    // With the view zoomed, QTextEdit's own scroll ranges and scrolling to
    // the caret are in unzoomed pixels: put them right after it, and repaint
    // the whole view (its update regions are unzoomed too).
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { adjustZoomedScrollBars(); });
    // Connected before the zoom handler below: slots run in the order of connection, so the caret
    // has left a field before the view follows it.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { keepCaretOutsideFields(); });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!zoomed()) return;
        // Deferred until control returns to the event loop, after QTextEdit has done its own
        // scrolling for the unzoomed caret, which would otherwise override this one. Giving `this`
        // as context cancels the call if the widget is destroyed first.
        QTimer::singleShot(0, this, [this] { ensureZoomedCaretVisible(); });
        viewport()->update();
    });
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (zoomed()) viewport()->update();
    });
    connect(this, &QTextEdit::selectionChanged, this, [this] {
        if (zoomed()) viewport()->update();
    });
}

// --- text -------------------------------------------------------------------

QString RichTextControl::text() const { return ControlText(*document()); }

void RichTextControl::setText(const QString& text) {
    // Both formats are read before clear(), which discards them. The new text takes the character
    // and paragraph format found at the caret.
    const QTextCharFormat format = currentCharFormat();
    const QTextBlockFormat blockFormat = textCursor().blockFormat();
    document()->clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.setBlockFormat(blockFormat);
    // Gives the first paragraph the format even if no text follows, and the paragraphs made by
    // insertBlock take it over.
    cursor.setBlockCharFormat(format);
    RichTextControlDetail::InsertPlain(cursor, text, format);
    cursor.endEditBlock();
    cursor.setPosition(0);
    setTextCursor(cursor);
    // Set after the caret has been placed, so that typing goes on in the former format even when
    // the new text is empty.
    setCurrentCharFormat(format);
}

// Replaces a selection, because the first insertText of InsertPlain removes it. maxLength_ is not
// looked at here; insertFromMimeData cuts its text before it calls this.
void RichTextControl::insertTextAtCaret(const QString& text) {
    QTextCursor cursor = textCursor();
    RichTextControlDetail::InsertPlain(cursor, text, cursor.charFormat());
    setTextCursor(cursor);
}

// Empties the text and returns formats and the current tab number to their defaults. Page size,
// margins, zoom and the remembered underline style are left alone.
void RichTextControl::resetContents() {
    document()->clear();
    SetRecordDefaults(*document());
    setCurrentCharFormat(QTextCharFormat());
    currentTab_ = 1;
}

// Selects the match and returns its control position, or returns -1 and leaves the selection as it
// was. A negative `from` starts at the end of the selection, so repeated calls step from one match
// to the next.
int RichTextControl::find(const QString& what, int from, bool matchCase) {
    if (what.isEmpty()) return -1;
    const int start = from < 0 ? textCursor().selectionEnd() : ToDocumentPosition(*document(), from);
    const QTextCursor found = document()->find(
        what, start, matchCase ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags());
    if (found.isNull()) return -1;
    setTextCursor(found);
    return ToControlPosition(*document(), found.selectionStart());
}

int RichTextControl::selStart() const {
    return ToControlPosition(*document(), textCursor().selectionStart());
}

// Moves caret and anchor together, which drops the selection. A caller that wants a range sets the
// start first and then the length.
void RichTextControl::setSelStart(int start) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(ToDocumentPosition(*document(), start));
    setTextCursor(cursor);
}

int RichTextControl::selLength() const {
    const QTextCursor cursor = textCursor();
    return ToControlPosition(*document(), cursor.selectionEnd()) -
           ToControlPosition(*document(), cursor.selectionStart());
}

// The length counts in control positions, so the start is converted, the length added and the sum
// converted back. With paragraphs "ab" and "cd", start 0 and length 5 cover a, b, the line end as
// two, and c, which is document position 4. A negative length selects to the end of the text.
void RichTextControl::setSelLength(int length) {
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = length < 0
                        ? ToDocumentPosition(*document(), ControlLength(*document()))
                        : ToDocumentPosition(*document(), ToControlPosition(*document(), start) + length);
    cursor.setPosition(start);
    // The anchor stays at the start and the caret goes to the end; the maximum keeps the range
    // from turning backwards.
    cursor.setPosition(std::max(start, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// QTextCursor marks paragraph ends with U+2029 and line breaks within a paragraph with U+2028.
// Both become CR LF, in line with the count of two per line end.
QString RichTextControl::selText() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

QByteArray RichTextControl::selTextAnsi() const { return zk::ToAnsi(selText()); }

// --- RTF ---------------------------------------------------------------------

QByteArray RichTextControl::rtf(bool selectionOnly) const {
    if (!selectionOnly) return zk::rtf::Write(*document());
    // The writer takes a whole document, so the selection is first copied into one of its own. The
    // same default font is set there for text that names no font. Without a selection the result
    // describes an empty document.
    QTextDocument part;
    part.setDefaultFont(document()->defaultFont());
    QTextCursor(&part).insertFragment(textCursor().selection());
    return zk::rtf::Write(part);
}

// Reads twice: first into a scratch document to decide, then into the real one. Refused RTF
// therefore leaves text, caret and formats untouched.
bool RichTextControl::setRtf(const QByteArray& rtf) {
    QTextDocument read;
    read.setDefaultFont(document()->defaultFont());
    if (!RichTextControlDetail::Readable(rtf, read)) return false;
    // The result needs no check, since Readable has just accepted the same bytes, possibly with a
    // fault after some text.
    zk::rtf::Read(rtf, *document());
    setTextCursor(QTextCursor(document()));
    return true;
}

// Returns false and changes nothing if the RTF is refused.
bool RichTextControl::replaceSelectionWithRtf(const QByteArray& rtf) {
    QTextCursor cursor = textCursor();
    // characterCount() includes the final paragraph separator: "abc" counts 4, and a selection of
    // the whole text ends at 3. Replacing everything goes through setRtf, because insertFragment
    // would join the new text to the paragraph that remains.
    const bool whole = document()->isEmpty() || (cursor.selectionStart() == 0 &&
                                                 cursor.selectionEnd() >= document()->characterCount() - 1);
    if (whole) return setRtf(rtf);
    QTextDocument read;
    read.setDefaultFont(document()->defaultFont());
    if (!RichTextControlDetail::Readable(rtf, read)) return false;
    cursor.insertFragment(QTextDocumentFragment(&read));
    setTextCursor(cursor);
    return true;
}

// --- XHTML -----------------------------------------------------------------------

QString RichTextControl::xhtml(const HtmlStyles& styles) const {
    return DocumentToHtml(*document(), HtmlDialect::Control, styles);
}

// Unlike setRtf there is no trial read; the document is written directly and the caret goes to its
// start.
void RichTextControl::setXhtml(const QString& xhtml, const HtmlStyles& styles) {
    HtmlToDocument(xhtml, *document(), styles);
    setTextCursor(QTextCursor(document()));
}

// --- character format --------------------------------------------------------

QTextCharFormat RichTextControl::selectionFormat() const {
    const QTextCursor cursor = textCursor();
    // Without a selection this is the format that the next typed character takes, including
    // changes made at the caret but not yet used.
    if (!cursor.hasSelection()) return currentCharFormat();
    QTextCursor first(document());
    // QTextCursor::charFormat reports the character before the position, hence the 1. For a
    // selection from 4 to 9 it is asked at 5 and describes character 4. A selection of mixed
    // formats is therefore reported by its first character.
    first.setPosition(cursor.selectionStart() + 1);
    return first.charFormat();
}

// Merging changes only the properties that are set in `format`, so each setter below fills in one
// aspect and leaves the rest of the text's formatting alone.
void RichTextControl::mergeFormat(const QTextCharFormat& format) { mergeCurrentCharFormat(format); }

// Text that names no family of its own shows in the document's default font, so that family is
// reported.
QString RichTextControl::fontName() const {
    const QString family = selectionFormat().fontFamilies().toStringList().value(0);
    return family.isEmpty() ? document()->defaultFont().family() : family;
}

void RichTextControl::setFontName(const QString& family) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    mergeFormat(f);
}

// fontPointSize() is 0 when the text sets no size, which selects the default font's size.
double RichTextControl::fontSize() const {
    const double size = selectionFormat().fontPointSize();
    return size > 0 ? size : document()->defaultFont().pointSizeF();
}

// A size of zero or less is ignored, and the selection keeps its sizes.
void RichTextControl::setFontSize(double points) {
    if (points <= 0) return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeFormat(f);
}

// Weights above Medium count as bold, so DemiBold text also reads as bold although setBold writes
// only Bold or Normal.
bool RichTextControl::bold() const { return selectionFormat().fontWeight() > QFont::Medium; }

void RichTextControl::setBold(bool on) {
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(f);
}

bool RichTextControl::italic() const { return selectionFormat().fontItalic(); }

void RichTextControl::setItalic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeFormat(f);
}

bool RichTextControl::strikeOut() const { return selectionFormat().fontStrikeOut(); }

void RichTextControl::setStrikeOut(bool on) {
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeFormat(f);
}

bool RichTextControl::underline() const {
    return zk::rtf::Underline(selectionFormat()) != zk::rtf::UnderlineKind::None;
}

// Switching on uses the style remembered in underlineStyle_, single or double.
void RichTextControl::setUnderline(bool on) {
    QTextCharFormat f;
    const auto kind = !on                                   ? zk::rtf::UnderlineKind::None
                      : underlineStyle_ == kUnderlineDouble ? zk::rtf::UnderlineKind::Double
                                                            : zk::rtf::UnderlineKind::Single;
    zk::rtf::SetUnderline(f, kind);
    // A merge can overwrite a property but not remove it. The flag is written as false explicitly,
    // since leaving it out would let an earlier true survive in double-underlined text.
    if (kind != zk::rtf::UnderlineKind::Double) f.setProperty(zk::rtf::kDoubleUnderline, false);
    mergeFormat(f);
}

int RichTextControl::underlineStyle() const {
    switch (zk::rtf::Underline(selectionFormat())) {
        case zk::rtf::UnderlineKind::Double: return kUnderlineDouble;
        case zk::rtf::UnderlineKind::Single: return kUnderlineSingle;
        case zk::rtf::UnderlineKind::None: break;
    }
    // Text without an underline reports the style that the next setUnderline(true) would use.
    return underlineStyle_;
}

// Values other than kUnderlineDouble are taken as single. If the selection is already underlined,
// it is restyled at once; otherwise only the remembered style changes.
void RichTextControl::setUnderlineStyle(int style) {
    underlineStyle_ = style == kUnderlineDouble ? kUnderlineDouble : kUnderlineSingle;
    if (underline()) setUnderline(true);
}

// Text without a colour of its own is reported as black, the same fallback that
// PaintSecondUnderlines uses.
QColor RichTextControl::textColor() const {
    const QTextCharFormat f = selectionFormat();
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black);
}

void RichTextControl::setTextColor(const QColor& colour) {
    QTextCharFormat f;
    f.setForeground(colour);
    mergeFormat(f);
}

// --- paragraph format ---------------------------------------------------------

QTextBlockFormat RichTextControl::firstBlockFormat() const {
    return document()->findBlock(textCursor().selectionStart()).blockFormat();
}

// Applies `change` to each paragraph that the selection touches, or to the caret's paragraph if
// there is none. The edit block makes it one undo step, and the separate cursor leaves the user's
// selection alone. A paragraph counts as touched even if the selection ends right at its start.
void RichTextControl::mergeBlocks(const std::function<void(QTextBlockFormat&)>& change) {
    const QTextCursor selection = textCursor();
    QTextBlock block = document()->findBlock(selection.selectionStart());
    const QTextBlock last = document()->findBlock(selection.selectionEnd());
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (; block.isValid(); block = block.next()) {
        // setBlockFormat replaces the whole format, so the change is made on a copy of the
        // paragraph's present one; starting from an empty format would lose its other settings.
        QTextBlockFormat f = block.blockFormat();
        change(f);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(f);
        if (block == last) break;
    }
    cursor.endEditBlock();
}

int RichTextControl::indentLeft() const { return zk::rtf::UnitsToTwips(firstBlockFormat().leftMargin()); }

void RichTextControl::setIndentLeft(double twips) {
    mergeBlocks([twips](QTextBlockFormat& f) { f.setLeftMargin(twips / zk::rtf::kTwipsPerUnit); });
}

int RichTextControl::indentRight() const { return zk::rtf::UnitsToTwips(firstBlockFormat().rightMargin()); }

void RichTextControl::setIndentRight(double twips) {
    mergeBlocks([twips](QTextBlockFormat& f) { f.setRightMargin(twips / zk::rtf::kTwipsPerUnit); });
}

int RichTextControl::indentFirstLine() const {
    return zk::rtf::UnitsToTwips(firstBlockFormat().textIndent());
}

// Negative values pass through and give a hanging first line.
void RichTextControl::setIndentFirstLine(double twips) {
    mergeBlocks([twips](QTextBlockFormat& f) { f.setTextIndent(twips / zk::rtf::kTwipsPerUnit); });
}

// The mask drops vertical alignment bits, so callers can compare the result with the horizontal
// values.
Qt::Alignment RichTextControl::paragraphAlignment() const {
    return firstBlockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

void RichTextControl::setParagraphAlignment(Qt::Alignment alignment) {
    mergeBlocks([alignment](QTextBlockFormat& f) { f.setAlignment(alignment); });
}

// Chooses the stop, counted from 1, that the tab getters and setters below work on. A number out
// of range is ignored, which keeps currentTab_ - 1 a valid index for them.
void RichTextControl::setCurrentTab(int stop) {
    if (stop >= 1 && stop <= kTabStops) currentTab_ = stop;
}

// A result of 0 means that the stop is not set in the first selected paragraph.
int RichTextControl::tabPosition() const {
    return qRound(RichTextControlDetail::StopsOf(firstBlockFormat())[currentTab_ - 1].twips);
}

// Each paragraph's own stops are read and written back with just one slot changed, so paragraphs
// with different tabs keep their other stops. A negative position becomes 0, which unsets the
// stop.
void RichTextControl::setTabPosition(double twips) {
    const int index = currentTab_ - 1;
    mergeBlocks([index, twips](QTextBlockFormat& f) {
        auto stops = RichTextControlDetail::StopsOf(f);
        stops[index].twips = std::max(0.0, twips);
        RichTextControlDetail::StoreStops(f, stops);
    });
}

int RichTextControl::tabType() const {
    return RichTextControlDetail::StopsOf(firstBlockFormat())[currentTab_ - 1].type;
}

// A type given to a stop at position 0 is stored in its slot but reaches Qt only once the stop
// gets a position. Type and position may therefore be set in either order.
void RichTextControl::setTabType(int type) {
    const int index = currentTab_ - 1;
    mergeBlocks([index, type](QTextBlockFormat& f) {
        auto stops = RichTextControlDetail::StopsOf(f);
        stops[index].type = type;
        RichTextControlDetail::StoreStops(f, stops);
    });
}

int RichTextControl::listType() const {
    const QTextList* list = document()->findBlock(textCursor().selectionStart()).textList();
    if (!list) return kListNone;
    // Decimal (-4) down to UpperRoman (-8) number; Disc to Square (-1 to -3) are bullets.
    return list->format().style() <= QTextListFormat::ListDecimal ? kListNumbers : kListBullets;
}

// Bullets and numbers put the selected paragraphs into a new list; other values take them out of
// their lists. Paragraphs that are in no list keep their indent in that case.
void RichTextControl::setListType(int type) {
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    if (type == kListBullets || type == kListNumbers) {
        cursor.createList(type == kListNumbers ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
    } else {
        QTextBlock block = document()->findBlock(cursor.selectionStart());
        const QTextBlock last = document()->findBlock(cursor.selectionEnd());
        for (; block.isValid(); block = block.next()) {
            if (QTextList* list = block.textList()) {
                list->remove(block);
                // Read only after the removal: QTextList::remove adds the list's indent to the
                // paragraph and unlinks it, and a copy taken earlier would still point to the
                // list. Setting the indent to 0 then brings the text back to its margin.
                QTextBlockFormat f = block.blockFormat();
                f.setIndent(0);
                QTextCursor(block).setBlockFormat(f);
            }
            if (block == last) break;
        }
    }
    cursor.endEditBlock();
}

// Describes the list of the first selected paragraph; without one, the defaults of ListAttributes
// are returned.
RichTextControl::ListAttributes RichTextControl::listAttributes() const {
    ListAttributes a;
    const QTextList* list = document()->findBlock(textCursor().selectionStart()).textList();
    if (!list) return a;
    const QTextListFormat f = list->format();
    a.type = listType();
    a.style = int(f.style());
    a.indent = f.indent();
    // A list that stores no start number begins at 1.
    a.start = f.hasProperty(zk::rtf::kListStart) ? f.intProperty(zk::rtf::kListStart) : 1;
    a.prefix = f.numberPrefix();
    a.suffix = f.numberSuffix();
    return a;
}

// A type that is neither bullets nor numbers removes the list formatting and ignores the other
// attributes.
void RichTextControl::setListAttributes(const ListAttributes& a) {
    if (a.type != kListBullets && a.type != kListNumbers) {
        setListType(kListNone);
        return;
    }
    // Bullet styles are Disc, Circle and Square (-1 to -3), numbering styles
    // Decimal to UpperRoman (-4 to -8); a style of the other kind gives the
    // kind's first style.
    QTextListFormat f;
    // With type kListNumbers, a style of -6 is used as it is, while -2 is a bullet style and gives
    // ListDecimal.
    const bool bullets = a.style <= -1 && a.style >= -3;
    const bool numbers = a.style <= -4 && a.style >= -8;
    if (a.type == kListNumbers)
        f.setStyle(numbers ? QTextListFormat::Style(a.style) : QTextListFormat::ListDecimal);
    else
        f.setStyle(bullets ? QTextListFormat::Style(a.style) : QTextListFormat::ListDisc);
    // A list is indented by at least one level, whatever the caller passes.
    f.setIndent(std::max(1, a.indent));
    f.setProperty(zk::rtf::kListStart, a.start);
    f.setNumberPrefix(a.prefix);
    f.setNumberSuffix(a.suffix);
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    if (QTextList* list = document()->findBlock(cursor.selectionStart()).textList()) {
        QTextBlock block = document()->findBlock(cursor.selectionStart());
        const QTextBlock last = document()->findBlock(cursor.selectionEnd());
        // Changes the list as a whole, so its paragraphs outside the selection take the new format
        // too.
        list->setFormat(f);
        for (; block.isValid(); block = block.next()) {
            // Selected paragraphs from other lists, or from none, join the first paragraph's list,
            // so the selection ends up in one list with common numbering.
            if (block.textList() != list) list->add(block);
            if (block == last) break;
        }
    } else {
        cursor.createList(f);
    }
    cursor.endEditBlock();
}

int RichTextControl::spaceBefore() const { return zk::rtf::UnitsToTwips(firstBlockFormat().topMargin()); }

void RichTextControl::setSpaceBefore(double twips) {
    mergeBlocks([twips](QTextBlockFormat& f) { f.setTopMargin(twips / zk::rtf::kTwipsPerUnit); });
}

int RichTextControl::spaceAfter() const { return zk::rtf::UnitsToTwips(firstBlockFormat().bottomMargin()); }

void RichTextControl::setSpaceAfter(double twips) {
    mergeBlocks([twips](QTextBlockFormat& f) { f.setBottomMargin(twips / zk::rtf::kTwipsPerUnit); });
}

// Other kinds of line height, such as a fixed one, are reported as 100.
int RichTextControl::lineSpacing() const {
    const QTextBlockFormat f = firstBlockFormat();
    return f.lineHeightType() == QTextBlockFormat::ProportionalHeight ? qRound(f.lineHeight()) : 100;
}

// 100 and values of zero or less go back to single height; 150 is stored as a proportional height
// of 150 percent.
void RichTextControl::setLineSpacing(int percent) {
    mergeBlocks([percent](QTextBlockFormat& f) {
        if (percent <= 0 || percent == 100)
            f.setLineHeight(0, QTextBlockFormat::SingleHeight);
        else
            f.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    });
}

// --- page and view -------------------------------------------------------------

void RichTextControl::applyPage() {
    // Lines wrap at the page's text width in document units, whatever the window's size or zoom.
    // The minimum of 1 covers margins that are together wider than the page. It must run again
    // after each change of pageWidth_ or margins_.
    const double twips = pageWidth_ - margins_.left - margins_.right;
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(std::max(1, qRound(twips / zk::rtf::kTwipsPerUnit)));
}

void RichTextControl::setPageWidth(int twips) {
    pageWidth_ = std::max(1, twips);
    applyPage();
}

// Needs no new layout, because the height matters only to pageCount and printPages.
void RichTextControl::setPageHeight(int twips) { pageHeight_ = std::max(1, twips); }

// The margins are stored unchecked; applyPage limits the resulting width, and the paging methods
// give up when no text area is left.
void RichTextControl::setPageMargins(const Margins& twips) {
    margins_ = twips;
    applyPage();
}

// Out-of-range values are limited, so 5 becomes 10 and 900 becomes 400. Setting the present zoom
// again does nothing.
void RichTextControl::setZoom(int percent) {
    const int zoom = std::clamp(percent, RichTextControlDetail::kMinZoom, RichTextControlDetail::kMaxZoom);
    if (zoom == zoom_) return;
    // The view keeps its place in the text: the same fraction of the scroll range.
    const double place = verticalScrollBar()->maximum() > 0
                             ? double(verticalScrollBar()->value()) / verticalScrollBar()->maximum()
                             : 0;
    // Stored before the scroll bars are adjusted, since zoomed() and the new ranges depend on it.
    zoom_ = zoom;
    if (zoomed()) {
        adjustZoomedScrollBars();
    } else {
        holdScrollBars(false, false);
        // QTextEdit sets its own ranges again when it is resized.
        QResizeEvent sameSize(size(), size());
        QTextEdit::resizeEvent(&sameSize);
    }
    // Comes after the ranges are set, because a scroll bar limits its value to its range. At 250
    // of 1000 the place is 0.25, and with a new maximum of 3000 the view goes to 750.
    verticalScrollBar()->setValue(qRound(place * verticalScrollBar()->maximum()));
    viewport()->update();
}

// QTextEdit sets the ranges of the unzoomed view on every resize: a bar it
// hides and the zoomed view needs would come and go with every resize it
// causes. While the view is zoomed, a bar that is needed is held on (where
// it was shown as needed); it goes back to "as needed" when it is no longer
// needed or the view is no longer zoomed.
void RichTextControl::holdScrollBars(bool horizontal, bool vertical) {
    const auto hold = [this](bool on, bool isVertical) {
        const Qt::ScrollBarPolicy policy =
            isVertical ? verticalScrollBarPolicy() : horizontalScrollBarPolicy();
        // Records that this class switched the bar on. A policy that was set to always on or
        // always off from outside is therefore not reset to "as needed" later.
        bool& held = isVertical ? verticalHeld_ : horizontalHeld_;
        Qt::ScrollBarPolicy target = policy;
        if (on && policy == Qt::ScrollBarAsNeeded) {
            target = Qt::ScrollBarAlwaysOn;
            held = true;
        } else if (!on && held) {
            target = Qt::ScrollBarAsNeeded;
            held = false;
        }
        // The held flag is already up to date at this point. Changing a policy can resize the
        // viewport and lead back here through resizeEvent, and that inner call must see the new
        // state.
        if (target == policy) return;
        if (isVertical)
            setVerticalScrollBarPolicy(target);
        else
            setHorizontalScrollBarPolicy(target);
    };
    hold(horizontal, false);
    hold(vertical, true);
}

// Replaces QTextEdit's ranges with ones in zoomed pixels, so scroll values are in zoomed pixels
// too while the view is zoomed.
void RichTextControl::adjustZoomedScrollBars() {
    if (!zoomed()) return;
    const double z = zoom_ / 100.0;
    const QSizeF size = document()->documentLayout()->documentSize() * z;
    const QSize view = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    holdScrollBars(std::ceil(size.width()) > view.width(), std::ceil(size.height()) > view.height());
    // At 150 percent a document 600 units wide takes 900 pixels; in a view of 500 the range is 0
    // to 400. A document that fits gets the range 0 to 0.
    h->setRange(0, std::max(0, int(std::ceil(size.width())) - view.width()));
    h->setPageStep(view.width());
    v->setRange(0, std::max(0, int(std::ceil(size.height())) - view.height()));
    v->setPageStep(view.height());
    // One line of the widget's font at the present zoom, and at least one pixel so that the arrows
    // still scroll at small zooms.
    v->setSingleStep(std::max(1, qRound(fontMetrics().height() * z)));
}

// The editing below maps a position by adding the scroll values; with the
// view zoomed, the position it must see is the document point divided out.
QPointF RichTextControl::unzoomedPosition(const QPointF& viewportPos) const {
    const double z = zoom_ / 100.0;
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // At 200 percent, scrolled by 100, the viewport point 50 is document point (50 + 100) / 2 =
    // 75. The result is 75 - 100 = -25, and QTextEdit adds its 100 again to reach 75. Results
    // outside the viewport are therefore normal.
    return (viewportPos + scroll) / z - scroll;
}

// The call arrives through a timer, so the zoom may have gone back to 100 percent in the meantime;
// it is tested again here.
void RichTextControl::ensureZoomedCaretVisible() {
    if (!zoomed()) return;
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const QTextLayout* layout = block.layout();
    if (!layout) return;
    const QTextLine line = layout->lineForTextPosition(cursor.positionInBlock());
    // No line is found when the block has not been laid out, and the view then stays where it is.
    if (!line.isValid()) return;
    const QRectF bounds = document()->documentLayout()->blockBoundingRect(block);
    const QPointF origin = bounds.topLeft() - layout->boundingRect().topLeft();
    const double z = zoom_ / 100.0;
    // The caret in zoomed pixels from the document's top left, the same measure as the scroll
    // values, so the two can be compared directly.
    const QRectF caret(
        QPointF(origin.x() + line.cursorToX(cursor.positionInBlock()), origin.y() + line.y()) * z,
        QSizeF(1, line.height() * z));
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    // Scrolls no further than needed. In a view 400 high at value 0, a caret whose bottom is at
    // 450 moves the view to 50, while a caret already in view moves nothing.
    if (caret.top() < v->value())
        v->setValue(int(caret.top()));
    else if (caret.bottom() > v->value() + viewport()->height())
        v->setValue(int(std::ceil(caret.bottom())) - viewport()->height());
    if (caret.left() < h->value())
        h->setValue(int(caret.left()));
    else if (caret.right() > h->value() + viewport()->width())
        h->setValue(int(std::ceil(caret.right())) - viewport()->width());
}

void RichTextControl::setControlChars(bool on) {
    controlChars_ = on;
    QTextOption option = document()->defaultTextOption();
    const QTextOption::Flags shown =
        QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
    // Switching off clears just these flags, so other flags of the text option are kept.
    option.setFlags(on ? option.flags() | shown : option.flags() & ~shown);
    document()->setDefaultTextOption(option);
}

// Zero or less means no limit. A text that is already longer is not cut.
void RichTextControl::setMaxLength(int characters) { maxLength_ = std::max(0, characters); }

// How many characters may still be added, a line end counting two.
int RichTextControl::room() const {
    if (maxLength_ <= 0) return std::numeric_limits<int>::max();
    // The selection counts as free, because new input replaces it: with a limit of 100, a length
    // of 98 and 5 selected, 7 are left. The lower bound covers text set by code, which may exceed
    // the limit.
    return std::max(0, maxLength_ - ControlLength(*document()) + selLength());
}

void RichTextControl::paintEvent(QPaintEvent* event) {
    if (zoomed()) {
        // The whole view from the document's layout, scaled; the caret and
        // the selection as QTextEdit would draw them.
        const double z = zoom_ / 100.0;
        const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
        QPainter painter(viewport());
        // The scroll values are in zoomed pixels, so the shift comes before the scaling; after it,
        // the shift would be scaled as well.
        painter.translate(-scroll);
        painter.scale(z, z);
        // The area to repaint, in document units: a top of 50 scrolled by 150 at 200 percent gives
        // 100.
        const QRectF clip((QRectF(event->rect()).translated(scroll)).topLeft() / z,
                          QRectF(event->rect()).size() / z);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        context.palette = palette();
        // The context starts without a caret position, so no caret is drawn without focus, or in a
        // read-only view whose text cannot be selected by keyboard.
        if (hasFocus() && (!isReadOnly() || (textInteractionFlags() & Qt::TextSelectableByKeyboard)))
            context.cursorPosition = textCursor().position();
        if (textCursor().hasSelection()) {
            QAbstractTextDocumentLayout::Selection selection;
            selection.cursor = textCursor();
            selection.format.setBackground(palette().brush(QPalette::Highlight));
            selection.format.setForeground(palette().brush(QPalette::HighlightedText));
            context.selections.append(selection);
        }
        // Added after the selection, so that highlights set through QTextEdit's interface also
        // appear in the zoomed view.
        for (const QTextEdit::ExtraSelection& extra : extraSelections())
            context.selections.append({extra.cursor, extra.format});
        document()->documentLayout()->draw(&painter, context);
        RichTextControlDetail::PaintSecondUnderlines(painter, *document(), clip, viewport());
        // QTextEdit's own painting would draw the unzoomed text over this.
        return;
    }
    QTextEdit::paintEvent(event);
    // Opened only after QTextEdit has finished, since a widget can have just one active painter at
    // a time. The second underlines are then drawn over its text.
    QPainter painter(viewport());
    const QPointF offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-offset);
    RichTextControlDetail::PaintSecondUnderlines(painter, *document(),
                                                 QRectF(event->rect()).translated(offset), viewport());
}

// The base class first sets the ranges for the unzoomed view; the adjustment must follow to
// replace them.
void RichTextControl::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    adjustZoomedScrollBars();
}

// While zoomed, QTextEdit gets a copy of the event at the position it expects. The accepted state
// is copied back, because Qt looks at the original event to decide whether the parent gets it. The
// other mouse handlers work the same way.
void RichTextControl::mousePressEvent(QMouseEvent* event) {
    if (!zoomed()) return QTextEdit::mousePressEvent(event);
    QMouseEvent moved(event->type(), unzoomedPosition(event->position()), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QTextEdit::mousePressEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

void RichTextControl::mouseMoveEvent(QMouseEvent* event) {
    if (!zoomed()) return QTextEdit::mouseMoveEvent(event);
    QMouseEvent moved(event->type(), unzoomedPosition(event->position()), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QTextEdit::mouseMoveEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

void RichTextControl::mouseReleaseEvent(QMouseEvent* event) {
    if (!zoomed()) return QTextEdit::mouseReleaseEvent(event);
    QMouseEvent moved(event->type(), unzoomedPosition(event->position()), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QTextEdit::mouseReleaseEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

void RichTextControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!zoomed()) return QTextEdit::mouseDoubleClickEvent(event);
    QMouseEvent moved(event->type(), unzoomedPosition(event->position()), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    QTextEdit::mouseDoubleClickEvent(&moved);
    event->setAccepted(moved.isAccepted());
}

// Moves a caret that lands inside a field to a place outside it, telling CaretOutsideFields
// whether the caret moved forwards or backwards since the last call.
void RichTextControl::keepCaretOutsideFields() {
    QTextCursor c = textCursor();
    const int position = c.position();
    const int outside = zk::rtf::CaretOutsideFields(*document(), position, position >= lastCaret_);
    // Stored before setTextCursor, which emits the signal and calls this method again; the inner
    // call then compares with the new place.
    lastCaret_ = outside;
    if (outside != position) {
        // With a selection only its moving end is shifted, so selecting across a field is not
        // broken off.
        c.setPosition(outside, c.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        setTextCursor(c);  // comes back here, outside now
        return;
    }
    QTextCharFormat format = c.charFormat();
    // The caret's format comes from the character before it, so right after a field it still
    // carries the field's properties. They are cleared, or typed text would count as part of the
    // field.
    if (!c.hasSelection() && zk::rtf::IsField(format)) {
        format.clearProperty(zk::rtf::kFieldName);
        format.clearProperty(zk::rtf::kFieldKey);
        format.clearProperty(zk::rtf::kFieldNumber);
        setCurrentCharFormat(format);
    }
}

// Removes the whole field when the character about to be deleted belongs to one. False means that
// nothing was done and that the ordinary deletion should go on, as with a selection or in a
// read-only control.
bool RichTextControl::deleteWholeField(bool backwards) {
    QTextCursor c = textCursor();
    if (c.hasSelection() || isReadOnly()) return false;
    // Backspace deletes the character before the caret and Delete the one after it. Backspace at
    // the start of the text gives -1, which has no character.
    const int at = backwards ? c.position() - 1 : c.position();
    if (at < 0) return false;
    const std::optional<zk::rtf::FieldSpan> span = zk::rtf::FieldOfCharacter(*document(), at);
    if (!span) return false;
    c.setPosition(span->start);
    c.setPosition(span->end, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    setTextCursor(c);
    return true;
}

void RichTextControl::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) &&
        event->modifiers() == Qt::NoModifier && deleteWholeField(event->key() == Qt::Key_Backspace)) {
        event->accept();
        return;
    }
    if (maxLength_ > 0 && !isReadOnly()) {
        const bool lineEnd = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QString typed = event->text();
        // Tab is named separately because its text is a control character, which isPrint()
        // refuses. Keys that add nothing, such as arrows, pass even when the control is full.
        const bool adds =
            lineEnd || (!typed.isEmpty() && typed.at(0).isPrint()) || event->key() == Qt::Key_Tab;
        // Keys held with Ctrl or Alt are left to QTextEdit as commands; pasted text is limited in
        // insertFromMimeData.
        if (adds && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const int need = lineEnd ? 2 : std::max<int>(1, int(typed.size()));
            if (need > room()) {
                // Accepted though nothing is typed, so that the refused key is not passed on to
                // the parent widget.
                event->accept();
                return;
            }
        }
    }
    QTextEdit::keyPressEvent(event);
}

// Content with neither text nor HTML, such as a bare image, is refused, and so is a null source.
bool RichTextControl::canInsertFromMimeData(const QMimeData* source) const {
    return source && (source->hasText() || source->hasHtml());
}

void RichTextControl::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    if (maxLength_ > 0) {
        const QString text = source->text();
        // Content that fits is pasted with its formatting. Content that does not is cut to the
        // free room and goes in as plain text with the format at the caret.
        if (RichTextControlDetail::PlainLength(text) > room()) {
            insertTextAtCaret(RichTextControlDetail::FittingPart(text, room()));
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}

// --- editing -------------------------------------------------------------------

bool RichTextControl::canUndo() const { return document()->isUndoAvailable(); }

bool RichTextControl::canRedo() const { return document()->isRedoAvailable(); }

// Unknown action numbers are ignored. Pasting ends up in insertFromMimeData and so respects the
// length limit.
void RichTextControl::clipboardAction(int action) {
    switch (action) {
        case kCut: cut(); break;
        case kCopy: copy(); break;
        case kPaste: paste(); break;
        default: break;
    }
}

bool RichTextControl::modified() const { return document()->isModified(); }

void RichTextControl::setModified(bool on) { document()->setModified(on); }

// --- printing ------------------------------------------------------------------

namespace RichTextControlDetail {

// A copy of `doc` laid out in pages of the control's text area, in document
// units.
std::unique_ptr<QTextDocument> PagedCopy(const QTextDocument& doc, const QSizeF& pageUnits) {
    // A clone, because a page size set on the shown document would break its view into pages. The
    // caller owns the copy and it goes away with the pointer.
    std::unique_ptr<QTextDocument> copy(doc.clone());
    copy->setDocumentMargin(0);
    copy->setPageSize(pageUnits);
    return copy;
}

}  // namespace RichTextControlDetail

// Lays out a fresh copy on each call, which costs time with long texts. The result is 0 when the
// margins leave no text area.
int RichTextControl::pageCount() const {
    const QSizeF page((pageWidth_ - margins_.left - margins_.right) / zk::rtf::kTwipsPerUnit,
                      (pageHeight_ - margins_.top - margins_.bottom) / zk::rtf::kTwipsPerUnit);
    if (page.width() <= 0 || page.height() <= 0) return 0;
    return RichTextControlDetail::PagedCopy(*document(), page)->pageCount();
}

// Prints pages `first` to `last`, counted from 1. False means that nothing was printed: no text
// area, fewer than one copy, an empty range, or a device that cannot be painted on.
bool RichTextControl::printPages(QPagedPaintDevice& device, int first, int last, int copies) const {
    const QSizeF page((pageWidth_ - margins_.left - margins_.right) / zk::rtf::kTwipsPerUnit,
                      (pageHeight_ - margins_.top - margins_.bottom) / zk::rtf::kTwipsPerUnit);
    if (page.width() <= 0 || page.height() <= 0 || copies < 1) return false;
    const auto copy = RichTextControlDetail::PagedCopy(*document(), page);
    const int count = copy->pageCount();
    const int from = std::max(1, first);
    // A `last` of zero or less, or past the end, means the last page. With 5 pages, 0 to 9 prints
    // pages 1 to 5, while a first page of 6 gives an empty range and false.
    const int to = (last <= 0 || last > count) ? count : last;
    if (from > to) return false;

    QPainter painter(&device);
    if (!painter.isActive()) return false;
    const double dpi = device.logicalDpiX();
    const double scale = dpi / kDocumentUnitsPerInch;
    bool firstPage = true;
    // Copies come out collated: the whole range once, then the whole range again.
    for (int c = 0; c < copies; ++c) {
        for (int p = from; p <= to; ++p) {
            // The painter begins on a fresh page, so a new one is asked for only before the later
            // pages, which leaves no blank page at either end.
            if (!firstPage) device.newPage();
            firstPage = false;
            // Saved and restored around each page, or the shifts and scales of successive pages
            // would add up.
            painter.save();
            // The margins are shifted in device pixels, before the scaling: 1440 twips at 600 dpi
            // are 600 pixels.
            painter.translate(margins_.left * dpi / RichTextControlDetail::kTwipsPerInch,
                              margins_.top * dpi / RichTextControlDetail::kTwipsPerInch);
            painter.scale(scale, scale);
            // The copy holds its pages one below another. With a page height of 900, page 3 is the
            // strip from 1800 to 2700, and the next shift brings its top to the margin.
            const QRectF clip(0, (p - 1) * page.height(), page.width(), page.height());
            painter.translate(0, -clip.top());
            copy->drawContents(&painter, clip);
            // PaintSecondUnderlines draws the lines of a block that meets the strip, even those
            // that belong to the neighbouring page; this clip cuts them off.
            painter.setClipRect(clip);
            // The copy was laid out with screen metrics, so the underline is measured for the
            // screen too, and the painter's scale brings both to the device's size.
            RichTextControlDetail::PaintSecondUnderlines(painter, *copy, clip, nullptr);
            painter.restore();
        }
    }
    return true;
}

}  // namespace zk::richtext

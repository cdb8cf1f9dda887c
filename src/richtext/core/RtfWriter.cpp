/*
 * Turns a QTextDocument into RTF bytes. Write() makes a Writer for one document, and its run()
 * first numbers the fonts and colours, then writes the body into a buffer of its own, and last
 * puts the header with the finished tables in front of it. The body comes from a walk over the
 * frames: paragraphs go through writeBlock(), tables through writeTable(), which uses writeBlock()
 * again for the cells. Run properties are written only when they differ from the ones in effect,
 * so current_ has to match what a reader would hold at that point of the output. Words and text
 * pass through AppendRtfWord() and AppendRtfText(), which do the escaping.
 */
#include "richtext/core/RtfWriter.h"

#include <QColor>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "base/core/AnsiCodec.h"
#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfCodePages.h"
#include "richtext/core/RtfDocumentProps.h"
#include "richtext/core/TableCells.h"

namespace zk::rtf {

namespace RtfWriterDetail {

// Width of a table whose columns give no fixed widths: the 17 cm between the
// margins of an A4 page with 2 cm margins.
constexpr int kDefaultTableTwips = 9638;
// Font and size of runs that set none, when the document's default font
// names none either.
constexpr const char* kFallbackFamily = "Arial";
constexpr double kFallbackPointSize = 12.0;

// One entry of the font table. The same family with two charsets makes two entries, because the
// charset decides how the bytes of a run are read.
struct FontKey {
    QString family;
    int charset = 0;
    bool operator==(const FontKey&) const = default;
};

// The properties writeProps() compares and writes. A new member must also be written there, or a
// change of it alone would produce a repeated \plain group of words without the new property.
struct RunProps {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    UnderlineKind underline = UnderlineKind::None;
    // Colour and highlight are numbers in the colour table; 0 means none is set.
    int colour = 0;
    int highlight = 0;
    // 0 is the base line, 1 superscript, 2 subscript.
    int vertical = 0;
    bool operator==(const RunProps&) const = default;
};

// What a run of one character format is written with.
struct FormatProps {
    RunProps run;
    // Needed by writeText() to choose the escapes; it takes no part in comparing runs, as the font
    // number already differs when the charset does.
    int charset = 0;
};

// Good for one run() only: out_ must be empty and current_ unset when it starts. The document is
// held by reference and has to outlive the writer.
class Writer {
public:
    explicit Writer(const QTextDocument& doc);
    QByteArray run();

private:
    FontKey fontKey(const QTextCharFormat& f) const;
    int fontIndex(const FontKey& key);
    int colourIndex(const QBrush& brush);
    RunProps props(const QTextCharFormat& f);
    // The properties of the document's character format number `index`
    // (`format` is that format), worked out once per format: a document has
    // a few formats and many runs.
    const FormatProps& propsOf(int index, const QTextCharFormat& format);
    // Takes a block or a fragment. The format itself is fetched only when its index has no entry
    // yet.
    template <class Source>
    const FormatProps& propsOf(const Source& source) {
        const int index = source.charFormatIndex();
        if (index >= 0 && size_t(index) < byFormat_.size() && byFormat_[size_t(index)])
            return *byFormat_[size_t(index)];
        return propsOf(index, source.charFormat());
    }
    void collect();

    void writeFrame(const QTextFrame* frame);
    void writeTable(const QTextTable* table);
    void writeCellDefinition(const QTextTableCellFormat& f);
    void writeBlock(const QTextBlock& block, bool inTable, const char* end);
    void writeProps(const RunProps& p);
    void writeText(const QString& text, int charset);
    void writeWord(const char* word, int value);
    void writeField(const QString& name);
    void writeTime(const char* word, const QDateTime& at);
    void writeDocumentProps();

    const QTextDocument& doc_;
    QString defaultFamily_;
    int defaultHalfPoints_ = 24;
    // The position in this list is the number written after \f.
    std::vector<FontKey> fonts_;
    QHash<QString, int> fontIds_;  // "charset:family" -> index in fonts_
    QList<QColor> colours_;
    QHash<QRgb, int> colourIds_;                        // colour -> its number in the colour table
    // Entries stay empty for index numbers that no block or fragment has used as its character
    // format.
    std::vector<std::optional<FormatProps>> byFormat_;  // by format index
    FormatProps outside_;                               // a format without an index
    QByteArray out_;
    // The properties in effect at the end of out_, valid once haveCurrent_ is set.
    RunProps current_;
    bool haveCurrent_ = false;
};

// Lists the blocks below an iterator in document order and goes down into child frames. A table
// nested in a cell is thereby flattened: its paragraphs become paragraphs of the outer cell.
void CollectBlocks(QTextFrame::iterator it, std::vector<QTextBlock>& into) {
    for (; !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame())
            CollectBlocks(child->begin(), into);
        else
            into.push_back(it.currentBlock());
    }
}

Writer::Writer(const QTextDocument& doc) : doc_(doc) {
    const QFont font = doc.defaultFont();
    defaultFamily_ = font.families().value(0, font.family());
    if (defaultFamily_.isEmpty()) defaultFamily_ = QString::fromLatin1(kFallbackFamily);
    // A font whose size is set in pixels reports a point size of -1 and gets the fallback, 12
    // points or 24 half-points.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : kFallbackPointSize;
    defaultHalfPoints_ = qRound(size * 2);
    // Must be the first font entered: it gets number 0, which the \deff0 of the header refers to.
    fontIndex({defaultFamily_, 0});
}

// A format without a family takes the document's default one; without a charset property,
// intProperty() gives 0.
FontKey Writer::fontKey(const QTextCharFormat& f) const {
    FontKey key;
    key.family = f.fontFamilies().toStringList().value(0);
    if (key.family.isEmpty()) key.family = defaultFamily_;
    key.charset = f.intProperty(kFontCharset);
    return key;
}

int Writer::fontIndex(const FontKey& key) {
    // The charset comes first and is a plain number, so a colon in a family name cannot make two
    // keys equal.
    const QString id = QString::number(key.charset) + QLatin1Char(':') + key.family;
    const auto it = fontIds_.constFind(id);
    if (it != fontIds_.constEnd()) return *it;
    fonts_.push_back(key);
    fontIds_.insert(id, int(fonts_.size()) - 1);
    return int(fonts_.size()) - 1;
}

// Numbers start at 1 because run() opens the colour table with an empty entry 0. Colours are
// compared by red, green and blue only, so two that differ just in alpha share an entry.
int Writer::colourIndex(const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) return 0;
    const QColor c = brush.color().toRgb();
    for (int i = 0; i < colours_.size(); ++i)
        if (colours_[i].red() == c.red() && colours_[i].green() == c.green() &&
            colours_[i].blue() == c.blue())
            return i + 1;
    colours_.append(c);
    return int(colours_.size());
}

RunProps Writer::props(const QTextCharFormat& f) {
    RunProps p;
    p.font = fontIndex(fontKey(f));
    // RTF counts sizes in half-points: 10.5 points become 21.
    p.halfPoints = f.fontPointSize() > 0 ? qRound(f.fontPointSize() * 2) : defaultHalfPoints_;
    // RTF has bold on or off only, so each weight above Medium, such as DemiBold, becomes bold.
    p.bold = f.fontWeight() > QFont::Medium;
    p.italic = f.fontItalic();
    p.strike = f.fontStrikeOut();
    p.underline = Underline(f);
    p.colour = f.hasProperty(QTextFormat::ForegroundBrush) ? colourIndex(f.foreground()) : 0;
    p.highlight = f.hasProperty(QTextFormat::BackgroundBrush) ? colourIndex(f.background()) : 0;
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) p.vertical = 1;
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) p.vertical = 2;
    return p;
}

// Works out a format and stores it under its index. The reference it returns can be invalidated by
// a later call that enlarges byFormat_ or, for a negative index, is overwritten by the next such
// call. Once collect() has been through the document, the body finds its indexed formats in place.
const FormatProps& Writer::propsOf(int index, const QTextCharFormat& format) {
    FormatProps p{props(format), fontKey(format).charset};
    if (index < 0) {
        outside_ = p;
        return outside_;
    }
    if (size_t(index) >= byFormat_.size()) byFormat_.resize(size_t(index) + 1);
    byFormat_[size_t(index)] = p;
    return *byFormat_[size_t(index)];
}

// Fonts and colours are numbered in the order of their first run.
void Writer::collect() {
    // Block iteration also reaches the paragraphs inside table cells. The character format of the
    // block itself is entered too, since writeBlock() uses it for empty paragraphs.
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        propsOf(b);
        for (auto it = b.begin(); !it.atEnd(); ++it) propsOf(it.fragment());
    }
}

void Writer::writeWord(const char* word, int value) { AppendRtfWord(out_, word, value); }

void Writer::writeText(const QString& text, int charset) { AppendRtfText(out_, text, charset); }

void Writer::writeProps(const RunProps& p) {
    // \pard resets paragraph properties but not character ones, so equal runs can be skipped
    // across paragraph ends as well.
    if (haveCurrent_ && p == current_) return;
    // \plain clears what the last run had set, so only the properties that are on need a word and
    // none has to be switched off. Bold text in font 0 at 12 points gives "\plain\f0\fs24\b ".
    out_ += "\\plain";
    writeWord("f", p.font);
    writeWord("fs", p.halfPoints);
    if (p.bold) out_ += "\\b";
    if (p.italic) out_ += "\\i";
    if (p.strike) out_ += "\\strike";
    if (p.underline == UnderlineKind::Single) out_ += "\\ul";
    if (p.underline == UnderlineKind::Double) out_ += "\\uldb";
    if (p.colour > 0) writeWord("cf", p.colour);
    if (p.highlight > 0) writeWord("highlight", p.highlight);
    if (p.vertical == 1) out_ += "\\super";
    if (p.vertical == 2) out_ += "\\sub";
    // Ends the last control word; without it the first letters or digits of the text would be read
    // as part of that word.
    out_ += ' ';
    current_ = p;
    haveCurrent_ = true;
}

// Writes one paragraph, closed by `end`: \par, or \cell for the last one in a table cell.
void Writer::writeBlock(const QTextBlock& block, bool inTable, const char* end) {
    const QTextBlockFormat f = block.blockFormat();
    // Back to the paragraph defaults, which is why left alignment and zero indents or distances
    // below need no word.
    out_ += "\\pard";
    if (inTable) out_ += "\\intbl";
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignJustify)
        out_ += "\\qj";
    else if (a & Qt::AlignHCenter)
        out_ += "\\qc";
    else if (a & (Qt::AlignRight | Qt::AlignTrailing))
        out_ += "\\qr";
    if (const int v = UnitsToTwips(f.textIndent())) writeWord("fi", v);
    if (const int v = UnitsToTwips(f.leftMargin())) writeWord("li", v);
    if (const int v = UnitsToTwips(f.rightMargin())) writeWord("ri", v);
    if (const int v = UnitsToTwips(f.topMargin())) writeWord("sb", v);
    if (const int v = UnitsToTwips(f.bottomMargin())) writeWord("sa", v);
    for (const QTextOption::Tab& tab : f.tabPositions()) {
        // The kind of a tab stop applies to the \tx that follows, so it has to come first; a left
        // tab has no such word.
        if (tab.type == QTextOption::RightTab) out_ += "\\tqr";
        if (tab.type == QTextOption::CenterTab) out_ += "\\tqc";
        if (tab.type == QTextOption::DelimiterTab) out_ += "\\tqdec";
        writeWord("tx", UnitsToTwips(tab.position));
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) out_ += "\\pagebb";
    out_ += ' ';
    // The length of a block includes its paragraph separator, so an empty one has length 1.
    if (block.length() <= 1) {
        writeProps(propsOf(block).run);  // the size of an empty line
    } else {
        for (auto it = block.begin(); !it.atEnd();) {
            const QTextFragment fragment = it.fragment();
            const FormatProps& p = propsOf(fragment);
            writeProps(p.run);
            const QTextCharFormat format = fragment.charFormat();
            if (!IsField(format)) {
                writeText(fragment.text(), p.charset);
                ++it;
                continue;
            }
            // The fragments of one field occurrence become one field; its
            // result group keeps their formats, the text after it the outer.
            const RunProps outer = current_;
            // The key tells one occurrence from the next: two fields side by side remain two
            // fields even when their names are equal.
            const int key = format.intProperty(kFieldKey);
            writeField(format.stringProperty(kFieldName));
            writeText(fragment.text(), p.charset);
            for (++it; !it.atEnd(); ++it) {
                const QTextFragment next = it.fragment();
                const QTextCharFormat nf = next.charFormat();
                if (!IsField(nf) || nf.intProperty(kFieldKey) != key) break;
                const FormatProps& np = propsOf(next);
                writeProps(np.run);
                writeText(next.text(), np.charset);
            }
            // Closes the result group and the field group that writeField() left open.
            out_ += "}}";
            // A closing brace brings back the properties from before the group. Take a field whose
            // first part is plain and whose second is bold, followed by bold text: with current_
            // still at bold, writeProps() would skip the properties and the text would come out
            // plain.
            current_ = outer;
        }
    }
    out_ += end;
    out_ += "\r\n";
}

// RTF has no table object, only rows, so each row repeats the full cell definitions before its
// contents.
void Writer::writeTable(const QTextTable* table) {
    const int columns = table->columns();
    const QList<QTextLength> constraints = table->format().columnWidthConstraints();
    std::vector<int> widths(size_t(columns), 0);
    int fixed = 0;
    int open = 0;
    for (int c = 0; c < columns; ++c) {
        const QTextLength l = constraints.value(c);
        if (l.type() == QTextLength::FixedLength) widths[size_t(c)] = UnitsToTwips(l.rawValue());
        // A column of 25 percent gets 9638 * 25 / 100 = 2409.5, rounded to 2410 twips.
        if (l.type() == QTextLength::PercentageLength)
            widths[size_t(c)] = qRound(kDefaultTableTwips * l.rawValue() / 100);
        if (widths[size_t(c)] > 0)
            fixed += widths[size_t(c)];
        else
            ++open;
    }
    // Columns without a width share what the others leave, but get at least 567 twips each. With
    // one fixed column of 3000 and two open ones, each open one gets (9638 - 3000) / 2 = 3319.
    for (int& w : widths)
        if (w <= 0) w = std::max(kDefaultTableTwips - fixed, 567 * open) / std::max(open, 1);

    const int left = UnitsToTwips(table->format().leftMargin());
    const int number = table->format().intProperty(kTableNumber);
    for (int r = 0; r < table->rows(); ++r) {
        out_ += "\\trowd\\trgaph70";
        if (left != 0) writeWord("trleft", left);
        if (number > 0) {
            // The \* lets readers that do not know this word step over the group.
            out_ += "{\\*";
            writeWord(kTableNumberWord, number);
            out_ += "}";
        }
        // \cellx gives the right edge of a cell, not its width, so widths are summed up from the
        // left edge. With \trleft 100 and widths of 3000 and 3319 the edges are 3100 and 6419.
        int right = left;
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            const QTextTableCellFormat f = cell.format().toTableCellFormat();
            // For a merged cell cellAt() returns the same cell at each position it covers; only
            // its top left position owns it. The others get a plain definition and an empty cell,
            // which keeps one \cellx and one \cell per column in every row.
            const bool own = cell.row() == r && cell.column() == c;
            writeCellDefinition(own ? f : QTextTableCellFormat());
            // A width set on the cell itself goes before that of its column.
            right += own && f.hasProperty(kCellWidth) ? f.intProperty(kCellWidth) : widths[size_t(c)];
            writeWord("cellx", right);
        }
        out_ += "\r\n";
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            std::vector<QTextBlock> blocks;
            if (cell.row() == r && cell.column() == c) CollectBlocks(cell.begin(), blocks);
            if (blocks.empty()) {
                out_ += "\\pard\\intbl\\cell\r\n";
                continue;
            }
            // Three paragraphs end with \par, \par and \cell: the last one must not have a \par,
            // or the cell would gain an empty line.
            for (size_t i = 0; i < blocks.size(); ++i)
                writeBlock(blocks[i], true, i + 1 == blocks.size() ? "\\cell" : "\\par");
        }
        out_ += "\\row\r\n";
    }
}

// The frame lines and inner distances of a cell, where it has them.
void Writer::writeCellDefinition(const QTextTableCellFormat& f) {
    static constexpr std::pair<CellSide, const char*> kSides[] = {{CellSide::Top, "\\clbrdrt"},
                                                                  {CellSide::Left, "\\clbrdrl"},
                                                                  {CellSide::Bottom, "\\clbrdrb"},
                                                                  {CellSide::Right, "\\clbrdrr"}};
    for (const auto& [side, word] : kSides) {
        // A side without a border property gets no word at all, while one with width 0 is written
        // as \brdrnone, so the two cases stay distinct in the file.
        if (!HasCellBorder(f, side)) continue;
        out_ += word;
        if (const int w = CellBorder(f, side); w > 0) {
            out_ += "\\brdrs";
            writeWord("brdrw", w);
        } else {
            out_ += "\\brdrnone";
        }
    }
    // A negative value means that no distance is set; 0 is a real distance and is written.
    if (const int pad = CellPaddingLeft(f); pad >= 0) {
        writeWord("clpadl", pad);
        // Gives the unit of the distance, twips; \clpadfr3 does the same for the right side.
        out_ += "\\clpadfl3";
    }
    if (const int pad = CellPaddingRight(f); pad >= 0) {
        writeWord("clpadr", pad);
        out_ += "\\clpadfr3";
    }
}

// Opens {\field{\*\fldinst MERGEFIELD name}{\fldrslt ; a name with blanks
// is quoted, quotes in it are dropped.
void Writer::writeField(const QString& name) {
    QString clean = name;
    // A quote inside the name would end the quoted argument early.
    clean.remove(QLatin1Char('"'));
    const bool quote = clean.contains(QLatin1Char(' '));
    out_ += "{\\field{\\*\\fldinst MERGEFIELD ";
    if (quote) out_ += '"';
    writeText(clean, 0);
    if (quote) out_ += '"';
    // Leaves the field and its result group open: the caller writes the result and then "}}".
    out_ += "}{\\fldrslt ";
}

// An invalid time writes nothing, not even an empty group. Seconds are not kept.
void Writer::writeTime(const char* word, const QDateTime& at) {
    if (!at.isValid()) return;
    out_ += "{\\";
    out_ += word;
    writeWord("yr", at.date().year());
    writeWord("mo", at.date().month());
    writeWord("dy", at.date().day());
    writeWord("hr", at.time().hour());
    writeWord("min", at.time().minute());
    out_ += "}";
}

// \info, the user properties and the paper: only what the document has.
void Writer::writeDocumentProps() {
    // An info that is present but has no title, author or valid times still writes an empty \info
    // group.
    if (const std::optional<DocumentInfo> info = GetDocumentInfo(doc_)) {
        out_ += "{\\info";
        if (!info->title.isEmpty()) {
            out_ += "{\\title ";
            writeText(info->title, 0);
            out_ += "}";
        }
        if (!info->author.isEmpty()) {
            out_ += "{\\author ";
            writeText(info->author, 0);
            out_ += "}";
        }
        writeTime("creatim", info->created);
        writeTime("revtim", info->revised);
        out_ += "}\r\n";
    }
    if (const QList<UserProperty> props = GetUserProperties(doc_); !props.isEmpty()) {
        out_ += "{\\*\\userprops ";
        for (const UserProperty& p : props) {
            out_ += "{\\propname ";
            writeText(p.first, 0);
            // Property type 30 is text; each value is written as such.
            out_ += "}\\proptype30{\\staticval ";
            writeText(p.second, 0);
            out_ += "}";
        }
        out_ += "}\r\n";
    }
    if (const std::optional<PageSetup> page = GetPageSetup(doc_)) {
        writeWord("paperw", page->paperWidth);
        writeWord("paperh", page->paperHeight);
        writeWord("margl", page->marginLeft);
        writeWord("margr", page->marginRight);
        writeWord("margt", page->marginTop);
        writeWord("margb", page->marginBottom);
        out_ += "\r\n";
    }
}

// Tables go to writeTable(), which handles everything inside them. Other child frames are
// dissolved: their paragraphs appear in place, without a frame.
void Writer::writeFrame(const QTextFrame* frame) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child)) {
                writeTable(table);
            } else {
                writeFrame(child);
            }
        } else {
            writeBlock(it.currentBlock(), false, "\\par");
        }
    }
}

QByteArray Writer::run() {
    collect();
    QByteArray body;
    // The body is built in out_, because the write methods append there, and the second swap moves
    // it to `body` and leaves out_ empty for the header.
    out_.swap(body);
    writeFrame(doc_.rootFrame());
    out_.swap(body);

    out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (size_t i = 0; i < fonts_.size(); ++i) {
        const FontKey& f = fonts_[i];
        out_ += "{";
        writeWord("f", int(i));
        if (f.family == QLatin1String("Times New Roman"))
            out_ += "\\froman";
        else if (f.family == QLatin1String("Arial"))
            out_ += "\\fswiss";
        else if (f.family == QLatin1String("Courier New"))
            out_ += "\\fmodern";
        else
            out_ += "\\fnil";
        writeWord("fcharset", f.charset);
        out_ += ' ';
        writeText(f.family, 0);
        out_ += ";}";
    }
    // The first semicolon is the empty entry 0, so colours_[0] becomes colour 1, in step with
    // colourIndex().
    out_ += "}\r\n{\\colortbl;";
    for (const QColor& c : colours_) {
        writeWord("red", c.red());
        writeWord("green", c.green());
        writeWord("blue", c.blue());
        out_ += ';';
    }
    out_ += "}\r\n";
    writeDocumentProps();
    out_ += body;
    out_ += "}";
    return out_;
}

}  // namespace RtfWriterDetail

QByteArray Write(const QTextDocument& doc) { return RtfWriterDetail::Writer(doc).run(); }

// Adds no delimiter: what follows must be a backslash, a brace, a semicolon or a space, or it may
// be read as part of the word or its number.
void AppendRtfWord(QByteArray& out, const char* word, int value) {
    char digits[16];
    // The longest int, -2147483648, has 11 characters and fits. to_chars() writes no terminating
    // zero, hence the append by length.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out += '\\';
    out += word;
    out.append(digits, end - digits);
}

namespace RtfWriterDetail {

// \'xx with two lower-case hex digits.
void AppendHexByte(QByteArray& out, int value) {
    constexpr char kHex[] = "0123456789abcdef";
    const char escaped[] = {'\\', '\'', kHex[(value >> 4) & 0xF], kHex[value & 0xF]};
    out.append(escaped, sizeof escaped);
}

}  // namespace RtfWriterDetail

// Writes text so that it reads back in a font of this charset; charset 2 is a symbol font. The
// order of the branches matters: braces and backslashes are escaped for every charset before the
// symbol cases see them.
void AppendRtfText(QByteArray& out, const QString& text, int charset) {
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    for (const QChar* at = begin; at != end; ++at) {
        const QChar c = *at;
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x80 && u != '\\' && u != '{' && u != '}' && charset != 2) {
            // a stretch of plain ASCII goes out as it stands
            const QChar* stop = at + 1;
            while (stop != end && stop->unicode() >= 0x20 && stop->unicode() < 0x80 && *stop != u'\\' &&
                   *stop != u'{' && *stop != u'}')
                ++stop;
            const qsizetype from = out.size();
            out.resize(from + (stop - at));
            char* into = out.data() + from;
            for (const QChar* q = at; q != stop; ++q) *into++ = char(q->unicode());
            // The loop adds one itself, so `at` has to stop on the last character already written.
            at = stop - 1;
        } else if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == QChar::ObjectReplacementCharacter || u == QChar::ParagraphSeparator) {
            // images and block ends have no place in a run
        } else if (charset == 2 && u >= kSymbolBase && u <= kSymbolBase + 0xFF) {
            // Symbol characters are held as kSymbolBase plus the font's byte, so kSymbolBase +
            // 0x41 goes out as "A" and kSymbolBase + 0xB7 as \'b7.
            const int b = u - kSymbolBase;
            if (b >= 0x20 && b < 0x80 && b != '\\' && b != '{' && b != '}')
                out += char(b);
            else
                RtfWriterDetail::AppendHexByte(out, b);
        } else if (charset == 2 && u >= 0x20) {
            // any other character in a symbol font: its bytes would read as symbols
            AppendRtfWord(out, "u", u > 32767 ? int(u) - 65536 : int(u));
            out += '?';
        } else if (u < 0x20) {
            // other control characters are dropped
        } else if (u < 0x80) {
            out += char(u);
        } else {
            const int ansi = (charset == 0 || charset == 1) ? zk::CharToAnsi(c) : -1;
            if (ansi >= 0x80) {
                RtfWriterDetail::AppendHexByte(out, ansi);
            } else {
                AppendRtfWord(out, "u", u > 32767 ? int(u) - 65536 : int(u));
                out += '?';
            }
        }
    }
}

}  // namespace zk::rtf

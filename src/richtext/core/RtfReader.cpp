/*
 * Builds a QTextDocument from RTF bytes in one forward pass. Read clears the target, then hands
 * text without the RTF header to a plain path and the rest to a Reader, which keeps the current
 * group's formatting in cur_ and that of the outer groups on stack_. Words change this state or
 * end a paragraph, cell or row; characters go through put, which collects runs of equal format for
 * cursor_. A paragraph break waits in pendingPar_ until content follows, and tables grow as rows
 * and cells appear. Page setup, info and user properties are stored at the end.
 */
#include "richtext/core/RtfReader.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "base/core/AnsiCodec.h"
#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfCharacterWords.h"
#include "richtext/core/RtfCodePages.h"
#include "richtext/core/RtfDocumentProps.h"
#include "richtext/core/RtfFontTable.h"
#include "richtext/core/RtfTokenizer.h"
#include "richtext/core/TableCells.h"
#include "richtext/core/WmfBild.h"

namespace zk::rtf {

namespace RtfReaderDetail {

// Lengths beyond 22 inches are clamped, as word processors do.
constexpr int kMaxTwips = 31680;
constexpr int kMaxTabStops = 64;
constexpr int kMaxColumns = 63;
// A frame line without \brdrw, and the widest line kept.
constexpr int kThinLineTwips = 10;
constexpr int kMaxLineTwips = 255;
constexpr int kMaxTableEntries = 4096;  // fonts and colours
constexpr int kMaxUcSkip = 16;
// Field instructions, property names and values, info texts.
constexpr qsizetype kMaxShortText = 1024;
constexpr int kMaxUserProps = 256;

// Where the content of the current group goes; a child group inherits it. word() compares with >=
// Info to tell text from collected values, so the order is part of the logic and a new value has
// to stand on the right side of Info.
enum class Dest {
    Text,
    FontTable,
    ColorTable,
    Skip,
    Info,       // this and the ones below read no text into the document
    FieldInst,  // the instruction of a field: collected, never run
    InfoTitle,
    InfoAuthor,
    InfoCreated,
    InfoRevised,
    UserProps,
    PropName,
    PropValue,
    Pict,  // a picture: its hex data, its kind and size
};

// Equality decides where a run of text ends. The occurrence number is part of it, so two results
// of the same merge field that follow each other directly stay two runs.
struct CharState : RtfCharProps {
    QString field;     // inside the result of the merge field of that name
    int fieldKey = 0;  // its occurrence
    bool operator==(const CharState&) const = default;
};

// A stop as \tx gives it; the stops stay in source order until applyBlockFormat() sorts them.
struct TabStop {
    int twips = 0;
    QTextOption::TabType type = QTextOption::LeftTab;
};

// Paragraph properties in twips. They reach the block when the paragraph or cell ends, so a word
// such as \qc counts for the whole paragraph even if it stands after some of its text.
struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int firstIndent = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<TabStop> tabs;
    // Set by \tqr, \tqc or \tqdec and used up by the next \tx.
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    bool inTable = false;
    bool pageBreakBefore = false;
};

// Copied whole at an opening brace and restored at the closing one, which is how RTF limits
// formatting to a group. The three field members are the exception: run() clears them for the
// child, so that closeField() runs for the \field group alone and not for groups inside it.
struct GroupState {
    Dest dest = Dest::Text;
    CharState chars;
    ParaState para;
    int ucSkip = 1;
    bool fieldGroup = false;  // a \field group
    QString mergeName;        // of a \field group: its MERGEFIELD's name
    int mergeKey = 0;         // of a \field group: the occurrence its result got
};

// One cell of a row definition (\trowd ... \cellx): its right edge, its
// frame lines (top, left, bottom, right; -1 none given) and its inner
// distances (-1 none given), in twips.
struct CellDef {
    int right = 0;
    std::array<int, 4> border{-1, -1, -1, -1};
    int padLeft = -1;
    int padRight = -1;
};

struct TimeParts {
    int yr = 0, mo = 0, dy = 0, hr = 0, min = 0;
};

// The name of a MERGEFIELD instruction ("MERGEFIELD name \* MERGEFORMAT",
// the name possibly quoted); empty for any other field.
QString MergeFieldName(const QString& instruction) {
    const QString text = instruction.trimmed();
    static const QString kWord = QStringLiteral("MERGEFIELD");
    if (!text.startsWith(kWord, Qt::CaseInsensitive)) return {};
    QString rest = text.mid(kWord.size());
    // The word has to be followed by a blank: MERGEFIELDX is some other field and gives no name.
    if (rest.isEmpty() || !rest.front().isSpace()) return {};
    rest = rest.trimmed();
    QString name;
    if (rest.startsWith(QLatin1Char('"'))) {
        const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
        // In "Ort" with its quotes the closing one is at index 4, so 3 characters are taken from
        // index 1. Without a closing quote, -1 takes the rest.
        name = rest.mid(1, end < 0 ? -1 : end - 1);
    } else {
        // An unquoted name also ends at a backslash, so a switch written directly behind it, as in
        // Ort\*, doesn't become part of the name.
        qsizetype end = 0;
        while (end < rest.size() && !rest[end].isSpace() && rest[end] != QLatin1Char('\\')) ++end;
        name = rest.left(end);
    }
    return name.trimmed();
}

QDateTime ToDateTime(const TimeParts& t) {
    const QDate date(t.yr, t.mo, t.dy);
    // A group that lacks year, month or day leaves a zero there, which is no valid date; it gives
    // a null QDateTime, as does 31 February.
    if (!date.isValid()) return {};
    return QDateTime(date, QTime(std::clamp(t.hr, 0, 23), std::clamp(t.min, 0, 59)));
}

int ClampTwips(int v) { return std::clamp(v, -kMaxTwips, kMaxTwips); }

// Reads one RTF text into one document. It holds references to both, so they must outlive it, and
// its state isn't reset between runs: use a new Reader for each text.
class Reader {
public:
    Reader(const QByteArray& data, QTextDocument& doc) : data_(data), doc_(doc), cursor_(&doc) {}
    RtfReadResult run();

private:
    void fail(const QString& text, qsizetype at);
    void word(const RtfToken& t);
    bool charWord(std::string_view w, const RtfToken& t);
    bool destinationWord(std::string_view w);
    bool infoWord(std::string_view w, const RtfToken& t);
    void pictWord(std::string_view w, const RtfToken& t);
    void pictByte(unsigned char b);
    void insertPicture();
    QImage pictureImage() const;
    bool pageWord(std::string_view w, const RtfToken& t);
    void closeField();
    void finishDocumentProps();
    bool paraWord(std::string_view w, const RtfToken& t);
    void symbol(const RtfToken& t);
    void byte(unsigned char b, bool hex);
    void put(QChar c);
    bool groupClose();

    // the document
    int codePage() const;
    QTextCharFormat charFormat(const CharState& s) const;
    void flushText();
    void ensureParagraph();
    void applyBlockFormat();
    void endParagraph();
    void markEmptyBlock();
    void pageBreak();
    void enterTableCell();
    void leaveTable();
    void endCell();
    void endRow();
    void setColumnWidths();
    bool cellWord(std::string_view w, const RtfToken& t);
    void applyCellFormat();

    // font and colour tables
    void commitColour();

    const QByteArray& data_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    RtfReadResult result_;

    GroupState cur_;
    std::vector<GroupState> stack_;
    // True directly after an opening brace, and still after \*: the place where a word can name a
    // destination.
    bool groupStart_ = false;
    // Set by \* for the next token; an unknown word then makes the whole group skipped.
    bool starred_ = false;
    int skipChars_ = 0;

    int deff_ = 0;
    int docCodePage_ = 1252;
    RtfFontTable fonts_;
    QList<QColor> colours_;

    int red_ = 0, green_ = 0, blue_ = 0;
    // Tells an entry with colour words from an empty one, which stays an invalid QColor and sets
    // no colour.
    bool colourSet_ = false;

    // Characters not yet in the document, all in the format of pendingChars_. Code that moves
    // cursor_ or inserts anything else has to call flushText() first, or this text lands in the
    // wrong place.
    QString pendingText_;
    CharState pendingChars_;
    // A paragraph has ended but the next block isn't inserted yet. Without the delay a text that
    // ends in \par would get an extra empty paragraph at its end.
    bool pendingPar_ = false;
    bool breakPending_ = false;  // the next paragraph starts on a new page
    bool breakBlock_ = false;    // the current paragraph starts on a new page

    QString fieldInst_;
    int fieldSerial_ = 0;
    int fieldTextKey_ = 0;  // the occurrence whose result last got text

    PageSetup page_;
    bool havePage_ = false;
    DocumentInfo info_;
    bool haveInfo_ = false;
    TimeParts time_;
    // The picture being read: PNG and JPEG pictures and Windows metafiles
    // are shown (another kind is stepped over).
    struct PictState {
        const char* format = nullptr;       // "PNG", "JPG", "WMF"; nullptr: not shown
        int widthGoal = 0, heightGoal = 0;  // twips
        int width = 0, height = 0;          // a metafile's size in 0.01 mm
        int scaleX = 100, scaleY = 100;
        QByteArray data;
        // The first hex digit of a byte while its second is awaited; -1 when there is none.
        int nibble = -1;
    } pict_;
    int pictures_ = 0;
    QList<UserProperty> userProps_;
    QString propName_;
    QString propValue_;

    // The table being filled, nullptr outside of one. row_ and col_ name the cell that the next
    // table content goes to.
    QTextTable* table_ = nullptr;
    int row_ = 0;
    int col_ = 0;
    // False after \row: the next cell content then appends a row.
    bool rowOpen_ = false;
    // True while cursor_ stands in the cell at row_ and col_; false after \cell, until the next
    // cell is entered.
    bool cellEntered_ = false;
    std::vector<CellDef> cellx_;  // the cells of the current row definition
    CellDef cellDef_;             // the cell being defined
    int borderSide_ = -1;         // the side that \brdrw and \brdrnone set
    int rowLeft_ = 0;             // \trleft
    int rowTableNumber_ = 0;      // {\*\zktablenumber N}
};

// The first error stays: later calls change nothing, so callers may report follow-up errors
// without a check.
void Reader::fail(const QString& text, qsizetype at) {
    if (result_.ok) {
        result_.ok = false;
        result_.error = text;
        result_.offset = at;
    }
}

RtfReadResult Reader::run() {
    RtfTokenizer tokens(data_);
    tokens.next();  // the brace of the outer group ({\rtf was checked by the caller)
    bool closed = false;
    for (RtfToken t = tokens.next(); t.kind != RtfToken::End; t = tokens.next()) {
        if (t.kind == RtfToken::GroupOpen) {
            skipChars_ = 0;
            // Reading stops here, but what was read so far is still flushed below and kept in the
            // document.
            if (int(stack_.size()) >= kMaxGroupDepth) {
                fail(QStringLiteral("groups nested too deeply"), t.offset);
                break;
            }
            stack_.push_back(cur_);
            cur_.fieldGroup = false;
            cur_.mergeName.clear();
            cur_.mergeKey = 0;
            groupStart_ = true;
            starred_ = false;
            continue;
        }
        if (t.kind == RtfToken::GroupClose) {
            skipChars_ = 0;
            groupStart_ = false;
            starred_ = false;
            if (groupClose()) {
                closed = true;
                break;
            }
            continue;
        }
        const bool atStart = groupStart_;
        groupStart_ = false;
        if (skipChars_ > 0) {  // the stand-in characters after \u
            --skipChars_;
            continue;
        }
        switch (t.kind) {
            case RtfToken::Word:
                // This test comes before the general one for starred words, which would skip the
                // group without taking its number. A negative number becomes 0, which stands for
                // none.
                if (starred_ && cur_.dest == Dest::Text && t.word == kTableNumberWord) {
                    // the number a text server gave the table of this row
                    if (!t.badParam) rowTableNumber_ = std::max(t.param, 0);
                    cur_.dest = Dest::Skip;
                } else if ((atStart || starred_) && cur_.dest != Dest::Skip && destinationWord(t.word)) {
                    // a destination of ours
                } else if ((atStart || starred_) && cur_.dest != Dest::Skip &&
                           (starred_ || zk::rtf::IsSkippedDestination(t.word))) {
                    cur_.dest = Dest::Skip;
                } else {
                    word(t);
                }
                break;
            case RtfToken::Symbol:
                if (t.symbol == '*' && atStart) {
                    // The word after the star still counts as the group's first. The continue is
                    // needed too: leaving the switch normally would clear starred_ at the end of
                    // the loop.
                    starred_ = true;
                    groupStart_ = true;
                    continue;
                }
                symbol(t);
                break;
            case RtfToken::Hex: byte(t.byte, true); break;
            case RtfToken::Text: byte(t.byte, false); break;
            default: break;
        }
        starred_ = false;
    }
    if (closed) {  // only blanks may follow the outer group
        for (RtfToken t = tokens.next(); t.kind != RtfToken::End; t = tokens.next()) {
            if (t.kind != RtfToken::Text || (t.byte != ' ' && t.byte != '\t')) {
                fail(QStringLiteral("data after the end of the document"), t.offset);
                break;
            }
        }
    }
    // The tokenizer's error replaces a recorded one that lies further on, since the earlier place
    // is the likelier cause. Setting ok back to true is what lets fail() write again.
    if (tokens.failed() && (result_.ok || tokens.errorOffset() < result_.offset)) {
        result_.ok = true;
        fail(tokens.error(), tokens.errorOffset());
    }
    if (!closed) fail(QStringLiteral("the document ends inside a group"), data_.size());
    flushText();
    finishDocumentProps();
    // Text after the last \par has had no paragraph end, so its format is applied here. With
    // pendingPar_ set, the last paragraph already got its format, and cur_ may have changed since.
    if (!pendingPar_) applyBlockFormat();
    return result_;
}

// Ends the current group and returns true when it was the outer one. Work that needs the closing
// group's own state comes before the pop, work for the surrounding group after it.
bool Reader::groupClose() {
    if (cur_.dest == Dest::FontTable) fonts_.groupClose();  // an entry without ";"
    if (cur_.fieldGroup) closeField();
    const Dest closing = cur_.dest;
    // A group nested in the same destination doesn't end it: {\staticval {\b A}B} collects AB and
    // stores it once, when the \staticval group itself closes.
    const bool parentSame = !stack_.empty() && stack_.back().dest == closing;
    if (!parentSame) {
        if (closing == Dest::InfoCreated) info_.created = ToDateTime(time_);
        if (closing == Dest::InfoRevised) info_.revised = ToDateTime(time_);
        // A value without a name is dropped, and so are properties beyond the limit.
        if (closing == Dest::PropValue && !propName_.isEmpty() && userProps_.size() < kMaxUserProps)
            userProps_.append({propName_, propValue_});
    }
    // cur_ stays as it is, since run() still takes the last paragraph's format from it.
    if (stack_.empty()) return true;
    cur_ = stack_.back();
    stack_.pop_back();
    // The test needs the restored state: a group inside \pict returns to Dest::Pict and must not
    // insert a picture that is still being read.
    if (closing == Dest::Pict && cur_.dest == Dest::Text) insertPicture();
    // The name goes to the surrounding \field group, where a following \fldrslt finds it through
    // stack_.back().
    if (closing == Dest::FieldInst && cur_.dest != Dest::FieldInst && cur_.fieldGroup)
        cur_.mergeName = MergeFieldName(fieldInst_).left(kMaxShortText);
    return false;
}

// The destinations read here rather than stepped over. A field's result is
// read as text in every case; only a MERGEFIELD's result becomes a field run.
bool Reader::destinationWord(std::string_view w) {
    const Dest d = cur_.dest;
    if (w == "pict" && d == Dest::Text) {
        cur_.dest = Dest::Pict;
        // pict_ outlives the group, so the kind, size and data of the picture before have to go.
        pict_ = PictState{};
        return true;
    }
    // The destination stays Text, so that the \pict inside is accepted. The \nonshppict group with
    // the same picture is in the skip list, which avoids showing it twice.
    if (w == "shppict" && d == Dest::Text) return true;  // the picture inside is read
    if (w == "field" && d == Dest::Text) {
        cur_.fieldGroup = true;
        cur_.mergeName.clear();
        cur_.mergeKey = 0;
        return true;
    }
    if (w == "fldinst" && d == Dest::Text) {
        cur_.dest = Dest::FieldInst;
        fieldInst_.clear();
        return true;
    }
    if (w == "fldrslt" && d == Dest::Text) {
        // The parent is the \field group, and its name is known only if \fldinst came first. The
        // result gets a new occurrence number, also noted in the parent so that closeField() can
        // see whether text arrived under it.
        if (!stack_.empty() && stack_.back().fieldGroup && !stack_.back().mergeName.isEmpty()) {
            stack_.back().mergeKey = ++fieldSerial_;
            cur_.chars.field = stack_.back().mergeName;
            cur_.chars.fieldKey = fieldSerial_;
        }
        return true;
    }
    if (w == "info" && d == Dest::Text) {
        cur_.dest = Dest::Info;
        haveInfo_ = true;
        return true;
    }
    if (w == "userprops" && d == Dest::Text) {
        cur_.dest = Dest::UserProps;
        return true;
    }
    // Each named group inside \info is claimed here, so the text of one that isn't kept, such as
    // \subject, is skipped.
    if (d == Dest::Info) {
        if (w == "title")
            cur_.dest = Dest::InfoTitle;
        else if (w == "author")
            cur_.dest = Dest::InfoAuthor;
        else if (w == "creatim")
            cur_.dest = Dest::InfoCreated;
        else if (w == "revtim")
            cur_.dest = Dest::InfoRevised;
        else
            cur_.dest = Dest::Skip;
        // Both dates are collected in time_; without the reset the second could take over parts of
        // the first.
        if (cur_.dest == Dest::InfoCreated || cur_.dest == Dest::InfoRevised) time_ = TimeParts{};
        return true;
    }
    if (d == Dest::UserProps) {
        if (w == "propname") {
            cur_.dest = Dest::PropName;
            propName_.clear();
        } else if (w == "staticval") {
            cur_.dest = Dest::PropValue;
            propValue_.clear();
        } else {
            cur_.dest = Dest::Skip;
        }
        return true;
    }
    return false;
}

// A MERGEFIELD without a result (or an empty one) still is a field: it shows
// its name until the merge gives it a value.
void Reader::closeField() {
    // Runs before the pop, while cur_ is still the \field group. Other fields have no name here
    // and add nothing.
    if (cur_.mergeName.isEmpty() || cur_.dest != Dest::Text) return;
    // The result of this occurrence was the last to get text, so it needs no name in its place.
    if (cur_.mergeKey != 0 && fieldTextKey_ == cur_.mergeKey) return;
    // put() takes the format from cur_.chars, so the field is entered there while the name is
    // written and then taken out again.
    const CharState outer = cur_.chars;
    cur_.chars.field = cur_.mergeName;
    cur_.chars.fieldKey = cur_.mergeKey != 0 ? cur_.mergeKey : ++fieldSerial_;
    for (const QChar c : cur_.mergeName) put(c);
    cur_.chars = outer;
}

// Takes the parts of a date into time_; words of other destinations and words such as \sec are
// refused and so passed over. A month or day clamped to 0 makes the whole date null in
// ToDateTime().
bool Reader::infoWord(std::string_view w, const RtfToken& t) {
    if (cur_.dest != Dest::InfoCreated && cur_.dest != Dest::InfoRevised) return false;
    if (w == "yr")
        time_.yr = std::clamp(t.param, 0, 9999);
    else if (w == "mo")
        time_.mo = std::clamp(t.param, 0, 12);
    else if (w == "dy")
        time_.dy = std::clamp(t.param, 0, 31);
    else if (w == "hr")
        time_.hr = std::clamp(t.param, 0, 23);
    else if (w == "min")
        time_.min = std::clamp(t.param, 0, 59);
    else
        return false;
    return true;
}

bool Reader::pageWord(std::string_view w, const RtfToken& t) {
    int* into = nullptr;
    if (w == "paperw")
        into = &page_.paperWidth;
    else if (w == "paperh")
        into = &page_.paperHeight;
    else if (w == "margl")
        into = &page_.marginLeft;
    else if (w == "margr")
        into = &page_.marginRight;
    else if (w == "margt")
        into = &page_.marginTop;
    else if (w == "margb")
        into = &page_.marginBottom;
    if (!into) return false;
    *into = std::clamp(t.param, 0, kMaxTwips);
    // One word is enough to store the whole page setup: \paperw12240 alone gives that width with
    // the default height of 16838 and the default margins.
    havePage_ = true;
    return true;
}

// Stores what the text really contained; Read() has removed the earlier values. A property name
// that comes twice ends up with its later value.
void Reader::finishDocumentProps() {
    if (havePage_) SetPageSetup(doc_, page_);
    if (haveInfo_) SetDocumentInfo(doc_, info_);
    for (const UserProperty& p : userProps_) SetUserProperty(doc_, p.first, p.second);
}

// The destination decides first, then the word itself. The helpers in the conditions return true
// for a word they have handled, which explains the empty branches; a word that none of them takes
// is ignored.
void Reader::word(const RtfToken& t) {
    const std::string_view w = t.word;
    if (t.badParam || cur_.dest == Dest::Skip) return;
    if (cur_.dest == Dest::Pict) {
        pictWord(w, t);
        return;
    }
    if (cur_.dest >= Dest::Info) {
        if (w == "u") {
            int code = t.param;
            if (code < 0) code += 65536;
            if (code >= 0 && code <= 0xFFFF) put(QChar(char16_t(code)));
            skipChars_ = cur_.ucSkip;
        } else {
            infoWord(w, t);
        }
        return;
    }
    if (w == "u") {
        int code = t.param;
        if (code < 0) code += 65536;
        if (code >= 0 && code <= 0xFFFF) put(QChar(char16_t(code)));
        skipChars_ = cur_.ucSkip;
        return;
    }
    if (w == "uc") {
        cur_.ucSkip = std::clamp(t.param, 0, kMaxUcSkip);
        return;
    }
    if (cur_.dest == Dest::FontTable) {
        fonts_.word(w, t.param);
        return;
    }
    if (cur_.dest == Dest::ColorTable) {
        const int v = std::clamp(t.param, 0, 255);
        if (w == "red")
            red_ = v;
        else if (w == "green")
            green_ = v;
        else if (w == "blue")
            blue_ = v;
        else
            return;
        colourSet_ = true;
        return;
    }
    if (w == "fonttbl") {
        cur_.dest = Dest::FontTable;
        fonts_.start();
    } else if (w == "colortbl") {
        cur_.dest = Dest::ColorTable;
        red_ = green_ = blue_ = 0;
        colourSet_ = false;
    } else if (w == "ansi" || w == "mac" || w == "pc") {
        docCodePage_ = 1252;
    } else if (w == "pca") {
        docCodePage_ = 850;
    } else if (w == "ansicpg") {
        docCodePage_ = SupportedCodePage(t.param);
    } else if (w == "deff") {
        deff_ = t.param;
    } else if (w == "par" || w == "sect") {
        endParagraph();
    } else if (w == "line" || w == "nestrow") {
        // Nested tables aren't built: their cells become text separated by tabs and their rows
        // become lines within the surrounding cell.
        put(QChar::LineSeparator);
    } else if (w == "tab" || w == "nestcell") {
        put(QLatin1Char('\t'));
    } else if (w == "page") {
        pageBreak();
    } else if (w == "cell") {
        endCell();
    } else if (w == "row") {
        endRow();
    } else if (cellWord(w, t)) {
    } else if (w == "plain") {
        const QString field = cur_.chars.field;
        const int key = cur_.chars.fieldKey;
        cur_.chars = CharState{};
        cur_.chars.field = field;  // the field's result goes on to its end
        cur_.chars.fieldKey = key;
    } else if (pageWord(w, t)) {
    } else if (w == "pard") {
        // This clears the tab stops and \intbl as well, so a table paragraph after \pard needs its
        // own \intbl to stay in the table.
        cur_.para = ParaState{};
    } else if (const std::optional<QChar> c = SpecialCharacter(w)) {
        put(*c);
    } else if (!charWord(w, t)) {
        paraWord(w, t);
    }
}

bool Reader::charWord(std::string_view w, const RtfToken& t) { return ApplyCharacterWord(cur_.chars, w, t); }

bool Reader::paraWord(std::string_view w, const RtfToken& t) {
    ParaState& p = cur_.para;
    if (w == "ql") {
        p.alignment = Qt::AlignLeft;
    } else if (w == "qr") {
        p.alignment = Qt::AlignRight;
    } else if (w == "qc") {
        p.alignment = Qt::AlignHCenter;
    } else if (w == "qj" || w == "qd") {
        p.alignment = Qt::AlignJustify;
    } else if (w == "fi") {
        p.firstIndent = ClampTwips(t.param);
    } else if (w == "li" || w == "lin") {
        p.leftIndent = ClampTwips(t.param);
    } else if (w == "ri" || w == "rin") {
        p.rightIndent = ClampTwips(t.param);
    } else if (w == "sb") {
        p.spaceBefore = std::clamp(t.param, 0, kMaxTwips);
    } else if (w == "sa") {
        p.spaceAfter = std::clamp(t.param, 0, kMaxTwips);
    } else if (w == "tqr") {
        p.nextTabType = QTextOption::RightTab;
    } else if (w == "tqc") {
        p.nextTabType = QTextOption::CenterTab;
    } else if (w == "tqdec") {
        p.nextTabType = QTextOption::DelimiterTab;
    } else if (w == "tx") {
        // Stops beyond the limit are dropped. The type goes back to left after each \tx:
        // \tqr\tx5000\tx7000 gives a right stop at 5000 and a left one at 7000.
        if (int(p.tabs.size()) < kMaxTabStops)
            p.tabs.push_back({std::clamp(t.param, 0, kMaxTwips), p.nextTabType});
        p.nextTabType = QTextOption::LeftTab;
    } else if (w == "tb") {
        p.nextTabType = QTextOption::LeftTab;  // bar tabs are not kept
    } else if (w == "intbl") {
        p.inTable = true;
    } else if (w == "pagebb") {
        p.pageBreakBefore = true;
    } else {
        return false;  // not ours: ignored
    }
    return true;
}

// A backslash directly before a line end means the same as \par; other symbols either stand for a
// character or are ignored.
void Reader::symbol(const RtfToken& t) {
    if (const std::optional<QChar> c = SymbolCharacter(t.symbol))
        put(*c);
    else if ((t.symbol == '\r' || t.symbol == '\n') && cur_.dest == Dest::Text)
        endParagraph();
}

// Decides by destination what a byte means. Text is decoded in the code page of its font, while
// field instructions, info texts and properties have no font of their own and use the document's.
void Reader::byte(unsigned char b, bool hex) {
    switch (cur_.dest) {
        case Dest::Skip: return;
        case Dest::Pict:
            // Picture data are bare hex digits, two to a byte, so a \'hh has no place among them.
            if (!hex) pictByte(b);
            return;
        case Dest::ColorTable:
            if (!hex && b == ';') commitColour();
            return;
        case Dest::FontTable: fonts_.byte(b, hex, docCodePage_); return;
        case Dest::Text:
            // Raw line ends only break up the source and are no text; paragraphs end with \par.
            if (!hex && b < 0x20 && b != '\t') return;
            put(DecodeByte(codePage(), b));
            return;
        default:
            if (!hex && b < 0x20) return;
            put(DecodeByte(docCodePage_, b));
            return;
    }
}

void Reader::put(QChar c) {
    if (cur_.dest == Dest::FontTable) {
        fonts_.put(c);
        return;
    }
    QString* shortText = nullptr;
    switch (cur_.dest) {
        case Dest::FieldInst: shortText = &fieldInst_; break;
        case Dest::InfoTitle: shortText = &info_.title; break;
        case Dest::InfoAuthor: shortText = &info_.author; break;
        case Dest::PropName: shortText = &propName_; break;
        case Dest::PropValue: shortText = &propValue_; break;
        default: break;
    }
    if (shortText) {
        // Characters beyond the limit are dropped without an error, so a long title is cut.
        if (shortText->size() < kMaxShortText && c.unicode() >= 0x20) *shortText += c;
        return;
    }
    if (cur_.dest != Dest::Text) return;
    // Control characters other than the tab, and the markers Qt keeps for its
    // own block and frame structure, are no text.
    const char16_t u = c.unicode();
    if ((u < 0x20 && u != '\t') || u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1 ||
        u == QChar::ObjectReplacementCharacter)
        return;
    // Has to come before the character is added: it may insert the waiting block or move cursor_
    // into another cell, and flushes the older text at the old place first.
    ensureParagraph();
    // A change of format closes the run. Comparing here rather than at each format word means that
    // \b\b0 without text between them splits nothing.
    if (!pendingText_.isEmpty() && !(pendingChars_ == cur_.chars)) flushText();
    if (pendingText_.isEmpty()) pendingChars_ = cur_.chars;
    pendingText_ += c;
    // Lets closeField() see that this occurrence has text of its own.
    if (cur_.chars.fieldKey != 0) fieldTextKey_ = cur_.chars.fieldKey;
}

// The format stays null for a kind that isn't named here, and pictByte() then stores nothing. The
// limit of 100000 keeps width * 1440 in insertPicture() at 144,000,000 at most, which fits an int.
void Reader::pictWord(std::string_view w, const RtfToken& t) {
    if (w == "pngblip")
        pict_.format = "PNG";
    else if (w == "jpegblip")
        pict_.format = "JPG";
    else if (w == "wmetafile")
        pict_.format = "WMF";
    else if (w == "picw")
        pict_.width = std::clamp(t.param, 0, 100000);
    else if (w == "pich")
        pict_.height = std::clamp(t.param, 0, 100000);
    else if (w == "picwgoal")
        pict_.widthGoal = std::max(t.param, 0);
    else if (w == "pichgoal")
        pict_.heightGoal = std::max(t.param, 0);
    else if (w == "picscalex")
        pict_.scaleX = std::clamp(t.param, 1, 1000);
    else if (w == "picscaley")
        pict_.scaleY = std::clamp(t.param, 1, 1000);
}

void Reader::pictByte(unsigned char b) {
    int v = -1;
    if (b >= '0' && b <= '9') v = b - '0';
    if (b >= 'a' && b <= 'f') v = b - 'a' + 10;
    if (b >= 'A' && b <= 'F') v = b - 'A' + 10;
    if (v < 0 || !pict_.format) return;  // blanks and line ends between the digits
    // The first digit is the high half: 4 and then D give 0x4D. A single digit left over at the
    // end is dropped.
    if (pict_.nibble < 0) {
        pict_.nibble = v;
    } else {
        pict_.data += char((pict_.nibble << 4) | v);
        pict_.nibble = -1;
    }
}

// A picture the reader can show goes in where it stood, at its size.
void Reader::insertPicture() {
    // Nothing is touched before the picture is known to be usable: one that can't be shown leaves
    // neither an empty paragraph nor a resource.
    if (!pict_.format || pict_.data.isEmpty()) return;
    const QImage image = pictureImage();
    pict_.data.clear();
    if (image.isNull()) return;
    // A metafile without a goal shows at its own size (drawn at 300 dpi).
    const bool metafile = std::strcmp(pict_.format, "WMF") == 0;
    // \picw of a metafile is in 0.01 mm, so 2540, one inch, gives 1440 twips. Without it the drawn
    // image counts: 300 pixels at 300 dpi are 96 units. Other pictures take one unit per pixel.
    const double eigenB =
        metafile ? (pict_.width > 0 ? TwipsToUnits(pict_.width * 1440 / 2540) : image.width() * 96.0 / 300)
                 : image.width();
    const double eigenH =
        metafile ? (pict_.height > 0 ? TwipsToUnits(pict_.height * 1440 / 2540) : image.height() * 96.0 / 300)
                 : image.height();
    const double w = pict_.widthGoal > 0 ? TwipsToUnits(pict_.widthGoal) : eigenB;
    const double h = pict_.heightGoal > 0 ? TwipsToUnits(pict_.heightGoal) : eigenH;
    // The counter gives each picture of this read its own resource name, starting with rtfpict:1.
    const QString name = QStringLiteral("rtfpict:%1").arg(++pictures_);
    doc_.addResource(QTextDocument::ImageResource, QUrl(name), QVariant(image));
    ensureParagraph();
    // Text collected so far stands before the picture and has to be inserted first.
    flushText();
    QTextImageFormat f;
    f.setName(name);
    // The scale is in percent and applies to the goal size as well: a goal of 2000 twips at 50
    // shows at the width of 1000.
    f.setWidth(w * pict_.scaleX / 100.0);
    f.setHeight(h * pict_.scaleY / 100.0);
    cursor_.insertImage(f);
}

// A metafile is drawn at 300 dpi of its shown size: the goal, else its own
// size in 0.01 mm, else the size its header gives.
QImage Reader::pictureImage() const {
    if (std::strcmp(pict_.format, "WMF") != 0) return QImage::fromData(pict_.data, pict_.format);
    constexpr double kDpi = 300;
    QSize pixel;
    // Both sides are needed for a size to count. A goal of 2880 twips gives 600 pixels, an own
    // size of 2540 gives 300; adding 0.5 rounds to the nearest pixel. Otherwise pixel stays
    // invalid.
    if (pict_.widthGoal > 0 && pict_.heightGoal > 0)
        pixel = QSize(int(pict_.widthGoal * kDpi / 1440 + 0.5), int(pict_.heightGoal * kDpi / 1440 + 0.5));
    else if (pict_.width > 0 && pict_.height > 0)
        pixel = QSize(int(pict_.width * kDpi / 2540 + 0.5), int(pict_.height * kDpi / 2540 + 0.5));
    return zk::richtext::WmfZeichnen(pict_.data, kDpi, pixel).bild;
}

// Called for each semicolon, an empty entry included, so that the index in colours_ remains the
// number used by \cf. Skipping the usual empty first entry would shift all the others by one.
void Reader::commitColour() {
    if (colours_.size() < kMaxTableEntries)
        colours_.append(colourSet_ ? QColor(red_, green_, blue_) : QColor());
    red_ = green_ = blue_ = 0;
    colourSet_ = false;
}

int Reader::codePage() const {
    // Text before any \f has the font -1 and is read in the font that \deff names.
    return fonts_.codePage(cur_.chars.font < 0 ? deff_ : cur_.chars.font, docCodePage_);
}

// Translates the RTF properties of a run to Qt's. Font and colour numbers are looked up here, when
// the run is written, so the tables must have been read by then; a number that isn't found sets
// nothing.
QTextCharFormat Reader::charFormat(const CharState& s) const {
    QTextCharFormat f;
    if (const RtfFontEntry* font = fonts_.find(s.font < 0 ? deff_ : s.font)) {
        if (!font->name.isEmpty()) f.setFontFamilies(QStringList{font->name});
        if (font->charset > 0) f.setProperty(kFontCharset, font->charset);
    }
    // \fs counts half points: 24 gives 12 pt.
    f.setFontPointSize(s.halfPoints / 2.0);
    if (s.bold) f.setFontWeight(QFont::Bold);
    if (s.italic) f.setFontItalic(true);
    if (s.strike) f.setFontStrikeOut(true);
    SetUnderline(f, s.underline);
    // Entry 0 stands for the default colour, so it sets none, just like an empty entry or a number
    // beyond the table.
    if (s.colour > 0 && s.colour < colours_.size() && colours_[s.colour].isValid())
        f.setForeground(colours_[s.colour]);
    if (s.highlight > 0 && s.highlight < colours_.size() && colours_[s.highlight].isValid())
        f.setBackground(colours_[s.highlight]);
    if (s.vertical == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (s.vertical == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (!s.field.isEmpty()) {
        f.setProperty(kFieldName, s.field);
        f.setProperty(kFieldKey, s.fieldKey);
    }
    return f;
}

void Reader::flushText() {
    if (pendingText_.isEmpty()) return;
    // The format is that of pendingChars_, because cur_.chars may already belong to the text that
    // follows.
    cursor_.insertText(pendingText_, charFormat(pendingChars_));
    pendingText_.clear();
}

// To be called before any content is added. The table step comes first because entering a cell or
// leaving the table provides a block of its own and clears pendingPar_; the waiting block is
// inserted only if that didn't happen.
void Reader::ensureParagraph() {
    if (cur_.para.inTable)
        enterTableCell();
    else if (table_)
        leaveTable();
    if (pendingPar_) {
        flushText();
        cursor_.insertBlock();
        pendingPar_ = false;
        // A break asked for by \page passes from the waiting paragraph to the one that now begins.
        breakBlock_ = breakPending_;
        breakPending_ = false;
    }
}

// Gives the block at cursor_ the paragraph state of the current group. Each property is set, also
// to its default, since a new block starts with the format of the one before it.
void Reader::applyBlockFormat() {
    const ParaState& p = cur_.para;
    QTextBlockFormat f = cursor_.blockFormat();
    f.setAlignment(p.alignment);
    f.setTextIndent(TwipsToUnits(p.firstIndent));
    f.setLeftMargin(TwipsToUnits(p.leftIndent));
    f.setRightMargin(TwipsToUnits(p.rightIndent));
    f.setTopMargin(TwipsToUnits(p.spaceBefore));
    f.setBottomMargin(TwipsToUnits(p.spaceAfter));
    std::vector<TabStop> stops = p.tabs;
    // The source may give stops in any order; those at the same position keep theirs.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TabStop& a, const TabStop& b) { return a.twips < b.twips; });
    QList<QTextOption::Tab> tabs;
    for (const TabStop& s : stops) {
        // Decimal stops align on the decimal comma of the German number format.
        const QChar delimiter = s.type == QTextOption::DelimiterTab ? QLatin1Char(',') : QChar();
        tabs.append(QTextOption::Tab(TwipsToUnits(s.twips), s.type, delimiter));
    }
    f.setTabPositions(tabs);
    f.setPageBreakPolicy(p.pageBreakBefore || breakBlock_ ? QTextFormat::PageBreak_AlwaysBefore
                                                          : QTextFormat::PageBreak_Auto);
    cursor_.setBlockFormat(f);
    // The break is used up, or the next paragraph would start on a new page too.
    breakBlock_ = false;
}

// ensureParagraph() comes first so that a \par without text makes a paragraph as well: a\par\par b
// gives a, an empty paragraph and b. The new block itself waits until something follows.
void Reader::endParagraph() {
    if (cur_.dest != Dest::Text) return;
    ensureParagraph();
    flushText();
    markEmptyBlock();
    applyBlockFormat();
    pendingPar_ = true;
}

// Call it after flushText(), since it looks at the block and not at pendingText_. length() counts
// the block's end too, so 1 means empty.
void Reader::markEmptyBlock() {
    // An empty paragraph keeps its font: it sets the height of the empty line.
    // In a table cell the block's format also holds the cell's: merged.
    if (cursor_.block().length() > 1) return;
    if (table_ && cellEntered_)
        cursor_.mergeBlockCharFormat(charFormat(cur_.chars));
    else
        cursor_.setBlockCharFormat(charFormat(cur_.chars));
}

void Reader::pageBreak() {
    if (cur_.dest != Dest::Text) return;
    ensureParagraph();
    flushText();
    if (cursor_.block().length() <= 1) {  // an empty paragraph starts the new page itself
        breakBlock_ = true;
        return;
    }
    endParagraph();
    // Set after endParagraph(), so that the paragraph just ended stays on its page;
    // ensureParagraph() hands the break to the next one.
    breakPending_ = true;
}

void Reader::setColumnWidths() {
    if (!table_ || cellx_.empty()) return;
    QTextTableFormat f = table_->format();
    // A row with fewer cells than the widths already set leaves them alone; one with as many or
    // more replaces them.
    if (f.columnWidthConstraints().size() > int(cellx_.size())) return;
    QList<QTextLength> widths;
    int left = rowLeft_;
    bool lines = false;
    for (const CellDef& d : cellx_) {
        // \cellx gives right edges, not widths: with \trleft100, the edges 2100 and 5100 give 2000
        // and 3000.
        widths.append(QTextLength(QTextLength::FixedLength, TwipsToUnits(std::max(d.right - left, 0))));
        // An edge that runs backwards gives width 0 and doesn't widen the next cell: 3000, 2000,
        // 4000 become 3000, 0, 1000.
        left = std::max(left, d.right);
        for (const int b : d.border) lines = lines || b >= 0;
    }
    while (widths.size() < table_->columns()) widths.append(QTextLength());
    f.setColumnWidthConstraints(widths);
    if (rowLeft_ != 0) f.setLeftMargin(TwipsToUnits(rowLeft_));
    if (rowTableNumber_ > 0) f.setProperty(kTableNumber, rowTableNumber_);
    table_->setFormat(f);
    if (lines) ShowCellLines(*table_);
}

// The row and cell definition words; \brdrw and \brdrnone belong to the
// cell side named last (a row's own lines, \trbrdr*, are not kept).
bool Reader::cellWord(std::string_view w, const RtfToken& t) {
    // Same order as CellDef::border and as kOrder in applyCellFormat(); the index found here is
    // used for both.
    static constexpr std::string_view kSides[] = {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"};
    // A definition stays in force until the next \trowd, so a row without one of its own takes
    // over the last.
    if (w == "trowd") {
        cellx_.clear();
        cellDef_ = CellDef{};
        borderSide_ = -1;
        rowLeft_ = 0;
        rowTableNumber_ = 0;
    } else if (w == "trleft") {
        rowLeft_ = std::clamp(t.param, 0, kMaxTwips);
    } else if (w == "cellx") {
        cellDef_.right = std::clamp(t.param, 0, kMaxTwips);
        // \cellx closes the definition of a cell: the words before it belong to this cell, and the
        // next starts empty. Cells beyond the limit are dropped.
        if (int(cellx_.size()) < kMaxColumns) cellx_.push_back(cellDef_);
        cellDef_ = CellDef{};
        borderSide_ = -1;
    } else if (const auto side = std::find(std::begin(kSides), std::end(kSides), w);
               side != std::end(kSides)) {
        borderSide_ = int(side - std::begin(kSides));
        // Naming a side already gives it a thin line; a following \brdrw15 makes it 15, and
        // \brdrnone makes it 0.
        cellDef_.border[size_t(borderSide_)] = kThinLineTwips;
    } else if (w.starts_with("trbrdr")) {
        // Without this, the \brdrw after a row line would change the cell side named before it.
        borderSide_ = -1;
    } else if (w == "brdrw") {
        if (borderSide_ >= 0) cellDef_.border[size_t(borderSide_)] = std::clamp(t.param, 0, kMaxLineTwips);
    } else if (w == "brdrnone") {
        if (borderSide_ >= 0) cellDef_.border[size_t(borderSide_)] = 0;
    } else if (w == "clpadl") {
        cellDef_.padLeft = std::clamp(t.param, 0, kMaxTwips);
    } else if (w == "clpadr") {
        cellDef_.padRight = std::clamp(t.param, 0, kMaxTwips);
    } else {
        return false;
    }
    return true;
}

// The definition of the current cell: its width, lines and distances.
void Reader::applyCellFormat() {
    // A cell without a definition keeps the format it has.
    if (col_ >= int(cellx_.size())) return;
    const CellDef& d = cellx_[size_t(col_)];
    const int left = col_ == 0 ? rowLeft_ : cellx_[size_t(col_) - 1].right;
    QTextTableCell cell = table_->cellAt(row_, col_);
    QTextTableCellFormat f = cell.format().toTableCellFormat();
    f.setProperty(kCellWidth, std::max(d.right - left, 0));
    constexpr CellSide kOrder[] = {CellSide::Top, CellSide::Left, CellSide::Bottom, CellSide::Right};
    // Sides that weren't given are left as they are, while 0 from \brdrnone is set expressly.
    for (size_t i = 0; i < 4; ++i)
        if (d.border[i] >= 0) SetCellBorder(f, kOrder[i], d.border[i]);
    if (d.padLeft >= 0) SetCellPaddingLeft(f, d.padLeft);
    if (d.padRight >= 0) SetCellPaddingRight(f, d.padRight);
    cell.setFormat(f);
}

// Brings cursor_ to the cell that the next content belongs to, creating the table, a row or
// columns as needed. It does nothing while a cell is open, so it can be called for each character.
void Reader::enterTableCell() {
    if (!table_) {
        flushText();
        // A table whose rows have no \cellx starts with one column and grows in the block below.
        table_ = cursor_.insertTable(1, std::max(1, int(cellx_.size())));
        pendingPar_ = false;  // the table follows the paragraph before it
        row_ = 0;
        col_ = 0;
        rowOpen_ = true;
        cellEntered_ = false;
        setColumnWidths();
    } else if (!rowOpen_) {
        flushText();
        // Rows are added when content comes and not at \row, so the last \row leaves no empty row
        // behind.
        table_->appendRows(1);
        row_ = table_->rows() - 1;
        col_ = 0;
        rowOpen_ = true;
        cellEntered_ = false;
        if (int(cellx_.size()) > table_->columns())
            table_->appendColumns(int(cellx_.size()) - table_->columns());
        setColumnWidths();
    }
    if (!cellEntered_) {
        // Collected text belongs to the old position and must go in before cursor_ moves.
        flushText();
        const int columns = table_->columns();
        // There are more \cell than \cellx. The table gets the missing columns, and once it has
        // kMaxColumns the further cells share the last one instead of being lost.
        if (col_ >= columns) {
            if (columns < kMaxColumns) {
                table_->appendColumns(col_ - columns + 1);
            } else {
                col_ = columns - 1;
            }
        }
        applyCellFormat();
        // The end of the cell rather than its start: cells that share the last column add their
        // text behind what is there.
        cursor_ = table_->cellAt(row_, col_).lastCursorPosition();
        cellEntered_ = true;
        // The cell brings its own first block, so a waiting one is dropped.
        pendingPar_ = false;
    }
}

void Reader::leaveTable() {
    flushText();
    cursor_ = QTextCursor(&doc_);
    cursor_.movePosition(QTextCursor::End);  // the reader only appends: the block after the table
    table_ = nullptr;
    rowOpen_ = false;
    cellEntered_ = false;
    row_ = 0;
    col_ = 0;
    // Qt keeps a block after a table, and the text goes on there; inserting the waiting one too
    // would add an empty paragraph.
    pendingPar_ = false;
}

void Reader::endCell() {
    if (cur_.dest != Dest::Text) return;
    enterTableCell();  // an empty cell as well
    // Here the waiting paragraph is real: a\par\cell gives the cell two paragraphs, the second one
    // empty. In a cell just entered, pendingPar_ is already false.
    if (pendingPar_) {
        flushText();
        cursor_.insertBlock();
        pendingPar_ = false;
    }
    flushText();
    markEmptyBlock();
    applyBlockFormat();
    ++col_;
    cellEntered_ = false;
}

// Only notes that the row is over. A \row outside a table is ignored, and cells the row didn't
// fill stay empty.
void Reader::endRow() {
    if (cur_.dest != Dest::Text || !table_) return;
    flushText();
    rowOpen_ = false;
    cellEntered_ = false;
    col_ = 0;
}

}  // namespace RtfReaderDetail

namespace RtfReaderPlain {

void ReadPlain(const QByteArray& bytes, QTextDocument& into) {
    QString text = zk::FromAnsi(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // After the pairs, so that a CR LF gives one line end; insertText() starts a new block at each
    // line feed.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor(&into);
    cursor.insertText(text);
}

}  // namespace RtfReaderPlain

// Looks at the very first bytes only, so RTF behind a leading blank or line end counts as plain
// text.
bool IsRtf(const QByteArray& text) { return text.startsWith("{\\rtf"); }

// Names groups whose text must not appear in the document even when they have no \*. Those the
// Reader handles itself are listed for the places where destinationWord() refuses them, such as
// \info inside a picture.
bool IsSkippedDestination(std::string_view w) {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        "pict", "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "object", "fldinst", "xe", "tc", "txe", "rxe", "pn", "listtable",
        "listoverridetable", "revtbl", "rsidtbl", "filetbl", "themedata", "colorschememapping", "datastore",
        "latentstyles", "generator", "private", "shp", "do", "nonshppict", "userprops", "docvar", "template",
        "fchars", "lchars", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "annotation",
        "atnid", "atnauthor", "background", "xmlnstbl", "mmathPr", "pgdsctbl", "bkmkstart", "bkmkend",
    };
    // clang-format on
    return std::find(std::begin(kNames), std::end(kNames), w) != std::end(kNames);
}

RtfReadResult Read(const QByteArray& rtf, QTextDocument& into) {
    const bool undo = into.isUndoRedoEnabled();
    // Keeps the read out of the undo history; the caller's setting is put back at the end.
    into.setUndoRedoEnabled(false);
    into.clear();
    // The properties are dynamic ones of the object, which clear() doesn't remove.
    ClearDocumentProps(into);
    // One edit block over the whole read: without it every insert lays out
    // its paragraph again to place the cursor, which grows with the square
    // of a long paragraph's length.
    QTextCursor block(&into);
    block.beginEditBlock();
    RtfReadResult result;
    if (!IsRtf(rtf)) {
        RtfReaderPlain::ReadPlain(rtf, into);
    } else if (rtf.size() > kMaxInputBytes) {
        // The part up to the limit is still read and stays in the document. The inner result is
        // dropped, since its error would only tell of the cut.
        const QByteArray head = rtf.left(kMaxInputBytes);
        RtfReaderDetail::Reader(head, into).run();
        result.ok = false;
        result.error = QStringLiteral("the document is too large");
        result.offset = kMaxInputBytes;
    } else {
        result = RtfReaderDetail::Reader(rtf, into).run();
    }
    block.endEditBlock();
    into.setUndoRedoEnabled(undo);
    return result;
}
}  // namespace zk::rtf

/*
 * Reads HTML in two steps: Tokenize cuts the string into text and tag tokens, then Reader plays
 * them into the document through one cursor, with a stack of open elements for the character
 * format and a stack of open lists. Writer goes the other way, walking the blocks and turning the
 * format of their runs into tags. Tags the reader doesn't know become runs marked kRawMarkup,
 * which the writer puts out without escaping. Both directions take their fonts from HtmlStyles, so
 * tt runs are found again only if reading and writing use matching styles.
 */
#include "richtext/core/HtmlDocument.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <vector>

#include "richtext/core/RichTextFormat.h"

namespace zk::richtext {

// The match is exact, so "h1" gives the empty style. That style changes nothing in ApplyStyle and
// fits no run in Matches.
HtmlStyle HtmlStyles::byName(const QString& name) const {
    if (name == QLatin1String("H1")) return h1;
    if (name == QLatin1String("H2")) return h2;
    if (name == QLatin1String("H3")) return h3;
    if (name == QLatin1String("tt")) return tt;
    return {};
}

namespace HtmlDocumentDetail {

// Deeper nesting of elements is read as text of the innermost one.
constexpr int kMaxDepth = 200;

// A Text token fills only raw, with its references still encoded. For a tag, raw is the whole tag
// in its own spelling, so that rawMarkup can keep it as it was read, while name is what Reader
// compares.
struct Token {
    enum Kind { Text, Open, Close, Skip } kind = Text;
    QString name;  // lower case
    QString attributes;
    QString raw;
    bool selfClosing = false;
};

// The colon keeps a prefixed name such as "x:y" in one piece. A blank, "/" or ">" ends the name.
bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':') || c == QLatin1Char('_');
}

// Each round of the loop moves i forward, so malformed input comes to an end too. A "<" that
// starts no complete tag is added to the pending text, so "a < b" stays one token.
std::vector<Token> Tokenize(const QString& html) {
    std::vector<Token> tokens;
    const qsizetype n = html.size();
    qsizetype i = 0;
    QString text;
    const auto flushText = [&] {
        if (!text.isEmpty()) tokens.push_back({Token::Text, {}, {}, text});
        text.clear();
    };
    while (i < n) {
        const QChar c = html[i];
        if (c != QLatin1Char('<')) {
            // The whole run of text up to the next tag in one step.
            qsizetype next = html.indexOf(QLatin1Char('<'), i);
            if (next < 0) next = n;
            text += QStringView(html).mid(i, next - i);
            i = next;
            continue;
        }
        if (QStringView(html).mid(i, 4) == QLatin1String("<!--")) {
            // The search starts behind the four opening characters. A comment without an end
            // swallows the rest of the input.
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            flushText();
            i = end < 0 ? n : end + 3;
            continue;
        }
        if (i + 1 < n && (html[i + 1] == QLatin1Char('!') || html[i + 1] == QLatin1Char('?'))) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), i);
            flushText();
            i = end < 0 ? n : end + 1;
            continue;
        }
        const bool closing = i + 1 < n && html[i + 1] == QLatin1Char('/');
        qsizetype j = i + (closing ? 2 : 1);
        const qsizetype nameStart = j;
        while (j < n && IsNameChar(html[j])) ++j;
        if (j == nameStart) {  // a lone "<" is text
            text += c;
            ++i;
            continue;
        }
        const qsizetype k = HtmlTagEnd(html, j);
        // In "<b<i>" HtmlTagEnd stops at the second "<", so the first one and "b" become text and
        // "<i>" is still read as a tag.
        if (k >= n || html[k] != QLatin1Char('>')) {  // no end: the rest is text
            text += c;
            ++i;
            continue;
        }
        flushText();
        Token t;
        t.kind = closing ? Token::Close : Token::Open;
        t.name = html.mid(nameStart, j - nameStart).toLower();
        t.raw = html.mid(i, k - i + 1);
        QString attributes = html.mid(j, k - j).trimmed();
        // In "<br/>" the name ends before the slash, so the attributes are "/" and selfClosing is
        // set. The slash is cut off so that it can't become part of an unquoted style value.
        if (attributes.endsWith(QLatin1Char('/'))) {
            t.selfClosing = true;
            attributes.chop(1);
        }
        t.attributes = attributes.trimmed();
        tokens.push_back(t);
        i = k + 1;
    }
    flushText();
    return tokens;
}

// Decodes in one pass and does not read its own output again: "&amp;lt;" gives "&lt;", not "<". A
// reference that is unknown, malformed or out of range stays in the text as written. Names are
// matched with case, since "auml" and "Auml" differ.
QString DecodeEntities(const QString& text) {
    static const QHash<QString, char16_t> named = {
        {QStringLiteral("lt"), u'<'},      {QStringLiteral("gt"), u'>'},
        {QStringLiteral("amp"), u'&'},     {QStringLiteral("quot"), u'"'},
        {QStringLiteral("apos"), u'\''},   {QStringLiteral("nbsp"), 0x00A0},
        {QStringLiteral("auml"), 0x00E4},  {QStringLiteral("ouml"), 0x00F6},
        {QStringLiteral("uuml"), 0x00FC},  {QStringLiteral("Auml"), 0x00C4},
        {QStringLiteral("Ouml"), 0x00D6},  {QStringLiteral("Uuml"), 0x00DC},
        {QStringLiteral("szlig"), 0x00DF}, {QStringLiteral("euro"), 0x20AC},
        {QStringLiteral("sect"), 0x00A7},  {QStringLiteral("deg"), 0x00B0},
        {QStringLiteral("sup2"), 0x00B2},  {QStringLiteral("sup3"), 0x00B3},
        {QStringLiteral("micro"), 0x00B5}, {QStringLiteral("middot"), 0x00B7},
        {QStringLiteral("times"), 0x00D7}, {QStringLiteral("ndash"), 0x2013},
        {QStringLiteral("mdash"), 0x2014}, {QStringLiteral("bdquo"), 0x201E},
        {QStringLiteral("ldquo"), 0x201C}, {QStringLiteral("rdquo"), 0x201D},
        {QStringLiteral("bull"), 0x2022},  {QStringLiteral("hellip"), 0x2026},
        {QStringLiteral("copy"), 0x00A9},  {QStringLiteral("reg"), 0x00AE},
    };
    if (!text.contains(QLatin1Char('&'))) return text;
    QString out;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != QLatin1Char('&')) {
            out += text[i];
            continue;
        }
        const qsizetype semi = text.indexOf(QLatin1Char(';'), i + 1);
        // At most 11 characters may stand between "&" and ";". This keeps a plain "&" from being
        // paired with a semicolon far behind it.
        if (semi < 0 || semi - i > 12) {
            out += text[i];
            continue;
        }
        const QString body = text.mid(i + 1, semi - i - 1);
        bool ok = false;
        char32_t code = 0;
        if (body.startsWith(QLatin1String("#x")) || body.startsWith(QLatin1String("#X")))
            code = body.mid(2).toUInt(&ok, 16);
        else if (body.startsWith(QLatin1Char('#')))
            code = body.mid(1).toUInt(&ok, 10);
        else if (const auto it = named.constFind(body); it != named.constEnd()) {
            code = *it;
            ok = true;
        }
        // Zero, values above the Unicode range and surrogate halves are not characters. The "&"
        // then goes out as text and the loop carries on right behind it.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out += text[i];
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        // Leaves i on the semicolon, and the loop's own step moves past it.
        i = semi;
    }
    return out;
}

// The font a span's style attribute asks for; empty family or zero size
// where it names none.
struct SpanStyle {
    QString family;
    double size = 0;
};

SpanStyle ParseSpanStyle(const QString& attributes) {
    SpanStyle style;
    const qsizetype at = attributes.indexOf(QLatin1String("style"), 0, Qt::CaseInsensitive);
    if (at < 0) return style;
    const qsizetype eq = attributes.indexOf(QLatin1Char('='), at);
    if (eq < 0) return style;
    qsizetype start = eq + 1;
    while (start < attributes.size() && attributes[start].isSpace()) ++start;
    if (start >= attributes.size()) return style;
    const QChar quote = attributes[start];
    QString value;
    if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
        const qsizetype end = attributes.indexOf(quote, start + 1);
        // Without a closing quote the value runs to the end of the attributes.
        value = attributes.mid(start + 1, end < 0 ? -1 : end - start - 1);
    } else {
        value = attributes.mid(start).section(QLatin1Char(' '), 0, 0);
    }
    // Decoding must come before the split, or the semicolon of a reference would cut a value in
    // two. In "font-family:&quot;Arial&quot;;font-size:12pt" the references turn into quotes
    // first, and the split then finds the two declarations.
    for (const QString& part : DecodeEntities(value).split(QLatin1Char(';'))) {
        const QString key = part.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        QString v = part.section(QLatin1Char(':'), 1).trimmed();
        if (key == QLatin1String("font-family")) {
            v = v.section(QLatin1Char(','), 0, 0).trimmed();
            v.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
            if (!v.isEmpty()) style.family = v;
        } else if (key == QLatin1String("font-size")) {
            const bool px = v.endsWith(QLatin1String("px"), Qt::CaseInsensitive);
            v.chop(v.endsWith(QLatin1String("pt"), Qt::CaseInsensitive) || px ? 2 : 0);
            bool ok = false;
            const double size = v.toDouble(&ok);
            // A pixel counts as 0.75 points, so "16px" gives 12, and a number without a unit is
            // taken as points. A size that doesn't parse, isn't positive or reaches 1000 is
            // ignored, so an earlier value or 0 remains.
            if (ok && size > 0 && size < 1000) style.size = px ? size * 0.75 : size;
        }
    }
    return style;
}

// Sets only what the span names, so an inner span with just a size keeps the family of the element
// around it.
void ApplySpanStyle(const SpanStyle& style, QTextCharFormat& f) {
    if (!style.family.isEmpty()) f.setFontFamilies(QStringList{style.family});
    if (style.size > 0) f.setFontPointSize(style.size);
}

void ApplyStyle(QTextCharFormat& f, const HtmlStyle& style) {
    if (!style.fontName.isEmpty()) f.setFontFamilies(QStringList{style.fontName});
    if (style.fontSize > 0) f.setFontPointSize(style.fontSize);
}

// Carries the reading state from token to token. An end tag only sets needBlock_, and the
// paragraph is made when text, raw markup, a line break or a block tag follows, so "</p><p>" gives
// one paragraph break and not two. The styles are held by reference and must outlive the reader.
class Reader {
public:
    Reader(QTextDocument& doc, const HtmlStyles& styles) : cursor_(&doc), styles_(styles) {}
    void run(const std::vector<Token>& tokens);

private:
    struct Element {
        QString name;
        // The complete format inside the element, not just what it adds, so popping the element
        // brings back the outer format.
        QTextCharFormat format;
    };
    struct List {
        QTextListFormat::Style style;
        // Null until the first li, because the list is created on that item's block.
        QTextList* list = nullptr;
    };

    QTextCharFormat current() const {
        return elements_.empty() ? QTextCharFormat() : elements_.back().format;
    }
    void startBlock(const QTextBlockFormat& format);
    void ensureBlock();
    void text(const QString& raw);
    void rawMarkup(const QString& raw);
    void open(const Token& t);
    void close(const QString& name);

    QTextCursor cursor_;
    const HtmlStyles& styles_;
    std::vector<Element> elements_;
    std::vector<List> lists_;
    bool started_ = false;    // a block of the document is in use
    bool needBlock_ = false;  // a block element ended: text needs a new block
    // Also true after text that ended in a blank, which makes text() drop the blanks that follow.
    bool atLineStart_ = true;
    QString skipUntil_;  // content of head, style, script, title is dropped
    // The styles of the spans read so far: a text repeats the same few.
    QHash<QString, SpanStyle> spanStyles_;
};

// The first call takes over the empty block that a cleared document already has. Inserting one
// there instead would leave an empty paragraph at the top.
void Reader::startBlock(const QTextBlockFormat& format) {
    if (started_)
        cursor_.insertBlock(format, current());
    else
        cursor_.setBlockFormat(format);
    started_ = true;
    needBlock_ = false;
    atLineStart_ = true;
}

void Reader::ensureBlock() {
    if (!started_ || needBlock_) startBlock(QTextBlockFormat());
}

// Collapses blanks across tokens too: "a " followed by a bold " b" gives "a b", since atLineStart_
// is true after the first token. Blanks alone between two block tags collapse to nothing and
// return before ensureBlock, so indented source adds no empty paragraphs.
void Reader::text(const QString& raw) {
    QString collapsed;
    bool space = false;
    const bool lineStart = atLineStart_ || needBlock_ || !started_;
    for (const QChar c : raw) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n')) {
            space = true;
            continue;
        }
        if (space && !(collapsed.isEmpty() && lineStart)) collapsed += QLatin1Char(' ');
        space = false;
        collapsed += c;
    }
    if (space && !(collapsed.isEmpty() && lineStart)) collapsed += QLatin1Char(' ');
    if (collapsed.isEmpty()) return;
    ensureBlock();
    // References are decoded after the collapsing, so a blank written as "&#32;" is kept.
    cursor_.insertText(DecodeEntities(collapsed), current());
    atLineStart_ = collapsed.endsWith(QLatin1Char(' '));
}

void Reader::rawMarkup(const QString& raw) {
    ensureBlock();
    QTextCharFormat f = current();
    f.setProperty(zk::rtf::kRawMarkup, true);
    cursor_.insertText(raw, f);
    // A blank right after the tag is then kept as text.
    atLineStart_ = false;
}

// Tests the tag groups in turn: dropped with their content, ignored containers, line break, lists,
// then blocks and inline tags, with the rest going to rawMarkup. The new format starts from the
// enclosing element's, so nested tags add up.
void Reader::open(const Token& t) {
    const QString& n = t.name;
    if (n == QLatin1String("head") || n == QLatin1String("style") || n == QLatin1String("script") ||
        n == QLatin1String("title")) {
        // A self-closing tag has no end tag to wait for, and setting skipUntil_ would drop the
        // text behind it.
        if (!t.selfClosing) skipUntil_ = n;
        return;
    }
    if (n == QLatin1String("html") || n == QLatin1String("body") || n == QLatin1String("table") ||
        n == QLatin1String("tbody") || n == QLatin1String("thead") || n == QLatin1String("tr"))
        return;
    if (n == QLatin1String("br")) {
        ensureBlock();
        cursor_.insertText(QString(QChar::LineSeparator), current());
        atLineStart_ = true;
        return;
    }
    if (n == QLatin1String("ul") || n == QLatin1String("ol")) {
        if (t.selfClosing) return;
        if (lists_.size() < kMaxDepth)
            lists_.push_back(
                {n == QLatin1String("ol") ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc});
        needBlock_ = true;
        return;
    }
    const bool block = n == QLatin1String("p") || n == QLatin1String("div") || n == QLatin1String("li") ||
                       n == QLatin1String("td") || n == QLatin1String("th") || n == QLatin1String("h1") ||
                       n == QLatin1String("h2") || n == QLatin1String("h3");
    const bool inlineTag = n == QLatin1String("b") || n == QLatin1String("strong") ||
                           n == QLatin1String("i") || n == QLatin1String("em") || n == QLatin1String("u") ||
                           n == QLatin1String("sub") || n == QLatin1String("sup") ||
                           n == QLatin1String("tt") || n == QLatin1String("span");
    if (!block && !inlineTag) {
        rawMarkup(t.raw);
        return;
    }
    QTextCharFormat f = current();
    if (block) {
        QTextBlockFormat bf;
        // Among the block names only h1, h2 and h3 have two characters starting with "h", so level
        // is 1 to 3 for them and 0 for the others.
        const int level = n.size() == 2 && n[0] == QLatin1Char('h') ? n[1].digitValue() : 0;
        if (level > 0) {
            bf.setHeadingLevel(level);
            ApplyStyle(f, level == 1 ? styles_.h1 : level == 2 ? styles_.h2 : styles_.h3);
        }
        if (n == QLatin1String("li") && !lists_.empty()) bf.setIndent(0);
        // Must come before the list code, which works on the block the cursor is in.
        startBlock(bf);
        if (n == QLatin1String("li") && !lists_.empty()) {
            List& list = lists_.back();
            if (!list.list) {
                QTextListFormat lf;
                lf.setStyle(list.style);
                // The nesting depth becomes the list's indent, by which Writer::closeListsTo tells
                // inner lists from outer ones.
                lf.setIndent(int(lists_.size()));
                list.list = cursor_.createList(lf);
            } else {
                list.list->add(cursor_.block());
            }
        }
    } else if (n == QLatin1String("b") || n == QLatin1String("strong")) {
        f.setFontWeight(QFont::Bold);
    } else if (n == QLatin1String("i") || n == QLatin1String("em")) {
        f.setFontItalic(true);
    } else if (n == QLatin1String("u")) {
        f.setFontUnderline(true);
    } else if (n == QLatin1String("sub")) {
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    } else if (n == QLatin1String("sup")) {
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    } else if (n == QLatin1String("tt")) {
        ApplyStyle(f, styles_.tt);
    } else if (n == QLatin1String("span")) {
        // The parsed style depends on the attribute text alone, so that text serves as the key.
        auto it = spanStyles_.constFind(t.attributes);
        if (it == spanStyles_.constEnd()) it = spanStyles_.insert(t.attributes, ParseSpanStyle(t.attributes));
        ApplySpanStyle(*it, f);
    }
    // A self-closing element has no content, and pushing it would leave its format on for the text
    // behind it.
    if (!t.selfClosing && elements_.size() < kMaxDepth) elements_.push_back({n, f});
}

// Closes the innermost open element of this name together with those opened inside it: with b and
// then i open, "</b>" ends both. An end tag that matches nothing changes no format, though one of
// a block still asks for a new paragraph.
void Reader::close(const QString& name) {
    if (name == QLatin1String("ul") || name == QLatin1String("ol")) {
        if (!lists_.empty()) lists_.pop_back();
        needBlock_ = true;
        return;
    }
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (it->name != name) continue;
        // Turns the reverse iterator into a forward one to the same element. Plain it.base()
        // points one behind it and would leave the element on the stack.
        elements_.erase(std::next(it).base(), elements_.end());
        break;
    }
    if (name == QLatin1String("p") || name == QLatin1String("div") || name == QLatin1String("li") ||
        name == QLatin1String("td") || name == QLatin1String("th") || name == QLatin1String("h1") ||
        name == QLatin1String("h2") || name == QLatin1String("h3"))
        needBlock_ = true;
}

void Reader::run(const std::vector<Token>& tokens) {
    cursor_.beginEditBlock();
    for (const Token& t : tokens) {
        // Only the matching end tag ends the skipping. If there is none, the rest of the tokens is
        // dropped.
        if (!skipUntil_.isEmpty()) {
            if (t.kind == Token::Close && t.name == skipUntil_) skipUntil_.clear();
            continue;
        }
        switch (t.kind) {
            case Token::Text: text(t.raw); break;
            case Token::Open: open(t); break;
            case Token::Close: {
                // Goes together with the names open() turns into formatting or ignores. A name
                // handled there but absent here would have its end tag put into the document as
                // raw markup.
                static const QStringList known = {
                    QStringLiteral("p"),      QStringLiteral("div"),   QStringLiteral("li"),
                    QStringLiteral("td"),     QStringLiteral("th"),    QStringLiteral("h1"),
                    QStringLiteral("h2"),     QStringLiteral("h3"),    QStringLiteral("b"),
                    QStringLiteral("strong"), QStringLiteral("i"),     QStringLiteral("em"),
                    QStringLiteral("u"),      QStringLiteral("sub"),   QStringLiteral("sup"),
                    QStringLiteral("tt"),     QStringLiteral("span"),  QStringLiteral("ul"),
                    QStringLiteral("ol"),     QStringLiteral("html"),  QStringLiteral("body"),
                    QStringLiteral("table"),  QStringLiteral("tbody"), QStringLiteral("thead"),
                    QStringLiteral("tr"),     QStringLiteral("br")};
                if (known.contains(t.name))
                    close(t.name);
                else
                    rawMarkup(t.raw);
                break;
            }
            case Token::Skip: break;
        }
    }
    cursor_.endEditBlock();
}

// --- writer --------------------------------------------------------------------

bool NeedsEscape(QChar c) {
    switch (c.unicode()) {
        case u'<':
        case u'>':
        case u'&':
        case u'"':
        case 0x00A0:
        case 0x2028: return true;
        default: return false;
    }
}

QString Escape(const QString& text) {
    if (std::none_of(text.begin(), text.end(), NeedsEscape)) return text;
    QString out;
    out.reserve(text.size());
    AppendHtmlText(out, text);
    return out;
}

// A style without a font name matches nothing, and one without a size is compared by family alone.
// What the run leaves open is taken from the document's default font, so plain text can match as
// well.
bool Matches(const QTextCharFormat& f, const HtmlStyle& style, const QFont& defaults) {
    if (style.fontName.isEmpty()) return false;
    const QString family = f.fontFamilies().toStringList().value(0, defaults.family());
    const double size = f.fontPointSize() > 0 ? f.fontPointSize() : defaults.pointSizeF();
    return family.compare(style.fontName, Qt::CaseInsensitive) == 0 &&
           (style.fontSize <= 0 || qFuzzyCompare(size, style.fontSize));
}

// Serves a single call of run(), as out_ is not reset. The document and the styles are held by
// reference and must outlive the writer.
class Writer {
public:
    Writer(const QTextDocument& doc, HtmlDialect dialect, const HtmlStyles& styles)
        : doc_(doc), dialect_(dialect), styles_(styles), defaults_(doc.defaultFont()) {}
    QString run();

private:
    int headingOf(const QTextBlock& b) const;
    void writeRuns(const QTextBlock& b, int heading);
    void closeListsTo(const QTextList* keep, int depth);

    const QTextDocument& doc_;
    HtmlDialect dialect_;
    const HtmlStyles& styles_;
    QFont defaults_;
    QString out_;
    std::vector<const QTextList*> open_;
};

// An explicit level from 1 to 3 wins. Otherwise the block is a heading when its runs, raw markup
// aside, all have the font of one heading style, tried from h1 on: with the default styles, a
// block wholly in Arial 12 fails h1 by its size and gives 2.
int Writer::headingOf(const QTextBlock& b) const {
    if (dialect_ != HtmlDialect::Exchange) return 0;
    const int level = b.blockFormat().headingLevel();
    if (level >= 1 && level <= 3) return level;
    const HtmlStyle* const candidates[] = {&styles_.h1, &styles_.h2, &styles_.h3};
    for (int i = 0; i < 3; ++i) {
        // Starts as false so that an empty block, or one with nothing but raw markup, is no
        // heading.
        bool all = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (frag.charFormat().boolProperty(zk::rtf::kRawMarkup)) continue;
            if (!Matches(frag.charFormat(), *candidates[i], defaults_)) {
                all = false;
                break;
            }
            all = true;
        }
        if (all) return i + 1;
    }
    return 0;
}

// Keeps the tags of the last run open and compares them with those of the next, so neighbouring
// runs with equal tags share one pair. When they differ, the whole set is closed and reopened:
// bold "a" and bold italic "b" give "<b>a</b><b><i>b</i></b>".
void Writer::writeRuns(const QTextBlock& b, int heading) {
    QString previousOpen;
    QString previousClose;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const QTextCharFormat f = frag.charFormat();
        QString open;
        QString close;
        if (f.boolProperty(zk::rtf::kRawMarkup)) {
            // Raw markup stands outside the formatting tags. Clearing both strings makes the next
            // run open its tags again.
            out_ += previousClose;
            previousOpen.clear();
            previousClose.clear();
            out_ += frag.text();
            continue;
        }
        const auto tag = [&](const char* name) {
            open += QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>');
            // Prepending closes the tags in the reverse of their opening order.
            close.prepend(QLatin1String("</") + QLatin1String(name) + QLatin1Char('>'));
        };
        if (dialect_ == HtmlDialect::Exchange) {
            if (heading == 0 && Matches(f, styles_.tt, defaults_)) tag("tt");
        } else {
            const QString family = f.fontFamilies().toStringList().value(0, defaults_.family());
            const double size = f.fontPointSize() > 0 ? f.fontPointSize() : defaults_.pointSizeF();
            if (family != defaults_.family() || !qFuzzyCompare(size, defaults_.pointSizeF())) {
                // Family and size are both written even if only one differs. The family is escaped
                // because a double quote in it would end the attribute.
                const QString span = QStringLiteral("<span style=\"font-family:%1;font-size:%2pt\">")
                                         .arg(Escape(family), QString::number(size));
                open += span;
                close.prepend(QStringLiteral("</span>"));
            }
        }
        // Any weight above Medium counts as bold, so DemiBold is read back as Bold.
        if (f.fontWeight() > QFont::Medium) tag("b");
        if (f.fontItalic()) tag("i");
        if (f.fontUnderline()) tag("u");
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) tag("sub");
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) tag("sup");
        if (open != previousOpen) {
            out_ += previousClose;
            out_ += open;
        }
        out_ += Escape(frag.text());
        previousOpen = open;
        previousClose = close;
    }
    out_ += previousClose;
}

// Closes open lists from the inside out until it meets the one to keep or a shallower one. From an
// inner list at indent 2 back to its outer list at 1, only the inner one is closed, while a
// different list at the same indent closes the one before it. With nullptr and 0 no list stays
// open.
void Writer::closeListsTo(const QTextList* keep, int depth) {
    while (!open_.empty() && open_.back() != keep && open_.back()->format().indent() >= depth) {
        const QTextListFormat::Style style = open_.back()->format().style();
        out_ += style == QTextListFormat::ListDecimal ? QLatin1String("</ol>") : QLatin1String("</ul>");
        open_.pop_back();
    }
}

QString Writer::run() {
    if (doc_.isEmpty()) return {};
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
        if (const QTextList* list = b.textList()) {
            const int depth = list->format().indent();
            closeListsTo(list, depth);
            // A deeper list leaves the outer one open and is nested in it. A list continued after
            // an ordinary paragraph is opened anew, since that paragraph closed it.
            if (open_.empty() || open_.back() != list) {
                out_ += list->format().style() == QTextListFormat::ListDecimal ? QLatin1String("<ol>")
                                                                               : QLatin1String("<ul>");
                open_.push_back(list);
            }
            out_ += QLatin1String("<li>");
            // Heading 0 means that an item's text gets no heading tag, while tt can still be
            // written in the exchange dialect.
            writeRuns(b, 0);
            out_ += QLatin1String("</li>");
            continue;
        }
        closeListsTo(nullptr, 0);
        const int heading = headingOf(b);
        const QString tag = heading > 0 ? QStringLiteral("h%1").arg(heading) : QStringLiteral("p");
        out_ += QLatin1Char('<') + tag + QLatin1Char('>');
        writeRuns(b, heading);
        out_ += QLatin1String("</") + tag + QLatin1Char('>');
    }
    closeListsTo(nullptr, 0);
    return out_;
}

}  // namespace HtmlDocumentDetail

void HtmlToDocument(const QString& html, QTextDocument& into, const HtmlStyles& styles) {
    // Leaves the single empty block that Reader::startBlock takes over first.
    into.clear();
    HtmlDocumentDetail::Reader(into, styles).run(HtmlDocumentDetail::Tokenize(html));
}

QString DocumentToHtml(const QTextDocument& doc, HtmlDialect dialect, const HtmlStyles& styles) {
    return HtmlDocumentDetail::Writer(doc, dialect, styles).run();
}

void AppendHtmlText(QString& out, const QString& text) {
    // '"', '&', '<' and '>' as bits of the characters below 64.
    constexpr quint64 kUnten =
        (quint64{1} << u'"') | (quint64{1} << u'&') | (quint64{1} << u'<') | (quint64{1} << u'>');
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    while (p < end) {
        const QChar* const from = p;
        // The characters to escape are all at or below '>' but two: most
        // characters are told apart by one comparison.
        while (p < end) {
            const char16_t u = p->unicode();
            // Characters up to '>' (62) are looked up in the bit mask, which keeps the shift below
            // 64. Higher ones, such as 'A' (65), need only the two comparisons.
            if (u > u'>' ? (u == 0x00A0 || u == 0x2028) : ((kUnten >> u) & 1) != 0) break;
            ++p;
        }
        // Plain stretches are appended in one piece: "a<b" appends "a", then the reference, then
        // "b".
        if (p > from) out.append(from, p - from);
        if (p == end) break;
        switch ((p++)->unicode()) {
            case u'<': out += QLatin1String("&#60;"); break;
            case u'>': out += QLatin1String("&#62;"); break;
            case u'&': out += QLatin1String("&#38;"); break;
            case u'"': out += QLatin1String("&#34;"); break;
            case 0x00A0: out += QLatin1String("&#160;"); break;
            // Only the line separator is left here, as the loop above stops at no other character.
            default: out += QLatin1String("<br/>"); break;
        }
    }
}

// A ">" inside quotes doesn't end the tag: for "<a t="x>y">" and from 2, the one at 7 is passed
// over and the result is 10. A quote that is never closed runs to the text's length, which
// Tokenize takes as no tag.
qsizetype HtmlTagEnd(const QString& html, qsizetype from) {
    const qsizetype n = html.size();
    qsizetype k = from;
    QChar quote;
    for (; k < n; ++k) {
        if (!quote.isNull()) {
            if (html[k] == quote) quote = QChar();
        } else if (html[k] == QLatin1Char('"') || html[k] == QLatin1Char('\'')) {
            // Only the same kind of quote closes the value, so an apostrophe may stand inside
            // double quotes.
            quote = html[k];
        } else if (html[k] == QLatin1Char('>') || html[k] == QLatin1Char('<')) {
            break;
        }
    }
    return k;
}

}  // namespace zk::richtext

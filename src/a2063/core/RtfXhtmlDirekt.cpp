// The direct walk from RTF to the exchange's XHTML. It reads the RTF as the
// record reader does (same groups, destinations, fonts, code pages and
// \u stand-ins) into paragraphs of runs, then writes them as the chain's
// three HTML steps would leave them.
#include "a2063/core/RtfXhtmlDirekt.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <QHash>

#include "richtext/core/ControlHtmlText.h"
#include "richtext/core/HtmlDocument.h"
#include "richtext/core/RecordDocument.h"
#include "richtext/core/RtfCharacterWords.h"
#include "richtext/core/RtfCodePages.h"
#include "richtext/core/RtfFontTable.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfTokenizer.h"

namespace zk::a2063 {

namespace RtfXhtmlDirektDetail {

using zk::rtf::RtfToken;

constexpr int kMaxUcSkip = 16;
constexpr int kMaxFonts = 4096;

enum class Ziel { Text, Schriften, Farben, Ueberspringen };

// The character properties as the reader keeps them; a change of any of
// them ends a run.
using Zeichen = zk::rtf::RtfCharProps;

struct Gruppe {
    Ziel ziel = Ziel::Text;
    Zeichen zeichen;
    int ucSkip = 1;
};

// A run as the first document holds it: the font resolved.
struct Lauf {
    QString text;
    QString family;  // empty: the record default
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int vertical = 0;
};

using Absatz = std::vector<Lauf>;

class Leser {
public:
    explicit Leser(const QByteArray& rtf) : rtf_(rtf) {}
    // False when the text needs the full reader.
    bool lesen();
    std::vector<Absatz>& absaetze() { return absaetze_; }

private:
    qsizetype klartext(const RtfToken& t, qsizetype ab);
    bool wort(const RtfToken& t);
    void symbol(const RtfToken& t);
    void byte(unsigned char b, bool hex);
    void put(QChar c);
    void flush();
    void neuerAbsatzWennOffen();
    void absatzEnde();
    void seitenumbruch();
    int codePage();

    const QByteArray& rtf_;
    Gruppe cur_;
    std::vector<Gruppe> stack_;
    int skipChars_ = 0;
    int deff_ = 0;
    int docCodePage_ = 1252;
    zk::rtf::RtfFontTable fonts_;
    int cpVersion_ = -1;  // cp_ holds the code page of cpFont_ in cpDoc_ for this table
    int cpFont_ = 0;
    int cpDoc_ = 0;
    int cp_ = 0;
    QString pending_;
    Zeichen pendingZeichen_;
    bool pendingPar_ = false;
    std::vector<Absatz> absaetze_{Absatz{}};
};

bool Leser::lesen() {
    if (!zk::rtf::IsRtf(rtf_) || rtf_.size() > zk::rtf::kMaxInputBytes) return false;
    std::optional<zk::rtf::RtfTokenizer> tokens(std::in_place, rtf_);
    tokens->next();  // the outer group's brace
    bool groupStart = false;
    bool starred = false;
    bool closed = false;
    for (RtfToken t = tokens->next(); t.kind != RtfToken::End; t = tokens->next()) {
        if (t.kind == RtfToken::GroupOpen) {
            skipChars_ = 0;
            if (int(stack_.size()) >= zk::rtf::kMaxGroupDepth) return false;
            stack_.push_back(cur_);
            groupStart = true;
            starred = false;
            continue;
        }
        if (t.kind == RtfToken::GroupClose) {
            skipChars_ = 0;
            groupStart = false;
            starred = false;
            if (cur_.ziel == Ziel::Schriften) fonts_.groupClose();
            if (stack_.empty()) {
                closed = true;
                break;
            }
            cur_ = stack_.back();
            stack_.pop_back();
            continue;
        }
        const bool atStart = groupStart;
        groupStart = false;
        if (skipChars_ > 0) {
            --skipChars_;
            continue;
        }
        switch (t.kind) {
            case RtfToken::Word: {
                const std::string_view w = t.word;
                const bool ziel = (atStart || starred) && cur_.ziel != Ziel::Ueberspringen;
                if (ziel && cur_.ziel == Ziel::Text &&
                    (w == "pict" || w == "shppict" || w == "field" || w == "fldinst" || w == "fldrslt"))
                    return false;
                if (ziel && cur_.ziel == Ziel::Text && (w == "info" || w == "userprops")) {
                    cur_.ziel = Ziel::Ueberspringen;  // document properties: no text
                } else if (ziel && (starred || zk::rtf::IsSkippedDestination(w))) {
                    cur_.ziel = Ziel::Ueberspringen;
                } else if (!wort(t)) {
                    return false;
                }
                break;
            }
            case RtfToken::Symbol:
                if (t.symbol == '*' && atStart) {
                    starred = true;
                    groupStart = true;
                    continue;
                }
                symbol(t);
                break;
            case RtfToken::Hex: byte(t.byte, true); break;
            case RtfToken::Text: {
                byte(t.byte, false);
                // The plain text after it in one step; the tokens go on behind it.
                const qsizetype weiter = klartext(t, tokens->offset());
                if (weiter > tokens->offset()) {
                    if (tokens->failed()) return false;
                    tokens.emplace(rtf_, weiter);
                }
                break;
            }
            default: break;
        }
        starred = false;
    }
    if (!closed) return false;
    for (RtfToken t = tokens->next(); t.kind != RtfToken::End; t = tokens->next())
        if (t.kind != RtfToken::Text || (t.byte != ' ' && t.byte != '\t')) return false;
    if (tokens->failed()) return false;
    flush();
    return true;
}

// After the text byte `t` has been put: the printable ASCII bytes from `ab`
// on that are text as they stand (no control word, brace or line end) go
// into the same run. Returns where the tokens go on.
qsizetype Leser::klartext(const RtfToken& t, qsizetype ab) {
    const auto schlicht = [](char c) { return c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}'; };
    if (cur_.ziel != Ziel::Text || skipChars_ > 0 || !schlicht(char(t.byte)) ||
        codePage() == zk::rtf::kSymbolCodePage)
        return ab;
    qsizetype bis = ab;
    while (bis < rtf_.size() && schlicht(rtf_[bis])) ++bis;
    pending_.append(QLatin1StringView(rtf_.constData() + ab, bis - ab));
    return bis;
}

bool Leser::wort(const RtfToken& t) {
    const std::string_view w = t.word;
    if (t.badParam || cur_.ziel == Ziel::Ueberspringen) return true;
    if (w == "u") {
        int code = t.param;
        if (code < 0) code += 65536;
        if (code >= 0 && code <= 0xFFFF) put(QChar(char16_t(code)));
        skipChars_ = cur_.ucSkip;
        return true;
    }
    if (w == "uc") {
        cur_.ucSkip = std::clamp(t.param, 0, kMaxUcSkip);
        return true;
    }
    if (cur_.ziel == Ziel::Schriften) {
        fonts_.word(w, t.param);
        return true;
    }
    if (cur_.ziel == Ziel::Farben) return true;  // colours are not written
    // Tables and the words only a table reads.
    if (w == "intbl" || w == "cell" || w == "row") return false;
    if (w == "fonttbl") {
        cur_.ziel = Ziel::Schriften;
        fonts_.start();
    } else if (w == "colortbl") {
        cur_.ziel = Ziel::Farben;
    } else if (w == "ansi" || w == "mac" || w == "pc") {
        docCodePage_ = 1252;
    } else if (w == "pca") {
        docCodePage_ = 850;
    } else if (w == "ansicpg") {
        docCodePage_ = zk::rtf::SupportedCodePage(t.param);
    } else if (w == "deff") {
        deff_ = t.param;
    } else if (w == "par" || w == "sect") {
        absatzEnde();
    } else if (w == "line" || w == "nestrow") {
        put(QChar::LineSeparator);
    } else if (w == "tab" || w == "nestcell") {
        put(QLatin1Char('\t'));
    } else if (w == "page") {
        seitenumbruch();
    } else if (w == "plain") {
        cur_.zeichen = Zeichen{};
    } else if (const std::optional<QChar> c = zk::rtf::SpecialCharacter(w)) {
        put(*c);
    } else {
        // paragraph, page and cell words change no text
        zk::rtf::ApplyCharacterWord(cur_.zeichen, w, t);
    }
    return true;
}

void Leser::symbol(const RtfToken& t) {
    if (const std::optional<QChar> c = zk::rtf::SymbolCharacter(t.symbol))
        put(*c);
    else if ((t.symbol == '\r' || t.symbol == '\n') && cur_.ziel == Ziel::Text)
        absatzEnde();
}

void Leser::byte(unsigned char b, bool hex) {
    switch (cur_.ziel) {
        case Ziel::Ueberspringen:
        case Ziel::Farben: return;
        case Ziel::Schriften: fonts_.byte(b, hex, docCodePage_); return;
        case Ziel::Text:
            if (!hex && b < 0x20 && b != '\t') return;
            put(zk::rtf::DecodeByte(codePage(), b));
            return;
    }
}

void Leser::put(QChar c) {
    if (cur_.ziel == Ziel::Schriften) {
        fonts_.put(c);
        return;
    }
    if (cur_.ziel != Ziel::Text) return;
    const char16_t u = c.unicode();
    if ((u < 0x20 && u != '\t') || u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1 ||
        u == QChar::ObjectReplacementCharacter)
        return;
    neuerAbsatzWennOffen();
    if (!pending_.isEmpty() && !(pendingZeichen_ == cur_.zeichen)) flush();
    if (pending_.isEmpty()) pendingZeichen_ = cur_.zeichen;
    pending_ += c;
}

// The run's font is looked up when the run ends, as in the reader.
void Leser::flush() {
    if (pending_.isEmpty()) return;
    const Zeichen& z = pendingZeichen_;
    Lauf lauf;
    // A copy of its own: the run's text is built in pending_, which keeps
    // its room for the next run instead of growing again character by character.
    lauf.text = QString(pending_.constData(), pending_.size());
    if (const zk::rtf::RtfFontEntry* font = fonts_.find(z.font < 0 ? deff_ : z.font))
        lauf.family = font->name;
    lauf.size = z.halfPoints / 2.0;
    lauf.bold = z.bold;
    lauf.italic = z.italic;
    lauf.underline = z.underline != zk::rtf::UnderlineKind::None;
    lauf.vertical = z.vertical;
    absaetze_.back().push_back(std::move(lauf));
    pending_.resize(0);
}

void Leser::neuerAbsatzWennOffen() {
    if (!pendingPar_) return;
    flush();
    absaetze_.emplace_back();
    pendingPar_ = false;
}

void Leser::absatzEnde() {
    if (cur_.ziel != Ziel::Text) return;
    neuerAbsatzWennOffen();
    flush();
    pendingPar_ = true;
}

// A page break ends a paragraph that holds text; an empty one starts the
// new page itself.
void Leser::seitenumbruch() {
    if (cur_.ziel != Ziel::Text) return;
    neuerAbsatzWennOffen();
    flush();
    if (absaetze_.back().empty()) return;
    absatzEnde();
}

// Asked for every byte of text: kept for the last font until the font
// table, \deff or the document's code page change.
int Leser::codePage() {
    const int font = cur_.zeichen.font < 0 ? deff_ : cur_.zeichen.font;
    if (cpVersion_ != fonts_.version() || font != cpFont_ || cpDoc_ != docCodePage_) {
        cp_ = fonts_.codePage(font, docCodePage_);
        cpFont_ = font;
        cpDoc_ = docCodePage_;
        cpVersion_ = fonts_.version();
    }
    return cp_;
}

// --- writing ---------------------------------------------------------------

// The marks of one character once the chain has passed it through HTML.
struct Auszeichnung {
    bool tt = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int vertical = 0;
    bool operator==(const Auszeichnung&) const = default;
};

bool InStil(const Lauf& l, const zk::richtext::HtmlStyle& stil) {
    if (stil.fontName.isEmpty()) return false;
    // The size first: the headings' sizes tell most runs apart without comparing a family.
    if (stil.fontSize > 0 && !qFuzzyCompare(l.size, stil.fontSize)) return false;
    const QLatin1StringView standard(zk::richtext::kRecordFontFamily);
    return l.family.isEmpty() ? stil.fontName.compare(standard, Qt::CaseInsensitive) == 0
                              : l.family.compare(stil.fontName, Qt::CaseInsensitive) == 0;
}

// 1 to 3 where every run of the paragraph stands in that heading's font.
int Ueberschrift(const Absatz& a, const zk::richtext::HtmlStyles& stile) {
    if (a.empty()) return 0;
    const zk::richtext::HtmlStyle* const kandidaten[] = {&stile.h1, &stile.h2, &stile.h3};
    for (int i = 0; i < 3; ++i)
        if (std::all_of(a.begin(), a.end(), [&](const Lauf& l) { return InStil(l, *kandidaten[i]); }))
            return i + 1;
    return 0;
}

void Oeffnen(QString& out, const Auszeichnung& a) {
    if (a.tt) out += QLatin1String("<tt>");
    if (a.bold) out += QLatin1String("<b>");
    if (a.italic) out += QLatin1String("<i>");
    if (a.underline) out += QLatin1String("<u>");
    if (a.vertical == 2) out += QLatin1String("<sub>");
    if (a.vertical == 1) out += QLatin1String("<sup>");
}

void Schliessen(QString& out, const Auszeichnung& a) {
    if (a.vertical == 1) out += QLatin1String("</sup>");
    if (a.vertical == 2) out += QLatin1String("</sub>");
    if (a.underline) out += QLatin1String("</u>");
    if (a.italic) out += QLatin1String("</i>");
    if (a.bold) out += QLatin1String("</b>");
    if (a.tt) out += QLatin1String("</tt>");
}

// True when it wrote a character reference.
bool ZeichenSchreiben(QString& out, QChar c) {
    switch (c.unicode()) {
        case u'<': out += QLatin1String("&#60;"); return true;
        case u'>': out += QLatin1String("&#62;"); return true;
        case u'&': out += QLatin1String("&#38;"); return true;
        case u'"': out += QLatin1String("&#34;"); return true;
        case 0x00A0: out += QLatin1String("&#160;"); return true;
        case 0x2028: out += QLatin1String("<br/>"); return false;
        default: out += c; return false;
    }
}

bool Blank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Neither a blank nor a character the writing marks up.
inline bool Gewoehnlich(QChar c) {
    // Above '>' only two characters are marked up.
    if (c.unicode() > u'>') return c.unicode() != 0x00A0 && c.unicode() != 0x2028;
    switch (c.unicode()) {
        case u' ':
        case u'\t':
        case u'<':
        case u'>':
        case u'&':
        case u'"':
        case 0x00A0:
        case 0x2028: return false;
        default: return true;
    }
}

// One paragraph: blanks and tabs folded to one blank (none at the start of
// a line), each blank in the marks of the first one it stands for. A
// paragraph of blanks only is left empty. False when nothing is left of it;
// `referenzen` set when a character reference was written.
bool AbsatzSchreiben(const Absatz& a, const zk::richtext::HtmlStyles& stile, QString& out, bool& referenzen) {
    static constexpr const char* kAuf[] = {"<p>", "<h1>", "<h2>", "<h3>"};
    static constexpr const char* kZu[] = {"</p>", "</h1>", "</h2>", "</h3>"};
    const bool etwas = std::any_of(a.begin(), a.end(), [](const Lauf& l) {
        return std::any_of(l.text.begin(), l.text.end(), [](QChar c) { return !Blank(c); });
    });
    const int stufe = etwas ? Ueberschrift(a, stile) : 0;
    out += QLatin1String(kAuf[stufe]);
    bool zeilenStart = true;
    bool offen = false;
    Auszeichnung vorige;
    const auto markieren = [&](const Auszeichnung& m) {
        if (offen && m == vorige) return;
        if (offen) Schliessen(out, vorige);
        Oeffnen(out, m);
        vorige = m;
        offen = true;
    };
    for (const Lauf& l : a) {
        Auszeichnung m;
        m.tt = stufe == 0 && InStil(l, stile.tt);
        m.bold = l.bold;
        m.italic = l.italic;
        m.underline = l.underline;
        m.vertical = l.vertical;
        const QChar* p = l.text.constData();
        const QChar* const ende = p + l.text.size();
        while (p < ende) {
            const QChar* const von = p;
            while (p < ende) {
                if (Gewoehnlich(*p)) {
                    ++p;
                } else if (*p == QLatin1Char(' ') && p > von && p + 1 < ende && Gewoehnlich(p[1])) {
                    p += 2;  // a single blank between two characters stays as it stands
                } else {
                    break;
                }
            }
            if (p > von) {
                markieren(m);
                out.append(von, p - von);
                zeilenStart = false;
            }
            if (p == ende) break;
            const QChar c = *p++;
            if (Blank(c)) {
                if (!zeilenStart) {
                    markieren(m);
                    out += QLatin1Char(' ');
                }
                zeilenStart = true;
                continue;
            }
            markieren(m);
            if (ZeichenSchreiben(out, c)) referenzen = true;
            zeilenStart = c == QChar::LineSeparator;
        }
    }
    if (offen) Schliessen(out, vorige);
    out += QLatin1String(kZu[stufe]);
    return etwas;
}

}  // namespace RtfXhtmlDirektDetail

std::optional<QString> RtfZuAustauschXhtml(const QByteArray& rtf) {
    namespace D = RtfXhtmlDirektDetail;
    D::Leser leser(rtf);
    if (!leser.lesen()) return std::nullopt;
    const auto& absaetze = leser.absaetze();
    if (absaetze.size() == 1 && absaetze.front().empty()) return QString();
    const zk::richtext::HtmlStyles stile;
    QString out;
    out.reserve(2 * rtf.size());
    bool etwas = false;
    bool referenzen = false;
    for (const D::Absatz& a : absaetze) etwas = D::AbsatzSchreiben(a, stile, out, referenzen) || etwas;
    // One paragraph with nothing left is an empty text.
    if (absaetze.size() == 1 && !etwas) return QString();
    // Without a character reference none of the own tags can stand in it.
    if (referenzen) ::BIBModul01::GapTagsToMarkup(out);
    return out;
}

}  // namespace zk::a2063

// The direct walk from the exchange's XHTML to RTF and plain text. Each step
// of the chain (HTML read into a document, the document written as the
// control's or the exchange's HTML or as RTF) is done here over paragraphs
// of runs, with the same rules: blanks folded as HTML folds them, a new
// paragraph taking the marks open at its start, headings and tt told by
// their style fonts, fonts numbered in the order of their first run.
#include "a2063/core/XhtmlRtfDirekt.h"

#include <algorithm>
#include <vector>

#include "richtext/core/ControlHtmlText.h"
#include "richtext/core/HtmlDocument.h"
#include "richtext/core/RecordDocument.h"
#include "richtext/core/RtfWriter.h"

namespace zk::a2063 {

namespace XhtmlRtfDirektDetail {

using zk::richtext::HtmlStyle;
using zk::richtext::HtmlStyles;

constexpr int kMaxTiefe = 64;
constexpr qsizetype kMaxEntitaet = 12;

// A character format as the document keeps it: family and size only where
// set.
struct Format {
    QString family;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int vertical = 0;  // 1 superscript, 2 subscript
    bool roh = false;  // markup the reader does not know, kept as it stands
    bool operator==(const Format&) const = default;
};

struct Lauf {
    QString text;
    Format format;
    bool operator==(const Lauf&) const = default;
};

struct Absatz {
    int stufe = 0;   // heading level
    Format zeichen;  // the paragraph's own character format
    std::vector<Lauf> laeufe;
    bool operator==(const Absatz&) const = default;
};

using Dokument = std::vector<Absatz>;

const QString& Standard() {
    static const QString family = QString::fromLatin1(zk::richtext::kRecordFontFamily);
    return family;
}

QString FamilyOf(const Format& f) { return f.family.isEmpty() ? Standard() : f.family; }
double SizeOf(const Format& f) { return f.size > 0 ? f.size : zk::richtext::kRecordFontPointSize; }

// The size is asked first: the headings' sizes tell most runs apart
// without comparing a family.
bool Passt(const Format& f, const HtmlStyle& stil) {
    if (stil.fontName.isEmpty()) return false;
    return (stil.fontSize <= 0 || qFuzzyCompare(SizeOf(f), stil.fontSize)) &&
           FamilyOf(f).compare(stil.fontName, Qt::CaseInsensitive) == 0;
}

// A character the documents keep as it stands in a run.
inline bool Schlicht(char16_t u) {
    if ((u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x2028)) return true;
    if (u < 0x20 || (u >= 0x7F && u < 0xA0)) return false;
    if (u >= 0xD800 && u <= 0xDFFF) return false;
    switch (u) {
        case 0x2028:
        case 0x2029:
        case 0xFDD0:
        case 0xFDD1:
        case 0xFEFF:
        case 0xFFFC:
        case 0xFFFE:
        case 0xFFFF: return false;
        default: return true;
    }
}

char16_t BenannteEntitaet(QStringView name) {
    static constexpr std::pair<const char*, char16_t> kNamen[] = {
        {"lt", u'<'},     {"gt", u'>'},     {"amp", u'&'},     {"quot", u'"'},   {"apos", u'\''},
        {"nbsp", 0x00A0}, {"auml", 0x00E4}, {"ouml", 0x00F6},  {"uuml", 0x00FC}, {"Auml", 0x00C4},
        {"Ouml", 0x00D6}, {"Uuml", 0x00DC}, {"szlig", 0x00DF}, {"euro", 0x20AC},
    };
    for (const auto& [n, c] : kNamen)
        if (name == QLatin1StringView(n)) return c;
    return 0;
}

// The character references decoded as the document reader decodes them;
// false where the reader might read them otherwise than plainly.
bool Entschluesseln(const QString& text, QString& out) {
    if (!text.contains(QLatin1Char('&'))) {
        if (!std::all_of(text.begin(), text.end(), [](QChar c) { return Schlicht(c.unicode()); }))
            return false;
        out = text;
        return true;
    }
    const qsizetype n = text.size();
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('&')) {
            if (!Schlicht(c.unicode())) return false;
            out += c;
            continue;
        }
        const qsizetype semi = text.indexOf(QLatin1Char(';'), i + 1);
        if (semi < 0 || semi - i > kMaxEntitaet) {
            out += c;
            continue;
        }
        const QStringView body = QStringView(text).mid(i + 1, semi - i - 1);
        char32_t code = 0;
        if (body.size() > 1 && body[0] == QLatin1Char('#')) {
            const bool hex = body[1] == QLatin1Char('x') || body[1] == QLatin1Char('X');
            const QStringView ziffern = body.mid(hex ? 2 : 1);
            if (ziffern.isEmpty()) return false;
            for (const QChar z : ziffern) {
                const char16_t u = z.unicode();
                int wert = -1;
                if (u >= u'0' && u <= u'9')
                    wert = u - u'0';
                else if (hex && u >= u'a' && u <= u'f')
                    wert = u - u'a' + 10;
                else if (hex && u >= u'A' && u <= u'F')
                    wert = u - u'A' + 10;
                if (wert < 0) return false;
                code = code * (hex ? 16 : 10) + char32_t(wert);
                if (code > 0xFFFF) return false;
            }
        } else if (std::all_of(body.begin(), body.end(),
                               [](QChar z) { return z.unicode() < 0x80 && z.isLetterOrNumber(); })) {
            code = BenannteEntitaet(body);
        } else {
            out += c;  // no name of an entity
            continue;
        }
        if (code == 0 || !Schlicht(char16_t(code))) return false;
        out += QChar(char16_t(code));
        i = semi;
    }
    return true;
}

// One HTML text read into a document, in the small tag set of the
// exchange and of the control's content (spans only as the control
// writes them).
class Leser {
public:
    // `roh`: tags it does not know are kept as markup, as the first step
    // keeps the gap tags; otherwise they end the walk.
    Leser(const HtmlStyles& stile, bool roh) : stile_(stile), roh_(roh) {}
    std::optional<Dokument> lesen(const QString& html);

private:
    // The names point into the text being read.
    struct Element {
        QStringView name;
        Format format;
    };
    Format current() const { return elemente_.empty() ? Format{} : elemente_.back().format; }
    void startBlock(int stufe);
    void ensureBlock() {
        if (!started_ || needBlock_) startBlock(0);
    }
    void einfuegen(const QString& text, const Format& f);
    bool text(QStringView raw);
    bool tag(QStringView t);
    bool span(QStringView t);
    void schliessen(QStringView name);

    void roheAuszeichnung(QStringView t);

    const HtmlStyles& stile_;
    const bool roh_;
    Dokument doc_{Absatz{}};
    std::vector<Element> elemente_;
    bool started_ = false;
    bool needBlock_ = false;
    bool atLineStart_ = true;
};

// The names the document reader gives a meaning of its own (or skips the
// content of); any other tag it keeps as markup.
bool BekannterName(QStringView name) {
    static constexpr const char* kNamen[] = {
        "p",    "div",   "li",    "td",    "th",  "h1", "h2",   "h3",    "b",      "strong",
        "i",    "em",    "u",     "sub",   "sup", "tt", "span", "ul",    "ol",     "html",
        "body", "table", "tbody", "thead", "tr",  "br", "head", "style", "script", "title",
    };
    // The names of the exchange's own tags as they mostly stand.
    if ((name.size() == 1 && (name[0] == u'p' || name[0] == u'b' || name[0] == u'i' || name[0] == u'u')) ||
        name == u"br" || name == u"tt")
        return true;
    return std::any_of(std::begin(kNamen), std::end(kNamen), [&](const char* n) {
        return name.compare(QLatin1StringView(n), Qt::CaseInsensitive) == 0;
    });
}

void Leser::roheAuszeichnung(QStringView t) {
    ensureBlock();
    Format f = current();
    f.roh = true;
    einfuegen(t.toString(), f);
    atLineStart_ = false;
}

void Leser::startBlock(int stufe) {
    if (started_)
        doc_.push_back(Absatz{stufe, current(), {}});
    else
        doc_.front().stufe = stufe;
    started_ = true;
    needBlock_ = false;
    atLineStart_ = true;
}

void Leser::einfuegen(const QString& text, const Format& f) {
    auto& laeufe = doc_.back().laeufe;
    if (!laeufe.empty() && laeufe.back().format == f)
        laeufe.back().text += text;
    else
        laeufe.push_back({text, f});
}

bool Leser::text(QStringView raw) {
    QString collapsed(raw.size() + 1, Qt::Uninitialized);
    QChar* const anfang = collapsed.data();
    QChar* ziel = anfang;
    bool space = false;
    // Whether a reference stands in it, and whether every other character
    // is kept as it stands: without a reference the text needs no decoding.
    bool referenz = false;
    bool schlicht = true;
    const bool lineStart = atLineStart_ || needBlock_ || !started_;
    const auto blank = [](char16_t u) {
        return u <= u' ' && (u == u' ' || u == u'\t' || u == u'\r' || u == u'\n');
    };
    const QChar* p = raw.data();
    const QChar* const ende = p + raw.size();
    while (p != ende) {
        char16_t u = p->unicode();
        if (blank(u)) {
            space = true;
            ++p;
            continue;
        }
        if (space && !(ziel == anfang && lineStart)) *ziel++ = QLatin1Char(' ');
        space = false;
        // A stretch up to the next blank, copied as it stands.
        do {
            *ziel++ = QChar(u);
            if (u == u'&')
                referenz = true;
            else if (!(u > 0x20 && u < 0x7F) && !Schlicht(u))
                schlicht = false;
        } while (++p != ende && !blank(u = p->unicode()));
    }
    if (space && !(ziel == anfang && lineStart)) *ziel++ = QLatin1Char(' ');
    if (ziel == anfang) return true;
    collapsed.truncate(ziel - anfang);
    QString decoded;
    if (!referenz) {
        if (!schlicht) return false;
        decoded = collapsed;
    } else if (!Entschluesseln(collapsed, decoded)) {
        return false;
    }
    ensureBlock();
    einfuegen(decoded, current());
    atLineStart_ = collapsed.endsWith(QLatin1Char(' '));
    return true;
}

void Leser::schliessen(QStringView name) {
    for (auto it = elemente_.rbegin(); it != elemente_.rend(); ++it) {
        if (it->name != name) continue;
        elemente_.erase(std::next(it).base(), elemente_.end());
        break;
    }
    if (name == u"p" || name == u"h1" || name == u"h2" || name == u"h3") needBlock_ = true;
}

// The span as the control writes it: font family and size, nothing else.
bool Leser::span(QStringView t) {
    static constexpr QLatin1StringView kAnfang("<span style=\"font-family:");
    static constexpr QLatin1StringView kMitte(";font-size:");
    static constexpr QLatin1StringView kEnde("pt\">");
    if (!t.startsWith(kAnfang) || !t.endsWith(kEnde)) return false;
    const QStringView rest = t.mid(kAnfang.size(), t.size() - kAnfang.size() - kEnde.size());
    const qsizetype mitte = rest.indexOf(kMitte);
    if (mitte <= 0) return false;
    const QStringView family = rest.left(mitte);
    const QStringView groesse = rest.mid(mitte + kMitte.size());
    if (family.front() == QLatin1Char(' ') || family.back() == QLatin1Char(' ')) return false;
    for (const QChar c : family)
        if (!(c.isLetterOrNumber() || c == QLatin1Char(' ')) || c.unicode() > 0x7E) return false;
    bool ok = false;
    const double size = groesse.toDouble(&ok);
    if (!ok || !(size > 0 && size < 1000) || QString::number(size) != groesse) return false;
    Format f = current();
    f.family = family.toString();
    f.size = size;
    elemente_.push_back({u"span", f});
    return true;
}

// b, i, u, sub, sup, tt and span.
bool InlineName(QStringView name) {
    switch (name.size()) {
        case 1: return name[0] == u'b' || name[0] == u'i' || name[0] == u'u';
        case 2: return name == u"tt";
        case 3: return name == u"sub" || name == u"sup";
        case 4: return name == u"span";
        default: return false;
    }
}

bool Leser::tag(QStringView t) {
    if (t == u"<br/>" || t == u"<br />" || t == u"<br>") {
        ensureBlock();
        einfuegen(QString(QChar::LineSeparator), current());
        atLineStart_ = true;
        return true;
    }
    if (t.startsWith(u"<span ")) return span(t);
    if (t.size() < 3 || t.size() > 7) return false;
    const bool zu = t[1] == QLatin1Char('/');
    const QStringView name = t.mid(zu ? 2 : 1, t.size() - (zu ? 3 : 2));
    const bool block = name == u"p" || name == u"h1" || name == u"h2" || name == u"h3";
    const bool inlineTag = !block && InlineName(name);
    if (!block && !inlineTag) return false;
    if (zu) {
        schliessen(name);
        return true;
    }
    if (name == u"span") return false;
    if (int(elemente_.size()) >= kMaxTiefe) return false;
    Format f = current();
    const auto stil = [&](const HtmlStyle& s) {
        if (!s.fontName.isEmpty()) f.family = s.fontName;
        if (s.fontSize > 0) f.size = s.fontSize;
    };
    if (block) {
        const int stufe = name.size() == 2 ? name[1].digitValue() : 0;
        if (stufe > 0) stil(stufe == 1 ? stile_.h1 : stufe == 2 ? stile_.h2 : stile_.h3);
        startBlock(stufe);
    } else if (name == u"b") {
        f.bold = true;
    } else if (name == u"i") {
        f.italic = true;
    } else if (name == u"u") {
        f.underline = true;
    } else if (name == u"sub") {
        f.vertical = 2;
    } else if (name == u"sup") {
        f.vertical = 1;
    } else if (name == u"tt") {
        stil(stile_.tt);
    }
    elemente_.push_back({name, f});
    return true;
}

std::optional<Dokument> Leser::lesen(const QString& html) {
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        if (html[i] != QLatin1Char('<')) {
            qsizetype next = html.indexOf(QLatin1Char('<'), i);
            if (next < 0) next = n;
            if (!text(QStringView(html).mid(i, next - i))) return std::nullopt;
            i = next;
            continue;
        }
        // The tag's name and its end, stepping over quoted values.
        qsizetype j = i + 1;
        if (j < n && html[j] == QLatin1Char('/')) ++j;
        const qsizetype nameStart = j;
        while (j < n && (html[j].isLetterOrNumber() || html[j] == QLatin1Char('-') ||
                         html[j] == QLatin1Char(':') || html[j] == QLatin1Char('_')))
            ++j;
        if (j == nameStart) return std::nullopt;
        const qsizetype ende = zk::richtext::HtmlTagEnd(html, j);
        if (ende >= n || html[ende] != QLatin1Char('>')) return std::nullopt;
        const QStringView t = QStringView(html).mid(i, ende - i + 1);
        if (BekannterName(QStringView(html).mid(nameStart, j - nameStart))) {
            if (!tag(t)) return std::nullopt;
        } else if (roh_) {
            roheAuszeichnung(t);
        } else {
            return std::nullopt;
        }
        i = ende + 1;
    }
    return std::move(doc_);
}

// --- writing HTML ------------------------------------------------------------

int Ueberschrift(const Absatz& a, const HtmlStyles& stile) {
    if (a.stufe >= 1 && a.stufe <= 3) return a.stufe;
    const bool text =
        std::any_of(a.laeufe.begin(), a.laeufe.end(), [](const Lauf& l) { return !l.format.roh; });
    if (!text) return 0;
    const HtmlStyle* const kandidaten[] = {&stile.h1, &stile.h2, &stile.h3};
    for (int i = 0; i < 3; ++i)
        if (std::all_of(a.laeufe.begin(), a.laeufe.end(),
                        [&](const Lauf& l) { return l.format.roh || Passt(l.format, *kandidaten[i]); }))
            return i + 1;
    return 0;
}

// The document as the exchange's HTML (`austausch`) or as the control's
// content.
QString HtmlSchreiben(const Dokument& d, bool austausch, const HtmlStyles& stile) {
    if (d.size() == 1 && d.front().laeufe.empty()) return {};
    static constexpr const char* kAuf[] = {"<p>", "<h1>", "<h2>", "<h3>"};
    static constexpr const char* kZu[] = {"</p>", "</h1>", "</h2>", "</h3>"};
    QString out;
    // The texts and their paragraphs' tags: most texts are written without
    // growing the output again.
    qsizetype laenge = 0;
    for (const Absatz& a : d) {
        laenge += 9;
        for (const Lauf& l : a.laeufe) laenge += l.text.size();
    }
    out.reserve(laenge + laenge / 8);
    for (const Absatz& a : d) {
        const int stufe = austausch ? Ueberschrift(a, stile) : 0;
        out += QLatin1String(kAuf[stufe]);
        QString vorigesAuf;
        QString vorigesZu;
        for (const Lauf& l : a.laeufe) {
            const Format& f = l.format;
            if (f.roh) {
                out += vorigesZu;
                vorigesAuf.clear();
                vorigesZu.clear();
                out += l.text;
                continue;
            }
            QString auf;
            QString zu;
            const auto tag = [&](const char* name) {
                auf += QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>');
                zu.prepend(QLatin1String("</") + QLatin1String(name) + QLatin1Char('>'));
            };
            if (austausch) {
                if (stufe == 0 && Passt(f, stile.tt)) tag("tt");
            } else if (FamilyOf(f) != Standard() ||
                       !qFuzzyCompare(SizeOf(f), zk::richtext::kRecordFontPointSize)) {
                auf += QStringLiteral("<span style=\"font-family:%1;font-size:%2pt\">")
                           .arg(FamilyOf(f), QString::number(SizeOf(f)));
                zu.prepend(QStringLiteral("</span>"));
            }
            if (f.bold) tag("b");
            if (f.italic) tag("i");
            if (f.underline) tag("u");
            if (f.vertical == 2) tag("sub");
            if (f.vertical == 1) tag("sup");
            if (auf != vorigesAuf) {
                out += vorigesZu;
                out += auf;
            }
            zk::richtext::AppendHtmlText(out, l.text);
            vorigesAuf = auf;
            vorigesZu = zu;
        }
        out += vorigesZu;
        out += QLatin1String(kZu[stufe]);
    }
    return out;
}

// --- writing RTF -------------------------------------------------------------

struct RunProps {
    int font = 0;
    int halfPoints = 20;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int vertical = 0;
    bool operator==(const RunProps&) const = default;
};

class RtfSchreiber {
public:
    QByteArray schreiben(const Dokument& d);

private:
    int schrift(const QString& family);
    RunProps props(const Format& f) {
        return {schrift(FamilyOf(f)),
                f.size > 0 ? qRound(f.size * 2) : qRound(zk::richtext::kRecordFontPointSize * 2),
                f.bold,
                f.italic,
                f.underline,
                f.vertical};
    }
    void wort(const char* w, int wert);
    void text(const QString& t);
    void propsSchreiben(const RunProps& p);

    std::vector<QString> schriften_{Standard()};
    QByteArray out_;
    RunProps aktuell_;
    bool habeAktuell_ = false;
};

int RtfSchreiber::schrift(const QString& family) {
    for (size_t i = 0; i < schriften_.size(); ++i)
        if (schriften_[i] == family) return int(i);
    schriften_.push_back(family);
    return int(schriften_.size()) - 1;
}

void RtfSchreiber::wort(const char* w, int wert) { zk::rtf::AppendRtfWord(out_, w, wert); }

void RtfSchreiber::text(const QString& t) { zk::rtf::AppendRtfText(out_, t, 0); }

void RtfSchreiber::propsSchreiben(const RunProps& p) {
    if (habeAktuell_ && p == aktuell_) return;
    out_ += "\\plain";
    wort("f", p.font);
    wort("fs", p.halfPoints);
    if (p.bold) out_ += "\\b";
    if (p.italic) out_ += "\\i";
    if (p.underline) out_ += "\\ul";
    if (p.vertical == 1) out_ += "\\super";
    if (p.vertical == 2) out_ += "\\sub";
    out_ += ' ';
    aktuell_ = p;
    habeAktuell_ = true;
}

QByteArray RtfSchreiber::schreiben(const Dokument& d) {
    qsizetype laenge = 0;
    for (const Absatz& a : d) {
        props(a.zeichen);
        laenge += 32;
        for (const Lauf& l : a.laeufe) {
            props(l.format);
            laenge += l.text.size() + 24;
        }
    }
    out_.reserve(laenge + laenge / 8);
    for (const Absatz& a : d) {
        out_ += "\\pard ";
        if (a.laeufe.empty()) propsSchreiben(props(a.zeichen));
        for (const Lauf& l : a.laeufe) {
            propsSchreiben(props(l.format));
            text(l.text);
        }
        out_ += "\\par\r\n";
    }
    QByteArray body;
    body.swap(out_);
    out_.reserve(body.size() + 160);
    out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (size_t i = 0; i < schriften_.size(); ++i) {
        const QString& f = schriften_[i];
        out_ += "{";
        wort("f", int(i));
        if (f == QLatin1String("Times New Roman"))
            out_ += "\\froman";
        else if (f == QLatin1String("Arial"))
            out_ += "\\fswiss";
        else if (f == QLatin1String("Courier New"))
            out_ += "\\fmodern";
        else
            out_ += "\\fnil";
        out_ += "\\fcharset0 ";
        text(f);
        out_ += ";}";
    }
    out_ += "}\r\n{\\colortbl;}\r\n";
    out_ += body;
    out_ += "}";
    return out_;
}

// The plain text the record reader gives for the document's RTF.
QString Klartext(const Dokument& d) {
    QString out;
    qsizetype laenge = 0;
    for (const Absatz& a : d) {
        laenge += 2;
        for (const Lauf& l : a.laeufe) laenge += l.text.size();
    }
    out.reserve(laenge);
    for (size_t i = 0; i < d.size(); ++i) {
        if (i > 0) out += QLatin1String("\r\n");
        for (const Lauf& l : d[i].laeufe) out += l.text;
    }
    // Most texts have no line break: the scan is cheaper than the replace.
    if (out.contains(QChar::LineSeparator)) out.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return out;
}

bool NurBlanks(const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

std::optional<Dokument> Lesen(const QString& html, const HtmlStyles& stile, bool roh = false) {
    return Leser(stile, roh).lesen(html);
}

// The document in the control's dialect, its own tags as references.
QString Steuerung(const Dokument& d, const HtmlStyles& stile) {
    QString html = HtmlSchreiben(d, false, stile);
    BIBModul01::GapTagsToText(html);
    return html;
}

// The control's content for an HTML text, as the control is given it;
// `gelesen` takes the document the content was written from (none for a
// text of blanks, which is given as it stands).
std::optional<QString> InDieSteuerung(const QString& html, const HtmlStyles& stile,
                                      std::optional<Dokument>* gelesen = nullptr) {
    if (NurBlanks(html)) return html;
    std::optional<Dokument> d = Lesen(html, stile, true);
    if (!d) return std::nullopt;
    QString inhalt = Steuerung(*d, stile);
    if (gelesen) *gelesen = std::move(d);
    return inhalt;
}

// The document the control's content is written to RTF from, and the
// document the content itself reads as. Reading is a function of the text
// alone: where the exchange's HTML of the document is the content itself
// (plain paragraphs), it reads as the document already read.
std::optional<Dokument> RtfDokument(const QString& inhalt, const HtmlStyles& stile,
                                    std::optional<Dokument>* gelesen = nullptr) {
    std::optional<Dokument> d = Lesen(inhalt, stile);
    if (!d) return std::nullopt;
    const QString austausch = HtmlSchreiben(*d, true, stile);
    std::optional<Dokument> rtf = austausch == inhalt ? d : Lesen(austausch, stile);
    if (gelesen) *gelesen = std::move(d);
    return rtf;
}

}  // namespace XhtmlRtfDirektDetail

std::optional<XhtmlRtfErgebnis> AustauschXhtmlZuRtf(const QString& xhtml) {
    namespace D = XhtmlRtfDirektDetail;
    const zk::richtext::HtmlStyles stile;
    std::optional<D::Dokument> xhtmlGelesen;
    const std::optional<QString> inhalt = D::InDieSteuerung(xhtml, stile, &xhtmlGelesen);
    if (!inhalt) return std::nullopt;
    // The content read as the document it was written from: a text without
    // a tag the reader does not know reads alike with and without keeping
    // such tags (none of its runs is kept markup), and the content written
    // as the same text reads as the same document.
    const bool wieGelesen = xhtmlGelesen && *inhalt == xhtml &&
                            std::none_of(xhtmlGelesen->begin(), xhtmlGelesen->end(), [](const D::Absatz& a) {
                                return std::any_of(a.laeufe.begin(), a.laeufe.end(),
                                                   [](const D::Lauf& l) { return l.format.roh; });
                            });
    // The document the content reads as (inhaltDok) and the one its RTF is
    // written from (dok), seen in place where they are the one already read.
    std::optional<D::Dokument> inhaltGelesen;
    std::optional<D::Dokument> rtfGelesen;
    const D::Dokument* inhaltDok = nullptr;
    const D::Dokument* dok = nullptr;
    if (wieGelesen) {
        inhaltDok = &*xhtmlGelesen;
        const QString austausch = D::HtmlSchreiben(*inhaltDok, true, stile);
        if (austausch == *inhalt) {
            dok = inhaltDok;
        } else {
            rtfGelesen = D::Lesen(austausch, stile);
            if (!rtfGelesen) return std::nullopt;
            dok = &*rtfGelesen;
        }
    } else {
        rtfGelesen = D::RtfDokument(*inhalt, stile, &inhaltGelesen);
        if (!rtfGelesen) return std::nullopt;
        inhaltDok = &*inhaltGelesen;
        dok = &*rtfGelesen;
    }
    XhtmlRtfErgebnis e;
    e.rtf = D::RtfSchreiber().schreiben(*dok);
    // The plain text is read from the content with its line breaks as
    // paragraphs; without one the content is read as it was above.
    QString ohneUmbruch = *inhalt;
    ohneUmbruch.replace(QStringLiteral("<br />"), QStringLiteral("<p></p>"));
    ohneUmbruch.replace(QStringLiteral("<br/>"), QStringLiteral("<p></p>"));
    std::optional<QString> zweiter;
    // Writing is a function of the document alone: the content read back
    // as the document it was written from writes as the content again.
    if (ohneUmbruch == *inhalt && !D::NurBlanks(ohneUmbruch))
        zweiter = xhtmlGelesen && (inhaltDok == &*xhtmlGelesen || *xhtmlGelesen == *inhaltDok)
                      ? *inhalt
                      : D::Steuerung(*inhaltDok, stile);
    else
        zweiter = D::InDieSteuerung(ohneUmbruch, stile);
    if (!zweiter) return std::nullopt;
    e.steuerung = *zweiter;
    if (*zweiter == *inhalt) {
        if (!inhalt->trimmed().isEmpty()) e.ascii = D::Klartext(*dok);
    } else if (!zweiter->trimmed().isEmpty()) {
        const std::optional<D::Dokument> d2 = D::RtfDokument(*zweiter, stile);
        if (!d2) return std::nullopt;
        e.ascii = D::Klartext(*d2);
    }
    return e;
}

}  // namespace zk::a2063

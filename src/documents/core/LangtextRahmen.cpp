#include "documents/core/LangtextRahmen.h"

#include "base/core/AnsiCodec.h"
#include "documents/core/LangtextFormat.h"

namespace LangtextRahmenDetail {

// Sample lines that no frame holds.
constexpr char16_t kMarke1[] = u"Qz7Rahmen1Qz";
constexpr char16_t kMarke2[] = u"Qz7Rahmen2Qz";

// Whether `c` is one of the characters the frame takes: printable ASCII, the
// tab, and the upper half of the code page.
bool Aufnehmbar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || u == u'\t' || (u >= 0xA0 && u <= 0xFF);
}

// Every character the frame takes, once.
QString AlleZeichen() {
    QString alle;
    for (char16_t u = 0x20; u <= 0xFF; ++u)
        if (Aufnehmbar(QChar(u))) alle += QChar(u);
    return alle;
}

// A paragraph's characters as the writer puts them in a run of a plain font.
void Anhaengen(QString& out, const QStringView zeile) {
    constexpr char kHex[] = "0123456789abcdef";
    for (const QChar c : zeile) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += u'\\';
            out += c;
        } else if (u == u'\t') {
            out += QLatin1String("\\tab ");
        } else if (u < 0x80) {
            out += c;
        } else {
            const int ansi = zk::CharToAnsi(c);
            out += QLatin1String("\\'");
            out += QLatin1Char(kHex[(ansi >> 4) & 0xF]);
            out += QLatin1Char(kHex[ansi & 0xF]);
        }
    }
}

bool IstZeilenende(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

}  // namespace LangtextRahmenDetail

namespace modZk4_01 {

std::optional<LangtextRahmen> LangtextRahmen::Ermitteln(QTextDocument& doc, qint16 raender) {
    namespace D = LangtextRahmenDetail;
    const QString m1 = QString::fromUtf16(D::kMarke1), m2 = QString::fromUtf16(D::kMarke2);
    QString probe = m1 + u'\n' + m2;
    LangtextFormatieren(doc, probe, raender);
    const qsizetype a = probe.indexOf(m1), b = probe.indexOf(m2);
    if (a < 0 || b < a + m1.size() || probe.lastIndexOf(m1) != a || probe.lastIndexOf(m2) != b)
        return std::nullopt;
    LangtextRahmen r;
    r.kopf_ = probe.left(a);
    r.zwischen_ = probe.mid(a + m1.size(), b - a - m1.size());
    r.schluss_ = probe.mid(b + m2.size());
    // Three paragraphs, the middle one of every character taken.
    const QString alle = D::AlleZeichen();
    QString gegen = m1 + u'\n' + alle + u'\n' + m2;
    LangtextFormatieren(doc, gegen, raender);
    QString erwartet = r.kopf_ + m1 + r.zwischen_;
    D::Anhaengen(erwartet, alle);
    erwartet += r.zwischen_ + m2 + r.schluss_;
    if (gegen != erwartet) return std::nullopt;
    return r;
}

std::optional<QString> LangtextRahmen::Rtf(const QString& text) const {
    namespace D = LangtextRahmenDetail;
    QString out = kopf_;
    out.reserve(kopf_.size() + text.size() + text.size() / 8 + schluss_.size() + 64);
    qsizetype von = 0;
    while (true) {
        qsizetype bis = von;
        while (bis < text.size() && !D::IstZeilenende(text.at(bis))) {
            if (!D::Aufnehmbar(text.at(bis))) return std::nullopt;
            ++bis;
        }
        if (bis == von) return std::nullopt;  // an empty paragraph keeps its own format
        D::Anhaengen(out, QStringView(text).mid(von, bis - von));
        if (bis == text.size()) break;
        // CR LF is one paragraph end, as a lone CR or LF is.
        von = bis + 1;
        if (text.at(bis) == u'\r' && von < text.size() && text.at(von) == u'\n') ++von;
        out += zwischen_;
    }
    out += schluss_;
    return out;
}

LangtextFormatierer::LangtextFormatierer(qint16 raender)
    : raender_(raender), rahmen_(LangtextRahmen::Ermitteln(doc_, raender)) {}

QString LangtextFormatierer::Formatieren(QString text) {
    if (rahmen_ && !text.startsWith(QLatin1String("{\\rtf"))) {
        if (std::optional<QString> rtf = rahmen_->Rtf(text)) return *std::move(rtf);
    }
    LangtextFormatieren(doc_, text, raender_);
    return text;
}

}  // namespace modZk4_01

// Writer and checking reader of the exchange files' XML form.
#include "a2063/library/A2063XmlForm.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "a2063/library/AbfComFieldOps.h"
#include "base/core/WholeFileWriter.h"
#include "base/diag/Trace.h"

namespace zk::a2063 {

namespace A2063XmlFormDetail {

// ---- writing ----------------------------------------------------------

bool BrauchtBase64(const QString& text) {
    // Stays true until a character that is not white space turns up, so a text of blanks only ends
    // as true and is encoded: an XML parser may drop text made of white space alone.
    bool nurLeer = true;
    for (const QChar c : text) {
        // XML parsers turn a carriage return into a line feed, so a text with "\r\n" would read
        // back as "\n" if it were written plainly.
        if (c == u'\r') return true;
        // XML 1.0 does not allow the other control characters; line feed and tab are allowed and
        // stay plain.
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\t') return true;
        if (nurLeer && !c.isSpace()) nurLeer = false;
    }
    return nurLeer;
}

void SetzeText(pugi::xml_node el, const QByteArray& bytes) {
    el.text().set(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void SchreibeText(pugi::xml_node el, const QString& text) {
    // The attribute is what makes LiesWert decode the text. Without it the reader would take the
    // base64 characters for the text itself.
    if (BrauchtBase64(text)) {
        el.append_attribute("Kodierung") = "base64";
        SetzeText(el, text.toUtf8().toBase64());
    } else {
        SetzeText(el, text.toUtf8());
    }
}

void SchreibeZahl(pugi::xml_node el, double wert) {
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back to the same double,
    // whatever the locale: 0.1 becomes "0.1". 64 bytes hold any such result. A value that is not
    // finite is written as a word such as "inf", which LiesZahl refuses.
    const auto r = std::to_chars(buf, buf + sizeof buf, wert);
    el.text().set(buf, static_cast<size_t>(r.ptr - buf));
}

// Declared ahead because SchreibeWert and SchreibeObjekt call each other for nested objects.
template <class T>
void SchreibeObjekt(pugi::xml_node el, const T& obj);

template <class M>
void SchreibeWert(pugi::xml_node eltern, const char* name, const M& wert) {
    using namespace AbfComFieldOpsDetail;
    // An empty text gets no element, so the reader leaves the member at its default. Booleans and
    // numbers below are written even when they are 0.
    if constexpr (std::is_same_v<M, QString>) {
        if (!wert.isEmpty()) SchreibeText(eltern.append_child(name), wert);
    } else if constexpr (std::is_same_v<M, bool>) {
        eltern.append_child(name).text().set(wert ? "1" : "0");
    } else if constexpr (std::is_same_v<M, qint32>) {
        eltern.append_child(name).text().set(static_cast<int>(wert));
    } else if constexpr (std::is_same_v<M, double>) {
        SchreibeZahl(eltern.append_child(name), wert);
    } else if constexpr (std::is_same_v<M, QDate>) {
        // An invalid date has no text form and is left out; an empty date element would be an
        // error for the reader.
        if (wert.isValid())
            eltern.append_child(name).text().set(wert.toString(u"yyyy-MM-dd").toUtf8().constData());
    } else if constexpr (std::is_same_v<M, QByteArray>) {
        if (!wert.isEmpty()) eltern.append_child(name).text().set(wert.toBase64().constData());
    } else if constexpr (std::is_same_v<M, AbfComLBStatus>) {
        const char* text = wert == AbfComLBStatus::Entwurf    ? "Entwurf"
                           : wert == AbfComLBStatus::Freigabe ? "Freigabe"
                                                              : "Unbekannt";
        eltern.append_child(name).text().set(text);
    } else if constexpr (IsPtr<M>::value) {
        // A null pointer leaves no trace, while an object with nothing to write still gives an
        // empty element, from which the reader makes an object again. The two cases stay distinct
        // in the file.
        if (wert) SchreibeObjekt(eltern.append_child(name), *wert);
    } else if constexpr (IsList<M>::value) {
        // A list has no element of its own: each entry becomes an element with the list's name,
        // directly below the owner. Null entries are skipped, so a list may come back shorter than
        // it was.
        for (const auto& item : wert)
            if (item) SchreibeObjekt(eltern.append_child(name), *item);
    } else {
        // The condition depends on M, so it fails only when this branch is really compiled for a
        // type. A new member type then stops the build here instead of being left out of the file
        // unnoticed.
        static_assert(sizeof(M) == 0, "member type without file form");
    }
}

template <class T>
void SchreibeObjekt(pugi::xml_node el, const T& obj) {
    // The order of the field list is the order of the elements. FeldIndex relies on it for speed,
    // not for correctness.
    obj.forEachField([&](const char* name, const auto& wert) { SchreibeWert(el, name, wert); });
}

// ---- writing straight into the file's text --------------------------------
//
// The same text as the document above printed by the XML layer (tab
// indented, "<a />" for an element without content), without building the
// document first. A text holding a character that XML escapes is escaped by
// the XML layer itself, so the two never differ.

// Whether XML escapes the character (or the XML layer is asked to, to be sure).
constexpr bool Besonders(char16_t c) {
    // Line feed and tab lie below 0x20 and so count as special too. Bytes from 0x80 up do not, so
    // UTF-8 sequences are copied unchanged.
    return c < 0x20 || c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'';
}

struct Strom {
    // The text not yet handed over. With a file it is emptied from time to time, so a position
    // kept for later must be taken from stand() and not from out.size().
    std::string out;
    // With a file: the text goes there in blocks of about kBlock bytes, each
    // handed over after an element's end (the "<a />" form only looks back
    // within the element just begun).
    WholeFileWriter* datei = nullptr;
    static constexpr size_t kBlock = size_t(1) << 20;
    size_t abgegeben = 0;

    // The length of the text so far, handed over or not.
    size_t stand() const { return abgegeben + out.size(); }
    void abgeben() {
        // Without a file the whole text stays in `out` for PhaseAlsText. With one, nothing goes
        // out below 1 MiB, so small objects do not each cause a write.
        if (!datei || out.size() < kBlock) return;
        // A failed write makes the file's commit fail; nothing more is written.
        if (!datei->failed() && !datei->write(out.data(), static_cast<qint64>(out.size())))
            BIBModul01::Trace1(QStringLiteral("A2063XmlForm"), QStringLiteral("Schreiben: {1}"),
                               datei->errorString(), 4);
        // Counted even when the write failed, so that stand() keeps growing steadily and
        // schliessen still compares like with like.
        abgegeben += out.size();
        out.clear();
    }

    void einruecken(int tiefe) { out.append(static_cast<size_t>(tiefe), '\t'); }
    void text(const char* data, qsizetype n) {
        if (std::none_of(data, data + n, [](char c) { return Besonders(static_cast<unsigned char>(c)); })) {
            out.append(data, static_cast<size_t>(n));
            return;
        }
        // The XML layer escapes the text inside a throwaway element. For "x<y" it gives
        // "<a>x&lt;y</a>", 13 bytes; without the 3 bytes in front and the 4 behind, the 6 bytes
        // "x&lt;y" remain. This needs a result without declaration, indent or line end, hence both
        // save options are false.
        pugi::xml_document d;
        d.append_child("a").text().set(data, static_cast<size_t>(n));
        const QByteArray roh = zk::xml::SaveXml(d, {false, false});
        out.append(roh.constData() + 3, static_cast<size_t>(roh.size() - 7));  // inside "<a>" and "</a>"
    }
    // The attribute is appended as it stands, so it must be escaped already and bring its own
    // leading blank.
    void anfang(int tiefe, const char* name, const char* attribut = nullptr) {
        einruecken(tiefe);
        out += '<';
        out += name;
        if (attribut) out += attribut;
        out += '>';
    }
    void ende(const char* name) {
        out += "</";
        out += name;
        out += ">\n";
    }
    // After "<name>" and its line end at `leer`: "</name>" below what
    // followed, or "<name />" when nothing did.
    void schliessen(int tiefe, const char* name, size_t leer) {
        // Compares total lengths, since the children may have been handed to the file in the
        // meantime; `out` alone could then be as short as before, or shorter.
        if (stand() != leer) {
            einruecken(tiefe);
            ende(name);
        } else {
            // Takes back the ">" and the line feed: "<Phase>\n" becomes "<Phase />\n". Subtracting
            // `abgegeben` turns the total length into an index in `out`, which holds only because
            // abgeben is never called between an opening tag and this point unless a child was
            // written.
            out.resize(leer - abgegeben - 2);  // nothing handed over since
            out += " />\n";
        }
    }
    // Room for `n` more bytes at the end, and where it starts.
    char* platz(size_t n) {
        // The pointer is good only until `out` grows again, so the room must be filled before
        // anything else is appended.
        const size_t alt = out.size();
        out.resize(alt + n);
        return out.data() + alt;
    }
    static char* kopie(char* z, const char* q, size_t n) {
        std::memcpy(z, q, n);
        return z + n;
    }
    // The room of <name>…</name> and its line with `n` bytes of text, the
    // opening tag written; the text goes at the result.
    char* blattAnfang(int tiefe, const char* name, size_t l, size_t n) {
        // The 6 is for "<", ">", "</", ">" and the line feed. At depth 1, "Menge" with the text
        // "7" takes 1 + 2 * 5 + 1 + 6 = 18 bytes. The caller must put exactly `n` bytes at the
        // result and then call blattEnde, or zero bytes stay in the file.
        char* z = platz(static_cast<size_t>(tiefe) + 2 * l + n + 6);
        std::memset(z, '\t', static_cast<size_t>(tiefe));
        z += tiefe;
        *z++ = '<';
        z = kopie(z, name, l);
        *z++ = '>';
        return z;
    }
    // After the text at `z`: "</name>" and the line end.
    static void blattEnde(char* z, const char* name, size_t l) {
        *z++ = '<';
        *z++ = '/';
        z = kopie(z, name, l);
        *z++ = '>';
        *z = '\n';
    }
    // <name>text</name> on a line of its own.
    void blatt(int tiefe, const char* name, const char* data, qsizetype n, const char* attribut = nullptr) {
        // The common case: with nothing to escape, the length of the line is known beforehand and
        // `out` grows once. An attribute or a special character makes the length differ, and the
        // line is put together piece by piece below.
        if (!attribut &&
            std::none_of(data, data + n, [](char c) { return Besonders(static_cast<unsigned char>(c)); })) {
            const size_t l = std::strlen(name);
            blattEnde(
                kopie(blattAnfang(tiefe, name, l, static_cast<size_t>(n)), data, static_cast<size_t>(n)),
                name, l);
            return;
        }
        anfang(tiefe, name, attribut);
        text(data, n);
        ende(name);
    }
    void blatt(int tiefe, const char* name, const QByteArray& t, const char* attribut = nullptr) {
        blatt(tiefe, name, t.constData(), t.size(), attribut);
    }
    template <class Zahl>
    void zahl(int tiefe, const char* name, Zahl wert) {
        // Uses the same shortest form as SchreibeZahl, so both ways of writing give the same
        // digits. They hold nothing to escape and take the quick way through blatt.
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, wert);
        blatt(tiefe, name, buf, r.ptr - buf);
    }
};

// A text of printable ASCII characters, not only blanks, that XML does not
// escape, copied while it is checked; false (nothing written) for any other.
bool StromAscii(Strom& s, int tiefe, const char* name, const QString& text) {
    // The length to go back to. The line is begun before the text is known to qualify, and every
    // refusal below must cut it off again, or the next attempt would follow half an element.
    const size_t alt = s.out.size();
    const size_t l = std::strlen(name);
    const qsizetype n = text.size();
    // One byte per UTF-16 unit is enough room because only ASCII gets through the loop.
    char* z = s.blattAnfang(tiefe, name, l, static_cast<size_t>(n));
    const QChar* quelle = text.constData();
    bool nurLeer = true;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = quelle[i].unicode();
        if (c < 0x20 || c >= 0x7F || Besonders(c)) {
            s.out.resize(alt);
            return false;
        }
        // Control characters are refused already, so the blank is the only white space left to
        // look for.
        nurLeer = nurLeer && c == u' ';
        *z++ = static_cast<char>(c);
    }
    // A text of blanks only must go to BrauchtBase64, which has it encoded. An empty text would
    // end here too, but StromWert does not pass one on.
    if (nurLeer) {
        s.out.resize(alt);
        return false;
    }
    Strom::blattEnde(z, name, l);
    return true;
}

void StromText(Strom& s, int tiefe, const char* name, const QString& text) {
    // The quick attempt may come first because it accepts no text that needs base64: it refuses
    // control characters and texts of blanks only. Whatever it refuses has left `out` unchanged.
    if (StromAscii(s, tiefe, name, text)) return;
    if (BrauchtBase64(text)) {
        s.blatt(tiefe, name, text.toUtf8().toBase64(), " Kodierung=\"base64\"");
        return;
    }
    s.blatt(tiefe, name, text.toUtf8());
}

template <class T>
void StromObjekt(Strom& s, int tiefe, const char* name, const T& obj);

template <class M>
void StromWert(Strom& s, int tiefe, const char* name, const M& wert) {
    using namespace AbfComFieldOpsDetail;
    // Each branch must write what the same branch of SchreibeWert writes, including what is left
    // out, or the streamed text and the document differ. A member type added here also needs its
    // branch there and in LiesWert.
    if constexpr (std::is_same_v<M, QString>) {
        if (!wert.isEmpty()) StromText(s, tiefe, name, wert);
    } else if constexpr (std::is_same_v<M, bool>) {
        s.blatt(tiefe, name, wert ? "1" : "0", 1);
    } else if constexpr (std::is_same_v<M, qint32>) {
        s.zahl(tiefe, name, static_cast<int>(wert));
    } else if constexpr (std::is_same_v<M, double>) {
        s.zahl(tiefe, name, wert);
    } else if constexpr (std::is_same_v<M, QDate>) {
        if (wert.isValid()) s.blatt(tiefe, name, wert.toString(u"yyyy-MM-dd").toUtf8());
    } else if constexpr (std::is_same_v<M, QByteArray>) {
        if (!wert.isEmpty()) s.blatt(tiefe, name, wert.toBase64());
    } else if constexpr (std::is_same_v<M, AbfComLBStatus>) {
        const char* text = wert == AbfComLBStatus::Entwurf    ? "Entwurf"
                           : wert == AbfComLBStatus::Freigabe ? "Freigabe"
                                                              : "Unbekannt";
        s.blatt(tiefe, name, text, qsizetype(std::strlen(text)));
    } else if constexpr (IsPtr<M>::value) {
        if (wert) StromObjekt(s, tiefe, name, *wert);
    } else if constexpr (IsList<M>::value) {
        // As in SchreibeWert, the entries stand directly below the owner, one element each, and
        // null entries are left out.
        for (const auto& item : wert)
            if (item) StromObjekt(s, tiefe, name, *item);
    } else {
        static_assert(sizeof(M) == 0, "member type without file form");
    }
}

// "<name>", the members a level deeper, "</name>"; "<name />" without any.
template <class T>
void StromObjekt(Strom& s, int tiefe, const char* name, const T& obj) {
    s.anfang(tiefe, name);
    s.out += '\n';
    // Taken after the line feed, since schliessen counts back over ">" and the line feed from
    // here.
    const size_t leer = s.stand();
    obj.forEachField([&](const char* n, const auto& wert) { StromWert(s, tiefe + 1, n, wert); });
    s.schliessen(tiefe, name, leer);
    // Called only once the element is closed, so no opening tag that could still become "<name />"
    // is handed over. An object without child objects is therefore held whole in memory, however
    // large its texts and pictures are.
    s.abgeben();
}

// The whole text into `s`: kept there, or handed to its file.
void PhaseStroemen(Strom& s, const AbfComPhase& phase, TraegerArt art) {
    // With a file, the 64 KiB beyond a block leave room for the object that crosses the limit, so
    // `out` seldom has to be moved.
    s.out.reserve(s.datei ? Strom::kBlock + (1 << 16) : 1 << 16);
    s.out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
    s.out += TraegerName(art);
    s.out += " Form=\"";
    s.out += kFormName;
    // The version goes into the root's attribute as a year, for example 2 as "2015". That is why
    // the member of this name is skipped below; it would otherwise appear twice.
    s.out += "\" Formversion=\"" + std::to_string(kFormVersion) + "\" A2063Version=\"" +
             std::to_string(A2063Jahr(phase.A2063Version)) + "\">\n";
    const size_t leer = s.stand();
    phase.forEachField([&](const char* name, const auto& wert) {
        if (std::strcmp(name, "A2063Version") != 0) StromWert(s, 1, name, wert);
    });
    // The last piece is not handed over here. With a file, the caller must still write what `out`
    // holds.
    s.schliessen(0, TraegerName(art), leer);
}

std::string PhaseAlsText(const AbfComPhase& phase, TraegerArt art) {
    Strom s;
    PhaseStroemen(s, phase, art);
    // A member of a local object is not moved on return by itself; without std::move the whole
    // text would be copied.
    return std::move(s.out);
}

// ---- reading ------------------------------------------------------------

struct Leser {
    AbfComValidationResults& ergebnis;
    // Set by a message of severity 0 and never cleared. LiesObjekt looks at it before each
    // element, so the first error ends the reading at every level.
    bool fehler = false;
    // Short texts last read, with their UTF-8: codes, periods and numbers
    // repeat from row to row and then share one text. A member's name picks
    // its slot; members that meet in one slot only take turns in it.
    struct Zuletzt {
        std::string utf8;
        QString text;
    };
    // In bytes of UTF-8, not characters. Longer texts seldom repeat and would make each comparison
    // dearer.
    static constexpr size_t kKurz = 32;
    std::array<Zuletzt, 64> zuletzt{};
    Zuletzt& platz(const char* name) {
        // Hashes the address of the name, not its letters. The top 6 bits of the product give 0 to
        // 63, so the shift by 58 and the 64 slots belong together: 128 slots would need a shift by
        // 57.
        const auto h = static_cast<quint64>(reinterpret_cast<quintptr>(name)) * 0x9E3779B97F4A7C15ULL;
        return zuletzt[static_cast<size_t>(h >> 58)];
    }

    // The bound of the list member `name`, asked for every entry: the
    // entries of one list follow each other.
    const char* grenzeName = nullptr;
    qint32 grenzeWert = 0;
    qint32 grenze(const char* name);

    void melde(qint32 schwere, const QString& text, const pugi::xml_node& el) {
        // Severity 0 makes the whole read fail; a higher number is a remark and the reading goes
        // on.
        if (schwere == 0) fehler = true;
        ergebnis.add(ergebnis.XsdMeldungen, schwere, text, QString::fromUtf8(el.name()), {},
                     QString::fromUtf8(el.path('/').c_str()));
    }
    void falsch(const pugi::xml_node& el, const char* was) { melde(0, ElementFalsch(el.name(), was), el); }
};

QByteArray RoherText(const pugi::xml_node& el) { return QByteArray(el.text().get()); }

// The element's text without the white space at either end (as
// QByteArray::trimmed takes it), pointing into the document.
std::string_view GetrimmterText(const pugi::xml_node& el) {
    // The view points into the document and must not outlive it. An element without text gives an
    // empty view, which LiesZahl and the comparisons with fixed words refuse.
    std::string_view t(el.text().get());
    const auto leer = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!t.empty() && leer(t.front())) t.remove_prefix(1);
    while (!t.empty() && leer(t.back())) t.remove_suffix(1);
    return t;
}

template <class Zahl>
bool LiesZahl(std::string_view t, Zahl& wert) {
    if (t.empty()) return false;
    const char* anfang = t.data();
    const char* ende = anfang + t.size();
    // from_chars takes neither a leading blank nor a plus sign, hence the trimming beforehand. It
    // stops at the first character that does not fit, so "1,5" ends at the comma and fails the
    // test for the end. "3000000000" is out of range for a qint32 and fails by the error code.
    const auto r = std::from_chars(anfang, ende, wert);
    if (r.ec != std::errc() || r.ptr != ende) return false;
    // from_chars also accepts "inf" and "nan", which are no usable amounts.
    if constexpr (std::is_floating_point_v<Zahl>) return std::isfinite(wert);
    return true;
}

template <class T>
void LiesObjekt(const pugi::xml_node& el, T& obj, Leser& leser);

template <class M>
void LiesWert(const pugi::xml_node& el, const char* name, M& wert, Leser& leser) {
    using namespace AbfComFieldOpsDetail;
    if constexpr (std::is_same_v<M, QString>) {
        const std::string_view text(el.text().get());
        // Holds the decoded bytes as long as `utf8` points to them; it must live until the text
        // has been converted.
        QByteArray roh;
        QByteArrayView utf8(text.data(), static_cast<qsizetype>(text.size()));
        Leser::Zuletzt* zuletzt = nullptr;
        // Most elements have no attribute, and the first test spares them the search by name.
        if (el.first_attribute() && std::strcmp(el.attribute("Kodierung").value(), "base64") == 0) {
            auto dekodiert = QByteArray::fromBase64Encoding(QByteArray(utf8.data(), utf8.size()),
                                                            QByteArray::AbortOnBase64DecodingErrors);
            if (!dekodiert) return leser.falsch(el, "kein gültiges base64");
            roh = *dekodiert;
            utf8 = roh;
        } else if (text.size() <= Leser::kKurz) {
            // Only plain texts get a slot. An encoded one compared by its raw characters could be
            // taken for a plain text with the same letters.
            zuletzt = &leser.platz(name);
            // A slot not yet used holds an empty UTF-8 text and a null string. The test for null
            // keeps an empty element from matching it and returning a null text.
            if (zuletzt->utf8 == text && !zuletzt->text.isNull()) {
                wert = zuletzt->text;
                return;
            }
        }
        // A UTF-16 unit needs at most 3 bytes of UTF-8, so a text beyond 4 bytes per allowed unit
        // is too long in any case and need not be converted first. The exact length is tested
        // after the conversion.
        if (utf8.size() > A2063Grenzen::kTextZeichen * 4) return leser.falsch(el, "einen zu langen Text");
        wert = QString::fromUtf8(utf8);
        if (wert.size() > A2063Grenzen::kTextZeichen) {
            wert.clear();
            leser.falsch(el, "einen zu langen Text");
        } else if (zuletzt) {
            zuletzt->utf8.assign(text);
            zuletzt->text = wert;
        }
    } else if constexpr (std::is_same_v<M, bool>) {
        // Only "1" and "0" count; "true" is refused. On refusal the member keeps its value, which
        // does not matter because the whole object is dropped.
        const std::string_view t = GetrimmterText(el);
        if (t == "1")
            wert = true;
        else if (t == "0")
            wert = false;
        else
            leser.falsch(el, "keinen Wahrheitswert");
    } else if constexpr (std::is_same_v<M, qint32> || std::is_same_v<M, double>) {
        if (!LiesZahl(GetrimmterText(el), wert)) leser.falsch(el, "keine Zahl");
    } else if constexpr (std::is_same_v<M, QDate>) {
        const QString t = QString::fromUtf8(RoherText(el)).trimmed();
        // The written form comes first, then the day-first one: "2026-03-17" and "17.03.2026" give
        // the same date.
        wert = QDate::fromString(t, u"yyyy-MM-dd");
        if (!wert.isValid()) wert = QDate::fromString(t, u"dd.MM.yyyy");
        if (!wert.isValid()) leser.falsch(el, "kein Datum");
    } else if constexpr (std::is_same_v<M, QByteArray>) {
        const QByteArray roh = RoherText(el);
        // Four base64 characters give at most three bytes, so the size is estimated before
        // decoding. Padding makes the estimate up to 2 bytes too high: "QQ==" counts as 3 but
        // holds 1. The 3 bytes of slack keep a picture right at the bound from being refused; the
        // exact test follows.
        if (roh.size() / 4 * 3 > A2063Grenzen::kBildBytes + 3) return leser.falsch(el, "ein zu großes Bild");
        // Decoding is strict, so a line break within the base64 is an error and not skipped.
        auto dekodiert = QByteArray::fromBase64Encoding(roh, QByteArray::AbortOnBase64DecodingErrors);
        if (!dekodiert) return leser.falsch(el, "kein gültiges base64");
        if (dekodiert.decoded.size() > A2063Grenzen::kBildBytes)
            return leser.falsch(el, "ein zu großes Bild");
        wert = *dekodiert;
    } else if constexpr (std::is_same_v<M, AbfComLBStatus>) {
        const std::string_view t = GetrimmterText(el);
        if (t == "Entwurf")
            wert = AbfComLBStatus::Entwurf;
        else if (t == "Freigabe")
            wert = AbfComLBStatus::Freigabe;
        else if (t == "Unbekannt")
            wert = AbfComLBStatus::Unbekannt;
        else
            leser.falsch(el, "keinen Status");
    } else if constexpr (IsPtr<M>::value) {
        // A new object each time: when the element occurs twice, the later one replaces the
        // earlier and nothing is merged.
        wert = std::make_shared<typename M::element_type>();
        LiesObjekt(el, *wert, leser);
    } else if constexpr (IsList<M>::value) {
        // Tested before the entry is added, so a list may hold exactly as many entries as its
        // bound; the next one ends the reading.
        if (wert.Count() >= leser.grenze(name)) return leser.falsch(el, "mehr Einträge, als erlaubt sind");
        LiesObjekt(el, *wert.Add(), leser);
    } else {
        static_assert(sizeof(M) == 0, "member type without file form");
    }
}

qint32 Leser::grenze(const char* name) {
    // Compares addresses, which is enough because the entries of one list arrive with the same
    // name pointer from the field list. The same name at another address only costs a new lookup.
    if (name != grenzeName) {
        grenzeName = name;
        grenzeWert = ListenGrenze(name);
    }
    return grenzeWert;
}

// True when the two names are equal; member names are short, so they are
// compared here rather than by a call.
inline bool GleicherName(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    // True only when both stand at their end: "UG" against "UGx" stops at the zero of the first,
    // which differs from "x".
    return *a == *b;
}

// The index of the member named `name` in T's field list, or -1. The
// search begins at `ab`: the writer puts the members in list order, so the
// next element is mostly the member found last or one of those behind it.
// Names whose first letter differs are passed over without a comparison.
template <class T>
int FeldIndex(const char* name, int ab) {
    constexpr int n = static_cast<int>(std::size(T::kFeldNamen));
    // Goes round once from `ab`: with four members and `ab` 2 the order is 2, 3, 0, 1. Elements in
    // any order are therefore found, and `ab` must be a valid index.
    for (int k = 0, i = ab; k < n; ++k, i = i + 1 < n ? i + 1 : 0) {
        const char* feld = T::kFeldNamen[i];
        if (feld[0] == name[0] && GleicherName(feld, name)) return i;
    }
    return -1;
}

template <class T>
void LiesObjekt(const pugi::xml_node& el, T& obj, Leser& leser) {
    // Kept per object, since each nested object has a field list of its own. An unknown element
    // leaves it as it was.
    int zuletzt = 0;
    for (pugi::xml_node kind = el.first_child(); kind; kind = kind.next_sibling()) {
        // Skips text and comments between the elements.
        if (kind.type() != pugi::node_element) continue;
        if (leser.fehler) return;
        const int index = FeldIndex<T>(kind.name(), zuletzt);
        const bool bekannt = index >= 0;
        if (bekannt) {
            zuletzt = index;
            int i = 0;
            // Members have different types, so they cannot be indexed; the walk counts up to the
            // one wanted. This needs kFeldNamen in the same order as forEachField. LiesWert gets
            // the field list's name and not the file's, because the text slots and the list bound
            // go by its address.
            obj.forEachField([&](const char* name, auto& wert) {
                if (i++ == index) LiesWert(kind, name, wert, leser);
            });
        }
        if (!bekannt)
            leser.melde(
                1, QStringLiteral("Unbekanntes Element '%1' übergangen.").arg(QString::fromUtf8(kind.name())),
                kind);
    }
}

qint32 VersionAusJahr(const char* jahr) {
    // The reverse of A2063Jahr for the three known years. The text must match exactly, and 0
    // stands for an unknown year, which PhaseLesen refuses.
    if (std::strcmp(jahr, "2009") == 0) return 1;
    if (std::strcmp(jahr, "2015") == 0) return 2;
    if (std::strcmp(jahr, "2021") == 0) return 3;
    return 0;
}

}  // namespace A2063XmlFormDetail

const char* TraegerName(TraegerArt art) {
    switch (art) {
        case TraegerArt::ONLV: return "ONLV";
        case TraegerArt::ONLB: return "ONLB";
        case TraegerArt::ONRE: return "ONRE";
        case TraegerArt::ONPR: return "ONPR";
        case TraegerArt::XPLV: return "XPLV";
    }
    return "ONLV";
}

QString ElementFalsch(const char* name, const char* was) {
    return QStringLiteral("Das Element '%1' enthält %2.").arg(QString::fromUtf8(name), QLatin1String(was));
}

qint32 ListenGrenze(const char* name) {
    // The bound holds for one list object, not for the whole file: each sheet may have its full
    // number of lines. A list not named here falls under the general bound.
    if (std::strcmp(name, "PositionsListe") == 0) return A2063Grenzen::kPositionen;
    if (std::strcmp(name, "Aufmassblaetter") == 0) return A2063Grenzen::kBlaetter;
    if (std::strcmp(name, "Zeilen") == 0 || std::strcmp(name, "Berechnungszeilen") == 0)
        return A2063Grenzen::kZeilenJeBlatt;
    return A2063Grenzen::kListe;
}

int A2063Jahr(qint32 version) {
    switch (version) {
        case 1: return 2009;
        case 2: return 2015;
        // Every other number is written as 2021, so a phase with version 0 comes back with version
        // 3.
        default: return 2021;
    }
}

void PhaseSchreiben(pugi::xml_document& doc, const AbfComPhase& phase, TraegerArt art) {
    // Empties the document first, so one that was used before does not end up with two roots.
    doc.reset();
    pugi::xml_node wurzel = doc.append_child(TraegerName(art));
    wurzel.append_attribute("Form") = kFormName;
    wurzel.append_attribute("Formversion") = kFormVersion;
    wurzel.append_attribute("A2063Version") = A2063Jahr(phase.A2063Version);
    phase.forEachField([&](const char* name, const auto& wert) {
        if (std::strcmp(name, "A2063Version") != 0) A2063XmlFormDetail::SchreibeWert(wurzel, name, wert);
    });
}

QByteArray PhaseAlsXml(const AbfComPhase& phase, TraegerArt art) {
    const std::string text = A2063XmlFormDetail::PhaseAlsText(phase, art);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

zk::xml::XmlResult PhaseInDatei(const QString& pfad, const AbfComPhase& phase, TraegerArt art) {
    WholeFileWriter datei(pfad);
    if (!datei.open()) return {zk::xml::XmlError::Write, datei.errorString(), -1};
    A2063XmlFormDetail::Strom s;
    s.datei = &datei;
    // Full blocks go to the file during this call. What is left in `s.out` afterwards, at least
    // the closing tag, is written below before the commit.
    A2063XmlFormDetail::PhaseStroemen(s, phase, art);
    // The writer discards its file unless committed: the old file stays.
    if (!datei.write(s.out.data(), static_cast<qint64>(s.out.size())) || !datei.commit())
        return {zk::xml::XmlError::Write, datei.errorString(), -1};
    return {};
}

bool PhaseLesen(const pugi::xml_document& doc, TraegerArt art, AbfComPhase& phase,
                AbfComValidationResults& ergebnis) {
    using namespace A2063XmlFormDetail;
    Leser leser{ergebnis};
    const pugi::xml_node wurzel = doc.document_element();
    // A document without a root gives an empty name here and is refused as well.
    if (std::strcmp(wurzel.name(), TraegerName(art)) != 0) {
        leser.melde(0, QStringLiteral("Die Datei ist keine %1-Datei.").arg(QLatin1String(TraegerName(art))),
                    wurzel);
        return false;
    }
    if (std::strcmp(wurzel.attribute("Form").value(), kFormName) != 0 ||
        wurzel.attribute("Formversion").as_int(-1) != kFormVersion) {
        leser.melde(0, QStringLiteral("Die Datei hat nicht die Form dieses Programms."), wurzel);
        return false;
    }
    // Everything is read into a new phase and moved over at the end, so the caller's phase is
    // unchanged after any failure. Messages already added to `ergebnis` stay, also the remarks of
    // a successful read.
    AbfComPhase neu;
    neu.A2063Version = VersionAusJahr(wurzel.attribute("A2063Version").value());
    if (neu.A2063Version == 0) {
        leser.melde(0,
                    QStringLiteral("Die A 2063-Version '%1' ist unbekannt.")
                        .arg(QString::fromUtf8(wurzel.attribute("A2063Version").value())),
                    wurzel);
        return false;
    }
    LiesObjekt(wurzel, neu, leser);
    if (leser.fehler) return false;
    // The field list holds A2063Version too, so a child element of that name would overwrite the
    // year from the attribute. If it sets 0, the phase gets the newest of the three versions.
    if (neu.A2063Version == 0) neu.A2063Version = 3;
    phase = std::move(neu);
    return true;
}

bool PhaseAusXml(const QByteArray& bytes, TraegerArt art, AbfComPhase& phase,
                 AbfComValidationResults& ergebnis) {
    pugi::xml_document doc;
    const zk::xml::XmlResult r = zk::xml::LoadXml(doc, bytes);
    if (!r) {
        // No element can be named when the parsing fails; the place given is the parser's offset
        // instead of a path.
        ergebnis.add(ergebnis.XsdMeldungen, 0, r.message, {}, {}, QString::number(r.offset));
        return false;
    }
    return PhaseLesen(doc, art, phase, ergebnis);
}

bool PhaseAusDatei(const QString& pfad, TraegerArt art, AbfComPhase& phase,
                   AbfComValidationResults& ergebnis) {
    pugi::xml_document doc;
    const zk::xml::XmlResult r = zk::xml::LoadXmlFile(doc, pfad);
    if (!r) {
        ergebnis.add(ergebnis.XsdMeldungen, 0, r.message, {}, {}, QString::number(r.offset));
        return false;
    }
    return PhaseLesen(doc, art, phase, ergebnis);
}

zk::xml::XmlResult WbsInDatei(const QString& pfad, const AbfComWbs& wbs) {
    // Written through the document and SchreibeWert, not as a stream, so the whole tree is in
    // memory before it is saved.
    pugi::xml_document doc;
    pugi::xml_node wurzel = doc.append_child("WBS");
    wurzel.append_attribute("Form") = kFormName;
    wurzel.append_attribute("Formversion") = kFormVersion;
    wbs.forEachField(
        [&](const char* name, const auto& wert) { A2063XmlFormDetail::SchreibeWert(wurzel, name, wert); });
    return zk::xml::SaveXmlFile(doc, pfad);
}

bool WbsAusDatei(const QString& pfad, AbfComWbs& wbs, AbfComValidationResults& ergebnis) {
    using namespace A2063XmlFormDetail;
    // A missing file is no error but an empty plan: `wbs` is reset and no message is added.
    if (!QFileInfo::exists(pfad)) {
        wbs = {};
        return true;
    }
    pugi::xml_document doc;
    const zk::xml::XmlResult r = zk::xml::LoadXmlFile(doc, pfad);
    if (!r) {
        ergebnis.add(ergebnis.XsdMeldungen, 0, r.message, {}, {}, QString::number(r.offset));
        return false;
    }
    Leser leser{ergebnis};
    const pugi::xml_node wurzel = doc.document_element();
    if (std::strcmp(wurzel.name(), "WBS") != 0 ||
        std::strcmp(wurzel.attribute("Form").value(), kFormName) != 0 ||
        wurzel.attribute("Formversion").as_int(-1) != kFormVersion) {
        leser.melde(0, QStringLiteral("Die Datei ist kein Strukturplan dieses Programms."), wurzel);
        return false;
    }
    // As in PhaseLesen, the caller's object changes only when everything could be read.
    AbfComWbs neu;
    LiesObjekt(wurzel, neu, leser);
    if (leser.fehler) return false;
    wbs = std::move(neu);
    return true;
}

zk::xml::XmlResult LeistungsmeldungInDatei(const QString& pfad, qint32 sapId, const QString& waehrung,
                                           const AbfComProjektStrukturPlanCollection& sammlung,
                                           const AbfComPhase& phase) {
    pugi::xml_document doc;
    pugi::xml_node wurzel = doc.append_child("Leistungsmeldung");
    wurzel.append_attribute("Form") = kFormName;
    wurzel.append_attribute("SAPId") = sapId;
    wurzel.append_attribute("Waehrung") = waehrung.toUtf8().constData();
    A2063XmlFormDetail::SchreibeObjekt(wurzel.append_child("Strukturplaene"), sammlung);
    // Here the phase is an ordinary child written by SchreibeObjekt. Nothing is skipped, so
    // A2063Version appears as an element holding the number itself and not as a year in an
    // attribute.
    A2063XmlFormDetail::SchreibeObjekt(wurzel.append_child("Phase"), phase);
    return zk::xml::SaveXmlFile(doc, pfad);
}

}  // namespace zk::a2063

/*
 * Turns a form template into the text of one appointment. Lesen loads the file, the Vorlage
 * constructor notes where the placeholders stand, Werte prepares the texts, and Vorlage::Fuellen
 * encodes them and joins them with the template pieces in between. Names and values are tied
 * together only by their index, so Platzhalter and Werte must keep the same order. A Vorlage does
 * not change after it is made and can be filled repeatedly.
 */
#include "appointments/core/TerminFormular.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include "appointments/core/Zk4TerminListeLogik.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "richtext/core/RtfPlaceholders.h"

namespace TerminFormularDetail {

// The ASCII characters that stand for themselves in RTF text: the printable
// ones other than "\", "{" and "}".
constexpr std::array<bool, 0x80> RtfSelbst() {
    std::array<bool, 0x80> t{};
    // The loop starts at the blank and stops before 0x7F, so control characters and DEL stay false
    // and go through the escaper.
    for (int c = 0x20; c < 0x7F; ++c) t[size_t(c)] = c != '\\' && c != '{' && c != '}';
    return t;
}

// Appends `text` one byte a character when every character stands for
// itself in the output (in RTF printable ASCII other than "\", "{" and "}";
// in plain text ASCII); else appends nothing and returns false.
bool AsciiAnhaengen(QByteArray& out, QStringView text, bool rtf) {
    static constexpr std::array<bool, 0x80> kRtfSelbst = RtfSelbst();
    const qsizetype alt = out.size();
    // Room for the whole text is made at once and cut back on failure, so `out` is unchanged when
    // false is returned.
    out.resize(alt + text.size());
    char* ziel = out.data() + alt;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The test against 0x80 must come first: it keeps the index inside the table of 128
        // entries.
        if (u >= 0x80 || (rtf && !kRtfSelbst[u])) {
            out.truncate(alt);
            return false;
        }
        *ziel++ = char(u);
    }
    return true;
}

// Appends `text` as the template takes it: escaped for RTF, else in Windows-1252.
void WertAnhaengen(QByteArray& out, QStringView text, bool rtf) {
    // One unfit character sends the whole value down the slow path. For "Müller" the "M" is
    // written, the "ü" (0xFC) fails, the buffer is cut back, and the full text is then escaped or
    // converted.
    if (AsciiAnhaengen(out, text, rtf)) return;
    if (rtf)
        out += zk::rtf::EscapeValue(text.toString());
    else
        out += zk::ToAnsi(text.toString());
}

// Appends the note as RTF text: each line escaped, the line feeds as
// " \line ", the carriage returns left out (RTF would ignore them, the
// escaper would not).
void NotizAnhaengen(QByteArray& out, QStringView notiz) {
    // The separator goes before each line but the first, so "a", CR, LF, "b" becomes "a \line b",
    // and an empty note adds nothing.
    bool erste = true;
    for (const QStringView zeile : notiz.tokenize(u'\n')) {
        if (!erste) out += " \\line ";
        erste = false;
        if (zeile.contains(u'\r'))
            WertAnhaengen(out, zeile.toString().remove(QLatin1Char('\r')), true);
        else
            WertAnhaengen(out, zeile, true);
    }
}

}  // namespace TerminFormularDetail

namespace TerminFormular {

// Each name must begin with "<" and have its only ">" at the end, as the scan in Vorlage relies on
// it. The note must stay last, because Fuellen recognises it by the last index.
const std::array<const char*, kPlatzhalter>& Platzhalter() {
    static const std::array<const char*, kPlatzhalter> p{
        "<NR>",     "<BSTATUS>", "<VSTATUS>",  "<ADAT>", "<AZEIT>", "<AZEICHEN>", "<BNUMMER>", "<BNAME1>",
        "<BNAME2>", "<BZHD>",    "<BSTRASSE>", "<BPLZ>", "<BORT>",  "<BLAND>",    "<BTEL>",    "<BFAX>",
        "<TDAT>",   "<TZEIT>",   "<TDAUER>",   "<TERL>", "<TTREF>", "<ANMERKUNG>"};
    return p;
}

QString ZeitText(qint32 zeit) { return zk::Num2Time(zeit).left(5); }

std::array<QString, kPlatzhalter> Werte(const GLTyp::TerminKopf& t, const QString& notiz,
                                        const QString& eigenesLand, const LandName& land) {
    QString landText;
    // The country is printed only when it differs from the firm's own. A blank code or a missing
    // lookup function also leaves the text empty.
    if (t.LandID != eigenesLand && !zk::QPTrim(t.LandID).isEmpty() && land)
        landText = land(t.LandID).toUpper();
    // The order must match Platzhalter entry by entry; exchanging two values here would compile
    // and print them in each other's place.
    return {zk::QPTrim(t.Nr),
            Zk4TerminListeLogik::BearbStatusText(t.BStatus),
            Zk4TerminListeLogik::VerrStatusText(t.VStatus),
            BIBModul01::NumToDate(t.ADat),
            ZeitText(t.AZeit),
            t.Zei,
            t.KdNr,
            zk::QPTrim(t.Name1),
            t.Name2,
            t.ZHd,
            t.Str,
            t.Plz,
            t.Ort1,
            landText,
            t.Tel,
            t.Fax,
            BIBModul01::NumToDate(t.TDat),
            ZeitText(t.TZeit),
            t.TLaenge,
            t.TErl,
            t.TTref,
            notiz};
}

// The test is exact and starts at the first byte: a template with a blank line before the RTF
// header counts as plain text.
bool IstRtf(const QByteArray& vorlage) { return vorlage.startsWith("{\\rtf"); }

// rtf_ is worked out from text_, since the parameter has been moved from by then; this needs text_
// to be declared before rtf_ in the class.
Vorlage::Vorlage(QByteArray text) : text_(std::move(text)), rtf_(IstRtf(text_)) {
    // Every name runs from "<" to the first ">", so the piece up to the
    // next ">" is the only name that can stand at a "<".
    static const std::array<QByteArrayView, kPlatzhalter> namen = [] {
        // The views point into string literals, so the table can be kept for the whole program
        // run.
        std::array<QByteArrayView, kPlatzhalter> n;
        for (int p = 0; p < kPlatzhalter; ++p) n[size_t(p)] = QByteArrayView(Platzhalter()[size_t(p)]);
        return n;
    }();
    // Currently 11, the length of "<ANMERKUNG>"; a longer name added to the table widens the
    // search window by itself.
    static const qsizetype laengster = [] {
        qsizetype l = 0;
        for (const QByteArrayView n : namen) l = std::max(l, n.size());
        return l;
    }();
    const QByteArrayView quelle(text_);
    for (qsizetype lt = quelle.indexOf('<'); lt >= 0; lt = quelle.indexOf('<', lt + 1)) {
        // Looking only as far as the longest name keeps a stray "<" from starting a search through
        // the rest of the template; the minimum stops the window at the end of the text.
        const QByteArrayView fenster = quelle.sliced(lt, std::min(laengster, quelle.size() - lt));
        const qsizetype gt = fenster.indexOf('>');
        // Without a ">" in the window no name can stand here, and the search goes on one byte
        // later. That also finds the name in "<<NR>": the first "<" matches nothing, the second
        // does.
        if (gt <= 0) continue;
        const QByteArrayView kandidat = fenster.first(gt + 1);
        for (int p = 0; p < kPlatzhalter; ++p)
            if (namen[size_t(p)] == kandidat) {
                stellen_.push_back({lt, kandidat.size(), p});
                // Moves to the placeholder's ">", so the next search begins right behind it:
                // "<NR>" at 10 sets 13 and continues at 14. The places are thus ascending and do
                // not overlap, which Fuellen needs.
                lt += kandidat.size() - 1;
                break;
            }
    }
}

// Each value is encoded once, however often its placeholder occurs, and then copied to each of its
// places.
QByteArray Vorlage::Fuellen(const std::array<QString, kPlatzhalter>& werte) const {
    namespace D = TerminFormularDetail;
    // The values one after the other in one buffer; `grenzen[i]` where value i starts.
    QByteArray kodiert;
    kodiert.reserve(1024);
    std::array<qsizetype, kPlatzhalter + 1> grenzen{};
    for (int i = 0; i < kPlatzhalter; ++i) {
        grenzen[size_t(i)] = kodiert.size();
        // Only the note of an RTF template needs its line feeds translated; in plain text it is
        // encoded like the other values.
        if (rtf_ && i == kPlatzhalter - 1)
            D::NotizAnhaengen(kodiert, werte[size_t(i)]);
        else
            D::WertAnhaengen(kodiert, werte[size_t(i)], rtf_);
    }
    // The closing bound lets `laenge` work for the last value too, as it subtracts neighbouring
    // entries.
    grenzen[kPlatzhalter] = kodiert.size();
    const auto laenge = [&grenzen](int name) { return grenzen[size_t(name) + 1] - grenzen[size_t(name)]; };

    qsizetype groesse = text_.size();
    // A template of 20 bytes with one "<NR>" and the value "T0002" gives 20 + 5 - 4 = 21.
    for (const Stelle& s : stellen_) groesse += laenge(s.name) - s.laenge;
    // The buffer is not initialised. The size must be exact, since the copies below fill it from
    // the first byte to the last without checking bounds.
    QByteArray out(groesse, Qt::Uninitialized);
    char* ziel = out.data();
    qsizetype i = 0;
    for (const Stelle& s : stellen_) {
        std::memcpy(ziel, text_.constData() + i, size_t(s.pos - i));
        ziel += s.pos - i;
        std::memcpy(ziel, kodiert.constData() + grenzen[size_t(s.name)], size_t(laenge(s.name)));
        ziel += laenge(s.name);
        i = s.pos + s.laenge;
    }
    // Copies what follows the last placeholder; in a template without any, this is the whole text.
    std::memcpy(ziel, text_.constData() + i, size_t(text_.size() - i));
    return out;
}

QByteArray Fuellen(const QByteArray& vorlage, const std::array<QString, kPlatzhalter>& werte) {
    return Vorlage(vorlage).Fuellen(werte);
}

Gelesen Lesen(const QString& pfad) {
    Gelesen g;
    const QFileInfo info(pfad);
    if (!info.exists() || !info.isFile()) {
        g.fehler = QStringLiteral("Das Druckformular ´") + pfad + QStringLiteral("´ wurde nicht gefunden.");
        return g;
    }
    // Checked before opening, so an oversized file is refused without being loaded.
    if (info.size() > kGroesstesFormular) {
        g.fehler = QStringLiteral("Das Druckformular ´") + pfad +
                   QStringLiteral("´ ist größer als 16 MB und wird nicht gelesen.");
        return g;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        g.fehler = QStringLiteral("Das Druckformular ´") + pfad +
                   QStringLiteral("´ kann nicht gelesen werden: ") + f.errorString();
        return g;
    }
    // Opened without text mode, so the bytes arrive unchanged, carriage returns included.
    g.text = f.readAll();
    return g;
}

}  // namespace TerminFormular

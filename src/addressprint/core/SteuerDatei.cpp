#include "addressprint/core/SteuerDatei.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "addressprint/core/SteuerDateiBlock.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/core/WholeFileWriter.h"

namespace zk::adressdruck {

namespace SteuerDateiDetail {

constexpr int kStandardLaengen[SteuerDatei::kSpalten] = {10, 10, 16, 30, 40, 40, 40, 7, 40,  40,
                                                         20, 40, 40, 40, 20, 30, 30, 1, 255, 12,
                                                         15, 43, 43, 60, 10, 6,  60, 2};

// One field of a line: its bytes (still escaped), whether it holds an
// escape and whether it is plain ASCII.
struct Feld {
    const char* p;
    qsizetype n;
    bool escape;
    bool ascii;
};

// Whether `\\` followed by `e` is one of the format's escapes.
bool Escape(char e) { return e == 't' || e == 'n' || e == 'r' || e == '\\'; }

// A line from `p` to its end `e`, a CR before the end dropped.
QByteArrayView OhneCr(const char* p, const char* e) {
    if (e > p && e[-1] == '\r') --e;
    return QByteArrayView(p, e - p);
}

constexpr uint64_t kHoch = 0x8080808080808080ULL;

// What the tabs of eight bytes of a row tell at once, by the mask of those
// tabs: how many there are, where the first and the last stand, and the
// lengths of the fields between two of them (byte i: the field after the
// (i+1)th tab), 0 where there is no such field.
struct Achtel {
    uint64_t luecken;
    uint8_t anzahl;
    uint8_t erster;  // 8 where there is no tab
    uint8_t letzter;
};

constexpr std::array<Achtel, 256> AchtelTafel() {
    std::array<Achtel, 256> t{};
    for (int maske = 0; maske < 256; ++maske) {
        Achtel a{0, 0, 8, 0};
        int vorige = -1;
        for (int i = 0; i < 8; ++i) {
            if ((maske >> i & 1) == 0) continue;
            if (vorige >= 0) a.luecken |= uint64_t(i - vorige - 1) << (8 * (a.anzahl - 1));
            if (vorige < 0) a.erster = static_cast<uint8_t>(i);
            a.letzter = static_cast<uint8_t>(i);
            vorige = i;
            ++a.anzahl;
        }
        t[static_cast<size_t>(maske)] = a;
    }
    return t;
}
constexpr std::array<Achtel, 256> kAchtel = AchtelTafel();

// A row's columns as the walk needs them: each one's length, and beyond the
// last room for the tabs of a block more than a sound row has (such a row is
// refused after the block); and the lengths capped at 7, a byte a column,
// for the fields between two tabs of eight bytes, which hold 6 bytes at most.
struct Spalten {
    int anzahl = 0;
    int laenge[SteuerDatei::kSpalten + 24];
    uint8_t kurz[SteuerDatei::kSpalten + 32];

    Spalten(int n, const QList<int>& laengen) : anzahl(n) {
        std::fill(std::begin(laenge), std::end(laenge), SteuerDatei::kMaxLaenge);
        std::copy(laengen.cbegin(), laengen.cend(), laenge);
        for (size_t c = 0; c < std::size(kurz); ++c)
            kurz[c] = static_cast<uint8_t>(std::min(c < std::size(laenge) ? laenge[c] : 7, 7));
    }
};

// What the walk over one row's bytes found.
struct ZeileGelesen {
    int fehler = 0;  // the number of the text that says what is wrong; 0: nothing
    bool wieGelesen = true;
    bool nichtAscii = false;
    const char* ende = nullptr;  // the row's LF
};

// One row, from `anfang` to the next LF, in bytes that end at `puffer` with
// one. A function of its own, so that the walk keeps its few values in
// registers.
// The row is walked sixteen bytes at a time. A block without escapes or
// CRs (the most of them) is taken in two halves without a branch: of each
// half's tabs only the field the first one closes is measured; the fields
// between two of them are short and measured all at once against the
// capped lengths. A block with an escape or a CR goes tab by tab.
ZeileGelesen ZeileLesen(const char* anfang, const char* puffer, const Spalten& s) {
    const char* feld = anfang;
    const char* frei = anfang;  // the first byte not taken by an escape
    int c = 0;
    bool wieGelesen = true;
    uint64_t zuLang = 0;
    uint32_t hoch = 0;
    for (const char* b = anfang;; b += 16) {
        SteuerDateiBlock::Masken m = SteuerDateiBlock::Block(b, puffer);
        const bool letzter = m.lfs != 0;
        const char* e = b + 16;
        if (letzter) {
            const int lf = std::countr_zero(m.lfs);
            const uint32_t davor = (uint32_t{1} << lf) - 1;
            m.tabs &= davor;
            m.backslashes &= davor;
            m.crs &= davor;
            m.hoch &= davor;
            e = b + lf;
        }
        hoch |= m.hoch;
        // A CR just before the LF ends the line; any other is a cell's.
        uint32_t crs = m.crs & ~(m.lfs >> 1);
        if (crs >> 15 && b[16] == '\n') crs &= 0x7FFFu;
        const uint32_t andere = m.backslashes | crs;
        if (andere == 0 && b >= frei) {
            // Both halves written out, so that the walk's values stay in registers.
            const auto haelfte = [&](const char* q, uint32_t tabs) {
                const Achtel& a = kAchtel[tabs];
                uint64_t grenzen;
                std::memcpy(&grenzen, s.kurz + c + 1, 8);
                zuLang |= ~((grenzen | kHoch) - a.luecken) & kHoch;
                const bool tab = a.anzahl != 0;
                wieGelesen &= !tab | (q + a.erster - feld <= s.laenge[c]);
                feld = tab ? q + a.letzter + 1 : feld;
                c += a.anzahl;
            };
            haelfte(b, m.tabs & 0xFFu);
            haelfte(b + 8, m.tabs >> 8);
            if (c >= s.anzahl) return {94506, false, false, e};
        } else {
            for (uint32_t bits = m.tabs | andere; bits; bits &= bits - 1) {
                const char* const x = b + std::countr_zero(bits);
                if (x < frei) continue;
                if (*x == '\t') {
                    wieGelesen &= x - feld <= s.laenge[c];
                    if (++c >= s.anzahl) return {94506, false, false, e};
                    feld = x + 1;
                } else if (*x == '\\') {
                    // The byte after it is there: the row ends with a LF.
                    if (!Escape(x[1])) return {94505, false, false, e};
                    frei = x + 2;
                } else {
                    wieGelesen = false;  // a CR inside a cell goes out escaped
                }
            }
        }
        if (!letzter) continue;
        const char* const zeilenEnde = e > anfang && e[-1] == '\r' ? e - 1 : e;
        if (zuLang != 0 || zeilenEnde - feld > s.laenge[c] || c != s.anzahl - 1) wieGelesen = false;
        return {0, wieGelesen, hoch != 0, e};
    }
}

// Walks the fields of a line (UTF-8, without its end) and hands each to
// `feld`; false at a bad escape. Tabs and backslashes are ASCII, so the
// line is split as bytes.
template <typename F>
bool Felder(const char* p, qsizetype n, F&& feld) {
    const char* const ende = p + n;
    while (true) {
        const char* f = p;
        bool escape = false;
        unsigned char hoch = 0;
        while (p < ende && *p != '\t') {
            const unsigned char c = static_cast<unsigned char>(*p);
            hoch |= c;
            if (c == '\\') {
                escape = true;
                if (++p >= ende || !Escape(*p)) return false;
            }
            ++p;
        }
        feld(Feld{f, p - f, escape, hoch < 0x80});
        if (p >= ende) return true;
        ++p;  // the tab
    }
}

// The text of a field, cut to `laenge` characters (UTF-16 units).
QString Text(const Feld& f, int laenge) {
    if (f.n == 0) return {};
    if (!f.escape) {
        if (f.ascii) return QString::fromLatin1(f.p, std::min<qsizetype>(f.n, laenge));
        QString t = QString::fromUtf8(f.p, f.n);
        if (t.size() > laenge) t.truncate(laenge);
        return t;
    }
    QByteArray roh;
    roh.reserve(f.n);
    for (const char* q = f.p; q < f.p + f.n; ++q) {
        if (*q != '\\') {
            roh += *q;
            continue;
        }
        switch (*++q) {
            case 't': roh += '\t'; break;
            case 'n': roh += '\n'; break;
            case 'r': roh += '\r'; break;
            default: roh += '\\'; break;  // the only other escape Felder lets through
        }
    }
    QString t = QString::fromUtf8(roh);
    if (t.size() > laenge) t.truncate(laenge);
    return t;
}

// The bytes of a file being written: grown by doubling and written through
// a pointer, so that a cell costs no call into QByteArray.
class Ausgabe {
public:
    explicit Ausgabe(qsizetype schaetzung) { out_.resize(std::max<qsizetype>(schaetzung, 256)); }

    void zeichen(char c) {
        *platz(1) = c;
        ++n_;
    }
    void ascii(const char* p, qsizetype n) {
        std::memcpy(platz(n), p, static_cast<size_t>(n));
        n_ += n;
    }
    // `text` escaped and in UTF-8.
    void text(const QString& text) {
        const qsizetype n = text.size();
        if (n == 0) return;
        const QChar* const z = text.constData();
        char* const p = platz(2 * n);  // an ASCII character takes at most two bytes
        qsizetype w = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = z[i].unicode();
            if (c >= 0x80) {
                n_ += w;
                rest(text.mid(i));
                return;
            }
            schreibe(p, w, static_cast<char>(c));
        }
        n_ += w;
    }
    QByteArray fertig() && {
        out_.truncate(n_);
        return std::move(out_);
    }

private:
    char* platz(qsizetype mehr) {
        if (n_ + mehr > out_.size()) out_.resize(std::max(out_.size() * 2, n_ + mehr));
        return out_.data() + n_;
    }
    // One byte of a cell at p[w], escaped where it must be.
    static void schreibe(char* p, qsizetype& w, char c) {
        char e = 0;
        switch (c) {
            case '\t': e = 't'; break;
            case '\n': e = 'n'; break;
            case '\r': e = 'r'; break;
            case '\\': e = '\\'; break;
            default: p[w++] = c; return;
        }
        p[w++] = '\\';
        p[w++] = e;
    }
    // The rest of a cell from its first character beyond ASCII.
    void rest(const QString& text) {
        const QByteArray u = text.toUtf8();
        char* const p = platz(2 * u.size());
        qsizetype w = 0;
        for (const char c : u) schreibe(p, w, c);
        n_ += w;
    }

    QByteArray out_;
    qsizetype n_ = 0;
};

SteuerDatei::Gelesen Fehler(int zeile, const QString& warum) { return {false, zeile, warum}; }

}  // namespace SteuerDateiDetail

namespace D = SteuerDateiDetail;

SteuerDatei SteuerDatei::Standard(int spalten) {
    SteuerDatei d;
    spalten = std::clamp(spalten, 1, kSpalten);
    for (int c = 0; c < spalten; ++c) {
        d.laengen << SteuerDateiDetail::kStandardLaengen[c];
        d.kopf << QString();
    }
    if (spalten == kSpalten) d.kopf[kSpalten - 1] = QStringLiteral("Land");
    return d;
}

namespace SteuerDateiDetail {
// The bytes of a file of the layout of `d` with `anzahl` rows; `roh(r)`
// gives a row's line where it goes out as read, `zelle(r, c)` a cell of any
// other row (a reference where the holder has one, so no copy is made).
template <typename R, typename Z>
QByteArray Bytes(const SteuerDatei& d, int anzahl, R&& roh, Z&& zelle) {
    const int spalten = d.spalten();
    Ausgabe out(64 + static_cast<qsizetype>(anzahl) * (spalten * 4 + 16));
    out.ascii(SteuerDatei::kKennung, static_cast<qsizetype>(std::strlen(SteuerDatei::kKennung)));
    out.zeichen('\n');
    const QByteArray zahl = QByteArray::number(spalten);
    out.ascii(zahl.constData(), zahl.size());
    out.zeichen('\n');
    for (int c = 0; c < spalten; ++c) {
        if (c > 0) out.zeichen('\t');
        const QByteArray l = QByteArray::number(d.laengen[c]);
        out.ascii(l.constData(), l.size());
    }
    out.zeichen('\n');
    for (int c = 0; c < spalten; ++c) {
        if (c > 0) out.zeichen('\t');
        out.text(d.kopf.value(c));
    }
    out.zeichen('\n');
    for (int r = 0; r < anzahl; ++r) {
        if (const std::optional<QByteArrayView> zeile = roh(r)) {
            out.ascii(zeile->data(), zeile->size());
            out.zeichen('\n');
            continue;
        }
        for (int c = 0; c < spalten; ++c) {
            if (c > 0) out.zeichen('\t');
            out.text(zelle(r, c));
        }
        out.zeichen('\n');
    }
    return std::move(out).fertig();
}
}  // namespace SteuerDateiDetail

QByteArray SteuerDatei::Bytes() const {
    static const QString leer;
    return D::Bytes(
        *this, static_cast<int>(zeilen.size()), [](int) { return std::optional<QByteArrayView>(); },
        [this](int r, int c) -> const QString& {
            const QStringList& z = zeilen[r];
            return c < z.size() ? z[c] : leer;
        });
}

QByteArray SteuerDatei::Bytes(int anzahl, const ZeileRoh& roh, const ZelleHolen& zelle) const {
    return D::Bytes(*this, anzahl, roh, zelle);
}

SteuerDatei::Gelesen SteuerDatei::Lesen(const QByteArray& bytes, SteuerDatei& datei) {
    SteuerDatei neu;
    Roh roh;
    const Gelesen gelesen = neu.LesenRoh(bytes, roh);
    if (!gelesen.ok) return gelesen;
    neu.zeilen.reserve(static_cast<qsizetype>(roh.zeilen.size()));
    for (int r = 0; r < static_cast<int>(roh.zeilen.size()); ++r) {
        QStringList zellen(neu.spalten());
        neu.Zerlegen(roh, r, zellen.data());
        neu.zeilen << std::move(zellen);
    }
    datei = std::move(neu);
    return gelesen;
}

std::optional<QByteArrayView> SteuerDatei::Roh::WieGelesen(int zeile) const {
    const Zeile& z = zeilen[static_cast<size_t>(zeile)];
    if (!z.wieGelesen) return std::nullopt;
    return QByteArrayView(bytes.constData() + z.start, z.laenge);
}

SteuerDatei::Gelesen SteuerDatei::LesenRoh(QByteArray bytes, Roh& roh) {
    if (bytes.size() > kMaxBytes) return D::Fehler(0, zk::Txt(94500));
    // Every line ends with a LF then, so that the walks below stop at one.
    if (!bytes.endsWith('\n')) bytes.append('\n');
    const char* const data = bytes.constData();
    const char* const ende = data + bytes.size();
    // The four lines before the rows.
    QByteArrayView kopfZeilen[4];
    int vorne = 0;
    const char* p = data;
    while (vorne < 4 && p < ende) {
        const void* nl = std::memchr(p, '\n', static_cast<size_t>(ende - p));
        const char* const e = nl ? static_cast<const char*>(nl) : ende;
        kopfZeilen[vorne++] = D::OhneCr(p, e);
        p = nl ? e + 1 : ende;
    }
    if (vorne == 0 || kopfZeilen[0] != QByteArrayView(kKennung)) return D::Fehler(1, zk::Txt(94501));
    bool ok = false;
    const int spalten = vorne > 1 ? kopfZeilen[1].toInt(&ok) : 0;
    if (!ok || spalten < 1 || spalten > kSpalten) return D::Fehler(2, zk::Txt(94502));
    if (vorne < 4) return D::Fehler(vorne + 1, zk::Txt(94503));

    QList<int> neueLaengen;
    int n = 0;
    bool zahlOk = true;
    if (!D::Felder(kopfZeilen[2].data(), kopfZeilen[2].size(), [&](const D::Feld& f) {
            ++n;
            const int l = f.escape ? 0 : QByteArrayView(f.p, f.n).toInt(&ok);
            if (f.escape || !ok || l < 1 || l > kMaxLaenge) zahlOk = false;
            neueLaengen << l;
        }))
        return D::Fehler(3, zk::Txt(94505));
    if (n != spalten || !zahlOk) return D::Fehler(3, zk::Txt(94503));
    QStringList neuerKopf;
    if (!D::Felder(kopfZeilen[3].data(), kopfZeilen[3].size(),
                   [&](const D::Feld& f) { neuerKopf << D::Text(f, std::numeric_limits<int>::max()); }))
        return D::Fehler(4, zk::Txt(94505));
    if (neuerKopf.size() > spalten) return D::Fehler(4, zk::Txt(94506));
    while (neuerKopf.size() < spalten) neuerKopf << QString();

    // Every row in one pass: its end, its cells counted by its tabs, its
    // escapes checked, and whether it can be written back as it stands.
    std::vector<Roh::Zeile> zeilen;
    // A row takes a byte a column at the least (its tabs and its line end).
    zeilen.reserve(static_cast<size_t>(std::min<qsizetype>(kMaxZeilen, (ende - p) / spalten + 1)));
    const D::Spalten spaltenDerZeilen(spalten, neueLaengen);
    for (int zeile = 5; p < ende; ++zeile) {
        if (zeile > 4 + kMaxZeilen) return D::Fehler(zeile, zk::Txt(94504));
        const char* const anfang = p;
        const D::ZeileGelesen gelesen = D::ZeileLesen(anfang, ende, spaltenDerZeilen);
        if (gelesen.fehler != 0) return D::Fehler(zeile, zk::Txt(gelesen.fehler));
        p = gelesen.ende;  // the LF
        const char* const e = p > anfang && p[-1] == '\r' ? p - 1 : p;
        const QByteArrayView z(anfang, e - anfang);
        bool wieGelesen = gelesen.wieGelesen;
        if (wieGelesen && gelesen.nichtAscii && !z.isValidUtf8()) wieGelesen = false;
        zeilen.push_back({anfang - data, z.size(), wieGelesen});
        ++p;
    }

    laengen = std::move(neueLaengen);
    kopf = std::move(neuerKopf);
    roh.bytes = std::move(bytes);
    roh.zeilen = std::move(zeilen);
    return {true, 0, {}};
}

void SteuerDatei::Zerlegen(const Roh& roh, int zeile, QString* zellen) const {
    const Roh::Zeile& z = roh.zeilen[static_cast<size_t>(zeile)];
    const int n = spalten();
    int c = 0;
    D::Felder(roh.bytes.constData() + z.start, z.laenge, [&](const D::Feld& f) {
        if (c < n && f.n > 0) zellen[c] = D::Text(f, laengen[c]);
        ++c;
    });
}

namespace SteuerDateiDetail {
// The bytes of the file at `pfad` (limits checked before it is read whole).
SteuerDatei::Gelesen Laden(const QString& pfad, QByteArray& bytes) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return Fehler(0, f.errorString());
    if (f.size() > SteuerDatei::kMaxBytes) return Fehler(0, zk::Txt(94500));
    // Read into a buffer of the file's size (the bytes are kept while the
    // rows are edited); of a file that grew meanwhile, the rest up to the limit.
    const qint64 groesse = f.size();
    bytes = f.read(groesse + 1);
    if (bytes.size() > groesse) bytes += f.read(SteuerDatei::kMaxBytes + 1 - bytes.size());
    if (f.error() != QFileDevice::NoError) return Fehler(0, f.errorString());
    return {true, 0, {}};
}

// Writes `bytes` through a temporary file that replaces the old one only when complete.
QString Schreiben(const QString& pfad, const QByteArray& bytes) {
    return zk::WriteWholeFile(pfad, bytes).value_or(QString());
}
}  // namespace SteuerDateiDetail

SteuerDatei::Gelesen SteuerDatei::LesenDatei(const QString& pfad, SteuerDatei& datei) {
    QByteArray bytes;
    if (const Gelesen g = D::Laden(pfad, bytes); !g.ok) return g;
    return Lesen(bytes, datei);
}

SteuerDatei::Gelesen SteuerDatei::LesenDateiRoh(const QString& pfad, Roh& roh) {
    QByteArray bytes;
    if (const Gelesen g = D::Laden(pfad, bytes); !g.ok) return g;
    return LesenRoh(std::move(bytes), roh);
}

QString SteuerDatei::Schreiben(const QString& pfad) const { return D::Schreiben(pfad, Bytes()); }

QString SteuerDatei::Schreiben(const QString& pfad, int anzahl, const ZeileRoh& roh,
                               const ZelleHolen& zelle) const {
    return D::Schreiben(pfad, Bytes(anzahl, roh, zelle));
}

}  // namespace zk::adressdruck

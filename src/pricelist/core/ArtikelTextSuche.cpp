#include "pricelist/core/ArtikelTextSuche.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextCatalogue.h"
#include "base/core/WordSearch.h"
#include "base/platform/Progress.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"

namespace zk::pricelist::ArtikelTextSuche {

namespace ArtikelTextSucheDetail {

constexpr int kBlockSaetze = 50;
constexpr int kBezOffset = kArtBezFeld.offset;
constexpr int kBezLaenge = kArtBezFeld.width;

// The fields of a row, read from the raw record.
constexpr const GLTyp::FieldInfo& kEH = *GLTyp::FindField(GLTyp::PLSatz::kFields, "EH");
constexpr const GLTyp::FieldInfo& kLo = *GLTyp::FindField(GLTyp::PLSatz::kFields, "Lo");
constexpr const GLTyp::FieldInfo& kSo = *GLTyp::FindField(GLTyp::PLSatz::kFields, "So");
constexpr const GLTyp::FieldInfo& kRGr = *GLTyp::FindField(GLTyp::PLSatz::kFields, "RGr");

bool WortIn(QByteArrayView text, const QByteArray& wort) {
    const qsizetype n = wort.size();
    if (n == 0) return true;
    if (n > text.size()) return false;
    const char* w = wort.constData();
    const char* t = text.data();
    if (std::memchr(w, '?', static_cast<std::size_t>(n)) == nullptr) {
        // A short text: find the first character, then compare the rest.
        const char* p = t;
        const char* ende = t + text.size() - n + 1;
        while (p < ende) {
            p = static_cast<const char*>(std::memchr(p, w[0], static_cast<std::size_t>(ende - p)));
            if (!p) return false;
            if (std::memcmp(p + 1, w + 1, static_cast<std::size_t>(n - 1)) == 0) return true;
            ++p;
        }
        return false;
    }
    for (qsizetype start = 0; start + n <= text.size(); ++start) {
        qsizetype i = 0;
        while (i < n && (w[i] == '?' || w[i] == t[start + i])) ++i;
        if (i == n) return true;
    }
    return false;
}

// True when the words from index `ab` on all occur in `text`.
bool AlleWorteAb(QByteArrayView text, const QList<QByteArray>& worte, qsizetype ab) {
    for (qsizetype i = ab; i < worte.size(); ++i)
        if (!WortIn(text, worte.at(i))) return false;
    return true;
}

QString Feld(QByteArrayView satz, int pos, int len) { return zk::FromAnsi(satz.data() + pos, len); }

// A test of a record's own text, before it is put in capitals, that lets
// through exactly the texts holding the first search word: the codes whose
// capital is the word's first letter are looked for directly, and the rest of
// the word compared in capitals where one stands. Most texts of a list hold
// none of them and need no copy in capitals. A word beginning with "?", or a
// first letter that more than two codes give in capitals, lets every text
// through (the test is then not `exakt`).
//
// Texts of 16 to 64 bytes are looked through 16 bytes at a time for both
// codes at once where the processor has SSE2 and the codes differ in one bit
// (all but Ÿ and ÿ); others code by code with memchr.
class ErstesWort {
public:
    explicit ErstesWort(const QList<QByteArray>& worte) {
        if (worte.isEmpty() || worte.front().isEmpty() || worte.front().front() == '?') return;
        wort_ = worte.front();
        const auto& table = zk::AnsiUpperTable();
        for (int c = 0; c < 256; ++c) {
            if (table[static_cast<std::size_t>(c)] != static_cast<unsigned char>(wort_.front())) continue;
            if (anzahl_ == 2) return;  // stays unused: every text passes
            codes_[anzahl_++] = static_cast<char>(c);
        }
        aktiv_ = anzahl_ > 0;
#if defined(__SSE2__)
        // One code, or two that differ in one bit (a and A, à and À, š and
        // Š): a byte is one of them when it is the one with that bit set once
        // the bit is set in the byte too.
        if (!aktiv_) return;
        const auto bit = static_cast<unsigned char>(codes_[0] ^ codes_[anzahl_ - 1]);
        blockweise_ = std::popcount(bit) <= 1;
        if (blockweise_) {
            bit_ = _mm_set1_epi8(static_cast<char>(bit));
            ziel_ = _mm_set1_epi8(static_cast<char>(codes_[0] | static_cast<char>(bit)));
        }
#endif
    }

    // True when a text passing kannHalten holds the first word by the word
    // test's own rule, so that the word need not be tested again.
    bool exakt() const { return aktiv_; }

    // The test of the `L` bytes of a text at `text`.
    template <qsizetype L>
    bool kannHalten(const char* text) const {
        if (!aktiv_) return true;
        const qsizetype n = wort_.size();
        if (n > L) return false;
        const char* ende = text + L - n + 1;
        for (int k = 0; k < anzahl_; ++k) {
            for (const char* p = text; p < ende; ++p) {
                p = static_cast<const char*>(std::memchr(p, codes_[k], static_cast<std::size_t>(ende - p)));
                if (!p) break;
                if (RestGleich(p)) return true;
            }
        }
        return false;
    }

    // The indexes of the records among the `saetze` records of `r` bytes at
    // `block` whose text (`L` bytes from `offset`) passes kannHalten, into
    // `nach` (room for `saetze`); their count. One pass over a block before
    // any of its hits is handled, its values kept at hand.
    template <qsizetype L, std::size_t N>
    int Kandidaten(const char* block, qint64 saetze, qint64 r, qint64 offset,
                   std::array<int, N>& nach) const {
        int anzahl = 0;
        const qint64 bis = std::min<qint64>(saetze, static_cast<qint64>(N));
#if defined(__SSE2__)
        if constexpr (L >= 16 && L <= 64) {
            if (blockweise_ && wort_.size() <= L) {
                const __m128i bit = bit_;
                const __m128i ziel = ziel_;
                const quint64 anfaenge = (quint64{2} << (L - wort_.size())) - 1u;  // where a word can start
                for (qint64 k = 0; k < bis; ++k) {
                    const char* text = block + k * r + offset;
                    quint64 maske =
                        CodeStellen<L>(text, bit, ziel, std::make_index_sequence<(L + 15) / 16>{});
                    for (maske &= anfaenge; maske != 0; maske &= maske - 1u) {
                        if (RestGleich(text + std::countr_zero(maske))) {
                            nach[static_cast<std::size_t>(anzahl++)] = static_cast<int>(k);
                            break;
                        }
                    }
                }
                return anzahl;
            }
        }
#endif
        for (qint64 k = 0; k < bis; ++k)
            if (kannHalten<L>(block + k * r + offset))
                nach[static_cast<std::size_t>(anzahl++)] = static_cast<int>(k);
        return anzahl;
    }

private:
#if defined(__SSE2__)
    // The positions of the `L` bytes at `text` holding one of the codes, as
    // the bits of one mask: 16 bytes at a time, the last 16 of the text where
    // fewer are left (their bytes already looked at dropped).
    template <qsizetype L, std::size_t... K>
    static quint64 CodeStellen(const char* text, __m128i bit, __m128i ziel, std::index_sequence<K...>) {
        const auto stellen = [&](qsizetype basis) {
            const qsizetype von = std::min(basis, L - 16);
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + von));
            const auto treffer = static_cast<quint64>(
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(v, bit), ziel))));
            return (treffer >> (basis - von)) << basis;
        };
        return (stellen(static_cast<qsizetype>(16 * K)) | ...);
    }

    bool blockweise_ = false;
    __m128i bit_ = _mm_setzero_si128();   // the bit the codes differ in (or none), in every byte
    __m128i ziel_ = _mm_setzero_si128();  // the code with that bit set, in every byte
#endif

    bool RestGleich(const char* p) const {
        const auto& table = zk::AnsiUpperTable();
        for (qsizetype i = 1; i < wort_.size(); ++i) {
            const char w = wort_[i];
            if (w != '?' && static_cast<char>(table[static_cast<unsigned char>(p[i])]) != w) return false;
        }
        return true;
    }

    QByteArray wort_;
    std::array<char, 2> codes_{};
    int anzahl_ = 0;
    bool aktiv_ = false;
};

template <class T>
T Zahl(QByteArrayView satz, const GLTyp::FieldInfo& feld) {
    T v{};
    std::memcpy(&v, satz.data() + feld.offset, sizeof(T));  // little-endian, as the files store them
    return v;
}

// The text of a row in capitals, in Windows-1252, into `nach`.
void TextGross(const QString& text, QByteArray& nach) {
    const auto& table = zk::AnsiUpperTable();
    nach.resize(text.size());
    char* p = nach.data();
    const QChar* c = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = c[i].unicode();
        int code = u < 0x80 ? u : zk::CharToAnsi(c[i]);
        if (code < 0) code = '?';
        p[i] = static_cast<char>(table[static_cast<unsigned char>(code)]);
    }
}

}  // namespace ArtikelTextSucheDetail

QList<QByteArray> Worte(const QString& suchText) { return zk::AnsiSuchWorte(suchText); }

void Gross(QByteArray& text) { zk::AnsiUpperInPlace(text); }

bool AlleWorte(QByteArrayView text, const QList<QByteArray>& worte) {
    return ArtikelTextSucheDetail::AlleWorteAb(text, worte, 0);
}

ArtikelZeile ZeileAus(QByteArrayView satz, qint32 satzNr, const QList<BIBModul01::RabattGruppe>& rabatt) {
    namespace D = ArtikelTextSucheDetail;
    ArtikelZeile z;
    if (satz.size() < kZmpSatzLaenge) return z;
    z.artNr = D::Feld(satz, kArtNrOffset, kArtNrLaenge);
    z.artBez = D::Feld(satz, D::kBezOffset, D::kBezLaenge);
    z.eh = D::Feld(satz, D::kEH.offset, D::kEH.width);
    const double lo = D::Zahl<double>(satz, D::kLo);
    const double so = D::Zahl<double>(satz, D::kSo);
    const qint16 rgr = D::Zahl<qint16>(satz, D::kRGr);
    z.vk = BIBModul01::VKPreisBerechnen(lo, so, BIBModul01::RabattProzentSuchen(rabatt, rgr));
    z.satzNr = satzNr;
    z.gefuellt = true;
    return z;
}

QList<ArtikelZeile> NeueSuche(const QString& zmpPfad, const QString& suchText,
                              const QList<BIBModul01::RabattGruppe>& rabatt) {
    namespace D = ArtikelTextSucheDetail;
    QList<ArtikelZeile> treffer;
    const QList<QByteArray> worte = Worte(suchText);
    QString pfad = zmpPfad;
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    if (!PaarDateiOeffnen(pfad, 202, kanal, last, warOffen)) return treffer;
    const qint64 r = kZmpSatzLaenge;
    const qint64 ende = r * last;
    zk::Progress& progress = zk::Progress::current();
    progress.StatusBar_Handler(zk::StatusAction::StartProgress, static_cast<int>(r + 1),
                               static_cast<int>(ende), zk::Txt(45070));
    QByteArray block;
    std::array<char, D::kBezLaenge> text{};
    const D::ErstesWort erstesWort(worte);
    std::array<int, D::kBlockSaetze> kandidaten{};
    const qsizetype ab = erstesWort.exakt() ? 1 : 0;  // the first word, when tested exactly, not again
    for (qint64 start = r; start < ende; start += D::kBlockSaetze * r) {
        const qint64 laenge = qMin<qint64>(D::kBlockSaetze * r, ende - start);
        block.resize(laenge);
        if (!zk::storage::GetBytes(kanal, start, block).ok()) break;
        const qint64 saetze = laenge / r;
        const int anzahl =
            erstesWort.Kandidaten<D::kBezLaenge>(block.constData(), saetze, r, D::kBezOffset, kandidaten);
        for (int i = 0; i < anzahl; ++i) {
            const qint64 k = kandidaten[static_cast<std::size_t>(i)];
            const char* satz = block.constData() + k * r;
            zk::AnsiUpperCopy(satz + D::kBezOffset, text.data(), D::kBezLaenge);
            if (!D::AlleWorteAb(QByteArrayView(text.data(), D::kBezLaenge), worte, ab)) continue;
            treffer.push_back(
                ZeileAus(QByteArrayView(satz, r), static_cast<qint32>(start / r + k + 1), rabatt));
            std::memcpy(treffer.back().suchText.data(), text.data(), D::kBezLaenge);  // kept for refinements
            treffer.back().suchTextGesetzt = true;
        }
        progress.StatusBar_Handler(zk::StatusAction::Step, static_cast<int>(start + laenge), 0, QString());
    }
    progress.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    BIBModul01::DB_Close(kanal, warOffen);
    return treffer;
}

int Verfeinern(QList<ArtikelZeile>& zeilen, const QString& suchText) {
    const QList<QByteArray> worte = Worte(suchText);
    int erster = -1;
    for (int i = 0; i < zeilen.size(); ++i) {
        ArtikelZeile& z = zeilen[i];
        if (!z.sichtbar) continue;
        if (!z.suchTextGesetzt) {
            QByteArray gross;
            ArtikelTextSucheDetail::TextGross(z.artBez.left(static_cast<int>(z.suchText.size())), gross);
            gross = gross.leftJustified(static_cast<qsizetype>(z.suchText.size()), ' ');
            std::memcpy(z.suchText.data(), gross.constData(), z.suchText.size());
            z.suchTextGesetzt = true;
        }
        if (!AlleWorte(QByteArrayView(z.suchText.data(), static_cast<qsizetype>(z.suchText.size())), worte)) {
            z.sichtbar = false;
            continue;
        }
        if (erster < 0) erster = i;
    }
    return erster;
}

}  // namespace zk::pricelist::ArtikelTextSuche

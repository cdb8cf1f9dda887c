// Windows-1252 and code page 850 tables and the conversions built on them.
#include "base/core/AnsiCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QByteArrayView>

namespace zk {

namespace AnsiCodecDetail {

// Windows-1252, codes 0x80..0x9F. Codes 0x00..0x7F are ASCII and codes
// 0xA0..0xFF are the characters of the same number (Latin-1). The five codes
// without a character of their own stand for the C1 control of their number.
constexpr std::array<char16_t, 32> kAnsi80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Code page 850, codes 0x80..0xFF. Codes 0x00..0x7F are ASCII.
constexpr std::array<char16_t, 128> kOem80 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80-87
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90-97
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0-A7
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0-B7
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0-C7
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8-CF
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0-D7
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8-DF
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0-E7
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8-EF
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0-F7
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8-FF
};

// The characters of an upper-half table sorted, each with its code, for the
// way back.
template <std::size_t N>
class Reverse {
public:
    explicit Reverse(const std::array<char16_t, N>& table) {
        for (std::size_t i = 0; i < N; ++i) pairs_[i] = {table[i], static_cast<std::uint8_t>(0x80 + i)};
        std::sort(pairs_.begin(), pairs_.end());
    }
    int find(char16_t c) const {
        const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::make_pair(c, std::uint8_t{0}));
        return it != pairs_.end() && it->first == c ? it->second : -1;
    }

private:
    std::array<std::pair<char16_t, std::uint8_t>, N> pairs_{};
};

const Reverse<32>& AnsiReverse() {
    static const Reverse<32> reverse(kAnsi80);
    return reverse;
}

const Reverse<128>& OemReverse() {
    static const Reverse<128> reverse(kOem80);
    return reverse;
}

// Writes the codes of `text` at `dst`, at most `room` bytes; `code` gives
// that of a character above U+007F, or -1, and a character without one is
// written as "?" (a surrogate pair is one character and gives one "?").
// Returns the bytes written; `missing` counts the characters without a
// code, also those beyond the room.
template <class CodeOf>
qsizetype EncodeInto(QStringView text, char* dst, qsizetype room, int& missing, CodeOf code) {
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        int b = c < 0x80 ? int(c) : code(c);
        if (b < 0) {
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) ++i;
            b = '?';
            ++missing;
        }
        if (w < room) dst[w++] = static_cast<char>(b);
    }
    return w;
}

// Converts `text` with `code`, as EncodeInto does.
template <class CodeOf>
QByteArray Encode(const QString& text, int* lost, CodeOf code) {
    QByteArray out(text.size(), Qt::Uninitialized);
    int missing = 0;
    const qsizetype w = EncodeInto(text, out.data(), out.size(), missing, code);
    out.truncate(w);
    if (lost) *lost = missing;
    return out;
}

// Converts `bytes` whose codes 0x80..0xFF stand for `upper`[code - 0x80].
// Sixteen (then eight) plain ASCII bytes at a time are widened in one step
// (where the processor has SSE2): record fields are mostly ASCII.
QString Decode(QByteArrayView bytes, const char16_t* upper) {
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype i = 0;
    const qsizetype n = bytes.size();
#if defined(__SSE2__)
    const __m128i null = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(v) != 0) break;  // a code from 0x80 on: the table from here
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(v, null));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), _mm_unpackhi_epi8(v, null));
    }
    if (i + 8 <= n) {
        const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(v) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(v, null));
            i += 8;
        }
    }
#endif
    for (; i < n; ++i) {
        const unsigned char b = src[i];
        dst[i] = b < 0x80 ? char16_t{b} : upper[b - 0x80];
    }
    return out;
}

int AnsiCode(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    return AnsiReverse().find(c);
}

// Windows-1252 codes 0x80..0xFF; codes 0xA0..0xFF are their own characters.
const std::array<char16_t, 128>& AnsiUpperHalf() {
    static const std::array<char16_t, 128> half = [] {
        std::array<char16_t, 128> h{};
        for (int i = 0; i < 32; ++i) h[i] = kAnsi80[i];
        for (int i = 32; i < 128; ++i) h[i] = static_cast<char16_t>(0x80 + i);
        return h;
    }();
    return half;
}

}  // namespace AnsiCodecDetail

QByteArray ToAnsi(const QString& text, int* lost) {
    return AnsiCodecDetail::Encode(text, lost, AnsiCodecDetail::AnsiCode);
}

int ToAnsiField(QStringView text, char* dst, int width) {
    using AnsiCodecDetail::AnsiCode;
    using AnsiCodecDetail::EncodeInto;
    int lost = 0;
    qsizetype w = 0;
    // Plain ASCII up to the width, the common case, goes character for byte
    // in two simple loops; what lies beyond the width is only counted.
    const qsizetype n = std::min<qsizetype>(text.size(), width);
    const char16_t* src = text.utf16();
    char16_t alle = 0;
    for (qsizetype i = 0; i < n; ++i) alle |= src[i];
    if (alle < 0x80) {
        for (qsizetype i = 0; i < n; ++i) dst[i] = static_cast<char>(src[i]);
        w = n;
        EncodeInto(text.sliced(n), dst + n, 0, lost, AnsiCode);
    } else {
        w = EncodeInto(text, dst, width, lost, AnsiCode);
    }
    std::memset(dst + w, ' ', size_t(width - w));
    return lost;
}

QString FromAnsi(const QByteArray& bytes) {
    return AnsiCodecDetail::Decode(bytes, AnsiCodecDetail::AnsiUpperHalf().data());
}

QString FromAnsi(const char* bytes, qsizetype size) {
    return AnsiCodecDetail::Decode(QByteArrayView(bytes, size), AnsiCodecDetail::AnsiUpperHalf().data());
}

QChar AnsiToChar(unsigned char code) {
    return code < 0x80 ? QChar(code) : QChar(AnsiCodecDetail::AnsiUpperHalf()[code - 0x80]);
}

int CharToAnsi(QChar c) { return AnsiCodecDetail::AnsiCode(c.unicode()); }

unsigned char AnsiUpper(unsigned char code) {
    if (code >= 'a' && code <= 'z') return code - 0x20;
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 0x20;  // à..þ -> À..Þ
    switch (code) {
        case 0x9A: return 0x8A;  // š
        case 0x9C: return 0x8C;  // œ
        case 0x9E: return 0x8E;  // ž
        case 0xFF: return 0x9F;  // ÿ
        default: return code;
    }
}

QByteArray AnsiUpper(const QByteArray& bytes) {
    QByteArray out = bytes;
    for (char& b : out) b = static_cast<char>(AnsiUpper(static_cast<unsigned char>(b)));
    return out;
}

QByteArray ToOem(const QString& text, int* lost) {
    return AnsiCodecDetail::Encode(text, lost,
                                   [](char16_t c) { return AnsiCodecDetail::OemReverse().find(c); });
}

QString FromOem(const QByteArray& bytes) {
    return AnsiCodecDetail::Decode(bytes, AnsiCodecDetail::kOem80.data());
}

QChar OemToChar(unsigned char code) {
    return code < 0x80 ? QChar(code) : QChar(AnsiCodecDetail::kOem80[code - 0x80]);
}

int CharToOem(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x80 ? u : AnsiCodecDetail::OemReverse().find(u);
}

}  // namespace zk

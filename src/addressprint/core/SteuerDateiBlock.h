// Sixteen bytes of a control file's rows at a time: which of them are tabs,
// backslashes, CRs, line ends and bytes beyond ASCII, one bit a byte, the
// first byte lowest. The walk that checks a file's rows reads its bytes
// through these masks only. Where the processor has SSE2 (every x86-64
// one) a block costs a few vector instructions; elsewhere the bytes are
// looked at one by one, with the same result.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zk::adressdruck::SteuerDateiBlock {

struct Masken {
    uint32_t tabs = 0;
    uint32_t backslashes = 0;
    uint32_t crs = 0;
    uint32_t lfs = 0;
    uint32_t hoch = 0;  // bytes of 0x80 and above
};

// The masks of the bytes from `q` up to 16 of them, none at or past `ende`
// (the end of the bytes).
inline Masken BlockSkalar(const char* q, const char* ende) {
    Masken m;
    const int n = ende - q < 16 ? static_cast<int>(ende - q) : 16;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(q[i]);
        const uint32_t bit = uint32_t{1} << i;
        if (c == '\t') m.tabs |= bit;
        if (c == '\\') m.backslashes |= bit;
        if (c == '\r') m.crs |= bit;
        if (c == '\n') m.lfs |= bit;
        if (c >= 0x80) m.hoch |= bit;
    }
    return m;
}

#if defined(__SSE2__)
inline Masken BlockSse2(const char* q, const char* ende) {
    __m128i v;
    uint32_t gueltig = 0xFFFFu;
    if (ende - q >= 16) {
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    } else {
        // The last bytes: copied, so that nothing past the end is read.
        alignas(16) char kopie[16] = {};
        std::memcpy(kopie, q, static_cast<size_t>(ende - q));
        v = _mm_load_si128(reinterpret_cast<const __m128i*>(kopie));
        gueltig = (uint32_t{1} << (ende - q)) - 1;
    }
    const auto maske = [&](char c) {
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c)))) & gueltig;
    };
    return {maske('\t'), maske('\\'), maske('\r'), maske('\n'),
            static_cast<uint32_t>(_mm_movemask_epi8(v)) & gueltig};
}
#endif

inline Masken Block(const char* q, const char* ende) {
#if defined(__SSE2__)
    return BlockSse2(q, ende);
#else
    return BlockSkalar(q, ende);
#endif
}

}  // namespace zk::adressdruck::SteuerDateiBlock

// A value rounded to 15 significant digits by exact integer arithmetic,
// without formatting it: what the number text of the formula service holds.
// Used where the number text or the value it reads back as is needed often.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace FuenfzehnStellen {

enum class Ergebnis {
    Ziffern,    // `ziffern` and `exponent` hold the digits
    OhneText,   // the value rounds up to 1E15: no number text
    Allgemein,  // not decided here: halfway, outside the range or no 128 bits
};

// The 15 digits of `betrag` (normal, from 1E-8 to below 1E15) rounded to
// nearest: betrag = ziffern * 10^(exponent - 14), 10^14 <= ziffern < 10^15.
// The digits are the whole part of betrag * 10^k (betrag = m * 2^-s with a
// mantissa m of 53 bits, so the product of m and 10^k is exact in 128 bits)
// rounded by its remainder; a remainder of exactly one half is left to the
// general way.
inline Ergebnis Runden(double betrag, std::uint64_t& ziffern, int& exponent) {
#if defined(__SIZEOF_INT128__)
    using Gross128 = unsigned __int128;
    struct Zehner {
        Gross128 z[23];
    };
    static constexpr Zehner kZehner = [] {
        Zehner t{};
        t.z[0] = 1;
        for (int i = 1; i < 23; ++i) t.z[i] = t.z[i - 1] * 10;
        return t;
    }();
    if (!std::isnormal(betrag) || betrag < 1e-8 || betrag >= 1e15) return Ergebnis::Allgemein;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &betrag, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int s = 1075 - biased;  // betrag = m * 2^-s, s from 3 to 79 in this range
    // The decimal exponent, first estimated from the binary one.
    int x = static_cast<int>(std::floor((biased - 1023) * 0.30102999566398120));
    for (int versuch = 0; versuch < 3; ++versuch) {
        const int k = 14 - x;
        if (k < 0 || k > 22) return Ergebnis::Allgemein;
        const Gross128 p = Gross128{m} * kZehner.z[k];
        const Gross128 q = p >> s;
        if (q < Gross128{100000000000000}) {
            --x;
            continue;
        }
        if (q >= Gross128{1000000000000000}) {
            ++x;
            continue;
        }
        const Gross128 rest = p - (q << s), halb = Gross128{1} << (s - 1);
        if (rest == halb) return Ergebnis::Allgemein;
        std::uint64_t n = static_cast<std::uint64_t>(q) + (rest > halb ? 1 : 0);
        if (n == 1000000000000000) {
            n = 100000000000000;
            ++x;
        }
        if (x >= 15) return Ergebnis::OhneText;
        ziffern = n;
        exponent = x;
        return Ergebnis::Ziffern;
    }
    return Ergebnis::Allgemein;
#else
    (void)betrag;
    (void)ziffern;
    (void)exponent;
    return Ergebnis::Allgemein;
#endif
}

}  // namespace FuenfzehnStellen

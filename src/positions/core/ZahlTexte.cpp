#include "positions/core/ZahlTexte.h"

#include <cmath>
#include <cstdint>

namespace zk::positions::ZahlTexte {

namespace ZahlTexteDetail {

constexpr int kStellen = 10;
constexpr std::uint64_t kSkala = 10000000000ULL;  // 10^kStellen
constexpr double kGrenze = 262144.0;              // 2^18: one unit in the last place is below 1E-10
constexpr double kKleinste = 1e-9;

// |wert| * 10^10 rounded to the nearest integer, computed exactly; nothing
// outside the range and for a value exactly halfway.
std::optional<std::uint64_t> Skaliert(double betrag) {
    if (!(betrag >= kKleinste && betrag < kGrenze)) return std::nullopt;
    int exponent = 0;
    const double mantisse = std::frexp(betrag, &exponent);  // betrag = mantisse * 2^exponent
    const auto m = static_cast<std::uint64_t>(std::ldexp(mantisse, 53));
    const int schieben = 53 - exponent;  // betrag = m / 2^schieben, 35 <= schieben <= 82
    const unsigned __int128 p = static_cast<unsigned __int128>(m) * kSkala;
    const unsigned __int128 n = p >> schieben;
    const unsigned __int128 rest = p - (n << schieben);
    const unsigned __int128 halb = static_cast<unsigned __int128>(1) << (schieben - 1);
    if (rest == halb) return std::nullopt;
    return static_cast<std::uint64_t>(n + (rest > halb ? 1 : 0));
}

// The text of n / 10^10 with `stellen` decimals (the rest are zeros).
QString Text(bool negativ, std::uint64_t n, int stellen, QChar trenner) {
    char puffer[40];
    char* ende = puffer + sizeof puffer;
    char* p = ende;
    std::uint64_t bruch = n % kSkala;
    std::uint64_t ganz = n / kSkala;
    for (int i = stellen; i < kStellen; ++i) bruch /= 10;
    for (int i = 0; i < stellen; ++i) {
        *--p = char('0' + bruch % 10);
        bruch /= 10;
    }
    if (stellen > 0) *--p = '.';
    do {
        *--p = char('0' + ganz % 10);
        ganz /= 10;
    } while (ganz != 0);
    if (negativ) *--p = '-';
    QString t(qsizetype(ende - p), Qt::Uninitialized);
    for (qsizetype i = 0; i < t.size(); ++i) t[i] = p[i] == '.' ? trenner : QChar(char16_t(p[i]));
    return t;
}

// The decimals n / 10^10 needs.
int Stellen(std::uint64_t n) {
    int stellen = kStellen;
    while (stellen > 0 && n % 10 == 0) {
        n /= 10;
        --stellen;
    }
    return stellen;
}

}  // namespace ZahlTexteDetail

std::optional<QString> Gerundet(double wert, QChar trenner) {
    namespace D = ZahlTexteDetail;
    const std::optional<std::uint64_t> n = D::Skaliert(std::abs(wert));
    if (!n) return std::nullopt;
    return D::Text(std::signbit(wert), *n, D::Stellen(*n), trenner);
}

std::optional<QString> Kuerzest(double wert, QChar trenner) {
    namespace D = ZahlTexteDetail;
    const double betrag = std::abs(wert);
    const std::optional<std::uint64_t> n = D::Skaliert(betrag);
    if (!n) return std::nullopt;
    // With one unit in the last place below 1E-10, no other text of at most
    // ten decimals reads back as the value, and any that has more is longer
    // than one of at most nine decimals.
    const int stellen = D::Stellen(*n);
    if (stellen >= D::kStellen) return std::nullopt;
    std::uint64_t ziffern = *n;
    double teiler = 1.0;
    for (int i = stellen; i < D::kStellen; ++i) ziffern /= 10;
    for (int i = 0; i < stellen; ++i) teiler *= 10.0;
    // Below 2^53 digits and a power of ten up to 10^9 are exact doubles, and
    // their quotient is the correctly rounded value of the text.
    if (static_cast<double>(ziffern) / teiler != betrag) return std::nullopt;
    return D::Text(std::signbit(wert), *n, stellen, trenner);
}

}  // namespace zk::positions::ZahlTexte

// The rules of the price import: the number within a service description
// by the length of the position number, the mark of the flag bits, and the
// price shares a record gets.
#include <gtest/gtest.h>

#include "a2063/core/LBPreise.h"
#include "base/core/QuickPak.h"

namespace LBPreiseTest {

using namespace zk::a2063;

// Lengths 6 and 7 stay whole, 8 and 9 lose two leading characters, 10 and 11 lose four; 2, 5 and
// 12 give an empty text. Outer blanks do not count, or the last case would pass for ten characters
// and lose its first digits.
TEST(LBPreise, TheNumberWithinTheDescriptionByLength) {
    const struct {
        const char* nr;
        const char* kurz;
    } faelle[] = {{"12", ""},
                  {"12345", ""},
                  {"010101", "010101"},
                  {"010101A", "010101A"},
                  {"HB010101", "010101"},
                  {"HB010101A", "010101A"},
                  {"2203010101", "010101"},
                  {"2203010101A", "010101A"},
                  {"220301010101", ""},
                  {"  010101  ", "010101"}};
    for (const auto& f : faelle)
        EXPECT_EQ(LBKurzNr(QString::fromLatin1(f.nr)), QString::fromLatin1(f.kurz)) << f.nr;
}

TEST(LBPreise, TheMarkOfBits23And22) {
    const struct {
        bool b23, b22;
        const char* mark;
    } faelle[] = {{false, false, "Z"}, {false, true, ""}, {true, true, "+"}, {true, false, ""}};
    for (const auto& f : faelle) {
        // Starting from zero bytes leaves bits 23 and 22 as the only difference between the cases:
        // neither gives Z, both give +, just one gives an empty mark.
        QByteArray bits(8, '\0');
        zk::SetBit(bits, 23, f.b23);
        zk::SetBit(bits, 22, f.b22);
        EXPECT_EQ(LBKennzeichen(bits), QString::fromLatin1(f.mark)) << f.b23 << f.b22;
    }
}

TEST(LBPreise, SharesByTheNamedComponentsAndTheirNumber) {
    AbfComPositionPreis preis;
    preis.Anteil1 = 10;
    preis.Anteil2 = 5;
    // 17 is not 10 + 5 = 15, so a result shows whether it came from the unit price or from the
    // shares.
    preis.Einheitspreis = 17;
    const struct {
        bool geteilt;
        qint16 anzahl, ep1, ep2;
        double a1, a2, a3, a4;
    } faelle[] = {{true, 2, 1, 2, 10, 5, 0, 0}, {true, 4, 3, 4, 0, 0, 10, 5},  {true, 2, 2, 2, 0, 5, 0, 0},
                  {true, 1, 3, 4, 15, 0, 0, 0}, {false, 4, 3, 4, 17, 0, 0, 0}, {true, 4, 0, 2, 0, 5, 0, 0}};
    // With one component the sum 15 goes to the first share, and an undivided price puts 17 there.
    // If both components name share 2, the second one's 5 stands, not the sum; number 0 drops its
    // 10.
    for (const auto& f : faelle) {
        GLTyp::LVPosSatz s;
        // The 99 must vanish from all four shares, so unused ones have to be written as 0 and not
        // left alone.
        s.Anteil1 = s.Anteil2 = s.Anteil3 = s.Anteil4 = 99;
        LBPreiseSetzen(s, preis, f.geteilt, f.anzahl, f.ep1, f.ep2);
        EXPECT_EQ((std::vector<double>{s.Anteil1, s.Anteil2, s.Anteil3, s.Anteil4}),
                  (std::vector<double>{f.a1, f.a2, f.a3, f.a4}))
            << f.geteilt << f.anzahl << f.ep1 << f.ep2;
    }
}

}  // namespace LBPreiseTest

// The assignments dialog's choices: the numbers handed in, picked and handed back.
#include <gtest/gtest.h>

#include "addresseditor/core/ADRZuOrdLogik.h"

namespace ADRZuOrdLogikTest {

QList<ADRZuordnung::ZuordZeile> Zeilen(int n) {
    QList<ADRZuordnung::ZuordZeile> z;
    for (int i = 1; i <= n; ++i) z.append({QStringLiteral("Zeile %1").arg(i), {"A", "B", "C"}});
    return z;
}

std::array<qint16, 11> Zuo(std::initializer_list<qint16> werte) {
    std::array<qint16, 11> z{};
    int i = 1;
    for (qint16 w : werte) z[static_cast<std::size_t>(i++)] = w;
    return z;
}

TEST(Zuordnungen, OpensWithTheChoicesAndHandsBackTheNumbers) {
    ADRZuOrdLogik l(Zeilen(4), Zuo({0, 0, 2, 9, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(l.Wert(3), QStringLiteral("B"));
    EXPECT_EQ(l.Wert(4), QString());  // beyond the choices: empty
    l.WertSetzen(3, QStringLiteral("C"));
    const auto ok = l.Ergebnis(true);
    EXPECT_EQ(ok[3], 3);
    EXPECT_EQ(ok[1], 0);
    EXPECT_EQ(ok[4], 9);  // an empty line keeps its number
    for (int i = 5; i <= 10; ++i) EXPECT_EQ(ok[static_cast<std::size_t>(i)], 0) << i;  // no such line
    // Cancel: the numbers handed in.
    EXPECT_EQ(l.Ergebnis(false), Zuo({0, 0, 2, 9, 5, 5, 5, 5, 5, 5}));
}

TEST(Zuordnungen, EqualChoicesGiveTheLaterNumber) {
    QList<ADRZuordnung::ZuordZeile> z = {{QStringLiteral("Art"), {"X", "Y", "X"}}};
    ADRZuOrdLogik l(z, Zuo({1}));
    EXPECT_EQ(l.Wert(1), QStringLiteral("X"));
    EXPECT_EQ(l.Ergebnis(true)[1], 3);
}

TEST(Zuordnungen, AtMostTenLines) {
    ADRZuOrdLogik l(Zeilen(12), Zuo({1, 1, 1, 1, 1, 1, 1, 1, 1, 3}));
    EXPECT_EQ(l.Zeilen().size(), 10);
    EXPECT_EQ(l.Wert(10), QStringLiteral("C"));
    EXPECT_EQ(l.Wert(11), QString());
}

}  // namespace ADRZuOrdLogikTest

// What the tests of the document lists' row logics check alike: a whole row
// of texts compared at once, its cells joined by " | ", and the cells whose
// content follows a rule, one header field changed at a time (the amount
// cell's rules shared by every list).
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace zk::test {

// The texts of `zeile` joined by " | ", to compare a row whole.
template <std::size_t N>
QString ZeileVerbunden(const std::array<QString, N>& zeile) {
    QStringList texte;
    for (const QString& t : zeile) texte << t;
    return texte.join(QStringLiteral(" | "));
}

// One field of a full header changed, and the text its column (from 1) shows then.
template <class Kopf>
struct ZellFall {
    const char* name;
    std::function<void(Kopf&)> aendern;
    int spalte;
    QString text;
};

// The rules of the amount cell in column `spalte` every list with amounts
// follows: no amount, one too small or too large to show is empty, a
// negative one shows its sign, two places after the comma.
template <class Kopf>
std::vector<ZellFall<Kopf>> BetragsFaelle(int spalte) {
    return {
        {"amount 0", [](Kopf& k) { k.Bet = 0; }, spalte, QString()},
        {"amount below 1e-9", [](Kopf& k) { k.Bet = 1e-10; }, spalte, QString()},
        {"amount above 1e20", [](Kopf& k) { k.Bet = 2e20; }, spalte, QString()},
        {"negative amount", [](Kopf& k) { k.Bet = -3.5; }, spalte, QStringLiteral("-3,50")},
        {"negative amount rounded", [](Kopf& k) { k.Bet = -3.25; }, spalte, QStringLiteral("-3,25")},
    };
}

// Each case changed on `voll`: its column of the row `Logik` gives at record 6.
template <class Logik, class Kopf>
void ZellRegelnPruefen(const Kopf& voll, const std::vector<ZellFall<Kopf>>& faelle) {
    for (const ZellFall<Kopf>& f : faelle) {
        SCOPED_TRACE(f.name);
        Kopf k = voll;
        f.aendern(k);
        EXPECT_EQ(Logik::ZeileVon(k, 6)[std::size_t(f.spalte - 1)], f.text);
    }
}

}  // namespace zk::test

// A read cell as the sheet shows it: numbers in the program's form, dates as
// dd.mm.yyyy, texts unchanged.
#include <QDate>

#include "base/core/NumberSettings.h"
#include "base/workbook/CellText.h"
#include "testsupport/Fixture.h"

namespace CellTextTest {

// An alias of the shared fixture without additions of its own, so that the test appears under its
// own name.
class Zelltext : public zk::test::Fixture {};

TEST_F(Zelltext, AsTheSheetShowsIt) {
    struct Fall {
        QVariant zelle;
        QString text;
    };
    // An invalid value gives an empty text and blanks around a text stay. 1234567.0 comes out
    // without grouping or exponent, and 2.35 without stray binary digits.
    for (const Fall& f : {Fall{QVariant(), QString()}, Fall{QStringLiteral(" abc "), QStringLiteral(" abc ")},
                          Fall{2.0, QStringLiteral("2")}, Fall{2.5, QStringLiteral("2,5")},
                          Fall{2.35, QStringLiteral("2,35")}, Fall{-0.1, QStringLiteral("-0,1")},
                          Fall{1234567.0, QStringLiteral("1234567")}, Fall{true, QStringLiteral("WAHR")},
                          Fall{QDate(2024, 3, 5), QStringLiteral("05.03.2024")}})
        EXPECT_EQ(zk::workbook::CellText(f.zelle), f.text) << f.text.toStdString();
    // The separator is looked up at each call: 2.5 gave "2,5" above and gives "2.5" now.
    zk::numberSettings().gDezimalTrenner = QStringLiteral(".");
    EXPECT_EQ(zk::workbook::CellText(2.5), QStringLiteral("2.5"));
}

}  // namespace CellTextTest

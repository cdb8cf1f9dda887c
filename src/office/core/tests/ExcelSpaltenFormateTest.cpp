// The column formats of a workbook export by the fields' type codes.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/NumberFormats.h"
#include "base/core/TextCatalogue.h"
#include "office/core/ExImContrLogik.h"
#include "testsupport/Fixture.h"

namespace ExcelSpaltenFormateTestDetail {

using zk::office::ExImContrLogik;

class ExcelSpaltenFormateTest : public zk::test::Fixture {};

TEST_F(ExcelSpaltenFormateTest, FormatsByTypeCode) {
    // Text codes give the text format "@". A number code gives its part before the first
    // semicolon, D a date format, and J or an empty code no format.
    const std::pair<const char*, const char*> faelle[] = {
        {"M10", "@"},   {"a", "@"},          {"T", "@"}, {"#,0.00;;\\ \\", "#,0.00"},
        {"000", "000"}, {"D", "dd.mm.yyyy"}, {"J", ""},  {"", ""},
    };
    for (const auto& [typ, format] : faelle)
        EXPECT_EQ(modExpImp::SpaltenFormatVonTyp(QString::fromLatin1(typ)), QString::fromLatin1(format))
            << typ;
}

TEST_F(ExcelSpaltenFormateTest, ColumnsOfAnArticleExport) {
    // Three decimals for prices. The formats must be built before Aufsetzen, since the price
    // field's type code is expected with three zeros.
    zk::currentProject().gPrLiNk = 3;
    BIBModul01::G_InitZahlenFormate();
    ExImContrLogik s;
    s.Aufsetzen(500, 1);
    modExpImp::ExcelMappe blatt;
    QString typ = QStringLiteral("vorher");
    // typ receives the full type code, while the sheet gets the shortened format.
    s.SetExcelColumnFormats(s.FeldNamen.at(3), 3, blatt, typ, 2);
    EXPECT_EQ(typ, QStringLiteral("#,0.000;;\\ \\"));
    s.SetExcelColumnFormats(s.FeldNamen.at(0), 0, blatt, typ, 1);
    EXPECT_EQ(typ, QStringLiteral("M10"));
    // Setting column 3 first made the list 4 long; column 0 then fills its place without changing
    // the length.
    ASSERT_EQ(blatt.spaltenFormate.size(), 4u);
    EXPECT_EQ(blatt.spaltenFormate[0], QStringLiteral("@"));
    EXPECT_EQ(blatt.spaltenFormate[3], QStringLiteral("#,0.000"));

    typ = QStringLiteral("bleibt");
    // A caption that is not among the fields leaves typ as it was and sets no format, although
    // column 5 lies past the end of the list.
    s.SetExcelColumnFormats(QStringLiteral("WK: Preis"), 5, blatt, typ, 2);
    EXPECT_EQ(typ, QStringLiteral("bleibt"));
    s.SetExcelColumnFormats(s.FeldNamen.at(11), 6, blatt, typ, 0);
    EXPECT_EQ(typ, s.FeldTypen.at(11)) << "mode 0 sets the type code, no format";
    EXPECT_EQ(blatt.spaltenFormate.size(), 4u);

    // A date field at column index 26.
    s.FeldTypen[13] = QStringLiteral("D");
    // Field index and column index are independent: field 13 goes to column 26, and the list grows
    // to 27.
    s.SetExcelColumnFormats(s.FeldNamen.at(13), 26, blatt, typ, 2);
    ASSERT_EQ(blatt.spaltenFormate.size(), 27u);
    EXPECT_EQ(blatt.spaltenFormate[26], QStringLiteral("dd.mm.yyyy"));
}

}  // namespace ExcelSpaltenFormateTestDetail

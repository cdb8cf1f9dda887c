/*
 * Checks how BIBModul01 reads numbers from text, completes the upper end of a range and puts a
 * default in place of a missing value. Many results are compared by type id as well as by value,
 * because two QVariants of different number types can be equal. The reading tests run in a fixture
 * since they depend on the separators in the number settings, which one of them changes.
 */
#include <gtest/gtest.h>

#include "base/core/NumberSettings.h"
#include "base/core/ValueUtil.h"
#include "testsupport/Fixture.h"

namespace ValueUtilTest {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// TEST_F uses the class name as the suite name, and googletest does not allow TEST and TEST_F in
// one suite; the tests without a fixture therefore form ValueUtilStatic.
class ValueUtil : public zk::test::Fixture {};

TEST_F(ValueUtil, FeldKompaktConvertsByTheTypeLetter) {
    struct Case {
        char typ;
        const char* text;
        QVariant expected;  // value and type
        // The text after the call: blanks are gone, also inner ones, so " 1 234 567 " becomes
        // "1234567", while thousands points stay.
        const char* compacted;
    } const cases[] = {
        {'I', "abc", QVariant::fromValue<qint16>(0), "abc"},
        {'D', "12,5", QVariant::fromValue(12.5), "12,5"},
        {'D', " 1.234,50 ", QVariant::fromValue(1234.5), "1.234,50"},
        {'L', " 1 234 567 ", QVariant::fromValue<qint32>(1234567), "1234567"},
        {'I', "12,5", QVariant::fromValue<qint16>(12), "12,5"},  // halves to even
        {'I', "13,5", QVariant::fromValue<qint16>(14), "13,5"},
        {'I', "-7", QVariant::fromValue<qint16>(-7), "-7"},
        {'S', "2,5", QVariant::fromValue(2.5f), "2,5"},
        {'D', "", QVariant::fromValue(0.0), ""},
        {'D', "1,2,3", QVariant::fromValue(0.0), "1,2,3"},
        {'D', "-1e3", QVariant::fromValue(-1000.0), "-1e3"},
        {'D', "12,5 €", QVariant::fromValue(0.0), "12,5€"},
        {'L', "32768", QVariant::fromValue<qint32>(32768), "32768"},
        {'D', "1e-400", QVariant::fromValue(0.0), "1e-400"},
        {'X', "12", QVariant(), "12"},
        {'i', "12", QVariant(), "12"},
    };
    for (const Case& c : cases) {
        QString text = U(c.text);
        // Starts as the opposite of the expected value, so a call that never sets it fails the
        // test.
        bool ok = false;
        const QVariant result = BIBModul01::FeldKompakt(QChar(c.typ), text, &ok);
        EXPECT_EQ(result.typeId(), c.expected.typeId()) << c.text;
        EXPECT_EQ(result, c.expected) << c.text;
        EXPECT_EQ(text, U(c.compacted));
        EXPECT_TRUE(ok) << c.text;
    }
}

TEST_F(ValueUtil, FeldKompaktReportsANumberTooLargeForItsType) {
    // The integers lie one step outside their range; 1e39 is above the largest float, about
    // 3.4e38, and 1e400 above the largest double, about 1.8e308.
    const std::pair<char, const char*> cases[] = {
        {'I', "32768"}, {'I', "-32769"}, {'L', "2147483648"}, {'S', "1e39"}, {'D', "1e400"},
    };
    for (const auto& [typ, text] : cases) {
        QString wert = U(text);
        bool ok = true;
        EXPECT_FALSE(BIBModul01::FeldKompakt(QChar(typ), wert, &ok).isValid()) << text;
        EXPECT_FALSE(ok) << text;
    }
    // The lowest qint16 still fits, one above the -32769 that fails.
    QString grenze = U("-32768");
    bool ok = false;
    EXPECT_EQ(BIBModul01::FeldKompakt(u'I', grenze, &ok), QVariant::fromValue<qint16>(-32768));
    EXPECT_TRUE(ok);
}

TEST_F(ValueUtil, FeldKompaktReadsNumbersByTheSessionsSeparators) {
    QVariant wert = 12.5;  // a number's text uses the decimal comma
    EXPECT_EQ(BIBModul01::FeldKompakt(u'D', wert), QVariant::fromValue(12.5));
    // The QVariant form turns the number into text first and leaves that text, not the number, in
    // the caller's variable.
    EXPECT_EQ(wert, QVariant(U("12,5")));

    zk::numberSettings().gDezimalTrenner = U(".");
    zk::numberSettings().gTausenderTrenner = U(",");
    QString text = U("1,234.5");
    EXPECT_EQ(BIBModul01::FeldKompakt(u'D', text), QVariant::fromValue(1234.5));
}

// An upper value of zero or less counts as not given and gets a maximum by type: 9999 for qint16,
// 999999999 for qint32, 1e16 for double. After that the two values are put in ascending order.
TEST(ValueUtilStatic, BisWertVorbelegenFillsTheUpperValueByTheLowerValuesType) {
    // Three blanks as the upper text become three characters of code 255, which sort behind other
    // texts. An empty upper text is not filled, so it sorts below "M" and the two change places.
    const QString hoch3(3, QChar(0xFF));
    struct Case {
        QVariant von, bis, vonAfter, bisAfter;
    } const cases[] = {
        {QVariant::fromValue<qint16>(5), QVariant::fromValue<qint16>(0), QVariant::fromValue<qint16>(5),
         QVariant::fromValue<qint16>(9999)},
        {5, 0, 5, 999999999},
        {5, -3, 5, 999999999},
        {10, 3, 3, 10},
        {0.5, 0.0, 0.5, 1e16},
        {U("M"), U(""), U(""), U("M")},
        {U("Z"), U("A"), U("A"), U("Z")},
        {U("B"), U("   "), U("B"), hoch3},
        {U("Ä"), U("Z"), U("Z"), U("Ä")},  // by Windows-1252 codes
        {QDate(2026, 2, 1), QDate(2026, 1, 1), QDate(2026, 1, 1), QDate(2026, 2, 1)},
        {2.5f, 0.0f, 0.0f, 2.5f},  // a single is no double: only the order
    };
    for (const Case& c : cases) {
        QVariant von = c.von;
        QVariant bis = c.bis;
        BIBModul01::BisWertVorbelegen(von, bis);
        EXPECT_EQ(von, c.vonAfter) << c.von.toString().toStdString();
        EXPECT_EQ(bis, c.bisAfter) << c.von.toString().toStdString();
        EXPECT_EQ(bis.typeId(), c.bisAfter.typeId());
    }

    qint16 von16 = 5, bis16 = 0;
    BIBModul01::BisWertVorbelegen(von16, bis16);
    EXPECT_EQ(bis16, 9999);
    QString vonText = U("B"), bisText = U("   ");
    BIBModul01::BisWertVorbelegen(vonText, bisText);
    EXPECT_EQ(bisText, hoch3);
    // Filling comes before ordering: `bisD` first becomes 1e16, which is less than 2e16, so the
    // two are then exchanged.
    double vonD = 2e16, bisD = 0;
    BIBModul01::BisWertVorbelegen(vonD, bisD);
    EXPECT_EQ(vonD, 1e16);
    EXPECT_EQ(bisD, 2e16);
}

// Integers of zero or less, blank texts and invalid values count as missing. A double of 0.0 is a
// value and stays, and an invalid default replaces nothing. " x" keeps its leading blank.
TEST(ValueUtilStatic, WertOderVorgabeReplacesMissingIntegersAndTexts) {
    struct Case {
        QVariant vorgabe, wert, after;
    } const cases[] = {
        {7, -1, 7},
        {7, 0, 7},
        {7, 3, 3},
        {QVariant::fromValue<qint16>(2), QVariant(), QVariant::fromValue<qint16>(2)},
        {U("Vorgabe"), U("   "), U("Vorgabe")},
        {U("Vorgabe"), U(" x"), U(" x")},
        {2.5, 0.0, 0.0},
        {QVariant(), 0, 0},
    };
    for (const Case& c : cases) {
        QVariant wert = c.wert;
        EXPECT_EQ(BIBModul01::WertOderVorgabe(c.vorgabe, wert), c.after);
        // The result is also stored in the caller's variable, not just returned.
        EXPECT_EQ(wert, c.after);
    }
    qint32 zahl = -1;
    EXPECT_EQ(BIBModul01::WertOderVorgabe(7, zahl), 7);
    EXPECT_EQ(zahl, 7);
    QString text = U("  ");
    EXPECT_EQ(BIBModul01::WertOderVorgabe(U("A"), text), U("A"));
}

}  // namespace ValueUtilTest

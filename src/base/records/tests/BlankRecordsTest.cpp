// The blank form of every record type with a clear routine, byte by byte.
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "base/records/tests/AllRecordTypes.h"

namespace BlankRecordsTest {

// Checks that the clear routines of the record types each leave one exact byte image, whatever the
// record held before. AllBlankForms pairs each routine with an image built by Expected and a
// closure made by Case, which hides the record type so that one loop can run them all. The first
// test feeds each closure random, zero and already blank bytes and compares the result byte by
// byte; the second looks at three records through their members. The images are hand-written
// offsets counted from 0, so a changed record layout must be followed here.
struct Range {
    int first;
    int last;  // inclusive
};

// The length of bytes decides how far a value reaches: {731, "0"} sets one byte and leaves byte
// 732 as it was.
struct Value {
    int offset;
    QByteArray bytes;
};

// The expected blank record: blanks in `blanks`, `values` on top, 0 elsewhere.
QByteArray Expected(int size, std::initializer_list<Range> blanks, std::initializer_list<Value> values = {}) {
    // A byte that no range or value names is expected to be 0. Expected(128, {{0, 60}}) gives 61
    // blanks followed by 67 zero bytes.
    QByteArray out(size, '\0');
    for (const Range& r : blanks)
        for (int i = r.first; i <= r.last; ++i) out[i] = ' ';
    // Values go on after the blanks and win where both name a byte. In the RechnungKopf image,
    // bytes 731 and 733 lie inside the blank range 731 to 754 and end as "0" with a blank behind
    // each; in the other order they would be blank.
    for (const Value& v : values)
        for (int i = 0; i < v.bytes.size(); ++i) out[v.offset + i] = v.bytes[i];
    return out;
}

// A 16-bit -1 is FF FF, so byte order plays no part. At offset 109 the six bytes cover Reserve6,
// Reserve7 and Reserve8 of PLSatz.
const QByteArray kMinusOne3 = QByteArray(6, '\xFF');  // three 16-bit -1

struct BlankCase {
    // Goes into the trace, which tells a reader of a failure which routine ran.
    const char* routine;
    // Its length also sets the size of the input handed to clear.
    QByteArray expected;
    // Clears a record read from `garbage` and returns its bytes, and whether the
    // cleared record equals the record read back from those bytes.
    std::function<std::pair<QByteArray, bool>(const QByteArray& garbage)> clear;
};

// The caller names R, and leeren must be a routine taking that type by reference. The lambda keeps
// the pointer by value, so the returned case stays usable after Case has ended.
template <class R>
BlankCase Case(const char* routine, void (*leeren)(R&), QByteArray expected) {
    return {routine, std::move(expected), [leeren](const QByteArray& garbage) {
                R r = R::fromBytes(garbage);
                leeren(r);
                const QByteArray bytes = r.toBytes();
                // Equal bytes don't prove equal records: an empty text and a full width of blanks
                // are written alike. Comparing with the record read back shows whether the routine
                // left the form that a read gives.
                return std::make_pair(bytes, R::fromBytes(bytes) == r);
            }};
}

// The byte test runs what is listed here, so a new clear routine needs its own entry.
std::vector<BlankCase> AllBlankForms() {
    using namespace GLTyp;
    // The ranges can't be derived from the field kinds alone. The last byte of FolgeZeile, 108, is
    // a text field and still expected as 0, and the A article has blanks in bytes 109 to 112,
    // where L, M and G hold the start of their three -1 values.
    return {
        Case<PLSatz>(
            "ArtikelLLeeren", &ArtikelLLeeren,
            Expected(220, {{1, 60}, {63, 68}, {119, 124}, {169, 169}}, {{0, "L"}, {109, kMinusOne3}})),
        Case<BMSatzM>("ArtikelMLeeren", &ArtikelMLeeren,
                      Expected(220, {{1, 60}, {63, 68}, {163, 182}}, {{0, "M"}, {109, kMinusOne3}})),
        Case<BMSatzG>("ArtikelGLeeren", &ArtikelGLeeren,
                      Expected(220, {{1, 60}, {63, 68}, {119, 130}, {155, 157}, {202, 203}},
                               {{0, "G"}, {109, kMinusOne3}})),
        Case<BMSatzA>("ArtikelALeeren", &ArtikelALeeren,
                      Expected(220, {{1, 60}, {63, 68}, {109, 112}}, {{0, "A"}})),
        Case<LVPosSatz>("LVPositionLeeren", &LVPositionLeeren,
                        Expected(384, {{0, 1}, {6, 96}, {99, 99}, {108, 108}, {213, 216}, {353, 353}})),
        Case<PAVSatz>("PAVSatzLeeren", &PAVSatzLeeren, Expected(128, {{0, 42}, {71, 82}})),
        Case<PBTSatz>("PBTSatzLeeren", &PBTSatzLeeren, Expected(512, {{0, 5}, {12, 41}, {46, 355}})),
        Case<TBVSatz>("TBVSatzLeeren", &TBVSatzLeeren, Expected(128, {{0, 39}})),
        Case<ADRSatz>("AdresseLeeren", &AdresseLeeren,
                      Expected(896, {{0, 552}, {593, 676}, {729, 748}, {753, 772}, {777, 778}, {795, 890}})),
        Case<PBUSatz>("PBUSatzLeeren", &PBUSatzLeeren, Expected(256, {{0, 16}, {19, 155}})),
        Case<Satz11>("Satz11Leeren", &Satz11Leeren,
                     Expected(256, {{0, 56}, {67, 166}, {183, 192}, {207, 207}, {212, 212}})),
        Case<Satz20>("Satz20Leeren", &Satz20Leeren,
                     Expected(512, {{0, 15}, {20, 231}, {238, 280}, {297, 329}, {350, 389}})),
        Case<Satz60>("Satz60Leeren", &Satz60Leeren,
                     Expected(768, {{0, 231},
                                    {236, 250},
                                    {275, 329},
                                    {334, 638},
                                    {675, 689},
                                    {694, 703},
                                    {728, 732},
                                    {739, 758}})),
        Case<Satz70>("Satz70Leeren", &Satz70Leeren, Expected(128, {{0, 60}})),
        Case<Satz130>("Satz130Leeren", &Satz130Leeren, Expected(512, {{0, 7}, {10, 396}, {421, 440}})),
        Case<Satz150>("Satz150Leeren", &Satz150Leeren, Expected(256, {{0, 9}, {12, 74}, {123, 168}})),
        Case<Satz160>("Satz160Leeren", &Satz160Leeren, Expected(512, {{0, 279}, {284, 373}})),
        Case<Satz170>("Satz170Leeren", &Satz170Leeren, Expected(128, {{0, 9}, {12, 54}, {87, 87}})),
        Case<Satz180>("Satz180Leeren", &Satz180Leeren, Expected(1024, {{0, 43}})),
        Case<Satz190>("Satz190Leeren", &Satz190Leeren,
                      Expected(768, {{0, 11}, {26, 185}, {194, 223}, {228, 257}, {262, 331}, {344, 513}})),
        // Chain-table line, positions 1-15, 18-69, 86-89 and 96 counted from 1.
        Case<FolgeZeile>("FolgeZeileLeeren", &FolgeZeileLeeren,
                         Expected(109, {{0, 14}, {17, 68}, {85, 88}, {95, 95}})),
        Case<ZahlenSatz>("ZahlenSatzLeeren", &ZahlenSatzLeeren, Expected(105, {})),
        // Document headers: text fields blank, numbers, bit fields and reserve 0.
        Case<AnbotKopf>(
            "AnbotKopfLeeren", &modZk4_01::AnbotKopfLeeren,
            Expected(512,
                     {{0, 316}, {321, 335}, {392, 401}, {418, 463}, {468, 469}, {474, 476}, {485, 494}})),
        Case<AuftragKopf>(
            "AuftragKopfLeeren", &modZk4_01::AuftragKopfLeeren,
            Expected(512, {{0, 370}, {375, 389}, {446, 455}, {464, 469}, {474, 475}, {480, 482}})),
        Case<RechnungKopf>("RechnungKopfLeeren", &modZk4_01::RechnungKopfLeeren,
                           Expected(896,
                                    {{0, 585},
                                     {594, 608},
                                     {641, 650},
                                     {715, 724},
                                     {731, 754},
                                     {759, 808},
                                     {813, 826},
                                     {833, 835},
                                     {844, 859}},
                                    {{731, "0"}, {733, "0"}})),
        Case<BestellungKopf>("BestellungKopfLeeren", &modZk4_01::BestellungKopfLeeren,
                             Expected(1024, {{0, 854}, {863, 892}, {925, 934}, {967, 980}, {985, 993}})),
        Case<LieferscheinKopf>("LieferscheinKopfLeeren", &modZk4_01::LieferscheinKopfLeeren,
                               Expected(1024, {{0, 780}, {785, 804}, {813, 832}, {841, 844}})),
        Case<TerminKopf>("TerminKopfLeeren", &modZk4_01::TerminKopfLeeren,
                         Expected(768, {{0, 386}, {399, 418}, {427, 536}, {541, 542}})),
        // Position line: blanks where texts go, 0 bytes where numbers go.
        Case<PosSatz>("PositionLeeren", &modZk4_01::PositionLeeren,
                      Expected(133, {{0, 58}, {67, 70}, {119, 119}, {130, 132}})),
    };
}

TEST(BlankRecords, EveryClearRoutineSetsEveryByteWhateverTheRecordHeld) {
    // The fixed seed repeats the same garbage on the next run, so a failure can be reproduced.
    std::mt19937 rng(1104);
    // Drawn as int because the standard allows no character type for this distribution; the result
    // is narrowed to char below.
    std::uniform_int_distribution<int> byte(0, 255);
    for (const BlankCase& c : AllBlankForms()) {
        SCOPED_TRACE(c.routine);
        QByteArray garbage(c.expected.size(), '\0');
        for (char& b : garbage) b = static_cast<char>(byte(rng));
        // Each start catches what another may miss. Over zero bytes a forgotten blank shows but a
        // forgotten zero doesn't; the random bytes expose that one unless a byte happens to match.
        // Starting from the expected image shows that clearing twice changes nothing.
        for (const QByteArray& before : {garbage, QByteArray(c.expected.size(), '\0'), c.expected}) {
            const auto [bytes, readsBackEqual] = c.clear(before);
            // Has to stop the test, as the loop below indexes expected by the length of bytes.
            ASSERT_EQ(bytes.size(), c.expected.size());
            for (int i = 0; i < bytes.size(); ++i)
                ASSERT_EQ(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(c.expected[i]))
                    << "byte " << i;
            EXPECT_TRUE(readsBackEqual) << "the cleared record differs from its bytes read back";
        }
    }
}

TEST(BlankRecords, AClearedArticleAndAddressHoldTheirFlagsAndClosingZeros) {
    // 'x' is neither a blank nor 0, so a byte the routine skips stays visible.
    GLTyp::PLSatz article = GLTyp::PLSatz::fromBytes(QByteArray(220, 'x'));
    GLTyp::ArtikelLLeeren(article);
    EXPECT_EQ(article.Kenn, QStringLiteral("L"));
    EXPECT_EQ(article.ArtNr.trimmed(), QString());
    EXPECT_EQ(article.Reserve6, -1);
    EXPECT_EQ(article.Reserve7, -1);
    EXPECT_EQ(article.Reserve8, -1);
    EXPECT_EQ(article.Lo, 0.0);
    // 220 - 46 = 174, the offset of Reserve11, which runs to the end of the record.
    EXPECT_EQ(article.toBytes().right(46), QByteArray(46, '\0'));

    GLTyp::ADRSatz address = GLTyp::ADRSatz::fromBytes(QByteArray(896, 'x'));
    GLTyp::AdresseLeeren(address);
    EXPECT_EQ(address.toBytes().right(5), QByteArray(5, '\0'));
    EXPECT_EQ(address.Zuo, (std::array<qint16, 10>{}));
    // A cleared text has its full width of 40 blanks; an empty string would not compare equal.
    EXPECT_EQ(address.Nam1, QString(40, QLatin1Char(' ')));

    GLTyp::RechnungKopf invoice;
    invoice.LZv = QStringLiteral("9");
    modZk4_01::RechnungKopfLeeren(invoice);
    // The field is two bytes wide, so the old "9" gives way to "0" and one blank.
    EXPECT_EQ(invoice.LZv, QStringLiteral("0 "));
    EXPECT_EQ(invoice.LZb, QStringLiteral("0 "));
}

}  // namespace BlankRecordsTest

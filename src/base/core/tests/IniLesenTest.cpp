// Reading one INI value as text or converted by its type letter.
#include <gtest/gtest.h>

#include "base/core/IniLesen.h"
#include "testsupport/Fixture.h"

namespace IniLesenTest {

class IniLesen : public zk::test::Fixture {};

// Each case writes nothing back: all read the same file, so the order of the rows does not matter.
TEST_F(IniLesen, TrimsCutsAndConvertsByTypeLetter) {
    const QString file = path("werte.ini");
    // "Text" has blanks outside and inside its quotes; the expected "innen" shows that both and
    // the quotes come off. "Lang" holds 300 characters, of which 254 are kept.
    zk::test::WriteFile(file,
                        "[W]\r\n"
                        "Text=  \" innen \"  \r\n"
                        "Lang=" +
                            QByteArray(300, 'y') +
                            "\r\n"
                            "Klein=12\r\n"
                            "Gross=70000\r\n"
                            "Komma=2,5\r\n"
                            "Punkt=1.25\r\n"
                            "Wort=abc\r\n");
    struct Case {
        const char* key;
        const char* fallback;
        const char* letter;
        QVariant expected;
    };
    const Case cases[] = {
        {"Fehlt", "5", "I", QVariant::fromValue(qint16(5))},  // a missing key converts its default
        {"Fehlt", " 7 ", "", QStringLiteral("7")},
        {"Text", "", "", QStringLiteral("innen")},
        {"Lang", "", "", QString(254, u'y')},
        {"Klein", "", "I", QVariant::fromValue(qint16(12))},
        {"Klein", "", "x", QStringLiteral("12")},  // an unknown letter gives the text
        {"Gross", "", "L", QVariant::fromValue(qint32(70000))},
        {"Gross", "", "I", QVariant::fromValue(qint16(0))},  // out of range
        {"Komma", "", "D", QVariant::fromValue(2.5)},
        {"Komma", "", "I", QVariant::fromValue(qint16(2))},  // halves to the even number
        {"Punkt", "", "S", QVariant::fromValue(1.25f)},
        {"Wort", "", "L", QVariant::fromValue(qint32(0))},
        {"Wort", "", "D", QVariant::fromValue(0.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.letter);
        // The section is asked for as "w" while the file says [W], so each row also shows that the
        // case of the section name is ignored.
        const QVariant got = BIBModul01::IniLesen("w", c.key, c.fallback, file, c.letter);
        // QVariant compares numbers of different types by value, so a qint32 12 would equal a
        // qint16 12. Only the type id proves that the letter chose the type.
        EXPECT_EQ(got.typeId(), c.expected.typeId());
        EXPECT_EQ(got, c.expected);
    }
    // A missing file acts like a missing key: the default "9" is converted by "L".
    EXPECT_EQ(BIBModul01::IniLesen("W", "Klein", "9", path("fehlt.ini"), "L"),
              QVariant::fromValue(qint32(9)));
}

}  // namespace IniLesenTest

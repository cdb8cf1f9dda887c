// The font allow-list: which installed family may stand for a requested name.
#include <gtest/gtest.h>

#include "base/core/FontAllowList.h"

namespace FontAllowListTest {

TEST(FontAllowList, AFamilyStandsForItsOwnNameAndItsTwinsOnly) {
    const struct {
        const char* name;
        const char* family;
        bool standsFor;
    } cases[] = {
        {"Arial", "Liberation Sans", true},
        {"arial", "LIBERATION SANS", true},
        {"Arial", "Arimo", true},
        {"Arial", "Arial", true},
        {"Helvetica", "Liberation Sans", true},
        {"Times New Roman", "Liberation Serif", true},
        {"Courier New", "Liberation Mono", true},
        {"Arial Narrow", "Liberation Sans Narrow", true},
        {"Arial Narrow", "Liberation Sans", false},
        {"Arial", "Liberation Serif", false},
        {"Arial", "DejaVu Sans", false},  // the configuration's substitute is no twin
        {"Keine Solche Schrift", "DejaVu Sans", false},
        {"DejaVu Serif", "DejaVu Serif", true},
        {"Wingdings", "DejaVu Sans", false},  // a glyph holder, not a twin
    };
    for (const auto& c : cases)
        EXPECT_EQ(zk::fonts::FamilyStandsFor(QString::fromLatin1(c.name), QString::fromLatin1(c.family)),
                  c.standsFor)
            << c.name << " / " << c.family;
}

// Every twin a name may resolve to is one the print engine may use.
TEST(FontAllowList, EveryTwinIsAnAllowedFamily) {
    for (const char* name :
         {"Arial", "Helvetica", "Times New Roman", "Times", "Courier New", "Courier", "Arial Narrow"}) {
        const QStringList twins = zk::fonts::TwinFamilies(QString::fromLatin1(name));
        ASSERT_GE(twins.size(), 2) << name;
        EXPECT_EQ(twins.front(), QString::fromLatin1(name));
        for (qsizetype i = 1; i < twins.size(); ++i)
            EXPECT_TRUE(zk::fonts::AllowedFamilies().contains(twins.at(i)))
                << name << " " << twins.at(i).toStdString();
    }
    EXPECT_EQ(zk::fonts::TwinFamilies(QStringLiteral("Wingdings")), QStringList{QStringLiteral("Wingdings")});
    EXPECT_TRUE(zk::fonts::WingdingsStandIns().contains(QStringLiteral("DejaVu Sans")));
}

}  // namespace FontAllowListTest

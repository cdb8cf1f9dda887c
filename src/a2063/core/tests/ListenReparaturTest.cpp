// Paragraphs inside list items of a phase text run together.
#include <gtest/gtest.h>

#include "a2063/core/ListenReparatur.h"
#include "base/core/ProgramModes.h"
#include "testsupport/Fixture.h"

namespace ListenReparaturTest {

using zk::a2063::RepairTextabsatzInListe;

class ListenReparatur : public zk::test::Fixture {};

TEST_F(ListenReparatur, ItemsWithSeveralParagraphsBecomeOneText) {
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"<ul><li><p>a</p><p>b</p></li></ul>", "<ul><li>ab</li></ul>"},
        {"<ul><li><p>eins</p></li></ul>", "<ul><li><p>eins</p></li></ul>"},
        {"<li><p>a</p></li>", "<li><p>a</p></li>"},  // closing tag within 10 characters: not examined
        {"<li>ohne Absatz hier</li>", "<li>ohne Absatz hier</li>"},
        // Two broken items one after the other: both are repaired.
        {"<ul><li><p>a</p><p>b</p></li><li><p>c</p><p>d</p></li></ul>", "<ul><li>ab</li><li>cd</li></ul>"},
        {"<li><p>x</p><p>y</p><p>z</p></li><li>gut genug</li><li><p>1</p><p>2</p></li>",
         "<li>xyz</li><li>gut genug</li><li>12</li>"},
        // A paragraph that does not close ends the repair; what came before stays repaired.
        {"<li><p>a</p><p>b</p></li><li><p>offen und lang</li>", "<li>ab</li><li><p>offen und lang</li>"},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(RepairTextabsatzInListe(QString::fromUtf8(f.ein), QStringLiteral("li")),
                  QString::fromUtf8(f.aus))
            << f.ein;
    EXPECT_TRUE(ui().shownMessages().empty()) << "outside the maker-internal mode nothing is shown";
}

TEST_F(ListenReparatur, TheMakerInternalModeNamesThePosition) {
    zk::programModes().gInternModus = true;
    ui().expectMessage(
        QStringLiteral("Fehlerhafter Listeneintrag bei der Position ´01.02´ wurde repariert!"));
    EXPECT_EQ(RepairTextabsatzInListe(QStringLiteral("<li><p>a</p><p>b</p></li>"), QStringLiteral("li"),
                                      QStringLiteral("01.02")),
              QStringLiteral("<li>ab</li>"));
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_EQ(ui().shownMessages().front().title, QStringLiteral("Hinweis (nur im Source)"));
}

}  // namespace ListenReparaturTest

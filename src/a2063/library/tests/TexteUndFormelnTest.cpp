// The library's text services and its formula check.
#include <gtest/gtest.h>

#include "a2063/library/FormelPruefung.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "a2063/library/PhaseTexte.h"
#include "formulas/core/FormelZustand.h"
#include "testsupport/Fixture.h"

namespace TexteUndFormelnTest {

using namespace zk::a2063;

// Two independent tests on the shared fixture. The first sends a table of plain texts through both
// TextToXhtml and Konvertieren, which must give the same markup, then hands finished markup to the
// two adapting functions. The second plants a variable in the current FormelZustand, runs good and
// bad formulas through the library and looks at that state last, so that a trace left by one of
// the checks shows up there.
class TexteUndFormeln : public zk::test::Fixture {};

TEST_F(TexteUndFormeln, APlainTextBecomesOneEscapedParagraph) {
    // "\r\n" counts as one break, so the fourth row gives two breaks and not four. In the last row
    // "<al/>" is plain text and gets escaped.
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"", "<p></p>"},
        {"a < b & \"c\" > d", "<p>a &lt; b &amp; &quot;c&quot; &gt; d</p>"},
        {"eins\r\nzwei\rdrei\nvier", "<p>eins<br />zwei<br />drei<br />vier</p>"},
        {"\r\n\r\n", "<p><br /><br /></p>"},
        {"<al/>", "<p>&lt;al/&gt;</p>"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TextToXhtml(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.ein;
        EXPECT_EQ(Konvertieren(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.ein;
    }
    // Here the same element stands inside a finished paragraph and has to come back unescaped.
    const QString xhtml = QStringLiteral("<p>ä <al Nr=\"1\"/></p>");
    EXPECT_EQ(TextAufbereiten(xhtml), xhtml);
    EXPECT_EQ(TextAnpassen(xhtml), xhtml);
}

TEST_F(TexteUndFormeln, FormulasAreCheckedWithTheirVariablesAndLeaveTheUsersTable) {
    FreieFormel::FormelZustand::current().speichern(QStringLiteral("L"), 99);
    MemoryExchangeLibrary lib;
    // An empty result means no error: L=2 gives B=6, and the formula 13.
    EXPECT_EQ(lib.FormelPruefen({QStringLiteral("L=2"), QStringLiteral("B=L*3")}, QStringLiteral("L*B+1")),
              QString());
    EXPECT_EQ(lib.CheckONormFormel({}, QStringLiteral("(1+2)*3")), QString());
    EXPECT_FALSE(lib.FormelPruefen({}, QStringLiteral("X*2")).isEmpty()) << "unknown variable";
    EXPECT_FALSE(lib.FormelPruefen({QStringLiteral("1X=2")}, QStringLiteral("1")).isEmpty()) << "bad name";
    EXPECT_FALSE(lib.FormelPruefen({}, QStringLiteral("1/0")).isEmpty());
    // The brackets balance, so only their depth of 201 can be the reason for the refusal.
    EXPECT_FALSE(
        lib.FormelPruefen({}, QString(201, u'(') + QStringLiteral("1") + QString(201, u')')).isEmpty())
        << "nesting beyond the evaluator's bound";
    EXPECT_FALSE(lib.FormelPruefen({}, QString(40000, u'1')).isEmpty()) << "text beyond the bound";
    const auto& zustand = FreieFormel::FormelZustand::current();
    // ASSERT, since front() on an empty list would be undefined.
    ASSERT_EQ(zustand.variablen().size(), 1u);
    EXPECT_EQ(zustand.variablen().front().wert, 99);
    EXPECT_FALSE(zustand.still);
}

}  // namespace TexteUndFormelnTest

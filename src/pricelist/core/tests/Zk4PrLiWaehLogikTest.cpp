// The currency of a whole price list.
#include <gtest/gtest.h>

#include "pricelist/core/Zk4PrLiWaehLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace Zk4PrLiWaehLogikTest {

using Waehrung = PlTest::ListeTest;

// Checks that the currency code of a list is written to the header on closing and read back on the
// next opening. The cases run in order on one file, so a case that writes nothing must find the
// code left by the case before it: the two blank inputs still see the EUR that "EURO" was cut to.
TEST_F(Waehrung, TheCurrencyFieldIsStoredHoweverTheDialogCloses) {
    PlTest::StandardListe(prefix());
    struct Fall {
        QString eingabe;
        bool geschrieben;
        QString gespeichert;
        QString gelesen;
    };
    const Fall faelle[] = {{QStringLiteral("USD"), true, QStringLiteral("USD"), QStringLiteral("USD")},
                           {QStringLiteral("EURO"), true, QStringLiteral("EUR"), QStringLiteral("EUR")},
                           // no currency: the list keeps its code
                           {QString(), false, QStringLiteral("EUR"), QStringLiteral("EUR")},
                           {QStringLiteral("   "), false, QStringLiteral("EUR"), QStringLiteral("EUR")},
                           {QStringLiteral("SF"), true, QStringLiteral("SF "), QStringLiteral("SF")}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe.toStdString());
        Zk4PrLiWaehLogik w;
        ASSERT_TRUE(w.oeffnen(prefix()));
        EXPECT_EQ(w.schliessen(f.eingabe), f.geschrieben);
        EXPECT_FALSE(w.offen());
        // The code fills three bytes of the header from offset 119. "SF" is stored with a blank
        // behind it, and reading drops that blank again.
        EXPECT_EQ(zmp().mid(119, 3), f.gespeichert.toLatin1());
        Zk4PrLiWaehLogik lesen;
        ASSERT_TRUE(lesen.oeffnen(prefix()));
        EXPECT_EQ(lesen.waehrung(), f.gelesen);
        // Hands back the code just read, so closing the second object leaves the stored value as
        // it is for the next case.
        lesen.schliessen(f.gelesen);
    }
}

TEST_F(Waehrung, AListHeldForWritingOrMissingOpensNoDialog) {
    // Another copy of the program asks for the list an editor holds.
    EXPECT_FALSE(oeffnetNebenEinemEditor([&] { return Zk4PrLiWaehLogik().oeffnen(prefix()); }));
    EXPECT_FALSE(Zk4PrLiWaehLogik().oeffnen(QString()));  // no current list
}

}  // namespace Zk4PrLiWaehLogikTest

// The payments window's values without widgets: the boxes from a payment
// state and back, SKo as 1 or 0, the cancellation as bit 1 of the flags
// with the other bits kept, and a saved cancellation that stays.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "invoices/core/RechnungsZahlung.h"
#include "testsupport/Fixture.h"

namespace ZahlungenLogikTestDetail {

class ZahlungenLogikTest : public zk::test::Fixture {};

// With 1234.50 invoiced and 234.50 paid, 1.000,00 stays open. The box texts carry a thousands
// point, which the row texts of the invoice list do not.
TEST_F(ZahlungenLogikTest, TheBoxesShowTheStateAndTheOpenAmount) {
    RechnungsZahlung z;
    z.RBet = 1234.5;
    z.ZBet = 234.5;
    z.PDat = zk::EDate2Num(QStringLiteral("01.04.2026"));
    // The cancellation, bit 1, is the 0x40 of the first byte.
    z.Bit = QByteArray("\x40\x00", 2);
    ZahlungenMaske m = ZahlungenLogik::Zeigen(z);
    EXPECT_EQ(m.RBet, QStringLiteral("1.234,50"));
    EXPECT_EQ(m.ZBet, QStringLiteral("234,50"));
    EXPECT_EQ(m.Offen, QStringLiteral("1.000,00"));
    EXPECT_EQ(m.PDat, QStringLiteral("01.04.2026"));
    // IDat was never set, so both an empty text and the text of day 0 are accepted.
    EXPECT_TRUE(m.IDat.isEmpty() || m.IDat == BIBModul01::NumToDate(0));
    EXPECT_FALSE(m.Skonto);
    EXPECT_TRUE(m.Storniert);
    // The open amount follows the boxes: written off, nothing is open; overpaid, it is negative.
    m.Skonto = true;
    EXPECT_EQ(ZahlungenLogik::OffenText(m, z.RBet).trimmed(), QString());
    m.Skonto = false;
    m.ZBet = QStringLiteral("1.300,00");
    // The paid amount is read from the edited box, not from z: 1234.50 less 1300.00 is -65.50.
    EXPECT_EQ(ZahlungenLogik::OffenText(m, z.RBet), QStringLiteral("-65,50"));
}

// Each case shows a stored payment, sets the two ticks and takes the boxes back. A stored part
// amount such as 25.5 is not kept: a ticked box writes 1.
TEST_F(ZahlungenLogikTest, TakingTheBoxesWritesSkoAsOneOrZeroAndOnlyBitOne) {
    struct Fall {
        const char* name;
        const char* bitVorher;
        double skoVorher;
        bool skonto, storniert, fest;
        double sko;
        const char* bitNachher;
    };
    const Fall faelle[] = {
        {"tick both", "\x00\x00", 0.0, true, true, false, 1.0, "\x40\x00"},
        {"a stored part amount becomes 1", "\x00\x00", 25.5, true, false, false, 1.0, "\x00\x00"},
        {"clear both, other bits kept", "\xC0\x01", 1.0, false, false, false, 0.0, "\x80\x01"},
        {"saved cancellation under the law stays", "\x40\x00", 0.0, false, false, true, 0.0, "\x40\x00"},
        {"a new cancellation under the law", "\x00\x00", 0.0, false, true, true, 0.0, "\x40\x00"},
    };
    for (const Fall& f : faelle) {
        RechnungsZahlung alt;
        alt.RBet = 100;
        alt.SKo = f.skoVorher;
        // The length is given because the flags contain zero bytes, at which a plain C string
        // would end.
        alt.Bit = QByteArray(f.bitVorher, 2);
        ZahlungenMaske m = ZahlungenLogik::Zeigen(alt);
        m.Skonto = f.skonto;
        m.Storniert = f.storniert;
        // With `fest` true a stored cancellation survives an unticked box, 0x40 staying 0x40,
        // while a new one can still be set. With `fest` false unticking clears the bit: 0xC0
        // becomes 0x80 and the second byte stays 0x01.
        const RechnungsZahlung neu = ZahlungenLogik::Nehmen(m, alt, f.fest);
        EXPECT_DOUBLE_EQ(neu.SKo, f.sko) << f.name;
        EXPECT_EQ(neu.Bit, QByteArray(f.bitNachher, 2)) << f.name;
        EXPECT_EQ(neu.storniert(), zk::GetBit(neu.Bit, 1)) << f.name;
    }
}

TEST_F(ZahlungenLogikTest, AmountsAndDatesComeFromTheirTexts) {
    RechnungsZahlung alt;
    alt.RBet = 100;
    alt.ZBet = 10;
    alt.PDat = 5;
    alt.IDat = 6;
    alt.Bit = QByteArray(2, '\0');
    ZahlungenMaske m = ZahlungenLogik::Zeigen(alt);
    m.ZBet = QStringLiteral("50,00");
    m.PDat = QStringLiteral("__.__.____");
    m.IDat = QStringLiteral("20.03.2026");
    const RechnungsZahlung neu = ZahlungenLogik::Nehmen(m, alt, false);
    EXPECT_DOUBLE_EQ(neu.ZBet, 50);
    // The blank date mask clears the stored day 5 to 0 instead of leaving it as it was.
    EXPECT_EQ(neu.PDat, 0);
    EXPECT_EQ(neu.IDat, zk::EDate2Num(QStringLiteral("20.03.2026")));
    EXPECT_DOUBLE_EQ(neu.RBet, 100);
}

}  // namespace ZahlungenLogikTestDetail

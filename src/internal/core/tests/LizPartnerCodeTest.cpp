// The sales-partner code of a customer by its trade numbers, and outside
// the maker-internal mode.
#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "internal/core/LizPartnerCode.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "testsupport/Fixture.h"

namespace LizPartnerCodeTestDetail {

class PartnerCode : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        LizenzTest::Adressen({{QStringLiteral("HUBER"), QStringLiteral("Huber"), {}, {}}});
    }
    // Stores the given trades with HUBER, reads the address back from the file through a second
    // object and asks for its code, so the answer rests on stored data.
    QString code(const QStringList& branchen) {
        LizenzTest::AdresseAendern(QStringLiteral("HUBER"), [&](ADRV3Cls& a) {
            // Index 0 stays empty and the trades begin at 1: {"050", "040"} is stored as {"",
            // "050", "040"}.
            QStringList b{QString()};
            b << branchen;
            // A failure here leaves the lambda only; code() still runs on to its return.
            ASSERT_TRUE(a.PutAdrBra(b));
        });
        ADRV3Cls a;
        EXPECT_TRUE(a.OpenADR(102));
        QString m = QStringLiteral("HUBER");
        qint32 n = a.SucheADR(m);
        a.GetADR(n);
        const QString c = modZk4_01::GetPartnerCode(a, {QStringLiteral("040"), QStringLiteral("050")},
                                                    QStringLiteral("VL"));
        a.CloseADR();
        return c;
    }
};

TEST_F(PartnerCode, TheFirstPartnerTradeOrTheDefault) {
    const QStringList normalDannPartner{QStringLiteral("010"), QStringLiteral("040")};
    EXPECT_EQ(code(normalDannPartner), QString());  // not the maker-internal mode
    // Turns the mode on. The trades stay as in the check above, so the change from an empty code
    // to 040 comes from this value alone.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    EXPECT_EQ(code(normalDannPartner), QStringLiteral("040"));
    // The customer's own order decides: 050 stands first there, though the partner list passed in
    // names 040 first.
    EXPECT_EQ(code({QStringLiteral("050"), QStringLiteral("040")}), QStringLiteral("050"));
    EXPECT_EQ(code({QStringLiteral("010")}), QStringLiteral("VL"));
    // With no trades the list holds just its empty first entry, which matches no partner, so the
    // default is returned.
    EXPECT_EQ(code({}), QStringLiteral("VL"));
}

}  // namespace LizPartnerCodeTestDetail

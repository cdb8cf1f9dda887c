#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretStore.h"
#include "projects/core/Opt_BDBZugangLogik.h"
#include "testsupport/Fixture.h"

namespace {

class AccessData : public zk::test::Fixture {
protected:
    QVariant reg(const QString& name) {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                        name);
    }
};

TEST_F(AccessData, StoresThePasswordInTheSecretStoreOnly) {
    Opt_BDBZugangLogik w;
    w.LoadAccessData();
    EXPECT_EQ(w.adresse, Opt_BDBZugangLogik::StandardAdresse());
    ui().expectMessage(zk::Txt(40810));
    EXPECT_FALSE(w.Speichern("   ", "geheim"));
    EXPECT_FALSE(reg("Tq42ADB_URL").isValid());

    ui().expectMessage(zk::Txt(40825));
    ASSERT_TRUE(w.Speichern("  K123 ", " geheim "));
    EXPECT_EQ(reg("Tq42ADB_Login").toString(), "K123");
    EXPECT_FALSE(reg("Tq42ADB_PW").isValid()) << "no password in the settings";
    EXPECT_EQ(secrets().entries().at("Tq42ADB_PW"), "geheim");
    EXPECT_EQ(reg("Tq42ADB_URL").toString(), Opt_BDBZugangLogik::StandardAdresse());

    Opt_BDBZugangLogik wieder;
    wieder.LoadAccessData();
    EXPECT_EQ(wieder.kundennummer, "K123");
    EXPECT_EQ(wieder.passwort, "geheim");
}

TEST_F(AccessData, DeletesAllOnlyAfterOk) {
    Opt_BDBZugangLogik w;
    w.LoadAccessData();
    ui().expectMessage(zk::Txt(40825));
    ASSERT_TRUE(w.Speichern("K1", "pw"));
    ui().expectMessage(zk::Txt(40815), zk::MsgAnswer::vbCancel);
    EXPECT_FALSE(w.AllesLoeschen());
    EXPECT_EQ(reg("Tq42ADB_Login").toString(), "K1");

    ui().expectMessage(zk::Txt(40820), zk::MsgAnswer::vbOK);
    ui().expectMessage(zk::Txt(40830));
    ASSERT_TRUE(w.AllesLoeschen());
    EXPECT_FALSE(reg("Tq42ADB_Login").isValid());
    EXPECT_FALSE(reg("Tq42ADB_URL").isValid());
    EXPECT_TRUE(secrets().entries().empty());
    ui().expectMessage(zk::Txt(40825));
    ASSERT_TRUE(w.Speichern("K2", "pw2"));
    EXPECT_FALSE(reg("Tq42ADB_URL").isValid()) << "the address stays missing in this opening";
}

TEST_F(AccessData, SaysSoWhenThePasswordCannotBeKept) {
    zk::NoSecretStore nowhere;
    const zk::SecretStoreSlot::Borrow use(nowhere);
    Opt_BDBZugangLogik w;
    w.LoadAccessData();
    ui().expectMessage(zk::Txt(40825));
    ui().expectMessage(zk::Txt(27995));
    ASSERT_TRUE(w.Speichern("K1", "pw"));
    EXPECT_FALSE(reg("Tq42ADB_PW").isValid());
}

}  // namespace

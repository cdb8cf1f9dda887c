// The access-data window: what it shows on loading, what its three buttons
// store, delete and close, and its help key.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "base/secrets/SecretStore.h"
#include "projects/ui/Opt_BDBZugangFrm.h"
#include "projects/ui/ProjekteFenster.h"
#include "shell/core/tests/TestShell.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Opt_BDBZugangFrmTest {

// Fixture with a registry key of its own for each test and a recording service in the main
// window's slot. The login is checked through the registry and the password through the secret
// store, because the window keeps the two apart.
class Zugang : public zk::test::Fixture {
protected:
    void SetUp() override {
        // The settings outlive a test: each test gets a key of its own.
        zk::programIdentity().gCommonKey +=
            "\\" + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // A value that is absent comes back as an invalid QVariant, so isValid() tells a deleted entry
    // from one stored empty.
    QVariant reg(const QString& name) {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                        name);
    }
    static void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> haupt_;
};

TEST_F(Zugang, ShowsSavesAndDeletesTheAccessData) {
    // Login and password are seeded in their two stores before the window exists, so the boxes
    // below can only show what loading fetched.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey, "Tq42ADB_Login",
                             "K9");
    ASSERT_TRUE(zk::SecretStore::current().writeSecret("Tq42ADB_PW", "alt"));
    Opt_BDBZugangFrm frm;
    frm.show();
    EXPECT_EQ(frm.windowTitle(), zk::Txt(38205));
    EXPECT_TRUE(frm.lblInfo->text().startsWith(zk::Txt(40835) + "\n\n          "));
    EXPECT_EQ(frm.Text1[0]->boxText(), "K9");
    EXPECT_EQ(frm.Text1[1]->boxText(), "alt");
    EXPECT_EQ(frm.Text1[1]->echoMode(), QLineEdit::Password);

    // The blanks matter: "  K10 " is stored as "K10", while a password of one blank counts as
    // missing, so the click brings message 40810 and the registry still holds "K9".
    frm.Text1[0]->setBoxText("  K10 ");
    frm.Text1[1]->setBoxText(" ");
    ui().expectMessage(zk::Txt(40810));
    Click(frm.cmd[0]);
    EXPECT_EQ(reg("Tq42ADB_Login").toString(), "K9") << "nothing stored without a password";

    frm.Text1[1]->setBoxText(" neu ");
    ui().expectMessage(zk::Txt(40825));
    Click(frm.cmd[0]);
    EXPECT_EQ(reg("Tq42ADB_Login").toString(), "K10");
    EXPECT_EQ(secrets().entries().at("Tq42ADB_PW"), "neu");
    EXPECT_FALSE(reg("Tq42ADB_PW").isValid());
    EXPECT_TRUE(frm.isVisible()) << "saving keeps the window open";

    // Deleting brings two messages in this order, the question answered with OK and then the
    // confirmation; both are queued before the click that raises them.
    ui().expectMessage(zk::Txt(40815), zk::MsgAnswer::vbOK);
    ui().expectMessage(zk::Txt(40830));
    Click(frm.cmd[1]);
    EXPECT_EQ(frm.Text1[0]->boxText(), "");
    EXPECT_EQ(frm.Text1[1]->boxText(), "");
    EXPECT_FALSE(reg("Tq42ADB_Login").isValid());
    EXPECT_TRUE(secrets().entries().empty());

    QTest::keyClick(&frm, Qt::Key_F1);
    EXPECT_EQ(haupt_->log, QStringList{"Hilfe:Opt_BDBZugangFrm"});
    Click(frm.cmd[2]);
    EXPECT_FALSE(frm.isVisible());
}

}  // namespace Opt_BDBZugangFrmTest

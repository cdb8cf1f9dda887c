// The price-list choices of the main menu: choosing a list opens its editor
// unless only a list is chosen, and deleting one asks, refuses while the list
// is open and forgets it when it was the current one.
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PriceListMenu.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"

namespace PriceListMenuTestDetail {

// Drives the list choices of PriceListMenu with scripted answers. A test queues the file choice
// and the message answers in ui(), calls the menu, and then checks gPreisliste, the stored user
// text and the files on disk. The two shell commands are replaced by recorders that append their
// name to ran_, so a test sees which commands ran and in what order without an editor opening. The
// answers are used up in call order, so they have to be queued before the call that asks for them.
class PriceListChoices : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The handlers run after this loop has ended, so they capture the name by value; a
        // reference would outlive the list it points into.
        for (const QString& name : {zk::kPriceListEditCommand, zk::kClipboardClearCommand})
            commands_->add(name, [this, name](int) { ran_ << name; });
    }
    zk::ShellCommandsScope commands_;
    QStringList ran_;
};

TEST_F(PriceListChoices, ChoosingAListOpensTheEditorUnlessOnlyChoosing) {
    ui().expectFile(path(QStringLiteral("Liste.ZMP")));
    PriceListMenu::Auswaehlen(false);
    EXPECT_EQ(zk::currentProject().gPreisliste, path(QStringLiteral("Liste")));
    // Comparing whole lists also fixes the order: the editor command runs before the clipboard is
    // cleared.
    EXPECT_EQ(ran_, (QStringList{zk::kPriceListEditCommand, zk::kClipboardClearCommand}));
    // Choosing sets the current project's list but leaves the stored user entry empty.
    EXPECT_TRUE(UserText(zk::programIdentity().gProgramKey, QStringLiteral("ZkPrLi")).isEmpty());

    ran_.clear();
    ui().expectFile(path(QStringLiteral("Andere.ZMP")));
    PriceListMenu::Auswaehlen(true);
    EXPECT_EQ(zk::currentProject().gPreisliste, path(QStringLiteral("Andere")));
    EXPECT_EQ(ran_, QStringList{zk::kClipboardClearCommand});
    // A point in the list's name stays; only the list's extension comes off.
    ui().expectFile(path(QStringLiteral("Fa. Huber 1.5.ZMP")));
    PriceListMenu::Auswaehlen(true);
    // Without the extension, the ".5" must not be taken for one; the name comes through whole.
    ui().expectFile(path(QStringLiteral("Fa. Huber 1.5")));
    PriceListMenu::Auswaehlen(true);
    EXPECT_EQ(zk::currentProject().gPreisliste, path(QStringLiteral("Fa. Huber 1.5")));

    ran_.clear();
    ui().expectFile(std::nullopt);  // cancelled: nothing changes
    PriceListMenu::Auswaehlen(false);
    EXPECT_EQ(zk::currentProject().gPreisliste, path(QStringLiteral("Fa. Huber 1.5")));
    EXPECT_TRUE(ran_.isEmpty());
}

TEST_F(PriceListChoices, DeletingAListAsksRefusesWhileOpenAndForgetsTheCurrentOne) {
    const QString liste = path(QStringLiteral("PL"));
    QString zmp = liste + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool geteilt = false;
    // No PL.ZMP exists yet, so this open creates it, and the channel stays open until the third
    // attempt.
    ASSERT_TRUE(BIBModul01::DB_Open(zmp, 101, kanal, letzter, geteilt));
    zk::test::WriteFile(liste + QStringLiteral(".ZMF"), QByteArray(512, 'x'));
    zk::currentProject().gPreisliste = liste;
    // Stored here so that the last check can tell a cleared entry from one that was not there.
    User(zk::programIdentity().gProgramKey, QStringLiteral("ZkPrLi"), liste);

    ui().expectFile(zmp);
    ui().expectMessage(QStringLiteral("\"PL\" mit allen Artikeln gelöscht"), zk::MsgAnswer::vbNo);
    PriceListMenu::LoeschenWaehlen();
    EXPECT_TRUE(QFileInfo::exists(zmp));

    // Yes is not enough while the channel is open: a second message refuses, and file and current
    // list stay.
    ui().expectFile(zmp);
    ui().expectMessage(QStringLiteral("gelöscht werden?"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("ist geöffnet"));
    PriceListMenu::LoeschenWaehlen();
    EXPECT_TRUE(QFileInfo::exists(zmp));
    EXPECT_EQ(zk::currentProject().gPreisliste, liste);

    // Has to come before the third attempt, which would otherwise be refused like the second.
    BIBModul01::DB_Close(kanal, geteilt);
    ui().expectFile(zmp);
    ui().expectMessage(QStringLiteral("gelöscht werden?"), zk::MsgAnswer::vbYes);
    PriceListMenu::LoeschenWaehlen();
    EXPECT_FALSE(QFileInfo::exists(zmp));
    EXPECT_FALSE(QFileInfo::exists(liste + QStringLiteral(".ZMF")));
    EXPECT_TRUE(zk::currentProject().gPreisliste.isEmpty());
    EXPECT_TRUE(UserText(zk::programIdentity().gProgramKey, QStringLiteral("ZkPrLi")).isEmpty());
}

}  // namespace PriceListMenuTestDetail

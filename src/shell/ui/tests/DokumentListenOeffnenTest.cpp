// Bearbeiten -> "&Anbote" on a project without quotes: the first quote is
// created and the quote list shows, once.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/KopfDefaults.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace DokumentListenOeffnenTestDetail {

// Runs the quote entry of the Bearbeiten menu from an empty quote file to the shown list. The
// set-up leaves a file with no quote and names its project in the user's settings, so both must be
// in place before the main window loads. The test then queues its answers, triggers the entry, and
// compares the file's bytes and the child windows; a second trigger must change neither the file
// nor the number of lists.
class DokumentListenOeffnen : public zk::test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // A project whose quote file holds its header and reserved records only.
        QString angebote = path(QStringLiteral("P1.Z5A"));
        // The open fills these three, and the close needs the channel and the flag back. The file
        // is closed before its bytes are read and rewritten directly.
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool geteilt = false;
        ASSERT_TRUE(BIBModul01::DB_Open(angebote, 100, kanal, letzter, geteilt));
        BIBModul01::DB_Close(kanal, geteilt);
        QByteArray bytes = zk::test::ReadFile(angebote);
        // Nine bytes replace nine, so the records behind keep their offsets. The explicit length
        // is needed because the literal contains zero bytes, and it is split before "CHF" because
        // C would otherwise be read as a further hex digit.
        bytes.replace(512, 9,
                      QByteArray("\x03\x00\x02\x00"
                                 "CHF\xFF\xFF",
                                 9));  // the project header
        zk::test::WriteFile(angebote, bytes);
        User(zk::programIdentity().gProgramKey, QStringLiteral("ZkProj"), path(QStringLiteral("P1")));
        User(zk::programIdentity().gProgramKey, QStringLiteral("ZkZei"), QStringLiteral("HB"));
    }
    // As members these outlive the main window, which is a local of the test body.
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
};

TEST_F(DokumentListenOeffnen, TheFirstQuoteIsCreatedAndTheListShowsOnce) {
    const QByteArray vorher = zk::test::ReadFile(path(QStringLiteral("P1.Z5A")));
    // The name set here is how the test later recognises the list among the child windows.
    dialogs_->add(QStringLiteral("Zk4AnbotsListeFrm"), [] {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(QStringLiteral("Zk4AnbotsListeFrm"));
        return w;
    });
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    QAction* anbote = w.entry(QStringLiteral("menBA"), 0);
    ASSERT_TRUE(anbote->isEnabled()) << "the opener is there once its list is";
    EXPECT_TRUE(w.entry(QStringLiteral("menBA"), 1)->isEnabled()) << "the order list is there";
    EXPECT_TRUE(w.entry(QStringLiteral("menBA"), 2)->isEnabled()) << "the invoice list is there";

    // Both answers are queued before the trigger, since the boxes come up while it runs.
    ui().expectMessage(QStringLiteral("noch kein Angebot,"), zk::MsgAnswer::vbOK);
    ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& o) {
        auto& frm = static_cast<Tq4InputBoxFrm&>(o);
        frm.show();
        EXPECT_EQ(frm.Im->text(), QStringLiteral("0001"));
        QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
        return 1;
    });
    anbote->trigger();

    const QByteArray nachher = zk::test::ReadFile(path(QStringLiteral("P1.Z5A")));
    ASSERT_EQ(nachher.size(), 6 * 512);
    // Compares bytes 512 to 2559; record 1 is left out, so it may change when a quote is added.
    EXPECT_EQ(nachher.left(5 * 512).mid(512), vorher.mid(512)) << "records 2 to 5 unchanged";
    GLTyp::AnbotKopf a;
    GLTyp::RechnungKopf r;
    GLTyp::BestellungKopf b;
    GLTyp::LieferscheinKopf l;
    GLTyp::TerminKopf t;
    GLTyp::AuftragKopf g;
    // The number is the proposal confirmed unchanged in the input box.
    modZk4_01::KopfDefaultsSetzen(1, a, r, b, l, t, g, QStringLiteral("0001"));
    EXPECT_EQ(a.Zei.trimmed(), QStringLiteral("HB"));
    EXPECT_EQ(nachher.mid(5 * 512), a.toBytes()) << "record 6 holds the new quote with the defaults";
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w.mdiArea()->subWindowList().first()->widget()->objectName(),
              QStringLiteral("Zk4AnbotsListeFrm"));

    // Again: no question, the same window comes forward.
    QMdiSubWindow* anderes = w.mdiArea()->addSubWindow(new QWidget);
    anderes->show();
    // With another window in front, the check below can only pass if the trigger activates the
    // list again.
    w.mdiArea()->setActiveSubWindow(anderes);
    anbote->trigger();
    // The list and the extra window; a second list would make three.
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 2);
    ASSERT_NE(w.mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(w.mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("Zk4AnbotsListeFrm"));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("P1.Z5A"))), nachher);
}

}  // namespace DokumentListenOeffnenTestDetail

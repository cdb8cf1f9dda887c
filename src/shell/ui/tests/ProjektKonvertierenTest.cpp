// Bearbeiten -> "&Anbote" on a project of the previous file generation: the
// conversion is asked for and runs after the backup, then the first quote is
// offered.
#include <QDir>
#include <QMdiArea>

#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/storage/RecordFileStore.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "ui/core/DialogRegistry.h"

namespace ProjektKonvertierenTestDetail {

// A record file as the storage layer makes it: header and reserved records.
QByteArray LeereDatei(const QString& pfad) {
    // The path is copied because DB_Open gets a modifiable string, and the file is read back under
    // that same p. kanal and geteilt come from the open and are handed on to DB_Close.
    QString p = pfad;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool geteilt = false;
    EXPECT_TRUE(BIBModul01::DB_Open(p, 100, kanal, letzter, geteilt));
    BIBModul01::DB_Close(kanal, geteilt);
    // Read after the close, so the bytes returned are those left in the finished file.
    return zk::test::ReadFile(p);
}

// A positions block of quote "0001" whose article number is `artNr`.
QByteArray PositionsBlock(const QByteArray& artNr) {
    // The fixed front part is 4 + 4 + 2 + 1 + 10 = 21 bytes, so the article number starts at
    // offset 21. It takes 15 bytes and the text after it 116, which puts the two blanks at 21 + 15
    // + 116 = 152. The checks at the end of the test rely on these two offsets.
    QByteArray b = zk::MKL(1) + zk::MKL(0) + zk::MKI(1) + "A" + "0001      ";
    // leftJustified pads but does not cut: an artNr longer than 15 characters would shift the
    // fields behind it.
    b += artNr.leftJustified(15, ' ') + QByteArray("Gruppe").leftJustified(116, ' ') + "  ";
    return b.leftJustified(160, '\0');
}

// The answerer that notes, per message, whether the main window took input.
class Beobachter : public zk::test::ScriptedInteraction {
public:
    int messageBox(const zk::MessageRequest& request) override {
        // Noted before the answer is given, so the entry shows the window's state while the
        // message is up. The list keeps the order of the messages; without a haupt the entry is
        // false.
        gesperrt.append(haupt && !haupt->isEnabled());
        return ScriptedInteraction::messageBox(request);
    }
    // Not owned. It has to be set before the first message, and the window must outlive the slot
    // that holds this object.
    QWidget* haupt = nullptr;
    QList<bool> gesperrt;
};

class ProjektKonvertieren : public zk::test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The entry names the project without an extension, so it stands for P1.Z3A, P1.Z3F and
        // their successors. It is made before a test creates its MDIMain.
        User(zk::programIdentity().gProgramKey, QStringLiteral("ZkProj"), path(QStringLiteral("P1")));
        dialogs_->add(QStringLiteral("Zk4AnbotsListeFrm"), [] {
            auto w = std::make_unique<QWidget>();
            w->setObjectName(QStringLiteral("Zk4AnbotsListeFrm"));
            return w;
        });
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
};

TEST_F(ProjektKonvertieren, TheQuoteListConvertsTheProjectThenOffersTheFirstQuote) {
    // This empty current file stays beside the old ones: the conversion meets an existing P1.Z5A
    // and has to put the old quote file in its place.
    const QByteArray aktuell = LeereDatei(path(QStringLiteral("P1.Z5A")));
    ASSERT_EQ(aktuell.size(), 2560);
    QByteArray alt = LeereDatei(path(QStringLiteral("alt.Z5A")));
    alt.replace(512, 9, QByteArray("\x02\x00\x01\x00EUR\xFF\xFF", 9));  // the old project header
    zk::test::WriteFile(path(QStringLiteral("P1.Z3A")), alt);
    // The first 160-byte record is kept and its leading number set to 3, which matches the three
    // records the file has once the two blocks are appended.
    QByteArray folge = LeereDatei(path(QStringLiteral("alt.Z5F"))).left(160);
    folge.replace(0, 4, zk::MKL(3));
    // The two cases of the conversion: an article number with a leading asterisk, which is
    // rewritten, and a plain one, which stays.
    folge += PositionsBlock("*12") + PositionsBlock("4711");
    zk::test::WriteFile(path(QStringLiteral("P1.Z3F")), folge);

    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    QAction* anbote = w.entry(QStringLiteral("menBA"), 0);
    // Declared after w and so destroyed before it, which keeps haupt valid for as long as this
    // answerer is in the slot.
    zk::InteractionSlot::Scope<Beobachter> antworten;
    antworten->haupt = &w;
    // Taken after Form_Load, so files made while loading do not count as a change.
    const QStringList dateien = QDir(folder()).entryList(QDir::Files, QDir::Name);

    // Declined: no list, nothing changed, the main window takes input again.
    antworten->expectMessage(QStringLiteral("Konvertierung beginnen?"), zk::MsgAnswer::vbNo);
    anbote->trigger();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files, QDir::Name), dateien);

    // The expectations stand in the order the messages appear: the question, the success report,
    // then the question about the missing quote. They must be set before trigger(), which runs the
    // whole sequence before it returns.
    antworten->expectMessage(QStringLiteral("Konvertierung beginnen?"), zk::MsgAnswer::vbYes);
    antworten->expectMessage(QStringLiteral("wurde erfolgreich durchgeführt !"));
    antworten->expectMessage(QStringLiteral("noch kein Angebot,"), zk::MsgAnswer::vbCancel);
    anbote->trigger();
    // The first entry belongs to the declined run. The next two are the accepted question and the
    // success report; the last is the first-quote question, by which time the window is enabled
    // again.
    EXPECT_EQ(antworten->gesperrt, QList<bool>({true, true, true, false}))
        << "the main window takes no input while the conversion runs";

    EXPECT_TRUE(zk::Exist(path(QStringLiteral("P1.Zk4PRJ"))));
    EXPECT_FALSE(zk::Exist(path(QStringLiteral("P1.Z3A"))));
    EXPECT_FALSE(zk::Exist(path(QStringLiteral("P1.Z3F"))));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("P1.Z5A"))), alt) << "the old quote file in its place";
    const QByteArray neu = zk::test::ReadFile(path(QStringLiteral("P1.Z5F")));
    ASSERT_EQ(neu.size(), 3 * 160);
    // "*12" in the old file becomes "12", padded to 15 bytes, and the asterisk moves to the first
    // of the two bytes at offset 152. Record 2 starts at 160, hence the sums.
    EXPECT_EQ(neu.mid(160 + 21, 15), QByteArray("12             "));
    EXPECT_EQ(neu.mid(160 + 152, 2), QByteArray("* "));
    EXPECT_EQ(neu.mid(320), folge.mid(320)) << "an article position stays";
    EXPECT_TRUE(w.isEnabled()) << "the main window takes input again";
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty()) << "no quote, no list";
}

}  // namespace ProjektKonvertierenTestDetail

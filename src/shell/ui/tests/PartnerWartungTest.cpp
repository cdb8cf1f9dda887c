// The partner trade update as a user in the maker-internal mode runs it:
// Extras -> "&Adressverwaltung", Abfragen -> "Branchen/Partner
// aktualisieren", one cut-off date changed, "&Ok": the log in the preview,
// the branches of the address file on disk, "&Ok" disabled afterwards.
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "internal/ui/ADRBrPartAktFrm.h"
#include "printengine/core/PrintOutput.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "ui/core/DialogRegistry.h"

namespace ADRBrPartAktFrmTestDetail {

// Replaces the print viewer and keeps what it was asked to show. Titles and lines pile up over all
// calls, so a second printout would show as a second title.
class Vorschau : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        titel << doc.title;
        // Flattens the pages into one list, so a log entry is found whichever page it landed on.
        for (const auto& page : doc.pages) zeilen << page.textLines();
        // Reports the document as shown; no window opens that the test would have to close.
        return true;
    }
    QStringList titel;
    QStringList zeilen;
};

class PartnerFenster : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        zk::folderSettings().glExePf = path(QStringLiteral("share/"));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
    }
    // These scopes are set up before SetUp runs and outlive the main window, which is local to the
    // test body.
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
    zk::print::PrintOutputSlot::Scope<Vorschau> vorschau_;
};

TEST_F(PartnerFenster, TheRunRemovesTheBranchesOfAbsentPartnersAndPrintsTheLog) {
    auto w = std::make_unique<MDIMain>();
    ASSERT_TRUE(w->Form_Load());
    // The maker-internal mode of this desk.
    Machine(zk::programIdentity().gProgramKey, QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
    // Set after Form_Load, so nothing that call does to the folder settings can replace it.
    zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
    AdrEditorTest::Adressordner();  // ERSTE, MUE (held by user MUE), ZWEITE (branch 000010, a contact of
                                    // 2020)
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        // Both addresses get the same two branches, so the different outcome at the end comes from
        // the address being held, not from its data.
        for (const char* match : {"ERSTE", "MUE"}) {
            QString m = QString::fromLatin1(match);
            qint32 n = s.SucheADR(m);
            s.GetADR(n);
            s.DimAdrBraPtr();
            ASSERT_TRUE(s.PutAdrBra({QString(), QStringLiteral("000020"), QStringLiteral("110000")}));
            ASSERT_TRUE(s.PutADR());
        }
        QString m = QStringLiteral("ZWEITE");
        qint32 n = s.SucheADR(m);
        s.GetADR(n);
        qint16 k = 0;
        s.GetKont(k);
        // The contact carries "Bau Partner GmbH" while the partner list below says "Bau Partner":
        // the two texts are not equal, only the beginning is shared.
        ASSERT_TRUE(s.koWer(1, QStringLiteral("Bau Partner GmbH")));
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
        // Closed here so that the windows opened below work on the finished file, without this
        // channel still holding it.
        s.CloseADR();
    }
    // Must exist before the update window opens. Its single P element becomes the one grid row,
    // with Company in column 2.
    zk::test::WriteFile(path(QStringLiteral("adr/Zk4_Partner.xml")),
                        "<?xml version=\"1.0\"?><Partner><P><Nr>0000</Nr><Company>Bau Partner</Company>"
                        "<Name>Paul</Name></P></Partner>");
    w->show();
    QApplication::setActiveWindow(w.get());

    w->entry(QStringLiteral("menEX"), 0)->trigger();
    const QList<QMdiSubWindow*> fenster = w->mdiArea()->subWindowList();
    ASSERT_EQ(fenster.size(), 1);
    auto* frm = qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget());
    ASSERT_NE(frm, nullptr);
    QAction* eintrag = frm->aktionen.value(QStringLiteral("menAbfr(1)"));
    ASSERT_NE(eintrag, nullptr);
    EXPECT_TRUE(eintrag->isVisible());
    ASSERT_TRUE(eintrag->isEnabled()) << "the window is registered";
    // The ampersand only marks the shortcut key, so it is taken out before comparing.
    EXPECT_EQ(eintrag->text().remove(u'&'), QStringLiteral("Branchen/Partner aktualisieren"));

    // Queued before the trigger below, because the window is answered while that trigger runs. The
    // handler returns a value, so only EXPECT checks work in it; ASSERT needs a void function.
    ui().expectWindow(QStringLiteral("ADRBrPartAktFrm"), [this](QObject& o) {
        auto& f = static_cast<ADRBrPartAktFrm&>(o);
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Branchen/Partner aktualisieren"));
        zk::grid::GridModel& grid = f.logik().grid();
        EXPECT_EQ(grid.maxRows(), 1);
        // Grid cells are addressed column first, then row: column 2 of row 1.
        EXPECT_EQ(grid.text(2, 1), QStringLiteral("Bau Partner"));
        // Says something only because the form is already shown; a child of a hidden window is
        // never visible.
        EXPECT_FALSE(f.ProgBar->isVisible());
        // The cut-off date before ZWEITE's contact of 03.04.2020: ZWEITE keeps its branch.
        QTest::mouseClick(f.SS->viewport(), Qt::LeftButton, {}, f.SS->cellRect(4, 1).center());
        QWidget* editor = &f.edit->editor();
        EXPECT_TRUE(editor->isVisible()) << "the click brings the editor onto the date";
        editor->setFocus();
        // Selects the date already there, so the typed one replaces it instead of being added to
        // it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("01.01.2020"));
        // Return puts the text into the grid; the next line checks this before the run reads the
        // date.
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(grid.text(4, 1), QStringLiteral("01.01.2020"));
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        EXPECT_FALSE(f.Cmd[0]->isEnabled()) << "one run per window";
        EXPECT_TRUE(f.Cmd[1]->isEnabled());
        EXPECT_FALSE(f.ProgBar->isVisible());
        EXPECT_EQ(vorschau_->titel, QStringList{QStringLiteral("Protokoll Partnerwartung")});
        QTest::mouseClick(f.Cmd[1], Qt::LeftButton);
        return f.result();
    });
    eintrag->trigger();

    // ERSTE had 000020 and 110000; the run takes away 000020 and leaves 110000.
    EXPECT_EQ(LizenzTest::Branchen(QStringLiteral("ERSTE")), QStringList{QStringLiteral("110000")});
    EXPECT_EQ(LizenzTest::Branchen(QStringLiteral("ZWEITE")), QStringList{QStringLiteral("000010")});
    EXPECT_EQ(LizenzTest::Branchen(QStringLiteral("MUE")),
              (QStringList{QStringLiteral("000020"), QStringLiteral("110000")}))
        << "another user holds it";
    const QStringList log = vorschau_->zeilen;
    // Without a match value(0) gives an empty string, so a missing entry fails the comparison
    // instead of crashing. simplified() folds the column padding into single blanks.
    EXPECT_EQ(log.filter(QStringLiteral("ERSTE")).value(0).simplified(),
              QStringLiteral("ERSTE Erste Bau Bau Partner entfernt!"));
    EXPECT_TRUE(log.filter(QStringLiteral("MUE")).value(0).contains(QStringLiteral("gerade von MUE")));
    // An address that keeps its branches leaves no line in the log.
    EXPECT_TRUE(log.filter(QStringLiteral("ZWEITE")).isEmpty());
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE")) << "the editor shows its address again";
    frm->close();
}

}  // namespace ADRBrPartAktFrmTestDetail

// The basic-settings window run through the window runner: what the user
// does in the controls reaches the logic, what the logic decides shows in
// the controls, and the three ways of closing take over or discard.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "documents/core/ProjektOeffnen.h"
#include "projects/core/tests/ProjectTestSupport.h"
#include "projects/ui/ProjekteFenster.h"
#include "projects/ui/Zk4AnlegenFrm.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommands.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4AnlegenFrmTest {

using zk::test::ReadFile;

// Fixture that drives the basic-settings window as a user would. A test prepares project files and
// the current project, queues answers for file dialogs and messages, works the controls inside
// Run, and afterwards checks the registry, the project file, the current project and the log of
// the main window service.
class Anlegen : public zk::test::Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(path("prj")));
        // The settings outlive a test: each test gets keys of its own.
        const QString test =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Both keys are made separate because the window writes to both: values such as ZkProj are
        // read back under the program key, glAdrPf under the common key.
        zk::programIdentity().gProgramKey += "\\" + test;
        zk::programIdentity().gCommonKey += "\\" + test;
    }
    QString prj(const QString& name) const { return path("prj") + "/" + name; }
    // Reads under the program key only; a value under the common key, such as glAdrPf, has to be
    // fetched with Reg_GetValue directly.
    QVariant reg(const QString& name) {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                        name);
    }
    // Opens the window through the main window's function; `work` works it
    // and closes it (or not).
    void Run(std::function<void(Zk4AnlegenFrm&)> work) {
        // The handler is queued first and runs when AnlegenZeigen brings up the window of this
        // name, which is what the cast relies on. Its return value stands for the result of the
        // window. The tests check the outcome right after Run, so `work` may refer to their
        // locals.
        ui().expectWindow("Zk4AnlegenFrm", [work](QObject& w) {
            auto& f = static_cast<Zk4AnlegenFrm&>(w);
            f.show();
            f.activateWindow();
            // Key presses and the focus check need an active window, so `work` starts only after
            // the wait.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            work(f);
            return f.result();
        });
        ProjekteFenster::AnlegenZeigen();
    }
    static void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    zk::ShellCommandsScope befehle_;
    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> haupt_;
    // Bound to the log inside haupt_, so it must stay declared after it: members are initialised
    // in the order of their declaration.
    QStringList& protokoll_ = haupt_->log;
};

TEST_F(Anlegen, ALongProjectNameIsShortenedAndTheWindowStaysOnTheScreen) {
    const QString name = QString::fromUtf8(
        "Wohnhausanlage Grazer Straße 12-18, Stiege 1 bis 4, Generalsanierung mit Dachgeschoßausbau, "
        "Hausverwaltung");
    ProjectTest::Project(prj(name), 6);
    ASSERT_TRUE(modZk4_01::ProjektKopfSchreiben(prj(name)));
    modZk4_01::ProjektOeffnen(prj(name));
    zk::currentProject().gPreisliste = prj(name + " Preise");
    Run([&](Zk4AnlegenFrm& f) {
        EXPECT_EQ(f.L[1]->text(), prj(name)) << "the whole name is kept";
        const QRect schirm = f.screen()->availableGeometry();
        EXPECT_LE(f.frameGeometry().width(), schirm.width());
        auto* feld = qobject_cast<zk::ElidingLabel*>(f.L[1]);
        ASSERT_NE(feld, nullptr);
        // Whether the name is cut depends on the font and the screen, so the tooltip with the full
        // name is required only if it is.
        if (feld->elided()) {
            EXPECT_EQ(feld->shownToolTip(), prj(name));
        }
        // A name that widened the window would push buttons off the screen; the centre of each
        // visible one must lie in the available area, where it can be clicked.
        for (QAbstractButton* b : f.findChildren<QPushButton*>())
            if (b->isVisible()) {
                EXPECT_TRUE(schirm.contains(b->mapToGlobal(b->rect().center()))) << b->text().toStdString();
            }
        QTest::keyClick(&f, Qt::Key_Escape);
    });
}

TEST_F(Anlegen, ShowsTheCurrentProjectAndLocksWhatItsDocumentsFix) {
    ProjectTest::Project(prj("Bau"), 6);  // one quote
    // These values are set before the header is written, and the project is opened after that. The
    // window should then show 3 decimals, the second discount option and CHF.
    zk::currentProject().gProjNk = 3;
    zk::currentProject().gRabBerArt = 2;
    zk::currentProject().gProjWaehrung = "CHF";
    ASSERT_TRUE(modZk4_01::ProjektKopfSchreiben(prj("Bau")));
    modZk4_01::ProjektOeffnen(prj("Bau"));
    zk::currentProject().gPreisliste = prj("Preise");
    Run([this](Zk4AnlegenFrm& f) {
        // "Weg" is already logged while the window is open; its counterpart "Her" follows only on
        // closing, after the help entry.
        EXPECT_EQ(protokoll_, QStringList{"Weg"});
        EXPECT_EQ(f.windowTitle(), "Grundeinstellungen");
        EXPECT_EQ(f.L[1]->text(), prj("Bau"));
        EXPECT_EQ(f.L[3]->text(), prj("Preise"));
        EXPECT_EQ(f.L[1]->frameShape(), QFrame::Box);
        EXPECT_EQ(f.Spin[0]->value(), 3);
        EXPECT_FALSE(f.Spin[0]->isEnabled()) << "3 decimals cannot be set back";
        // The option index is the stored value less one: gRabBerArt 2 checks optRabBer[1]. With a
        // quote in the project, the other option and the currency are locked.
        EXPECT_TRUE(f.optRabBer[1]->isChecked());
        EXPECT_FALSE(f.optRabBer[0]->isEnabled());
        EXPECT_FALSE(f.Im[3]->isEnabled());
        EXPECT_EQ(f.Im[3]->boxText(), "CHF");
        EXPECT_EQ(f.Im[2]->boxText(), "20,00") << "ZkMwst missing: 20 in the box's format";
        EXPECT_EQ(f.Cmb1[2]->currentIndex(), 3);
        EXPECT_FALSE(f.CSCmd[4]->isEnabled()) << "no price-list creation installed";
        QTest::keyClick(&f, Qt::Key_F1);
        QTest::keyClick(&f, Qt::Key_Escape);  // closes and takes over, like "&Ok"
    });
    EXPECT_EQ(protokoll_, (QStringList{"Weg", "Hilfe:Zk4AnlegenFrm", "Her"}));
    EXPECT_EQ(reg("ZkProj").toString(), prj("Bau"));
    EXPECT_EQ(reg("ZkMwst").toString(), "20,00");
    EXPECT_EQ(reg("ZkRundung").toInt(), 3);
    EXPECT_EQ(zk::currentProject().gPreisliste, prj("Preise"));
}

TEST_F(Anlegen, CreatesAProjectAndTakesTheEditedDefaultsOverOnOk) {
    Run([this](Zk4AnlegenFrm& f) {
        EXPECT_EQ(f.L[1]->text(), "");
        // The answer to the file dialog is queued before the click that opens it. The name is
        // given without a suffix, and the project file appears as Neubau.Z5A.
        ui().expectFile(prj("Neubau"));
        Click(f.CSCmd[1]);
        EXPECT_EQ(f.L[1]->text(), prj("Neubau"));
        EXPECT_EQ(zk::currentProject().gProjekt, prj("Neubau")) << "current at once";
        EXPECT_TRUE(f.Im[3]->isEnabled());
        EXPECT_EQ(f.Im[3]->boxText(), "EUR");
        EXPECT_TRUE(f.optRabBer[0]->isChecked());
        f.Im[0]->setFocus();
        QTest::keyClicks(f.Im[0], "MH");
        QTest::keyClick(f.Im[0], Qt::Key_Return);  // Enter moves on, as Tab does
        // Lets pending events run so that the focus has settled before it is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.Im[1]);
        EXPECT_TRUE(f.isVisible());
        f.Im[1]->setBoxText("Graz");
        f.Im[3]->setBoxText("CHF");
        Click(f.optRabBer[1]);
        f.Cmb1[1]->setCurrentIndex(1);
        f.Cmb1[2]->setCurrentIndex(0);
        // The chosen folder comes without a slash and is shown and stored with one: "koepfe"
        // becomes "koepfe/".
        ui().expectFile(path("koepfe"));
        Click(f.CSCmd[3]);
        EXPECT_EQ(f.L[13]->text(), path("koepfe/"));
        Click(f.Cmd[0]);
        EXPECT_FALSE(f.isVisible());
    });
    // The 7 bytes from offset 512 are two 2-byte integers and three letters: 2 decimals, discount
    // option 2 (optRabBer[1] was clicked) and "CHF" in place of the initial "EUR".
    EXPECT_EQ(ReadFile(prj("Neubau.Z5A")).mid(512, 7), zk::MKI(2) + zk::MKI(2) + "CHF");
    EXPECT_EQ(reg("ZkZei").toString(), "MH");
    EXPECT_EQ(reg("ZkOrt").toString(), "Graz");
    EXPECT_EQ(reg("ZkPa").toInt(), 1);
    EXPECT_EQ(reg("ZkRundung").toInt(), 0);
    EXPECT_EQ(reg("glZk4DrckKopfPfad").toString(), path("koepfe/"));
    EXPECT_EQ(zk::folderSettings().glZk4DrckKopfPfad, path("koepfe/"));
}

TEST_F(Anlegen, SpinAsksBeforeThreeDecimalsAndCancelRestoresThem) {
    ProjectTest::Project(prj("Bau"));
    modZk4_01::ProjektOeffnen(prj("Bau"));
    // The bytes of the project file before the window opens; after Cancel the file must equal them
    // exactly.
    const QByteArray vorher = ReadFile(prj("Bau.Z5A"));
    Run([this](Zk4AnlegenFrm& f) {
        ASSERT_TRUE(f.Spin[0]->isEnabled());
        // Answering No leaves the box and the current project at 2 decimals. The second attempt,
        // answered Yes, takes effect at once and switches the amount format to three decimals, so
        // Cancel has something to undo.
        ui().expectMessage("nicht mehr Rückgängig gemacht werden", zk::MsgAnswer::vbNo);
        f.Spin[0]->stepUp();
        EXPECT_EQ(f.Spin[0]->value(), 2);
        EXPECT_EQ(zk::currentProject().gProjNk, 2);
        ui().expectMessage("Möchten Sie diese Änderung dennoch durchführen?", zk::MsgAnswer::vbYes);
        f.Spin[0]->stepUp();
        EXPECT_EQ(f.Spin[0]->value(), 3);
        EXPECT_EQ(zk::currentProject().gFmtBetrag, "#,0.000");
        f.Im[0]->setBoxText("XY");
        Click(f.Cmd[1]);
        EXPECT_FALSE(f.isVisible());
    });
    // Cancel has to restore the number of decimals and the formats derived from it together, or
    // amounts would be shown with three places in a project of two.
    EXPECT_EQ(zk::currentProject().gProjNk, 2);
    EXPECT_EQ(zk::currentProject().gFmtBetragLeer, "#,0.00;;\\ \\");
    EXPECT_EQ(ReadFile(prj("Bau.Z5A")), vorher);
    EXPECT_FALSE(reg("ZkZei").isValid());
    EXPECT_FALSE(reg("ZkProj").isValid());
    EXPECT_EQ(protokoll_, (QStringList{"Weg", "Her"}));
}

TEST_F(Anlegen, WithoutAProjectTheCloseBoxWritesNothing) {
    // The edit to the first box gives closing something it could store; with no project chosen,
    // neither that nor the default for ZkMwst may reach the registry.
    Run([](Zk4AnlegenFrm& f) {
        f.Im[0]->setBoxText("ABC");
        f.close();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_FALSE(reg("ZkZei").isValid());
    EXPECT_FALSE(reg("ZkMwst").isValid());
}

TEST_F(Anlegen, SelectsAProjectAndAPriceListAndLoadsAProfile) {
    // "Alt" is created with a document and "Neu" as a mere record file, so the currency box is
    // locked for the first and free again once the profile switches to the second.
    ProjectTest::Project(prj("Alt"), 6);
    ProjectTest::RecordFile(prj("Neu.Z5A"));
    // Registered before the window opens, which is why CSCmd[4] is enabled here. The command only
    // sets gPreisliste; the window has to pick up the new list from there to show it.
    befehle_->add("modZk4_01.PreislisteAnlegen",
                  [this](int) { zk::currentProject().gPreisliste = prj("Neue"); });
    // Filled beforehand so that the check for an empty clipboard, made after a project and a price
    // list have been chosen, means something.
    zk::currentProject().gPosZwischenablage.zeilen = {QStringList{"Zeile"}};
    zk::test::WriteFile(path("p.ZkPR"), "[Zk4ProjektEinstellungen]\r\nProjekt=" + prj("Neu").toUtf8() +
                                            "\r\nPreisliste=" + prj("P2").toUtf8() +
                                            "\r\nAdressdaten=" + path("adr/").toUtf8() + "\r\n");
    Run([this](Zk4AnlegenFrm& f) {
        // The user picks a file but the window works with the name without its suffix: "Alt.Z5A"
        // gives "Alt", and "Liste.ZMP" below gives "Liste".
        ui().expectFile(prj("Alt.Z5A"));
        Click(f.CSCmd[0]);
        EXPECT_EQ(f.L[1]->text(), prj("Alt"));
        EXPECT_FALSE(f.Im[3]->isEnabled());
        ui().expectFile(std::nullopt);  // cancelled: nothing changes
        Click(f.CSCmd[2]);
        EXPECT_EQ(f.L[3]->text(), "");
        ui().expectFile(prj("Liste.ZMP"));
        Click(f.CSCmd[2]);
        EXPECT_EQ(f.L[3]->text(), prj("Liste"));
        EXPECT_EQ(zk::currentProject().gPreisliste, "") << "taken over on closing only";
        EXPECT_TRUE(zk::currentProject().gPosZwischenablage.isEmpty());
        ASSERT_TRUE(f.CSCmd[4]->isEnabled());
        Click(f.CSCmd[4]);
        EXPECT_EQ(f.L[3]->text(), prj("Neue"));

        ui().expectFile(path("p.ZkPR"));
        Click(f.cmdProfile[0]);
        EXPECT_EQ(f.L[1]->text(), prj("Neu"));
        EXPECT_EQ(f.L[3]->text(), prj("P2"));
        EXPECT_EQ(f.L[17]->text(), path("adr/"));
        EXPECT_TRUE(f.Im[3]->isEnabled()) << "the profile's project holds no document";
        Click(f.Cmd[0]);
    });
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Neu"));
    // Three price lists were set in turn, "Liste", "Neue" and "P2"; the one from the profile came
    // last and is what Ok takes over.
    EXPECT_EQ(zk::currentProject().gPreisliste, prj("P2"));
    EXPECT_EQ(zk::folderSettings().glAdrPf, path("adr/"));
}

TEST_F(Anlegen, FolderButtonsAndProfileSaving) {
    ProjectTest::Project(prj("Bau"));
    modZk4_01::ProjektOeffnen(prj("Bau"));
    Run([this](Zk4AnlegenFrm& f) {
        ui().expectFile(path("adr"));
        Click(f.CSCmd[5]);
        EXPECT_EQ(f.L[17]->text(), path("adr/"));
        EXPECT_EQ(zk::folderSettings().glAdrPf, path("adr/")) << "the address folder changes at once";
        EXPECT_EQ(BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                           "glAdrPf")
                      .toString(),
                  path("adr/"));
        // A file, unlike the folders around it, keeps its path unchanged, with no slash added.
        ui().expectFile(path("struktur.XML"));
        Click(f.CSCmd[6]);
        EXPECT_EQ(f.L[19]->text(), path("struktur.XML"));
        ui().expectFile(path("ziel"));
        Click(f.CSCmd[7]);
        EXPECT_EQ(f.L[20]->text(), path("ziel/"));
        Click(f.ChkKundenOrd);

        ui().expectFile(path("p.ZkPR"));
        // The profile is saved while the window is still open, so it holds what the controls show
        // and does not depend on Ok.
        ui().expectMessage("Das Profil wurde in der Datei " + path("p.ZkPR") + " gespeichert.");
        Click(f.cmdProfile[1]);
        Click(f.Cmd[0]);
    });
    const QByteArray profil = ReadFile(path("p.ZkPR"));
    EXPECT_TRUE(profil.contains("[Zk4ProjektEinstellungen]"));
    EXPECT_TRUE(profil.contains("Adressdaten=" + path("adr/").toUtf8()));
    EXPECT_TRUE(profil.contains("Projekt=" + prj("Bau").toUtf8()));
    // The customer documents are the program's folder store: the link stays on.
    EXPECT_TRUE(zk::currentProject().gDokuSysAktiv);
    EXPECT_EQ(zk::currentProject().gDokuSysZielordner, path("ziel/"));
    const QByteArray kopf = ReadFile(prj("Bau.Z5A"));
    // Offset 519 follows directly on the 7 bytes of decimals, discount option and currency; the
    // link is stored there as a 2-byte -1. The path of the structure file begins at 2 * 512 =
    // 1024.
    EXPECT_EQ(kopf.mid(512 + 7, 2), zk::MKI(-1));
    EXPECT_EQ(kopf.mid(2 * 512, path("struktur.XML").size()), path("struktur.XML").toUtf8());
}

}  // namespace Zk4AnlegenFrmTest

#include <QDir>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"
#include "base/platform/Registry.h"
#include "quickmenu/core/ProgramLocators.h"
#include "quickmenu/core/QuickMenuDispatch.h"
#include "quickmenu/core/tests/QuickMenuFixture.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/core/MainMenuModel.h"

namespace {

class RecordingHost : public zk::QuickMenuHost {
public:
    void programmEnde() override { log << QStringLiteral("Ende"); }
    void projektAnzeigeSetzen(const QString&) override {}
    void menueRegelnAnwenden(bool) override {}
    void InitQuickMenue() override { log << QStringLiteral("Init"); }
    void QMggfWeg() override { log << QStringLiteral("Weg"); }
    void QMggfHer(bool) override { log << QStringLiteral("Her"); }
    bool nurPreislisteWaehlen() const override { return nurPreisliste; }
    zk::MainMenuCommands& menu() override { return commands; }
    void setNurPreisliste(bool on) override {
        nurPreisliste = on;
        log << (on ? QStringLiteral("Nur+") : QStringLiteral("Nur-"));
    }
    int geladeneFenster() const override { return fenster; }
    QString aktivesFormular() const override { return aktiv; }
    int andereFensterSchliessen() override {
        log << QStringLiteral("Schliessen");
        return offene;
    }

    zk::MainMenuCommands commands{*this};
    QStringList log;
    bool nurPreisliste = false;
    int fenster = 1;
    int offene = 0;  // the windows a close closes
    QString aktiv = QStringLiteral("MDIMain");
};

class Abort : public zk::QMAbortHandler {
public:
    Abort(QString name, bool stop) : name_(std::move(name)), stop_(stop) {}
    QString name() const override { return name_; }
    bool QMAbort(QString& key) override {
        asked << key;
        return stop_;
    }
    QStringList asked;

private:
    QString name_;
    bool stop_;
};

class QuickMenuDispatch : public zk::test::QuickMenuFixture {
protected:
    QuickMenuDispatch() {
        // Every command of the main menu and the windows of the quick menu, recorded.
        QStringList names{QStringLiteral("INetAdrFrm"), QStringLiteral("QMAnpassenFrm"),
                          QStringLiteral("LizWartungsAnbote")};
        for (const zk::MenuEntry& e : zk::MenuEntries())
            if (!e.command.isEmpty() && !names.contains(e.command)) names << e.command;
        for (const QString& n : names)
            commands_->add(n, [this, n](int arg) { ran << n + u':' + QString::number(arg); });
        zk::currentProject().gProjekt = QStringLiteral("/p/P1");
        zk::currentProject().gPreisliste = QStringLiteral("/p/PL");
    }
    QString Run(const QString& key) {
        ran.clear();
        host.log.clear();
        QString k = key;
        dispatch.QMAufrufe(k);
        return ran.join(u',');
    }
    static QString Cmd(const char* control, int index) {
        const zk::MenuEntry* e = zk::FindEntry(QString::fromUtf8(control), index);
        return e->command + u':' + QString::number(e->argument);
    }
    RecordingHost host;
    zk::QuickMenuDispatch dispatch{host};
    QStringList ran;
};

TEST_F(QuickMenuDispatch, EachItemKeyRunsItsCommand) {
    const struct {
        const char* key;
        QString expected;
    } cases[] = {
        {"Zk4_BEA_01", Cmd("menBA", 0)},
        {"Zk4_BEA_02", Cmd("menBA", 1)},
        {"Zk4_BEA_03", Cmd("menBA", 2)},
        {"Zk4_BEA_04", Cmd("menBA", 3)},
        {"Zk4_BEA_05", Cmd("menBA", 4)},
        {"zk4_bea_06", Cmd("menBA", 5)},
        {"Zk4_BEA_07", Cmd("menBA", 7)},
        {"Zk4_BEA_09", Cmd("menEX", 0)},
        {"Zk4_BEA_11", Cmd("menBA", 9)},
        {"Zk4_BEA_12", Cmd("menBA", 10)},
        {"Zk4_BEA_13", Cmd("menBA", 11)},
        {"Zk4_BEA_14", Cmd("menBA", 12)},
        {"Zk4_BEA_15", Cmd("menBA", 13)},
        {"Zk4_VW_01", Cmd("menDatei", 1)},
        {"Zk4_VW_02", Cmd("menEX", 0)},
        {"Zk4_VW_03", Cmd("menPostbuch", 0)},
        {"Zk4_VW_04", Cmd("menPostbuch", 1)},
        {"Zk4_VW_05", Cmd("menEX", 2)},  // the text-module library, through its opener
        {"DIV_01", Cmd("menDatei", 0)},
        {"DIV_02", Cmd("menDatei", 1)},
        {"Zk4_VERK_03", "INetAdrFrm:1"},
        {"Zk4_VERK_04", "INetAdrFrm:2"},
        {"Zk4_VERK_05", ""},
        {"unbekannt", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(QString::fromUtf8(c.key)), c.expected) << c.key;
        EXPECT_EQ(host.log.value(0), QStringLiteral("Schliessen")) << c.key;
    }
    Run(QStringLiteral("Zk4_VW_06"));
    EXPECT_EQ(host.log, (QStringList{"Schliessen", "Ende"}));
    Run(QStringLiteral("Zk4_BEA_10"));
    EXPECT_EQ(host.log, (QStringList{"Schliessen", "Ende"}));
}

// The windows an item closes are named in the status bar; with none open
// the status bar is left alone.
TEST_F(QuickMenuDispatch, ClosingTheOpenWindowsIsSaid) {
    struct Kommentare : zk::Progress {
        void StatusBar_Handler(int aktion, int, int, const QString& kommentar) override {
            if (aktion == zk::StatusAction::Comment) texte << kommentar;
        }
        QStringList texte;
    };
    zk::ProcessWide<zk::Progress>::Scope<Kommentare> kommentare;
    Run(QStringLiteral("Zk4_BEA_01"));
    EXPECT_TRUE(kommentare->texte.isEmpty());
    host.offene = 3;
    EXPECT_EQ(Run(QStringLiteral("Zk4_BEA_01")), Cmd("menBA", 0));
    ASSERT_EQ(kommentare->texte.size(), 1);
    EXPECT_EQ(kommentare->texte[0], zk::AppHelper::FillPlaceholders(zk::Txt(95130), {QStringLiteral("3")}));
}

TEST_F(QuickMenuDispatch, EditingItemsNeedProjectAndPriceList) {
    zk::currentProject().gPreisliste = QStringLiteral("  ");
    ui().expectMessage(QStringLiteral("Für diese Funktion wird ein Projekt und eine Preisliste benötigt!"));
    QString key = QStringLiteral("Zk4_BEA_01");
    dispatch.QMAufrufe(key);
    EXPECT_TRUE(key.isEmpty());
    // Choosing a price list needs none: the choice runs.
    host.log.clear();
    EXPECT_EQ(Run(QStringLiteral("Zk4_BEA_08")), Cmd("menPR", 0));
    EXPECT_EQ(host.log, (QStringList{"Schliessen", "Nur+", "Nur-"}));
    zk::currentProject().gProjekt.clear();
    EXPECT_EQ(Run(QStringLiteral("Zk4_BEA_08")), Cmd("menPR", 0));
    // Program end in the classic style: refused from the editing group, not from administration.
    ui().expectMessage(QStringLiteral("Projekt und eine Preisliste"));
    EXPECT_EQ(Run(QStringLiteral("ZK4_BEA_10")), QString());
    EXPECT_FALSE(host.log.contains(QStringLiteral("Ende")));
    Run(QStringLiteral("Zk4_VW_06"));
    EXPECT_TRUE(host.log.contains(QStringLiteral("Ende")));
}

TEST_F(QuickMenuDispatch, ChoosingThePriceListSetsTheFlagAroundTheChoice) {
    const zk::MenuEntry* waehlen = zk::FindEntry(QStringLiteral("menPR"), 0);
    bool nurWaehlen = false;
    commands_->add(waehlen->command, [this, &nurWaehlen](int) { nurWaehlen = host.nurPreislisteWaehlen(); });
    Run(QStringLiteral("Zk4_BEA_08"));
    EXPECT_TRUE(nurWaehlen) << "the choice runs with the flag set";
    EXPECT_EQ(host.log, (QStringList{"Schliessen", "Nur+", "Nur-"}));
}

TEST_F(QuickMenuDispatch, AbortHandlersStopTheCommand) {
    Abort weiter(QStringLiteral("A"), false), stop(QStringLiteral("B"), true),
        doppelt(QStringLiteral("A"), true);
    dispatch.AddQMAbortHandler(weiter);
    dispatch.AddQMAbortHandler(doppelt);  // same name: kept once
    EXPECT_EQ(dispatch.abortHandlerCount(), 1);
    EXPECT_EQ(Run(QStringLiteral("Zk4_VERK_03")), QStringLiteral("INetAdrFrm:1"));
    dispatch.AddQMAbortHandler(stop);
    EXPECT_EQ(Run(QStringLiteral("Zk4_VERK_03")), QString());
    EXPECT_TRUE(host.log.isEmpty());  // nothing closed
    EXPECT_EQ(weiter.asked, (QStringList{"Zk4_VERK_03", "Zk4_VERK_03"}));
    EXPECT_TRUE(doppelt.asked.isEmpty());
    dispatch.RemoveQMAbortHandler(stop);
    dispatch.RemoveQMAbortHandler(doppelt);  // removes every entry of the name "A"
    EXPECT_EQ(dispatch.abortHandlerCount(), 0);
}

TEST_F(QuickMenuDispatch, OutsidePrograms) {
    // A time-recording tool that is not installed: the message with an empty path.
    ui().expectMessage(QStringLiteral("Das Programm „“ wurde"));
    Run(QStringLiteral("Zk4_VERK_10"));
    const QString datei = ProgramLocatorsDetail::ZeiterfassungDatei(3);
    zk::test::WriteFile(path(datei), "x");
    external().inPath.insert(datei, path(datei));
    Run(QStringLiteral("Zk4_VERK_12"));
    EXPECT_EQ(external().started, QStringList{path(datei)});
    // The remote-support program of the program folder.
    ui().expectMessage(QStringLiteral("Fernwartungsprogramm"));
    Run(QStringLiteral("DIV_04"));
}

TEST_F(QuickMenuDispatch, WebSiteAndInstalledProgramsAreOpened) {
    zk::folderSettings().gBrowserBefehl = QStringLiteral("xdg-open");
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QStringLiteral("INETLink"), QStringLiteral("https://www.bau.example/"));
    Run(QStringLiteral("Zk4_VERK_01"));
    EXPECT_EQ(external().urls, QList<QUrl>{QUrl(QStringLiteral("https://www.bau.example/"))});

    // A sibling program whose settings name its folder and whose file is there starts.
    const QString key = QStringLiteral("Software\\Velmar\\Velmar Tavolin\\6.0");
    const QString ordner = path(QStringLiteral("tavolin")) + u'/';
    QDir().mkpath(ordner);
    zk::test::WriteFile(ordner + QStringLiteral("Tq4_7.EXE"), "x");
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, QStringLiteral("glExePf"), ordner);
    Run(QStringLiteral("Zk4_VERK_06"));
    Run(QStringLiteral("Zk4_VERK_07"));  // not installed: nothing, no message
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, QStringLiteral("glExePf"), QString());
    EXPECT_EQ(external().started, QStringList{ordner + QStringLiteral("Tq4_7.EXE")});
}

TEST_F(QuickMenuDispatch, MailToTheMaker) {
    zk::programIdentity().gFirma = QStringLiteral("Bau GmbH");
    zk::programIdentity().glUsr = QStringLiteral("MM");
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("UsrName"), QStringLiteral("Max Muster"));
    const QString text = zk::QuickMenuDispatch::HerstellerMailText();
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Firmenwortlaut: Bau GmbH\r\nAnsprechperson: Max Muster MM\r\n"
                                       "Anschrift: \r\nPLZ: \r\nOrt: \r\nTel: \r\nFax: \r\n"
                                       "Version     : Velmar Tavolin Ferrox 7.02.648 (")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(")\r\n")));
}

// The body is built with CR LF; the mail command gets it with line feeds
// alone, since it adds line ends of its own.
TEST_F(QuickMenuDispatch, MailToTheMakerReachesTheMailCommandWithLineFeeds) {
    zk::programIdentity().gFirma = QStringLiteral("Bau GmbH");
    external().inPath.insert(QStringLiteral("xdg-email"), QStringLiteral("/usr/bin/xdg-email"));
    Run(QStringLiteral("Zk4_VERK_02"));
    ASSERT_EQ(external().waited.size(), 1);
    const QStringList& befehl = external().waited[0];
    EXPECT_EQ(befehl.value(0), QStringLiteral("/usr/bin/xdg-email"));
    EXPECT_EQ(befehl.mid(befehl.size() - 2), (QStringList{"--to", "info@velmar.example"}));
    const QString body = befehl.value(befehl.indexOf(QStringLiteral("--body")) + 1);
    EXPECT_TRUE(body.startsWith(QStringLiteral("Firmenwortlaut: Bau GmbH\nAnsprechperson: ")))
        << body.toStdString();
    EXPECT_FALSE(body.contains(u'\r')) << body.toStdString();
}

// While another window is open the quick menu is not customised, and the
// user is told why.
TEST_F(QuickMenuDispatch, CustomisingOnlyWhileTheMainWindowIsAlone) {
    dispatch.QMAnpassen(1);
    EXPECT_TRUE(ran.isEmpty());
    host.fenster = 2;
    ui().expectMessage(QStringLiteral("solange kein anderes Fenster geöffnet ist"));
    dispatch.QMAnpassen(2);
    EXPECT_TRUE(ran.isEmpty());
    host.fenster = 1;
    host.aktiv = QStringLiteral("Zk4RechKopfFrm");
    ui().expectMessage(QStringLiteral("solange kein anderes Fenster geöffnet ist"));
    dispatch.QMAnpassen(2);
    EXPECT_TRUE(ran.isEmpty());
    ui().verifyAllUsed();
    host.aktiv.clear();
    dispatch.QMAnpassen(2);
    EXPECT_EQ(ran, QStringList{"QMAnpassenFrm:0"});
    EXPECT_EQ(host.log, (QStringList{"Weg", "Init", "Her"}));
}

TEST_F(QuickMenuDispatch, MaintenanceQuotesOnlyInTheInternalMode) {
    dispatch.WartungsAnboteStarten();
    EXPECT_TRUE(ran.isEmpty());
    zk::programModes().gInternModus = true;
    dispatch.WartungsAnboteStarten();
    EXPECT_EQ(ran, QStringList{"LizWartungsAnbote:0"});
}

}  // namespace

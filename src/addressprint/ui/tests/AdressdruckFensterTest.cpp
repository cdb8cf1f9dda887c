// The control-file editor's and the serial-letter manager's windows with
// the answers of a user: unsaved changes asked for before another file is
// opened and at closing, a failed save that keeps the changes, delete asked
// for by name, the exports' files and messages, the refresh question; the
// manager's buttons, the wizard and the mail window through their stand-ins,
// e-mail refused for an older layout, "Erstellen" with an empty store.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "addressprint/core/SerienbriefFenster.h"
#include "addressprint/core/tests/AdressdruckTestSupport.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "addressprint/ui/ADEtDrFrm.h"
#include "addressprint/ui/ADEtOptFrm.h"
#include "addressprint/ui/ADRBranchenDruckFrm.h"
#include "addressprint/ui/ADRSBDruckenFrm.h"
#include "addressprint/ui/ADRSBSteuBearbFrm.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "shell/hooks/MainWindowService.h"
#include "testsupport/widgets/ModalBlocking.h"
#include "textserver/core/TextServerWindow.h"
#include "textserver/ui/TextServerEditor.h"
#include "ui/core/DialogRegistry.h"

namespace AdressdruckFensterTestDetail {

using zk::adressdruck::SteuerDatei;

// The mail window as the mail subsystem will build it: the run's server and
// one destination per letter.
class MailAttrappe : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void AddDestination(const QString& adresse, const QString& alias) {
        ziele << adresse + u'|' + alias;
    }
    QStringList ziele;
};

// The main window's side of the help: the anchors asked for.
class Hilfe : public zk::MainWindowService {
public:
    void hilfe(const QString& fenster) override { anker << fenster; }
    QStringList anker;
};

class Fenster : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        zk::folderSettings().glDocVorlPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExpPf = folder() + QStringLiteral("/export/");
        ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("/export")));
    }
    QString Datei(const QString& name, int spalten = 28) {
        AdressdruckTest::Steuerdatei(spalten, path(name));
        return path(name);
    }
    static QString Text(int nr, const QString& wert) {
        return zk::Txt(nr).replace(QStringLiteral("{1}"), wert);
    }
    zk::DialogRegistryScope dialogs_;
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
};

TEST_F(Fenster, EditorAsksBeforeUnsavedChangesAreLost) {
    const QString a = Datei(QStringLiteral("A.SBSt")), b = Datei(QStringLiteral("B.SBSt"));
    ADRSBSteuBearbFrm frm;
    frm.setSteuerDatName(a);
    EXPECT_FALSE(frm.logik().geaendert);
    frm.show();
    QTest::keyClicks(&frm.edit->editor(), QStringLiteral("Neu"));  // typed over column 2 of row 1
    EXPECT_TRUE(frm.logik().geaendert);
    // Another file: asked first; No drops the change, the new file starts unchanged.
    ui().expectFile(b).expectMessage(zk::Txt(36390), zk::MsgAnswer::vbNo);
    frm.Befehl(QStringLiteral("menSteu(0)"));
    EXPECT_EQ(frm.steuerDatName(), b);
    EXPECT_FALSE(frm.logik().geaendert);
    SteuerDatei d;
    ASSERT_TRUE(SteuerDatei::LesenDatei(a, d).ok);
    EXPECT_EQ(d.zeilen[0][4], QStringLiteral("Huber"));
    EXPECT_TRUE(d.zeilen[0][1].isEmpty());
    // A failed save keeps the change and says why.
    frm.logik().SS.setText(5, 1, QStringLiteral("Neu"));
    frm.logik().geaendert = true;
    ASSERT_TRUE(QFile::remove(b));
    ASSERT_TRUE(QDir().mkpath(b));  // the name now a folder: the save fails
    ui().expectMessage(Text(94512, b).section(u':', 0, 0));
    frm.Befehl(QStringLiteral("menSteu(2)"));
    EXPECT_TRUE(frm.logik().geaendert);
    // Cancelling "Speichern unter" saves under the current name; closing asks once.
    ASSERT_TRUE(QDir().rmdir(b));
    ui().expectFile(std::nullopt);
    frm.Befehl(QStringLiteral("menSteu(3)"));
    EXPECT_FALSE(frm.logik().geaendert);
    ASSERT_TRUE(SteuerDatei::LesenDatei(b, d).ok);
    EXPECT_EQ(d.zeilen[0][4], QStringLiteral("Neu"));
    frm.logik().SS.setText(5, 2, QStringLiteral("Zwei"));
    frm.logik().geaendert = true;
    ui().expectMessage(zk::Txt(36390), zk::MsgAnswer::vbYes);
    frm.reject();
    ASSERT_TRUE(SteuerDatei::LesenDatei(b, d).ok);
    EXPECT_EQ(d.zeilen[1][4], QStringLiteral("Zwei"));
}

TEST_F(Fenster, EditorDeletesOtherFilesOnlyWhenAskedAndExportsWhatItWrote) {
    const QString a = Datei(QStringLiteral("Kunden.SBSt")), c = Datei(QStringLiteral("C.SBSt"));
    ADRSBSteuBearbFrm frm;
    frm.setSteuerDatName(a);
    ui().expectFile(a).expectMessage(zk::Txt(36400));
    frm.Befehl(QStringLiteral("menSteu(8)"));
    ui().expectFile(c).expectMessage(Text(94514, c), zk::MsgAnswer::vbNo);
    frm.Befehl(QStringLiteral("menSteu(8)"));
    EXPECT_TRUE(QFile::exists(c));
    ui().expectFile(c).expectMessage(Text(94514, c), zk::MsgAnswer::vbYes);
    frm.Befehl(QStringLiteral("menSteu(8)"));
    EXPECT_FALSE(QFile::exists(c));
    EXPECT_TRUE(QFile::exists(a));

    // The exports: the workbook with ".xlsx", the text file; each message names its file.
    const QString xlsx = folder() + QStringLiteral("/export/Kunden.xlsx");
    ui().expectMessage(Text(36395, xlsx));
    frm.Befehl(QStringLiteral("menSteu(5)"));
    EXPECT_TRUE(QFile::exists(xlsx));
    const QString txt = folder() + QStringLiteral("/export/Kunden.TXT");
    ui().expectMessage(Text(36395, txt));
    frm.Befehl(QStringLiteral("menSteu(6)"));
    const QByteArray bytes = zk::test::ReadFile(txt);
    EXPECT_TRUE(bytes.startsWith("1\t2\t3\t"));
    EXPECT_TRUE(bytes.contains("\tLAND\r\n"));
    EXPECT_EQ(frm.logik().SS.maxRows(), 3);  // no header row left in the grid
    // A folder that is not there: the failure, no success message.
    zk::folderSettings().glExpPf = folder() + QStringLiteral("/fehlt/");
    ui().expectMessage(zk::Txt(94513).section(u'{', 0, 0));
    frm.Befehl(QStringLiteral("menSteu(6)"));
    // The refresh asks first; No changes nothing.
    ui().expectMessage(zk::Txt(36410), zk::MsgAnswer::vbNo);
    frm.Befehl(QStringLiteral("menSteu(12)"));
    EXPECT_FALSE(frm.logik().geaendert);
}

// A control file saved under a name typed without its ending is written
// with ".SBSt", by the editor's "Speichern unter" and by the manager's
// "Erstellen"; a file of that name is replaced only after the question,
// "Nein" keeps it as it was.
TEST_F(Fenster, AControlFileSavedWithoutItsEndingGetsItAndAsksBeforeReplacing) {
    const QString a = Datei(QStringLiteral("A.SBSt"));
    const QString kunden = Datei(QStringLiteral("Kunden.SBSt"), 26);
    const QByteArray vorher = zk::test::ReadFile(kunden);
    const QString ersetzen = zk::Txt(99040).replace(QStringLiteral("{1}"), QDir::toNativeSeparators(kunden));
    ADRSBSteuBearbFrm frm;
    frm.setSteuerDatName(a);
    struct Fall {
        const char* getippt;
        std::optional<int> antwort;  // the question about replacing; none: not asked
        const char* geschrieben;     // the file the editor then holds
    };
    const Fall faelle[] = {
        {"Neu", std::nullopt, "Neu.SBSt"},
        {"Zwei.sbst", std::nullopt, "Zwei.sbst"},
        {"Kunden", zk::MsgAnswer::vbNo, "Zwei.sbst"},
        {"Kunden", zk::MsgAnswer::vbYes, "Kunden.SBSt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        ui().expectFile(path(QString::fromLatin1(f.getippt)));
        if (f.antwort) ui().expectMessage(ersetzen, *f.antwort);
        frm.Befehl(QStringLiteral("menSteu(3)"));
        ui().verifyAllUsed();
        EXPECT_EQ(frm.steuerDatName(), path(QString::fromLatin1(f.geschrieben)));
        if (!QString::fromLatin1(f.getippt).contains(u'.')) {
            EXPECT_FALSE(QFile::exists(path(QString::fromLatin1(f.getippt))));
        }
        if (f.antwort == zk::MsgAnswer::vbNo) {
            EXPECT_EQ(zk::test::ReadFile(kunden), vorher);
        }
    }
    SteuerDatei d;
    ASSERT_TRUE(SteuerDatei::LesenDatei(kunden, d).ok);
    EXPECT_EQ(d.zeilen[0][4], QStringLiteral("Huber"));
    EXPECT_NE(zk::test::ReadFile(kunden), vorher);

    // "Erstellen" of the manager hands the wizard the name with its ending.
    dialogs_->add(QString::fromLatin1(SerienbriefFenster::kAssistent), [] {
        auto o = std::make_unique<QObject>();
        o->setObjectName(QString::fromLatin1(SerienbriefFenster::kAssistent));
        return o;
    });
    AdressdruckTest::Adressen();
    ADRSBDruckenFrm manager;
    QString uebergeben;
    ui().expectFile(path(QStringLiteral("Serie")))
        .expectWindow(QString::fromLatin1(SerienbriefFenster::kAssistent), [&](QObject& w) {
            uebergeben = w.property("p_SteuerDatName").toString();
            return 1;
        });
    manager.cmdDatQu[0]->click();
    EXPECT_EQ(uebergeben, path(QStringLiteral("Serie.SBSt")));
    EXPECT_EQ(manager.logik().datenquelle, path(QStringLiteral("Serie.SBSt")));
    ui().expectFile(path(QStringLiteral("Kunden"))).expectMessage(ersetzen, zk::MsgAnswer::vbNo);
    manager.cmdDatQu[0]->click();
    EXPECT_EQ(manager.logik().datenquelle, path(QStringLiteral("Serie.SBSt")));
}

TEST_F(Fenster, ManagerButtonsWizardAndMailWindow) {
    ADRSBDruckenFrm frm;
    EXPECT_FALSE(frm.cmdHaupt[2]->isEnabled());
    EXPECT_FALSE(frm.cmdDatQu[0]->isEnabled());  // no wizard yet
    EXPECT_FALSE(frm.CmdPrint[0]->isEnabled());
    frm.setModus(2);
    EXPECT_TRUE(frm.CmdPrint[2]->isHidden());
    EXPECT_EQ(frm.property("Aktion").toInt(), 2);

    // "Erstellen" of the data source through the wizard's stand-in.
    QVariantMap wizard;
    dialogs_->add(QString::fromLatin1(SerienbriefFenster::kAssistent), [&wizard] {
        auto o = std::make_unique<QObject>();
        o->setObjectName(QString::fromLatin1(SerienbriefFenster::kAssistent));
        return o;
    });
    ADRSBDruckenFrm mit;
    ASSERT_TRUE(mit.cmdDatQu[0]->isEnabled());
    {
        ADRV3Cls leer;  // an address folder without addresses
        ASSERT_TRUE(leer.OpenADR(100));
        leer.CloseADR();
    }
    ui().expectMessage(zk::Txt(26350));
    mit.cmdDatQu[0]->click();
    EXPECT_TRUE(mit.logik().datenquelle.isEmpty());
    AdressdruckTest::Adressen();
    const QString neu = path(QStringLiteral("Neu.SBSt"));
    ui().expectFile(neu).expectWindow(QString::fromLatin1(SerienbriefFenster::kAssistent), [&](QObject& w) {
        EXPECT_NE(w.property("pcADR").value<ADRV3Cls*>(), nullptr);
        EXPECT_EQ(w.property("p_Aktion").toInt(), 2);
        EXPECT_EQ(w.property("p_SteuerDatName").toString(), neu);
        return 1;
    });
    mit.cmdDatQu[0]->click();
    EXPECT_EQ(mit.logik().datenquelle, neu);  // named even though the wizard wrote nothing
    EXPECT_TRUE(mit.cmdDatQu[2]->isEnabled());

    // E-mail: refused below 27 columns, else the letters go to the mail window.
    MailAttrappe* mail = nullptr;
    dialogs_->add(QString::fromLatin1(SerienbriefFenster::kMail), [&mail] {
        auto o = std::make_unique<MailAttrappe>();
        o->setObjectName(QString::fromLatin1(SerienbriefFenster::kMail));
        mail = o.get();
        return o;
    });
    const QString vorlage = path(QStringLiteral("Brief.SbDrVo"));
    AdressdruckTest::Vorlage(64, vorlage);
    ADRSBDruckenFrm brief;
    brief.setHauptdokument(vorlage);
    brief.setDatenquelle(Datei(QStringLiteral("Alt.SBSt"), 26));
    ASSERT_TRUE(brief.CmdPrint[2]->isEnabled());
    ui().expectMessage(Text(27400, path(QStringLiteral("Alt.SBSt"))));
    brief.CmdPrint[2]->click();
    brief.setDatenquelle(Datei(QStringLiteral("Neu28.SBSt")));
    QStringList ziele;
    ui().expectWindow(QString::fromLatin1(SerienbriefFenster::kMail), [&](QObject& w) {
        EXPECT_NE(w.property("Orvadis").value<zk::textserver::TextServer*>(), nullptr);
        ziele = static_cast<MailAttrappe&>(w).ziele;
        return 1;
    });
    brief.CmdPrint[2]->click();
    EXPECT_EQ(ziele.size(), 3);  // the one without an address too: destination n is letter n
    // the name of the To line is the first name line, not the match code
    EXPECT_EQ(ziele.value(0), QStringLiteral("h@x.at|Huber"));
    EXPECT_TRUE(ziele.value(1).startsWith(u'|'));
    EXPECT_EQ(ziele.value(2), QStringLiteral("k@x.at|Kurz"));

    // A damaged control file: a message naming it, no run.
    zk::test::WriteFile(path(QStringLiteral("kaputt.SBSt")), "kein Format\n");
    brief.setDatenquelle(path(QStringLiteral("kaputt.SBSt")));
    ui().expectMessage(path(QStringLiteral("kaputt.SBSt")));
    brief.CmdPrint[0]->click();
    EXPECT_TRUE(ausgabe_->gezeigt.empty());

    // "Bearbeiten" of a main document that is gone: a message naming it.
    brief.setHauptdokument(path(QStringLiteral("Weg.SbDrVo")));
    ASSERT_TRUE(brief.cmdHaupt[2]->isEnabled());
    ui().expectMessage(Text(94516, path(QStringLiteral("Weg.SbDrVo"))));
    brief.cmdHaupt[2]->click();
}

// The serial-letter manager is modal: "Bearbeiten" of its main document
// opens the editor above it, and the editor takes the user's input; the
// manager's "Schließen" then closes the manager and its editor only.
TEST_F(Fenster, TheTemplateEditorOpensAboveTheModalManagerAndTakesTheInput) {
    zk::ProcessWide<zk::textserver::TextServerFactory>::Scope<zk::textserver::TextServerFactory> fabrik(
        zk::textserver::EditorWindowFactory());
    QWidget aufrufer;  // the address editor the manager was opened from
    aufrufer.setObjectName(QStringLiteral("ADRBearbeitenFrm"));
    aufrufer.show();
    const QString vorlage = path(QStringLiteral("Brief.SbDrVo"));
    AdressdruckTest::Vorlage(64, vorlage);
    auto manager = std::make_unique<ADRSBDruckenFrm>();
    manager->setHauptdokument(vorlage);
    manager->setWindowModality(Qt::ApplicationModal);  // as its dialog loop shows it
    manager->show();
    ASSERT_EQ(QApplication::activeModalWidget(), manager.get());
    ASSERT_TRUE(manager->cmdHaupt[2]->isEnabled());
    manager->cmdHaupt[2]->click();
    QWidget* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("TextServerFrm")) editor = w;
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(zk::test::BlockedByModal(*editor)) << "the editor takes keys and clicks";
    EXPECT_TRUE(zk::test::WindowsBlockedByModal().contains(&aufrufer));

    QPointer<QWidget> bleibt(editor);
    manager->cmdClose->click();
    manager.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!bleibt || !bleibt->isVisible()) << "the editor goes with its manager";
    EXPECT_TRUE(aufrufer.isVisible()) << "the address editor stays";
}

TEST_F(Fenster, F1ShowsTheHelpOfTheWindowFromAnyControl) {
    zk::MainWindowServiceSlot::Scope<Hilfe> hilfe;
    const auto f1 = [](QDialog& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(ziel, Qt::Key_F1);
        w.hide();
    };
    ADEtOptFrm opt;
    f1(opt);
    ADEtDrFrm etikett;
    f1(etikett);
    ADRBranchenDruckFrm branchen;
    f1(branchen);
    ADRSBSteuBearbFrm editor;
    editor.setSteuerDatName(Datei(QStringLiteral("A.SBSt")));
    f1(editor);
    ADRSBDruckenFrm manager;
    f1(manager);
    manager.setModus(2);
    f1(manager);
    EXPECT_EQ(hilfe->anker,
              (QStringList{QStringLiteral("ADEtOptFrm"), QStringLiteral("ADEtDrFrm"),
                           QStringLiteral("ADRBranchenDruckFrm"), QStringLiteral("ADRSBSteuBearbFrm"),
                           QStringLiteral("ADRSBDruckenFrm_1"), QStringLiteral("ADRSBDruckenFrm_2")}));
}

}  // namespace AdressdruckFensterTestDetail

#include "AdressdruckFensterTest.moc"

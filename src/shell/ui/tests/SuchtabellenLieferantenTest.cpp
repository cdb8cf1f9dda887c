// The search tables and the supplier assessments as a user reaches them in
// the running program: Extras -> "&Adressverwaltung", Bearbeiten ->
// "&Suchtabellen" on the customer categories with a new entry, and the
// button "Lieferantenbeurteilung" on an address with four assessments.
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/workbook/Workbook.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/ui/SuchTab3Frm.h"
#include "searchtables/ui/SuchTabNeu3Frm.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "suppliers/ui/LiefBeurtAdrFrm.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace SuchtabellenLieferantenTestDetail {

// Each test calls Hauptfenster(), opens the address editor by the menu entry menEX 0 and picks it
// up with Offenes(). Files must be filled and closed before the window that reads them opens.
class ImProgramm : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        zk::folderSettings().glExePf = path(QStringLiteral("share/"));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
    }
    // glAdrPf has to point to the test's own folder before Adressordner(), which takes no path.
    // The checks are EXPECT_ because ASSERT_ does not compile in a function that returns a value.
    std::unique_ptr<MDIMain> Hauptfenster() {
        auto w = std::make_unique<MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        AdrEditorTest::Adressordner();
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // Gives nullptr when the area holds no window, more than one, or one of another type, so a
    // second window left open fails the test too.
    static ADRBearbeitenFrm* Offenes(MDIMain& w) {
        const QList<QMdiSubWindow*> fenster = w.mdiArea()->subWindowList();
        return fenster.size() == 1 ? qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget()) : nullptr;
    }
    QString pst() const { return path(QStringLiteral("adr/STAMM___.PST")); }
    // Adds one entry to the search table file as the key's letter and six digits, such as
    // "O000001". The folder adr must exist, so Hauptfenster() comes first.
    void kategorie(const QString& schluessel, const QString& bez) {
        QString p = pst();
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, kanal, letzter, offen));
        QString key = schluessel;
        qint32 nr = 0;
        bool neu = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(p, key, 90, kanal, letzter, nr, neu));
        GLTyp::PSTSatz e;
        // The record is read back after the insert and only Bez is changed, so whatever
        // DB_InsertKey stored in it is kept.
        ASSERT_TRUE(SuchTabDatei::Lesen(kanal, nr, e));
        // Padded to the field's 40 characters: "Privatkunde" has 11, so 29 blanks follow.
        e.Bez = bez.leftJustified(40, u' ');
        ASSERT_TRUE(SuchTabDatei::Schreiben(kanal, nr, e));
        BIBModul01::DB_Close(kanal, offen);
    }
    // The scopes are members, so they are in place before SetUp() and last for one test.
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
};

TEST_F(ImProgramm, TheCustomerCategoriesAndANewOne) {
    auto w = Hauptfenster();
    kategorie(QStringLiteral("O000001"), QStringLiteral("Privatkunde"));
    w->entry(QStringLiteral("menEX"), 0)->trigger();
    ADRBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    // The handler plays the user and must be registered before Befehl() below opens the window.
    ui().expectWindow(QStringLiteral("SuchTab3Frm"), [this](QObject& o) {
        auto& st = static_cast<SuchTab3Frm&>(o);
        st.show();
        QStringList arten;
        // Hidden nodes stay in the tree, so only the visible ones are counted.
        for (int i = 0; i < st.SmUITree->topLevelItemCount(); ++i)
            if (!st.SmUITree->topLevelItem(i)->isHidden()) arten << st.SmUITree->topLevelItem(i)->text(0);
        EXPECT_EQ(arten.size(), 4) << arten.join(u',').toStdString();  // O, I, J and X
        EXPECT_EQ(st.logik().Art(), QStringLiteral("O"));
        EXPECT_EQ(st.model().maxRows(), 1);
        // Registered from inside the outer handler, since the entry window opens while the table
        // window is still up.
        ui().expectWindow(QStringLiteral("SuchTabNeu3Frm"), [](QObject& n) {
            auto& neu = static_cast<SuchTabNeu3Frm&>(n);
            neu.show();
            // O000001 is the only customer category so far, so the next number is proposed,
            // without the letter.
            EXPECT_EQ(neu.Im[0]->boxText().trimmed(), QStringLiteral("000002"));
            QTest::keyClicks(neu.Im[1], QStringLiteral("Gewerbekunde"));
            QTest::mouseClick(neu.Cmd1[0], Qt::LeftButton);
            return neu.result();
        });
        st.menBearbeiten[0]->trigger();
        EXPECT_EQ(st.model().maxRows(), 2);
        EXPECT_EQ(st.model().activeRow(), 2);
        EXPECT_EQ(st.model().text(2, 2).trimmed(), QStringLiteral("Gewerbekunde"));
        st.close();
        return 0;
    });
    frm->Befehl(QStringLiteral("menB(10)"));
    // Checked in the raw file: the new key, four blanks, then the name.
    EXPECT_TRUE(zk::test::ReadFile(pst()).contains("O000002    Gewerbekunde"));

    // F2 in the customer-category field: the list of both; the second picked.
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
        auto& liste = static_cast<Tq4ArrayViewerFrm&>(o);
        liste.show();
        EXPECT_EQ(liste.logik().grid().maxRows(), 2);
        // Qt gives the keyboard focus only within the active window, so the list is activated
        // before setFocus().
        QApplication::setActiveWindow(&liste);
        liste.SS().setFocus();
        // From the first row, one step down reaches 000002, and Return takes it over into the
        // field.
        QTest::keyClick(&liste.SS(), Qt::Key_Down);
        QTest::keyClick(&liste.SS(), Qt::Key_Return);
        return 1;
    });
    QApplication::setActiveWindow(frm);
    // A field on a hidden tab page cannot take the focus, so its page is turned up first.
    frm->SSTab->setCurrentIndex(1);
    frm->Im1[10]->setFocus();
    QTest::keyClick(frm->Im1[10], Qt::Key_F2);
    EXPECT_EQ(frm->Im1[10]->boxText().trimmed(), QStringLiteral("000002"));
}

TEST_F(ImProgramm, TheAssessmentsOfTheAddressShown) {
    auto w = Hauptfenster();
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        zk::workbook::Workbook mappe;
        zk::workbook::Sheet blatt;
        // Four rows for ERSTE, the address the editor shows on opening: column 1 runs from A to D,
        // column 23 from 1 to 4.
        for (int i = 0; i < 4; ++i) {
            zk::workbook::Row z(25);
            z[0] = QStringLiteral("ERSTE");
            z[1] = QString(QChar(u'A' + i));
            z[2] = QStringLiteral("E");
            z[23] = i + 1;
            blatt.rows.push_back(z);
        }
        mappe.sheets.push_back(blatt);
        const QString datei = path(QStringLiteral("Bau_PLT.xlsx"));
        ASSERT_TRUE(zk::workbook::WriteWorkbook(datei, mappe));
        zk::grid::GridModel ss;
        ASSERT_TRUE(s.LiefBeurtAdrImportDatei(datei, ss));
        // Both are closed before the editor opens the same address data.
        s.CloseLiefBeuAdr();
        s.CloseADR();
    }
    w->entry(QStringLiteral("menEX"), 0)->trigger();
    ADRBearbeitenFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    // A disabled button ignores the click, and the assessment window would never come.
    ASSERT_TRUE(frm->cmdLiefBeurteilung->isEnabled());
    ui().expectWindow(QStringLiteral("LiefBeurtAdrFrm"), [](QObject& o) {
        auto& lb = static_cast<LiefBeurtAdrFrm&>(o);
        lb.show();
        EXPECT_EQ(lb.logik().grid().maxRows(), 5);  // four and the average
        EXPECT_TRUE(lb.menBearbeiten[0]->isEnabled());
        return 0;
    });
    QTest::mouseClick(frm->cmdLiefBeurteilung, Qt::LeftButton);
}

}  // namespace SuchtabellenLieferantenTestDetail

// The contacts and the branch directory of the address management window as
// a user works them in the running program: Bearbeiten -> "&Branchen" with
// Alt+Insert, "ab1" typed, a name and "&Ok" (record 2 and the "B" chain);
// a contact typed on tab 6, sorted by its date caption, given a note and
// saved with "&Ok" (chain "K" in date order with its "k" note); Abfragen ->
// "&Kontakte": the result tab fills, the editor follows the rows, and the
// workbook export read back.
#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <iostream>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresseditor/ui/ADRBranchenBearbFrm.h"
#include "addresseditor/ui/ADRKontAbfraFrm.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/workbook/tests/OpenpyxlRead.h"
#include "grid/ui/GridWidget.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace AdressKontakteTestDetail {

using AdrEditorTest::Laden;

class AdressKontakte : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        zk::folderSettings().glExePf = path(QStringLiteral("share/"));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
    }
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
    static ADRBearbeitenFrm* Editor(MDIMain& w) {
        for (QMdiSubWindow* f : w.mdiArea()->subWindowList())
            if (auto* frm = qobject_cast<ADRBearbeitenFrm*>(f->widget())) return frm;
        return nullptr;
    }
    static ADRKontAbfraFrm* Abfrage(MDIMain& w) {
        for (QMdiSubWindow* f : w.mdiArea()->subWindowList())
            if (auto* frm = qobject_cast<ADRKontAbfraFrm*>(f->widget())) return frm;
        return nullptr;
    }
    static void Tab(QTabWidget* tabs, int tab) {
        QTabBar* leiste = tabs->tabBar();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(tab).center());
        ASSERT_EQ(tabs->currentIndex(), tab);
    }
    static void Kopfklick(zk::grid::GridWidget* g, int col) {
        QHeaderView* kopf = g->horizontalHeader();
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(col - 1) + kopf->sectionSize(col - 1) / 2,
                                 kopf->height() / 2));
    }
    QByteArray satz2() const {
        return zk::test::ReadFile(path(QStringLiteral("adr/STAMM___.ADR")))
            .mid(ADRV3Cls::ADRSatzLen(), ADRV3Cls::ADRSatzLen());
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
};

TEST_F(AdressKontakte, BranchesContactsAndTheContactQueryAsAUserWorksThem) {
    auto w = Hauptfenster();
    {
        // ERSTE gets a contact of its own for the query.
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(Laden(s, QStringLiteral("ERSTE")));
        qint16 n = 0;
        s.GetKont(n);
        s.koDat(1, QStringLiteral("10.10.2022"));
        s.koWer(1, QStringLiteral("TST"));
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    w->entry(QStringLiteral("menEX"), 0)->trigger();
    ADRBearbeitenFrm* frm = Editor(*w);
    ASSERT_NE(frm, nullptr);
    QApplication::setActiveWindow(frm);

    // Bearbeiten -> "&Branchen": Alt+Insert, "ab1" arrives as "AB1", a name, "&Ok".
    QAction* branchen = frm->aktionen.value(QStringLiteral("menB(8)"));
    ASSERT_TRUE(branchen->isEnabled());
    ui().expectWindow(QStringLiteral("ADRBranchenBearbFrm"), [](QObject& o) {
        auto& b = static_cast<ADRBranchenBearbFrm&>(o);
        b.show();
        EXPECT_EQ(b.logik().Zeilen(), 1);  // "000010" Maurer
        b.SS->setFocus();
        QTest::keyClick(b.SS, Qt::Key_Insert, Qt::AltModifier);
        EXPECT_EQ(b.logik().Zeilen(), 2);
        EXPECT_EQ(b.logik().SS.text(1, b.logik().SS.activeRow()), QStringLiteral("AB1"));
        EXPECT_TRUE(b.Im0->hasFocus() || b.Im0->isEnabled());
        b.Im0->setFocus();
        QTest::keyClicks(b.Im0, QStringLiteral("Abbruch"));
        QTest::mouseClick(b.Cmd[0], Qt::LeftButton);
        return 1;
    });
    ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& o) {
        auto& box = static_cast<Tq4InputBoxFrm&>(o);
        box.show();
        EXPECT_EQ(box.L->text(), zk::Txt(37750));
        QTest::keyClicks(box.Im, QStringLiteral("ab1"));
        EXPECT_EQ(box.Im->text(), QStringLiteral("AB1"));
        QTest::mouseClick(box.Cmd[0], Qt::LeftButton);
        return 1;
    });
    branchen->trigger();
    // Record 2, bytes 5-6: two entries; the "B" chain holds them in number order.
    EXPECT_EQ(zk::CVI(satz2().mid(4, 2)), 2);
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        zk::adr::BranchenStand stand;
        ASSERT_TRUE(s.LeseBRA(stand));
        ASSERT_EQ(stand.eintraege.size(), 3);
        EXPECT_EQ(stand.eintraege[1].nr, QStringLiteral("000010"));
        EXPECT_EQ(stand.eintraege[2],
                  (zk::adr::BranchenEintrag{QStringLiteral("AB1"), QStringLiteral("Abbruch"), {}}));
        s.CloseADR();
    }

    // Tab 6 of "ZWEITE": a second contact typed, sorted by the date caption, a note, "&Ok".
    QApplication::setActiveWindow(frm);
    frm->Im[3]->setFocus();
    QTest::keyClick(frm->Im[3], Qt::Key_PageDown);
    QTest::keyClick(frm->Im[3], Qt::Key_PageDown);
    ASSERT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    Tab(frm->SSTab, 5);
    frm->logik().SSKont.setActiveCell(1, 2);
    frm->Im5[0]->setFocus();
    QTest::keyClicks(frm->Im5[0], QStringLiteral("02.05.2021"));
    frm->Im5[2]->setFocus();
    QTest::keyClicks(frm->Im5[2], QStringLiteral("Besuch"));
    EXPECT_EQ(frm->logik().SSKont.text(1, 2), QStringLiteral("02.05.2021"));
    // The first click sorts descending: by day the later date comes first
    // (by the digits of the text it would not).
    Kopfklick(frm->SSKont, 1);
    EXPECT_EQ(frm->logik().SSKont.text(4, 1), QStringLiteral("Besuch"));
    EXPECT_EQ(frm->Im5[2]->boxText(), frm->logik().SSKont.text(4, frm->logik().SSKont.activeRow()));
    frm->logik().SSKont.setActiveCell(1, 1);
    ui().expectWindow(QStringLiteral("TextFrm"), [](QObject&) {
        zk::modalParameters().gParameter[1] = QStringLiteral("Termin bestätigt");
        zk::modalParameters().gParameter[2] = -1;
        return 1;
    });
    QTest::mouseClick(frm->CmdKontAnm, Qt::LeftButton);
    EXPECT_EQ(frm->logik().SSKont.text(12, 1), QStringLiteral("X"));

    // Abfragen -> "&Kontakte": the query beside the editor; its second tab fills.
    QAction* kontakte = frm->aktionen.value(QStringLiteral("menAbfr(0)"));
    ASSERT_TRUE(kontakte->isEnabled());
    kontakte->trigger();
    ADRKontAbfraFrm* abfrage = Abfrage(*w);
    ASSERT_NE(abfrage, nullptr);
    // Activating it saved the editor's address: the contacts are stored in date order with the note.
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        ASSERT_TRUE(Laden(s, QStringLiteral("ZWEITE")));
        qint16 n = 0;
        s.GetKont(n);
        ASSERT_EQ(n, 2);
        EXPECT_EQ(s.koDat(1), QStringLiteral("02.05.2021"));
        EXPECT_EQ(s.koDat(2), QStringLiteral("03.04.2020"));
        qint32 kopf = s.KozAnm(1);
        QString notiz;
        ASSERT_TRUE(s.KoAnmTxt(1, kopf, notiz));
        EXPECT_EQ(notiz, QStringLiteral("Termin bestätigt"));
        s.CloseADR();
    }
    Tab(abfrage->SSTab, 1);
    zk::grid::GridModel& g = abfrage->logik().SS;
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("ERSTE"));
    EXPECT_EQ(g.text(18, 2), QStringLiteral("Termin bestätigt"));
    EXPECT_TRUE(abfrage->menMenue->isEnabled());
    // The editor shows the address of the current row as the rows are moved through.
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));
    g.setActiveCell(3, 2);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ZWEITE"));
    // The address left is saved and released: none stays locked behind.
    EXPECT_EQ(AdrEditorTest::SperreAufDisk(QStringLiteral("ERSTE")), QString());
    EXPECT_EQ(AdrEditorTest::SperreAufDisk(QStringLiteral("ZWEITE")), QStringLiteral("TST"));
    g.setActiveCell(1, 1);
    EXPECT_EQ(frm->LMatch->text(), QStringLiteral("ERSTE"));

    // The workbook export, read back.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("export"))));
    zk::folderSettings().glExpPf = path(QStringLiteral("export/"));
    const QString datei = path(QStringLiteral("export/Kontakte.xlsx"));
    ui().expectMessage(datei, zk::MsgAnswer::vbOK);
    abfrage->menMen[0]->trigger();
    ASSERT_TRUE(QFile::exists(datei));
    QJsonArray blaetter;
    QString problem;
    if (zk::test::ReadWithOpenpyxl(datei, blaetter, problem)) {
        ASSERT_EQ(blaetter.size(), 1);
        const QJsonObject blatt = blaetter.at(0).toObject();
        EXPECT_EQ(blatt.value(QStringLiteral("name")).toString(), QStringLiteral("Kontakte"));
        const QJsonArray zeilen = blatt.value(QStringLiteral("rows")).toArray();
        ASSERT_EQ(zeilen.size(), 4);  // the titles and the three contacts
        const auto zelle = [&](int r, int c) {
            return zeilen.at(r).toArray().at(c).toObject().value(QStringLiteral("v")).toVariant().toString();
        };
        EXPECT_EQ(zelle(1, 0), QStringLiteral("ERSTE"));
        EXPECT_EQ(zelle(2, 0), QStringLiteral("ZWEITE"));
        EXPECT_EQ(zelle(2, 17), QStringLiteral("Termin bestätigt"));
    } else {
        std::cout << "openpyxl not available, the workbook is not read back: " << problem.toStdString()
                  << '\n';
    }

    // Esc on the result tab shows the filters; closing the editor closes the query.
    QPointer<ADRKontAbfraFrm> offen(abfrage);
    QTest::keyClick(abfrage, Qt::Key_Escape);
    EXPECT_EQ(abfrage->SSTab->currentIndex(), 0);
    QTest::mouseClick(frm->Cmd[1], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull());
}

}  // namespace AdressKontakteTestDetail

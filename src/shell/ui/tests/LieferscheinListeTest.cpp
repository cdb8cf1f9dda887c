// Bearbeiten -> "&Lieferscheine" on a project without delivery notes: the
// first note "0001" is created on the question, Alt+Insert creates "0002"
// and opens its header window, where a typed address number and Tab take
// the recipient over and F2 picks the country "DE"; F9 saves the header and
// opens the line editor by its registered name (a stand-in here). When the
// windows close, the list shows the new note and is active again.
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/records/DocumentRecords.h"
#include "deliverynotes/ui/Zk4LiefKopfFrm.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "documents/core/KopfDefaults.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace LieferscheinListeTestDetail {

class LieferscheinListeTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        prefix = path(QStringLiteral("P1"));
        ProjektAnmelden();
        // The project's files exist, without any delivery note.
        for (const char* e : {".Z5L", ".Z5F", ".Z5A", ".Z5R"}) {
            QString p = prefix + QString::fromLatin1(e);
            qint16 c = 0;
            qint32 l = 0;
            bool o = false;
            BIBModul01::DB_Open(p, 999, c, l, o);
        }
        QDir().mkpath(path(QStringLiteral("share")));
        zk::test::WriteFile(path(QStringLiteral("share/ADR_Laendercodes.csv")),
                            zk::ToAnsi(QStringLiteral("Code;Austria;Deutschland;ISO 3166 ALPHA-3\r\n"
                                                      "AT;Österreich;Österreich;AUT\r\n"
                                                      "DE;Deutschland;Deutschland;DEU\r\n")));
    }
    void adressen() {
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("HUBER");
        qint32 n = a.NewADR(m);
        a.GetADR(n);
        a.Nam1(QStringLiteral("Huber Bau GmbH"));
        a.Nam2(QStringLiteral("Niederlassung Süd"));
        a.Str(QStringLiteral("Hauptstraße 12"));
        a.PLZ(QStringLiteral("1010"));
        a.Ort(QStringLiteral("Wien"));
        a.LndKen(QStringLiteral("AT"));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    // A stand-in of the line editor in place of what the main window installed, while the answer lives.
    [[nodiscard]] auto zeilenEditor() {
        return DokumentListenFixture::platzhalter<zk::fenster::LieferZeilen>(kZeilen, editor);
    }
    static inline const QString kZeilen = QStringLiteral("Zk4LiefErfFrm");
    QPointer<QWidget> editor;
};

TEST_F(LieferscheinListeTest, FromTheFirstNoteToTheLineEditorAndBack) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    adressen();
    const auto zeilen = zeilenEditor();
    QAction* eintrag = w.entry(QStringLiteral("menBA"), 4);
    ASSERT_EQ(eintrag->text(), QStringLiteral("&Lieferscheine"));
    ASSERT_TRUE(eintrag->isEnabled()) << "the opener is there once the list is";
    ui().expectMessage(QStringLiteral("keinen Lieferschein,"), zk::MsgAnswer::vbOK);
    nummerEingeben(QStringLiteral("0001"), QStringLiteral("0001"));
    eintrag->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4LiefListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Lieferscheine"));
    ASSERT_EQ(liste->SS().maxRows(), 1);
    EXPECT_EQ(liste->SS().text(1, 1), QStringLiteral("0001      "));
    EXPECT_TRUE(liste->SS().marked(1));
    EXPECT_TRUE(liste->SS().colHidden(10));
    EXPECT_TRUE(liste->FilterAn());

    // Alt+Insert: the still empty first note proposed, "0002" typed; the
    // header window opens on it, the list hidden.
    zk::grid::GridWidget* ss = liste->SSFeld;
    ss->setFocus();
    nummerEingeben(QStringLiteral("0002"), QStringLiteral("0001"), QStringLiteral("Lieferschein anlegen"));
    QTest::keyClick(ss, Qt::Key_Insert, Qt::AltModifier);
    ui().verifyAllUsed();
    EXPECT_FALSE(liste->isVisible());
    Zk4LiefKopfFrm* kopf = nullptr;
    for (QMdiSubWindow* r : w.mdiArea()->subWindowList())
        if (auto* k = qobject_cast<Zk4LiefKopfFrm*>(r->widget())) kopf = k;
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->pCurrSaNr, 7);
    EXPECT_EQ(kopf->L[1]->text(), QStringLiteral("0002      "));
    QApplication::processEvents();

    // The recipient's number and Tab: the address goes into block E.
    zk::MaskedLineEdit* nummer = kopf->Im[Zk4LiefKopfLogik::ImEKdNr];
    nummer->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(nummer, QStringLiteral("HUBER"));
    QTest::keyClick(nummer, Qt::Key_Tab);
    EXPECT_EQ(kopf->Im[Zk4LiefKopfLogik::ImEAdr1]->boxText(), QStringLiteral("Huber Bau GmbH"));
    EXPECT_EQ(kopf->Im[Zk4LiefKopfLogik::ImEOrt1]->boxText(), QStringLiteral("Wien"));
    EXPECT_EQ(kopf->Im[Zk4LiefKopfLogik::ImELandID]->boxText(), QStringLiteral("AT"));

    // F2 in the country box: the country list, "DE" picked.
    zk::MaskedLineEdit* land = kopf->Im[Zk4LiefKopfLogik::ImELandID];
    land->setFocus();
    QApplication::processEvents();
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
        auto& viewer = static_cast<Tq4ArrayViewerFrm&>(o);
        viewer.show();
        EXPECT_TRUE(viewer.windowTitle().startsWith(QStringLiteral("Ländercode suchen")));
        EXPECT_EQ(viewer.logik().grid().maxRows(), 2);
        viewer.logik().grid().setActiveCell(1, 2);
        QTest::mouseClick(&viewer.Cmd(0), Qt::LeftButton);
        return 1;
    });
    QTest::keyClick(land, Qt::Key_F2);
    ui().verifyAllUsed();
    EXPECT_EQ(land->boxText(), QStringLiteral("DE"));
    EXPECT_EQ(kopf->L[16]->text(), QStringLiteral("Deutschland"));

    // F9: the header saved, the line editor opened by its name on the note.
    QTest::keyClick(land, Qt::Key_F9);
    ASSERT_EQ(geoeffnet, QStringList{kZeilen});
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->property("pCurrSaNr").toInt(), 7);
    EXPECT_EQ(editor->property("pNummer").toString().trimmed(), QStringLiteral("0002"));
    EXPECT_EQ(editor->property("pBackForm").value<QWidget*>(), kopf);
    EXPECT_FALSE(kopf->isVisible());

    // Record 7 byte for byte: the new note's defaults with the window's fields.
    GLTyp::AnbotKopf a;
    GLTyp::RechnungKopf r;
    GLTyp::BestellungKopf b;
    GLTyp::LieferscheinKopf erwartet;
    GLTyp::TerminKopf t;
    GLTyp::AuftragKopf g;
    modZk4_01::KopfDefaultsSetzen(4, a, r, b, erwartet, t, g, QStringLiteral("0002"));
    erwartet.Dat = zk::Date2Num(clock().now().date());
    erwartet.EKdNr = QStringLiteral("HUBER");
    erwartet.EAdr1 = QStringLiteral("Huber Bau GmbH");
    erwartet.EAdr2 = QStringLiteral("Niederlassung Süd");
    erwartet.EStr = QStringLiteral("Hauptstraße 12");
    erwartet.EPlz = QStringLiteral("1010");
    erwartet.EOrt1 = QStringLiteral("Wien");
    erwartet.ELandID = QStringLiteral("DE");
    const QByteArray z5l = zk::test::ReadFile(prefix + QStringLiteral(".Z5L"));
    ASSERT_EQ(z5l.size(), 7 * 1024);
    EXPECT_EQ(z5l.mid(6 * 1024, 1024), erwartet.toBytes());

    // The line editor closes: the header window is shown and reads the note
    // again; its Ok closes it and the list comes back, active, with the new note.
    if (auto* zurueck = editor->property("pBackForm").value<QWidget*>()) zurueck->show();
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(editor->parentWidget()))
        delete rahmen;
    else
        delete editor.data();
    QApplication::processEvents();
    EXPECT_TRUE(kopf->isVisible());
    EXPECT_EQ(kopf->Im[Zk4LiefKopfLogik::ImELandID]->boxText(), QStringLiteral("DE"));
    QTest::mouseClick(kopf->Cmd[0], Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(liste->isVisible());
    ASSERT_NE(w.mdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(w.mdiArea()->activeSubWindow()->widget(), liste);
    ASSERT_EQ(liste->SS().maxRows(), 2);
    EXPECT_EQ(liste->SS().text(1, liste->SS().activeRow()), QStringLiteral("0002      "));
    EXPECT_EQ(liste->SS().text(5, liste->SS().activeRow()), QStringLiteral("HUBER     "));
    EXPECT_EQ(liste->SS().text(7, liste->SS().activeRow()), QStringLiteral("DE-1010   "));
    EXPECT_EQ(zk::test::ReadFile(prefix + QStringLiteral(".Z5L")).mid(6 * 1024, 1024), erwartet.toBytes());
}

}  // namespace LieferscheinListeTestDetail

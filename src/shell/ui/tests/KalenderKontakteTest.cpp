// The calendar and contacts link as a user reaches it in the running program:
// the quote header's "&Export Outlook" hands a task to the desktop's calendar
// program, and the address editor's contacts export runs through the address
// print wizard and the folder choice into vCard files, twice.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "addressprint/ui/ADRDruckenFrm.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/groupware/ContentLines.h"
#include "base/groupware/FieldMap.h"
#include "base/groupware/ICalendar.h"
#include "base/groupware/VCard.h"
#include "mail/core/CdoSitzung.h"
#include "mail/core/KontakteExport.h"
#include "mail/ui/ADRtoOutLookFrm.h"
#include "mail/ui/Termin2CDOFrm.h"
#include "quotes/core/AnbotsKopfLogik.h"
#include "quotes/core/tests/AnboteTestprojekt.h"
#include "quotes/ui/Zk4AnbotsKopfFenster.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace KalenderKontakteTestDetail {

namespace G = zk::groupware;

// Takes data from the program's windows out to calendar and contact files, and in the second test
// back into the addresses. SetUp() points both target folders into the test folder before a main
// window exists. Dialogs are announced through ui() before the click that opens them, with a
// callback that works the window and returns its result; verifyAllUsed() then shows that each one
// came. kontakteExport() runs one whole export, protokoll() gives what it reported, and link() and
// kontaktDatei() lead from an address to its contact file.
class KalenderKontakte : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The folders are stored as user settings under the program's key, which is where the
        // exports are expected to find them.
        const QString key = zk::programIdentity().gCommonKey;
        User(key, QString::fromLatin1(zk::mail::kKontakteOrdnerWert), path(QStringLiteral("Kontakte")));
        User(key, QString::fromLatin1(zk::mail::kKalenderOrdnerWert), path(QStringLiteral("Kalender")));
    }
    // The slash at the end is needed, as kontaktDatei() puts the file name straight behind it.
    QString ordner() const { return path(QStringLiteral("Kontakte/Adressen/")); }
    QStringList vcf() const { return QDir(ordner()).entryList({QStringLiteral("*.vcf")}, QDir::Files); }
    // The link text of address `match`.
    static QString link(const QString& match) {
        // The address file is opened anew on each call, so the answer is what is stored and not
        // what a window still holds. SucheADR gives the record number, GetADR loads that record,
        // and OutlookID then answers for it, so the order matters.
        ADRV3Cls s;
        EXPECT_TRUE(s.OpenADR(100));
        QString m = match;
        qint32 n = s.SucheADR(m);
        s.GetADR(n);
        QString l;
        s.OutlookID(1, l);
        s.CloseADR();
        return l;
    }
    static QString kontaktDatei(const QString& ordner, const QString& match) {
        BIB_CDO::PairList p;
        // The link text is a list of pairs with the folder's name as key and the file's base name
        // as value: a pair of Adressen and abc gives abc.vcf in that folder. The address must have
        // been exported before, or there is no pair to find.
        BIB_CDO::ParsePairList(link(match), p);
        return ordner + BIB_CDO::FindPairValue(p, QStringLiteral("Adressen")) + QStringLiteral(".vcf");
    }
    // The address editor's contacts export: the wizard in its export mode,
    // "&Weiter >" to its result, its output, then the folder choice.
    void kontakteExport(ADRBearbeitenFrm& frm, int neu, int abgleich, int gewinner) {
        // Both windows are announced before the menu item is triggered, since they open while
        // trigger() is still running. Mode 6 is the wizard's export mode.
        ui().expectWindow(QStringLiteral("ADRDruckenFrm"), [&](QObject& o) {
            auto& f = static_cast<ADRDruckenFrm&>(o);
            EXPECT_EQ(f.pAktion(), 6);
            f.show();
            f.Cmd[1]->click();
            EXPECT_EQ(f.Zeilen().size(), 3);
            // Checked before the click, because Qt ignores click() on a disabled button and the
            // export would then fail further on with a less clear message.
            EXPECT_TRUE(f.CmdPrint[0]->isEnabled());
            f.CmdPrint[0]->click();
            return f.result();
        });
        ui().expectWindow(QStringLiteral("ADRtoOutLookFrm"), [&](QObject& o) {
            auto& f = static_cast<ADRtoOutLookFrm&>(o);
            EXPECT_EQ(f.ziel(), QStringLiteral("Adressen")) << "the default folder, preselected";
            EXPECT_TRUE(f.Command1[0]->isEnabled());
            // The three arguments are indexes into separate groups of radio buttons: neu 0 takes
            // all new addresses, and gewinner 1 lets the contact win over the address.
            f.Option2[neu]->setChecked(true);
            f.Option3[abgleich]->setChecked(true);
            f.Option1[gewinner]->setChecked(true);
            f.Command1[0]->click();
            EXPECT_FALSE(BIB_CDO::gCDOSession().vorhanden) << "logged off when it closes";
            return f.result();
        });
        QAction* a = frm.aktionen.value(QStringLiteral("menDatAus(5)"));
        // These checks leave this method alone and not the test that called it.
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        ui().verifyAllUsed();
    }
    // The protocol's lines as shown.
    QStringList protokoll() {
        // The failure is recorded here and the next line returns by itself, because ASSERT cannot
        // be used in a method with a result and back() on an empty container is undefined.
        EXPECT_FALSE(ausgabe_->gezeigt.empty());
        if (ausgabe_->gezeigt.empty()) return {};
        QStringList out;
        // The last document shown is the one read, so after a second export this is the second
        // protocol. The lines are trimmed so that headings can be found by exact text and patterns
        // can be tied to the start of a line.
        for (const auto& p : ausgabe_->gezeigt.back().pages)
            for (const QString& z : p.textLines()) out << z.trimmed();
        return out;
    }
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
};

TEST_F(KalenderKontakte, AQuoteFollowUpBecomesACompletedTask) {
    prefix = path(QStringLiteral("P1"));
    ASSERT_TRUE(zk::quotes::test::AnboteSchreiben(prefix, {zk::quotes::test::Anbot("0001", "Rohbau", 1000),
                                                           zk::quotes::test::Anbot("0002", "Dach", 200)}));
    ProjektAnmelden();
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    preisliste();
    w.entry(QStringLiteral("menBA"), 0)->trigger();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* liste = qobject_cast<Zk4AnbotsListeFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(liste, nullptr);
    // The second quote is chosen, so the number in the task's summary later proves that the
    // activated row was the one opened.
    liste->ZeileAktivieren(zeileVon(*liste, QStringLiteral("0002")));
    liste->menBA[4]->trigger();
    Zk4AnbotsKopfFrm* kopf = nullptr;
    // The header window opens over several events, so the test polls until it is there and has
    // finished loading; filling boxes earlier could be undone by the load. The lambda also keeps
    // the pointer for the steps below.
    ASSERT_TRUE(warten([&] { return (kopf = Zk4AnbotsKopfFenster::Offenes()) && kopf->geladen(); }));
    ASSERT_TRUE(kopf->cmdExpOutlook->isVisible()) << "the calendar window is registered";
    // This follow-up date becomes the start date in the calendar window and the task's DUE.
    kopf->Im[AnbotsKopfLogik::ImEriDat]->setBoxText(QStringLiteral("31.12.2099"));
    kopf->TabStrip1->setCurrentIndex(2);
    kopf->Txt1[AnbotsKopfLogik::Notizen]->setText(QStringLiteral("Bauherrn anrufen"));
    kopf->TabStrip1->setCurrentIndex(0);

    ui().expectWindow(QStringLiteral("Termin2CDOFrm"), [](QObject& o) {
        auto& f = static_cast<Termin2CDOFrm&>(o);
        EXPECT_EQ(f.startDate().date(), QDate(2099, 12, 31));
        EXPECT_EQ(f.text().trimmed(), QStringLiteral("Bauherrn anrufen"));
        f.TabStrip1->setCurrentIndex(1);
        // The third status is the one that gives the task its COMPLETED property, and the third
        // priority becomes PRIORITY 1, the highest in iCalendar.
        f.CmbStatus->setCurrentIndex(2);
        f.CmbPrioritaet->setCurrentIndex(2);
        // Efforts are typed as text with a unit and a decimal comma and stored in minutes. 2
        // Stunden are 2 x 60 = 120; 0,5 Tage are 240, so a day counts as 8 hours: 0.5 x 8 x 60.
        f.CmbGesamt->setEditText(QStringLiteral("2 Stunden"));
        f.CmbIst->setEditText(QStringLiteral("0,5 Tage"));
        f.Cmd[0]->click();
        return f.result();
    });
    ui().expectMessage(zk::Txt(37980));
    kopf->cmdExpOutlook->click();
    ui().verifyAllUsed();
    ASSERT_EQ(programs_->opened.size(), 1u);
    const QString datei = programs_->opened[0].toLocalFile();
    EXPECT_TRUE(datei.startsWith(path(QStringLiteral("Kalender/"))));
    EXPECT_TRUE(datei.endsWith(QStringLiteral(".ics")));
    const G::ReadResult r = G::Parse(zk::test::ReadFile(datei), QStringLiteral("VCALENDAR"));
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    // value(0) gives an empty component when the calendar has no child, so the name check fails
    // instead of the test crashing.
    const G::Component t = r.component.children.value(0);
    EXPECT_EQ(t.name, QStringLiteral("VTODO"));
    EXPECT_TRUE(t.text(QStringLiteral("SUMMARY")).startsWith(QStringLiteral("Anbot: 0002")));
    ASSERT_NE(t.find(QStringLiteral("DUE")), nullptr);
    EXPECT_EQ(G::ParseDateTime(t.find(QStringLiteral("DUE"))->value).date(), QDate(2099, 12, 31));
    EXPECT_NE(t.find(QStringLiteral("COMPLETED")), nullptr);
    EXPECT_EQ(t.text(QStringLiteral("PRIORITY")), QStringLiteral("1"));
    EXPECT_EQ(t.text(QStringLiteral("DESCRIPTION")).trimmed(), QStringLiteral("Bauherrn anrufen"));
    EXPECT_EQ(t.text(QStringLiteral("X-ZK-ESTIMATED-EFFORT")), QStringLiteral("120"));
    EXPECT_EQ(t.text(QStringLiteral("X-ZK-ACTUAL-EFFORT")), QStringLiteral("240"));
    kopf->Cmd[1]->click();
}

TEST_F(KalenderKontakte, TheContactsExportTwiceThroughTheAddressEditor) {
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
    // The folders must be named before the test addresses are set up and the address editor is
    // opened from the menu.
    zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
    zk::folderSettings().glTmpPf = path(QStringLiteral("tmp/"));
    AdrEditorTest::Adressordner();
    w.show();
    QApplication::setActiveWindow(&w);
    w.entry(QStringLiteral("menEX"), 0)->trigger();
    const QList<QMdiSubWindow*> fenster = w.mdiArea()->subWindowList();
    auto* frm = fenster.size() == 1 ? qobject_cast<ADRBearbeitenFrm*>(fenster.first()->widget()) : nullptr;
    ASSERT_NE(frm, nullptr);

    // New addresses "all": three contacts, one pair in each link text.
    kontakteExport(*frm, 0, 2, 0);
    EXPECT_EQ(vcf().size(), 3);
    for (const char* m : {"ERSTE", "MUE", "ZWEITE"}) {
        BIB_CDO::PairList p;
        BIB_CDO::ParsePairList(link(QString::fromLatin1(m)), p);
        // One pair per address: the export has noted a single contact for it.
        EXPECT_EQ(p.size(), 1) << m;
    }
    const QStringList erst = protokoll();
    const qsizetype kopf = erst.indexOf(zk::Txt(7945));
    ASSERT_GE(kopf, 0) << erst.join(u'\n').toStdString();
    int neu = 0;
    // Counted over the whole protocol, so an address line under a further heading would be noticed
    // as well.
    for (const QString& z : erst) neu += z.contains(QStringLiteral(" - ")) ? 1 : 0;
    EXPECT_EQ(neu, 3);
    // With the first heading at index kopf, the addresses take kopf + 1 to kopf + 3, which puts
    // the next heading at kopf + 4.
    EXPECT_EQ(erst.indexOf(zk::Txt(7950)), kopf + 4) << "the three lines follow their heading";

    // The other desk's edit lock of MUE is gone; ERSTE's contact edited, ZWEITE's damaged.
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        QString m = QStringLiteral("MUE");
        qint32 n = s.SucheADR(m);
        // The whole record is loaded before the lock is cleared, so PutADR writes its other fields
        // back as they were.
        s.GetADR(n);
        s.LockFlg(QString());
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    const QString erste = kontaktDatei(ordner(), QStringLiteral("ERSTE"));
    // The existing contact is read, changed in one field and written again, so it keeps whatever
    // else the export put in it. The changed field is the one Ort() returns at the end.
    G::ReadResult k = G::ReadVCard(zk::test::ReadFile(erste));
    ASSERT_TRUE(k.ok());
    G::WriteField(k.component, QStringLiteral("0x8046"), QStringLiteral("Steyr"), G::PsetAddress());
    zk::test::WriteFile(erste, G::WriteVCard(k.component));
    // This card has no END line, and its second line has no colon, so it cannot be read as a
    // vCard.
    zk::test::WriteFile(kontaktDatei(ordner(), QStringLiteral("ZWEITE")), "BEGIN:VCARD\r\nunlesbar\r\n");
    // Kept for the comparison at the end: a contact that cannot be read must not cost the address
    // its link.
    const QString zweiteVorher = link(QStringLiteral("ZWEITE"));

    // The contacts win: one address updated, one untouched under the fourth heading.
    kontakteExport(*frm, 2, 0, 1);
    const QStringList zwei = protokoll();
    const qsizetype nicht = zwei.indexOf(zk::Txt(86500));
    ASSERT_GE(nicht, 0) << zwei.join(u'\n').toStdString();
    // Guards the access to the line after the heading, which would be out of range if the heading
    // came last.
    ASSERT_LT(nicht + 1, zwei.size());
    EXPECT_TRUE(zwei[nicht + 1].contains(QStringLiteral("ZWEITE")));
    // Two lines here and one of the other kind below make up the three addresses, so none is
    // missing or reported twice.
    EXPECT_EQ(zwei.filter(QRegularExpression(QStringLiteral("^30000 "))).size(), 2)
        << "ERSTE, and MUE unchanged";
    EXPECT_EQ(zwei.filter(QRegularExpression(QStringLiteral("^40000 "))).size(), 1);
    {
        // Opened anew, so the values checked are those the export has written to the file.
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        QString m = QStringLiteral("ERSTE");
        qint32 n = s.SucheADR(m);
        s.GetADR(n);
        EXPECT_EQ(s.Ort().trimmed(), QStringLiteral("Steyr"));
        m = QStringLiteral("ZWEITE");
        n = s.SucheADR(m);
        s.GetADR(n);
        EXPECT_TRUE(s.AnmTxt().contains(QStringLiteral("Vorkasse"))) << "untouched";
        s.CloseADR();
    }
    EXPECT_EQ(link(QStringLiteral("ZWEITE")), zweiteVorher);
    // Still three files: the second run has updated contacts and not added new ones, not even for
    // the damaged one.
    EXPECT_EQ(vcf().size(), 3);
}

}  // namespace KalenderKontakteTestDetail

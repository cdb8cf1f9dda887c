// The statistics and accounting exports as a user reaches them from the
// lists. Bearbeiten -> "&Anbote": two rows marked, the table menu's
// statistics shows both sums; the print menu's statistics by article on the
// screen with the workbook ticked gives the document, the workbook and no
// work file left. The order list's sums window. Bearbeiten -> "&Rechnungen" in the maker-internal mode:
// "Export FIBU (intern)" with range and date typed, "Export nach E&xcel",
// the XML export through the file chooser and the opener, and "ID_EMAIL"
// with the mail command recorded and the invoice's PDF.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/workbook/Workbook.h"
#include "base/workbook/tests/OpenpyxlRead.h"
#include "documents/core/Positionen.h"
#include "documents/core/tests/UebernahmeTestSupport.h"
#include "grid/core/GridModel.h"
#include "grid/ui/ToolbarBuilder.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "printengine/core/PrintOutput.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "quotes/ui/Zk4AuftragsListeFrm.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/DokumentListenFixture.h"
#include "statistics/core/FibuExport.h"
#include "statistics/core/RechnungenXml.h"
#include "statistics/core/tests/DateiOeffnerAufzeichnung.h"
#include "statistics/ui/FibuExportLauf.h"
#include "statistics/ui/RechnungenXmlExport.h"
#include "statistics/ui/RechnungsMailLauf.h"
#include "statistics/ui/RechnungslisteExport.h"
#include "statistics/ui/Zk4FibuExportFrm.h"
#include "statistics/ui/Zk4StatistikDrFrm.h"
#include "statistics/ui/Zk4StatistikFrm.h"
#include "testsupport/MoveBetweenSearchAndRead.h"
#include "testsupport/OffeneDateien.h"

namespace StatistikListenTestDetail {

// The documents the viewer was given, as text lines.
class Betrachter : public zk::print::PrintOutput {
public:
    // Stands in for the screen viewer: it records the document instead of opening a window and
    // returns true, so the code that prints carries on as after a successful display. The bool
    // pointer is left untouched.
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        titel << doc.title;
        // The lines of all pages go into one flat list, so a check on zeilen cannot tell which
        // page a line came from.
        for (const auto& s : doc.pages) zeilen += s.textLines();
        return true;
    }
    QStringList titel, zeilen;
};

class StatistikListenTest : public zk::test::DokumentListenFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The project's path without an extension; the helpers below append .Z5R, .Z5F or .Z5A to
        // reach the single files of the same project.
        prefix = path(QStringLiteral("P1"));
        ProjektAnmelden();
    }
    // The folders the runs write into, set after the main window read its own.
    void ordner() {
        // An ASSERT in a helper ends only the helper, not the test that called it. The folder
        // values below end in a slash.
        for (const char* o : {"tmp", "exp", "adr"}) ASSERT_TRUE(QDir().mkpath(path(QString::fromLatin1(o))));
        zk::folderSettings().glTmpPf = path(QStringLiteral("tmp/"));
        zk::folderSettings().glExpPf = path(QStringLiteral("exp/"));
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
    }
    // The address store, with customer HUBER and its e-mail address.
    void adressen() {
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("HUBER");
        // The new address is loaded by its number before the fields are set, and nothing is stored
        // until PutADR. The key HUBER is the same one rechnung() writes into KdNr, which is how
        // the mail later finds the recipient's address.
        qint32 n = a.NewADR(m);
        ASSERT_GT(n, 0);
        a.GetADR(n);
        a.Nam1(QStringLiteral("Huber Bau GmbH"));
        a.Email(QStringLiteral("buero@huber.example"));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    // Invoice `nr` of HUBER over `rBet` gross at 20 % VAT, `zBet` of it paid:
    // one position and the total.
    void rechnung(const QString& nr, double rBet, double zBet = 0) {
        // Heads (.Z5R) and positions (.Z5F) are separate files, linked by PtrPos. The order is
        // fixed: insert the key, read the new record back, write the positions, then write the
        // head with the pointer they returned.
        QString datei = prefix + QStringLiteral(".Z5R"), folge = prefix + QStringLiteral(".Z5F");
        qint16 kanal = 0, fk = 0;
        qint32 letzter = 0, hoechster = 0, satz = 0;
        bool offen = false, fOffen = false, done = false;
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, fk, hoechster, fOffen));
        QString key = nr;
        // Success is reported twice, by the return value and by done, and both must hold before
        // satz can be used as the record's number.
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, key, 101, kanal, letzter, satz, done) && done);
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(kanal, satz, b).ok());
        // The head starts from the bytes the insertion left in the file, not from an empty
        // structure. r.Nr is never set here, yet it is passed on when the positions are written,
        // so it has to come from this read.
        GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        r.Tit = QStringLiteral("Wartung");
        r.KdNr = QStringLiteral("HUBER");
        r.RAdr1 = QStringLiteral("Huber Bau GmbH");
        r.RBet = rBet;
        r.ZBet = zBet;
        r.Mwst = 20;
        r.Dat = 0;
        // Positions count from 1: element 0 is only a filler, 1 is the article and 2 the total.
        // That is why the list has three elements while n is 2. bloecke is laid out the same way.
        QList<GLTyp::PosSatz> pos(3);
        for (GLTyp::PosSatz& p : pos) modZk4_01::PositionLeeren(p);
        pos[1].ArtNr = QStringLiteral("ART1");
        pos[1].ArtBez = QStringLiteral("Wartung Heizung");
        pos[1].Mg = 1;
        // The unit price is net while rBet is gross: 240 / 1.2 = 200. The divisor belongs to the
        // Mwst of 20 set above, so the two must be changed together.
        pos[1].EP = rBet / 1.2;
        pos[2].ZTyp = QStringLiteral("SG");  // the invoice's total
        QList<qint32> bloecke{0, 0};
        qint16 n = 2;
        ASSERT_TRUE(
            modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("R"), r.Nr, fk, hoechster, pos, bloecke, n)
                .ok);
        // The block number of the first position is known only after the positions are written, so
        // the head goes to disk last. Written earlier, it would keep the old pointer.
        r.PtrPos = bloecke.at(1);
        ASSERT_TRUE(zk::storage::PutRecord(kanal, satz, r.toBytes()).ok());
        BIBModul01::DB_Close(fk, fOffen);
        BIBModul01::DB_Close(kanal, offen);
    }
    // The project's quote file, which the list window opens beside its own.
    void anboteAnlegen() {
        // Opened and closed again without an insertion, so the project has a quote file but no
        // quotes.
        QString anbote = prefix + QStringLiteral(".Z5A");
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        ASSERT_TRUE(BIBModul01::DB_Open(anbote, 100, k, l, o));
        BIBModul01::DB_Close(k, o);
    }
    // A machine-wide value under the program key.
    static void maschine(const QString& name, const QString& wert) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey, name,
                                 wert);
    }
    // The entry `text` of `menue`, after the menu was opened.
    static QAction* eintrag(QMenu& menue, const QString& text) {
        // The signal is emitted by hand because the menu never pops up here; whatever the window
        // does when the menu opens has then happened before the entries are searched. The text
        // must match exactly, including the ampersand, and nullptr means there is no such entry.
        emit menue.aboutToShow();
        for (QAction* a : menue.actions())
            if (a->text() == text) return a;
        return nullptr;
    }
    template <class Fenster>
    Fenster* liste(MDIMain& w) {
        // The subwindows come in order of creation by default, so the last one is the window just
        // opened. The result is null when there is no subwindow or when the last one is of another
        // type, so callers assert it before use.
        const auto fenster = w.mdiArea()->subWindowList();
        return fenster.isEmpty() ? nullptr : qobject_cast<Fenster*>(fenster.last()->widget());
    }

    // Puts the recording viewer in place for the lifetime of one test, so each test starts with
    // empty lists.
    zk::print::PrintOutputSlot::Scope<Betrachter> betrachter_;
};

TEST_F(StatistikListenTest, QuoteListSumsAndArticleStatisticsOnTheScreenWithTheWorkbook) {
    {
        // The inner block ends the project helper's life before the main window is made, so the
        // files are filled before the list reads them.
        UebernahmeTest::Projekt a(prefix, UebernahmeTest::Arten().at(0));
        const int betFeld = GLTyp::FindField(GLTyp::AnbotKopf::kFields, "Bet")->offset;
        // The amounts are chosen so that a sum shows which rows went into it: all three give 1230,
        // rows 1 and 3 give 1030, while the other pairs would give 1200 or 230.
        const double betraege[] = {1000, 200, 30};
        for (int i = 0; i < 3; ++i) {
            // The second argument sets how many positions the quote gets, starting at ART1: quote
            // 1 has one, quote 3 has three. The article checks further down depend on it.
            const qint32 satz = a.dokument(QStringLiteral("000%1").arg(i + 1), i + 1);
            QByteArray b = a.satz(satz);
            // Overwrites the eight bytes of the amount in the raw record. MKD gives exactly eight
            // bytes for a double, so the record keeps its length and the fields behind it stay in
            // place.
            b.replace(betFeld, 8, zk::MKD(betraege[i]));
            ASSERT_TRUE(zk::storage::PutRecord(a.kopf, satz, b).ok());
        }
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    ordner();
    adressen();
    w.show();
    w.entry(QStringLiteral("menBA"), 0)->trigger();
    auto* anbote = liste<Zk4AnbotsListeFrm>(w);
    ASSERT_NE(anbote, nullptr);
    ASSERT_EQ(anbote->SS().maxRows(), 3);
    anbote->SS().setMarked(1, true);
    anbote->SS().setMarked(3, true);

    // Tabelle -> "S&tatistik": the sums of all quotes and of the two marked.
    ASSERT_TRUE(anbote->menTabellePunkte[5]->isEnabled());
    // The answer is queued before the trigger because the window opens while trigger() is still
    // running. The cast is unchecked, so the name given here must belong to the type used in the
    // lambda. verifyAllUsed() afterwards fails the test if the window never came.
    ui().expectWindow(QStringLiteral("Zk4StatistikFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4StatistikFrm&>(o);
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Anbotsstatistik"));
        EXPECT_EQ(f.L[2]->text(), QStringLiteral("1.230,00"));
        EXPECT_EQ(f.L[3]->text(), QStringLiteral("1.030,00"));
        QTest::mouseClick(f.Cmd, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        return 0;
    });
    anbote->menTabellePunkte[5]->trigger();
    ui().verifyAllUsed();

    // Drucken -> "&Statistik": by article, with the workbook, on the screen.
    // The table menu left only the active row marked: the two are marked again.
    anbote->SS().setMarked(1, true);
    // Opening the menu is simulated before its entries are read. The entry is taken by position,
    // and the text check below stops the test if the order of the menu has changed.
    emit anbote->menDr->aboutToShow();
    QAction* statistik = anbote->menDr->actions().at(6);
    ASSERT_EQ(statistik->text(), QStringLiteral("&Statistik"));
    ASSERT_TRUE(statistik->isEnabled());
    ui().expectWindow(QStringLiteral("Zk4StatistikDrFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4StatistikDrFrm&>(o);
        f.show();
        QTest::mouseClick(f.Opt0[2], Qt::LeftButton);
        QCheckBox* excel = f.Chk[zk::statistics::kExcel];
        // A check box reacts only on its box and label, and a click goes to the widget's centre by
        // default, which can lie beyond a short label. The point near the left edge hits the box
        // itself.
        QTest::mouseClick(excel, Qt::LeftButton, {}, QPoint(6, excel->height() / 2));
        EXPECT_TRUE(f.Chk[zk::statistics::kExcel]->isChecked());
        QTest::keyClicks(f.Im[2], QStringLiteral("Jahr 2026"));
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        // Passes on the result that the click on Cmd[0] left in the dialog, so a click that did
        // not accept the input would show up as such.
        return f.result();
    });
    ui().expectMessage(QStringLiteral("Zk4_Anbotsstatistik.xlsx"));
    statistik->trigger();
    ui().verifyAllUsed();

    ASSERT_EQ(betrachter_->titel, QStringList{QStringLiteral("Anbotsartikelstatistik")});
    // Two kinds of search follow: z.contains() needs a complete line to match, while
    // alle.contains() finds a part of any line. The joined text also serves as the failure
    // message.
    const QStringList& z = betrachter_->zeilen;
    const QString alle = z.join(u'|');
    EXPECT_TRUE(z.contains(QStringLiteral("Notiz : Jahr 2026"))) << alle.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("Anzahl der ausgewählten Anbote : 2"))) << alle.toStdString();
    for (const char* artikel : {"ART1", "ART2", "ART3"})
        EXPECT_TRUE(alle.contains(QString::fromLatin1(artikel))) << artikel << ": " << alle.toStdString();
    EXPECT_TRUE(alle.contains(QStringLiteral("Gesamt 70,00"))) << alle.toStdString();  // 1*10 + (1+2+3)*10
    zk::workbook::Workbook b;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(path(QStringLiteral("exp/Zk4_Anbotsstatistik.xlsx")), b).ok());
    // One row per position, not per article. Had the unmarked quote 2 slipped in, its two
    // positions would make it seven rows instead of five.
    ASSERT_EQ(b.sheets.at(0).rows.size(), 1u + 4u);  // heading, ART1 twice, ART2, ART3
    EXPECT_EQ(b.sheets.at(0).cell(1, 0).toString(), QStringLiteral("ART1"));
    // Only the work folder has to be empty; the finished workbook lies in exp and stays.
    EXPECT_TRUE(QDir(path(QStringLiteral("tmp"))).entryList(QDir::Files).isEmpty());
}

// Bearbeiten -> "Aufträ&ge": the sums window speaks of orders.
TEST_F(StatistikListenTest, OrderListSumsWindowHasTheOrderCaptions) {
    {
        // Each project helper lives in its own block, so the quotes are finished before the orders
        // of the same project are written.
        UebernahmeTest::Projekt a(prefix, UebernahmeTest::Arten().at(0));
        a.dokument(QStringLiteral("0010"), 1);
    }
    {
        UebernahmeTest::Projekt g(prefix, UebernahmeTest::Arten().at(2));
        g.dokument(QStringLiteral("A-01"), 1);
    }
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    w.entry(QStringLiteral("menBA"), 1)->trigger();
    auto* auftraege = liste<Zk4AuftragsListeFrm>(w);
    ASSERT_NE(auftraege, nullptr);
    ui().expectWindow(QStringLiteral("Zk4StatistikFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4StatistikFrm&>(o);
        f.show();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Auftragsstatistik"));
        EXPECT_EQ(f.L[0]->text(), QStringLiteral("Summe aller Aufträge"));
        return 0;
    });
    // The sums entry has the same position in the table menu as in the quote list.
    auftraege->menTabellePunkte[5]->trigger();
    ui().verifyAllUsed();
}

// Bearbeiten -> "&Rechnungen" in the maker-internal mode: the accounting
// file, the workbook, the XML file and one invoice by e-mail, each from its
// menu entry or button.
TEST_F(StatistikListenTest, InvoiceListExportsAndMailInTheInternalMode) {
    anboteAnlegen();
    rechnung(QStringLiteral("0001"), 240);
    rechnung(QStringLiteral("0002"), 120);
    StatistikTest::DateiOeffnerAufzeichnung oeffner;
    // Declared after oeffner and therefore destroyed before it, so the process-wide opener never
    // points to a recorder that is gone.
    zk::ProcessWide<zk::statistics::DateiOeffner>::Borrow oeffnerLeihen{oeffner};
    // The invoices' letterhead, which names the invoice printed.
    const QString kopf = path(QStringLiteral("Kopf"));
    ASSERT_TRUE(QDir().mkpath(kopf));
    User(zk::programIdentity().gProgramKey, QStringLiteral("glZk4DrckKopfPfad"), kopf + QLatin1Char('/'));
    // The placeholder <NR> is replaced by the invoice number when printing; the PDF check below
    // looks for the result, "Rechnung 0002".
    zk::test::WriteFile(kopf + QStringLiteral("/Zk4_RKOPF1.RTF"), "{\\rtf1\\ansi Rechnung <NR>\\par}");
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    ordner();
    adressen();
    maschine(QStringLiteral("VelmarLVW"), QString::fromLatin1(ADRV3ClsIntern::kInternWort));
    // All three account settings get the same value, so the Konto column of the expected file
    // reads 4000 whichever of them applies to the customer.
    for (const char* k : {zk::statistics::kWertInland, zk::statistics::kWertDeCz, zk::statistics::kWertSonst})
        maschine(QString::fromLatin1(k), QStringLiteral("4000"));
    maschine(QStringLiteral("MailAbsenderFirma"), QStringLiteral("Firma N"));
    // The stored signature contains a backslash followed by the letter n, not a line break. The
    // mail turns it into a real one, as the expected body shows.
    maschine(QStringLiteral("MailSignatur"), QStringLiteral("Firma N\\nGasse 1"));
    w.show();
    QAction* rechnungen = nullptr;
    // The entry is found by its text because its position is not fixed here; positions without an
    // entry give null and are skipped.
    for (int i = 0; i < 12 && !rechnungen; ++i)
        if (QAction* a = w.entry(QStringLiteral("menBA"), i); a && a->text() == QStringLiteral("&Rechnungen"))
            rechnungen = a;
    ASSERT_NE(rechnungen, nullptr);
    rechnungen->trigger();
    // The this-> is required: the new variable hides the member template of the same name from its
    // own declaration on.
    auto* liste = this->liste<Zk4RechListeFrm>(w);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->SS().maxRows(), 2);

    // "Export FIBU (intern)": range and date typed, the file byte for byte.
    QAction* fibu = eintrag(*liste->menDatAust, QStringLiteral("Export FIBU (intern)"));
    ASSERT_TRUE(fibu && fibu->isVisible() && fibu->isEnabled());
    // Two windows are nested here: ausfuehren() runs inside this answer and opens the input form,
    // which the next expectation answers. Both must therefore be queued before the trigger. An
    // empty text from the run becomes 0, any other 1.
    ui().expectWindow(QStringLiteral("Zk4RechListeFrm.ExportFibuIntern"), [](QObject& o) {
        return static_cast<FibuExportLauf&>(o).ausfuehren().isEmpty() ? 0 : 1;
    });
    ui().expectWindow(QStringLiteral("Zk4FibuExportFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4FibuExportFrm&>(o);
        f.show();
        // From and to are both 0001, so invoice 0002 must not appear in the file. The date typed
        // below comes back in the Buchdat column.
        QTest::keyClicks(f.Im[0], QStringLiteral("0001"));
        QTest::keyClicks(f.Im[1], QStringLiteral("0001"));
        QTest::keyClicks(f.Im[2], QStringLiteral("20261231"));
        QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        return 1;
    });
    ui().expectMessage(QStringLiteral("Die FIBU-Schnittstellendatei wurde unter"));
    fibu->trigger();
    ui().verifyAllUsed();
    // Invoice 0001 over 240 gross at 20 % splits into 200 net and 40 tax, both written with a
    // minus sign. The text joins title and customer key. Belegdat is empty, as the head's Dat is
    // 0.
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("exp/Zk4Rechnungsliste_FIBU.txt"))),
              QByteArray("Konto\tGkto\tBelegnr\tSymbol\tBuchdat\tBelegdat\tBucode\tBetrag\tSteuercode\tMwst\t"
                         "Steuer\tText\r\n4000\t\t0001\tAR\t20261231\t\t2\t-200,00\t3\t20\t-40,00\t"
                         "Wartung HUBER\r\n"));

    // "Export nach E&xcel": the whole list as the user sees it.
    QAction* excel = eintrag(*liste->menDatAust, QStringLiteral("Export nach E&xcel"));
    ASSERT_TRUE(excel && excel->isEnabled());
    ui().expectWindow(QStringLiteral("Zk4RechListeFrm.ExportExcel"), [](QObject& o) {
        return static_cast<RechnungslisteExport&>(o).ausfuehren().isEmpty() ? 0 : 1;
    });
    // Answers the file chooser with this path; the workbook is read back from the same place.
    ui().expectFile(path(QStringLiteral("exp/Zk4Rechnungsliste.xlsx")));
    ui().expectMessage(QStringLiteral("Zk4Rechnungsliste.xlsx"));
    excel->trigger();
    ui().verifyAllUsed();
    zk::workbook::Workbook b;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(path(QStringLiteral("exp/Zk4Rechnungsliste.xlsx")), b).ok());
    ASSERT_EQ(b.sheets.at(0).rows.size(), 1u + 2u);
    EXPECT_EQ(b.sheets.at(0).cell(1, 0).toString(), QStringLiteral("0001"));
    EXPECT_EQ(b.sheets.at(0).cell(2, 0).toString(), QStringLiteral("0002"));
    // Sheet row 0 is the heading, so list row n is sheet row n, while columns count from 0. Column
    // 7 holds the invoice amount.
    EXPECT_DOUBLE_EQ(b.sheets.at(0).cell(2, 7).toDouble(), 120);

    // "Export nach XML inkl. Details": the marked invoices into the chosen file, then opened.
    liste->SS().setMarked(1, true);
    liste->SS().setMarked(2, true);
    QAction* xml = eintrag(*liste->menDatAust, QStringLiteral("Export nach XML inkl. Details"));
    ASSERT_TRUE(xml && xml->isVisible() && xml->isEnabled());
    const QString xmlPfad = path(QStringLiteral("exp/Rechnungen.XML"));
    ui().expectWindow(QStringLiteral("Zk4RechListeFrm.ExportXML"), [](QObject& o) {
        return static_cast<RechnungenXmlExport&>(o).ausfuehren().isEmpty() ? 0 : 1;
    });
    ui().expectFile(xmlPfad);
    xml->trigger();
    ui().verifyAllUsed();
    const QByteArray geschrieben = zk::test::ReadFile(xmlPfad);
    // The file has to begin directly with the root element, without an XML declaration, and with
    // the invoice of the first row.
    EXPECT_TRUE(geschrieben.startsWith("<Rechnungen><Rechnung><Kopfdaten><Nr>0001</Nr>"))
        << geschrieben.constData();
    EXPECT_TRUE(geschrieben.contains("<Nr>0002</Nr>"));
    EXPECT_TRUE(geschrieben.contains("<ArtNr>ART1</ArtNr>"));
    // The recorder has been in place since the start of the test, so exactly one path also means
    // that the accounting file and the workbook were not opened.
    EXPECT_EQ(oeffner.geoeffnet, QStringList{xmlPfad});

    // "ID_EMAIL": only 0002 marked while 0001 is the active row: 0002 is
    // printed, named and addressed, and handed over with its PDF.
    liste->SS().setMarked(1, false);
    // Row 2 still carries the mark set for the XML export. Making row 1 active separates the two
    // notions: a mail that followed the active row would send 0001.
    liste->SS().setActiveCell(1, 1);
    auto* knopf = liste->ToBa1->itemByKey(QStringLiteral("ID_EMAIL"));
    ASSERT_TRUE(knopf && knopf->visible && knopf->enabled && knopf->action);
    ui().expectWindow(QStringLiteral("Zk4RechListeFrm.SendEMail"), [](QObject& o) {
        return static_cast<RechnungsMailLauf&>(o).ausfuehren().isEmpty() ? 0 : 1;
    });
    // Emptied before each mail, so the count below covers this run alone.
    programs_->started.clear();
    knopf->action->trigger();
    ui().verifyAllUsed();
    const QString pdf = path(QStringLiteral("exp/0002.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // The text of the PDF is checked only where pdftotext is installed; elsewhere the test is
    // content with a file that is not empty.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("Rechnung 0002"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("0001"))) << text.toStdString();
    }
    ASSERT_EQ(programs_->started.size(), 1u);
    EXPECT_EQ(programs_->started[0].program, QStringLiteral("/usr/bin/xdg-email"));
    // The whole argument list is compared, order included. The subject joins the invoice number
    // and MailAbsenderFirma, the body ends with MailSignatur, and the recipient comes from the
    // address store through the customer key HUBER.
    EXPECT_EQ(
        programs_->started[0].arguments,
        (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                     QStringLiteral("Rechnung 0002, Firma N"), QStringLiteral("--body"),
                     QStringLiteral("Sehr geehrte Damen und Herren\n\nwir verweisen höflich auf die Rechnung "
                                    "im Anhang.\n\nMit freundlichen Grüßen\n\nFirma N\nGasse 1"),
                     QStringLiteral("--attach"), pdf, QStringLiteral("--to"),
                     QStringLiteral("buero@huber.example")}));

    // A PDF that cannot be saved: a message, no mail.
    zk::folderSettings().glExpPf = path(QStringLiteral("fehlt/"));
    // The folder set above was never created, so saving fails. The run must then stop before the
    // mail command, which the empty list of started programs proves.
    ui().expectWindow(QStringLiteral("Zk4RechListeFrm.SendEMail"), [](QObject& o) {
        return static_cast<RechnungsMailLauf&>(o).ausfuehren().isEmpty() ? 0 : 1;
    });
    ui().expectMessage(QStringLiteral("nicht als PDF gespeichert"));
    programs_->started.clear();
    knopf->action->trigger();
    ui().verifyAllUsed();
    EXPECT_TRUE(programs_->started.empty());

    // Another desk inserts an invoice in front of 0002 between the mail's
    // search for its number and its read: the mail is still 0002's.
    zk::folderSettings().glExpPf = path(QStringLiteral("exp/"));
    // The first mail left this file behind. Without removing it, the check for its existence after
    // the next run would pass even if nothing were printed.
    ASSERT_TRUE(QFile::remove(pdf));
    {
        const QString z5r = prefix + QStringLiteral(".Z5R");
        // The callback plays the other desk at the moment between search and read. Its key 0001X
        // sorts between 0001 and 0002 and pushes 0002 one place on, so a record number remembered
        // from the search would now lead to the wrong invoice.
        zk::test::MoveBetweenSearchAndRead anderer(z5r, 7, GLTyp::RechnungKopf::kSize, [&] {
            const zk::test::OffeneDatei d(z5r, 100);
            QString key = QStringLiteral("0001X");
            // A local copy, because d is const and the insertion works on a variable it can
            // change.
            qint32 letzter = d.letzter, satz = 0;
            bool done = false;
            return BIBModul01::DB_InsertKey(d.pfad, key, 101, d.kanal, letzter, satz, done) && done;
        });
        ui().expectWindow(QStringLiteral("Zk4RechListeFrm.SendEMail"), [](QObject& o) {
            return static_cast<RechnungsMailLauf&>(o).ausfuehren().isEmpty() ? 0 : 1;
        });
        programs_->started.clear();
        knopf->action->trigger();
        ui().verifyAllUsed();
        // Without this check the test could pass although the insertion never happened in the
        // critical gap.
        EXPECT_TRUE(anderer.moved()) << "the other desk inserted between the search and the read";
    }
    EXPECT_TRUE(QFileInfo::exists(pdf));
    ASSERT_EQ(programs_->started.size(), 1u);
    EXPECT_TRUE(programs_->started[0].arguments.contains(QStringLiteral("Rechnung 0002, Firma N")))
        << programs_->started[0].arguments.join(u'|').toStdString();
}

// "Export nach E&xcel" gives the amounts paid and open as the list shows them.
TEST_F(StatistikListenTest, TheInvoiceListWorkbookShowsThePaidAndOpenAmountsOfTheList) {
    anboteAnlegen();
    // 1000 less 259.60 paid leaves 740.40, the same open amount as the wholly unpaid invoice 0001.
    // The two differ only in the amounts invoiced and paid.
    rechnung(QStringLiteral("0001"), 740.40);
    rechnung(QStringLiteral("0002"), 1000, 259.60);
    // Fills the list up to 60 invoices so that the last rows can be checked too. The numbers are
    // padded to four digits, which keeps the order of the keys numeric and puts 0060 in row 60.
    for (int i = 3; i <= 60; ++i)
        rechnung(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), 1000, 259.60);
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    ordner();
    w.show();
    QAction* rechnungen = nullptr;
    for (int i = 0; i < 12 && !rechnungen; ++i)
        if (QAction* a = w.entry(QStringLiteral("menBA"), i); a && a->text() == QStringLiteral("&Rechnungen"))
            rechnungen = a;
    ASSERT_NE(rechnungen, nullptr);
    rechnungen->trigger();
    auto* liste = this->liste<Zk4RechListeFrm>(w);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->SS().maxRows(), 60);
    // The list shows text with a decimal comma, whereas the workbook checks below read numbers; a
    // text such as 740,40 would convert to 0 there and fail.
    EXPECT_EQ(liste->SS().text(Zk4RechListeLogik::kSpalteOffen, 1), QStringLiteral("740,40"));
    EXPECT_EQ(liste->SS().text(Zk4RechListeLogik::kSpalteBezahlt, 2), QStringLiteral("259,60"));
    EXPECT_EQ(liste->SS().text(Zk4RechListeLogik::kSpalteOffen, 2), QStringLiteral("740,40"));
    QAction* excel = eintrag(*liste->menDatAust, QStringLiteral("Export nach E&xcel"));
    ASSERT_TRUE(excel && excel->isEnabled());
    ui().expectWindow(QStringLiteral("Zk4RechListeFrm.ExportExcel"), [](QObject& o) {
        return static_cast<RechnungslisteExport&>(o).ausfuehren().isEmpty() ? 0 : 1;
    });
    ui().expectFile(path(QStringLiteral("exp/Zk4Rechnungsliste.xlsx")));
    ui().expectMessage(QStringLiteral("Zk4Rechnungsliste.xlsx"));
    excel->trigger();
    ui().verifyAllUsed();
    zk::workbook::Workbook b;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(path(QStringLiteral("exp/Zk4Rechnungsliste.xlsx")), b).ok());
    const zk::workbook::Sheet& s = b.sheets.at(0);
    ASSERT_EQ(s.rows.size(), 1u + 60u);
    EXPECT_DOUBLE_EQ(s.cell(60, 9).toDouble(), 740.40);
    EXPECT_EQ(s.cell(60, 0).toString(), QStringLiteral("0060"));
    EXPECT_EQ(s.cell(0, 8).toString(), QStringLiteral("Zahlungsbetrag"));
    EXPECT_EQ(s.cell(0, 9).toString(), QStringLiteral("Offener Betrag"));
    EXPECT_DOUBLE_EQ(s.cell(1, 7).toDouble(), 740.40);
    // An invalid value means an empty cell, which is not the same as a stored 0.
    EXPECT_FALSE(s.cell(1, 8).isValid()) << "nothing paid: empty, as in the list";
    EXPECT_DOUBLE_EQ(s.cell(1, 9).toDouble(), 740.40);
    EXPECT_DOUBLE_EQ(s.cell(2, 8).toDouble(), 259.60);
    EXPECT_DOUBLE_EQ(s.cell(2, 9).toDouble(), 740.40);
    // Read by another reader as well.
    QJsonArray blaetter;
    QString problem;
    ASSERT_TRUE(
        zk::test::ReadWithOpenpyxl(path(QStringLiteral("exp/Zk4Rechnungsliste.xlsx")), blaetter, problem))
        << problem.toStdString();
    const QJsonArray zeilen = blaetter.at(0).toObject().value(QStringLiteral("rows")).toArray();
    // Takes row and column from 0, as cell() does. A missing row or cell gives an undefined value
    // that converts to 0, so a gap in the sheet fails the comparisons instead of ending the
    // program.
    const auto zelle = [&](int r, int c) {
        return zeilen.at(r).toArray().at(c).toObject().value(QStringLiteral("v"));
    };
    EXPECT_DOUBLE_EQ(zelle(1, 9).toDouble(), 740.40);
    EXPECT_DOUBLE_EQ(zelle(2, 8).toDouble(), 259.60);
    EXPECT_DOUBLE_EQ(zelle(2, 9).toDouble(), 740.40);
}

}  // namespace StatistikListenTestDetail

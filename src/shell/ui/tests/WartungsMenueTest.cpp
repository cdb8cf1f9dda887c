// The maintenance invoices and quotes as a user in the maker-internal mode
// reaches them: Extras -> "&Adressverwaltung", F8 to the customer module
// editor, Drucken -> "Wartungsrechnung" for the customer shown (the invoice
// in the project with its chains, the print dialog on it, the billing mark
// on disk), "Alle Wartungsrechnungen" over five customers (a quantity fault
// stops the run with the error list; fixed, the due customers are numbered
// after the project's highest), and "Wartungsanbote" into a new project;
// the status bar's comment panel opening the quote dialog.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/OffenerKanal.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "internal/ui/LizVerwFrm.h"
#include "maintenance/core/WartungsRechnen.h"
#include "maintenance/ui/LizWartungsAnbote.h"
#include "maintenance/ui/Zk4WartungsrechnungFrm.h"
#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintOutput.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/StatusBarUI.h"
#include "testsupport/SourceTree.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace WartungsMenueTestDetail {

using LizenzTest::Mit;
using LizenzTest::Modul;

// Turns a date written as day.month.year into the day number that the customer lines store, so
// dates can be compared as plain integers.
qint32 T(const char* d) {
    return Wartung::DatumTag(QDate::fromString(QString::fromLatin1(d), QStringLiteral("dd.MM.yyyy")));
}

// A WS01 line that is due for 2024: its default end, 31.12.2023, is the day before the period
// entered in rechnungsdialog(). With 31.12.2024 the line is already billed, and with mg = 0 it is
// the quantity fault.
GLTyp::LizZeileSatz Faellig(double mg = 1, qint32 verBis = T("31.12.2023")) {
    return Mit(Modul("WS01", mg, verBis), [](auto& z) {
        z.WBetrag = 10;
        z.LizTyp = QStringLiteral(" ");
        // Matches the key NG under [Versionsrabatt] in the Wartungsdaten.ini that hauptfenster()
        // writes.
        z.VerNr = QStringLiteral("NG");
    });
}

// The list printouts as the viewer receives them.
class Vorschau : public zk::print::PrintOutput {
public:
    // Keeps the text instead of opening a viewer: the lines of all pages joined into one string
    // for each document. Returning true reports the output as shown.
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        QStringList z;
        for (const auto& p : doc.pages) z << p.textLines();
        dokumente << z.join(u'\n');
        return true;
    }
    // Grows over the whole test and is not cleared between steps, so its size is the running total
    // of list printouts.
    QStringList dokumente;
};

// hauptfenster() lays out the data and the window, editor() leads to the customer module editor,
// and rechnungsdialog() prepares the answer to the next invoice dialog. rechnungen(), nummern()
// and VerBis() read the results back from the files, not from the windows.
class WartungsMenue : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        zk::folderSettings().glExePf = path(QStringLiteral("share/"));
        // QFile::copy() does not create folders, so the target has to exist before the templates
        // are copied.
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("share"))));
        for (const char* datei : {"Wartungsanbot_Anschreiben.rtf", "Wartungsanbot_Hardware.rtf",
                                  "Wartungsanbot_Installation.rtf", "Wartungsanbot_Zahlung.rtf"})
            ASSERT_TRUE(
                QFile::copy(zk::test::SourcePath("src/maintenance/programmordner/") + QLatin1String(datei),
                            path(QStringLiteral("share/")) + QLatin1String(datei)));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
    }
    // The main window in the maker-internal mode: the address editor's
    // addresses and three more; five customers, BERG (the first address) due
    // with an escalated line, CERNY without a quantity, DORN and ERSTE due,
    // ZWEITE billed to the end of 2024; the escalation tables; the
    // installation data.
    std::unique_ptr<MDIMain> hauptfenster() {
        auto w = std::make_unique<MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        Machine(zk::programIdentity().gProgramKey, QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
        EXPECT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
        // The folder is set before the helpers below, because Adressordner() and Adressen() are
        // given no path.
        zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
        AdrEditorTest::Adressordner();
        LizenzTest::Adressen({{QStringLiteral("BERG"), QStringLiteral("Berg"), {}, {}},
                              {QStringLiteral("CERNY"), QStringLiteral("Cerny"), {}, {}},
                              {QStringLiteral("DORN"), QStringLiteral("Dorn"), {}, {}}});
        // A due line under another article whose price follows the WB table from January 2020 on.
        // The module number is padded to 14 characters, "WS04" and ten blanks.
        const GLTyp::LizZeileSatz gleitend = Mit(Faellig(), [](auto& z) {
            z.ModulNr = QStringLiteral("WS04").leftJustified(14);
            z.Gleitung = QStringLiteral("WB");
            z.Preisbasis = T("15.01.2020");
        });
        // BERG has two lines, the others one. CERNY's quantity of 0 is the fault that stops the
        // first run over all customers, and ZWEITE, paid to the end of 2024, must get no invoice.
        LizenzTest::Anlegen(zk::folderSettings().glAdrPf, path(QStringLiteral("PL")),
                            {{QStringLiteral("BERG"), {Faellig(), gleitend}},
                             {QStringLiteral("CERNY"), {Faellig(0)}},
                             {QStringLiteral("DORN"), {Faellig()}},
                             {QStringLiteral("ERSTE"), {Faellig(2)}},
                             {QStringLiteral("ZWEITE"), {Faellig(1, T("31.12.2024"))}}},
                            {PlTest::Artikel(QStringLiteral("WS01"), QStringLiteral("Grundmodul"), 100),
                             PlTest::Artikel(QStringLiteral("WS04"), QStringLiteral("Kalkulation"), 50)});
        QByteArray tabelle = "Kopf\r\n";
        // Eight years of twelve months make 96 rows below the heading, enough to cover both the
        // base date of 2020 and the billed year 2024.
        for (int jahr = 2019; jahr <= 2026; ++jahr)
            for (int monat = 1; monat <= 12; ++monat) {
                // The index steps once, from 100 to 110 in January 2024. A base in January 2020
                // reads 100 and a month in 2024 reads 110, a rise of 10 percent.
                const QByteArray index = jahr >= 2024 ? "110" : "100";
                // The month gets two digits; January 2024 gives "WB","2024-01",110,1,110.
                tabelle += "\"WB\",\"" + QByteArray::number(jahr) + '-' +
                           QByteArray::number(monat).rightJustified(2, '0') + "\"," + index + ",1," + index +
                           "\r\n";
            }
        for (const char* code : {"WB", "WG"})
            zk::test::WriteFile(
                path(QStringLiteral("adr/Gleitungstabelle_")) + QLatin1String(code) + QStringLiteral(".csv"),
                tabelle);
        zk::test::WriteFile(path(QStringLiteral("adr/Wartungsdaten.ini")),
                            "[Bank]\r\nName=Bank\r\nIBAN=AT1\r\nBIC=B\r\n[Versionsrabatt]\r\nNG=80;80\r\n");
        // The project is set before Rechnungen({}), which starts it without invoices, so the first
        // number proposed is 00001.
        zk::currentProject().gProjekt = path(QStringLiteral("PRJ"));
        LizenzTest::Rechnungen({});
        // A plain QObject is enough for the print dialog: a property set on it under an undeclared
        // name becomes a dynamic property, which the test reads back as pAktion.
        dialogs_->add(QStringLiteral("Zk4AnReDruckenFrm"), [] {
            auto o = std::make_unique<QObject>();
            o->setObjectName(QStringLiteral("Zk4AnReDruckenFrm"));
            return o;
        });
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // Goes the user's way, the menu and then F8 in the address editor. The window list is fetched
    // again after F8, as the editor sought is only added then. nullptr means that one of the two
    // windows did not open.
    LizVerwFrm* editor(MDIMain& w) {
        w.entry(QStringLiteral("menEX"), 0)->trigger();
        ADRBearbeitenFrm* adr = nullptr;
        for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
            if (auto* f = qobject_cast<ADRBearbeitenFrm*>(s->widget())) adr = f;
        if (!adr) return nullptr;
        adr->Im[3]->setFocus();
        QTest::keyClick(adr->Im[3], Qt::Key_F8);
        for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
            if (auto* f = qobject_cast<LizVerwFrm*>(s->widget())) return f;
        return nullptr;
    }
    // The invoices of the project: "number/customer" and the header.
    QList<GLTyp::RechnungKopf> rechnungen() {
        zk::OffenerKanal z5r;
        EXPECT_TRUE(z5r.oeffnen(zk::currentProject().gProjekt + QStringLiteral(".Z5R"), 102));
        QList<GLTyp::RechnungKopf> r;
        // Invoice headers begin at record 6, after five leading records, so a file whose last
        // record is 9 holds four invoices.
        for (qint32 s = 6; s <= z5r.letzter; ++s) {
            // GetRecord fills the buffer it is given, so it is created with the 896 bytes of one
            // header.
            QByteArray b(896, '\0');
            EXPECT_TRUE(zk::storage::GetRecord(z5r.nr, s, b).ok());
            r << GLTyp::RechnungKopf::fromBytes(b);
        }
        return r;
    }
    // Number and customer in file order, both without padding, such as "00001/BERG"; one
    // comparison thus checks numbering, order and who was billed.
    QStringList nummern() {
        QStringList n;
        for (const GLTyp::RechnungKopf& k : rechnungen()) n << k.Nr.trimmed() + u'/' + k.KdNr.trimmed();
        return n;
    }
    // Reads the paid-to day of the customer's first line only, through an object of its own that
    // is closed again, so it sees what has been written to disk.
    static qint32 VerBis(const char* match) {
        Liz2004Cls liz;
        EXPECT_TRUE(liz.OpenLizenz());
        qint32 n = liz.LizSatzNrvonMatch(QString::fromLatin1(match));
        EXPECT_TRUE(liz.GetLizenz(n));
        const qint32 v = liz.WVerBis(1);
        liz.CloseLizenz();
        return v;
    }
    // Zk4WartungsrechnungFrm for the period 2024, "&OK" pressed.
    void rechnungsdialog(std::function<void(Zk4WartungsrechnungFrm&)> davor = {}) {
        ui().expectWindow(QStringLiteral("Zk4WartungsrechnungFrm"), [davor](QObject& o) {
            auto& frm = static_cast<Zk4WartungsrechnungFrm&>(o);
            frm.show();
            frm.Im[5]->setText(QStringLiteral("01.01.2024"));
            frm.Im[6]->setText(QStringLiteral("31.12.2024"));
            // Runs with the period entered but before OK, the moment to read proposals or to
            // register windows that OK leads to. An empty davor is skipped.
            if (davor) davor(frm);
            frm.CmdOKAbbruch[0]->click();
            return frm.result();
        });
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::DialogRegistryScope dialogs_;
    // Takes the place of the print output for one test; the documents received are reached through
    // vorschau_->dokumente.
    zk::print::PrintOutputSlot::Scope<Vorschau> vorschau_;
};

TEST_F(WartungsMenue, OneCustomerThenAllCustomersThenTheQuotes) {
    auto w = hauptfenster();
    LizVerwFrm* frm = editor(*w);
    ASSERT_NE(frm, nullptr);
    // The command for a single invoice bills the customer shown, so this is settled first.
    ASSERT_EQ(frm->Im[0]->text().trimmed(), QStringLiteral("BERG"));

    // Drucken -> "Wartungsrechnung": the proposed number, the print dialog on the invoice.
    QString vorschlag, nummer;
    // The starting zeros differ from the expected 2 and -1, so a print dialog that never opened
    // would be noticed.
    int aktion = 0;
    qint16 flag = 0;
    rechnungsdialog([&](Zk4WartungsrechnungFrm& d) {
        vorschlag = d.Im[0]->text();
        ui().expectWindow(QStringLiteral("Zk4AnReDruckenFrm"), [&](QObject& o) {
            aktion = o.property("pAktion").toInt();
            nummer = d.SS.text(1, 1);
            // Read while the dialog is up, because the flag is -1 only during the printing and is
            // back at 0 after the command.
            flag = zk::printSettings().gWartungsDruck;
            return 1;
        });
    });
    frm->Befehl(QStringLiteral("mnuPrint(1)"));
    EXPECT_EQ(vorschlag, QStringLiteral("00001"));
    EXPECT_EQ(aktion, 2);
    EXPECT_EQ(nummer, QStringLiteral("00001"));
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(zk::printSettings().gWartungsDruck, 0);
    ASSERT_EQ(nummern(), QStringList{"00001/BERG"});
    const GLTyp::RechnungKopf berg = rechnungen().first();
    EXPECT_GT(berg.PtrPos, 0);
    EXPECT_GT(berg.PtrTxF, 0);
    EXPECT_GT(berg.PtrTxL, 0);
    EXPECT_GT(berg.PtrDrOpt, 0);
    EXPECT_NE(berg.BauVorh.trimmed(), QStringLiteral("WPRUEF"));  // the escalated line found its index
    // Billing moved the end from 31.12.2023 to the last day of the period, which keeps BERG out of
    // the runs over all customers below.
    EXPECT_EQ(VerBis("BERG"), T("31.12.2024"));

    // "Alle Wartungsrechnungen": CERNY's missing quantity stops the run.
    rechnungsdialog();
    ui().expectMessage(QStringLiteral("Der Datenbestand ist noch nicht konsistent."));
    frm->Befehl(QStringLiteral("mnuPrint(2)"));
    ASSERT_EQ(vorschau_->dokumente.size(), 1);
    EXPECT_TRUE(vorschau_->dokumente.first().contains(QStringLiteral("CERNY")))
        << qPrintable(vorschau_->dokumente.first());
    // DORN and ERSTE were due as well, yet got no invoice: one fault keeps the whole run from
    // writing.
    EXPECT_EQ(nummern(), QStringList{"00001/BERG"});

    // Fixed, the due customers follow the project's highest number.
    {
        Liz2004Cls liz;
        ASSERT_TRUE(liz.OpenLizenz());
        qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("CERNY"));
        ASSERT_TRUE(liz.GetLizenz(n));
        // Changes the loaded record only; PutLizenz() writes it, and the file is closed before the
        // next run reads it.
        liz.Mg(1, 1.0);
        ASSERT_TRUE(liz.PutLizenz(n));
        liz.CloseLizenz();
    }
    rechnungsdialog();
    ui().expectMessage(QStringLiteral("in das aktuelle Projekt"), zk::MsgAnswer::vbYes);
    // CERNY, DORN and ERSTE. BERG was billed by the first command, and ZWEITE was paid to the end
    // of 2024 from the start.
    ui().expectMessage(QStringLiteral("Es wurden 3 Wartungsrechnungen erzeugt."));
    frm->Befehl(QStringLiteral("mnuPrint(2)"));
    EXPECT_EQ(nummern(), (QStringList{"00001/BERG", "00002/CERNY", "00003/DORN", "00004/ERSTE"}));
    EXPECT_EQ(VerBis("ZWEITE"), T("31.12.2024"));

    // Drucken -> "Wartungsanbote" into a project named by the user.
    ui().expectWindow(QStringLiteral("LizWartungsAnbote"), [&](QObject& o) {
        auto& d = static_cast<LizWartungsAnbote&>(o);
        d.show();
        // The name is given without an extension; the program creates Anbote2025.Z5A and
        // Anbote2025.Z5F from it.
        ui().expectFile(path(QStringLiteral("Anbote2025")));
        d.cmdPrjAuswahl->click();
        ui().expectMessage(QStringLiteral("Die Wartungsanbote wurden erstellt."));
        d.Cmd[0]->click();
        return d.result();
    });
    frm->Befehl(QStringLiteral("mnuPrint(5)"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Anbote2025.Z5A"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Anbote2025.Z5F"))));
    zk::OffenerKanal z5a;
    ASSERT_TRUE(z5a.oeffnen(path(QStringLiteral("Anbote2025.Z5A")), 102));
    // Five leading records and five quotes give 10. ZWEITE counts here too, since being paid up
    // does not exclude a customer from a quote.
    EXPECT_EQ(z5a.letzter, 5 + 5);  // one quote per customer with a "WS" line
    // No customer lacks a factor or a known version: no error log.
    EXPECT_EQ(vorschau_->dokumente.size(), 1);
}

// In the maker-internal mode the status bar's comment panel opens the
// quote dialog on the proposed project.
TEST_F(WartungsMenue, TheStatusBarCommentOpensTheQuoteDialog) {
    auto w = hauptfenster();
    zk::programModes().gInternModus = true;
    QString projekt;
    ui().expectWindow(QStringLiteral("LizWartungsAnbote"), [&](QObject& o) {
        auto& d = static_cast<LizWartungsAnbote&>(o);
        d.show();
        // Copied while the dialog exists, as it is checked only after the click has returned.
        projekt = d.LblProj->text();
        // Leaves the dialog without creating quotes, which the missing Z5A file confirms at the
        // end.
        d.Cmd[1]->click();
        return d.result();
    });
    QTest::mouseClick(w->statusBarUI()->panel(QStringLiteral("KOMMENT")), Qt::LeftButton);
    // The proposal lies in the folder of the current project: beside PRJ comes Wartungsanbote.
    EXPECT_EQ(projekt, path(QStringLiteral("Wartungsanbote")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Wartungsanbote.Z5A"))));
}

}  // namespace WartungsMenueTestDetail

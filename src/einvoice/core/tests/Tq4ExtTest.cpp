// The e-invoice object on a project: the two files in the export folder, the
// seller from the address store, every failure's message with no file left
// (returned for the caller to show: the writer asks nothing), and names
// standing in the export folder replaced, never written through.
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/core/TextCatalogue.h"
#include "documents/core/DokumentArten.h"
#include "einvoice/core/Call02BasTq4Ext.h"
#include "einvoice/core/tests/ERechnungTestSupport.h"
#include "testsupport/OtherProgram.h"

namespace Tq4ExtTestDetail {

using ERechnungTest::Gesamtsumme;
using ERechnungTest::Position;

// The fixture describes one invoice twice: positionen is what goes into the project's files,
// zeilen what the print run collected. Both must stay in step with the VAT group passed in
// erstellen, 180 + 50 = 230, plus 46 of VAT, makes 276.
class Tq4ExtTest : public ERechnungTest::Projekt {
public:
    std::vector<GLTyp::PosSatz> positionen() const {
        return {Position("Z-1", "Ziegel", 2, "Stk", 90), Position("M-1", "Mörtel", 1, "kg", 50),
                Gesamtsumme()};
    }
    std::vector<ERechnungPosition> zeilen() const {
        // The values are filled by position: number, text, quantity, unit, price, VAT rate and
        // amount. The rate stands before the amount.
        return {{QStringLiteral("Z-1"), QStringLiteral("Ziegel"), 2, QStringLiteral("Stk"), 90, 20, 180},
                {QStringLiteral("M-1"), QStringLiteral("Mörtel"), 1, QStringLiteral("kg"), 50, 20, 50}};
    }
    // Creates a new e-invoice object for each call, as a print run would meet it. The lines and
    // the VAT group are the same whatever the test stored in the project.
    ERechnungErgebnis erstellen(qint32 satz, const QString& druck, const QString& nummer) {
        auto e = Call02Bas::InitTq4Ext().objekt;
        // An ASSERT cannot stand here because it returns without a value. The failure is recorded
        // and the next statement leaves before the null pointer is used.
        EXPECT_TRUE(e);
        if (!e) return {};
        return e->ErstelleERechnung(projekt, druck, satz, nummer, {{20, 230, 46, 276}}, QStringLiteral("EUR"),
                                    zeilen());
    }
    QString exportPfad(const QString& name) const { return exportOrdner + QLatin1Char('/') + name; }
};

TEST_F(Tq4ExtTest, WritesTheXmlAndTheHybridPdfNamedAfterTheInvoiceAndSaysSo) {
    eigeneAdresse();
    // This registry value takes precedence over the ATU12345678 of the firm's address, and its
    // blanks are removed: the XML below is expected to hold ATU76543210.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("ZkLiefUID"), QStringLiteral("ATU 7654 3210"));
    const qint32 satz = rechnung(QStringLiteral("RE/23:1"), positionen());
    const QString druck = druckDatei();
    const QByteArray gedruckt = zk::test::ReadFile(druck);

    const ERechnungErgebnis r = erstellen(satz, druck, QStringLiteral("RE/23:1"));

    ASSERT_TRUE(r.ok) << r.meldung.toStdString();
    EXPECT_EQ(r.xmlDatei, exportPfad(QStringLiteral("RE_23_1.xml")));  // no trailing blanks
    EXPECT_EQ(r.pdfDatei, exportPfad(QStringLiteral("RE_23_1.pdf")));
    // Said by the caller, not by the writer: the scripted answerer saw no question.
    EXPECT_TRUE(r.meldung.startsWith(QStringLiteral("Die E-Rechnung wurde erstellt")));
    EXPECT_TRUE(r.meldung.contains(r.xmlDatei));
    EXPECT_TRUE(r.meldung.contains(r.pdfDatei));
    // exportDateien lists hidden files as well, so a temporary file left behind would fail this
    // comparison.
    EXPECT_EQ(exportDateien(), (QStringList{QStringLiteral("RE_23_1.pdf"), QStringLiteral("RE_23_1.xml")}));
    EXPECT_EQ(zk::test::ReadFile(druck), gedruckt);  // the printout is only read

    const QByteArray xml = zk::test::ReadFile(r.xmlDatei);
    for (const char* teil :
         {"<ram:ID>RE/23:1</ram:ID>", "<ram:Name>Baumeister Muster GmbH</ram:Name>",
          "<ram:ID schemeID=\"VA\">ATU76543210</ram:ID>", "<ram:Name>Huber Bau OG</ram:Name>",
          "<ram:IBANID>AT611904300234573201</ram:IBANID>", "unitCode=\"KGM\"",
          "<ram:DuePayableAmount>276.00</ram:DuePayableAmount>"})
        EXPECT_TRUE(xml.contains(teil)) << teil;
    const QByteArray pdf = zk::test::ReadFile(r.pdfDatei);
    EXPECT_TRUE(pdf.startsWith("%PDF-1.7"));
    const QString zurueck = path(QStringLiteral("zurueck.xml"));
    // Where pdfdetach is not installed, Ausfuehren returns nothing and the comparison is passed
    // over; the rest of the test needs no outside program.
    if (ERechnungTest::Ausfuehren(QStringLiteral("pdfdetach"), {QStringLiteral("-save"), QStringLiteral("1"),
                                                                QStringLiteral("-o"), zurueck, r.pdfDatei})) {
        EXPECT_EQ(zk::test::ReadFile(zurueck), xml);
    }
}

// Between the print and the e-invoice another desk deletes an invoice in
// front of the printed one (possible with the invoicing law off): the
// e-invoice takes the printed invoice's header wherever it stands now, and
// names a printed invoice that is gone instead of taking its neighbour's.
TEST_F(Tq4ExtTest, AnInvoiceMovedOrDeletedByAnotherDeskAfterThePrintIsFoundByNumberOrNamed) {
    eigeneAdresse();
    for (const char* nr : {"2023-001", "2023-002", "2023-003"})
        rechnung(QString::fromLatin1(nr), positionen());
    // Invoices lie one behind the other from kErsterDokumentSatz on, so the second one written has
    // the next record number.
    const qint32 satz002 = modZk4_01::kErsterDokumentSatz + 1;
    // Deletes a record from a child process, so that it happens as on another desk with its own
    // open files. Expectations in the child would not reach this process; success comes back as
    // the exit code instead.
    const auto loeschen = [&](qint32 satz) {
        zk::test::ForkedDesk platz([&](int, int) {
            bool ok = false;
            {
                // The inner block ends before _exit on purpose: _exit runs no destructors, so the
                // object for the other program has to be gone by then.
                const zk::test::OtherProgram andere;
                QString pfad = projekt + QStringLiteral(".Z5R");
                qint32 weg = satz;
                ok = BIBModul01::DB_Delete(pfad, weg);
            }
            ::_exit(ok ? 0 : 1);
        });
        const int status = platz.stop();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    };
    loeschen(modZk4_01::kErsterDokumentSatz);  // 2023-001: 2023-002 moves in front, 2023-003 to its record
    // satz002 now holds 2023-003. The number passed along must win over the record number, or the
    // neighbour's header would be written.
    const ERechnungErgebnis r = erstellen(satz002, druckDatei(), QStringLiteral("2023-002"));
    ASSERT_TRUE(r.ok) << r.meldung.toStdString();
    EXPECT_TRUE(r.meldung.startsWith(QStringLiteral("Die E-Rechnung wurde erstellt")));
    EXPECT_EQ(r.xmlDatei, exportPfad(QStringLiteral("2023-002.xml")));
    EXPECT_TRUE(zk::test::ReadFile(r.xmlDatei).contains("<ram:ID>2023-002</ram:ID>"));

    loeschen(modZk4_01::kErsterDokumentSatz);  // now 2023-002 itself
    // The first record now holds 2023-003, so the record is readable but the number is found
    // nowhere. That has to be an error.
    const ERechnungErgebnis weg =
        erstellen(modZk4_01::kErsterDokumentSatz, druckDatei(), QStringLiteral("2023-002"));
    EXPECT_FALSE(weg.ok);
    EXPECT_TRUE(weg.meldung.contains(QStringLiteral("Die Rechnung ´2023-002´ ist nicht mehr vorhanden")))
        << weg.meldung.toStdString();
    EXPECT_FALSE(QFileInfo::exists(exportPfad(QStringLiteral("2023-003.xml"))));
}

TEST_F(Tq4ExtTest, StaleFilesAndPlantedLinksAreReplacedNotFollowed) {
    eigeneAdresse();
    const qint32 satz = rechnung(QStringLiteral("2023-001"), positionen());
    const QString fremd = path(QStringLiteral("fremd.txt"));
    zk::test::WriteFile(fremd, "fremd");
    zk::test::WriteFile(exportPfad(QStringLiteral("2023-001.xml")), "alt");
    // The link stands where the PDF will be written and points to a file outside the export
    // folder. Opening that name for writing would overwrite the text of the other file, which is
    // why its content is checked afterwards.
    ASSERT_TRUE(QFile::link(fremd, exportPfad(QStringLiteral("2023-001.pdf"))));

    const ERechnungErgebnis r = erstellen(satz, druckDatei(), QStringLiteral("2023-001"));
    ASSERT_TRUE(r.ok) << r.meldung.toStdString();

    EXPECT_EQ(zk::test::ReadFile(fremd), "fremd");
    EXPECT_FALSE(QFileInfo(exportPfad(QStringLiteral("2023-001.pdf"))).isSymLink());
    EXPECT_TRUE(zk::test::ReadFile(exportPfad(QStringLiteral("2023-001.pdf"))).startsWith("%PDF"));
    EXPECT_TRUE(zk::test::ReadFile(exportPfad(QStringLiteral("2023-001.xml"))).startsWith("<?xml"));
}

// A head text "Leistungszeitraum" whose chain is damaged (its head names the
// positions' chain): the e-invoice is written without the period, and the
// read's messages come back before the writer's own, for the caller to show;
// the writer asks nothing.
TEST_F(Tq4ExtTest, ADamagedHeadTextComesBackWithTheResultToBeShownFirst) {
    eigeneAdresse();
    const qint32 satz = rechnung(QStringLiteral("2023-001"), positionen());
    {
        // In a block of its own so that the channel is closed again before the e-invoice object
        // opens the same file.
        ERechnungTest::Offen k(projekt + QStringLiteral(".Z5R"), 100);
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(k.kanal, satz, b).ok());
        GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(b);
        // Both pointers now lead to the same chain. Reading the head text therefore meets blocks
        // that belong to the positions, which is the damage the read has to report.
        r.PtrTxL = r.PtrPos;
        ASSERT_TRUE(zk::storage::PutRecord(k.kanal, satz, r.toBytes()).ok());
    }

    const ERechnungErgebnis r = erstellen(satz, druckDatei(), QStringLiteral("2023-001"));

    ASSERT_TRUE(r.ok) << r.meldung.toStdString();
    // front() on an empty list is undefined, so the test must stop here if no message came back.
    ASSERT_FALSE(r.vorher.empty());
    EXPECT_TRUE(r.vorher.front().text.contains(QStringLiteral("F002")))
        << r.vorher.front().text.toStdString();
    for (const zk::MessageRequest& m : r.vorher) {
        EXPECT_EQ(m.title, zk::Txt(1110));
        EXPECT_EQ(m.style, zk::MsgStyle::vbCritical);
    }
}

// Every failure names its cause and leaves no file in the export folder.
struct Fehlerfall {
    const char* name;
    // Prepares the project before the invoice is written; empty where the missing preparation is
    // itself the cause, as with no own address.
    std::function<void(Tq4ExtTest&)> vorher;
    // A function and not a string: the table is built before main, and the catalogue is to be
    // asked only when the test runs.
    std::function<QString()> meldung;
    std::function<std::vector<GLTyp::PosSatz>()> positionen = {};  // none: the invoice's usual ones
    qint32 satz = 0;                                               // 0: the invoice's own
    // False keeps the test from writing druck.pdf. The file is then missing, or it is the damaged
    // one that vorher has put there.
    bool druck = true;
};

// The returned function keeps its own copy of aendern, as it is called long after this one has
// returned. eigeneAdresse applies the change last, so a case can clear the VAT number that was set
// just before.
std::function<void(Tq4ExtTest&)> Adresse(std::function<void(ADRV3Cls&)> aendern = {}) {
    return [aendern](Tq4ExtTest& t) { t.eigeneAdresse(aendern); };
}
std::function<QString()> Text(int nummer) {
    return [nummer] { return zk::Txt(nummer); };
}
// Only the pointer is kept, which holds for string literals because they live as long as the
// program.
std::function<QString()> Teil(const char* teil) {
    return [teil] { return QString::fromUtf8(teil); };
}

const Fehlerfall kFehlerfaelle[] = {
    {"NoOwnAddressNamed", {}, Text(96513)},
    {"OwnAddressNotInTheStore",
     [](Tq4ExtTest&) {
         // The store exists but has no address under this name. A failing ASSERT leaves only this
         // lambda, not the test that calls it.
         ADRV3Cls a;
         ASSERT_TRUE(a.OpenADR(100));
         a.EigenerMatch(QStringLiteral("NIEMAND"));
         a.CloseADR();
     },
     Teil("´NIEMAND´")},
    {"NoSellerVatNumber", Adresse([](ADRV3Cls& a) { a.UIDNr(QString()); }), Text(96514)},
    {"NoSellerCountry", Adresse([](ADRV3Cls& a) { a.LndKen(QString()); }), Text(96515)},
    {"NoGrandTotal", Adresse(), Text(96511),
     [] { return std::vector{Position("Z-1", "Ziegel", 2, "Stk", 90)}; }},
    {"TwoGrandTotals", Adresse(), Text(96512),
     [] {
         // Each total follows a position, so the second one is no mere repetition at the end; more
         // than one total leaves open which amount the invoice claims.
         return std::vector{Position("Z-1", "Ziegel", 2, "Stk", 90), Gesamtsumme(),
                            Position("M-1", "Mörtel", 1, "kg", 50), Gesamtsumme()};
     }},
    {"NoInvoiceAtTheRecord", Adresse(), Teil("(Satz 5)"), {}, 5},
    {"NoExportFolder",
     [](Tq4ExtTest& t) {
         t.eigeneAdresse();
         // The setting points to a folder that is not created, while exportOrdner still names the
         // usual one. The test goes on looking there and must find it empty.
         zk::folderSettings().glExpPf = t.datei(QStringLiteral("fehlt/"));
     },
     Teil("fehlt")},
    {"NoPrintout", Adresse(), Teil("druck.pdf"), {}, 0, false},
    {"APrintoutThatIsNoPdf",
     [](Tq4ExtTest& t) {
         t.eigeneAdresse();
         // The header looks like a PDF, so the fault shows only when the file is read as a whole.
         zk::test::WriteFile(t.datei(QStringLiteral("druck.pdf")), "%PDF-1.4 kaputt");
     },
     Teil("kann nicht um die E-Rechnung ergänzt werden"),
     {},
     0,
     false},
    {"ThePdfsNameIsTakenByAFolder",
     [](Tq4ExtTest& t) {
         t.eigeneAdresse();
         // A folder cannot be replaced by a file, so writing the PDF must fail. The XML belongs to
         // the same result and must not be left over either.
         QDir().mkpath(t.exportPfad(QStringLiteral("2023-001.pdf")));
     },
     Teil("2023-001.pdf´ kann nicht geschrieben werden")},
};

// Joins the project fixture with the table: every row runs as a test of its own with a newly set
// up project.
class Tq4ExtFehler : public Tq4ExtTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(Tq4ExtFehler, SaysWhyAndLeavesNoFile) {
    const Fehlerfall& f = GetParam();
    // Must come before rechnung and druckDatei, as it sets up the state in which they run.
    if (f.vorher) f.vorher(*this);
    const qint32 satz = rechnung(QStringLiteral("2023-001"), f.positionen ? f.positionen() : positionen());
    const QString druck = f.druck ? druckDatei() : datei(QStringLiteral("druck.pdf"));
    // A record given without a number is read as it stands.
    const ERechnungErgebnis r =
        erstellen(f.satz ? f.satz : satz, druck, f.satz ? QString() : QStringLiteral("2023-001"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.meldung.startsWith(QStringLiteral("Die E-Rechnung wurde nicht erstellt.")));
    // The opening sentence is the same for all failures; the row supplies the part that tells them
    // apart.
    EXPECT_TRUE(r.meldung.contains(f.meldung())) << r.meldung.toStdString();
    QStringList dateien = exportDateien();
    dateien.removeAll(QStringLiteral("2023-001.pdf"));  // the folder standing there
    EXPECT_TRUE(dateien.isEmpty()) << dateien.join(QLatin1Char(' ')).toStdString();
}

// The row's name becomes part of the test's name, so it may hold only letters and digits and must
// not occur twice.
INSTANTIATE_TEST_SUITE_P(Faelle, Tq4ExtFehler, ::testing::ValuesIn(kFehlerfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tq4ExtTest, NoObjectWithoutAProjectAndAMessageSaysWhy) {
    // SetUp has already named a project, so it has to be taken away again. The refusal then comes
    // from InitTq4Ext itself, with the message beside a null object.
    zk::currentProject().gProjekt.clear();
    const Call02Bas::Tq4ExtObjekt init = Call02Bas::InitTq4Ext();
    EXPECT_FALSE(init.objekt);
    EXPECT_TRUE(init.meldung.startsWith(QStringLiteral("Die E-Rechnung wurde nicht erstellt.")));
    EXPECT_TRUE(init.meldung.contains(zk::Txt(96502)));
}

}  // namespace Tq4ExtTestDetail

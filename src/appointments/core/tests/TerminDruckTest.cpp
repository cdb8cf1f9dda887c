// The appointment form print run over a project: pages per appointment in
// row order, hidden and missing rows, the margins by output, the filing in
// the customer documents, no marked row, cancelled choices, bad templates.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "appointments/core/TerminDruck.h"
#include "appointments/core/tests/TerminTestSupport.h"
#include "base/core/FolderSettings.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/PrintReplay.h"

namespace TerminDruckTestDetail {

using zk::appointments::DruckStand;
using zk::appointments::DruckWahl;
using zk::appointments::TerminDruck;

// The text of each page of `doc` as pdftotext reads it from its PDF,
// blanks simplified; empty when the tool is missing.
QStringList SeitenTexte(const zk::print::PrintDocument& doc, const QString& pdf) {
    // Callers have to accept an empty list: they then check only the page counts and skip the
    // texts.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
    EXPECT_TRUE(zk::print::PrintReplay::WritePdf(doc, pdf));
    QStringList seiten;
    for (size_t p = 1; p <= doc.pages.size(); ++p) {
        QProcess proc;
        // Giving the same page as first and last limits each run to one page, numbered from 1, and
        // "-" sends its text to standard output.
        proc.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"), QString::number(p), pdf,
                    QStringLiteral("-")});
        proc.waitForFinished(20000);
        seiten << QString::fromUtf8(proc.readAllStandardOutput()).simplified();
    }
    return seiten;
}

// Takes the place of screen and printer. It keeps a copy of each document and reports success, so
// a test can count what arrived and on which of the two ways.
class Ausgabe : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(doc);
        return true;
    }
    bool Print(const zk::print::PrintDocument& doc, const zk::print::PrintJob&) override {
        gedruckt.push_back(doc);
        return true;
    }
    std::vector<zk::print::PrintDocument> gezeigt, gedruckt;
};

// Sets up three appointments, a grid with one marked row for each, and a form of two pages. The
// dialogs are replaced by functions that count their calls, and the output by the recorder above,
// so a whole print run passes without a window or a printer.
class TerminDruckTest : public TerminTest::Fixture {
protected:
    void SetUp() override {
        TerminTest::Fixture::SetUp();
        // Folder settings and project switches are reached through global functions, so they are
        // set anew for each test. Filing starts switched off, and ablageAn() turns it on where it
        // is needed.
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        zk::folderSettings().glTmpPf = folder();
        zk::currentProject().gDokuSysAktiv = false;
        for (int i = 1; i <= 3; ++i) {
            GLTyp::TerminKopf t;
            // Each appointment has its own customer, so a filed document shows by its folder which
            // appointment it came from.
            t.KdNr = QStringLiteral("KUNDE%1").arg(i);
            t.TErl = QStringLiteral("Erlediger%1").arg(i);
            t.ADat = 16800 + i;
            termin(QStringLiteral("T000%1").arg(i), t);
        }
        liste.setMaxCols(11);
        liste.setMaxRows(3);
        for (int i = 1; i <= 3; ++i) {
            // The row text is the only link to the record, here padded to ten characters.
            liste.setText(1, i, QStringLiteral("T000%1").arg(i).leftJustified(10));
            liste.setMarked(i, true);
        }
        // A plain-text form of two pages: a page break fills the first.
        QByteArray text = "Termin <NR> fuer <BNUMMER>\n";
        // With the first and last line this makes 82 lines, more than one page and less than two.
        // Both ends carry the number, so each page tells its appointment.
        for (int i = 0; i < 80; ++i) text += "Zeile\n";
        text += "Ende <NR>\n";
        formular = path(QStringLiteral("Termin.AFT"));
        zk::test::WriteFile(formular, text);
    }
    // Builds the dialog functions for one run. An empty `datei` means the form choice was
    // cancelled, `ausgabeOk` false means the output choice was, and `vorschau` selects screen or
    // printer. The functions hold `this`, so they must not outlive the fixture.
    zk::appointments::DruckDialoge dialoge(std::optional<QString> datei, bool ausgabeOk = true,
                                           bool vorschau = true) {
        zk::appointments::DruckDialoge d;
        d.formular = [this, datei] {
            ++formularGefragt;
            return datei;
        };
        d.ausgabe = [this, ausgabeOk, vorschau](DruckWahl& w, bool ohneDrucker) {
            ++ausgabeGefragt;
            ohneDruckerGefragt = ohneDrucker;
            w.Vorschau = vorschau;
            return ausgabeOk;
        };
        return d;
    }
    // Lists the filed documents as "folder/file", one folder level deep. Without the target folder
    // the list is simply empty.
    QStringList abgelegt() {
        QStringList dateien;
        QDir ziel(folder() + QStringLiteral("/Ablage"));
        for (const QString& ordner : ziel.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const QString& f : QDir(ziel.filePath(ordner)).entryList(QDir::Files))
                dateien << ordner + QLatin1Char('/') + f;
        return dateien;
    }
    void ablageAn() {
        zk::currentProject().gDokuSysAktiv = true;
        zk::currentProject().gDokuSysZielordner = folder() + QStringLiteral("/Ablage");
        QDir().mkpath(zk::currentProject().gDokuSysZielordner);
    }
    zk::grid::GridModel liste;
    QString formular;
    int formularGefragt = 0, ausgabeGefragt = 0;
    bool ohneDruckerGefragt = false;
    // Keeps the recorder in the output slot for the life of the fixture, so the print run finds it
    // without being handed it.
    zk::print::PrintOutputSlot::Scope<Ausgabe> ausgabe;
};

TEST_F(TerminDruckTest, ThreeAppointmentsOfATwoPageFormGiveSixPagesInRowOrder) {
    // Two lists work together here: `l` opens the project's records, while the grid `liste` says
    // which rows are marked and in which order.
    TerminTest::Liste l(projekt);
    TerminDruck druck(l.d, liste, dialoge(formular));
    DruckWahl wahl;
    zk::docprint::Zk4DruckenCls dc;
    // With true and 0 the run covers all marked rows and puts out one document at its end. The
    // hand-over test passes false with 1 for the first appointment and 2 for each following one.
    ASSERT_EQ(druck.TerminFormularDrucken(true, 0, wahl, dc), DruckStand::Gedruckt);
    ASSERT_EQ(ausgabe->gezeigt.size(), 1u) << "one document on the screen";
    const zk::print::PrintDocument& doc = ausgabe->gezeigt[0];
    ASSERT_EQ(doc.pages.size(), 6u);
    const QStringList texte = SeitenTexte(doc, path(QStringLiteral("druck.pdf")));
    // Each appointment owns two pages: i = 0 checks pages 0 and 1, i = 2 checks pages 4 and 5.
    for (int i = 0; i < texte.size() / 2; ++i) {
        SCOPED_TRACE(i);
        const QString nr = QStringLiteral("T000%1").arg(i + 1);
        EXPECT_TRUE(texte[2 * i].startsWith(QStringLiteral("Termin ") + nr + QStringLiteral(" fuer KUNDE")))
            << "each appointment from a page of its own: " << texte[2 * i].left(40).toStdString();
        EXPECT_TRUE(texte[2 * i + 1].contains(QStringLiteral("Ende ") + nr));
        EXPECT_FALSE(texte[2 * i + 1].contains(QStringLiteral("Termin "))) << "no line drawn twice";
    }
    // The chosen form is handed back in `wahl`, where a following call can find it.
    EXPECT_EQ(wahl.FormularDatei, formular);
    EXPECT_TRUE(abgelegt().isEmpty()) << "the link is off";
}

TEST_F(TerminDruckTest, HiddenMissingAndUnmarkedRowsArePassedOver) {
    // Each row fails for a reason of its own: row 1 is marked but hidden, row 2 is visible but
    // unmarked, and row 4 is marked but has no record. Row 3 remains, with its two pages.
    liste.setRowHidden(1, true);
    liste.setMarked(2, false);
    liste.setMaxRows(4);
    liste.setText(1, 4, QStringLiteral("T0009   "));
    liste.setMarked(4, true);
    TerminTest::Liste l(projekt);
    TerminDruck druck(l.d, liste, dialoge(formular));
    DruckWahl wahl;
    zk::docprint::Zk4DruckenCls dc;
    // A number without a record is reported and passed over. The run still ends as Gedruckt.
    ui().expectMessage(QStringLiteral("´T0009"));
    ASSERT_EQ(druck.TerminFormularDrucken(true, 0, wahl, dc), DruckStand::Gedruckt);
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe->gezeigt.size(), 1u);
    ASSERT_EQ(ausgabe->gezeigt[0].pages.size(), 2u) << "only T0003";
    const QStringList texte = SeitenTexte(ausgabe->gezeigt[0], path(QStringLiteral("druck.pdf")));
    if (!texte.isEmpty()) {
        EXPECT_TRUE(texte[0].startsWith(QStringLiteral("Termin T0003")));
    }
}

TEST_F(TerminDruckTest, NoMarkedAppointmentStartsNoDocumentAndFilesNothing) {
    // Filing is switched on here so that the empty folder below proves something.
    ablageAn();
    for (int r = 1; r <= 3; ++r) liste.setMarked(r, false);
    TerminTest::Liste l(projekt);
    TerminDruck druck(l.d, liste, dialoge(formular));
    DruckWahl wahl;
    zk::docprint::Zk4DruckenCls dc;
    EXPECT_EQ(druck.TerminFormularDrucken(true, 0, wahl, dc), DruckStand::KeinTermin);
    EXPECT_TRUE(ausgabe->gezeigt.empty());
    EXPECT_TRUE(abgelegt().isEmpty());
}

TEST_F(TerminDruckTest, ThePrinterTakesOtherMargins) {
    TerminTest::Liste l(projekt);
    TerminDruck druck(l.d, liste, dialoge(formular, true, false));
    DruckWahl wahl;
    zk::docprint::Zk4DruckenCls dc;
    ASSERT_EQ(druck.TerminFormularDrucken(true, 0, wahl, dc), DruckStand::Gedruckt);
    ASSERT_EQ(ausgabe->gedruckt.size(), 1u) << "to the printer";
    // RaenderVon is asked directly for both values of its flag, since the recorded document above
    // only shows which output was reached.
    EXPECT_EQ(zk::appointments::RaenderVon(true).links, 90);
    EXPECT_EQ(zk::appointments::RaenderVon(false).rechts, 170);
}

TEST_F(TerminDruckTest, WithTheLinkOnASinglePrintIsFiledAndTwoAreNot) {
    ablageAn();
    TerminTest::Liste l(projekt);
    {
        TerminDruck druck(l.d, liste, dialoge(formular));
        DruckWahl wahl;
        zk::docprint::Zk4DruckenCls dc;
        // Three marked rows together with filing bring this message. The run still prints, but
        // nothing reaches the customer folders.
        ui().expectMessage(QStringLiteral("Bei einem Mehrfachausdruck"));
        ASSERT_EQ(druck.TerminFormularDrucken(true, 0, wahl, dc), DruckStand::Gedruckt);
        ui().verifyAllUsed();
        EXPECT_TRUE(ohneDruckerGefragt) << "the printer button hidden";
        EXPECT_TRUE(abgelegt().isEmpty());
    }
    // Only row 2 stays marked, which makes it a single print, filed under its customer KUNDE2.
    liste.setMarked(1, false);
    liste.setMarked(3, false);
    TerminDruck druck(l.d, liste, dialoge(formular));
    DruckWahl wahl;
    zk::docprint::Zk4DruckenCls dc;
    ASSERT_EQ(druck.TerminFormularDrucken(true, 0, wahl, dc), DruckStand::Gedruckt);
    EXPECT_EQ(abgelegt().size(), 1);
    EXPECT_TRUE(abgelegt().value(0).startsWith(QStringLiteral("KUNDE2/")));
}

TEST_F(TerminDruckTest, AHandOverAsksOnceAndFilesEachAppointment) {
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link);
        // The pass with the link on leaves three files behind. Without clearing them, the second
        // pass could not show that it files none.
        QDir(folder() + QStringLiteral("/Ablage")).removeRecursively();
        if (link)
            ablageAn();
        else
            zk::currentProject().gDokuSysAktiv = false;
        // The counters belong to the fixture and would otherwise add up over both passes.
        formularGefragt = ausgabeGefragt = 0;
        TerminTest::Liste l(projekt);
        TerminDruck druck(l.d, liste, dialoge(formular));
        DruckWahl wahl;
        // The loop deletes the form after the first appointment, so its content is kept here and
        // written back for the next pass.
        const QByteArray vorlage = zk::test::ReadFile(formular);
        for (int r = 1; r <= 3; ++r) {
            // Exactly one row is marked per call: r = 2 marks row 2 and clears 1 and 3.
            for (int m = 1; m <= 3; ++m) liste.setMarked(m, m == r);
            zk::docprint::Zk4DruckenCls dc;
            // `wahl` lives outside the loop and carries the answers and the form from the first
            // call to the others, while the print class is new each time.
            EXPECT_EQ(druck.TerminFormularDrucken(false, r == 1 ? 1 : 2, wahl, dc), DruckStand::Gedruckt);
            // Read at the first appointment only: the others need the file no more.
            QFile::remove(formular);
        }
        zk::test::WriteFile(formular, vorlage);
        // Three calls but one question each: only the call with 1 opens the dialogs.
        EXPECT_EQ(formularGefragt, 1);
        EXPECT_EQ(ausgabeGefragt, 1);
        EXPECT_TRUE(ausgabe->gezeigt.empty()) << "kept, not shown";
        EXPECT_EQ(abgelegt().size(), link ? 3 : 0);
    }
}

TEST_F(TerminDruckTest, CancelledChoicesAndBadTemplatesMakeNothing) {
    TerminTest::Liste l(projekt);
    zk::docprint::Zk4DruckenCls dc;
    {
        DruckWahl wahl;
        // The first case cancels the form choice, the next one accepts a form and cancels the
        // output choice. Both have to end the same way.
        EXPECT_EQ(TerminDruck(l.d, liste, dialoge(std::nullopt)).TerminFormularDrucken(true, 0, wahl, dc),
                  DruckStand::Abgebrochen);
        EXPECT_EQ(TerminDruck(l.d, liste, dialoge(formular, false)).TerminFormularDrucken(true, 0, wahl, dc),
                  DruckStand::Abgebrochen);
        // The first of a hand-over cancelled: the following ones have no template.
        EXPECT_EQ(TerminDruck(l.d, liste, dialoge(formular)).TerminFormularDrucken(false, 2, wahl, dc),
                  DruckStand::Abgebrochen);
    }
    const QString kaputt = path(QStringLiteral("kaputt.AFT"));
    // The text stops inside a character escape, with two groups still open.
    zk::test::WriteFile(kaputt, "{\\rtf1 {\\b <NR> \\'");
    struct Fall {
        const char* name;
        QString datei;
        const char* meldung;
        DruckStand stand;
    };
    const Fall faelle[] = {
        {"missing", path(QStringLiteral("fehlt.AFT")), "nicht gefunden", DruckStand::FormularFehler},
        {"broken RTF", kaputt, nullptr, DruckStand::Gedruckt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DruckWahl wahl;
        // A null message means that the case has to pass without any message.
        if (f.meldung) ui().expectMessage(QString::fromLatin1(f.meldung));
        EXPECT_EQ(TerminDruck(l.d, liste, dialoge(f.datei)).TerminFormularDrucken(true, 0, wahl, dc),
                  f.stand);
        ui().verifyAllUsed();
    }
    EXPECT_EQ(ausgabe->gezeigt.size(), 1u) << "only the broken form printed, as far as it reads";
}

// Records from elsewhere: a note chain of another kind, one beyond the end
// of the file, states and day numbers out of range. The storage layer says
// the chains are damaged; each appointment prints what can be read, with
// empty values for the rest, and the run goes on.
TEST_F(TerminDruckTest, DamagedNotesAndValuesOutOfRangePrintWhatCanBeRead) {
    qint32 fremd = 0;
    {
        TerminTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
        QStringList zeilen{QString(), QStringLiteral("ein Langtext")};
        QList<qint32> bloecke(3, 0);
        qint16 n = 1;
        qint32 hoechster = f.letzter;
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(
            2, QString(), zk::appointments::kNotizBreite, QStringLiteral("t"),
            BIBModul01::PadRight(QStringLiteral("T0001"), 10), f.kanal, hoechster, zeilen, bloecke, n));
        fremd = bloecke.at(1);
    }
    const struct {
        const char* nr;
        qint32 kette;
        qint16 status;
        // T0001 points to an existing chain of the wrong kind and has a state above the list.
        // T0002 points past the end of the file and has a state below it. Both days are out of
        // range.
        qint32 tag;
    } faelle[] = {{"T0001", fremd, 77, 50000}, {"T0002", 100000, -1, 9999999}};
    {
        TerminTest::Datei k(projekt + QStringLiteral(".Z5T"), 100);
        for (const auto& f : faelle) {
            const qint32 r = suchen(QString::fromLatin1(f.nr));
            ASSERT_GT(r, 0);
            GLTyp::TerminKopf t = satz(r);
            t.PtrTxU = f.kette;
            t.BStatus = f.status;
            t.VStatus = f.status;
            t.TDat = f.tag;
            // Written straight to storage, because such values are meant to look like records that
            // did not come from this list's commands.
            ASSERT_TRUE(zk::storage::PutRecord(k.kanal, r, t.toBytes()).ok());
        }
    }
    // Both damaged notes bring a message, and neither ends the run.
    ui().expectMessage(QStringLiteral("F002"));
    ui().expectMessage(QStringLiteral("F004"));
    // Bars separate the six fields, so the printed line can be split again and each value checked
    // by its position.
    zk::test::WriteFile(formular, "<NR>|<BSTATUS>|<VSTATUS>|<TDAT>|<ANMERKUNG>|Ende\n");
    // T0003 is undamaged and left out, so page p belongs to entry p of the table.
    liste.setMarked(3, false);
    TerminTest::Liste l(projekt);
    TerminDruck druck(l.d, liste, dialoge(formular));
    DruckWahl wahl;
    zk::docprint::Zk4DruckenCls dc;
    ASSERT_EQ(druck.TerminFormularDrucken(true, 0, wahl, dc), DruckStand::Gedruckt);
    ui().verifyAllUsed();
    ASSERT_EQ(ausgabe->gezeigt.size(), 1u);
    const zk::print::PrintDocument& doc = ausgabe->gezeigt[0];
    ASSERT_EQ(doc.pages.size(), 2u) << "both appointments printed";
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        // The text is collected from the drawn items and not from a PDF, so this check also runs
        // where pdftotext is missing.
        QString text;
        for (const zk::print::PrintItem& item : doc.pages[p].items)
            if (item.kind == zk::print::ItemKind::RichText) text += item.text;
        const QStringList teile = text.trimmed().split(u'|');
        ASSERT_EQ(teile.size(), 6) << text.toStdString();
        EXPECT_EQ(teile[0], QString::fromLatin1(faelle[p].nr));
        EXPECT_TRUE(teile[1].trimmed().isEmpty()) << "a state outside the list prints nothing";
        EXPECT_TRUE(teile[2].trimmed().isEmpty());
        // Trimmed first, since a day out of range may come as blanks: the form test expects ten of
        // them for day 50000.
        EXPECT_TRUE(teile[3].trimmed().isEmpty()) << teile[3].toStdString();
        EXPECT_FALSE(teile[4].contains(QStringLiteral("Langtext"))) << "a chain of another kind";
        // The last field shows that the line was filled to its end after the bad values.
        EXPECT_EQ(teile[5], QStringLiteral("Ende"));
    }
}

}  // namespace TerminDruckTestDetail

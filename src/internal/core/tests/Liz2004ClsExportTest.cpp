// The module table and the change list, read back from the text file as
// bytes and from the workbook with an independent reader.
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/workbook/tests/OpenpyxlRead.h"
#include "grid/core/GridModel.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizExportDatei.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "testsupport/Fixture.h"

namespace Liz2004ClsExportTestDetail {

using LizenzTest::Mit;
using LizenzTest::Modul;

// Builds the same small stock for each test in a fixture folder: four customers, three addresses
// with contact persons, four invoices. The customers differ so that each rule has a case: AAA
// mixes blank, maintained and unmaintained lines, BBB holds none of the chosen modules, CCC holds
// one of them, and DDD has the same line as CCC but no address. Tests export through exportieren()
// and then read back the file it names.
class LizExport : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::currentProject().gProjekt = path(QStringLiteral("PRJ"));
        // The factor counts only in an export by value: the 2 licences of WS01FI give 2 x 2.5 = 5
        // there, but stay 2 in an export by count.
        const auto ffliz = [](GLTyp::LizZeileSatz& z) { z.ffliz = 2.5; };
        // The blank second line of AAA would cut the list short if a reader stopped at the first
        // gap. 17A stands there twice, 1 maintained and 2 not, so its sum tells the filters apart:
        // 3 over all lines, 1 over the maintained ones.
        LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")),
                            {{QStringLiteral("AAA"),
                              {Modul("WS04PF005", 2, 0), Modul("", 0, 0), Modul("WS04PF010", 1, 0, "", " "),
                               Modul("WS04PF020", 7, 0), Mit(Modul("WS01FI", 2, 0), ffliz),
                               Modul("17A", 1, 0), Modul("17A", 2, 0, "", " ")},
                              QStringLiteral("VP01")},
                             {QStringLiteral("BBB"), {Modul("WS09", 1, 0)}},
                             {QStringLiteral("CCC"), {Modul("17A", 4, 0)}},
                             {QStringLiteral("DDD"), {Modul("17A", 4, 0)}}});
        // DDD is left out here, which is what keeps it out of the exports. BBB and CCC get no
        // e-mail, so one shown for CCC can only come from its contact person.
        LizenzTest::Adressen(
            {{QStringLiteral("AAA"), QStringLiteral("Alpha"), QStringLiteral("info@alpha.at"), {}},
             {QStringLiteral("BBB"), QStringLiteral("Beta"), QString(), {}},
             {QStringLiteral("CCC"), QStringLiteral("Gamma"), QString(), {}}});
        // The first person has no salutation and must be passed over for the second. Eva in turn
        // has no e-mail, so the column has to fall back on that of the address.
        personen(QStringLiteral("AAA"),
                 {{"", "Ohne", "Anrede", "m", "", ""}, {"FRAU", "Eva", "Alp", "w", "EDV", ""}});
        personen(QStringLiteral("BBB"), {{"Herr", "Bert", "Beta", "m", "Einkauf", "b@beta.at"}});
        personen(QStringLiteral("CCC"), {{"Herr Dr.", "Carl", "Gamm", "m", "", "c@gamma.at"}});
        // The open amount of AAA is (100 - 30) + (50 - 60) = 60, with the overpaid R2 keeping its
        // minus sign. R3 and R4 differ from these in their last fields and must not count; they
        // would add 500 and 700.
        LizenzTest::Rechnungen({{QStringLiteral("R1"), QStringLiteral("AAA"), 0, {}, 100, 30, -1},
                                {QStringLiteral("R2"), QStringLiteral("AAA"), 0, {}, 50, 60, -1},
                                {QStringLiteral("R3"), QStringLiteral("AAA"), 0, {}, 500, 0, 0},
                                {QStringLiteral("R4"), QStringLiteral("AAA"), 0, {}, 700, 0, -1, true}});
    }
    // Contact persons: salutation, first name, surname, sex, department, e-mail.
    void personen(const QString& match, const QList<std::array<const char*, 6>>& p) {
        // A failed ASSERT inside the lambda leaves only the lambda. As this runs within SetUp(),
        // the fatal failure still keeps the test body from starting.
        LizenzTest::AdresseAendern(match, [&](ADRV3Cls& a) {
            qint16 k = 0;
            a.GetAnspPers(k);
            for (int i = 1; i <= p.size(); ++i) {
                // Persons are numbered from 1, the list from 0.
                const auto& f = p.at(i - 1);
                ASSERT_TRUE(a.apAnr(i, QString::fromLatin1(f[0])) && a.apNam1(i, QString::fromLatin1(f[1])) &&
                            a.apNam2(i, QString::fromLatin1(f[2])) && a.apSex(i, QString::fromLatin1(f[3])) &&
                            a.apAbt(i, QString::fromLatin1(f[4])) && a.ApEmail(i, QString::fromLatin1(f[5])));
            }
            ASSERT_TRUE(a.PutAnspPers());
        });
    }
    // The rows of a text export, each cell without its apostrophes.
    QList<QStringList> text(const QString& datei) {
        // The bytes are checked before decoding, so a last row without its line end is noticed;
        // the split below would hide that.
        const QByteArray b = zk::test::ReadFile(datei);
        EXPECT_TRUE(b.endsWith("\r\n"));
        QList<QStringList> rows;
        // The closing line end would yield an empty last part, which SkipEmptyParts drops. Without
        // it each export would seem to have one more row.
        for (const QString& zeile : zk::FromAnsi(b).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            QStringList zellen;
            // Splitting at each TAB works because the export turns a TAB inside a value into a
            // blank. Doubled apostrophes within a cell are left doubled.
            for (const QString& z : zeile.split(u'\t')) {
                EXPECT_TRUE(z.startsWith(u'\'') && z.endsWith(u'\'')) << z.toStdString();
                // An empty cell is two apostrophes, size 2, and so becomes an empty string.
                zellen << z.mid(1, z.size() - 2);
            }
            rows << zellen;
        }
        return rows;
    }
    // `xls` goes in as the wish for a workbook and comes back as what was really written. The file
    // name is passed without an ending, and the export puts the full name in its place, which is
    // returned.
    QString exportieren(const QString& modAusw, int wartung, int modul, bool& xls, bool nachWert = false) {
        Liz2004Cls liz;
        EXPECT_TRUE(liz.OpenLizenz());
        zk::grid::GridModel ss;
        QString datei = path(QStringLiteral("export"));
        // The licence files are closed again before the caller reads the result, and each call
        // starts with a new grid, so two exports in one test share no rows.
        liz.Export_LizenzModulFilter(modAusw, 2, wartung, modul, ss, datei, xls, nachWert);
        liz.CloseLizenz();
        return datei;
    }
};

TEST_F(LizExport, TheModuleTableAsText) {
    bool xls = false;
    // A module number counts only when a "|" closes it, hence the list without a last "|" loses
    // its final entry.
    const QString datei = exportieren(QStringLiteral("WS04PF005|WS04PF010|WS01FI|17A|WS09X"), 0, 0, xls);
    EXPECT_EQ(datei, path(QStringLiteral("export.txt")));
    const QList<QStringList> rows = text(datei);
    ASSERT_EQ(rows.size(), 3) << "BBB holds no chosen module, DDD has no address";
    // Twenty fixed columns, 0 to 19, come before the module columns. The headings keep five
    // characters of the number, so WS04PF005 and WS04PF010 share the one column WS04P.
    EXPECT_EQ(rows.at(0).mid(13),
              (QStringList{"AP Anrede 1", "AP Anrede 2", "AP Name 1", "AP Name 2", "AP Geschlecht",
                           "AP Abteilung", "AP E-Mail", "WS04P", "WS01F", "17A"}))
        << "WS09X is not taken: no \"|\" follows it";
    const QStringList a = rows.at(1);
    EXPECT_EQ(a.mid(0, 4), (QStringList{"AAA", "", "VP01", "60"})) << "the signed open amount";
    EXPECT_EQ(a.at(5), QStringLiteral("Alpha"));
    QStringList person;
    // The cells are trimmed, so the comparison does not depend on padding.
    for (const QString& t : a.mid(12, 8)) person << t.trimmed();
    EXPECT_EQ(person, (QStringList{"FRAU", "Frau", "Frau", "Eva", "Alp", "w", "EDV", "info@alpha.at"}))
        << "the first person with a salutation; its department kept, the address's e-mail";
    // The 20 works out as 2 x 5 + 1 x 10 from WS04PF005 and WS04PF010. 17A gives 1 + 2 = 3, as
    // unmaintained lines count when the maintenance filter is 0.
    EXPECT_EQ(a.mid(20), (QStringList{"20", "2", "3"})) << "by count; the unchosen WS04PF020 adds nothing";
    const QStringList c = rows.at(2);
    EXPECT_EQ(c.at(0), QStringLiteral("CCC"));
    EXPECT_EQ(c.at(3), QString()) << "no invoices";
    EXPECT_EQ(c.mid(13, 2), (QStringList{"Herr Dr.", "Herrn Dr."}));
    EXPECT_EQ(c.at(19), QStringLiteral("c@gamma.at"));
    // BBB is skipped between AAA and CCC, so amounts left over from an earlier customer would show
    // up in these empty cells.
    EXPECT_EQ(c.mid(20), (QStringList{"", "", "4"})) << "nothing of BBB before it";
    EXPECT_TRUE(zk::test::ReadFile(zk::intern::ExportLog(QStringLiteral("Lizenz_Export.log")))
                    .contains(datei.toUtf8()));
}

TEST_F(LizExport, TheModuleTableAsAWorkbookByValue) {
    bool xls = true;
    const QString datei = exportieren(QStringLiteral("WS04PF005|WS04PF010|WS01FI|17A|"), 1, 0, xls, true);
    EXPECT_EQ(datei, path(QStringLiteral("export.xlsx")));
    QJsonArray sheets;
    QString problem;
    ASSERT_TRUE(zk::test::ReadWithOpenpyxl(datei, sheets, problem)) << problem.toStdString();
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets.at(0)[QStringLiteral("name")].toString(), QStringLiteral("Lizenzen"));
    const QJsonArray rows = sheets.at(0)[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 3);
    // Row 0 is the heading and columns count from 0, as in the text export. Reading the raw value
    // keeps the cell's type visible.
    const auto v = [&](int r, int c) -> QJsonValue {
        return rows.at(r).toArray().at(c).toObject()[QStringLiteral("v")];
    };
    EXPECT_EQ(v(0, 20).toString(), QStringLiteral("WS04P"));
    // WS04PF010 is unmaintained and drops out here, which leaves WS04PF005 alone in the shared
    // column.
    EXPECT_DOUBLE_EQ(v(1, 20).toDouble(), 2.0) << "maintained lines only: 2 x the F005 value 1";
    EXPECT_DOUBLE_EQ(v(1, 21).toDouble(), 5.0) << "2 x the price factor 2.5";
    EXPECT_DOUBLE_EQ(v(1, 22).toDouble(), 1.0) << "the unmaintained 17A line left out";
    EXPECT_EQ(v(1, 3).toString(), QStringLiteral("60"));
}

TEST_F(LizExport, TheCriteriaOfModulesAndMaintenance) {
    struct Fall {
        const char* was;
        int wartung, modul;
        QStringList matches;
    };
    // AAA is the one customer with both modules, which decides the case "all of them", and also
    // the one with unmaintained lines among them. The last two cases match nobody.
    for (const Fall& f : {Fall{"one of the modules", 0, 0, {"AAA", "CCC"}},
                          Fall{"all of them", 0, 1, {"AAA"}}, Fall{"unmaintained lines", 2, 0, {"AAA"}},
                          Fall{"the blocking list", 3, 0, {}}, Fall{"the special case", 4, 1, {}}}) {
        bool xls = false;
        // An export onto an existing file asks the user first, and no such question is expected
        // here.
        QFile::remove(path(QStringLiteral("export.txt")));  // each case into a new file
        const QList<QStringList> rows =
            text(exportieren(QStringLiteral("WS04PF010|17A|"), f.wartung, f.modul, xls));
        QStringList matches;
        for (int r = 1; r < rows.size(); ++r) matches << rows.at(r).at(0);
        EXPECT_EQ(matches, f.matches) << f.was;
        // The heading row, 20 fixed and 2 module columns, is written even when no customer
        // matches. value(0) gives an empty list if the row is missing, so the check fails instead
        // of reading out of range.
        EXPECT_EQ(rows.value(0).size(), 22) << f.was;
    }
}

TEST_F(LizExport, MoreThan255ColumnsGoIntoATextFile) {
    QString modAusw;
    // 236 modules and the 20 fixed columns make 256, one more than a workbook may take. M0 to M235
    // differ within their first five characters, so each gets a column of its own.
    for (int i = 0; i < 236; ++i) modAusw += QStringLiteral("M%1|").arg(i);
    bool xls = true;
    ui().expectMessage(QStringLiteral("Es sind zu viele Spalten ausgewählt für eine Excel Datei"));
    const QString datei = exportieren(modAusw, 0, 0, xls);
    EXPECT_FALSE(xls);
    EXPECT_EQ(datei, path(QStringLiteral("export.txt")));
    const QList<QStringList> rows = text(datei);
    ASSERT_EQ(rows.size(), 1) << "no customer holds them";
    EXPECT_EQ(rows.at(0).size(), 256);
    // Dropping the last module with its "|" leaves 235 + 20 = 255 columns. `xls` has to be set
    // again, because the first export turned it off.
    modAusw.chop(QStringLiteral("M235|").size());
    xls = true;
    EXPECT_EQ(exportieren(modAusw, 0, 0, xls), path(QStringLiteral("export.xlsx"))) << "255 columns fit";
}

TEST_F(LizExport, TheChangeListAndTheTextRules) {
    {
        // The dates are written and the files closed in a block of their own, so the export below
        // has to find them on disk.
        Liz2004Cls liz;
        ASSERT_TRUE(liz.OpenLizenz());
        qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("AAA"));
        ASSERT_TRUE(liz.GetLizenz(n));
        liz.InstDatum(1, 100);
        liz.InstDatum(2, 300);  // a blank line counts too
        liz.LastEditD(5, 200);
        ASSERT_TRUE(liz.PutLizenz(n));
        liz.CloseLizenz();
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("AAA");
        qint32 s = a.SucheADR(m);
        a.GetADR(s);
        // One value with both characters that need treatment: the apostrophe closes a cell and the
        // TAB separates two.
        a.ReMatch(QStringLiteral("O'Neil\tX"));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    zk::test::WriteFile(path(QStringLiteral("liste.txt")),
                        "alt, länger als die neue Datei ...................");
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    zk::grid::GridModel ss;
    // "liste" given, "liste.txt" there: kept on "Nein", replaced on "Ja".
    const QByteArray alt = zk::test::ReadFile(path(QStringLiteral("liste.txt")));
    QString datei = path(QStringLiteral("liste"));
    bool xls = false;
    ui().expectMessage(QStringLiteral("liste.txt´ gibt es bereits"), zk::MsgAnswer::vbNo);
    liz.Export_LizenzAenderung(ss, datei, xls);
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("liste.txt"))), alt);
    // The name is given without its ending again, since the export writes the full name back into
    // `datei`. The read after the second export relies on that.
    datei = path(QStringLiteral("liste"));
    ui().expectMessage(QStringLiteral("liste.txt´ gibt es bereits"), zk::MsgAnswer::vbYes);
    liz.Export_LizenzAenderung(ss, datei, xls);
    liz.CloseLizenz();
    // Both questions must really have been asked; an export that overwrote silently would leave
    // one unused.
    ui().verifyAllUsed();
    const QByteArray b = zk::test::ReadFile(datei);
    // Compared byte for byte, so order, line ends and empty cells count too. BBB and CCC carry no
    // dates and still get a row, while DDD is absent.
    EXPECT_EQ(b, QByteArray("'MATCH'\t'RE-MATCH'\t'INSTALL'\t'AENDERUNG'\r\n"
                            "'AAA'\t'O''Neil X'\t'") +
                     BIBModul01::NumToDate(300).toLatin1() + "'\t'" + BIBModul01::NumToDate(200).toLatin1() +
                     "'\r\n'BBB'\t''\t''\t''\r\n'CCC'\t''\t''\t''\r\n")
        << "replaced whole; an apostrophe doubled, a TAB a blank";
    EXPECT_TRUE(zk::test::ReadFile(zk::intern::ExportLog(QStringLiteral("Aenderung_Export.log")))
                    .contains("liste.txt"));
}

}  // namespace Liz2004ClsExportTestDetail

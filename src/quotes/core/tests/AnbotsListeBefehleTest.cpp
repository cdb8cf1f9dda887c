// The other commands of the quote list: write protection of the marked rows,
// the preconditions of the header and positions commands, the CRM stage
// update after a header edit, the Excel export and the change of project.
#include <QDir>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/core/ProgramModes.h"
#include "base/storage/ChainTexts.h"
#include "crm/core/CrmVerbindung.h"
#include "documents/core/DokumentListeRegeln.h"
#include "grid/core/GridExport.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/WaehrungPruefen.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "quotes/core/tests/AnbotsTestSupport.h"

namespace AnbotsListeBefehleTestDetail {

using zk::quotes::AnbotsBefehle;
using zk::quotes::ListenZeile;

// Each test builds its quotes with quote(), runs a command through an AnbotsBefehle over a list
// opened on the same project, and then reads the file again, so the assertions see what was stored
// and not what the list holds in memory.
class AnbotsListe : public AnbotsTest::Fixture {
protected:
    // Adds quote `nr` with the lock field `lock`, then patches its status in the stored record.
    // Records are kept in key order from record 6 on, so a quote with a lower number pushes the
    // later ones up by one.
    void quote(const QString& nr, const QByteArray& lock = "", qint16 stat = 0) {
        UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
        const qint32 satz = p.dokument(nr, 1, lock);
        QByteArray b = p.satz(satz);
        // The status is the two-byte integer at offset 388 of the header. Replacing two bytes by
        // two keeps the record length, so the fields behind it stay where they are.
        b.replace(388, 2, zk::MKI(stat));
        EXPECT_TRUE(zk::storage::PutRecord(p.kopf, satz, b).ok());
    }
    // The lock field is compared without its padding, so a free quote gives an empty string.
    QString lock(const QString& nr) { return kopf(suchen(nr)).Lock.trimmed(); }
};

// Both commands run over the same three rows, of which just the middle one is marked. The lock of
// 0002 decides the outcome: a free or own lock gives way, another user's lock stays and is
// reported.
TEST_F(AnbotsListe, WriteProtectionOnAndOffForTheMarkedRows) {
    struct Fall {
        const char* name;
        bool ein;
        QByteArray lock;  // of the marked quote 0002
        const char* meldung;
        QString danach;
    };
    // A null message means that the command has to finish silently. In the case "on, held by
    // another user" the lock MAX is not overwritten by the asterisks: the user sees who is
    // editing, and 0002 still reads MAX afterwards.
    const Fall faelle[] = {
        {"on, free", true, "", nullptr, QStringLiteral("******")},
        {"on, own lock", true, "ICH", nullptr, QStringLiteral("******")},
        {"on, protected already", true, "******", "Satz ist schreibgeschützt!", QStringLiteral("******")},
        {"on, held by another user", true, "MAX", "´MAX´ bearbeitet", QStringLiteral("MAX")},
        {"off, protected", false, "******", nullptr, QString()},
        {"off, own lock", false, "ICH", nullptr, QString()},
        {"off, held by another user", false, "MAX", "´MAX´ bearbeitet", QStringLiteral("MAX")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case starts from a new quote file. Without this the quotes of the case before,
        // with the locks it left, would still be there when the same numbers are inserted again.
        QFile::remove(projekt + QStringLiteral(".Z5A"));
        // The unmarked neighbours have opposite states on purpose: switching on would show as a
        // change in the free 0001, switching off as a change in the protected 0003, if a command
        // went beyond the marked row.
        quote(QStringLiteral("0001"));
        quote(QStringLiteral("0002"), f.lock);
        quote(QStringLiteral("0003"), "******");
        zk::grid::GridModel grid;
        grid.setMaxCols(15);
        grid.setMaxRows(3);
        // Column 1 gets the quote numbers 0001 to 0003. No other cell is filled, so the number is
        // all a row tells the commands about its quote.
        for (int r = 1; r <= 3; ++r) grid.setText(1, r, QStringLiteral("000%1").arg(r));
        grid.setMarked(2, true);
        AnbotsTest::Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, umgebung());
        if (f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        f.ein ? befehle.SchreibschutzEin(grid) : befehle.SchreibschutzAus(grid);
        ui().verifyAllUsed();
        EXPECT_EQ(lock(QStringLiteral("0002")), f.danach);
        EXPECT_EQ(lock(QStringLiteral("0001")), QString()) << "a row not marked is left";
        EXPECT_EQ(lock(QStringLiteral("0003")), QStringLiteral("******")) << "a row not marked is left";
    }
}

TEST_F(AnbotsListe, TheHeaderCommandRunsForAQuoteRowWhileNoImportRuns) {
    // Status 4 differs from the zero that an unfilled marker shows, so the check of StatusVorher
    // below can tell a status read from the quote from a default.
    quote(QStringLiteral("0001"), "", 4);
    AnbotsTest::Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());
    struct Fall {
        const char* name;
        qint32 satzNr;
        bool lvImport;
        bool crm;
        bool erlaubt;
    };
    // Record 6 is the first that can hold a quote, so 6 and 5 test both sides of the limit. A
    // running import refuses the command with or without the CRM link.
    const Fall faelle[] = {
        {"a quote", 6, false, false, true},
        {"record 5", 5, false, false, false},
        {"no record", 0, false, false, false},
        {"LV import running", 6, true, false, false},
        {"with the CRM link", 6, false, true, true},
        {"with the CRM link, import running", 6, true, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The mode is a program-wide setting, so each case sets it explicitly and does not inherit
        // the value of the one before.
        zk::programModes().glCRMSupportEnabled = f.crm;
        zk::quotes::CrmStatusMerker crm;
        ListenZeile z{f.satzNr, QStringLiteral("0001")};
        EXPECT_EQ(befehle.KopfBefehlErlaubt(z, f.lvImport, crm), f.erlaubt);
        // The marker is filled in just one case, CRM link on and command allowed. It then carries
        // the status before the edit, here 4, for the later comparison in CrmStatusAbgleichen; a
        // refused command leaves it at false and 0.
        EXPECT_EQ(crm.CRMStatusPruefen, f.crm && f.erlaubt);
        EXPECT_EQ(crm.StatusVorher, f.crm && f.erlaubt ? 4 : 0);
    }
}

// The lists' positions rule (DokumentListeRegeln) with the program's currency check.
TEST_F(AnbotsListe, ThePositionsCommandNeedsAQuoteRowAndOneCurrency) {
    quote(QStringLiteral("0001"));
    // The price list is set as a path without its extension; the loop writes the matching .ZMP
    // file in the currency of each case.
    zk::currentProject().gPreisliste = path(QStringLiteral("Preise"));
    struct Fall {
        const char* name;
        qint32 satzNr;
        const char* waehrung;  // of the price list
        bool erlaubt;
    };
    const Fall faelle[] = {
        {"a quote", 6, "EUR", true},
        {"record 5", 5, "EUR", false},
        {"another currency", 6, "CHF", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        zk::test::WriteFile(path(QStringLiteral("Preise.ZMP")),
                            PlTest::ZmpBytes({}, 2, QString::fromUtf8(f.waehrung)));
        // This holds for the CHF case alone: the refusal of record 5 comes without a message,
        // while the differing currency is explained to the user.
        if (!f.erlaubt && f.satzNr > 5)
            ui().expectMessage(QStringLiteral("ungleich der Währung der Preisliste"));
        // The rule gets the currency check as a callable, which keeps the rule itself free of the
        // price list; here it is the real check and no stub.
        EXPECT_EQ(
            DokumentListeRegeln::PositionenErlaubt(f.satzNr, [] { return modZk4_01::WaehrungPruefen(); }),
            f.erlaubt);
        ui().verifyAllUsed();
    }
}

// A CRM system of the test: opportunities kept in memory.
class CrmAttrappe : public zk::crm::CrmVerbindung {
public:
    bool Anmelden() override { return angemeldet = true; }
    bool Angemeldet() const override { return angemeldet; }
    QList<zk::crm::Konto> KontenSuchen(const QString&) override { return {}; }
    QString KontoAnlegen(const QString&) override { return {}; }
    // The search argument is ignored and the whole list returned, so callers have to pick the
    // opportunity by its id.
    QList<zk::crm::Chance> ChancenLesen(const QString&) override { return chancen; }
    bool ChanceSchreiben(zk::crm::Chance& c) override {
        // The comma expression stores the new version over the one with the same id and then
        // returns true. An unknown id gives false and adds nothing.
        for (zk::crm::Chance& d : chancen)
            if (d.id == c.id) return d = c, true;
        return false;
    }
    bool angemeldet = false;
    QList<zk::crm::Chance> chancen;
};

// The stage update after the header window closed.
TEST_F(AnbotsListe, TheCrmStageFollowsAChangedStatus) {
    struct Fall {
        const char* name;
        bool crm;
        bool pruefen;
        qint16 vorher, jetzt;
        bool verknuepft;  // the quote has an opportunity id
        bool chanceDa;    // the opportunity exists in the system
        zk::quotes::CrmAbgleich ergebnis;
        const char* phase;  // the opportunity's stage afterwards
    };
    using A = zk::quotes::CrmAbgleich;
    // In "status changed" the quote goes from 0 to 1, so the stage "alt" becomes "1". Status 5 has
    // no stage and leaves "alt" although it changed. A null stage means that the system holds no
    // opportunity whose stage could be compared.
    const Fall faelle[] = {
        {"status changed", true, true, 0, 1, true, true, A::PhaseGesetzt, "1"},
        {"status unchanged", true, true, 1, 1, true, true, A::Nichts, "alt"},
        {"status without a stage", true, true, 0, 5, true, true, A::Nichts, "alt"},
        {"not asked for", true, false, 0, 1, true, true, A::Nichts, "alt"},
        {"CRM link off", false, true, 0, 1, true, true, A::Nichts, "alt"},
        {"opportunity gone", true, true, 0, 2, true, false, A::LinkEntfernt, nullptr},
        {"no opportunity yet", true, true, 0, 3, false, false, A::Hochgeladen, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(projekt + QStringLiteral(".Z5A"));
        quote(QStringLiteral("0001"), "", f.jetzt);
        // The test quote comes with a CRM link. Writing a zero into the four bytes at offset 470
        // turns it into a quote that was never uploaded, which is what the upload case needs.
        if (!f.verknuepft) {
            UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
            QByteArray b = p.satz(6);
            b.replace(470, 4, zk::MKL(0));
            ASSERT_TRUE(zk::storage::PutRecord(p.kopf, 6, b).ok());
        }
        zk::programModes().glCRMSupportEnabled = f.crm;
        CrmAttrappe system;
        // Taken after all preparations and before the command, so that any difference found later
        // is the command's own doing.
        const GLTyp::AnbotKopf vorher = kopf(6);
        QString gelesen;
        if (f.chanceDa) system.chancen << zk::crm::Chance{gelesen, {}, {}, 0.0, QStringLiteral("alt")};
        QString hochgeladen;
        AnbotsTest::Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, umgebung());
        zk::quotes::CrmSchritte schritte;
        // Follows the chain that the header's PtrCRM points to and returns the opportunity id
        // stored there. It reads over the channel of `liste`, which therefore has to be open
        // before the first call.
        schritte.chanceLesen = [&](qint32 kopf) {
            QList<qint32> bloecke{0, kopf, 0};
            QString id;
            EXPECT_TRUE(BIBModul01::DB_TextLines(1, 149, QStringLiteral(" "), QString(), liste.d.folgeKanal,
                                                 liste.d.hoechster, bloecke, id, 32));
            return id;
        };
        // The result tells three outcomes apart: 1 the stage was written, 0 the opportunity is
        // there but could not be written, -1 no opportunity has this id. The last one is what
        // makes the command remove the link.
        schritte.phaseSetzen = [&](const QString& id, qint16 status) -> qint16 {
            if (!system.Angemeldet()) system.Anmelden();
            // The loop variable is a copy, so a new stage reaches the system only through
            // ChanceSchreiben.
            for (zk::crm::Chance c : system.ChancenLesen(QString())) {
                if (c.id != id) continue;
                c.phase = QString::number(status);
                return system.ChanceSchreiben(c) ? 1 : 0;
            }
            return -1;
        };
        schritte.hochladen = [&](const QString& nr, qint16 status) {
            hochgeladen = nr + QLatin1Char('/') + QString::number(status);
        };
        // The opportunity was added with a blank id, because the id can be read only once the list
        // is open. It now gets the one stored in the quote, so that phaseSetzen finds it.
        if (f.chanceDa) system.chancen.front().id = schritte.chanceLesen(vorher.PtrCRM);
        // The marker is set by hand instead of by KopfBefehlErlaubt, which lets a case combine any
        // earlier status with the one now in the file.
        zk::quotes::CrmStatusMerker merker{f.pruefen, f.vorher};
        ListenZeile z{6, QStringLiteral("0001")};
        EXPECT_EQ(befehle.CrmStatusAbgleichen(merker, z, schritte), f.ergebnis);
        // With the CRM link off this check passes whatever the flag is; the clearing is required
        // only while the link is on.
        EXPECT_FALSE(merker.CRMStatusPruefen && f.crm) << "the flag is cleared";
        if (f.phase) {
            EXPECT_EQ(system.chancen.front().phase, QString::fromUtf8(f.phase));
        }
        const GLTyp::AnbotKopf nachher = kopf(6);
        // Comparing whole headers catches a write to any other field: the old header with PtrCRM
        // set to 0 must equal the new one. In all other cases, the upload included, the header
        // stays as it was.
        if (f.ergebnis == A::LinkEntfernt) {
            EXPECT_EQ(nachher.PtrCRM, 0);
            GLTyp::AnbotKopf ohne = vorher;
            ohne.PtrCRM = 0;
            EXPECT_EQ(nachher, ohne) << "only the link field is written";
        } else {
            EXPECT_EQ(nachher, vorher);
        }
        EXPECT_EQ(hochgeladen, f.ergebnis == A::Hochgeladen ? QStringLiteral("0001/3") : QString());
    }
}

// The opportunity is gone, and the quote moved while the header window was
// open: the link is cleared in the quote the row shows.
TEST_F(AnbotsListe, AStaleLinkIsClearedInTheQuoteWhereverItMoved) {
    quote(QStringLiteral("0002"), "", 1);
    zk::programModes().glCRMSupportEnabled = true;
    AnbotsTest::Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());
    // The row remembers record 6, where 0002 stands now; this number is out of date as soon as
    // 0001 is inserted below.
    ListenZeile z = zeile(QStringLiteral("0002"));
    zk::quotes::CrmStatusMerker merker;
    ASSERT_TRUE(befehle.KopfBefehlErlaubt(z, false, merker));
    // 0001 sorts before 0002, so it takes record 6 and 0002 moves to 7, while the row `z` still
    // says 6.
    quote(QStringLiteral("0001"), "", 0);
    {
        UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
        QByteArray b = p.satz(7);
        // Stands for the edit in the header window: 0002 goes from status 1, noted in the marker,
        // to 2. Without a change of status the command would do nothing and not notice the missing
        // opportunity.
        b.replace(388, 2, zk::MKI(2));
        ASSERT_TRUE(zk::storage::PutRecord(p.kopf, 7, b).ok());
    }
    // This is the quote a write to the outdated record number would hit; it must come out
    // unchanged.
    const GLTyp::AnbotKopf erster = kopf(6);
    zk::quotes::CrmSchritte schritte{
        [](qint32) { return QStringLiteral("X"); }, [](const QString&, qint16) -> qint16 { return -1; }, {}};
    EXPECT_EQ(befehle.CrmStatusAbgleichen(merker, z, schritte), zk::quotes::CrmAbgleich::LinkEntfernt);
    // The command also corrects the row, so that whatever uses `z` next reads the right record.
    EXPECT_EQ(z.satzNr, 7);
    EXPECT_EQ(kopf(7).PtrCRM, 0);
    EXPECT_EQ(kopf(6), erster);
}

TEST_F(AnbotsListe, TheExcelExportOnlyInTheMakerInternalMode) {
    quote(QStringLiteral("0001"));
    const QString export_ = path(QStringLiteral("Export/"));
    ASSERT_TRUE(QDir().mkpath(export_));
    // The folder ends with a slash because the file name is appended to it directly.
    zk::folderSettings().glExpPf = export_;
    zk::grid::GridModel grid;
    grid.setMaxCols(2);
    grid.setMaxRows(1);
    grid.setText(1, 1, QStringLiteral("0001"));
    grid.setText(2, 1, QStringLiteral("Wohnhaus"));
    AnbotsTest::Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());
    const QString datei = export_ + QStringLiteral("Anbotsstatistik für Bau.xlsx");
    EXPECT_EQ(befehle.ExcelDateiName(), datei);

    QString blatt;
    // Stands in for the export of the grid component. It notes the sheet name it was given and
    // passes `geschrieben` on, through which the writer can report the file it wrote.
    const zk::quotes::ExcelSchreiber schreiber = [&](const zk::grid::GridModel& g, const QString& name,
                                                     const QString& sheet, QString* geschrieben) {
        blatt = sheet;
        // A workbook writer as the grid component's export is one.
        zk::workbook::Sheet s;
        s.name = sheet;
        const zk::grid::GridExport::Tabelle zellen = zk::grid::GridExport::Zellen(g);
        s.rows.assign(zellen.begin(), zellen.end());
        zk::workbook::Workbook book;
        book.sheets.push_back(std::move(s));
        return zk::workbook::WriteWorkbook(name, book, geschrieben);
    };
    // The refused call comes first, while the folder is still empty; after a successful export the
    // check that no file exists would say nothing.
    EXPECT_FALSE(befehle.ExcelExport(grid, false, schreiber));
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_TRUE(ui().shownMessages().empty());

    // The message names the file written, not the project.
    ui().expectMessage(QStringLiteral("Anbote wurden nach ") + datei + QStringLiteral(" exportiert!"));
    EXPECT_TRUE(befehle.ExcelExport(grid, true, schreiber));
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(blatt, QStringLiteral("Anbote"));
    EXPECT_EQ(ui().shownMessages().back().title, QString());
    zk::workbook::Workbook book;
    // Reading the workbook back shows that the file is a valid one with a single sheet, which the
    // mere existence of the file would not.
    ASSERT_TRUE(zk::workbook::ReadWorkbook(datei, book).ok());
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.sheets.front().name, QStringLiteral("Anbote"));

    // A writer that fails without touching the disk: the command has to turn its error into a
    // message and return false.
    const zk::quotes::ExcelSchreiber scheitert = [](const zk::grid::GridModel&, const QString&,
                                                    const QString&, QString*) {
        return zk::workbook::WorkbookResult{zk::workbook::WorkbookError::Write, QStringLiteral("voll")};
    };
    ui().expectMessage(QStringLiteral("Fehler beim Excelexport!"));
    EXPECT_FALSE(befehle.ExcelExport(grid, true, scheitert));
}

TEST_F(AnbotsListe, ChangingTheProject) {
    quote(QStringLiteral("0001"));
    const QString anderes = path(QStringLiteral("Zweites"));
    {
        // The second project gets two quotes, at records 6 and 7, where the first has one. The
        // different count shows later which project the list is on.
        UebernahmeTest::Projekt p(anderes, AnbotsTest::Anbote());
        p.dokument(QStringLiteral("0100"), 1, "");
        p.dokument(QStringLiteral("0101"), 1, "");
    }
    AnbotsTest::Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());

    // Cancelled: the list and the current project stay.
    ui().expectFile(std::nullopt);
    EXPECT_FALSE(befehle.ProjektAuswaehlen());
    EXPECT_EQ(zk::currentProject().gProjekt, projekt);
    // A name that is no quote file is no project.
    ui().expectFile(path(QStringLiteral("Zweites.Z5F")));
    EXPECT_FALSE(befehle.ProjektAuswaehlen());
    // This name has the right extension, but no such file was made, so the extension alone does
    // not make a project.
    ui().expectFile(path(QStringLiteral("Fehlt.Z5A")));
    EXPECT_FALSE(befehle.ProjektAuswaehlen());

    ui().expectFile(anderes + QStringLiteral(".Z5A"));
    const std::optional<QString> gewaehlt = befehle.ProjektAuswaehlen();
    // Stops the test here if nothing was chosen, since the lines below dereference the optional.
    ASSERT_TRUE(gewaehlt);
    EXPECT_EQ(*gewaehlt, anderes);
    EXPECT_EQ(ui().askedInputs().size(), 0u);
    ASSERT_TRUE(befehle.ProjektWechseln(*gewaehlt));
    EXPECT_EQ(zk::currentProject().gProjekt, anderes);
    EXPECT_EQ(liste.d.projekt, anderes);
    // The last record is 7: the two quotes follow the five records before the first quote.
    EXPECT_EQ(liste.d.letzter, 7);
    ListenZeile z{7, QStringLiteral("0101")};
    GLTyp::AnbotKopf k;
    // Record 7 does not exist in the first project, so reading 0101 there proves that the list's
    // open files were changed too and not just the project name.
    EXPECT_TRUE(befehle.KopfLesen(z, k));
    EXPECT_EQ(k.Nr.trimmed(), QStringLiteral("0101"));
}

}  // namespace AnbotsListeBefehleTestDetail

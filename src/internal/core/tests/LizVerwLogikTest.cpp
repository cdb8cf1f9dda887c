// The customer module editor's logic on customer files built here: loading
// and taking back the 24 columns, the lock that guards every write, the
// switches between customers, field entry, the grid commands, the searches
// and the data-check lists.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizVerwLogik.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace LizVerwLogikTestDetail {

using LizenzTest::Mit;
using LizenzTest::Modul;

// Takes the place of the viewer and the printer. Both ways report success and keep the document,
// so a test can look at what would have been put out.
struct Ausgabe : zk::print::PrintOutput {
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(doc);
        return true;
    }
    bool Print(const zk::print::PrintDocument& doc, const zk::print::PrintJob&) override {
        gezeigt.push_back(doc);
        return true;
    }
    // Holds copies, so the pages can still be read after the editor has finished with its own
    // document.
    std::vector<zk::print::PrintDocument> gezeigt;
};

// Gives n lines M001, M002 and so on, each with its number as quantity. The padding to three
// digits makes the text order equal the numeric one: M002 sorts before M010.
QList<GLTyp::LizZeileSatz> Zeilen(int n) {
    QList<GLTyp::LizZeileSatz> z;
    for (int i = 1; i <= n; ++i)
        z << Modul(QStringLiteral("M%1").arg(i, 3, 10, QChar(u'0')).toLatin1().constData(), i, 0);
    return z;
}

class LizVerw : public zk::test::Fixture {
protected:
    // Four customers have a licence header, in records 2 (AAA) to 5 (DDD). EEE has an address but
    // no header, for the tests that are asked to create one. The line counts are the cases: none,
    // a few unsorted ones, 12, and a full 250.
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        ordner_ = folder() + QStringLiteral("/");
        // Quantity and date are 0 and both texts are long, so this one line shows how zeros are
        // displayed and whether long texts survive loading and storing.
        GLTyp::LizZeileSatz lang = Modul("PA_SOFTW", 0, 0);
        lang.KTx = QString(50, u'k');
        lang.LizNr = QStringLiteral("L").repeated(20);
        LizenzTest::Anlegen(
            ordner_, path(QStringLiteral("PL")),
            {{QStringLiteral("AAA"), {}},
             {QStringLiteral("BBB"),
              {Modul("ZK4", 2, 500), lang, Modul("PA_DATEN", 1.5, 0), Modul("ADR", 0, 0)}},
             {QStringLiteral("CCC"), Zeilen(12)},
             {QStringLiteral("DDD"), Zeilen(250)}},
            {PlTest::Artikel(QStringLiteral("ZK4"), QStringLiteral("Zk4 Grundmodul"), 100, 20, 0),
             PlTest::Artikel(QStringLiteral("ADR"), QStringLiteral("Adressen"), 50, 0, 0)});
        LizenzTest::Adressen({{QStringLiteral("AAA"), QStringLiteral("Alpha GmbH")},
                              {QStringLiteral("BBB"), QStringLiteral("Beta KG")},
                              {QStringLiteral("CCC"), QStringLiteral("Gamma")},
                              {QStringLiteral("DDD"), QStringLiteral("Delta")},
                              {QStringLiteral("EEE"), QStringLiteral("Epsilon")}});
    }
    // An editor showing `match`.
    std::unique_ptr<LizVerwLogik> offen(const char* match) {
        auto l = std::make_unique<LizVerwLogik>();
        // The callback writes to the fixture's list, so an editor must not outlive the test that
        // opened it.
        l->OnFormUnload = [this](qint32 n) { unload_ << n; };
        EXPECT_TRUE(l->Form_Open(QString::fromLatin1(match)));
        return l;
    }
    // Line `i` of `match` as stored.
    GLTyp::LizZeileSatz gespeichert(const char* match, int i) {
        // Reads through an object of its own, so the result is what reached the files and not what
        // the editor still holds in memory.
        Liz2004Cls liz;
        EXPECT_TRUE(liz.OpenLizenz());
        qint32 n = liz.LizSatzNrvonMatch(QString::fromLatin1(match));
        EXPECT_TRUE(liz.GetLizenz(n));
        GLTyp::LizZeileSatz z = liz.zeile(i);
        liz.CloseLizenz();
        return z;
    }
    // Both files in one array: a single comparison shows that neither headers nor lines were
    // written.
    QByteArray dateien() const {
        return zk::test::ReadFile(ordner_ + QStringLiteral("STAMM___.LIV")) +
               zk::test::ReadFile(ordner_ + QStringLiteral("STAMM___.LIF"));
    }
    // Another user takes the lock of `match`.
    void fremdSperren(const char* match) {
        // The name is changed for the lock and set back to ANNA at the end, so the editor opened
        // afterwards meets a foreign lock. Closing the files leaves the lock in the header, which
        // the tests rely on.
        zk::programIdentity().glUsr = QStringLiteral("BERT");
        Liz2004Cls liz;
        ASSERT_TRUE(liz.OpenLizenz());
        qint32 n = liz.LizSatzNrvonMatch(QString::fromLatin1(match));
        ASSERT_TRUE(liz.GetLizenz(n));
        ASSERT_TRUE(liz.TableLock(QStringLiteral("BERT")));
        liz.CloseLizenz();
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
    }
    QString ordner_;
    QList<qint32> unload_;
};

TEST_F(LizVerw, LoadingShowsTheLinesSortedAndTakingBackStoresThemConverted) {
    auto l = offen("BBB");
    const zk::grid::GridModel& ss = l->SS;
    // The grid has 250 rows however few lines a customer has. Columns come first in its calls:
    // text(13, 4) is column 13 of row 4.
    EXPECT_EQ(ss.maxRows(), 250);
    EXPECT_EQ(ss.maxCols(), 24);
    // Sorted by module number; the old package codes in their new form.
    EXPECT_EQ(ss.text(1, 1).trimmed(), QStringLiteral("ADR"));
    EXPECT_EQ(ss.text(1, 2).trimmed(), QStringLiteral("PA-DAT"));
    EXPECT_EQ(ss.text(1, 3).trimmed(), QStringLiteral("PA-SW"));
    EXPECT_EQ(ss.text(1, 4).trimmed(), QStringLiteral("ZK4"));
    EXPECT_TRUE(ss.text(1, 5).isEmpty());
    EXPECT_EQ(ss.text(2, 1), QString()) << "quantity 0 shows empty";
    // Row 2 is the PA_DATEN line, third in the file: sorting moves whole rows, not just the module
    // column.
    EXPECT_EQ(ss.value(2, 2), 1.5);
    EXPECT_EQ(ss.text(13, 1), QString()) << "date 0 shows empty";
    EXPECT_EQ(ss.text(13, 4), BIBModul01::NumToDate(500));
    EXPECT_EQ(ss.text(3, 3), QString(50, u'k')) << "the short text kept whole";
    EXPECT_EQ(ss.text(18, 3), QStringLiteral("L").repeated(20));
    for (int c : {20, 21, 22, 23, 24}) EXPECT_TRUE(ss.colHidden(c)) << c;
    EXPECT_EQ(l->Im[0].trimmed(), QStringLiteral("BBB"));
    EXPECT_EQ(l->Im[1], QStringLiteral("12,00"));
    EXPECT_EQ(l->L2[0].trimmed(), QStringLiteral("Beta KG"));
    EXPECT_EQ(l->SortSpalte, 1);
    EXPECT_EQ(l->SortFolge, 1);
    // Descending keeps the blank rows below the used ones.
    l->KopfKlick(1);
    // Column 1 was already the sort column, so a click on it turns the order from 1 to 2 instead
    // of choosing a new column.
    EXPECT_EQ(l->SortFolge, 2);
    EXPECT_EQ(ss.text(1, 1).trimmed(), QStringLiteral("ZK4"));
    EXPECT_TRUE(ss.text(1, 5).isEmpty());
    // A line typed into row 10 with the smallest number lands in slot 1.
    ASSERT_TRUE(l->FeldBetreten(0));
    l->SS.setActiveCell(1, 10);
    l->Im2[0] = QStringLiteral("AAA");
    l->FeldVerlassen(0);
    l->Sichern();
    // Storing uses the module order, not the order on screen: the grid was sorted descending and
    // the new line typed into row 10, yet the five used lines fill slots 1 to 5 ascending and
    // without gaps.
    EXPECT_EQ(gespeichert("BBB", 1).ModulNr.trimmed(), QStringLiteral("AAA"));
    EXPECT_EQ(gespeichert("BBB", 2).ModulNr.trimmed(), QStringLiteral("ADR"));
    EXPECT_EQ(gespeichert("BBB", 3).ModulNr.trimmed(), QStringLiteral("PA-DAT"));
    EXPECT_EQ(gespeichert("BBB", 4).ModulNr.trimmed(), QStringLiteral("PA-SW"));
    // The line with the long text has moved from slot 2 to slot 4 and still has all 50 characters.
    EXPECT_EQ(gespeichert("BBB", 4).KTx, QString(50, u'k'));
    // The grid held this date as text; storing turned it back into the number 500.
    EXPECT_EQ(gespeichert("BBB", 5).WVerBis, 500);
    EXPECT_EQ(gespeichert("BBB", 5).Mg, 2.0);
    // The NUL characters are removed first because trimmed() strips white space only and would
    // leave them in an unused slot.
    EXPECT_EQ(gespeichert("BBB", 6).ModulNr.remove(QChar(0)).trimmed(), QString());
    EXPECT_TRUE(LizenzTest::KopfBytes(3).mid(54, 6).trimmed().isEmpty()) << "the lock freed";
    l->Form_Unload();
    EXPECT_EQ(unload_.size(), 1);
}

TEST_F(LizVerw, ACustomerWithoutLinesShowsEmptyRowsAndWritesNoChain) {
    auto l = offen("AAA");
    // 0 means no used row; the grid itself still has its rows.
    EXPECT_EQ(l->LetzteBelegteZeile(), 0);
    ASSERT_TRUE(l->SperreNehmen());
    // The lock is held, so this really is a save and not one skipped for want of a lock.
    l->Sichern();
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("AAA"));
    ASSERT_TRUE(liz.GetLizenz(n));
    // zLiz is the number of the first block of the chain; 0 says that the customer has none.
    EXPECT_EQ(liz.zLiz(), 0);
    liz.CloseLizenz();
}

TEST_F(LizVerw, EveryWayOutRaisesTheUnloadWithTheAddress) {
    // No header, answered No.
    ui().expectMessage(QStringLiteral("Wollen Sie Lizenzinformationen anlegen?"), zk::MsgAnswer::vbNo);
    // EEE has an address but no licence header, so opening asks whether to create one. After No
    // the files must be closed again and the caller still gets its unload.
    LizVerwLogik keiner;
    keiner.OnFormUnload = [this](qint32 n) { unload_ << n; };
    EXPECT_FALSE(keiner.Form_Open(QStringLiteral("EEE")));
    EXPECT_FALSE(keiner.DateienOffen());
    ASSERT_EQ(unload_.size(), 1);
    EXPECT_GT(unload_.last(), 0);
    // The price list cannot be opened: the message, then the unload.
    zk::currentProject().gPreisliste = path(QStringLiteral("FEHLT/PL"));
    errors().expect(0);
    ui().expectMessage(QStringLiteral("Lizenzverwaltung konnte nicht geöffnet werden"));
    LizVerwLogik ohne;
    ohne.OnFormUnload = [this](qint32 n) { unload_ << n; };
    EXPECT_FALSE(ohne.Form_Open(QStringLiteral("BBB")));
    ASSERT_EQ(unload_.size(), 2);
    ADRV3Cls adr;
    ASSERT_TRUE(adr.OpenADR(102));
    QString m = QStringLiteral("BBB");
    // The number handed to the unload is the address record, looked up here independently by
    // match. It arrives although the editor never got as far as showing the customer.
    EXPECT_EQ(unload_.last(), adr.AdrSatzNrvonMatch(m));
    adr.CloseADR();
}

TEST_F(LizVerw, ACustomerNeverLockedIsNotWrittenAndOneHeldElsewhereStaysReadOnly) {
    const QByteArray vorher = dateien();
    {
        auto l = offen("BBB");
        l->WechsleLizenz(l->AktSaNr + 1);  // nothing was edited: nothing written
        l->Form_Unload();
    }
    // The files are compared byte for byte: neither the switch to the next customer nor the unload
    // may write when no lock was taken.
    EXPECT_EQ(dateien(), vorher);
    fremdSperren("CCC");
    // Taken after BERT's lock, so the lock is part of the state that has to remain.
    const QByteArray gesperrt = dateien();
    auto l = offen("CCC");
    ui().expectMessage(QStringLiteral("Achtung: dieser Datensatz wird gerade von BERT Bearbeitet"));
    // Entering a field is what asks for the lock. When it is refused the message names the holder
    // and the edit mode stays at 1.
    EXPECT_FALSE(l->FeldBetreten(1));
    EXPECT_EQ(l->EditModus, 1);
    // The Yes does not help: the delete still needs the lock, meets BERT's and returns false.
    ui().expectMessage(QStringLiteral("Soll die aktuelle Zeile"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("BERT"));
    EXPECT_FALSE(l->ZeileLoeschen());
    l->Form_Unload();
    EXPECT_EQ(dateien(), gesperrt);
}

TEST_F(LizVerw, CreatingAHeaderByMatchSavesAndFreesTheCustomerShownBefore) {
    auto l = offen("CCC");
    ASSERT_TRUE(l->FeldBetreten(1));
    // The active row is still the first one, so the quantity of M001 changes from 1 to 7.
    l->Im2[1] = QStringLiteral("7");
    l->FeldVerlassen(1);
    ui().expectMessage(QStringLiteral("Wollen Sie Lizenzinformationen anlegen?"), zk::MsgAnswer::vbYes);
    // One call does it all: it saves CCC, frees its lock, creates the header for EEE and shows it.
    // The edit to CCC would be lost if the switch came before the save.
    l->WechsleZuMatch(QStringLiteral("EEE"));
    EXPECT_EQ(l->Im[0].trimmed(), QStringLiteral("EEE"));
    EXPECT_EQ(gespeichert("CCC", 1).Mg, 7.0);
    // EEE sorts behind DDD, so the new header does not move CCC away from record 4.
    EXPECT_TRUE(LizenzTest::KopfBytes(4).mid(54, 6).trimmed().isEmpty());
}

TEST_F(LizVerw, FieldEntryConvertsEnablesAndStamps) {
    // One case: the field's index, the text typed and the text after conversion. Some fields turn
    // to capitals (2: f to F), a number field drops what is no number (1: abc to empty), an
    // untouched date mask and a zero become empty, and field 0 keeps its small letters.
    struct Fall {
        int feld;
        const char* ein;
        const char* aus;
    } const faelle[] = {{2, "f", "F"},     {7, "x", "X"},         {1, "abc", ""},       {1, "3", "3"},
                        {12, "0", ""},     {5, "__.__.____", ""}, {16, "Text", "Text"}, {19, "x", "X"},
                        {0, "zk4", "zk4"}, {11, "1,5", "1,5"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(LizVerwLogik::Gewandelt(f.feld, QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus))
            << f.feld;
    auto l = offen("CCC");
    // Both deciding fields are emptied, since fields that depend on them must then be closed.
    l->Im2[2] = QString();
    l->Im2[13] = QString();
    l->ZeilenFelderFreigeben();
    EXPECT_FALSE(l->Im2Frei[3]);
    EXPECT_FALSE(l->Im2Frei[11]);
    EXPECT_FALSE(l->Im2Frei[14]);
    // Set directly, so the small t has not been through Gewandelt; it opens the dependent fields
    // all the same.
    l->Im2[2] = QStringLiteral("t");
    l->Im2[13] = QStringLiteral("WB");
    l->ZeilenFelderFreigeben();
    EXPECT_TRUE(l->Im2Frei[3] && l->Im2Frei[4] && l->Im2Frei[11] && l->Im2Frei[14]);
    // The 20 fields form a ring: one step on from 19 is 0, and one step back from 0 is 19.
    EXPECT_EQ(l->NaechstesFeld(19, 1), 0);
    EXPECT_EQ(l->NaechstesFeld(0, -1), 19);
    // Field 13 keeps its WB. Emptying field 2 alone closes 3 and 4, so the step forward from 2
    // lands on 5.
    l->Im2[2] = QString();
    l->ZeilenFelderFreigeben();
    EXPECT_EQ(l->NaechstesFeld(2, 1), 5) << "the disabled user counts are passed over";
    // Leaving in edit mode 2 stamps the row.
    l->SS.setActiveCell(1, 2);
    ASSERT_TRUE(l->FeldBetreten(16));
    // Mode 2 lasts from entering the field to leaving it. Leaving writes the text into the active
    // row, stamps that row and returns to mode 1.
    EXPECT_EQ(l->EditModus, 2);
    l->Im2[16] = QStringLiteral("neu");
    l->FeldVerlassen(16);
    EXPECT_EQ(l->EditModus, 1);
    EXPECT_EQ(l->SS.text(3, 2), QStringLiteral("neu"));
    // The stamp goes to hidden columns, 21 for the date and 23 for the user; the user name is also
    // shown in L2[10].
    EXPECT_EQ(l->SS.text(21, 2), BIBModul01::NumToDate(zk::Date2Num()));
    EXPECT_EQ(l->SS.text(23, 2), QStringLiteral("ANNA"));
    EXPECT_EQ(l->L2[10], QStringLiteral("ANNA"));
    // The lock reaches the header at entry, long before any save, padded with blanks to its six
    // bytes.
    EXPECT_EQ(LizenzTest::KopfBytes(4).mid(54, 6), QByteArray("ANNA  ")) << "the lock on disk";
    // Block editing over rows 5 to 9 of "W ab".
    EXPECT_EQ(l->BlockAuswahl(11, 5, 11, 9), 8);
    // For column 11 the selection answered 8, the detail field that edits it. That field is now
    // open and field 0 is closed.
    EXPECT_TRUE(l->BlockEdit);
    EXPECT_TRUE(l->Im2Frei[8]);
    EXPECT_FALSE(l->Im2Frei[0]);
    ASSERT_TRUE(l->FeldBetreten(8));
    l->Im2[8] = QStringLiteral("01.02.2024");
    l->FeldVerlassen(8);
    // Leaving the field writes the date to all five marked rows and stamps each of them, not just
    // the active one.
    for (int r = 5; r <= 9; ++r) {
        EXPECT_EQ(l->SS.text(11, r), QStringLiteral("01.02.2024")) << r;
        EXPECT_EQ(l->SS.text(23, r), QStringLiteral("ANNA")) << r;
    }
    EXPECT_TRUE(l->SS.text(11, 10).isEmpty());
    // The block ends with the entry, and the active cell goes back to the first marked row in the
    // edited column.
    EXPECT_FALSE(l->BlockEdit);
    EXPECT_EQ(l->SS.activeRow(), 5);
    EXPECT_EQ(l->SS.activeCol(), 11);
    // Column 15 starts no block editing.
    EXPECT_EQ(l->BlockAuswahl(15, 2, 15, 4), -1);
    EXPECT_FALSE(l->BlockEdit);
}

TEST_F(LizVerw, CopyPasteInsertAndDeleteKeepToTheUsedLines) {
    auto l = offen("CCC");
    EXPECT_EQ(l->LetzteBelegteZeile(), 12);
    // A target below the used lines is drawn up to the first free row: with 12 used, 200 becomes
    // 13. A target within them, such as 4, is kept.
    EXPECT_EQ(l->ZielZeile(200), 13);
    EXPECT_EQ(l->ZielZeile(4), 4);
    // Rows 3 to 40 copy rows 3 to 12.
    ui().expectMessage(QStringLiteral("Es wurden 10 Zeilen kopiert."));
    // Selecting in column 1 copies rows and opens no field, hence -1. The selection is cut off at
    // the last used row: 3 to 40 becomes 3 to 12, ten rows.
    EXPECT_EQ(l->BlockAuswahl(1, 3, 1, 40), -1);
    EXPECT_EQ(l->kopierteZeilen(), 10);
    ui().expectMessage(QStringLiteral("Es wurden 10 Zeilen eingefügt."));
    // The ten rows go behind the 12 used ones, into 13 to 22, and no existing line is overwritten.
    EXPECT_EQ(l->KopierteZeilenEinfuegen(), 10);
    EXPECT_EQ(l->SS.text(1, 13).trimmed(), QStringLiteral("M003"));
    EXPECT_EQ(l->SS.text(1, 22).trimmed(), QStringLiteral("M012"));
    ui().expectMessage(QStringLiteral("Es wurden 0 Zeilen eingefügt."));
    EXPECT_EQ(l->KopierteZeilenEinfuegen(), 0) << "a second paste inserts nothing and says so";
    EXPECT_TRUE(l->SS.text(1, 23).trimmed().isEmpty());
    l->KopierpufferLeeren();
    EXPECT_EQ(l->KopierteZeilenEinfuegen(), -1) << "an emptied buffer: no message";
    // Insert at row 2, then delete it again (No leaves it).
    l->SS.setActiveCell(1, 2);
    // The rows from 2 on move down by one, so M002 is found in row 3, while the grid keeps its 250
    // rows.
    EXPECT_TRUE(l->ZeileEinfuegen());
    EXPECT_TRUE(l->SS.text(1, 2).isEmpty());
    EXPECT_EQ(l->SS.text(1, 3).trimmed(), QStringLiteral("M002"));
    EXPECT_EQ(l->SS.maxRows(), 250);
    ui().expectMessage(QStringLiteral("Soll die aktuelle Zeile gelöscht werden?"), zk::MsgAnswer::vbNo);
    EXPECT_FALSE(l->ZeileLoeschen());
    ui().expectMessage(QStringLiteral("Soll die aktuelle Zeile gelöscht werden?"), zk::MsgAnswer::vbYes);
    EXPECT_TRUE(l->ZeileLoeschen());
    // The delete undoes the insert: M002 is back in row 2 and the grid is again filled up to 250
    // rows.
    EXPECT_EQ(l->SS.text(1, 2).trimmed(), QStringLiteral("M002"));
    EXPECT_EQ(l->SS.maxRows(), 250);
    // No used line: a block selection does nothing.
    auto leer = offen("AAA");
    EXPECT_EQ(leer->BlockAuswahl(1, 0, 1, 5), -1);
    EXPECT_EQ(leer->kopierteZeilen(), 0);
}

TEST_F(LizVerw, AFullGridRefusesInsertAndAPasteWithoutRoom) {
    auto l = offen("DDD");
    EXPECT_EQ(l->LetzteBelegteZeile(), 250);
    ui().expectMessage(QStringLiteral("Alle 250 Zeilen sind belegt"));
    // An insert would need a 251st row, so it is refused and M250 stays where it is.
    EXPECT_FALSE(l->ZeileEinfuegen());
    EXPECT_EQ(l->SS.text(1, 250).trimmed(), QStringLiteral("M250"));
    ui().expectMessage(QStringLiteral("Es wurden 2 Zeilen kopiert."));
    l->BlockAuswahl(1, 1, 1, 2);
    ui().expectMessage(QStringLiteral("nur noch 0 Zeilen frei"));
    // A refused paste returns -1, unlike the paste that inserts 0 rows, and keeps the buffer so
    // that it can be tried again once there is room.
    EXPECT_EQ(l->KopierteZeilenEinfuegen(), -1);
    EXPECT_EQ(l->kopierteZeilen(), 2) << "nothing changed";
}

TEST_F(LizVerw, SwitchingStaysWithinTheHeadersAndUndoReloads) {
    auto l = offen("AAA");
    // 0 is no header number; the request is ignored and the customer shown stays.
    l->WechsleLizenz(0);
    EXPECT_EQ(l->Im[0].trimmed(), QStringLiteral("AAA"));
    // LIVInd is the number of the last header, so this goes to DDD and the step beyond it below
    // must have no effect.
    l->WechsleLizenz(l->liz().LIVInd());
    EXPECT_EQ(l->Im[0].trimmed(), QStringLiteral("DDD"));
    l->WechsleLizenz(l->AktSaNr + 1);
    EXPECT_EQ(l->Im[0].trimmed(), QStringLiteral("DDD"));
    l->WechsleZuMatch(QStringLiteral("CCC"));
    ASSERT_TRUE(l->FeldBetreten(0));
    l->Im2[0] = QStringLiteral("NEU");
    // Leaving the field has put NEU into the grid but not into the file, so the reload after Yes
    // brings M001 back.
    l->FeldVerlassen(0);
    ui().expectMessage(QStringLiteral("Sollen alle änderungen verworfen"), zk::MsgAnswer::vbYes);
    l->AenderungenVerwerfen();
    EXPECT_EQ(l->SS.text(1, 1).trimmed(), QStringLiteral("M001"));
}

TEST_F(LizVerw, TheInternalWalkRewritesEveryCustomerItMayAndCountsTheOthers) {
    // The lock is set before the walk, so BBB is the one customer the walk has to pass over; the
    // message and the return value both give that 1.
    fremdSperren("BBB");
    auto l = offen("AAA");
    QStringList fortschritt;
    l->dienste().fortschritt = [&](const QString& t) { fortschritt << t; };
    ui().expectMessage(QStringLiteral("1 Kunden wurden übergangen"));
    EXPECT_EQ(l->Versionseintraege(), 1);
    // The progress counts header records: DDD is record 5 of 5, although there are four customers.
    EXPECT_EQ(fortschritt.last(), QStringLiteral("5/5 DDD"));
    EXPECT_EQ(gespeichert("CCC", 1).ModulNr.trimmed(), QStringLiteral("M001"));
    // Slot 3 proves it: had BBB been rewritten, its lines would be sorted, slot 3 would hold
    // PA-SW, and the old code would be gone.
    EXPECT_EQ(gespeichert("BBB", 3).ModulNr.trimmed(), QStringLiteral("PA_DATEN"))
        << "BERT's customer untouched";
    l->Form_Unload();
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    // Records 2 to 5 are AAA to DDD. The walk must leave no lock of its own behind and must not
    // clear BERT's on record 3.
    for (qint32 n = 2; n <= 5; ++n) {
        // The call gets a copy, so it cannot disturb the loop counter.
        qint32 k = n;
        ASSERT_TRUE(liz.GetLizenz(k));
        EXPECT_EQ(liz.TableLock(), n == 3 ? QStringLiteral("BERT") : QString()) << n;
    }
    liz.CloseLizenz();
}

TEST_F(LizVerw, ACustomerWithADamagedChainIsShownAsReadAndNotWrittenOver) {
    // Break CCC's chain: its first block's sequence number.
    const QString lif = ordner_ + QStringLiteral("STAMM___.LIF");
    qint32 n = 0, block = 0;
    {
        Liz2004Cls liz;
        ASSERT_TRUE(liz.OpenLizenz());
        n = liz.LizSatzNrvonMatch(QStringLiteral("CCC"));
        ASSERT_TRUE(liz.GetLizenz(n));
        // The block number has to be read while the chain is still whole; it shows where the file
        // is broken below.
        block = liz.zLiz();
        liz.CloseLizenz();
    }
    QByteArray datei = zk::test::ReadFile(lif);
    // Blocks are 256 bytes and count from 1, so block 3 begins at byte 512 and the two bytes
    // changed are 516 and 517.
    datei[(block - 1) * 256 + 4] = char(0x7F);
    datei[(block - 1) * 256 + 5] = char(0x7F);
    zk::test::WriteFile(lif, datei);
    // Taken before the editor locks the customer, so the comparison at the end fails if the lock
    // is left behind.
    const QByteArray kopf = LizenzTest::KopfBytes(n);

    auto l = offen("AAA");
    ui().expectMessage(QStringLiteral("F004"));  // the storage layer's messages
    ui().expectMessage(QStringLiteral("F005"));
    l->WechsleZuMatch(QStringLiteral("CCC"));
    // The switch does take place despite the damage; the editor does not stay on AAA.
    EXPECT_EQ(l->AktSaNr, n);
    EXPECT_EQ(l->Im[0].trimmed(), QStringLiteral("CCC")) << "the header shown as read";
    // An edit under the lock is not written over the damaged chain.
    ASSERT_TRUE(l->SperreNehmen());
    // The cell is changed so that there is something to save; without it an unchanged file would
    // prove little.
    l->SS.setText(1, 1, QStringLiteral("NEU"));
    l->Sichern();
    EXPECT_EQ(zk::test::ReadFile(lif), datei);
    EXPECT_EQ(LizenzTest::KopfBytes(n), kopf) << "the lock freed, nothing else changed";
    l->Form_Unload();
}

// The editor shows a customer and takes its lock only at the first edit;
// meanwhile another desk inserts a customer in front and saves this one:
// the edit starts from that save, and the editor's write keeps it.
TEST_F(LizVerw, AnEditStartsFromWhatAnotherDeskSavedSinceTheCustomerWasShown) {
    // Opened before the other desk starts, so the editor holds the old state and has no lock that
    // could stop the other one.
    auto l = offen("CCC");
    zk::test::ForkedDesk platz([](int, int) {
        bool ok = false;
        {
            // The inner block makes this object and the record class end before _exit, which runs
            // no destructors.
            const zk::test::OtherProgram andere;
            zk::programIdentity().glUsr = QStringLiteral("MAX");
            Liz2004Cls liz;
            qint32 davor = 0;
            // AAB belongs before BBB, so records behind it move. CCC is therefore looked up again
            // after the insert, and the editor too must find it by more than its old number.
            if (liz.OpenLizenz() && liz.InsertLizenz(QStringLiteral("AAB"), davor)) {
                qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("CCC"));
                // The order matters: read, lock, then read again under the lock. A save made
                // between the first read and the lock would otherwise be overwritten.
                if (liz.GetLizenz(n) && liz.TableLock(QStringLiteral("MAX")) && liz.NachSperreLesen()) {
                    liz.WSProz(33);
                    GLTyp::LizZeileSatz z = liz.zeile(1);
                    z.Mg = 7;
                    liz.setZeile(1, z);
                    n = liz.CurSaNr();
                    // ok becomes true only if every step up to the write succeeded. The write also
                    // frees the lock, without which the editor could not take its own below.
                    ok = liz.PutLizenzFreigeben(n);
                }
            }
            liz.CloseLizenz();
        }
        ::_exit(ok ? 0 : 1);
    });
    // The other desk is a separate process, so its result comes back as an exit status. It must
    // have ended before the editor asks for the lock.
    const int status = platz.stop();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    ASSERT_TRUE(l->SperreNehmen());
    // Taking the lock noticed the foreign save, read the customer anew and refreshed the header
    // fields, so 33 is shown.
    EXPECT_TRUE(l->NeuGelesen());
    EXPECT_TRUE(l->Im[1].startsWith(QStringLiteral("33"))) << l->Im[1].toStdString();
    l->SS.setText(3, 2, QStringLiteral("geändert"));
    l->Sichern();
    // Both edits survive: the 7 of the other desk in slot 1, where the quantity was 1, and the
    // editor's text in slot 2.
    EXPECT_EQ(gespeichert("CCC", 1).Mg, 7);
    EXPECT_EQ(gespeichert("CCC", 2).KTx.trimmed(), QStringLiteral("geändert"));
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("CCC"));
    ASSERT_TRUE(liz.GetLizenz(n));
    // The header value of the other desk is also kept, and the save has freed the lock.
    EXPECT_EQ(liz.WSProz(), 33);
    EXPECT_TRUE(liz.TableLock().isEmpty());
    liz.CloseLizenz();
    l->Form_Unload();
}

// Between showing a customer and the lock of its first edit another desk
// saves it: with one line changed in place (its header then stays byte for
// byte), with a line added, or unchanged. The lock shows that save in each
// case, and the editor's write keeps it.
TEST_F(LizVerw, TheLockShowsAnotherDesksSaveEvenWhereOnlyALineChanged) {
    // One case: what the other desk changes, and the cell and text that the editor must show once
    // it holds the lock.
    struct Fall {
        const char* name;
        std::function<void(Liz2004Cls&)> aendern;
        int zeile, spalte;
        const char* text;
    };
    // The last case changes nothing and is still a save, so the lock must report it as read anew;
    // its cell just shows that the lines are intact.
    const std::vector<Fall> faelle = {
        {"a line changed in place", [](Liz2004Cls& liz) { liz.KTx(5, QStringLiteral("anderswo")); }, 5, 3,
         "anderswo"},
        {"a line added", [](Liz2004Cls& liz) { liz.setZeile(13, Modul("M013", 1, 0)); }, 13, 1, "M013"},
        {"saved unchanged", [](Liz2004Cls&) {}, 5, 1, "M005"},
    };
    // The cases build on one another, as the files are not reset: in the second round CCC already
    // has the texts of the first. It still has 12 lines then, so M013 is the thirteenth.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto l = offen("CCC");
        zk::test::ForkedDesk platz([&f](int, int) {
            bool ok = false;
            {
                const zk::test::OtherProgram andere;
                zk::programIdentity().glUsr = QStringLiteral("MAX");
                Liz2004Cls liz;
                qint32 n = 0;
                // The match is looked up first, and only a number above 0 is used to read the
                // record.
                if (liz.OpenLizenz() && (n = liz.LizSatzNrvonMatch(QStringLiteral("CCC"))) > 0 &&
                    liz.GetLizenz(n) && liz.TableLock(QStringLiteral("MAX")) && liz.NachSperreLesen()) {
                    f.aendern(liz);
                    n = liz.CurSaNr();
                    ok = liz.PutLizenzFreigeben(n);
                }
                liz.CloseLizenz();
            }
            ::_exit(ok ? 0 : 1);
        });
        const int status = platz.stop();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        ASSERT_TRUE(l->SperreNehmen());
        // Comparing headers would miss the first case, where the header stays the same byte for
        // byte.
        EXPECT_TRUE(l->NeuGelesen());
        EXPECT_EQ(l->SS.text(f.spalte, f.zeile).trimmed(), QString::fromLatin1(f.text));
        // Row 2 is touched by none of the cases, so both the other desk's change and this one must
        // be found afterwards.
        l->SS.setText(3, 2, QStringLiteral("auch hier"));
        l->Sichern();
        l->Form_Unload();
        // A fresh editor reads from the files, so nothing left in the first editor's memory can
        // make the checks pass.
        auto danach = offen("CCC");
        EXPECT_EQ(danach->SS.text(f.spalte, f.zeile).trimmed(), QString::fromLatin1(f.text));
        EXPECT_EQ(danach->SS.text(3, 2).trimmed(), QStringLiteral("auch hier"));
        danach->Form_Unload();
    }
}

// Taking the grid back again while neither the grid nor the lines changed
// leaves the lines; a line changed in the record class since, or a cell
// edited since, is taken back over.
TEST_F(LizVerw, TakingBackAgainTakesBackWhatChangedSince) {
    auto l = offen("CCC");
    l->MaskeToLizenz();
    // Taken after the first transfer, so it already has the form in which the grid gives the text
    // back.
    const QString zeile1 = l->liz().KTx(1);
    l->MaskeToLizenz();
    EXPECT_EQ(l->liz().KTx(1), zeile1);

    // Here the grid is unchanged and the line is not. A transfer that looked at the grid alone
    // would find nothing to do and leave this text standing.
    l->liz().KTx(1, QStringLiteral("nur im Speicher"));
    l->MaskeToLizenz();
    EXPECT_EQ(l->liz().KTx(1), zeile1) << "the grid's row again";

    // Now the other way round: the cell has changed and must reach the line.
    l->SS.setText(3, 1, QStringLiteral("in der Zelle"));
    l->MaskeToLizenz();
    EXPECT_EQ(l->liz().KTx(1).trimmed(), QStringLiteral("in der Zelle"));
    // The line is changed once more after an edited cell was taken over; the grid must win again.
    l->liz().KTx(1, QStringLiteral("wieder anders"));
    l->MaskeToLizenz();
    EXPECT_EQ(l->liz().KTx(1).trimmed(), QStringLiteral("in der Zelle"));
    l->Form_Unload();
}

// Taken back again after the thousands separator changed, a number cell is
// read anew with it (the grid and the lines stayed as they were).
TEST_F(LizVerw, TakingBackAgainReadsTheNumbersWithTheSeparatorsNowSet) {
    // The separators are global, so they are kept here and put back at the end; other tests would
    // otherwise read numbers differently.
    const zk::NumberSettings vorher = zk::numberSettings();
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(".");
    auto l = offen("CCC");
    // With a point for thousands and a comma for decimals this reads as 1234.5.
    l->SS.setText(2, 1, QStringLiteral("1.234,50"));
    l->MaskeToLizenz();
    EXPECT_EQ(l->liz().Mg(1), 1234.5);
    // Cell and line both stay as they are. A transfer that skips unchanged rows must also notice
    // the separators, or the 1234.5 would remain; with the new one the point makes the text
    // unreadable as a number, which gives 0.
    zk::numberSettings().gTausenderTrenner = QStringLiteral("'");
    l->MaskeToLizenz();
    EXPECT_EQ(l->liz().Mg(1), 0.0) << "the cell is no number with this separator";
    l->Form_Unload();
    zk::numberSettings() = vorher;
}

// Sorted otherwise before the first edit: the lock shows the lines in the
// order by module number again, as it shows a customer read anew.
// Taking back shows the customer as stored: a grid nobody edited and a
// customer nobody saved stay as they are, an edited row and the header
// fields come back, and another user's save is shown.
TEST_F(LizVerw, TakingBackShowsTheStoredCustomerAndRebuildsOnlyWhatChanged) {
    auto l = offen("CCC");
    const QString zeile2 = l->SS.text(3, 2);
    // The revision tells whether the grid's contents were touched at all, which comparing texts
    // could not: a rebuild with the same lines looks the same.
    const quint64 inhalt = l->SS.contentRevision();
    // The header fields lie outside the grid, so they have to be restored even when the grid needs
    // no rebuilding.
    l->Im[1] = QStringLiteral("99,00");
    l->LizenzToMaske();
    EXPECT_EQ(l->SS.contentRevision(), inhalt) << "nothing to rebuild";
    EXPECT_FALSE(l->Im[1].startsWith(QStringLiteral("99"))) << "the header field as stored";

    // The file is still the same, so the edited cell alone must be enough to have the row shown
    // afresh.
    l->SS.setText(3, 2, QStringLiteral("geändert"));
    l->LizenzToMaske();
    EXPECT_EQ(l->SS.text(3, 2), zeile2) << "the edited row as stored";

    // A second record object plays the other user. It writes straight to the files, and the editor
    // learns of it by reading again.
    Liz2004Cls andere;
    ASSERT_TRUE(andere.OpenLizenz());
    qint32 n = andere.LizSatzNrvonMatch(QStringLiteral("CCC"));
    ASSERT_TRUE(andere.GetLizenz(n));
    GLTyp::LizZeileSatz z = andere.zeile(1);
    z.KTx = QStringLiteral("von nebenan");
    andere.setZeile(1, z);
    ASSERT_TRUE(andere.PutLizenz(n));
    andere.CloseLizenz();
    l->LizenzToMaske();
    bool gezeigt = false;
    // The rows are searched instead of naming one; 20 rows are enough for the 12 lines.
    for (int r = 1; r <= 20; ++r)
        gezeigt = gezeigt || l->SS.text(3, r).trimmed() == QStringLiteral("von nebenan");
    EXPECT_TRUE(gezeigt) << "another user's save is shown";
    l->Form_Unload();
}

TEST_F(LizVerw, TheLockShowsTheLinesInModuleOrderAfterAnotherSort) {
    auto l = offen("CCC");
    l->KopfKlick(1);
    // The customer opens ascending by module, so one click is enough to put the last module on
    // top.
    ASSERT_EQ(l->SS.text(1, 1).trimmed(), QStringLiteral("M012"));
    ASSERT_TRUE(l->SperreNehmen());
    // Taking the lock goes back to ascending module order, and SortFolge has to follow, or the
    // next click would turn the wrong way.
    EXPECT_EQ(l->SS.text(1, 1).trimmed(), QStringLiteral("M001"));
    EXPECT_EQ(l->SS.text(1, 12).trimmed(), QStringLiteral("M012"));
    EXPECT_EQ(l->SortFolge, 1);
    l->Form_Unload();
}

TEST_F(LizVerw, AHeaderGoneWhenSavingIsToldAndNoOtherCustomerIsTouched) {
    auto l = offen("CCC");
    const qint32 n = l->AktSaNr;
    ASSERT_TRUE(l->SperreNehmen());
    // Another desk puts another customer where CCC stood.
    const QString liv = ordner_ + QStringLiteral("STAMM___.LIV");
    // Read after the lock was taken, so ANNA's name is in the header and has to be blanked below
    // along with the exchange.
    QByteArray datei = zk::test::ReadFile(liv);
    // Headers are 128 bytes and count from 1, with the match in the first ten bytes and the lock
    // at offset 54. For record 4 that is byte 384 and byte 438.
    datei.replace((n - 1) * 128, 10, QByteArray("CCB       "));
    datei.replace((n - 1) * 128 + 54, 6, QByteArray(6, ' '));
    zk::test::WriteFile(liv, datei);
    l->SS.setText(3, 1, QStringLiteral("geändert"));
    ui().expectMessage(QStringLiteral("Datensatz konnte nicht geschrieben werden"));
    l->Sichern();
    // The record number still exists but now belongs to CCB. The save has to check the match
    // before writing, or CCC's data would replace another customer.
    EXPECT_EQ(zk::test::ReadFile(liv), datei) << "the other customer's header untouched, no lock left on it";
    // The editor must also give up its own idea of holding the lock, although there was no lock of
    // its own left to free.
    EXPECT_FALSE(l->gesperrt());
    l->Form_Unload();
}

TEST_F(LizVerw, TheWalkLeavesEachCustomerAsShowingAndTakingItBackWould) {
    auto l = offen("BBB");
    ASSERT_TRUE(l->SperreNehmen());
    Liz2004Cls& liz = l->liz();
    // Lines out of order, old package codes, rows without a module number
    // between others, a number with more decimals than a cell keeps, dates
    // outside the range, an empty slot in the middle.
    GLTyp::LizZeileSatz a = Modul("ZZZ", 1.0 / 3.0, 40000);
    // An amount far larger than a usual cell value, to see that both ways treat it alike.
    a.WBetrag = 1e21;
    a.LastEditT = 3600;
    GLTyp::LizZeileSatz b;
    b.Mg = 4;  // no module number
    GLTyp::LizZeileSatz c = Modul("PA_SOFTW", 2, 999999);
    c.ReNr = QStringLiteral(" R1 ");
    GLTyp::LizZeileSatz d;
    d.LizNr = QStringLiteral("NUR LIZENZ");
    const QList<GLTyp::LizZeileSatz> zeilen{
        a, b, c, GLTyp::LizZeileSatz{}, d, Modul("ADR", 1, 0), Modul("ADR", 2, 0), Modul("ABC", 0, 7)};
    // All 250 slots are set, the rest to empty lines, so nothing of BBB's former lines remains.
    for (int i = 1; i <= 250; ++i)
        liz.setZeile(i, i <= zeilen.size() ? zeilen.at(i - 1) : GLTyp::LizZeileSatz{});
    liz.WSProz(12.345);
    liz.WDProz(1.0 / 7.0);
    qint32 nr = l->AktSaNr;
    // Stored first, so that both ways can start from the same file contents.
    ASSERT_TRUE(liz.PutLizenz(nr));
    // The whole state as bytes: 17 significant digits tell any two different doubles apart, and
    // every one of the 250 lines goes in, used or not.
    const auto stand = [&] {
        QByteArray b =
            QByteArray::number(liz.WSProz(), 'g', 17) + ' ' + QByteArray::number(liz.WDProz(), 'g', 17);
        for (int i = 1; i <= 250; ++i) b += liz.zeile(i).toBytes();
        return b;
    };
    l->LizenzToMaske();
    l->MaskeToLizenz();
    const QByteArray ueberGrid = stand();
    // Reads the stored customer back, undoing the first way's changes in memory; otherwise the
    // second way would start from lines already sorted and rounded.
    ASSERT_TRUE(liz.GetLizenz(nr));
    l->Rundreise();
    EXPECT_EQ(stand(), ueberGrid);
    EXPECT_EQ(liz.ModulNr(1).trimmed(), QStringLiteral("ABC"));
    // The five lines with a module number come first: ABC, ADR, ADR, PA_SOFTW in its new form,
    // ZZZ. The other three follow in slots 6 to 8.
    EXPECT_EQ(liz.ModulNr(5).trimmed(), QStringLiteral("ZZZ"));
    EXPECT_EQ(liz.Mg(6), 4.0) << "rows without a module number follow in their order";
    EXPECT_TRUE(liz.LizNr(7).trimmed().isEmpty()) << "the empty slot keeps its place among them";
    EXPECT_EQ(liz.LizNr(8).trimmed(), QStringLiteral("NUR LIZENZ"));
    l->Form_Unload();
}

TEST_F(LizVerw, SearchesFollowTheFocusedControl) {
    auto l = offen("AAA");
    QList<int> tasten;
    // Always chooses CCC and records the key it was called with, so the number of searches can be
    // checked too.
    l->dienste().adresseSuchen = [&](int taste, QString& m) {
        tasten << taste;
        m = QStringLiteral("CCC");
        return true;
    };
    l->Suchen(0, LizVerwLogik::Fokus::Grid, 0);
    // With the focus in the grid the address search runs, and the editor switches to the customer
    // it returns.
    EXPECT_EQ(l->Im[0].trimmed(), QStringLiteral("CCC"));
    l->Suchen(1, LizVerwLogik::Fokus::Kopf, 0);
    l->Suchen(0, LizVerwLogik::Fokus::Kopf, 1);  // nothing
    // Three calls but two entries: 0 arrives as 113 and 1 as 114, while the search on header field
    // 1 opens nothing.
    EXPECT_EQ(tasten, (QList<int>{113, 114}));
    int tab = 0;
    l->dienste().artikelSuchen = [&](int t, const QString&, const QString&, bool& ok, qint32& satz) {
        tab = t;
        ok = true;
        // Record 2 is the second article of the price list, ADR; its number goes to the field and
        // its name to the label.
        satz = 2;
    };
    l->Suchen(1, LizVerwLogik::Fokus::Detail, 0);
    EXPECT_EQ(tab, 2);
    EXPECT_EQ(l->Im2[0].trimmed(), QStringLiteral("ADR"));
    EXPECT_EQ(l->L2[7].trimmed(), QStringLiteral("Adressen"));
    l->dienste().auswahl = [&](const QString& caption, const zk::grid::WerteFeld& w, qint32& z) {
        EXPECT_EQ(w.text(0, 0), caption);
        // Row 0 of the list is the caption, so rows count from 1. Row 3 of the licence types gives
        // T, and row 2 of the other list gives WB.
        z = caption == QLatin1String("Lizenztyp") ? 3 : 2;
        return true;
    };
    l->Suchen(0, LizVerwLogik::Fokus::Detail, 2);
    EXPECT_EQ(l->Im2[2], QStringLiteral("T"));
    l->Suchen(0, LizVerwLogik::Fokus::Detail, 13);
    EXPECT_EQ(l->Im2[13], QStringLiteral("WB"));
    l->dienste().auswahl = [](const QString&, const zk::grid::WerteFeld&, qint32&) { return false; };
    l->Suchen(0, LizVerwLogik::Fokus::Detail, 13);
    EXPECT_EQ(l->Im2[13], QStringLiteral("WB")) << "cancelled: the text stays";
    l->Im2[8] = QStringLiteral("01.01.2020");
    l->dienste().datumSuchen = [&](const QString& d) {
        // AuswahlAktiv has to be set while the dialog is open and cleared after it, also when the
        // date comes back unchanged.
        EXPECT_TRUE(l->AuswahlAktiv);
        return d;  // cancelled: the start date
    };
    l->Suchen(0, LizVerwLogik::Fokus::Detail, 8);
    EXPECT_EQ(l->Im2[8], QStringLiteral("01.01.2020"));
    EXPECT_FALSE(l->AuswahlAktiv);
}

TEST_F(LizVerw, DataCheckListsPrintOrPickTheCustomerToGoTo) {
    zk::print::PrintOutputSlot::Scope<Ausgabe> ausgabe;
    auto l = offen("AAA");
    // BBB has a line without quantity; no other has.
    EXPECT_EQ(l->DatenpflegeListe(LizVerwLogik::Pruefung::Gleitung, QStringLiteral("AAA")),
              QStringLiteral("AAA"));
    // No does not end the matter: the list is then offered for choosing, and the chosen customer's
    // match is returned.
    ui().expectMessage(QStringLiteral("Soll die Liste gedruckt werden?"), zk::MsgAnswer::vbNo);
    qint32 zeilen = 0;
    l->dienste().auswahl = [&](const QString& caption, const zk::grid::WerteFeld& w, qint32& z) {
        EXPECT_EQ(caption, QStringLiteral("Fehlende Mengen"));
        EXPECT_EQ(w.text(0, 0), QStringLiteral(" Match    "));
        // Row 0 holds the headings, so the upper bound equals the number of customers listed.
        zeilen = w.obergrenze1();
        z = 1;
        return true;
    };
    EXPECT_EQ(l->DatenpflegeListe(LizVerwLogik::Pruefung::Mengen, QStringLiteral("AAA")).trimmed(),
              QStringLiteral("BBB"));
    // BBB has two lines with quantity 0 and is still listed once: the list is by customer, not by
    // line.
    EXPECT_EQ(zeilen, 1);
    ui().expectMessage(QStringLiteral("Soll die Liste gedruckt werden?"), zk::MsgAnswer::vbYes);
    EXPECT_EQ(l->DatenpflegeListe(LizVerwLogik::Pruefung::Mengen, QStringLiteral("AAA")),
              QStringLiteral("AAA"));
    // Just this last call has put out a document. After printing, the match passed in comes back,
    // so the editor stays where it was.
    ASSERT_EQ(ausgabe->gezeigt.size(), 1u);
    bool fett = false, text = false;
    // The first page must hold the match in bold as a text item of its own, and the finding in
    // words.
    for (const auto& item : ausgabe->gezeigt.front().pages.front().items) {
        if (item.kind != zk::print::ItemKind::Text) continue;
        if (item.text.trimmed() == QLatin1String("BBB")) fett = item.font.bold;
        if (item.text.contains(QLatin1String("Fehlende Menge"))) text = true;
    }
    EXPECT_TRUE(fett);
    EXPECT_TRUE(text);
    // Both titles are asked for without an editor, as they depend on the check alone.
    EXPECT_EQ(LizVerwLogik::ListenTitel(LizVerwLogik::Pruefung::Firmenlizenz),
              QStringLiteral("FiLiz <-> Modul"));
    EXPECT_EQ(LizVerwLogik::DruckTitel(LizVerwLogik::Pruefung::WVerBis),
              QStringLiteral("Wartung überfällig"));
}

}  // namespace LizVerwLogikTestDetail

// The personnel members of SECls on a personnel file of the tests: record
// bytes, searching, reading bounds, adding (also numbers in small letters),
// writing, looking up and the selection table.
#include <gtest/gtest.h>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "hours/core/Auswahlfenster.h"
#include "hours/core/SECls.h"
#include "hours/core/tests/StundenTestSupport.h"

namespace SEPersonalTestDetail {

using StundenTest::Waehler;
using zk::hours::SECls;

// Tests fill the personnel file with the fixture's helpers, then open it with se and check both
// the object and the bytes in the file. TearDown also closes se when a test stops early at an
// ASSERT.
class SEPersonal : public StundenTest::StundenFixture {
protected:
    void TearDown() override { se.ClosePersonal(); }
    // The persons are handed over out of number order; the tests then find 100, 200 and 300 in
    // records 2, 3 and 4. Record 1 is the header, so three persons give a PersInd of 4.
    void dreiPersonen() {
        personen({{"300", "W2", "Carla Ulm", "VA", 20.0, 2.5},
                  {"100", "W1", "Anton Berg", "FA", 18.5, 1.0},
                  {"200", "W1", "Berta Horn", "HI", 15.0, 0.0}});
    }
    // Reads a record through a handle of its own, so a test sees what is in the file and not what
    // se holds. A function that returns a value cannot use ASSERT, so a failed read is reported
    // and the buffer is still returned.
    QByteArray satz(qint32 nr) {
        QByteArray b(192, '\0');
        StundenTest::OffeneDatei pps(se.PersonalStammDatei(), 102);
        EXPECT_TRUE(zk::storage::GetRecord(pps.kanal, nr, b).ok());
        return b;
    }
    SECls se;
};

TEST_F(SEPersonal, RecordBytesAfterInitAndWriteByNumber) {
    dreiPersonen();
    ASSERT_TRUE(se.OpenPersonal(100));
    qint32 n = 3;
    ASSERT_TRUE(se.GetPersonal(n));
    // A marker in the reserved field after the number: PersonalInit keeps it.
    GLTyp::PersonalstammSatz s = se.Satz();
    s.Reserve8 = QStringLiteral("RESERVIERT");
    se.SatzSetzen(s);
    se.PersonalInit();
    se.Nr(QStringLiteral("200"));
    ASSERT_TRUE(se.PutPersonalSaNr(3));
    // The 192 bytes are 8 for the number, 10 reserved, 52 blanks for Betr (4), Name (40) and Qual
    // (8), two doubles of 8, 30 blanks for KsNr (20) and AdrMatch (10), and 76 zero bytes. Berta
    // Horn's name and wage, read before, must be gone.
    QByteArray erwartet = QByteArray("200     ") + "RESERVIERT" + QByteArray(52, ' ') + zk::MKD(0) +
                          zk::MKD(0) + QByteArray(30, ' ') + QByteArray(76, '\0');
    EXPECT_EQ(satz(3).toHex(' '), erwartet.toHex(' '));
    // Writing by record number replaces record 3 in place, so the last record is still 4.
    EXPECT_EQ(se.PersInd(), 4);
}

TEST_F(SEPersonal, SeekInAnEmptyFileAndAroundTheNumbers) {
    ASSERT_TRUE(se.OpenPersonal(100));
    // Both start values are the opposite of what is expected, so an output that the search leaves
    // unset fails the test.
    qint32 nr = -1;
    bool gefunden = true;
    se.DB_SeekPersonal(QStringLiteral("100"), nr, gefunden);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(nr, 2);
    se.ClosePersonal();

    dreiPersonen();
    ASSERT_TRUE(se.OpenPersonal(100));
    // A miss gives the record of the next higher number: 150 would stand before 200, so it gets
    // record 3. Nothing is higher than 999, so it gets the last record, 4, which is also the
    // answer for a hit on 300. The record number therefore means a match only together with
    // gefunden.
    const struct {
        const char* nr;
        bool gefunden;
        qint32 satzNr;
    } faelle[] = {
        {"100", true, 2},  {"200", true, 3},  {"300", true, 4},
        {"050", false, 2}, {"150", false, 3}, {"999", false, 4},  // beyond the last: PersInd
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nr);
        const QString such = QString::fromLatin1(f.nr);
        se.DB_SeekPersonal(such, nr, gefunden);
        EXPECT_EQ(gefunden, f.gefunden);
        EXPECT_EQ(nr, f.satzNr);
        EXPECT_EQ(such, QString::fromLatin1(f.nr)) << "the caller's number stays";
    }
}

TEST_F(SEPersonal, GetPersonalKeepsToTheDataRecords) {
    dreiPersonen();
    ASSERT_TRUE(se.OpenPersonal(100));
    // A request outside the data records is moved to the nearest one and n is corrected for the
    // caller: 0 and -3 become 2, because record 1 is the header, and 9 becomes 4.
    const struct {
        qint32 verlangt;
        qint32 gelesen;
        const char* name;
    } faelle[] = {{0, 2, "Anton Berg"}, {-3, 2, "Anton Berg"}, {3, 3, "Berta Horn"}, {9, 4, "Carla Ulm"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.verlangt);
        qint32 n = f.verlangt;
        EXPECT_TRUE(se.GetPersonal(n));
        EXPECT_EQ(n, f.gelesen);
        EXPECT_EQ(se.Name(), QString::fromLatin1(f.name));
    }
    EXPECT_EQ(se.LastPersNr(), QStringLiteral("300"));
}

TEST_F(SEPersonal, NoDataRecordsGiveABlankPersonAndNoNumber) {
    ASSERT_TRUE(se.OpenPersonal(100));
    qint32 n = 5;
    EXPECT_FALSE(se.GetPersonal(n)) << "the header is no person";
    EXPECT_EQ(n, 2);
    EXPECT_EQ(se.Nr(), QString());
    // The getter trims and gives an empty text, while the record itself holds eight spaces. An
    // object that has read nothing holds characters of code 0 there instead.
    EXPECT_EQ(se.Satz().Nr, QString(8, QLatin1Char(' ')));
    EXPECT_EQ(se.LastPersNr(), QString());
    QString nr = QStringLiteral("1");
    QString betr, name, quali;
    double lo = -1, mlo = -1;
    se.SuchePersonalSatz(nr, betr, name, quali, lo, mlo);
    EXPECT_EQ(name, QStringLiteral("?"));
}

TEST_F(SEPersonal, FieldsAreCutToTheirWidthsAndReadTrimmed) {
    const QString lang = QStringLiteral("Maximiliane Theresia Auguste von Hohenberg-Au");
    ASSERT_EQ(lang.size(), 45);
    // Setter and getter share one name; the types of the two member pointers pick the right
    // overload from the same expression.
    const struct {
        void (SECls::*setzen)(const QString&);
        QString (SECls::*lesen)() const;
        int breite;
    } felder[] = {{&SECls::Nr, &SECls::Nr, 8},      {&SECls::Betr, &SECls::Betr, 4},
                  {&SECls::Name, &SECls::Name, 40}, {&SECls::Qual, &SECls::Qual, 8},
                  {&SECls::KsNr, &SECls::KsNr, 20}, {&SECls::AdrMatch, &SECls::AdrMatch, 10}};
    for (const auto& f : felder) {
        SCOPED_TRACE(f.breite);
        (se.*f.setzen)(lang);
        EXPECT_EQ((se.*f.lesen)(), lang.left(f.breite).trimmed());
        (se.*f.setzen)(QStringLiteral("ab "));
        // A short value after a long one must blank the rest of the field. With width 4, "Maxi"
        // would otherwise leave "abxi" behind.
        EXPECT_EQ((se.*f.lesen)(), QStringLiteral("ab"));
    }
    se.Name(QStringLiteral("A").repeated(45));
    EXPECT_EQ(se.Name(), QStringLiteral("A").repeated(40));
    EXPECT_EQ(se.Satz().Name.size(), 40);
}

TEST_F(SEPersonal, AddNewPersonalNewExistingAndInSmallLetters) {
    dreiPersonen();
    ASSERT_TRUE(se.OpenPersonal(100));
    const QString vorhanden = zk::Txt(16030) + QStringLiteral(" ´");
    // The number is also an output: a new one comes back in capitals and padded to 8, a refused
    // one only padded. The cases build on each other. "12" sorts as text between "100" and "200"
    // and takes record 3, moving 200 and 300 up to 4 and 5; letters follow digits, so AB1 gets 6
    // and MÜLLER 7.
    const struct {
        const char* nr;
        bool neu;
        const char* danach;  // the caller's variable
        qint32 satzNr;
    } faelle[] = {
        {"12", true, "12      ", 3},     {"12", false, "12      ", 0},     {"ab1", true, "AB1     ", 6},
        {"Ab1", false, "Ab1     ", 0},  // the capitals are on file: refused, never written over
        {"müller", true, "MÜLLER  ", 7}, {"MüLLER", false, "MüLLER  ", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nr);
        QString nr = QString::fromUtf8(f.nr);
        qint32 satzNr = 0;
        if (!f.neu) ui().expectMessage(vorhanden);
        EXPECT_EQ(se.AddNewPersonal(nr, satzNr), f.neu);
        EXPECT_EQ(nr, QString::fromUtf8(f.danach));
        // The record number is checked only after a successful add; the 0 in the refused rows is a
        // filler.
        if (f.neu) {
            EXPECT_EQ(satzNr, f.satzNr);
        }
    }
    EXPECT_EQ(se.PersInd(), 7);
    // The new record as the storage layer makes it; the object's own record is untouched.
    EXPECT_EQ(satz(3).left(18), QByteArray("12      ") + QByteArray(10, '\0'));
    EXPECT_EQ(se.Satz().Nr, QString(8, QChar(0)));
}

TEST_F(SEPersonal, PutPersonalFindsTheNumberFoldedOrSaysItIsMissing) {
    dreiPersonen();
    // A second call adds to the persons already on file, so AB1 becomes record 5.
    personen({{"AB1", "X", "Vorher", "", 0, 0}});
    ASSERT_TRUE(se.OpenPersonal(100));
    qint32 n = 2;
    ASSERT_TRUE(se.GetPersonal(n));
    // The object still holds the record of Anton Berg from record 2. PutPersonal goes by the
    // number now in the object and not by the record read last, so the write lands in record 5.
    se.Nr(QStringLiteral("ab1"));
    se.Name(QStringLiteral("Nachher"));
    EXPECT_TRUE(se.PutPersonal());
    EXPECT_EQ(satz(5).left(8), QByteArray("AB1     ")) << "the record keeps its place and its number";
    EXPECT_EQ(satz(5).mid(22, 7), QByteArray("Nachher"));

    const QByteArray vorher = satz(2);
    // The message shows the number without its blanks. An unknown number is neither written over
    // the record read before nor added, so record 2 and the count of 5 stay.
    se.Nr(QStringLiteral(" 777 "));
    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(43360), {QStringLiteral("777")}));
    EXPECT_FALSE(se.PutPersonal());
    EXPECT_EQ(satz(2), vorher);
    EXPECT_EQ(se.PersInd(), 5);
}

TEST_F(SEPersonal, SuchePersonalSatzFoundAndNot) {
    dreiPersonen();
    ASSERT_TRUE(se.OpenPersonal(102));
    // Betr and Quali come back at full field width, 4 and 8 characters. A number not on file gives
    // the name "?", empty texts and wages of 0, which replace the -1 set before the call.
    const struct {
        const char* nr;
        const char* betr;
        const char* name;
        const char* quali;
        double lo, mlo;
    } faelle[] = {
        {"200", "W1  ", "Berta Horn", "HI      ", 15.0, 0.0},
        {"300       x", "W2  ", "Carla Ulm", "VA      ", 20.0, 2.5},  // cut to 8 characters
        {"400", "", "?", "", 0.0, 0.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nr);
        QString nr = QString::fromLatin1(f.nr);
        QString betr, name, quali;
        double lo = -1, mlo = -1;
        se.SuchePersonalSatz(nr, betr, name, quali, lo, mlo);
        EXPECT_EQ(nr, QString::fromLatin1(f.nr).left(8).leftJustified(8));
        EXPECT_EQ(betr, QString::fromLatin1(f.betr));
        EXPECT_EQ(name.trimmed(), QString::fromLatin1(f.name));
        EXPECT_EQ(quali, QString::fromLatin1(f.quali));
        EXPECT_EQ(lo, f.lo);
        EXPECT_EQ(mlo, f.mlo);
    }
    const GLTyp::PersonalstammSatz leer = se.Satz();
    EXPECT_EQ(leer.Nr, QString(8, QChar(0))) << "the current record is not touched";
}

TEST_F(SEPersonal, SelectionTableSortedByNumberAndTheChosenPerson) {
    dreiPersonen();
    // While this scope lives, Waehler stands in for the selection window: it keeps the table it
    // was shown and answers with the row in antwort. Until a test sets that, it acts as a cancel.
    zk::hours::AuswahlfensterSlot::Scope<Waehler> waehler;
    ASSERT_TRUE(se.OpenPersonal(102));
    QString nr = QStringLiteral("x"), betr = QStringLiteral("x"), name = QStringLiteral("x");
    EXPECT_EQ(se.PersonalSuchFenster(nr, betr, name), 0);
    EXPECT_EQ(nr, QStringLiteral("x")) << "cancelled: nothing changes";
    EXPECT_EQ(waehler->aktion, 3);
    EXPECT_EQ(waehler->caption, zk::Txt(43365));
    const zk::grid::WerteFeld& w = waehler->werte;
    ASSERT_EQ(w.untergrenze, 0);
    ASSERT_EQ(w.obergrenze1(), 3);
    EXPECT_EQ(w.text(0, 1), zk::Txt(4190).leftJustified(8));
    EXPECT_EQ(w.text(0, 2), zk::Txt(30710));
    EXPECT_EQ(w.text(0, 3), zk::Txt(1005).leftJustified(30));
    const char* erwartet[][3] = {
        {"100", "W1", "Anton Berg"}, {"200", "W1", "Berta Horn"}, {"300", "W2", "Carla Ulm"}};
    // Row 0 holds the headings, so persons start at row 1. The cells are trimmed, although the
    // headings for number and name are padded.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(w.text(r, c), QString::fromLatin1(erwartet[r - 1][c - 1]));

    // Row 2 is Berta Horn. The header record shifts rows against records by one, so the call
    // returns 3.
    waehler->antwort = 2;
    EXPECT_EQ(se.PersonalSuchFenster(nr, betr, name), 3) << "the record number of the second row";
    EXPECT_EQ(nr, QStringLiteral("200"));
    EXPECT_EQ(betr, QStringLiteral("W1"));
    EXPECT_EQ(name, QStringLiteral("Berta Horn"));
}

TEST_F(SEPersonal, SelectionTableOfAnEmptyFileHasTheHeadingsOnly) {
    zk::hours::AuswahlfensterSlot::Scope<Waehler> waehler;
    ASSERT_TRUE(se.OpenPersonal(100));
    QString nr, betr, name;
    EXPECT_EQ(se.PersonalSuchFenster(nr, betr, name), 0);
    EXPECT_EQ(waehler->werte.obergrenze1(), 0);
}

TEST_F(SEPersonal, DeletePersonalMovesTheOthersDown) {
    dreiPersonen();
    ASSERT_TRUE(se.OpenPersonal(100));
    // Removing 200 from record 3 moves 300 down from record 4, and PersInd falls from 4 to 3.
    // Record numbers kept from before a deletion no longer fit.
    EXPECT_TRUE(se.DeletePersonal(3));
    EXPECT_EQ(se.PersInd(), 3);
    qint32 n = 3;
    ASSERT_TRUE(se.GetPersonal(n));
    EXPECT_EQ(se.Nr(), QStringLiteral("300"));
}

}  // namespace SEPersonalTestDetail

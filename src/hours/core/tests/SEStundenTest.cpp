// The hour-report members of SECls on a project of the tests: reading and
// writing hour and BAS lines, the person and BAS data of the lines, the BAS
// selection table, the totals, the copies, and damaged or oversized chains.
#include <gtest/gtest.h>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "hours/core/Auswahlfenster.h"
#include "hours/core/SECls.h"
#include "hours/core/tests/StundenTestSupport.h"

namespace SEStundenTestDetail {

using StundenTest::BASZeile;
using StundenTest::StundenZeile;
using StundenTest::Waehler;
using zk::hours::SECls;
using zk::hours::StundenErgebnis;

// Tests build chains of lines with the fixture's helpers, let se read, change or write them, and
// compare with the bytes that lesen fetches from the file. A chain is named by its head block, and
// a head of 0 stands for no lines.
class SEStunden : public StundenTest::StundenFixture {
protected:
    void SetUp() override {
        personen(
            {{"100", "W1", "Anton Berg", "FA", 18.5, 1.25}, {"200", "W2", "Berta Horn", "HI", 15.0, 0.5}});
        // The list is not in number order, so the tests can tell the order of the list, which the
        // selection window keeps, from the sorted order of the totals.
        basListe({{12, "Aushub"}, {3, "Schalung"}});
    }
    void TearDown() override { se.CloseStunden(); }
    SECls se;
};

TEST_F(SEStunden, ReadGivesTheLinesWithTheirPersons) {
    // The arguments of a line are person number, Partie, hours, BAS pointer and LOA pointer. The
    // pointers 77 and 5 lead to nothing in this test; reading a report only hands them on.
    const qint32 kopf = stunden(QStringLiteral("000001"), {StundenZeile("100", "P1", 8.0, 0, 77),
                                                           StundenZeile("1234567890", "P2", 2.5, 5, 0),
                                                           StundenZeile("200", "", 4.0, 0, 0)});
    ASSERT_TRUE(se.OpenStunden());
    QString relink = QStringLiteral("1");
    qint32 ptr = kopf;
    qint16 n = 0;
    // Action 1 reads and action 2 writes. The owner comes back padded to six characters; the chain
    // was made for "000001", and reading it as "1" still succeeds.
    EXPECT_EQ(se.StundenDatenGetPut(1, relink, ptr, n), StundenErgebnis::Erledigt);
    EXPECT_EQ(relink, QStringLiteral("1     "));
    ASSERT_EQ(n, 3);
    // Betrieb, name, Quali and the wages come from the personnel file, the other values from the
    // line itself. An unknown person therefore gets "?" and wages of 0 but keeps Partie, hours and
    // pointers.
    const struct {
        const char* nr;
        const char* betrieb;
        const char* name;
        const char* quali;
        const char* partie;
        double lo, mlo, stunden;
        qint32 bas, loa;
    } zeilen[] = {
        {"100", "W1", "Anton Berg", "FA", "P1", 18.5, 1.25, 8.0, 0, 77},
        {"12345678", "", "?", "", "P2", 0, 0, 2.5, 5, 0},  // ten characters read as eight
        {"200", "W2", "Berta Horn", "HI", "", 15.0, 0.5, 4.0, 0, 0},
    };
    for (qint16 i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto& z = zeilen[i - 1];
        EXPECT_EQ(se.PersNr(i), QString::fromLatin1(z.nr));
        EXPECT_EQ(se.Betrieb(i), QString::fromLatin1(z.betrieb));
        EXPECT_EQ(se.PersName(i), QString::fromLatin1(z.name));
        EXPECT_EQ(se.Quali(i), QString::fromLatin1(z.quali));
        EXPECT_EQ(se.Partie(i), QString::fromLatin1(z.partie));
        EXPECT_EQ(se.KVLoh(i), z.lo);
        EXPECT_EQ(se.KVMLoh(i), z.mlo);
        // The sums, such as 18.5 + 1.25 = 19.75, are exact in binary, so they can be compared
        // without a tolerance.
        EXPECT_EQ(se.KVLoh_KVMLoh(i), z.lo + z.mlo);
        EXPECT_EQ(se.SummeHr(i), z.stunden);
        EXPECT_EQ(se.PtrBAS(i), z.bas);
        EXPECT_EQ(se.PtrLOA(i), z.loa);
    }

    // A start of 0: no lines, the lines in the object stay.
    ptr = 0;
    EXPECT_EQ(se.StundenDatenGetPut(1, relink, ptr, n), StundenErgebnis::Erledigt);
    // The returned count is the only sign that nothing was read. A caller that goes by the line
    // getters would still see the three lines of the previous report.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(se.PersNr(1), QStringLiteral("100"));
    EXPECT_EQ(se.SummeHr(3), 4.0);
}

TEST_F(SEStunden, WriteUpToTheLastNumberedLine) {
    ASSERT_TRUE(se.OpenStunden());
    const struct {
        std::vector<const char*> nummern;
        qint16 geschrieben;
    } faelle[] = {
        {{"100", "", "200"}, 3},
        {{"", "", ""}, 0},
        {{"200"}, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.geschrieben);
        for (qint16 i = 1; i <= SECls::kMaxStundenZeilen; ++i) se.PersNr(i, QString());
        qint16 i = 0;
        for (const char* nr : f.nummern) {
            ++i;
            se.PersNr(i, QString::fromLatin1(nr));
            se.Partie(i, QStringLiteral("PARTIE"));
            se.SummeHr(i, i * 1.5);
            se.PtrBAS(i, 0);
            // The pointers 41, 42 and 43 differ per line, so lines that change places on the way
            // to the file are noticed.
            se.PtrLOA(i, 40 + i);
        }
        se.StundenDatenPtrDel();
        QString relink = QStringLiteral("000007");
        // Neither -5 nor -1 is a possible result, so the checks show that the write sets both the
        // head and the count itself.
        qint32 ptr = -5;
        qint16 n = -1;
        ASSERT_EQ(se.StundenDatenGetPut(2, relink, ptr, n), StundenErgebnis::Erledigt);
        EXPECT_EQ(n, f.geschrieben);
        // With no lines there is no chain, and the head is 0. The checks below need a real head,
        // so this case ends here.
        if (f.geschrieben == 0) {
            EXPECT_EQ(ptr, 0);
            continue;
        }
        ASSERT_GT(ptr, 1);
        const std::vector<QByteArray> disk = lesen(QStringLiteral("S"), ptr);
        ASSERT_EQ(disk.size(), size_t(f.geschrieben));
        // Partie was set to "PARTIE" and stands in the file as "PART", since the field takes four
        // characters.
        for (qint16 k = 1; k <= f.geschrieben; ++k)
            EXPECT_EQ(disk[k - 1].toHex(' '),
                      StundenZeile(f.nummern[k - 1], "PART", k * 1.5, 0, 40 + k).toHex(' '));
        // Read back: a blank number is a person not on file.
        SECls zurueck;
        ASSERT_TRUE(zurueck.OpenStunden());
        ASSERT_EQ(zurueck.StundenDatenGetPut(1, relink, ptr, n), StundenErgebnis::Erledigt);
        ASSERT_EQ(n, f.geschrieben);
        if (n == 3) {
            EXPECT_EQ(zurueck.PersName(2), QStringLiteral("?"));
        }
        zurueck.CloseStunden();
    }
}

TEST_F(SEStunden, AReadThenWriteReusesTheBlocks) {
    const qint32 kopf = stunden(QStringLiteral("000001"),
                                {StundenZeile("100", "", 1.0, 0, 0), StundenZeile("200", "", 2.0, 0, 0)});
    ASSERT_TRUE(se.OpenStunden());
    QString relink = QStringLiteral("000001");
    qint32 ptr = kopf;
    qint16 n = 0;
    ASSERT_EQ(se.StundenDatenGetPut(1, relink, ptr, n), StundenErgebnis::Erledigt);
    se.SummeHr(2, 9.0);
    // Taken after the read and before the write, so a block added by the write would raise it.
    const qint32 hoechster = se.StundenHoechster();
    ASSERT_EQ(se.StundenDatenGetPut(2, relink, ptr, n), StundenErgebnis::Erledigt);
    EXPECT_EQ(ptr, kopf);
    EXPECT_EQ(se.StundenHoechster(), hoechster) << "no new block";
    // The new hours are found by way of the old head, which shows that the old chain itself was
    // changed.
    EXPECT_EQ(lesen(QStringLiteral("S"), kopf)[1], StundenZeile("200", "", 9.0, 0, 0));
}

TEST_F(SEStunden, BASLinesWithTheirNames) {
    // Numbers are matched by value, so both "0012" and "3" find their names. 99 is not in the list
    // and gives "?", while a blank number gives an empty name. Reading counts the blank last line
    // too, hence 4.
    const qint32 basKopf = bas(QStringLiteral("100"), {BASZeile("0012", 2.5), BASZeile("3", 1.0),
                                                       BASZeile("0099", 0.1), BASZeile("    ", 0.0)});
    ASSERT_TRUE(se.OpenStunden());
    QString relink = QStringLiteral("100");
    qint32 ptr = basKopf;
    qint16 m = 0;
    ASSERT_EQ(se.BASDatenGetPut(1, relink, ptr, m), StundenErgebnis::Erledigt);
    ASSERT_EQ(m, 4);
    EXPECT_EQ(se.BASNr(1), QStringLiteral("0012"));
    EXPECT_EQ(se.BASBez(1), QStringLiteral("Aushub"));
    EXPECT_EQ(se.BASStd(1), 2.5);
    EXPECT_EQ(se.BASBez(2), QStringLiteral("Schalung"));
    EXPECT_EQ(se.BASBez(3), QStringLiteral("?"));
    EXPECT_EQ(se.BASBez(4), QString());
    EXPECT_EQ(se.BASStd(3), 0.1);

    // Write back up to the last numbered line, in place.
    se.BASStd(2, 7.0);
    ASSERT_EQ(se.BASDatenGetPut(2, relink, ptr, m), StundenErgebnis::Erledigt);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(ptr, basKopf);
    const std::vector<QByteArray> disk = lesen(QStringLiteral("b"), basKopf);
    ASSERT_EQ(disk.size(), 3u);
    // The number field is four characters wide, so "3" is stored with three blanks after it.
    EXPECT_EQ(disk[1], BASZeile("3   ", 7.0));
}

TEST_F(SEStunden, BASHoursReadBackAsFromTheirTextForm) {
    // The hours as their text of 15 digits reads back: values that text holds
    // exactly stand, all others are rounded to it.
    const struct {
        // The limit is 15 significant digits: 12345.0009765625 has exactly 15 and stands,
        // 123456.0009765625 has 16 and is rounded. 0.1 + 0.2 is slightly more than 0.3 as a double
        // and reads back as 0.3. 1e20 is large but needs one digit only.
        double wert;
        bool gerundet;
    } faelle[] = {{2.5, false},
                  {-0.75, false},
                  {0.0, false},
                  {12345.0009765625, false},
                  {0.1 + 0.2, true},
                  {1.0 / 3.0, true},
                  {123456.0009765625, true},
                  {1234567890123456.0, true},
                  {1e20, false}};
    for (const auto& f : faelle) {
        se.BASStd(1, f.wert);
        const double text = QString::number(f.wert, 'g', 15).toDouble();
        EXPECT_EQ(se.BASStd(1), text) << f.wert;
        // Checks the table itself: a case marked as rounded must really change in its text form,
        // or it would prove nothing about the rounding.
        EXPECT_EQ(text != f.wert, f.gerundet) << f.wert;
    }
}

TEST_F(SEStunden, GetBASBezReadsTheNumberOfTheText) {
    // Number 0 is put in the list because text without digits, like "ABCD", reads as 0 and so
    // finds this entry. Empty text is handled apart from that: it gives an empty name and not
    // "Allgemein".
    basListe({{12, "Aushub"}, {0, "Allgemein"}});
    ASSERT_TRUE(se.OpenStunden());
    const struct {
        const char* text;
        const char* name;
    } faelle[] = {{"0012", "Aushub"}, {"12", "Aushub"}, {"", ""}, {"ABCD", "Allgemein"}, {"77", "?"}};
    for (const auto& f : faelle)
        EXPECT_EQ(se.GetBASBez(QString::fromLatin1(f.text)), QString::fromLatin1(f.name));
    se.CloseStunden();

    // Unlike personen, basListe replaces what was there, so number 0 is gone. The object is closed
    // during the change and opened again on the new list.
    basListe({{12, "Aushub"}});
    ASSERT_TRUE(se.OpenStunden());
    EXPECT_EQ(se.GetBASBez(QStringLiteral("ABCD")), QStringLiteral("?")) << "no number 0 in the list";
}

TEST_F(SEStunden, TheBASWindowShowsTheListInItsOrder) {
    zk::hours::AuswahlfensterSlot::Scope<Waehler> waehler;
    ASSERT_TRUE(se.OpenStunden());
    QString nr = QStringLiteral("x"), bez = QStringLiteral("x");
    // A cancel returns false and leaves the caller's variables as they were.
    EXPECT_FALSE(se.BASSuchFenster(nr, bez));
    EXPECT_EQ(nr, QStringLiteral("x"));
    EXPECT_EQ(waehler->aktion, 2);
    EXPECT_EQ(waehler->caption, zk::Txt(20290));
    const zk::grid::WerteFeld& w = waehler->werte;
    ASSERT_EQ(w.obergrenze1(), 2);
    EXPECT_EQ(w.text(0, 1), zk::Txt(4190).leftJustified(5));
    EXPECT_EQ(w.text(0, 2), zk::Txt(1585).leftJustified(35));
    // Numbers are shown with four digits and leading zeros, whatever their form in the list. The
    // rows follow the list, so 12 comes before 3.
    EXPECT_EQ(w.text(1, 1), QStringLiteral("0012"));
    EXPECT_EQ(w.text(1, 2), QStringLiteral("Aushub"));
    EXPECT_EQ(w.text(2, 1), QStringLiteral("0003"));
    EXPECT_EQ(w.text(2, 2), QStringLiteral("Schalung"));
    // The answer is a row and not a BAS number: row 2 is the second entry of the list, Schalung
    // with number 3.
    waehler->antwort = 2;
    EXPECT_TRUE(se.BASSuchFenster(nr, bez));
    EXPECT_EQ(nr, QStringLiteral("0003"));
    EXPECT_EQ(bez, QStringLiteral("Schalung"));
}

TEST_F(SEStunden, ANumberTwiceInTheBASListKeepsTheFirst) {
    basListe({{12, "Aushub"}, {3, "Schalung"}, {12, "Doppelt"}});
    ASSERT_TRUE(se.OpenStunden());
    EXPECT_EQ(se.GetBASBez(QStringLiteral("12")), QStringLiteral("Aushub"));
    // The second entry for 12 gets no row of its own: three entries give two rows below the
    // headings.
    EXPECT_EQ(se.BASSuchTabelle().obergrenze1(), 2);
}

TEST_F(SEStunden, TotalsPerBASNumberOfOneReport) {
    // Sums are kept per number text and not per value. "0012" collects 2.5 + 4.0 = 6.5 over both
    // persons, while "12  " stays a separate total of 0.5, though both carry the name Aushub. The
    // result is sorted by text, which puts "12  " last.
    const qint32 b1 = bas(QStringLiteral("100"), {BASZeile("0012", 2.5), BASZeile("0003", 1.0)});
    const qint32 b2 = bas(QStringLiteral("200"), {BASZeile("0012", 4.0), BASZeile("12  ", 0.5)});
    const qint32 kopf = stunden(QStringLiteral("000001"),
                                {StundenZeile("100", "", 3.5, b1, 0), StundenZeile("300", "", 0.0, 0, 0),
                                 StundenZeile("200", "", 4.5, b2, 0)});
    ASSERT_TRUE(se.OpenStunden());
    const std::vector<zk::hours::BASSumme> mit = se.BASStundenSummen(QStringLiteral("000001"), kopf, true);
    ASSERT_EQ(mit.size(), 3u);
    const struct {
        const char* nr;
        const char* bez;
        double stunden;
    } erwartet[] = {{"0003", "Schalung", 1.0}, {"0012", "Aushub", 6.5}, {"12  ", "Aushub", 0.5}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mit[i].nr, QString::fromLatin1(erwartet[i].nr));
        EXPECT_EQ(mit[i].bez, QString::fromLatin1(erwartet[i].bez));
        EXPECT_EQ(mit[i].stunden, erwartet[i].stunden);
    }
    // With the last argument false the totals come without names; entry 1 is "0012", which has the
    // name Aushub above.
    EXPECT_EQ(se.BASStundenSummen(QStringLiteral("000001"), kopf, false)[1].bez, QString());
    EXPECT_TRUE(se.BASStundenSummen(QStringLiteral("000001"), 0, true).empty());
}

TEST_F(SEStunden, TotalsOverARangeOfReports) {
    // Builds one report with a single line and three BAS lines: h hours under "0012", 1 under "12
    // " and 2 under "0003". Because h differs per report, a total shows which reports went into
    // it.
    const auto bericht = [&](const char* nr, double h) {
        const QString besitzer = QString::fromLatin1(nr);
        const qint32 b = bas(besitzer, {BASZeile("0012", h), BASZeile("12  ", 1.0), BASZeile("0003", 2.0)});
        return std::make_pair(besitzer, stunden(besitzer, {StundenZeile("100", "", h, b, 0)}));
    };
    berichte({bericht("000005", 100.0),
              bericht("000010", 10.0),
              bericht("000015", 20.0),
              bericht("000020", 40.0),
              bericht("000025", 80.0),
              {QStringLiteral("000012"), 0}});
    ASSERT_TRUE(se.OpenStunden());
    // Both limits belong to the range, an empty upper limit becomes the highest text, and limits
    // in the wrong order are swapped; the caller gets the limits as used. The first case leaves
    // out 000005 and gives 10 + 20 + 40 + 80 + 4 x 1 = 154 at 12 and 4 x 2 = 8 at 3. The third
    // range holds only 000012, a report without lines.
    const struct {
        const char* von;
        const char* bis;
        const char* vonDanach;
        const char* bisDanach;
        double bas12;
        double bas3;
    } faelle[] = {
        {"000010", "", "000010", "\xFF\xFF\xFF\xFF\xFF\xFF", 10 + 20 + 40 + 80 + 4, 8},
        {"000020", "000010", "000010", "000020", 10 + 20 + 40 + 3, 6},
        {"000011", "000014", "000011", "000014", 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.von);
        QString von = QString::fromLatin1(f.von);
        QString bis = QString::fromLatin1(f.bis);
        // The BAS number is the index, so 13 places reach from 0 to 12. Adding by value joins
        // "0012" and "12  ", which the totals of a single report keep apart.
        std::vector<double> summen(13, 0.0);
        se.BASStundenSummenVonBis(von, bis, summen);
        EXPECT_EQ(von, QString::fromLatin1(f.vonDanach));
        EXPECT_EQ(bis, QString::fromLatin1(f.bisDanach));
        EXPECT_EQ(summen[12], f.bas12) << "\"0012\" and \"12  \" both at 12";
        EXPECT_EQ(summen[3], f.bas3);
    }
    // A BAS number beyond the caller's array is left out.
    QString von = QStringLiteral("000010"), bis = QStringLiteral("000010");
    // Five places end at index 4, so the hours for 12 have no place while those for 3 still
    // arrive. Equal limits take in exactly one report, hence 2.0.
    std::vector<double> klein(5, 0.0);
    se.BASStundenSummenVonBis(von, bis, klein);
    EXPECT_EQ(klein[3], 2.0);
}

TEST_F(SEStunden, CopyOfAReportMakesNewChainsAndLeavesTheSource) {
    // Numbers are repeated and unsorted within each chain, so a copy that merged or sorted the
    // lines would not match the source.
    const qint32 b1 =
        bas(QStringLiteral("100"), {BASZeile("0012", 1), BASZeile("0003", 2), BASZeile("0012", 3)});
    const qint32 b2 =
        bas(QStringLiteral("200"), {BASZeile("0003", 4), BASZeile("0012", 5), BASZeile("0003", 6)});
    const qint32 kopf = stunden(QStringLiteral("000001"), {StundenZeile("100", "P", 6, b1, 501),
                                                           StundenZeile("200", "Q", 15, b2, 502)});
    berichte({{QStringLiteral("000001"), kopf}});
    // The source is kept as bytes before copying, to show later that making the copy did not write
    // into its chains.
    const std::vector<QByteArray> quelle = lesen(QStringLiteral("S"), kopf);
    const std::vector<QByteArray> quelleB1 = lesen(QStringLiteral("b"), b1);
    ASSERT_TRUE(se.OpenStunden());
    EXPECT_EQ(se.CopyStundenBericht(0), 0);
    const qint32 neu = se.CopyStundenBericht(11);
    ASSERT_GT(neu, 1);
    EXPECT_NE(neu, kopf);
    EXPECT_EQ(lesen(QStringLiteral("S"), kopf), quelle);
    EXPECT_EQ(lesen(QStringLiteral("b"), b1), quelleB1);
    const std::vector<QByteArray> kopie = lesen(QStringLiteral("S"), neu);
    ASSERT_EQ(kopie.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The four bytes from 30 on hold the BAS pointer and the next four the LOA pointer; the
        // first 30 hold the rest of the line. Only the BAS pointer may differ, since the copy gets
        // BAS chains of its own with the same lines.
        const qint32 altBas = zk::CVL(quelle[i].mid(30, 4));
        const qint32 neuBas = zk::CVL(kopie[i].mid(30, 4));
        EXPECT_NE(neuBas, altBas);
        EXPECT_EQ(lesen(QStringLiteral("b"), neuBas), lesen(QStringLiteral("b"), altBas));
        EXPECT_EQ(kopie[i].mid(34, 4), quelle[i].mid(34, 4)) << "the LOA pointer stays";
        EXPECT_EQ(kopie[i].left(30), quelle[i].left(30));
    }
}

TEST_F(SEStunden, CopyFromOneReportFileIntoAnother) {
    const qint32 b1 = bas(QStringLiteral("000001"), {BASZeile("0012", 1), BASZeile("0003", 2)});
    const qint32 kopf = stunden(QStringLiteral("000001"),
                                {StundenZeile("100", "P", 3, b1, 901), StundenZeile("200", "", 1, 0, 0)});
    const std::vector<QByteArray> quelle = lesen(QStringLiteral("S"), kopf);
    qint32 neu = 0;
    {
        // The copy works on the two channels passed in, so se is not opened in this test. Both
        // handles end with this block, before the files are read again below.
        StundenTest::OffeneDatei q(projekt(".PBF"), 200);
        StundenTest::OffeneDatei z(folder() + QStringLiteral("/BAU2.PBF"), 200);
        ASSERT_TRUE(q.offen);
        ASSERT_TRUE(z.offen);
        neu = se.CopyStundenBerichtQuelleZiel(kopf, QStringLiteral("000001"), q.kanal, q.letzter, z.kanal,
                                              z.letzter);
    }
    ASSERT_GT(neu, 1);
    EXPECT_EQ(lesen(QStringLiteral("S"), kopf), quelle);
    // lesen reads from the current project, so this switch turns it to the target file. The check
    // of the source has to come before it.
    zk::currentProject().gProjekt = folder() + QStringLiteral("/BAU2");
    const std::vector<QByteArray> kopie = lesen(QStringLiteral("S"), neu);
    ASSERT_EQ(kopie.size(), 2u);
    const qint32 neuBas = zk::CVL(kopie[0].mid(30, 4));
    ASSERT_GT(neuBas, 1);
    EXPECT_EQ(lesen(QStringLiteral("b"), neuBas),
              (std::vector<QByteArray>{BASZeile("0012", 1), BASZeile("0003", 2)}));
    // The LOA pointer goes over as the plain number 901, even into another file. The second line
    // has no BAS chain and is therefore equal byte for byte.
    EXPECT_EQ(kopie[0].mid(34, 4), zk::MKL(901));
    EXPECT_EQ(kopie[1], quelle[1]);
}

TEST_F(SEStunden, EveryInsertionOfABufferedLineGetsItsOwnBASLines) {
    const qint32 b1 = bas(QStringLiteral("100"), {BASZeile("0012", 1), BASZeile("0003", 2)});
    const qint32 kopf = stunden(QStringLiteral("000001"), {StundenZeile("100", "P1", 3, b1, 44)});
    ASSERT_TRUE(se.OpenStunden());
    QString relink = QStringLiteral("000001");
    qint32 ptr = kopf;
    qint16 n = 0;
    ASSERT_EQ(se.StundenDatenGetPut(1, relink, ptr, n), StundenErgebnis::Erledigt);
    // The line is put into a buffer in the object. InsertStundenZeile fills the caller's variables
    // from it and can be called repeatedly.
    se.CopyStundenZeile(1);
    QString nr, betr, partie, name, quali;
    double hr = 0;
    qint32 ersterBas = 0, zweiterBas = 0;
    se.InsertStundenZeile(nr, betr, partie, name, quali, hr, ersterBas);
    EXPECT_EQ(nr, QStringLiteral("100"));
    // The texts come at full field width here, "W1  " with four characters, whereas the getter
    // Betrieb gives them trimmed.
    EXPECT_EQ(betr, QStringLiteral("W1  "));
    EXPECT_EQ(partie, QStringLiteral("P1  "));
    EXPECT_EQ(name, QStringLiteral("Anton Berg").leftJustified(40));
    EXPECT_EQ(quali, QStringLiteral("FA      "));
    EXPECT_EQ(hr, 3.0);
    se.InsertStundenZeile(nr, betr, partie, name, quali, hr, zweiterBas);
    EXPECT_GT(ersterBas, 1);
    EXPECT_GT(zweiterBas, 1);
    // Two lines with the same BAS pointer would change each other's hours, because a write after a
    // read goes back into the same blocks. Each insertion therefore needs a new chain, different
    // from the first copy and from the source.
    EXPECT_NE(ersterBas, zweiterBas);
    EXPECT_NE(ersterBas, b1);
    EXPECT_EQ(lesen(QStringLiteral("b"), zweiterBas), lesen(QStringLiteral("b"), b1));
}

TEST_F(SEStunden, ADamagedChainGivesTheLinesReadUntilThen) {
    const qint32 kopf =
        stunden(QStringLiteral("000001"), {StundenZeile("100", "", 1, 0, 0), StundenZeile("200", "", 2, 0, 0),
                                           StundenZeile("100", "", 3, 0, 0)});
    // The second block's sequence number spoiled.
    QByteArray datei = zk::test::ReadFile(projekt(".PBF"));
    // Blocks have 128 bytes and count from 1, so block k starts at (k - 1) * 128 and kopf * 128 is
    // the start of the block after the head. With a head of 2 that is byte 256, the start of block
    // 3. The sequence number lies 8 bytes into the block.
    datei.replace(qsizetype(kopf) * 128 + 8, 2, zk::MKI(7));
    zk::test::WriteFile(projekt(".PBF"), datei);
    ASSERT_TRUE(se.OpenStunden());
    ui().expectMessage(zk::Txt(19085));
    ui().expectMessage(zk::Txt(19013));  // and the count that no longer fits
    QString relink = QStringLiteral("000001");
    qint32 ptr = kopf;
    qint16 n = -1;
    EXPECT_EQ(se.StundenDatenGetPut(1, relink, ptr, n), StundenErgebnis::Beschaedigt);
    // The line from the intact first block is delivered and counted, so damage can come with
    // usable lines. A chain that is too long gives a count of 0 instead.
    EXPECT_EQ(n, 1);
    EXPECT_EQ(se.SummeHr(1), 1.0);
    EXPECT_EQ(ptr, kopf);
    EXPECT_EQ(zk::test::ReadFile(projekt(".PBF")), datei) << "nothing written";
}

TEST_F(SEStunden, MoreLinesThanAReportHoldsAreNotRead) {
    // One line more than the limit of 300, and below one BAS line more than the limit of 30: the
    // smallest chains that must be refused.
    std::vector<QByteArray> viele(301, StundenZeile("200", "", 1, 0, 0));
    const qint32 kopf = stunden(QStringLiteral("000009"), viele);
    const qint32 klein = stunden(QStringLiteral("000001"), {StundenZeile("100", "", 5, 0, 0)});
    std::vector<QByteArray> vieleBas(31, BASZeile("0012", 1));
    const qint32 basKopf = bas(QStringLiteral("100"), vieleBas);
    ASSERT_TRUE(se.OpenStunden());
    QString relink = QStringLiteral("000001");
    qint32 ptr = klein;
    qint16 n = 0;
    // The small report is read first, so that the object holds lines which the refused read could
    // spoil.
    ASSERT_EQ(se.StundenDatenGetPut(1, relink, ptr, n), StundenErgebnis::Erledigt);

    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(28700), {QStringLiteral("000009"), 300}));
    relink = QStringLiteral("000009");
    ptr = kopf;
    EXPECT_EQ(se.StundenDatenGetPut(1, relink, ptr, n), StundenErgebnis::ZuLang);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(se.PersNr(1), QStringLiteral("100")) << "the report read before stays";
    EXPECT_EQ(se.SummeHr(1), 5.0);
    // A write now writes the report read before, in its own blocks.
    relink = QStringLiteral("000001");
    // ptr was last set to the head of the long chain, yet the write returns the small one: it goes
    // by the blocks of the last successful read. Otherwise one line would replace the 301 of the
    // other report.
    ASSERT_EQ(se.StundenDatenGetPut(2, relink, ptr, n), StundenErgebnis::Erledigt);
    EXPECT_EQ(ptr, klein);
    EXPECT_EQ(lesen(QStringLiteral("S"), kopf).size(), 301u);

    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(28701), {QStringLiteral("100"), 30}));
    QString besitzer = QStringLiteral("100");
    qint32 bp = basKopf;
    qint16 m = 0;
    EXPECT_EQ(se.BASDatenGetPut(1, besitzer, bp, m), StundenErgebnis::ZuLang);
}

TEST_F(SEStunden, LinesOutsideTheLimitsGiveNothing) {
    ASSERT_TRUE(se.OpenStunden());
    // Lines count from 1 to 300, so 0 and 301 are the nearest values outside. Setting such a line
    // does nothing, and reading it gives an empty text or 0.
    for (const qint16 i : {qint16(0), qint16(301), qint16(-1)}) {
        se.PersNr(i, QStringLiteral("100"));
        EXPECT_EQ(se.PersNr(i), QString());
        EXPECT_EQ(se.SummeHr(i), 0.0);
    }
    se.BASNr(31, QStringLiteral("0012"));
    EXPECT_EQ(se.BASNr(31), QString());
    EXPECT_EQ(SECls::MaxStundenZeilen(), 300);
    EXPECT_EQ(SECls::MaxBASZeilen(), 30);
    EXPECT_EQ(SECls::MaxLOAZeilen(), 30);
}

}  // namespace SEStundenTestDetail

namespace SEStundenTestDetail {

// A short report in a large personnel file looks its persons up one by
// one, a long one reads the file in one piece: both give the same lines,
// numbers in small letters found in capitals.
TEST_F(SEStunden, PersonsOfALargeFileAsOfASmallOne) {
    std::vector<StundenTest::Person> viele;
    std::vector<std::string> nummern;
    // All the numbers, X100 to X144, are in place before the first c_str() is taken. Growing the
    // vector afterwards would move the strings and leave such pointers dangling.
    for (int i = 0; i < 45; ++i) nummern.push_back("X" + std::to_string(100 + i));
    for (const std::string& nr : nummern) viele.push_back({nr.c_str(), "W9", "Viele", "Q", 1.0, 2.0});
    // Adds 45 persons to the two from SetUp, so 100 and 200 are still on file and the lines for
    // 200 find Berta Horn.
    personen(viele);
    const qint32 kurz = stunden(QStringLiteral("000001"),
                                {StundenZeile("200", "", 1, 0, 0), StundenZeile("x144", "", 1, 0, 0)});
    std::vector<QByteArray> lang(3, StundenZeile("X144", "", 1, 0, 0));
    lang[1] = StundenZeile("x144", "", 1, 0, 0);
    lang.push_back(StundenZeile("200", "", 1, 0, 0));
    const qint32 lange = stunden(QStringLiteral("000002"), lang);
    ASSERT_TRUE(se.OpenStunden());
    // The same persons are asked for through the report with two lines and the one with four, in
    // both spellings, so the two ways of looking up are held to the same answers.
    const struct {
        qint32 kopf;
        qint16 zeile;
        const char* nr;
        const char* name;
    } faelle[] = {{kurz, 1, "200", "Berta Horn"},  {kurz, 2, "x144", "Viele"},
                  {lange, 1, "X144", "Viele"},     {lange, 2, "x144", "Viele"},
                  {lange, 4, "200", "Berta Horn"}, {lange, 3, "X144", "Viele"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nr);
        QString relink = QStringLiteral("000001");
        qint32 ptr = f.kopf;
        qint16 n = 0;
        ASSERT_EQ(se.StundenDatenGetPut(1, relink, ptr, n), StundenErgebnis::Erledigt);
        // The line keeps its number as written, "x144" in small letters; capitals are used only to
        // find the person.
        EXPECT_EQ(se.PersNr(f.zeile), QString::fromLatin1(f.nr));
        EXPECT_EQ(se.PersName(f.zeile), QString::fromLatin1(f.name));
        // The first letter of the name selects the expected wage: 15.0 for Berta Horn and 1.0 for
        // the persons named Viele. This shows that the wage belongs to the same person as the
        // name.
        EXPECT_EQ(se.KVLoh(f.zeile), f.name[0] == 'B' ? 15.0 : (f.name[0] == 'V' ? 1.0 : 0.0));
    }
}

}  // namespace SEStundenTestDetail

// Exchange kind 300: the personnel columns cell by cell, and the office
// exchange run importing a CSV file into a personnel file and exporting it
// again, with the record routines and the personnel file installed as the
// registration installs them.
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/PersonalSatzRoutinen.h"
#include "hours/core/SECls.h"
#include "hours/core/StundenDienste.h"
#include "hours/core/tests/StundenTestSupport.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/WeitereArtenDienste.h"

namespace PersonalExImTestDetail {

using zk::hours::SECls;
using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

// The run serves only for its captions. The record routines are given this list and one caption
// out of it, so the tests name columns by index and don't depend on the wording.
QStringList Felder() {
    ExImContrLogik s;
    s.Aufsetzen(300, 0);
    return s.FeldNamen;
}

// `felder` holds the indexes of the columns to be taken over for persons already on file. For new
// persons `neu` alone is enough, and the list can stay empty.
UebernahmeOptionen Optionen(bool neu, bool vorhanden, std::initializer_list<int> felder) {
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, neu);
    o.set(UebernahmeOptionen::kVorhanden, vorhanden);
    for (int f : felder) o.setFeld(f, true);
    return o;
}

class PersonalExIm : public StundenTest::StundenFixture {
protected:
    // Installs the routines and the making of the personnel file as the
    // registration does, for the life of the test.
    PersonalExIm() : dienste_(zk::hours::StundenDienste()), borrow_(dienste_) {}
    // One whole run of kind 300, import with `richtung` 0 and export with 1. The closing message
    // must be expected before `RunExchange`, and the run must end without an abort and with an
    // empty log, so every caller tests the good case only.
    void ausfuehren(qint16 richtung, const QString& datei, const QStringList& zuordnung,
                    UebernahmeOptionen o) {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(6150));
        ExImContrLogik s;
        s.Aufsetzen(300, richtung);
        s.Titel = zk::Txt(39945);
        s.DateiName = path(datei);
        // Each caller ends the list with an empty string. For an import an entry reads "caption
        // <==> heading in the file", for an export it is the caption alone.
        s.FeldZuordnung = zuordnung;
        s.RunExchange(o);
        EXPECT_FALSE(s.Abbruch);
        EXPECT_TRUE(s.Protokoll.isEmpty()) << s.Protokoll.join(u'\n').toStdString();
    }
    // Every data record of the personnel file `name`, as stored.
    std::vector<QByteArray> saetze(const QString& name) {
        const QByteArray datei = zk::test::ReadFile(path(name));
        std::vector<QByteArray> alle;
        // Records are 192 bytes long and the first one holds no person, so reading starts at
        // offset 192. A file of 768 bytes gives the three records at 192, 384 and 576. A shorter
        // rest at the end is dropped.
        for (qsizetype at = 192; at + 192 <= datei.size(); at += 192) alle.push_back(datei.mid(at, 192));
        return alle;
    }

    // Must stay declared before `borrow_`: members are built in this order and destroyed in
    // reverse, so the borrowed object outlives the borrowing.
    zk::office::WeitereArtenDienste dienste_;
    zk::ProcessWide<zk::office::WeitereArtenDienste>::Borrow borrow_;
};

TEST_F(PersonalExIm, EachColumnIntoTheCurrentPerson) {
    const QStringList felder = Felder();
    ASSERT_EQ(felder.size(), 8);
    using Satz = GLTyp::PersonalstammSatz;
    // `erwartet` changes a copy of the new person to what the import should make of it; an empty
    // function means that nothing may change. Texts are cut or filled with blanks to the width of
    // their field: "Vorarbeiter" becomes "Vorarbei" in 8 characters, "W1" is filled up to 4.
    const struct {
        int spalte;
        const char* wert;
        UebernahmeOptionen optionen;
        const char* wertDanach;  // the cell after the zero rule
        void (*erwartet)(Satz&);
    } faelle[] = {
        {0, "p12", Optionen(false, true, {}), "p12", [](Satz& s) { s.Nr = QStringLiteral("p12     "); }},
        {1, "W1", Optionen(true, false, {}), "W1", [](Satz& s) { s.Betr = QStringLiteral("W1  "); }},
        {2, "", Optionen(true, false, {}), "", [](Satz&) {}},
        {2, "N12345678901234567890123456789012345678901234567890", Optionen(true, false, {}),
         "N12345678901234567890123456789012345678901234567890",
         [](Satz& s) { s.Name = QStringLiteral("N123456789012345678901234567890123456789"); }},
        {2, "Zwei\r\nZeilen", Optionen(true, false, {}), "Zwei\r\nZeilen",
         [](Satz& s) { s.Name = QStringLiteral("Zwei\r\nZeilen").leftJustified(40); }},
        {6, nullptr, Optionen(true, false, {}), nullptr,
         [](Satz& s) { s.KsNr = QStringLiteral("L").repeated(20); }},
        {3, "Vorarbeiter", Optionen(false, true, {3}), "Vorarbeiter",
         [](Satz& s) { s.Qual = QStringLiteral("Vorarbei"); }},
        {3, "Vorarbeiter", Optionen(false, true, {2}), "Vorarbeiter", [](Satz&) {}},  // not chosen
        {4, "18,5", Optionen(true, false, {}), "18,5", [](Satz& s) { s.KVLo = 18.5; }},
        {4, "", Optionen(true, false, {}), "0", [](Satz&) {}},        // the zero rule
        {5, "zwölf", Optionen(false, true, {5}), "0", [](Satz&) {}},  // no number
        {5, "1.234,25", Optionen(false, true, {5}), "1.234,25", [](Satz& s) { s.KVMLo = 1234.25; }},
        {6, "KS-4711", Optionen(true, false, {}), "KS-4711",
         [](Satz& s) { s.KsNr = QStringLiteral("KS-4711").leftJustified(20); }},
        {7, "MAYER", Optionen(false, true, {7}), "MAYER",
         [](Satz& s) { s.AdrMatch = QStringLiteral("MAYER     "); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalte);
        SECls se;
        // A fresh person for each case, so that no case sees the values of the one before.
        se.PersonalNeu();
        Satz erwartet = se.Satz();
        f.erwartet(erwartet);
        // nullptr: a cell of 10,000 characters.
        const QString zelle = f.wert ? QString::fromUtf8(f.wert) : QStringLiteral("L").repeated(10000);
        QString wert = zelle;
        // True also for a column not chosen and for a cell that is no number.
        ASSERT_TRUE(zk::hours::ImportPersonnelRecord(se, felder, felder[f.spalte], f.optionen, wert));
        // The routine may rewrite the cell: an empty or unreadable number comes back as "0". A
        // text comes back at full length even when the record keeps only a part of it.
        EXPECT_EQ(wert, f.wertDanach ? QString::fromUtf8(f.wertDanach) : zelle);
        // The whole record is compared, so a write into a neighbouring field fails as well.
        EXPECT_EQ(se.Satz().toBytes().toHex(' '), erwartet.toBytes().toHex(' '));
    }
}

TEST_F(PersonalExIm, ColumnsNotChosenForAnExistingPersonStay) {
    const QStringList felder = Felder();
    SECls se;
    se.PersonalInit();
    se.Betr(QStringLiteral("W1"));
    se.Name(QStringLiteral("Alt"));
    se.KVLo(7.0);
    // Both flags are on, and still the list decides for this person: of the eight cells below only
    // the number and the name may arrive.
    const UebernahmeOptionen nurName = Optionen(true, true, {2});
    const char* werte[] = {"X9", "W7", "Neu", "Q", "99", "98", "K", "M"};
    for (int c = 0; c < 8; ++c) {
        QString w = QString::fromLatin1(werte[c]);
        ASSERT_TRUE(zk::hours::ImportPersonnelRecord(se, felder, felder[c], nurName, w));
    }
    EXPECT_EQ(se.Nr(), QStringLiteral("X9")) << "the number always";
    EXPECT_EQ(se.Name(), QStringLiteral("Neu"));
    EXPECT_EQ(se.Betr(), QStringLiteral("W1"));
    EXPECT_EQ(se.KVLo(), 7.0);
    EXPECT_EQ(se.Qual(), QString());

    QString w = QStringLiteral("egal");
    const QByteArray vorher = se.Satz().toBytes();
    ASSERT_TRUE(zk::hours::ImportPersonnelRecord(se, felder, QStringLiteral("Unbekannt"), nurName, w));
    // The caption has to match exactly. The name column written in capitals is an unknown caption,
    // which is passed over with success.
    ASSERT_TRUE(zk::hours::ImportPersonnelRecord(se, felder, felder[2].toUpper(), nurName, w));
    EXPECT_EQ(se.Satz().toBytes(), vorher) << "a caption no column carries changes nothing";
}

TEST_F(PersonalExIm, EachColumnOutOfTheCurrentPerson) {
    const QStringList felder = Felder();
    SECls se;
    se.PersonalInit();
    se.Nr(QStringLiteral("A 1"));
    se.Betr(QStringLiteral(" W1"));
    se.Name(QStringLiteral("Anton Berg"));
    se.Qual(QStringLiteral("FA"));
    se.KVLo(18.5);
    se.KVMLo(0.0);
    se.KsNr(QStringLiteral("KS 1"));
    se.AdrMatch(QStringLiteral("BERG"));
    // The leading blank of " W1" stays, while the blanks that fill up the field are gone. The two
    // wages come out as doubles, and a wage of 0 is a real 0.0 and no empty cell.
    const QVariant erwartet[] = {QStringLiteral("A 1"),  QStringLiteral(" W1"), QStringLiteral("Anton Berg"),
                                 QStringLiteral("FA"),   QVariant(18.5),        QVariant(0.0),
                                 QStringLiteral("KS 1"), QStringLiteral("BERG")};
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        const QVariant v = zk::hours::ExportPersonnelRecord(se, felder, felder[c]);
        EXPECT_EQ(v.typeId(), erwartet[c].typeId());
        EXPECT_EQ(v, erwartet[c]);
    }
    EXPECT_FALSE(zk::hours::ExportPersonnelRecord(se, felder, QStringLiteral("Unbekannt")).isValid());
}

TEST_F(PersonalExIm, ImportOfThreePersonsThenTheExportReadBack) {
    personen({{"100", "W1", "Anton Berg", "FA", 18.5, 1.0}, {"AB1", "W2", "Xaver Ott", "HI", 12.0, 0.0}});
    const QStringList f = Felder();
    // The file is in ANSI, hence the single byte E4 for the umlaut. Its headings differ from the
    // captions on purpose: only the assignment below brings them together.
    zk::test::WriteFile(path(QStringLiteral("personal.csv")),
                        "Nr;Firma;Name;Lohn\r\n"
                        "300;W3;Neu Person;20,5\r\n"       // new: every column
                        "100;WX;Anton Ge\xE4ndert;99\r\n"  // existing: the name only
                        "ab1;WY;Xaver Neu;1\r\n");         // its capitals are on file: that person
    const QStringList zuordnung = {f[0] + QStringLiteral(" <==> Nr"), f[1] + QStringLiteral(" <==> Firma"),
                                   f[2] + QStringLiteral(" <==> Name"), f[4] + QStringLiteral(" <==> Lohn"),
                                   QString()};
    // `kVorhanden` is off, but the chosen column 2 is enough for the names of the persons on file
    // to change. Their "WX", "WY", 99 and 1 must not arrive.
    ausfuehren(0, QStringLiteral("personal.csv"), zuordnung, Optionen(true, false, {2}));

    // The records are expected in the order of their numbers, so the new 300 stands between 100
    // and AB1 and not at the end. The number on file keeps its capitals although the cell said
    // "ab1".
    const std::vector<QByteArray> alle = saetze(QStringLiteral("Personalstamm.PPS"));
    ASSERT_EQ(alle.size(), 3u) << "no second record for ab1";
    const struct {
        const char* nr;
        const char* betr;
        const char* name;
        double lo;
    } erwartet[] = {{"100", "W1", "Anton Geändert", 18.5},
                    {"300", "W3", "Neu Person", 20.5},
                    {"AB1", "W2", "Xaver Neu", 12.0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const GLTyp::PersonalstammSatz s = GLTyp::PersonalstammSatz::fromBytes(alle[i]);
        EXPECT_EQ(s.Nr, QString::fromLatin1(erwartet[i].nr).leftJustified(8));
        EXPECT_EQ(s.Betr.trimmed(), QString::fromLatin1(erwartet[i].betr));
        EXPECT_EQ(s.Name.trimmed(), QString::fromUtf8(erwartet[i].name));
        EXPECT_EQ(s.KVLo, erwartet[i].lo);
        // Bytes 8 to 17 are zero in every record, in the one the import added as in the others.
        EXPECT_EQ(alle[i].mid(8, 10), QByteArray(10, '\0'));
    }

    ausfuehren(1, QStringLiteral("aus.txt"), {f[0], f[1], f[2], f[4], QString()}, UebernahmeOptionen());
    const QByteArray text = zk::test::ReadFile(path(QStringLiteral("aus.txt")));
    // Each caption is followed by a tab, the last one too, and the data lines are built the same
    // way. Numbers go out with a comma and without needless digits: 18.5 as "18,5" and 12.0 as
    // "12".
    const QByteArray kopf = zk::ToAnsi(f[0] + u'\t' + f[1] + u'\t' + f[2] + u'\t' + f[4] + u'\t');
    EXPECT_EQ(text.toStdString(),
              (kopf + "\r\n100\tW1\tAnton Ge\xE4ndert\t18,5\t\r\n300\tW3\tNeu Person\t20,5\t\r\n"
                      "AB1\tW2\tXaver Neu\t12\t\r\n")
                  .toStdString());
}

TEST_F(PersonalExIm, ExportThenImportGivesTheSameRecords) {
    // Chosen for the edges: a number with a blank inside, empty texts, umlauts, wages of 0 and a
    // wage above 1000.
    personen({{"100", "W1", "Anton Berg", "FA", 18.5, 1.25},
              {"2 B", "", "Müller-Lüdenscheidt Maximilian", "", 0.0, 0.0},
              {"Z9", "W9", "Zorn", "VA", 1234.75, 3.0}});
    {
        SECls se;
        ASSERT_TRUE(se.OpenPersonal(100));
        // Person 100 is record 2, the first after the head record. The two columns set below
        // aren't covered by the values given to `personen`, so without this step they would make
        // the trip empty only.
        qint32 n = 2;
        ASSERT_TRUE(se.GetPersonal(n));
        se.KsNr(QStringLiteral("KS-100"));
        se.AdrMatch(QStringLiteral("BERG"));
        ASSERT_TRUE(se.PutPersonal());
        // Closed before the export run opens the same file.
        se.ClosePersonal();
    }
    const QStringList f = Felder();
    QStringList alleSpalten = f;
    alleSpalten << QString();
    ausfuehren(1, QStringLiteral("aus.txt"), alleSpalten, UebernahmeOptionen());
    const std::vector<QByteArray> vorher = saetze(QStringLiteral("Personalstamm.PPS"));

    // Into an empty personnel file, the export file read with its own header.
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("Personalstamm.PPS")), path(QStringLiteral("alt.PPS"))));
    QStringList zuordnung;
    // Caption on both sides, because the header of an exported file is made of the captions.
    for (const QString& c : f) zuordnung << c + QStringLiteral(" <==> ") + c;
    zuordnung << QString();
    ausfuehren(0, QStringLiteral("aus.txt"), zuordnung, Optionen(true, false, {}));
    const std::vector<QByteArray> nachher = saetze(QStringLiteral("Personalstamm.PPS"));
    // Ends the test on a difference, since the loop below reads `nachher` by the size of `vorher`.
    ASSERT_EQ(nachher.size(), vorher.size());
    for (size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(nachher[i].toHex(' '), vorher[i].toHex(' '));
}

}  // namespace PersonalExImTestDetail

// The field-mapping dialog's files and results: the header of the source
// file, the profiles, the remembered mapping, the limits handed through
// gParameter and the results of the closing.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/IniFile.h"
#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/workbook/Workbook.h"
#include "office/core/tests/AdrCsvTestSupport.h"
#include "testsupport/Fixture.h"

namespace AdrCsvLogikTestDetail {

using namespace AdrCsvTest;
using L = AdrCsvLogik;
// Left is the side of the fields, right that of the columns or chosen fields; ListeFuellen gets
// the side first, then 0 to fill from the field table or 1 to fill from the header line.
constexpr int kL = AdrCsvLogik::kLinks;
constexpr int kR = AdrCsvLogik::kRechts;

// The tests share two stores outside the dialog: the settings under the program key and the slots
// of gParameter. The dialog writes both when it closes, so a test that reads them has to set or
// empty them in the right order.
class AdrCsvLogikTest : public zk::test::Fixture {
protected:
    // The order matters: profile keys and the remembered mapping name a field by its place here,
    // so Nr is 0 and Ort is 3.
    static QStringList Felder() {
        return {QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("PLZ"), QStringLiteral("Ort")};
    }
    // An address import with Nr and PLZ paired (left places 0 and 2).
    static L Import() {
        L d = Dialog(0, Felder(), QStringLiteral("Ort\tNummer\tPostleitzahl"));
        d.ZuordnungBearbeiten(0, 1, 2);
        // The column index is 1 again, not 2: pairing Nummer removed it from the right list, and
        // Postleitzahl moved up. Its own number stays 2, and that is what the remembered mapping
        // stores.
        d.ZuordnungBearbeiten(2, 1, 2);
        return d;
    }
    // A setting that does not exist comes back as an invalid QVariant, which the tests use to tell
    // "never stored" from "stored empty".
    QVariant einstellung(const QString& name) const {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                        name);
    }
    // Returns a reference, so that the tests write into the very slots the dialog reads and do not
    // work on a copy.
    static auto& p() { return zk::modalParameters().gParameter; }
};

TEST_F(AdrCsvLogikTest, TheHeaderOfATextFileIsItsFirstLine) {
    // The literals are split behind \xDF and \x9F because a hex escape takes in all hex digits
    // that follow, and the "e" of the word is one.
    struct Fall {
        const char* fall;
        QByteArray inhalt;
        int spalten;
    } faelle[] = {
        {"semicolons", "Nr;Name;Ort\r\n1;Huber;Wien\r\n", 3},
        {"Windows-1252",
         "Nr;Stra\xDF"
         "e\n",
         2},
        {"an empty first line", "\r\nNr;Name\r\n", 0},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBFNr;Stra\xC3\x9F"
         "e\r\n",
         2},
        {"one line of 100,000 characters", QByteArray(100000, 'x'), 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        L d = Dialog(0, Felder());
        d.DateiName = path(QStringLiteral("a.txt"));
        zk::test::WriteFile(d.DateiName, f.inhalt);
        // An empty result means no message. KopfLesen only puts the line into KopfZeile; the
        // columns appear when ListeFuellen splits it, so the two calls need this order.
        EXPECT_EQ(d.KopfLesen(), QString());
        d.ListeFuellen(kR, 1);
        EXPECT_EQ(static_cast<int>(d.List1[kR].size()), f.spalten);
    }
    L d = Dialog(0, Felder());
    d.DateiName = path(QStringLiteral("a.txt"));
    // The byte DF followed by "e" is not valid UTF-8, so the line has to be read as Windows-1252,
    // where DF is the sharp s.
    zk::test::WriteFile(d.DateiName,
                        "Nr;Stra\xDF"
                        "e\n");
    d.KopfLesen();
    d.ListeFuellen(kR, 1);
    EXPECT_EQ(d.List1[kR][1].text, QStringLiteral("Straße"));
    // The header as the run reads it: without the byte-order mark, in UTF-8
    // with or without it.
    for (const QByteArray& kopf : {QByteArray("\xEF\xBB\xBFNr;Stra\xC3\x9F"
                                              "e\r\n"),
                                   QByteArray("Nr;Stra\xC3\x9F"
                                              "e\r\n")}) {
        zk::test::WriteFile(d.DateiName, kopf);
        d.KopfLesen();
        // The whole line is compared, so a byte-order mark left at the front or a line end left at
        // the back would show here. In a column name either would spoil the match with a field.
        EXPECT_EQ(d.KopfZeile, QStringLiteral("Nr;Straße"));
    }
    // A file that is gone gives no columns and no message.
    d.DateiName = path(QStringLiteral("fehlt.txt"));
    EXPECT_EQ(d.KopfLesen(), QString());
    // KopfZeile still held "Nr;Straße" from the read before. It has to be emptied, or the columns
    // of the earlier file would be offered for the missing one.
    EXPECT_TRUE(d.KopfZeile.isEmpty());
}

TEST_F(AdrCsvLogikTest, TheHeaderOfAWorkbookIsItsFirstRowUpToTheFirstEmptyCell) {
    namespace W = zk::workbook;
    // Writes the row as the first of a single sheet, with a data row below it. Every case uses the
    // same file name, so a file has to be read before the next one is made.
    const auto mappe = [&](const W::Row& kopf) {
        W::Workbook b;
        b.sheets.push_back({QStringLiteral("Tabelle1"), {kopf, {QStringLiteral("1")}}, {}, false});
        const QString datei = path(QStringLiteral("m.xlsx"));
        EXPECT_TRUE(W::WriteWorkbook(datei, b));
        return datei;
    };
    W::Row breit;
    for (int i = 0; i < 300; ++i) breit.push_back(QStringLiteral("S%1").arg(i));
    // Reading stops at the first empty cell: "X" behind the gap is not a column, and an empty A1
    // gives none although B1 is filled. The number 12.5 counts as a caption. Of 300 captions 256
    // are taken.
    struct Fall {
        const char* fall;
        W::Row kopf;
        int spalten;
    } faelle[] = {
        {"three captions, then an empty cell",
         {QStringLiteral("Nr"), 12.5, QStringLiteral("Ort"), QVariant(), QStringLiteral("X")},
         3},
        {"A1 empty", {QVariant(), QStringLiteral("Nr")}, 0},
        {"300 captions", breit, 256},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        L d = Dialog(0, Felder());
        d.DateiName = mappe(f.kopf);
        EXPECT_EQ(d.KopfLesen(), QString());
        d.ListeFuellen(kR, 1);
        EXPECT_EQ(static_cast<int>(d.List1[kR].size()), f.spalten);
    }
    // A file named as a workbook that is none: a message, no columns.
    L d = Dialog(0, Felder());
    d.DateiName = path(QStringLiteral("kaputt.xlsx"));
    // The content would pass as a text header with two columns. The name decides how the file is
    // read, and a failure does not fall back to reading it as text.
    zk::test::WriteFile(d.DateiName, "Nr;Name\r\n");
    EXPECT_FALSE(d.KopfLesen().isEmpty());
    EXPECT_TRUE(d.KopfZeile.isEmpty());
}

TEST_F(AdrCsvLogikTest, AnImportProfileStoresThePairsAtTheirPlaces) {
    const QString datei = path(QStringLiteral("a.CSVPR"));
    L d = Import();
    ASSERT_TRUE(d.ProfilSpeichern(datei));
    const auto ini = zk::IniFile::fromFile(datei);
    ASSERT_TRUE(ini);
    // The kind is stored with the pairs so that a profile of another kind can be refused on
    // opening. The keys carry the field's place, which leaves a gap at 1 for the unpaired Name.
    EXPECT_EQ(ini->value(QStringLiteral("Feldzuordnung"), QStringLiteral("Typ")), QStringLiteral("51"));
    EXPECT_TRUE(ini->value(QStringLiteral("Feldzuordnung"), QStringLiteral("Feldzuordnungen Nr 0")));
    EXPECT_FALSE(ini->value(QStringLiteral("Feldzuordnung"), QStringLiteral("Feldzuordnungen Nr 1")));
    EXPECT_TRUE(ini->value(QStringLiteral("Feldzuordnung"), QStringLiteral("Feldzuordnungen Nr 2")));
    EXPECT_TRUE(zk::test::ReadFile(datei).contains("\r\n"));

    // Opened in a fresh dialog: the same pairs; opened twice: nothing more.
    L neu = Dialog(0, Felder(), QStringLiteral("Ort\tNummer\tPostleitzahl"));
    ASSERT_TRUE(neu.ProfilOeffnen(datei));
    EXPECT_EQ(Texte(neu.List1[kL]), Texte(d.List1[kL]));
    EXPECT_EQ(Texte(neu.List1[kR]), QStringList{QStringLiteral("Ort")});
    // Opening renews the button states itself; OK is enabled without a call of SchalterSetzen.
    EXPECT_TRUE(neu.Cmd1Aktiv[0]);
    // By now the fields are paired and their columns gone from the right list, so the second
    // opening has nothing left to match and must leave the pairs intact.
    neu.ProfilOeffnen(datei);
    EXPECT_EQ(Texte(neu.List1[kL]), Texte(d.List1[kL]));
}

TEST_F(AdrCsvLogikTest, AProfileFromOutsideIsReadWithinItsLimits) {
    const QString datei = path(QStringLiteral("fremd.CSVPR"));
    // Writes the bytes as the profile and opens it in a dialog of kind 51 with three columns. The
    // result of ProfilOeffnen is not checked here; what counts is which pairs appear.
    const auto oeffnen = [&](const QByteArray& inhalt, int richtung = 0) {
        zk::test::WriteFile(datei, inhalt);
        L d = Dialog(richtung, Felder(), QStringLiteral("Ort\tNummer\tPostleitzahl"));
        d.ProfilOeffnen(datei);
        return d;
    };
    // Names match without regard to case and outer blanks, and the line then shows the dialog's
    // own spelling. A wrong or absent kind rejects the whole profile, while a bad line is skipped
    // alone: Ort under key 3 is still paired after three unusable ones. A column wanted twice goes
    // to the lower key. The binary case states its length of 7 because the bytes begin with a
    // zero.
    struct Fall {
        const char* fall;
        QByteArray inhalt;
        QStringList links;
    } faelle[] = {
        {"case and blanks",
         "[feldzuordnung]\r\ntyp = 51 \r\nFeldzuordnungen Nr 0=  nr <==> NUMMER  \r\n",
         {"Nr<==>Nummer", "Name", "PLZ", "Ort"}},
        {"another kind",
         "[Feldzuordnung]\r\nTyp=500\r\nFeldzuordnungen Nr 0=Nr <==> Nummer\r\n",
         {"Nr", "Name", "PLZ", "Ort"}},
        {"no kind",
         "[Feldzuordnung]\r\nFeldzuordnungen Nr 0=Nr <==> Nummer\r\n",
         {"Nr", "Name", "PLZ", "Ort"}},
        {"a key above 100",
         "[Feldzuordnung]\r\nTyp=51\r\nFeldzuordnungen Nr 101=Nr <==> Nummer\r\n",
         {"Nr", "Name", "PLZ", "Ort"}},
        {"a field or column not there, a line without arrow",
         "[Feldzuordnung]\r\nTyp=51\r\nFeldzuordnungen Nr 0=Land <==> Nummer\r\nFeldzuordnungen Nr 1=Nr <==> "
         "Staat\r\n"
         "Feldzuordnungen Nr 2=Ort Ort\r\nFeldzuordnungen Nr 3=Ort <==> Ort\r\n",
         {"Nr", "Name", "PLZ", "Ort<==>Ort"}},
        {"one column for two fields",
         "[Feldzuordnung]\r\nTyp=51\r\nFeldzuordnungen Nr 0=Nr <==> Ort\r\nFeldzuordnungen Nr 3=Ort <==> "
         "Ort\r\n",
         {"Nr<==>Ort", "Name", "PLZ", "Ort"}},
        {"no INI file at all",
         QByteArray("\x00\xFF\x01PK\x03\x04", 7) + QByteArray(5000, '\x7F'),
         {"Nr", "Name", "PLZ", "Ort"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(Kurz(oeffnen(f.inhalt).List1[kL]), f.links);
    }
    // A value longer than 254 characters is cut before it is compared.
    const QByteArray lang =
        "[Feldzuordnung]\r\nTyp=51\r\nFeldzuordnungen Nr 0=Nr" + QByteArray(260, ' ') + "<==> Nummer\r\n";
    // "Nr" and 260 blanks make 262 characters before the arrow. Cut at 254, the value has no arrow
    // any more and so gives no pair.
    EXPECT_EQ(Kurz(oeffnen(lang).List1[kL]).at(0), QStringLiteral("Nr"));
}

TEST_F(AdrCsvLogikTest, AnExportProfileAppendsItsFieldsInKeyOrder) {
    const QString datei = path(QStringLiteral("e.CSVPR"));
    L d = Dialog(1, Felder(), {}, 500);
    Waehlen(d.List1[kL], {3, 0});
    d.Rechts();      // Nr, Ort
    d.SSC_Click(1);  // nothing selected: stays
    ASSERT_TRUE(d.ProfilSpeichern(datei));
    // An export numbers its keys by the order of the chosen list, not by the field table: Ort is
    // at place 3 there but gets key 1. Having no column, it stands on both sides of the arrow.
    EXPECT_EQ(zk::IniFile::ReadString(datei, QStringLiteral("Feldzuordnung"),
                                      QStringLiteral("Feldzuordnungen Nr 1"), {}),
              QStringLiteral("Ort <==> Ort"));
    L neu = Dialog(1, Felder() << QStringLiteral("Ort"), {}, 500);
    // Leaves two fields with the caption Ort in the left list. The single profile entry for Ort
    // then moves both of them.
    neu.List1[kL].erase(neu.List1[kL].begin() + 1);  // Nr, PLZ, Ort, Ort
    ASSERT_TRUE(neu.ProfilOeffnen(datei));
    EXPECT_EQ(Texte(neu.List1[kR]),
              (QStringList{QStringLiteral("Nr"), QStringLiteral("Ort"), QStringLiteral("Ort")}));
    EXPECT_EQ(Texte(neu.List1[kL]), QStringList{QStringLiteral("PLZ")});
}

TEST_F(AdrCsvLogikTest, SavingAProfileAgainLeavesNoKeyOfTheEarlierOne) {
    const QString datei = path(QStringLiteral("a.CSVPR"));
    zk::test::WriteFile(
        datei, "[Andere]\r\nx=1\r\n[Feldzuordnung]\r\nTyp=51\r\nFeldzuordnungen Nr 3=Ort <==> Ort\r\n");
    L d = Import();
    ASSERT_TRUE(d.ProfilSpeichern(datei));
    // Import leaves Ort unpaired, so saving writes no key 3 of its own. The section has to be
    // cleared first, or the old key would survive; the section "Andere" must stay untouched by
    // that.
    EXPECT_FALSE(zk::IniFile::fromFile(datei)->value(QStringLiteral("Feldzuordnung"),
                                                     QStringLiteral("Feldzuordnungen Nr 3")));
    EXPECT_EQ(zk::IniFile::ReadString(datei, QStringLiteral("Andere"), QStringLiteral("x"), {}),
              QStringLiteral("1"));
    L neu = Dialog(0, Felder(), QStringLiteral("Ort\tNummer\tPostleitzahl"));
    neu.ProfilOeffnen(datei);
    // The header does have a column Ort, so a leftover key 3 would pair the field here.
    EXPECT_EQ(Kurz(neu.List1[kL]).at(3), QStringLiteral("Ort"));

    // An empty mapping saves the kind alone.
    L leer = Dialog(0, Felder(), QStringLiteral("A"));
    ASSERT_TRUE(leer.ProfilSpeichern(datei));
    EXPECT_FALSE(zk::IniFile::fromFile(datei)->value(QStringLiteral("Feldzuordnung"),
                                                     QStringLiteral("Feldzuordnungen Nr 0")));

    // A file that cannot be written says so, and the old one stays.
    const QByteArray vorher = zk::test::ReadFile(datei);
    // Two ways to fail: the folder does not exist, or a folder already bears the file's name. Both
    // have to come back as false.
    EXPECT_FALSE(d.ProfilSpeichern(path(QStringLiteral("fehlt/a.CSVPR"))));
    QDir().mkpath(path(QStringLiteral("ordner.CSVPR")));
    EXPECT_FALSE(d.ProfilSpeichern(path(QStringLiteral("ordner.CSVPR"))));
    EXPECT_EQ(zk::test::ReadFile(datei), vorher);
}

TEST_F(AdrCsvLogikTest, TheRememberedMappingIsStoredAndRestored) {
    // Import: place, column, place, column; restored as pairs in a fresh dialog.
    L d = Import();
    d.OkGedrueckt = true;
    // Two numbers per pair, each followed by a tab: Nr at place 0 with column 1, PLZ at place 2
    // with column 2.
    EXPECT_EQ(d.ZuordnungWert(), QStringLiteral("0\t1\t2\t2\t"));
    d.Schliessen();
    // The setting's name joins kind and direction, "Im" for import and "Ex" for export, so each
    // kind remembers its two mappings separately.
    EXPECT_EQ(einstellung(QStringLiteral("51ImField")).toString(), QStringLiteral("0\t1\t2\t2\t"));
    // Schliessen has just left its results in the slots. They must go before the input is set,
    // since the same slots carry both: 1 the direction, 3 the fields, 5 the kind.
    p() = {};
    p()[1] = 0;
    p()[3] = Felder();
    p()[5] = 51;
    L neu;
    neu.Laden();
    EXPECT_EQ(neu.LetzteZuordnung, QStringLiteral("0\t1\t2\t2\t"));
    // Laden empties the slots it has taken, so that the input is not mistaken for a result later.
    EXPECT_TRUE(p()[3].isNull());
    neu.ListeFuellen(kL, 0);
    neu.KopfZeile = QStringLiteral("Ort\tNummer\tPostleitzahl");
    neu.ListeFuellen(kR, 1);
    // Both lists must be filled before this call, because it pairs the lines standing in them and
    // drops numbers it cannot find.
    neu.LetzteZuordnungLaden(neu.LetzteZuordnung);
    EXPECT_EQ(Texte(neu.List1[kL]), Texte(d.List1[kL]));
    EXPECT_EQ(Texte(neu.List1[kR]), QStringList{QStringLiteral("Ort")});

    // Pairs that no longer fit are dropped: a place or column beyond the
    // lists, a field already paired, a column already taken.
    L k = Dialog(0, Felder(), QStringLiteral("Ort\tNummer"));
    // Read in twos: 0-1 pairs Nr with Nummer; 9-0 has no field; 1-5 has no column; in 2-1 the
    // column is taken; in 0-0 the field is paired; the last 3 has no partner. One pair is left.
    k.LetzteZuordnungLaden(QStringLiteral("0\t1\t9\t0\t1\t5\t2\t1\t0\t0\t3"));
    EXPECT_EQ(Kurz(k.List1[kL]), (QStringList{QStringLiteral("Nr<==>Nummer"), QStringLiteral("Name"),
                                              QStringLiteral("PLZ"), QStringLiteral("Ort")}));

    // Export: the fields' places, restored in their order.
    L e = Dialog(1, Felder(), {}, 500);
    // Ort and Name move in two steps because a single Rechts would put them in list order. The
    // stored value "3, 1" has to keep the order of choosing, as that is the order of the export.
    Waehlen(e.List1[kL], {3});
    e.Rechts();
    Waehlen(e.List1[kL], {1});
    e.Rechts();
    e.OkGedrueckt = true;
    e.Schliessen();
    EXPECT_EQ(einstellung(QStringLiteral("500ExField")).toString(), QStringLiteral("3\t1\t"));
    L e2 = Dialog(1, Felder(), {}, 500);
    e2.LetzteZuordnungLaden(QStringLiteral("3\t1\t"));
    EXPECT_EQ(Texte(e2.List1[kR]), (QStringList{QStringLiteral("Ort"), QStringLiteral("Name")}));
    EXPECT_EQ(Texte(e2.List1[kL]), (QStringList{QStringLiteral("Nr"), QStringLiteral("PLZ")}));

    // Confirming with nothing paired deletes the setting.
    L leer = Dialog(0, Felder(), QStringLiteral("A"));
    leer.OkGedrueckt = true;
    leer.Schliessen();
    // The first part of the test had stored this setting, so an invalid value here shows a
    // deletion. Otherwise the next import would bring back pairs the user had given up.
    EXPECT_FALSE(einstellung(QStringLiteral("51ImField")).isValid());
}

TEST_F(AdrCsvLogikTest, TheClosingWritesTheResultsOnlyWhenConfirmed) {
    L d = Import();
    d.DateiName = QStringLiteral("/x/a.txt");
    d.Email = 1;
    d.Schliessen();
    // Slot 1 is written even without confirmation, so the caller can tell a cancelled dialog; the
    // results and the setting are left out.
    EXPECT_EQ(p()[1], QVariant(false));
    EXPECT_TRUE(p()[2].isNull());
    EXPECT_FALSE(einstellung(QStringLiteral("51ImField")).isValid());

    d.OkGedrueckt = true;
    d.Schliessen();
    EXPECT_EQ(p()[1], QVariant(true));
    const QStringList ergebnis = p()[2].toStringList();
    // Two pairs and one empty entry at the end make 3. The pairs stand close together, without a
    // gap for the unpaired Name, and keep the full padded text of their lines.
    ASSERT_EQ(ergebnis.size(), 3);
    EXPECT_EQ(ergebnis.at(0), d.List1[kL][0].text);
    EXPECT_TRUE(ergebnis.at(2).isEmpty());
    EXPECT_EQ(p()[3], QStringLiteral("/x/a.txt"));
    // Slots 4 and 6 have one entry per field of the table, paired or not, hence 4 and not the 2 of
    // the pairs.
    EXPECT_EQ(p()[4].toList().size(), 4);
    EXPECT_EQ(p()[6].toStringList().size(), 4);
    EXPECT_EQ(p()[9].toInt(), 1);

    // An export gives its chosen fields trimmed, and an existing file of the
    // chosen name stays until the run has written the new one.
    L e = Dialog(1, {QStringLiteral(" Nr "), QStringLiteral("Name")}, {}, 500);
    Waehlen(e.List1[kL], {0});
    e.Rechts();
    e.DateiName = path(QStringLiteral("Artikel.xlsx"));
    zk::test::WriteFile(e.DateiName, "alt");
    e.OkGedrueckt = true;
    e.Schliessen();
    // The same form as for an import: the chosen field, then an empty entry at the end.
    EXPECT_EQ(p()[2].toStringList(), (QStringList{QStringLiteral("Nr"), QString()}));
    EXPECT_EQ(zk::test::ReadFile(e.DateiName), QByteArray("alt"));
}

TEST_F(AdrCsvLogikTest, TheLimitsComeBackOnlyWhenConfirmed) {
    L d = Dialog(1, Felder(), {}, 500);
    d.GrenzenVorbereiten();
    // On the way out slot 1 carries the kind. On the way back the same slot holds the
    // confirmation, which is why the test overwrites it before each GrenzenUebernehmen.
    EXPECT_EQ(p()[1].toInt(), 500);
    EXPECT_EQ(p()[2].toStringList(), Felder());
    EXPECT_EQ(p()[3].toList().size(), 4);
    EXPECT_EQ(p()[7], QVariant(QString()));

    // Cancelled: the limits stay as they were, gParameter is emptied.
    d.VonWerte[0] = QStringLiteral("A");
    p()[1] = false;
    // A value is offered in spite of the cancelling, to show that slot 1 alone decides and "X"
    // does not replace "A".
    p()[2] = QVariantList{QStringLiteral("X")};
    d.GrenzenUebernehmen();
    EXPECT_EQ(d.VonWerte[0].toString(), QStringLiteral("A"));
    EXPECT_TRUE(p()[2].isNull());

    // Confirmed: limits, types and sort field taken.
    p()[1] = true;
    // Slot 2 brings the lower limits and slot 3 the upper ones, one entry per field in table
    // order; unset limits are invalid entries, so that the places still fit.
    p()[2] = QVariantList{QStringLiteral("100"), {}, {}, {}};
    p()[3] = QVariantList{QStringLiteral("200"), {}, {}, {}};
    p()[4] =
        QStringList{QStringLiteral("M14"), QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a")};
    p()[5] = QVariantList{};
    p()[6] = QStringLiteral("Ort");
    d.GrenzenUebernehmen();
    EXPECT_EQ(d.VonWerte[0].toString(), QStringLiteral("100"));
    EXPECT_EQ(d.BisWerte[0].toString(), QStringLiteral("200"));
    // Slot 5 came back as an empty list, yet there are 4 entries, one per field, so the values can
    // be reached by a field's place.
    EXPECT_EQ(d.ZusatzWerte.size(), 4u);
    EXPECT_EQ(d.SortFeld, QStringLiteral("Ort"));
    // The slots are emptied after a confirmation too; a "true" left in slot 1 could pass for the
    // answer of the next dialog.
    EXPECT_TRUE(p()[1].isNull());
}

}  // namespace AdrCsvLogikTestDetail

// The lists of the field-mapping dialog as plain data: pair lines, filling
// from the field table and the header line, the button states, the buttons,
// the automatic mapping and the moving buttons.
#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "office/core/tests/AdrCsvTestSupport.h"
#include "testsupport/Fixture.h"

namespace AdrCsvListenTestDetail {

using namespace AdrCsvTest;
using zk::Txt;
using L = AdrCsvLogik;
// These index List1. The left list holds the fields of the dialog; the right one holds the file's
// columns on import and the chosen fields on export, so index kR means different content in the
// two directions.
constexpr int kL = AdrCsvLogik::kLinks;
constexpr int kR = AdrCsvLogik::kRechts;

// The tests build their dialog with Dialog(direction, fields, header line, kind), direction 0 for
// import and 1 for export, and then work on the lists directly. Waehlen gets only a list, not the
// dialog, so the button states follow a new selection only once a dialog method has run.
class AdrCsvListenTest : public zk::test::Fixture {};

// The third argument of ZuordnungBearbeiten picks the action: 2 pairs the field with the column, 3
// reads the column part and leaves the pair alone, 1 undoes the pair and returns that part.
TEST_F(AdrCsvListenTest, APairLineIsBuiltUndoneAndBuiltAgainTheSame) {
    struct Fall {
        const char* fall;
        QString spalte;
        QString teil;  // the column part as the pair line shows it
    } faelle[] = {
        {"plain", QStringLiteral("Ort"), QStringLiteral("Ort")},
        {"trailing blanks dropped", QStringLiteral("Ort   "), QStringLiteral("Ort")},
        {"a leading blank kept", QStringLiteral(" Ort"), QStringLiteral(" Ort")},
        {"sixty characters cut to fifty", QString(60, QLatin1Char('x')), QString(50, QLatin1Char('x'))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        L d = Dialog(0, {QStringLiteral("Nr"), QStringLiteral("Postleitzahl")},
                     QStringLiteral("A\t") + f.spalte);
        // 7 replaces the column's own number 1, so the checks below see the item data itself
        // travel to the field's line and not a value that happens to equal an index.
        d.List1[kR][1].daten = 7;
        // "Postleitzahl" is the longest caption with 12 characters. Captions are padded to one
        // more, so "Nr" gets 11 blanks and the arrow starts at position 13; the column part behind
        // it is 50 characters wide.
        ASSERT_EQ(d.MaxFeldLaenge, 12);
        EXPECT_EQ(d.ZuordnungBearbeiten(0, 1, 2), QString());
        const QString paar = d.List1[kL][0].text;
        EXPECT_EQ(paar, QStringLiteral("Nr           <==> ") + f.teil.leftJustified(50));
        EXPECT_EQ(d.List1[kL][0].daten, 7);
        EXPECT_EQ(Texte(d.List1[kR]), QStringList{QStringLiteral("A")});
        EXPECT_EQ(d.ZuordnungBearbeiten(0, 0, 3), f.teil.leftJustified(50));

        // Pairing a pair line again changes neither list.
        d.ZuordnungBearbeiten(0, 0, 2);
        // Column A is still free at index 0, so a second pairing that overlooked the existing pair
        // would take it and shorten the right list.
        EXPECT_EQ(d.List1[kL][0].text, paar);
        EXPECT_EQ(d.List1[kR].size(), 1u);

        // The undo gives the column part back and leaves the padded caption.
        EXPECT_EQ(d.ZuordnungBearbeiten(0, 0, 1), f.teil.leftJustified(50));
        EXPECT_EQ(d.List1[kL][0].text, QStringLiteral("Nr").leftJustified(13));
        // The number stays on the freed field as well, so a number on a left line is no sign that
        // the field is paired.
        EXPECT_EQ(d.List1[kL][0].daten, 7);
        // The test puts the column back itself, with its full text, behind A at index 1. The
        // sixty-character name is therefore cut a second time and has to give the same line.
        d.List1[kR].push_back({f.spalte, 7, false});
        d.ZuordnungBearbeiten(0, 1, 2);
        EXPECT_EQ(d.List1[kL][0].text, paar);
    }
}

TEST_F(AdrCsvListenTest, UndoingAnUnpairedFieldChangesNothing) {
    L d = Dialog(0, {QStringLiteral("Nr")}, QStringLiteral("A"));
    // Without a pair the answer is 50 blanks, not an empty string; whoever looks for "no column"
    // has to trim it first.
    EXPECT_EQ(d.ZuordnungBearbeiten(0, 0, 1), QString(50, QLatin1Char(' ')));
    d.List1[kL][0].gewaehlt = true;
    // Rechts has to skip the selected field because it has no column. Otherwise a line of blanks
    // would join A in the right list.
    d.Rechts();
    EXPECT_EQ(Texte(d.List1[kL]), QStringList{QStringLiteral("Nr")});
    EXPECT_EQ(Texte(d.List1[kR]), QStringList{QStringLiteral("A")});
}

TEST_F(AdrCsvListenTest, AnImportLeavesOutTheFieldsItCannotFill) {
    // The captions come from the text catalogue, the same source the expected lists use, so the
    // cases do not depend on the wording of a text.
    const QStringList felder = {QStringLiteral("Nr"), Txt(15165), Txt(39980), Txt(39985), Txt(9675)};
    struct Fall {
        int art, richtung;
        QStringList links;
    } faelle[] = {
        {51, 0, {QStringLiteral("Nr"), Txt(39980), Txt(39985)}},
        {500, 0, {QStringLiteral("Nr")}},
        {500, 1, felder},
        {51, 1, felder},
    };
    // The kind decides how much an import drops: 51 loses places 1 and 4, 500 loses places 1 to 4.
    // An export of either kind keeps all five fields, since it only reads them.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.art << "/" << f.richtung);
        L d = Dialog(f.richtung, felder, {}, f.art);
        // The table keeps its length and the dropped entry is merely emptied, so the places of the
        // later fields do not shift. Place 1 is checked because both import kinds leave it out.
        EXPECT_EQ(Texte(d.List1[kL]), f.links);
        // A field left out is empty in the table, so the run never finds it.
        EXPECT_EQ(d.FeldNamen.size(), felder.size());
        if (f.richtung == 0) {
            EXPECT_TRUE(d.FeldNamen.at(1).isEmpty());
        }
    }
}

// One separator is chosen for the whole line: with a tab in it, semicolons are ordinary text.
// Cells that are empty or blank give no column, and a separator at the end adds none.
TEST_F(AdrCsvListenTest, TheHeaderLineGivesTheColumnsWithTheirNumbers) {
    struct Fall {
        const char* fall;
        QString kopf;
        QStringList spalten;
    } faelle[] = {
        {"semicolons only", QStringLiteral("Nr;Name"), {QStringLiteral("Nr"), QStringLiteral("Name")}},
        {"a tab wins over semicolons",
         QStringLiteral("Nr\tName;Zusatz"),
         {QStringLiteral("Nr"), QStringLiteral("Name;Zusatz")}},
        {"blank cells and a final tab",
         QStringLiteral("Nr\t\t \tName\t"),
         {QStringLiteral("Nr"), QStringLiteral("Name")}},
        {"a final semicolon", QStringLiteral("Nr;Name;"), {QStringLiteral("Nr"), QStringLiteral("Name")}},
        {"no separator", QStringLiteral("Nr Name"), {QStringLiteral("Nr Name")}},
        {"a leading blank kept", QStringLiteral(" Ort;PLZ"), {QStringLiteral(" Ort"), QStringLiteral("PLZ")}},
        {"empty", QString(), {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        L d = Dialog(0, {QStringLiteral("Nr")}, f.kopf);
        EXPECT_EQ(Texte(d.List1[kR]), f.spalten);
        // Numbers count the columns kept, not the cells of the line: in "Nr, empty, blank, Name"
        // the column Name gets 1, not 3.
        QList<int> nummern;
        for (int i = 0; i < f.spalten.size(); ++i) nummern << i;
        EXPECT_EQ(Daten(d.List1[kR]), nummern);
    }
}

// Cmd1Aktiv holds the states by button: 0 is OK, 2 and 3 are "alle" of the left and the right
// list, 4 is "<<" and 5 is ">>".
TEST_F(AdrCsvListenTest, TheButtonStatesFollowTheLists) {
    // Import: OK once any field is paired, "<<" for equal selections, ">>" for a selected pair.
    L i = Dialog(0, {QStringLiteral("Nr"), QStringLiteral("Name")}, QStringLiteral("A\tB\tC"));
    i.SchalterSetzen();
    EXPECT_FALSE(i.Cmd1Aktiv[0]);
    EXPECT_TRUE(i.Cmd1Aktiv[2]);
    EXPECT_TRUE(i.Cmd1Aktiv[3]);
    Waehlen(i.List1[kL], {1});
    // One field against two columns keeps "<<" disabled; the next selection, one against one,
    // enables it.
    Waehlen(i.List1[kR], {0, 2});
    i.SchalterSetzen();
    EXPECT_FALSE(i.Cmd1Aktiv[4]);
    Waehlen(i.List1[kR], {2});
    i.SchalterSetzen();
    EXPECT_TRUE(i.Cmd1Aktiv[4]);
    EXPECT_FALSE(i.Cmd1Aktiv[5]);
    // Links renews the states itself, so no SchalterSetzen follows. The new pair is still selected
    // afterwards, which is why ">>" is enabled at once.
    i.Links();
    EXPECT_TRUE(i.Cmd1Aktiv[0]);  // the second field paired is enough
    EXPECT_TRUE(i.Cmd1Aktiv[5]);
    // An empty left list leaves OK as it was.
    L leer = Dialog(0, {}, QStringLiteral("A"));
    // OK is set by hand first: with no field to look at, SchalterSetzen must not turn it off.
    leer.Cmd1Aktiv[0] = true;
    leer.SchalterSetzen();
    EXPECT_TRUE(leer.Cmd1Aktiv[0]);

    // Export: OK and "alle" of the right list need chosen fields.
    L e = Dialog(1, {QStringLiteral("Nr"), QStringLiteral("Name")});
    e.SchalterSetzen();
    EXPECT_FALSE(e.Cmd1Aktiv[0]);
    EXPECT_TRUE(e.Cmd1Aktiv[2]);
    EXPECT_FALSE(e.Cmd1Aktiv[3]);
    EXPECT_FALSE(e.Cmd1Aktiv[5]);
    e.AlleWaehlen(kL);
    EXPECT_TRUE(e.Cmd1Aktiv[5]);
    // Both fields move, so the left list is empty and its "alle" goes off, while OK and the right
    // "alle" come on. "<<" stays off because the moved lines arrive unselected.
    e.Rechts();
    EXPECT_TRUE(e.Cmd1Aktiv[0]);
    EXPECT_FALSE(e.Cmd1Aktiv[2]);
    EXPECT_TRUE(e.Cmd1Aktiv[3]);
    EXPECT_FALSE(e.Cmd1Aktiv[4]);
}

TEST_F(AdrCsvListenTest, PairingWalksTheSelectedColumnsAndFieldsFromTheTop) {
    // A (selected), B, C (selected) with two selected fields: 1-A, 2-C, B stays.
    L d = Dialog(0, {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")},
                 QStringLiteral("A\tB\tC"));
    Waehlen(d.List1[kL], {0, 1});
    Waehlen(d.List1[kR], {0, 2});
    // Links runs through both selections side by side and passes over B, which is not selected.
    // Taken columns leave the right list, so the indices of the remaining ones shift during the
    // run.
    d.Links();
    EXPECT_EQ(Kurz(d.List1[kL]),
              (QStringList{QStringLiteral("F1<==>A"), QStringLiteral("F2<==>C"), QStringLiteral("F3")}));
    EXPECT_EQ(Texte(d.List1[kR]), QStringList{QStringLiteral("B")});

    // A selected pair takes no column: the unpaired selected field gets it.
    Waehlen(d.List1[kL], {0, 2});
    Waehlen(d.List1[kR], {0});
    d.Links();
    EXPECT_EQ(Kurz(d.List1[kL]).at(2), QStringLiteral("F3<==>B"));
    EXPECT_EQ(Kurz(d.List1[kL]).at(0), QStringLiteral("F1<==>A"));

    // More columns than free fields: the surplus stays, still selected.
    L m = Dialog(0, {QStringLiteral("F1")}, QStringLiteral("A\tB\tC"));
    Waehlen(m.List1[kL], {0});
    Waehlen(m.List1[kR], {0, 1, 2});
    m.Links();
    EXPECT_EQ(Texte(m.List1[kR]), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    // B and C have moved up from places 1 and 2 to 0 and 1, and their selection has moved with
    // them.
    EXPECT_EQ(Gewaehlt(m.List1[kR]), (QList<int>{0, 1}));
}

// After an undo the right list no longer follows the order of the file. The column's number in the
// item data is then the only link to its place there, so A must return with 0 although it stands
// last.
TEST_F(AdrCsvListenTest, UndoingAppendsTheColumnAtTheEndWithItsNumber) {
    L d = Dialog(0, {QStringLiteral("F1"), QStringLiteral("F2")}, QStringLiteral("A\tB\tC"));
    Waehlen(d.List1[kL], {0});
    Waehlen(d.List1[kR], {0});
    d.Links();
    Waehlen(d.List1[kL], {0});
    d.Rechts();
    EXPECT_EQ(Texte(d.List1[kR]),
              (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
    EXPECT_EQ(Daten(d.List1[kR]), (QList<int>{1, 2, 0}));
    // The freed caption keeps its padding, hence the trim before comparing.
    EXPECT_EQ(d.List1[kL][0].text.trimmed(), QStringLiteral("F1"));
}

TEST_F(AdrCsvListenTest, AnExportMovesTheSelectedFieldsInListOrder) {
    L d = Dialog(1, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    // The selection is given as 3, 1 on purpose: B still arrives before D, because the move
    // follows the list and not the order of selecting.
    Waehlen(d.List1[kL], {3, 1});
    d.Rechts();
    EXPECT_EQ(Texte(d.List1[kR]), (QStringList{QStringLiteral("B"), QStringLiteral("D")}));
    EXPECT_EQ(Texte(d.List1[kL]), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    Waehlen(d.List1[kR], {0});
    // A field moved back goes to the end and not to its old place, so B now stands behind C.
    d.Links();
    EXPECT_EQ(Texte(d.List1[kL]),
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
}

TEST_F(AdrCsvListenTest, TheAutomaticMappingPairsEqualNamesOnce) {
    L d = Dialog(0, {QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Ort")},
                 QStringLiteral("Zusatz\tNAME  \tname\t nr"));
    // Case and outer blanks do not count: "Nr" finds " nr" and "Name" finds "NAME  ". The first
    // match wins and is used up, so the later "name" stays in the right list.
    d.Automatisch();
    EXPECT_EQ(Kurz(d.List1[kL]), (QStringList{QStringLiteral("Nr<==>nr"), QStringLiteral("Name<==>NAME"),
                                              QStringLiteral("Ort")}));
    EXPECT_EQ(Texte(d.List1[kR]), (QStringList{QStringLiteral("Zusatz"), QStringLiteral("name")}));
    EXPECT_TRUE(d.Cmd1Aktiv[0]);
    const QStringList vorher = Texte(d.List1[kL]);
    // In the second run "name" is still free and would match, but the field Name already has its
    // pair and must keep it.
    d.Automatisch();
    EXPECT_EQ(Texte(d.List1[kL]), vorher);
    EXPECT_EQ(d.List1[kR].size(), 2u);
}

// Index 0 moves up, 1 moves down. With the first two selected, A cannot rise, B changes places
// with it, and only B at place 0 stays selected. With B and C going down, D has to pass both: A,
// D, B, C.
TEST_F(AdrCsvListenTest, TheMovingButtonsMoveTheSelectedLinesOnePlace) {
    struct Fall {
        const char* fall;
        int index;
        std::initializer_list<int> gewaehlt;
        QStringList danach;
        QList<int> gewaehltDanach;
    } faelle[] = {
        {"up with the first two", 0, {0, 1}, {"B", "A", "C", "D"}, {0}},
        {"up with the first only", 0, {0}, {"A", "B", "C", "D"}, {0}},
        {"down with the last only", 1, {3}, {"A", "B", "C", "D"}, {3}},
        {"down with the middle two", 1, {1, 2}, {"A", "D", "B", "C"}, {2, 3}},
        {"up with the last", 0, {3}, {"A", "B", "D", "C"}, {2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        L d = Dialog(1, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
        d.AlleWaehlen(kL);
        d.Rechts();
        // The numbers 10 to 13 differ from every place in the list, and each belongs to one
        // letter: A is 10, B is 11. The check after the move can so work out the number from the
        // letter.
        for (int i = 0; i < 4; ++i) d.List1[kR][static_cast<size_t>(i)].daten = i + 10;
        Waehlen(d.List1[kR], f.gewaehlt);
        d.SSC_Click(f.index);
        EXPECT_EQ(Texte(d.List1[kR]), f.danach);
        EXPECT_EQ(Gewaehlt(d.List1[kR]), f.gewaehltDanach);
        // The item data travels with its line.
        for (const auto& z : d.List1[kR]) EXPECT_EQ(z.daten, z.text.at(0).unicode() - 'A' + 10);
    }
}

// DoppelKlick on the right list stands for "<<", on the left list for ">>", and returns whether
// the button ran. No SchalterSetzen comes between selecting and clicking, so it has to judge the
// selection as it is now.
TEST_F(AdrCsvListenTest, ADoubleClickRunsTheEnabledButtonOnly) {
    L d = Dialog(0, {QStringLiteral("F1"), QStringLiteral("F2")}, QStringLiteral("A\tB"));
    Waehlen(d.List1[kL], {0});
    Waehlen(d.List1[kR], {1});
    EXPECT_TRUE(d.DoppelKlick(kR));  // pairs F1 with B
    EXPECT_EQ(Kurz(d.List1[kL]).at(0), QStringLiteral("F1<==>B"));
    Waehlen(d.List1[kL], {1});
    EXPECT_FALSE(d.DoppelKlick(kL));  // no selected field is paired
    // One paired field in the selection is enough; F2 has no column and is passed over. B returns
    // behind A.
    Waehlen(d.List1[kL], {0, 1});
    EXPECT_TRUE(d.DoppelKlick(kL));
    EXPECT_EQ(Texte(d.List1[kR]), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// The key is the field at place 0. For kind 3 the fields 5 and 25 exclude each other, and so do 6
// and 26, while 5 with 26 is allowed. The exclusion is reported before a missing key, as the case
// with 6 and 26 shows.
TEST_F(AdrCsvListenTest, ConfirmingAnImportNeedsTheKeyAndNoExcludedCouple) {
    QStringList felder;
    for (int i = 0; i < 30; ++i) felder << QStringLiteral("F%1").arg(i);
    struct Fall {
        const char* fall;
        int art;
        QList<int> paare;
        L::Pruefung ergebnis;
    } faelle[] = {
        {"the key unpaired", 51, {1}, L::Pruefung::ErstesFeldFrei},
        {"the key paired", 51, {0}, L::Pruefung::Ok},
        {"kind 3 with 5 and 25", 3, {0, 5, 25}, L::Pruefung::Ausschluss},
        {"kind 3 with 6 and 26, key unpaired", 3, {6, 26}, L::Pruefung::Ausschluss},
        {"kind 3 with 5 and 26", 3, {0, 5, 26}, L::Pruefung::Ok},
        {"another kind with 5 and 25", 51, {0, 5, 25}, L::Pruefung::Ok},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        QString kopf;
        for (int i = 0; i < 30; ++i) kopf += QStringLiteral("S%1\t").arg(i);
        L d = Dialog(0, felder, kopf, f.art);
        // Index 0 serves for each pair because the column just taken leaves the list: fields 0, 5
        // and 25 get S0, S1 and S2.
        for (int p : f.paare) d.ZuordnungBearbeiten(p, 0, 2);
        EXPECT_EQ(d.ImportPruefen(), f.ergebnis);
    }
}

// The argument is a version number. When it is empty, the CSV entry comes first instead of Excel;
// for saving, "16.0" offers XLSX and "11.0" only XLS in the Excel entry.
TEST_F(AdrCsvListenTest, TheChooserFiltersAndTheProposedName) {
    EXPECT_TRUE(L::OeffnenFilter(QStringLiteral("16.0"))
                    .startsWith(QStringLiteral("Excel (*.XLS *.xls *.XLSX *.xlsx);;CSV")));
    EXPECT_TRUE(L::OeffnenFilter(QString()).startsWith(QStringLiteral("CSV - ")));
    EXPECT_TRUE(L::OeffnenFilter(QString()).contains(QStringLiteral("*.txt *.CSV *.csv)")));
    EXPECT_TRUE(L::SpeichernFilter(QStringLiteral("16.0"))
                    .startsWith(QStringLiteral("Excel (*.XLSX *.xlsx);;CSV (*.TXT *.txt)")));
    EXPECT_TRUE(
        L::SpeichernFilter(QStringLiteral("11.0")).startsWith(QStringLiteral("Excel (*.XLS *.xls);;")));
    EXPECT_TRUE(L::SpeichernFilter(QString()).startsWith(QStringLiteral("CSV (*.TXT *.txt);;")));
    L d = Dialog(1, {QStringLiteral("Nr")}, {}, 500);
    // Kind 500 proposes a fixed name and ignores "Haus", whereas kind 4 below uses the given name.
    // A blank name gives no proposal at all, even for kind 500.
    EXPECT_EQ(d.VorschlagName(QStringLiteral("Haus"), QStringLiteral("/x/")), QStringLiteral("/x/Adressen"));
    EXPECT_EQ(d.VorschlagName(QStringLiteral("  "), QStringLiteral("/x/")), QString());
    d.ExImArt = 4;
    EXPECT_EQ(d.VorschlagName(QStringLiteral("Haus"), QStringLiteral("/x/")), QStringLiteral("/x/Haus"));
}

}  // namespace AdrCsvListenTestDetail

namespace AdrCsvListenTestDetail {

TEST_F(AdrCsvListenTest, APriceSheetIsPairedByItsCaptions) {
    const QString preis = Txt(6285);
    const QStringList felder = {Txt(5370),
                                preis + QStringLiteral(" 1"),
                                preis + QStringLiteral(" 2"),
                                preis + QStringLiteral(" 4"),
                                Txt(3205),
                                Txt(39940),
                                QStringLiteral("Menge")};
    // Columns 6 and 7 stand before the unit price at place 8, column 9 after it.
    const QString kopf = Txt(98047) + QStringLiteral("\tA\tB\tC\tD\tE\tP1\tP2\t ") + Txt(3205).toLower() +
                         QStringLiteral(" \tP4\t") + Txt(11555);
    L d = Dialog(0, felder, kopf, 200);
    // Prices go by position: price 1 takes column 6 and price 2 column 7. At the same step price 4
    // would fall on column 9, but that stands behind the unit price at 8, so it stays free. The
    // unit price itself is found by its caption, whatever its case and outer blanks.
    d.PreisblattZuordnen();
    EXPECT_EQ(
        Kurz(d.List1[kL]),
        (QStringList{Txt(5370) + QStringLiteral("<==>") + Txt(98047), preis + QStringLiteral(" 1<==>P1"),
                     preis + QStringLiteral(" 2<==>P2"), preis + QStringLiteral(" 4"),
                     Txt(3205) + QStringLiteral("<==>") + Txt(3205).toLower(),
                     Txt(39940) + QStringLiteral("<==>") + Txt(11555), QStringLiteral("Menge")}));
    EXPECT_EQ(Texte(d.List1[kR]), (QStringList{"A", "B", "C", "D", "E", "P4"}));
    EXPECT_TRUE(d.Cmd1Aktiv[0]);
}

}  // namespace AdrCsvListenTestDetail

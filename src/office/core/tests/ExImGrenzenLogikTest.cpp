// The selection limits of an export: the rows by type, the editor per row,
// the sort list, the lookups and the results through gParameter.
#include <gtest/gtest.h>

#include "base/core/ModalParameters.h"
#include "base/core/TextCatalogue.h"
#include "office/core/ExImGrenzenLogik.h"
#include "testsupport/Fixture.h"

namespace ExImGrenzenLogikTestDetail {

using zk::Txt;
using zk::office::ExImGrenzenLogik;

// Tests how ExImGrenzenLogik turns the field table into rows of limits and the rows back into
// lists with one entry per field. Laden reads its input from gParameter and empties it; the rows
// are then edited, ZahlFehler looks for a bad number, and Schliessen writes the result to the same
// global places. Rows and fields are counted separately, because some fields get no row, and feld
// in each row leads back to the field's position.
class ExImGrenzenLogikTest : public zk::test::Fixture {
protected:
    static auto& p() { return zk::modalParameters().gParameter; }
    // A table of every type, two long texts in a row, a branch group and a long text last.
    void laden(ExImGrenzenLogik& g) {
        const QStringList namen = {QStringLiteral("Nummer"),         QStringLiteral("Text"),
                                   QStringLiteral("Langtext"),       QStringLiteral("Notiz"),
                                   QStringLiteral("Preis"),          QStringLiteral("Datum"),
                                   QStringLiteral("Aktiv"),          Txt(5885) + QStringLiteral(" 1"),
                                   Txt(5885) + QStringLiteral(" 2"), Txt(5115),
                                   QStringLiteral("Kommentar")};
        const QStringList typen = {QStringLiteral("M14"),
                                   QStringLiteral("a"),
                                   QStringLiteral("T"),
                                   QStringLiteral("T"),
                                   QStringLiteral("#,0.00;;\\ \\"),
                                   QStringLiteral("D"),
                                   QStringLiteral("J"),
                                   QStringLiteral("M6"),
                                   QStringLiteral("M6"),
                                   QStringLiteral("M10"),
                                   QStringLiteral("T")};
        // Both lists start with a null entry per field, so a limit can be set at its field's
        // position.
        QVariantList von(namen.size()), bis(namen.size());
        von[0] = QStringLiteral("100");
        // Position 7 is the first member of the branch group, which is where the group's limits
        // are kept.
        bis[7] = QStringLiteral("B9");
        p()[1] = 500;
        p()[2] = namen;
        p()[3] = von;
        p()[4] = bis;
        p()[5] = typen;
        // The types come in at place 5, but Schliessen hands them back at place 4, since the
        // result has no entry for the kind.
        p()[6] = QVariantList(namen.size());
        p()[7] = QString();
        // Auswahl has to be filled before Laden, which builds the sort list from it.
        g.Auswahl = {QStringLiteral("Nummer"), QStringLiteral("Langtext"), QStringLiteral("kommentar"),
                     QStringLiteral("Anmerkung"), QStringLiteral("Preis")};
        g.Laden();
    }
};

TEST_F(ExImGrenzenLogikTest, EachFieldGetsARowButLongTextsAndTheBranchGroupOne) {
    ExImGrenzenLogik g;
    laden(g);
    EXPECT_TRUE(p()[2].isNull());
    QStringList captions;
    QList<int> felder;
    for (const auto& z : g.Zeilen) {
        captions << z.caption;
        felder << z.feld;
    }
    // Eleven fields become seven rows: the three long texts drop out and the two branch members
    // share one row, whose caption loses its number.
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Nummer"), QStringLiteral("Text"), QStringLiteral("Preis"),
                           QStringLiteral("Datum"), QStringLiteral("Aktiv"), Txt(5885), Txt(5115)}));
    // The gaps show the skipped positions 2, 3, 8 and 10. Row 2 is therefore field 4, which
    // matters wherever a row number is used below.
    EXPECT_EQ(felder, (QList<int>{0, 1, 4, 5, 6, 7, 9}));
    EXPECT_EQ(g.Zeilen[0].von, QStringLiteral("100"));
    EXPECT_EQ(g.Zeilen[5].bis, QStringLiteral("B9"));
    // Texts and yes/no fields have no to-limit.
    QList<bool> gesperrt;
    for (const auto& z : g.Zeilen) gesperrt << z.bisGesperrt;
    EXPECT_EQ(gesperrt, (QList<bool>{false, true, false, false, true, false, false}));
    // Of the five chosen names two remain behind the fixed first entry: Langtext and kommentar are
    // long texts, and Anmerkung is no field of the table.
    EXPECT_EQ(g.SortListe, (QStringList{Txt(98044), QStringLiteral("Nummer"), QStringLiteral("Preis")}));
}

TEST_F(ExImGrenzenLogikTest, TheEditorFollowsTheTypeOfTheRow) {
    ExImGrenzenLogik g;
    laden(g);
    struct Fall {
        int zeile;
        int laenge;
        const char* tag;
        const char* muster;
    } faelle[] = {
        {0, 14, "A", ""},           {1, 10, "a", ""}, {2, 10, "#,0.00;;\\ \\", ""},
        {3, 10, "D", "%%.%%.%%%%"}, {4, 10, "J", ""}, {5, 6, "A", ""},
        {6, 10, "A", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // A code type gives its own width and the tag "A": M14 allows 14 characters, M6 allows 6.
        // The other types get 10, which for a date is exactly the length of the mask, eight digits
        // and two dots.
        const ExImGrenzenLogik::Editor e = g.EditorFuer(f.zeile);
        EXPECT_EQ(e.maxLaenge, f.laenge);
        EXPECT_EQ(e.tag, QString::fromLatin1(f.tag));
        EXPECT_EQ(e.muster, QString::fromLatin1(f.muster));
    }
}

TEST_F(ExImGrenzenLogikTest, TheLookupsGoByTheCaptionsFirstSixCharacters) {
    ExImGrenzenLogik g;
    // The branch lookup is the branch group's row.
    g.Aufsetzen(500,
                {Txt(3360), Txt(5115), Txt(5885) + QStringLiteral(" 1"), QStringLiteral("Preis"), Txt(98046)},
                {}, {},
                {QStringLiteral("M14"), QStringLiteral("M10"), QStringLiteral("M6"), QStringLiteral("a"),
                 QStringLiteral("a")},
                {});
    using S = ExImGrenzenLogik::Suche;
    // No long text and only one branch member are set up here, so row numbers equal field
    // positions.
    EXPECT_EQ(g.SucheFuer(0), S::Artikel);
    EXPECT_EQ(g.SucheFuer(1), S::Adresse);
    EXPECT_EQ(g.SucheFuer(2), S::Branche);
    EXPECT_EQ(g.SucheFuer(3), S::Keine);
    EXPECT_EQ(g.SucheFuer(4), S::Liste);
    // There are only five rows; a row number beyond them gives Keine.
    EXPECT_EQ(g.SucheFuer(9), S::Keine);
}

TEST_F(ExImGrenzenLogikTest, OkHandsTheLimitsBackAndRefusesANumberLimitThatIsNoNumber) {
    ExImGrenzenLogik g;
    laden(g);
    g.Zeilen[2].von = QStringLiteral("1.234,50");
    g.Zeilen[2].bis = QStringLiteral("zwei");
    // The result is the row number, not the field position: row 2 is the price, field 4. Its
    // from-limit 1.234,50 is a valid number, so "zwei" is what gets reported.
    EXPECT_EQ(g.ZahlFehler(), 2);
    // A limit of blanks counts as no limit and is no error.
    g.Zeilen[2].bis = QStringLiteral("  ");
    g.Zeilen[1].von = QStringLiteral("kein Fehler: ein Text");
    g.Zeilen[0].von = QStringLiteral("B2");  // a code of a width is text, though "M10" holds a 0
    // With no error the result is -1, since 0 would be the first row.
    EXPECT_EQ(g.ZahlFehler(), -1);

    g.Zeilen[5].von = QStringLiteral("A?");
    g.Schliessen(true, QStringLiteral("Preis"));
    EXPECT_EQ(p()[1], QVariant(true));
    const QVariantList von = p()[2].toList();
    // One entry per field again, although there are only seven rows; fields without a row keep
    // their place in the list.
    ASSERT_EQ(von.size(), 11);
    // Row 2 went back to position 4, as the text that was typed and not as a converted number.
    EXPECT_EQ(von[4].toString(), QStringLiteral("1.234,50"));
    EXPECT_EQ(von[7].toString(), QStringLiteral("A?"));  // the group's limits at its first member
    EXPECT_TRUE(von[8].toString().isEmpty());
    EXPECT_EQ(p()[4].toStringList().at(4), QStringLiteral("#,0.00;;\\ \\"));
    EXPECT_EQ(p()[5].toList().size(), 11);
    EXPECT_EQ(p()[6], QStringLiteral("Preis"));

    // The confirmed result has to go first, or its from-limits would still stand in place 2 and
    // hide that a cancelled closing hands none over.
    p() = {};
    g.Schliessen(false, QStringLiteral("Preis"));
    EXPECT_EQ(p()[1], QVariant(false));
    EXPECT_TRUE(p()[2].isNull());
}

}  // namespace ExImGrenzenLogikTestDetail

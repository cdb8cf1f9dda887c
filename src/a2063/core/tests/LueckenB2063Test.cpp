// B 2063 gap markers as A 2063 gap tags: full and short markers, markers
// that are none, blank values, the base text's gap list, the short text's
// gap, and the row lookup of markers whose number no row has.
#include <gtest/gtest.h>

#include "a2063/core/LueckenB2063.h"

namespace LueckenB2063Test {

using namespace zk::a2063;
using BIBModul01::LueckenTabelle;

// One conversion: the rows of marker key and value, the text before it and the text expected after
// it.
struct Fall {
    const char* name;
    LueckenTabelle tabelle;
    const char* vorher;
    const char* nachher;
};

TEST(LueckenB2063, MarkersBecomeTagsAroundTheirValues) {
    const QString keramik = QStringLiteral("Keramik");
    // In a full marker the third digit picks the tag: 0 and 1 give al, 2 gives bl, and 7 leaves
    // the marker as it is, as a blank value does. Rows whose key ends in GP become lines ahead of
    // the text, with dots for an empty value; a blank line follows them only when there is text.
    const Fall faelle[] = {
        {"bidder gap",
         {{"01243", keramik}},
         "Platten aus &01243 verlegen",
         "Platten aus <bl>Keramik</bl> verlegen"},
        {"tenderer gap", {{"01043", keramik}}, "aus &01043.", "aus <al>Keramik</al>."},
        {"kind 1", {{"01143", keramik}}, "&01143", "<al>Keramik</al>"},
        {"blank value",
         {{"01243", QStringLiteral("   ")}},
         "Platten aus &01243 verlegen",
         "Platten aus &01243 verlegen"},
        {"short marker", {{"012", keramik}}, "aus &012x verlegen", "aus <bl>Keramik</bl>x verlegen"},
        {"no marker: letter at 3", {{"01243", keramik}}, "aus &01x43", "aus &01x43"},
        {"no marker: letter at 5", {{"01243", keramik}}, "aus &0124x", "aus &0124x"},
        {"unknown kind", {{"01743", keramik}}, "aus &01743", "aus &01743"},
        {"by the number",
         {{"99999", QStringLiteral("A")}, {"77777", QStringLiteral("B")}},
         "&02243 &01243",
         "<bl>B</bl> <bl>B</bl>"},
        {"the row before",
         {{"01243", keramik}},
         "&01243 und &05243",
         "<bl>Keramik</bl> und <bl>Keramik</bl>"},
        {"number 0", {{"99243", keramik}}, "&00243", "&00243"},
        {"base-text list",
         {{"012GP", QString()}, {"013GP", QStringLiteral("grau")}},
         "Text",
         "Lücke &012 aus GP ........................................\r\n&013: grau\r\n\r\nText"},
        {"list alone", {{"012GP", QStringLiteral("grau")}}, "", "&012: grau"},
    };
    for (const Fall& f : faelle) {
        // The conversion takes the table by reference and may change it, so each case works on its
        // own copy.
        LueckenTabelle t = f.tabelle;
        // The row count travels separately from the table and has to match it on entry.
        qint16 n = qint16(t.size());
        QString text = QString::fromUtf8(f.vorher);
        bool ktl = false;
        // A preset value shows that the output stays untouched when the table has no KTL row.
        QString wert = QStringLiteral("unverändert");
        B2063LueckenUmwandeln(text, t, n, ktl, wert);
        EXPECT_EQ(text, QString::fromUtf8(f.nachher)) << f.name;
        EXPECT_FALSE(ktl) << f.name;
        EXPECT_EQ(wert, u"unverändert") << f.name;
    }
}

TEST(LueckenB2063, TheShortTextsGapIsHandedBackAndTheRowsMoveUp) {
    // The KTL row is no marker's value: it is handed back through ktl and wert and leaves the
    // table, so n falls from 2 to 1 while the remaining row still resolves &01243.
    LueckenTabelle t{{QStringLiteral("KTL01"), QStringLiteral("Fliese")},
                     {QStringLiteral("01243"), QStringLiteral("Keramik")}};
    qint16 n = 2;
    QString text = QStringLiteral("aus &01243");
    bool ktl = false;
    QString wert;
    B2063LueckenUmwandeln(text, t, n, ktl, wert);
    EXPECT_TRUE(ktl);
    EXPECT_EQ(wert, u"Fliese");
    EXPECT_EQ(n, 1);
    EXPECT_EQ(text, u"aus <bl>Keramik</bl>");
    // Stand-ins for the tags, as a converter that escapes the text asks.
    LueckenTags ersatz{QStringLiteral("[a]"), QStringLiteral("[/a]"), QStringLiteral("[b]"),
                       QStringLiteral("[/b]")};
    // The ampersand inside the value must come through as it is, neither escaped nor taken for the
    // start of another marker.
    LueckenTabelle t2{{QStringLiteral("01243"), QStringLiteral("K&K")}};
    n = 1;
    text = QStringLiteral("&01243");
    B2063LueckenUmwandeln(text, t2, n, ktl, wert, ersatz);
    EXPECT_EQ(text, u"[b]K&K[/b]");
}

}  // namespace LueckenB2063Test

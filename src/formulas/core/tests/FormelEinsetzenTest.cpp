// Substitution of variables as whole tokens, part by part around comments,
// the comment split and the usage test of a variable.
#include <gtest/gtest.h>

#include "formulas/core/FormelCodes.h"
#include "formulas/core/FormelEinsetzen.h"
#include "formulas/core/tests/FormelTestFixture.h"

namespace {

using namespace FreieFormel;

// Each case runs with the silent switch on, so a refused text shows up only as a code. The helpers
// go past the service: setze writes straight into the table, and einsetzen calls the substitution
// itself.
class FormelEinsetzenTest : public FormelTest::Fixture {
protected:
    void SetUp() override { still(); }
    void setze(const char* name, double wert) { zustand().speichern(QString::fromLatin1(name), wert); }
    struct Ersetzt {
        QString text;
        qint16 code;
    };
    // The substitution changes text and code in place, so both are copied into one answer that a
    // case can compare with its input.
    Ersetzt einsetzen(const QString& text, qint16 code = 0) {
        Ersetzt e{text, code};
        VariablenEinsetzen(e.text, e.code, zustand());
        return e;
    }
};

TEST_F(FormelEinsetzenTest, WholeTokensOnlyAndTheConstants) {
    setze("A", 2);
    setze("AB", 3);
    setze("R", 5);
    setze("X", 0.5);
    setze("L", 4);
    setze("M", 1);
    struct Fall {
        const char16_t* ein;
        const char16_t* aus;
        qint16 code;
    };
    // Code -1 means something was replaced and no unknown name was met, 0 that there was nothing
    // to replace, 2 that an unknown name stands in the text. In L*Y*M the scan ends at Y: L has
    // become 4, while M stays although it is stored. AR is taken whole, not as the stored A and R,
    // and 1E5 counts as holding a name. The value 0.5 is written without its leading zero.
    const Fall faelle[] = {
        {u"AB*A", u"3*2", -1},
        {u"2*PI*R", u"2*3.141592654*5", -1},
        {u"ARCSIN(X)*AR", u"ARCSIN(.5)*57.29577951", -1},
        {u"2**3", u"2^3", 0},
        {u"L*Y*M", u"4*Y*M", 2},
        {u"1E5", u"1E5", 2},
        {u"12+3.5", u"12+3.5", 0},
        {u"A + AB", u"2+3", -1},
        {u"SIN(A)", u"SIN(2)", -1},
        {u"A=AB", u"A=AB", 2},
    };
    for (const Fall& f : faelle) {
        const auto e = einsetzen(QString::fromUtf16(f.ein));
        EXPECT_EQ(e.text, QString::fromUtf16(f.aus)) << QString::fromUtf16(f.ein).toStdString();
        EXPECT_EQ(e.code, f.code) << QString::fromUtf16(f.ein).toStdString();
    }
    // A positive code stays in force.
    EXPECT_EQ(einsetzen(QStringLiteral("A"), 10).code, 10);
}

TEST_F(FormelEinsetzenTest, ServiceShowsTheValuesWithAndWithoutTheWording) {
    setze("L", 4);
    setze("B", 3);
    // With the wording, the part as it was typed follows the values in apostrophes, after three
    // blanks.
    auto a = rechnen(FormelAktion::EinsetzenMitWortlaut, QStringLiteral("L*B"));
    EXPECT_EQ(a.text, QStringLiteral("4*3   'L*B'"));
    a = rechnen(FormelAktion::Einsetzen, QStringLiteral("L*B"));
    EXPECT_EQ(a.text, QStringLiteral("4*3"));
    zustand().leeren();
    setze("L", 2);
    setze("B", 3);
    // Square brackets come back as round ones, here with B+1 turned into 3+1.
    a = rechnen(FormelAktion::Einsetzen, QStringLiteral("L*[B+1]"));
    EXPECT_EQ(a.text, QStringLiteral("2*(3+1)"));
    // Only the part in front of the comment holds variables, so only that part gets its wording.
    // The two apostrophes in a row are the end of the wording 'l*b ' and the start of the comment
    // 'Fläche'. Everything from the semicolon on is passed through untouched.
    a = rechnen(FormelAktion::EinsetzenMitWortlaut, QStringLiteral("l*b 'Fläche' +1 ;Rest 'x;y'"));
    EXPECT_EQ(a.text, QStringLiteral("2*3   'l*b ''Fläche'+1;Rest 'x;y'"));
    // A part without a variable keeps no wording.
    a = rechnen(FormelAktion::EinsetzenMitWortlaut, QStringLiteral("2*3"));
    EXPECT_EQ(a.text, QStringLiteral("2*3"));
}

TEST_F(FormelEinsetzenTest, MoreThanSixtyPartsAreRefusedWithTheTextUnchanged) {
    setze("A", 1);
    QString text;
    // Each repeat gives two parts, the formula A and its comment, so 31 repeats pass the limit of
    // 60 by two.
    for (int i = 0; i < 31; ++i) text += QStringLiteral("A'c'");  // 62 parts
    auto a = rechnen(FormelAktion::Einsetzen, text, 2, 0, 0);
    EXPECT_EQ(a.code, FormelCode::ZuVieleAbschnitte);
    // The whole text must come back as given, with not even the first A replaced.
    EXPECT_EQ(a.text, text);
    // Taking off one "A'c'" leaves 30 pairs, which is exactly the highest number still accepted.
    text.chop(4);  // 60 parts
    a = rechnen(FormelAktion::Einsetzen, text, 2, 0, 0);
    EXPECT_EQ(a.code, FormelCode::Eingesetzt);
    EXPECT_TRUE(a.text.startsWith(QStringLiteral("1'c'1'c'")));
}

TEST_F(FormelEinsetzenTest, CommentSplit) {
    struct Fall {
        const char16_t* zeile;
        const char16_t* formel;
        const char16_t* rest;
    };
    // The cut is made at the first semicolon outside apostrophes, and the semicolon goes with the
    // rest. Trailing blanks are dropped only when no comment follows: "5*L ;..." keeps its blank,
    // "5*L   " loses all three.
    const Fall faelle[] = {
        {u"5*L ;Länge 'x;y'", u"5*L ", u";Länge 'x;y'"},
        {u"5*'a;b'", u"5*'a;b'", u""},
        {u"5*L   ", u"5*L", u""},
        {u"", u"", u""},
        {u";", u"", u";"},
    };
    for (const Fall& f : faelle) {
        // Both outputs start with old text, so a case that expects an empty string proves that it
        // was really written.
        QString formel = QStringLiteral("alt"), rest = QStringLiteral("alt");
        KommentarAbtrennen(QString::fromUtf16(f.zeile), formel, rest);
        EXPECT_EQ(formel, QString::fromUtf16(f.formel));
        EXPECT_EQ(rest, QString::fromUtf16(f.rest));
    }
}

TEST_F(FormelEinsetzenTest, UsageTestPreparesAndThenTestsLines) {
    QString name, praefix;
    qint16 laenge = 0;
    QString zeile = QStringLiteral("b = a*2");
    // Mode 1 reads the definition and fills name, prefix and length, upper-cased and without
    // blanks. The calls in mode 2 below work with these three values, so mode 1 has to run first.
    EXPECT_EQ(VariableVerwendet(1, zeile, name, praefix, laenge), 0);
    EXPECT_EQ(name, QStringLiteral("B"));
    EXPECT_EQ(praefix, QStringLiteral("B="));
    EXPECT_EQ(laenge, 2);
    struct Fall {
        const char16_t* zeile;
        qint16 ergebnis;
    };
    // Result 2 is a line that defines B itself, 1 a line that uses B as a whole word, 0 any other.
    // A line starting with "@" and a B inside a comment both count as no use.
    const Fall faelle[] = {{u"B=A*2", 2}, {u"C=AB+1", 0}, {u"C=B+1", 1},  {u"c = (b)", 1},
                           {u"@C=B", 0},  {u"BB=1", 0},   {u"C=1 'B'", 0}};
    for (const Fall& f : faelle) {
        QString text = QString::fromUtf16(f.zeile);
        EXPECT_EQ(VariableVerwendet(2, text, name, praefix, laenge), f.ergebnis)
            << QString::fromUtf16(f.zeile).toStdString();
    }
    QString text = QStringLiteral("C=B");
    // The same line C=B would give 1 in mode 2; mode 3 gives 0.
    EXPECT_EQ(VariableVerwendet(3, text, name, praefix, laenge), 0);
    EXPECT_TRUE(GanzesWortVorkommen(0, QStringLiteral("AB+B"), QStringLiteral("B")));
    EXPECT_FALSE(GanzesWortVorkommen(0, QStringLiteral("AB+BC"), QStringLiteral("B")));
    // The search begins at position 2, so the free-standing B at the front is passed over and only
    // the B inside AB is left, which is no whole word.
    EXPECT_FALSE(GanzesWortVorkommen(2, QStringLiteral("B+AB"), QStringLiteral("B")));
}

}  // namespace

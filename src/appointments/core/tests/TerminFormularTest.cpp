// The appointment form: every placeholder's value, one pass, the escaping
// in RTF and the plain-text template, reading the file.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "appointments/core/TerminDruck.h"
#include "appointments/core/TerminFormular.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "richtext/core/RtfPlaceholders.h"
#include "testsupport/Fixture.h"
#include "testsupport/SourceTree.h"

namespace TerminFormularTestDetail {

namespace F = TerminFormular;

// The sample holds edge cases on purpose: a name with leading blanks, a time with seconds, a
// foreign country and an appointment without a date.
GLTyp::TerminKopf Beispiel() {
    GLTyp::TerminKopf t;
    t.Nr = QStringLiteral("T0001");
    t.BStatus = 2;
    t.VStatus = 1;
    t.ADat = BIBModul01::DateToNum(QStringLiteral("05.03.2026"));
    // This is 29130 seconds. The form shows 08:05, so the 30 seconds are dropped and not rounded.
    t.AZeit = 8 * 3600 + 5 * 60 + 30;
    t.Zei = QStringLiteral("HB");
    t.KdNr = QStringLiteral("HUBER");
    // The first name line is expected without blanks on either side, while the second keeps its
    // full width of 40.
    t.Name1 = QStringLiteral("  Huber Bau");
    t.Name2 = QStringLiteral("GmbH");
    t.ZHd = QStringLiteral("Frau Huber");
    t.Str = QStringLiteral("Ring 1");
    t.Plz = QStringLiteral("1010");
    t.Ort1 = QStringLiteral("Wien");
    t.LandID = QStringLiteral("DE");
    t.Tel = QStringLiteral("01 234");
    t.Fax = QStringLiteral("01 235");
    // Day 0 means no date and prints as an empty text.
    t.TDat = 0;
    t.TZeit = 14 * 3600;
    t.TLaenge = QStringLiteral("2 Stunden");
    t.TErl = QStringLiteral("Maier");
    t.TTref = QStringLiteral("Baustelle");
    // As read from the file: every text at its full width.
    return GLTyp::TerminKopf::fromBytes(t.toBytes());
}

// A country table that knows only "DE". An empty name means the code was not found.
F::LandName Laender() {
    return [](const QString& code) {
        return code == QLatin1String("DE") ? QStringLiteral("Deutschland") : QString();
    };
}

TEST(TerminFormularTest, EveryPlaceholderHasItsValue) {
    const auto w = F::Werte(Beispiel(), QStringLiteral("Notiz"), QStringLiteral("AT"), Laender());
    const struct {
        const char* platzhalter;
        QString wert;
    } faelle[] = {
        {"<NR>", QStringLiteral("T0001")},
        {"<BSTATUS>", QStringLiteral("Fertig")},
        {"<VSTATUS>", QStringLiteral("Verrechnet")},
        {"<ADAT>", QStringLiteral("05.03.2026")},
        {"<AZEIT>", QStringLiteral("08:05")},
        {"<AZEICHEN>", QStringLiteral("HB").leftJustified(20)},
        {"<BNUMMER>", QStringLiteral("HUBER").leftJustified(10)},
        {"<BNAME1>", QStringLiteral("Huber Bau")},
        {"<BNAME2>", QStringLiteral("GmbH").leftJustified(40)},
        {"<BZHD>", QStringLiteral("Frau Huber").leftJustified(40)},
        {"<BSTRASSE>", QStringLiteral("Ring 1").leftJustified(40)},
        {"<BPLZ>", QStringLiteral("1010   ")},
        {"<BORT>", QStringLiteral("Wien").leftJustified(40)},
        {"<BLAND>", QStringLiteral("DEUTSCHLAND")},
        {"<BTEL>", QStringLiteral("01 234").leftJustified(40)},
        {"<BFAX>", QStringLiteral("01 235").leftJustified(40)},
        {"<TDAT>", QString()},
        {"<TZEIT>", QStringLiteral("14:00")},
        {"<TDAUER>", QStringLiteral("2 Stunden").leftJustified(30)},
        {"<TERL>", QStringLiteral("Maier").leftJustified(30)},
        {"<TTREF>", QStringLiteral("Baustelle").leftJustified(50)},
        {"<ANMERKUNG>", QStringLiteral("Notiz")},
    };
    // Checked before the loop, which would otherwise index the values and names past their end if
    // the table were longer.
    ASSERT_EQ(std::size(faelle), size_t(F::kPlatzhalter));
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].platzhalter);
        // The order is part of the contract: the tests below reach values by index, such as w[3]
        // for the order date, w[7] for the first name and w[21] for the note.
        EXPECT_STREQ(F::Platzhalter()[i], faelle[i].platzhalter);
        EXPECT_EQ(w[i], faelle[i].wert);
        // Each alone in a plain-text template: the value as it is.
        EXPECT_EQ(F::Fuellen(QByteArray("[") + faelle[i].platzhalter + "]", w),
                  "[" + zk::ToAnsi(faelle[i].wert) + "]");
    }
}

TEST(TerminFormularTest, CountryDatesAndStatesAtTheirEdges) {
    struct Fall {
        const char* name;
        const char* land;
        qint32 tag;
        qint16 status;
        const char* bland;
        QString adat;
    };
    // The own country prints no name, and neither does a blank or unknown code. Day 1 is
    // 02.01.1980, so day 0 counts as no date although it would be the day before. Day 50000 gives
    // ten blanks.
    const Fall faelle[] = {
        {"own country", "AT", 0, 0, "", QString()},
        {"blank code", "  ", 1, 1, "", QStringLiteral("02.01.1980")},
        {"not in the table", "XX", 50000, 9, "", QString(10, QLatin1Char(' '))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GLTyp::TerminKopf t = Beispiel();
        t.LandID = QString::fromLatin1(f.land);
        t.ADat = f.tag;
        t.BStatus = f.status;
        t.VStatus = f.status;
        const auto w = F::Werte(t, {}, QStringLiteral("AT"), Laender());
        EXPECT_EQ(w[13], QString::fromLatin1(f.bland));
        EXPECT_EQ(w[3], f.adat);
        // State 9 lies outside both lists, while the states 0 and 1 of the other cases have words.
        if (f.status > 3) {
            EXPECT_TRUE(w[1].isEmpty()) << "a state outside the list prints nothing";
            EXPECT_TRUE(w[2].isEmpty());
        }
    }
    // A negative time gives an empty text.
    EXPECT_EQ(F::ZeitText(-5), QString());
}

TEST(TerminFormularTest, OnePassTwiceNoneAndValuesHoldingPlaceholders) {
    auto w =
        F::Werte(Beispiel(), QStringLiteral("<ANMERKUNG><ANMERKUNG> <NR>"), QStringLiteral("AT"), Laender());
    EXPECT_EQ(F::Fuellen("<NR>/<NR>", w), "T0001/T0001") << "a placeholder twice";
    EXPECT_EQ(F::Fuellen("ohne Platzhalter", w), "ohne Platzhalter");
    // Without a closing bracket nothing matches, so both names stay as plain text.
    EXPECT_EQ(F::Fuellen("<NR <TERL", w), "<NR <TERL") << "an unclosed one stays";
    // Inserted text is never scanned again: the note keeps its placeholders.
    EXPECT_EQ(F::Fuellen("<<<<<ANMERKUNG>", w), "<<<<<ANMERKUNG><ANMERKUNG> <NR>");
}

TEST(TerminFormularTest, RtfTemplateEscapesEveryValueAndBreaksTheNoteLines) {
    GLTyp::TerminKopf t = Beispiel();
    t.Name1 = QStringLiteral("Müller {\\b} €");
    // Passing through the bytes pads the new name to its field width and proves that the umlaut
    // and the euro sign survive storage.
    t = GLTyp::TerminKopf::fromBytes(t.toBytes());
    const auto w = F::Werte(t, QStringLiteral("eins\r\nzwei}\nÄ"), QStringLiteral("AT"), Laender());
    const QByteArray out = F::Fuellen("{\\rtf1 <BNAME1>|<ANMERKUNG>}", w);
    // Braces and backslashes get a backslash in front, and characters beyond ASCII become hex
    // escapes. Both "\r\n" and "\n" turn into one \line.
    EXPECT_EQ(out, QByteArray("{\\rtf1 M\\'fcller \\{\\\\b\\} \\'80|eins \\line zwei\\} \\line \\'c4}"));
    // The same value in plain text goes in as it is, line breaks kept.
    EXPECT_EQ(F::Fuellen("<ANMERKUNG>", w), zk::ToAnsi(QStringLiteral("eins\r\nzwei}\nÄ")));
}

// One template taken in once and filled for value after value, as the print
// run does: each fill holds its own values only, escaped exactly as the RTF
// escaper escapes them, plain ASCII or not.
TEST(TerminFormularTest, ATemplateTakenInOnceFillsEachAppointmentAlike) {
    // The name stands twice in this template, so one value has to reach both places.
    const F::Vorlage rtf(QByteArray("{\\rtf1 [<BNAME1>|<ANMERKUNG>] <BNAME1>}"));
    const F::Vorlage text(QByteArray("[<BNAME1>|<ANMERKUNG>]"));
    EXPECT_TRUE(rtf.istRtf());
    EXPECT_FALSE(text.istRtf());
    struct Fall {
        QString name1;
        QString notiz;
        QByteArray notizRtf;  // the note as the RTF template takes it
    };
    // A carriage return adds no break of its own: "eins\r\nzwei\r" gives one \line and the last
    // "\r" disappears. A note of a single "\n" is still one break.
    const Fall faelle[] = {
        {QStringLiteral("Huber Bau   "), QStringLiteral("eins\nzwei"), "eins \\line zwei"},
        {QStringLiteral("a\\b{c}"), QStringLiteral("eins\r\nzwei\r"), "eins \\line zwei"},
        {QStringLiteral("Tab\there"), QStringLiteral("\n"), " \\line "},
        {QStringLiteral("ctl\x01x\x7f"), QStringLiteral("ende\n"), "ende \\line "},
        {QStringLiteral("Müller"), QStringLiteral("Ä{1}"), "\\'c4\\{1\\}"},
        {QStringLiteral("\u260e 01"), QString(), ""},
        {QString(), QStringLiteral("<NR>"), "<NR>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name1.toStdString());
        // Only the two values the templates use are set. The others stay empty.
        std::array<QString, F::kPlatzhalter> w;
        w[7] = f.name1;
        w[21] = f.notiz;
        // Trailing blanks of "Huber Bau   " are expected in the output: trimming the name is the
        // work of Werte, not of filling.
        const QByteArray name = zk::rtf::EscapeValue(f.name1);
        EXPECT_EQ(rtf.Fuellen(w), "{\\rtf1 [" + name + "|" + f.notizRtf + "] " + name + "}");
        EXPECT_EQ(text.Fuellen(w), "[" + zk::ToAnsi(f.name1) + "|" + zk::ToAnsi(f.notiz) + "]");
    }
}

class TerminFormularDatei : public zk::test::Fixture {};

TEST_F(TerminFormularDatei, ReadingRefusesMissingAndTooLargeFiles) {
    const QString fehlt = path(QStringLiteral("fehlt.AFT"));
    EXPECT_TRUE(F::Lesen(fehlt).text.isEmpty());
    EXPECT_TRUE(F::Lesen(fehlt).fehler.contains(QStringLiteral("nicht gefunden")));
    const QString gross = path(QStringLiteral("gross.AFT"));
    {
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Resizing gives a file one byte over the limit without writing its content.
        ASSERT_TRUE(f.resize(F::kGroesstesFormular + 1));
    }
    EXPECT_TRUE(F::Lesen(gross).fehler.contains(QStringLiteral("16 MB")));
    const QString gut = path(QStringLiteral("gut.AFT"));
    {
        QFile f(gut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The byte E4 followed by a brace is not valid UTF-8, so decoding the file as such would
        // change it.
        f.write("{\\rtf1 <NR>\xe4}");
    }
    const F::Gelesen g = F::Lesen(gut);
    EXPECT_TRUE(g.fehler.isEmpty());
    EXPECT_EQ(g.text, QByteArray("{\\rtf1 <NR>\xe4}")) << "read byte for byte";
}

// The form the program ships: RTF, every placeholder in it, each filled.
TEST_F(TerminFormularDatei, TheShippedFormHoldsEveryPlaceholder) {
    // Reads the form from the source tree, so a placeholder removed from it fails here.
    const F::Gelesen g = F::Lesen(zk::test::SourcePath("src/appointments/programmordner/Termin.AFT"));
    ASSERT_TRUE(g.fehler.isEmpty()) << g.fehler.toStdString();
    EXPECT_TRUE(F::IstRtf(g.text));
    for (const char* p : F::Platzhalter()) EXPECT_TRUE(g.text.contains(p)) << p;
    const QByteArray gefuellt =
        F::Fuellen(g.text, F::Werte(Beispiel(), QStringLiteral("Notiz"), QStringLiteral("AT"), Laender()));
    EXPECT_FALSE(gefuellt.contains("<NR>"));
    EXPECT_TRUE(gefuellt.contains("T0001"));
}

// The chooser opens where a form is: the folder of the print headers when
// it holds one, else the program folder with the shipped form; neither holds one: nothing.
TEST_F(TerminFormularDatei, TheChooserOpensWhereAFormIs) {
    const QString kopf = path(QStringLiteral("Kopf")), programm = path(QStringLiteral("Programm"));
    ASSERT_TRUE(QDir().mkpath(kopf) && QDir().mkpath(programm));
    // Both folders exist but hold no form yet, so existence alone is not enough.
    EXPECT_EQ(zk::appointments::FormularOrdner(kopf, programm), QString());
    EXPECT_EQ(zk::appointments::FormularOrdner(QString(), programm), QString());
    zk::test::WriteFile(programm + QStringLiteral("/Termin.AFT"), "{\\rtf1 <NR>}");
    EXPECT_EQ(zk::appointments::FormularOrdner(kopf, programm), QDir(programm).absolutePath());
    EXPECT_EQ(zk::appointments::FormularOrdner(QString(), programm), QDir(programm).absolutePath());
    // Another name and a lower-case ending also count as a form. The header folder now wins,
    // although the program folder still holds one.
    zk::test::WriteFile(kopf + QStringLiteral("/firma.aft"), "{\\rtf1 <NR>}");
    EXPECT_EQ(zk::appointments::FormularOrdner(kopf, programm), QDir(kopf).absolutePath());
}

}  // namespace TerminFormularTestDetail

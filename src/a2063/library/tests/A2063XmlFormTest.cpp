// The file form: every type comes back equal from every kind of file, texts
// character for character, and files that break a rule are refused with an
// XSD error while the phase keeps what it held.
#include <functional>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/library/A2063XmlForm.h"
#include "a2063/library/AbfComFieldOps.h"
#include "a2063/library/tests/PhaseFixture.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/Fixture.h"
#include "testsupport/SourceTree.h"

namespace A2063XmlFormTest {

using zk::a2063::AbfComPhase;
using zk::a2063::AbfComValidationResults;
using zk::a2063::GleicheWerte;
using zk::a2063::PhaseAlsXml;
using zk::a2063::PhaseAusXml;
using zk::a2063::TraegerArt;

// The tests pair a write of a phase with a read and compare the result through GleicheWerte, which
// therefore carries most of the proof and has a test of its own. PhaseAlsXml and PhaseAusXml work
// on bytes in memory, PhaseInDatei and PhaseAusDatei on files in the fixture's folder. The refusal
// cases run the reader alone on hand-made bytes, each aimed at one rule. The full phase is built
// anew wherever an untouched original is needed, so these checks rely on VollePhase giving equal
// values on every call.
class A2063XmlForm : public zk::test::Fixture {};

// Counts errors only: Schwere 0 is an error and Schwere 1 a warning, so two warnings and one error
// give 1. Each comparison adds 0 or 1 to the sum.
int Fehler(const AbfComValidationResults& r) {
    int n = 0;
    for (const auto& m : r.XsdMeldungen) n += m->Schwere == 0;
    return n;
}

// A phase whose file is written in blocks: larger than a few of them.
AbfComPhase GrossePhase() {
    AbfComPhase gross = zk::a2063::test::VollePhase();
    // The pattern is a copy of the list taken before it grows; looping over gross.PositionsListe
    // itself while adding to it would run over a changing list.
    const auto muster = gross.PositionsListe;
    // Measuring means writing the whole phase, so it is done once per 200 rounds of the pattern
    // and not after each position. The loop ends at 3,145,728 bytes or more in the ONLV form.
    while (PhaseAlsXml(gross, TraegerArt::ONLV).size() < 3 * 1024 * 1024)
        for (int i = 0; i < 200; ++i)
            for (const auto& pos : muster) gross.PositionsListe.Add(zk::a2063::TiefeKopieWert(pos));
    // A deep copy gives every added position its own objects, so a later change to one row cannot
    // show up in another.
    return gross;
}

TEST_F(A2063XmlForm, AWriteCutShortBetweenBlocksFailsAndKeepsTheOldFile) {
    const QString datei = path(QStringLiteral("a.onlv"));
    zk::test::WriteFile(datei, "alt");
    const AbfComPhase gross = GrossePhase();
    {
        // The limit is 1,572,864 bytes, half of the least size GrossePhase guarantees. The write
        // therefore gets well under way and must fail before its end, whatever the exact size of
        // the phase.
        const zk::test::FileSizeLimit grenze(3 * 1024 * 1024 / 2);
        EXPECT_FALSE(zk::a2063::PhaseInDatei(datei, gross, TraegerArt::ONLV).ok());
    }
    EXPECT_EQ(zk::test::ReadFile(datei), "alt");
    // The name of the old file has to be the only one listed, so a partly written file beside it
    // fails the test as well.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("a.onlv")});
}

TEST_F(A2063XmlForm, EveryKindGivesTheFullPhaseBackEqual) {
    const AbfComPhase voll = zk::a2063::test::VollePhase();
    for (TraegerArt art :
         {TraegerArt::ONLV, TraegerArt::ONLB, TraegerArt::ONRE, TraegerArt::ONPR, TraegerArt::XPLV}) {
        const QString datei = path(QStringLiteral("f.%1").arg(QLatin1String(zk::a2063::TraegerName(art))));
        // All kinds are given the same full phase, so none of them may drop a part of it on
        // writing.
        ASSERT_TRUE(zk::a2063::PhaseInDatei(datei, voll, art).ok());
        AbfComPhase zurueck;
        AbfComValidationResults r;
        ASSERT_TRUE(zk::a2063::PhaseAusDatei(datei, art, zurueck, r)) << zk::a2063::TraegerName(art);
        // Warnings are counted here too. An element the writer produces but the reader does not
        // know would show up as a message even though the read succeeds.
        EXPECT_EQ(r.XsdMeldungen.Count(), 0);
        EXPECT_TRUE(GleicheWerte(voll, zurueck)) << zk::a2063::TraegerName(art);
    }
}

// The comparison sees a change deep down, a Nothing against a blank object
// and a list of another length, so the round trips above prove something.
TEST_F(A2063XmlForm, EqualityReachesEveryLevel) {
    const AbfComPhase voll = zk::a2063::test::VollePhase();
    // Each entry makes exactly one change to a fresh copy. The step of 1e-12 would pass unseen
    // under a comparison with a tolerance, so numbers have to match exactly. The shared objects
    // are tried in both directions: LVGliederung gets a blank object, PriceInfo loses its own.
    const std::function<void(AbfComPhase&)> aenderungen[] = {
        [](AbfComPhase& p) {
            p.PositionsListe.GetItem(2)->Berechnungszeilen.GetItem(2)->Inhalt->Ergebnis += 1e-12;
        },
        [](AbfComPhase& p) { p.Header->Grafiken.GetItem(0)->Daten[10] = 'x'; },
        [](AbfComPhase& p) { p.Header->LBKenndaten->Status = zk::a2063::AbfComLBStatus::Entwurf; },
        [](AbfComPhase& p) { p.Datentraeger->Datum = p.Datentraeger->Datum.addDays(1); },
        [](AbfComPhase& p) { p.LVGliederung = std::make_shared<zk::a2063::AbfComLVGliederung>(); },
        [](AbfComPhase& p) { p.Header->PriceInfo = nullptr; },
        [](AbfComPhase& p) { p.Aufmassblaetter.GetItem(0)->Zeilen.Add(); },
        [](AbfComPhase& p) { p.PositionsListe.GetItem(0)->TextDaten->Langtext.append(u' '); },
    };
    for (const auto& aendern : aenderungen) {
        AbfComPhase kopie = zk::a2063::TiefeKopie(voll);
        // The copy is first shown to be equal; only then does the inequality after the change
        // prove that this one change was seen.
        ASSERT_TRUE(GleicheWerte(voll, kopie));
        aendern(kopie);
        EXPECT_FALSE(GleicheWerte(voll, kopie));
    }
    // The copy shares nothing: changing it left the original as it was.
    EXPECT_TRUE(GleicheWerte(voll, zk::a2063::test::VollePhase()));
}

TEST_F(A2063XmlForm, TextsComeBackCharacterForCharacter) {
    // An XML parser turns CR LF and a lone CR into LF and may drop text of blanks only, and XML
    // 1.0 has no way to write most control characters. These texts must survive all of that. The
    // one of 1,000,000 letters "ä" takes 2,000,000 bytes in UTF-8 and still reads, so the bound on
    // a text counts characters and not bytes.
    const QString texte[] = {
        QStringLiteral("<p>Lücke <al/> <bl Nr=\"2\">x</bl> <blo/> <rw a=\"1\"/></p>"),
        QStringLiteral("Zeile 1\r\nZeile 2\rZeile 3\n"),
        QStringLiteral("Ende ]]> und <![CDATA[ innen ]]> & \"'"),
        QStringLiteral("   "),
        QStringLiteral("\r\n"),
        QStringLiteral(" führende und folgende Leerzeichen \t"),
        QStringLiteral("Steuerzeichen \x01\x1f"),
        QString(1000000, QChar(u'ä')),
        // One-, two- and three-byte characters, a pair of surrogates, and
        // the lengths around what is converted on the stack.
        QString::fromUtf8("a ß € \xF0\x9F\x98\x80 z"),
        QString(256, QChar(u'€')),
        QString(257, QChar(u'€')),
    };
    for (const QString& text : texte) {
        AbfComPhase p;
        p.A2063Version = 3;
        auto pos = p.PositionsListe.Add();
        pos->PosNr = QStringLiteral("01");
        pos->TextDaten = std::make_shared<zk::a2063::AbfComTextDaten>();
        pos->TextDaten->Langtext = text;
        AbfComPhase zurueck;
        AbfComValidationResults r;
        ASSERT_TRUE(PhaseAusXml(PhaseAlsXml(p, TraegerArt::ONLV), TraegerArt::ONLV, zurueck, r))
            << text.left(40).toStdString();
        // Checked with ASSERT because the next line dereferences the pointer; a text object lost
        // on the way ends the test here instead of crashing it.
        ASSERT_TRUE(zurueck.PositionsListe.GetItem(0)->TextDaten);
        EXPECT_EQ(zurueck.PositionsListe.GetItem(0)->TextDaten->Langtext, text)
            << text.left(40).toStdString();
    }
}

// A text is written as QString::toUtf8 gives it, also with a surrogate
// standing alone.
TEST_F(A2063XmlForm, TextsAreWrittenAsTheirUtf8) {
    // A lone surrogate has no UTF-8 form and cannot come back from a file, so these texts are
    // checked on the written bytes and not by a round trip.
    const QString texte[] = {
        QString::fromUtf8("Maß 3 € \xF0\x9F\x98\x80"),
        QStringLiteral("allein ") + QChar(0xD83D) + QStringLiteral(" dahinter"),
        QStringLiteral("am Ende ") + QChar(0xDE00),
    };
    for (const QString& text : texte) {
        AbfComPhase p;
        auto pos = p.PositionsListe.Add();
        pos->PosNr = QStringLiteral("01");
        pos->Einheit = text;
        // The expected bytes are taken from toUtf8 itself, so the test does not fix what stands in
        // for a lone surrogate, only that the writer and Qt agree on it.
        EXPECT_TRUE(PhaseAlsXml(p, TraegerArt::ONLV).contains("<Einheit>" + text.toUtf8() + "</Einheit>"))
            << text.toStdString();
    }
}

// The text written straight is the document the writer builds, as the XML
// layer prints it: for the full phase of every kind, for texts XML escapes
// or that go as base64, for objects without members and for an empty phase.
TEST_F(A2063XmlForm, TheTextWrittenStraightIsThePrintedDocument) {
    AbfComPhase sonder = zk::a2063::test::VollePhase();
    const QString texte[] = {QStringLiteral("a < b & c > d \"e\" 'f'"),
                             QStringLiteral("Zeile 1\nZeile 2\tTab"),
                             QStringLiteral("  "),
                             QStringLiteral("mit\rCR"),
                             QStringLiteral("]]> &amp;"),
                             QString::fromUtf8("Maß € \xF0\x9F\x98\x80") + QChar(0xD83D),
                             QStringLiteral("\x01\x1f")};
    // Each text goes into a short field, PosNr, and into Langtext, so both places are compared for
    // the same characters.
    for (const QString& text : texte) {
        auto pos = sonder.PositionsListe.Add();
        pos->PosNr = text;
        pos->TextDaten = std::make_shared<zk::a2063::AbfComTextDaten>();
        pos->TextDaten->Langtext = text;
    }
    // This position holds a text object in which nothing is set, the case of an object without
    // members.
    sonder.PositionsListe.Add()->TextDaten = std::make_shared<zk::a2063::AbfComTextDaten>();
    const AbfComPhase leer;
    const AbfComPhase gross = GrossePhase();
    // The list holds pointers because an initializer_list of phases would copy each of them, the
    // large one included.
    for (const AbfComPhase* p : std::initializer_list<const AbfComPhase*>{&sonder, &leer, &gross}) {
        const AbfComPhase& phase = *p;
        for (TraegerArt art :
             {TraegerArt::ONLV, TraegerArt::ONLB, TraegerArt::ONRE, TraegerArt::ONPR, TraegerArt::XPLV}) {
            pugi::xml_document doc;
            zk::a2063::PhaseSchreiben(doc, phase, art);
            // Two routes to the same bytes are compared: the text written directly, and the pugi
            // document filled by PhaseSchreiben and then printed. A change to the form has to be
            // made in both or this fails.
            EXPECT_EQ(PhaseAlsXml(phase, art).toStdString(), zk::xml::SaveXml(doc).toStdString())
                << zk::a2063::TraegerName(art);
            const QString datei = path(QStringLiteral("s.xml"));
            // The file is a third route. The same name is used for all 15 passes, so each write
            // also replaces the file of the pass before, and a longer old file must leave no tail
            // behind. The large phase takes the write across block borders.
            ASSERT_TRUE(zk::a2063::PhaseInDatei(datei, phase, art).ok());
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), zk::xml::SaveXml(doc));
        }
    }
}

// Fixes the spelling in the file apart from any reader: a round trip alone would still pass if
// writer and reader changed a name together. The root carries the year and not the number held in
// the phase, dates stand as year-month-day, and numbers use a point.
TEST_F(A2063XmlForm, KeyDataStandAsElementsOfTheirNames) {
    const QByteArray xml = PhaseAlsXml(zk::a2063::test::VollePhase(), TraegerArt::XPLV);
    for (const char* teil :
         {"<XPLV Form=\"zk4-a2063\" Formversion=\"1\" A2063Version=\"2015\"",
          "<Bezeichnung>LB Hochbau</Bezeichnung>", "<LBKennung>HB</LBKennung>", "<Status>Freigabe</Status>",
          "<VersionsDatum>2021-05-01</VersionsDatum>", "<Datum>2026-03-09</Datum>", "<Satz>10.5</Satz>"})
        EXPECT_TRUE(xml.contains(teil)) << teil;
}

TEST_F(A2063XmlForm, AGermanDateReadsToo) {
    // The day comes first, so 09.03.2026 is 9 March and not 3 September. The year 2009 in the root
    // becomes version 1 in the phase.
    const QByteArray xml =
        "<ONLV Form=\"zk4-a2063\" Formversion=\"1\" A2063Version=\"2009\">"
        "<Datentraeger><Datum>09.03.2026</Datum></Datentraeger></ONLV>";
    AbfComPhase p;
    AbfComValidationResults r;
    ASSERT_TRUE(PhaseAusXml(xml, TraegerArt::ONLV, p, r));
    EXPECT_EQ(p.A2063Version, 1);
    EXPECT_EQ(p.Datentraeger->Datum, QDate(2026, 3, 9));
}

// Bytes of a file that breaks one rule each; the phase already holding data
// keeps it.
struct Verstoss {
    // Printed with each failed check, since all cases run through the same loop.
    const char* name;
    // A function and not the bytes themselves, so the inputs of many megabytes are built one at a
    // time when their case runs instead of all being held together.
    std::function<QByteArray()> datei;
};

// Gives the root's start tag only; the caller has to append the content and "</ONLV>".
QByteArray Kopf(const char* version = "2015") {
    return QByteArray("<ONLV Form=\"zk4-a2063\" Formversion=\"1\" A2063Version=\"") + version + "\">";
}

// A list has no element around it: its entries simply repeat under the list's name. For n = 2 the
// content is "<PositionsListe/><PositionsListe/>".
QByteArray MitPositionen(int n) {
    QByteArray x = Kopf();
    for (int i = 0; i < n; ++i) x += "<PositionsListe/>";
    return x + "</ONLV>";
}

TEST_F(A2063XmlForm, BrokenFilesAreRefusedAndThePhaseKeepsItsData) {
    // Returns a function that reads the file when called. It keeps only the pointer to the name,
    // which is enough because the names passed in are string literals.
    const auto datenDatei = [](const char* name) {
        return [name] {
            return zk::test::ReadFile(
                zk::test::SourcePath((QByteArray(ZK_TEST_DATA_DIR "/") + name).constData()));
        };
    };
    // Most inputs start from the good head of Kopf, so the refusal comes from the content behind
    // it and not from the root. In the code page case the single byte F6 is an "ö" in Latin-1 but
    // never valid in UTF-8.
    const Verstoss faelle[] = {
        {"not well-formed", datenDatei("abgebrochen.onlv")},
        {"entity expansion behind a DOCTYPE", datenDatei("lachen.onlv")},
        {"another root", datenDatei("fremde_wurzel.onlv")},
        {"another form", datenDatei("fremde_form.onlv")},
        {"over 64 MB",
         [] {
             return Kopf() + "<Header><Bezeichnung>" + QByteArray(65 * 1024 * 1024, 'x') +
                    "</Bezeichnung></Header></ONLV>";
         }},
        {"declared UTF-8, written in a one-byte code page",
         [] { return Kopf() + "<Header><Bezeichnung>Mauerm\xf6rtel</Bezeichnung></Header></ONLV>"; }},
        {"form version 2",
         [] { return QByteArray("<ONLV Form=\"zk4-a2063\" Formversion=\"2\" A2063Version=\"2015\"/>"); }},
        {"unknown A 2063 version", [] { return Kopf("2012") + "</ONLV>"; }},
        {"no A 2063 version", [] { return QByteArray("<ONLV Form=\"zk4-a2063\" Formversion=\"1\"/>"); }},
        {"number with a comma",
         [] { return Kopf() + "<PositionsListe><Menge>1,5</Menge></PositionsListe></ONLV>"; }},
        {"number with a tail",
         [] { return Kopf() + "<PositionsListe><Art>5x</Art></PositionsListe></ONLV>"; }},
        {"number beyond the range",
         [] { return Kopf() + "<PositionsListe><Art>99999999999</Art></PositionsListe></ONLV>"; }},
        {"not a finite number",
         [] { return Kopf() + "<PositionsListe><Menge>inf</Menge></PositionsListe></ONLV>"; }},
        {"Boolean other than 1/0",
         [] { return Kopf() + "<DoppeltePositionsnummern>ja</DoppeltePositionsnummern></ONLV>"; }},
        {"bad date", [] { return Kopf() + "<Datentraeger><Datum>2026-13-01</Datum></Datentraeger></ONLV>"; }},
        {"bad status",
         [] { return Kopf() + "<Header><LBKenndaten><Status>7</Status></LBKenndaten></Header></ONLV>"; }},
        {"bad base64",
         [] { return Kopf() + "<Header><Grafiken><Daten>@@@@</Daten></Grafiken></Header></ONLV>"; }},
        {"100,001 positions", [] { return MitPositionen(100001); }},
        {"601 rows a sheet",
         [] {
             QByteArray x = Kopf() + "<Aufmassblaetter>";
             // The rows all belong to one sheet, as this bound holds for each sheet and not for
             // the file.
             for (int i = 0; i < 601; ++i) x += "<Zeilen/>";
             return x + "</Aufmassblaetter></ONLV>";
         }},
        {"601 calculation lines a position",
         [] {
             QByteArray x = Kopf() + "<PositionsListe>";
             for (int i = 0; i < 601; ++i) x += "<Berechnungszeilen/>";
             return x + "</PositionsListe></ONLV>";
         }},
        {"10,001 sheets",
         [] {
             QByteArray x = Kopf();
             for (int i = 0; i < 10001; ++i) x += "<Aufmassblaetter/>";
             return x + "</ONLV>";
         }},
        {"a text over 1,000,000 characters",
         [] {
             // One character more than the longest text that TextsComeBackCharacterForCharacter
             // reads back.
             return Kopf() + "<Header><Bezeichnung>" + QByteArray(1000001, 'x') +
                    "</Bezeichnung></Header></ONLV>";
         }},
        {"a picture over 16 MB",
         [] {
             // 16,777,219 bytes become 22,369,628 characters of base64. That stays far below 64
             // MB, so the size of the file cannot be the reason for the refusal.
             return Kopf() + "<Header><Grafiken><Daten>" + QByteArray(16 * 1024 * 1024 + 3, 'p').toBase64() +
                    "</Daten></Grafiken></Header></ONLV>";
         }},
    };
    for (const Verstoss& fall : faelle) {
        AbfComPhase p = zk::a2063::test::VollePhase();
        AbfComValidationResults r;
        EXPECT_FALSE(PhaseAusXml(fall.datei(), TraegerArt::ONLV, p, r)) << fall.name;
        // At least one message has to be an error; a warning alone would not explain the refusal.
        EXPECT_GE(Fehler(r), 1) << fall.name;
        // Faults of the file form belong in XsdMeldungen, and the other list must stay empty.
        EXPECT_EQ(r.Meldungen.Count(), 0) << fall.name;
        // The phase was full before the read, so a reader that filled it step by step and stopped
        // at the fault would be caught here.
        EXPECT_TRUE(GleicheWerte(p, zk::a2063::test::VollePhase())) << fall.name;
    }
}

TEST_F(A2063XmlForm, ListsUpToTheirBoundRead) {
    AbfComPhase p;
    AbfComValidationResults r;
    // Exactly 100,000 positions still read, while BrokenFilesAreRefusedAndThePhaseKeepsItsData has
    // 100,001 refused; together they pin the bound from both sides.
    ASSERT_TRUE(PhaseAusXml(MitPositionen(100000), TraegerArt::ONLV, p, r));
    EXPECT_EQ(p.PositionsListe.Count(), 100000);
}

TEST_F(A2063XmlForm, AnUnknownElementIsAWarningAndTheRestReads) {
    AbfComPhase p;
    AbfComValidationResults r;
    ASSERT_TRUE(zk::a2063::PhaseAusDatei(zk::test::SourcePath(ZK_TEST_DATA_DIR "/unbekanntes_element.onlv"),
                                         TraegerArt::ONLV, p, r));
    // Warnings do not make the read fail, and their order is part of the check: the second one
    // names the element "Farbe" in Bezug.
    ASSERT_EQ(r.XsdMeldungen.Count(), 2);
    EXPECT_EQ(r.XsdMeldungen.GetItem(0)->Schwere, 1);
    EXPECT_EQ(r.XsdMeldungen.GetItem(1)->Schwere, 1);
    EXPECT_EQ(r.XsdMeldungen.GetItem(1)->Bezug, QStringLiteral("Farbe"));
    EXPECT_EQ(p.A2063Version, 3);
    ASSERT_EQ(p.PositionsListe.Count(), 1);
    EXPECT_EQ(p.PositionsListe.GetItem(0)->Art, 5);
}

// Short texts that repeat from row to row are read once and shared; every
// row still gets its own text back, whatever came before it.
TEST_F(A2063XmlForm, RepeatedShortTextsComeBackForEveryRow) {
    const QString lang = QString(33, QLatin1Char('x'));
    // The order matters. It has a text directly repeated, one that returns after an empty and a
    // different one, "C2" differing from "C1" in the last character only, and "C" as the mere
    // beginning of the "C1" before it. A sharing that compared only length or beginning would hand
    // a row the wrong text.
    const QString folge[] = {QStringLiteral("C1"),
                             QStringLiteral("C1"),
                             QString(),
                             QStringLiteral("C2"),
                             QStringLiteral("C1"),
                             lang,
                             lang,
                             QStringLiteral("Bö"),
                             QStringLiteral("Bö"),
                             QStringLiteral(" "),
                             QStringLiteral(" "),
                             QStringLiteral("C1"),
                             QStringLiteral("C")};
    AbfComPhase p;
    auto blatt = p.Aufmassblaetter.Add();
    for (const QString& t : folge) {
        auto z = blatt->Zeilen.Add();
        // Both fields of a row get the same text, so a text just read for AKZ is asked for again
        // at once for LZ.
        z->AKZ = t;
        z->LZ = t;
    }
    AbfComPhase zurueck;
    AbfComValidationResults r;
    ASSERT_TRUE(PhaseAusXml(PhaseAlsXml(p, TraegerArt::ONRE), TraegerArt::ONRE, zurueck, r));
    ASSERT_EQ(zurueck.Aufmassblaetter.Count(), 1);
    const auto& zeilen = zurueck.Aufmassblaetter.GetItem(0)->Zeilen;
    // The count has to match first, since the loop uses the row number as index into folge. A row
    // whose texts are empty must still come back as a row.
    ASSERT_EQ(zeilen.Count(), int(std::size(folge)));
    for (int i = 0; i < zeilen.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zeilen.GetItem(i)->AKZ, folge[i]);
        EXPECT_EQ(zeilen.GetItem(i)->LZ, folge[i]);
    }
}

}  // namespace A2063XmlFormTest

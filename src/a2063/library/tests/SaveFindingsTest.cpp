// A save reports the findings of the written file without reading it: for
// sound and faulty phases they equal what loading that file reports.
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "a2063/library/XmlExchangeLibrary.h"
#include "a2063/library/tests/PhaseFixture.h"
#include "testsupport/Fixture.h"

namespace SaveFindingsTest {

using namespace zk::a2063;

// The messages of both lists in order, one line each.
QStringList Zeilen(const AbfComValidationResults& r) {
    QStringList z;
    // Schema messages come before content messages, and order counts: the same messages in another
    // sequence compare as different.
    for (const auto* liste : {&r.XsdMeldungen, &r.Meldungen})
        for (const auto& m : *liste)
            z << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(m->Schwere)
                     .arg(m->Text, m->Bezug, m->Stelle, m->Zusatz);
    return z;
}

// A loose position with nothing set but its number; the case that asks for it adds it to the list.
std::shared_ptr<AbfComPosition> Position(const QString& nr) {
    auto p = std::make_shared<AbfComPosition>();
    p->PosNr = nr;
    return p;
}

struct Fall {
    const char* name;
    std::function<void(AbfComPhase&)> aendern;
    // Compared with hatFehler() of the load's findings. The load call itself has to return ok in
    // either case, since errors in the content arrive as messages.
    bool fehler;  // the load refuses the file
};

class SaveFindings : public zk::test::Fixture {};

TEST_F(SaveFindings, EqualThoseOfLoadingTheWrittenFile) {
    const Fall faelle[] = {
        {"sound", [](AbfComPhase&) {}, false},
        {"text too long",
         [](AbfComPhase& p) {
             p.PositionsListe.GetItem(0)->TextDaten->Langtext = QString(A2063Grenzen::kTextZeichen + 1, u'x');
         },
         true},
        {"text at its bound",
         [](AbfComPhase& p) {
             // The bound counts the characters of the text, not of its written form: a carriage
             // return survives XML reading only as a longer character reference, yet this text
             // still passes.
             p.PositionsListe.GetItem(0)->TextDaten->Langtext = QString(A2063Grenzen::kTextZeichen, u'\r');
         },
         false},
        {"sheet beyond its rows",
         [](AbfComPhase& p) {
             auto blatt = p.Aufmassblaetter.Add();
             blatt->Nummer = QStringLiteral("99");
             // The <= makes kZeilenJeBlatt + 1 rows, one too many; the next case uses < and ends
             // exactly at the bound.
             for (int i = 0; i <= A2063Grenzen::kZeilenJeBlatt; ++i) blatt->Zeilen.Add()->Zeilennummer = i;
         },
         true},
        {"sheet at its rows",
         [](AbfComPhase& p) {
             // VollePhase already brings a sheet with one row, so the rows of both sheets together
             // exceed the bound. No error is expected, as it holds for each sheet alone.
             auto blatt = p.Aufmassblaetter.Add();
             for (int i = 0; i < A2063Grenzen::kZeilenJeBlatt; ++i) blatt->Zeilen.Add()->Zeilennummer = i;
         },
         false},
        {"number not finite",
         [](AbfComPhase& p) {
             p.PositionsListe.GetItem(1)->Menge = std::numeric_limits<double>::quiet_NaN();
         },
         true},
        {"infinite price sum",
         [](AbfComPhase& p) {
             // Replaces the full header by a bare one holding only the price info.
             p.Header = std::make_shared<AbfComHeader>();
             p.Header->PriceInfo = std::make_shared<AbfComPriceInfo>();
             p.Header->PriceInfo->Gesamtpreis = -HUGE_VAL;
         },
         true},
        {"date of a five-digit year",
         [](AbfComPhase& p) {
             p.Datentraeger = std::make_shared<AbfComDatentraeger>();
             // QDate holds this year without trouble, so the error concerns only the date in its
             // written form.
             p.Datentraeger->Datum = QDate(12024, 1, 31);
         },
         true},
        {"numbers twice and missing",
         [](AbfComPhase& p) {
             // The empty number is one finding. The next two rows repeat the number of the first
             // position, once with trailing blanks, and the last adds a gap warning, so errors and
             // warnings have to agree in text and order.
             p.PositionsListe.Add(Position(QString()));
             p.PositionsListe.Add(Position(p.PositionsListe.GetItem(0)->PosNr + QStringLiteral("  ")));
             p.PositionsListe.Add(Position(p.PositionsListe.GetItem(0)->PosNr));
             auto luecke = Position(QStringLiteral("77.01"));
             luecke->TextDaten = std::make_shared<AbfComTextDaten>();
             luecke->TextDaten->Langtext = QStringLiteral("a <al /> b");
             p.PositionsListe.Add(luecke);
         },
         true},
        // Texts that do not read back as they stand: a leading byte order
        // mark is dropped, a lone surrogate comes back as "?".
        {"text over its bound by a leading byte order mark",
         [](AbfComPhase& p) {
             // In memory the text is kTextZeichen + 1 long. Reading drops the mark and leaves
             // exactly kTextZeichen, so a save that measured the text in memory would report an
             // error the load does not.
             p.PositionsListe.GetItem(0)->TextDaten->Langtext =
                 QChar(0xFEFF) + QString(A2063Grenzen::kTextZeichen, u'x');
         },
         false},
        {"numbers equal once read back",
         [](AbfComPhase& p) {
             // In memory the four added numbers all differ. Read back, the first is 01.02.10 again
             // and doubles the first position, and both lone surrogates become "?", so three rows
             // are numbered "?9". The save has to compare the numbers as they will be read.
             const QString nr = p.PositionsListe.GetItem(0)->PosNr;
             p.PositionsListe.Add(Position(QChar(0xFEFF) + nr));
             p.PositionsListe.Add(Position(QStringLiteral("?9")));
             p.PositionsListe.Add(Position(QChar(0xD800) + QStringLiteral("9")));
             p.PositionsListe.Add(Position(QChar(0xDC00) + QStringLiteral("9")));
         },
         true},
    };
    XmlExchangeLibrary lib;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new phase for each case, so that one change does not carry over into the next.
        AbfComPhase phase = test::VollePhase();
        f.aendern(phase);
        for (const auto& [art, datei] :
             {std::pair{TraegerArt::ONRE, "a.onre"}, std::pair{TraegerArt::ONLV, "a.onlv"}}) {
            AbfComValidationResults gespeichert;
            AbfComPhase geladen;
            std::shared_ptr<AbfComValidationResults> befund;
            // The two calls hand over their findings differently: ARExport inside its result,
            // OnlvSave in the object passed in. Both have to succeed for faulty phases too, since
            // the findings do not stop the file from being written.
            if (art == TraegerArt::ONRE) {
                const AbfComExErgebnis e = lib.ARExport(phase, path(datei));
                ASSERT_EQ(e.Status, 0);
                gespeichert = *e.ValidationResults;
                ASSERT_TRUE(lib.OnreLoad(geladen, path(datei), befund).ok());
            } else {
                ASSERT_TRUE(lib.OnlvSave(phase, gespeichert, path(datei), {}).ok());
                ASSERT_TRUE(lib.OnlvLoad(geladen, path(datei), befund).ok());
            }
            ASSERT_TRUE(befund);
            EXPECT_EQ(Zeilen(gespeichert), Zeilen(*befund));
            EXPECT_EQ(befund->hatFehler(), f.fehler) << Zeilen(*befund).join(u'\n').toStdString();
        }
    }
}

}  // namespace SaveFindingsTest

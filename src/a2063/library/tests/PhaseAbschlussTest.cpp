// What the library computes when a phase is completed, and the content
// checks of a load: numbers missing or twice, empty gaps in long texts.
#include <memory>

#include <gtest/gtest.h>

#include "a2063/library/MemoryExchangeLibrary.h"
#include "a2063/library/PhaseChecks.h"
#include "base/core/CurrentProject.h"
#include "testsupport/Fixture.h"

namespace PhaseAbschlussTest {

using namespace zk::a2063;

// Feeds hand-built phases to Abschliessen and checks the totals, the unit prices and the flag for
// doubled numbers that it leaves in the phase. A further test sends a phase through a save and a
// load and counts the findings as messages by severity. Position() builds the rows, and its
// arguments for kind, variant, quantity and prices steer what enters the totals. The last test
// calls the gap check directly on short strings.
class PhaseAbschluss : public zk::test::Fixture {};

// Adds the row to the phase and returns the shared object, so a test can read or change the price
// after Abschliessen has worked on it. The components default to 0, which matters only where the
// price split is on.
std::shared_ptr<AbfComPosition> Position(AbfComPhase& p, const char* nr, int art, int variante, double menge,
                                         double ep, double a1 = 0, double a2 = 0) {
    auto pos = p.PositionsListe.Add();
    pos->PosNr = QString::fromLatin1(nr);
    pos->Art = art;
    pos->Variantenart = variante;
    pos->Menge = menge;
    pos->PositionsPreis = std::make_shared<AbfComPositionPreis>();
    pos->PositionsPreis->Einheitspreis = ep;
    pos->PositionsPreis->Anteil1 = a1;
    pos->PositionsPreis->Anteil2 = a2;
    return pos;
}

TEST_F(PhaseAbschluss, TotalsLeaveOutAlternativesOptionalsAndLevels) {
    AbfComPhase p;
    Position(p, "01", 5, 0, 3, 10.25);   // 30.75
    Position(p, "02", 5, 2, 100, 99);    // alternative
    Position(p, "03", 5, 3, 100, 99);    // optional
    Position(p, "04", 1, 0, 100, 99);    // a structure level
    // Variant 1 counts just like 0. With 01 this makes 30.75 + 10.03 = 40.78.
    Position(p, "05", 5, 1, 2.5, 4.01);  // 10.03 (10.025 rounded)
    // The header has no Preisangaben, so the unit prices stand as entered although both components
    // are 0.
    p.Header = std::make_shared<AbfComHeader>();
    // The order of the two rates matters: with 10 first, the offer price would be 44.86.
    p.Header->UStListe.Add()->Satz = 20;
    p.Header->UStListe.Add()->Satz = 10;
    p.Abschliessen();
    ASSERT_TRUE(p.Header->PriceInfo);
    EXPECT_DOUBLE_EQ(p.Header->PriceInfo->Gesamtpreis, 40.78);
    EXPECT_DOUBLE_EQ(p.Header->PriceInfo->Angebotspreis, 48.94);  // 48.936 at the first rate
    EXPECT_FALSE(p.DoppeltePositionsnummern);
}

TEST_F(PhaseAbschluss, ASplitPriceIsTheSumOfItsComponents) {
    AbfComPhase p;
    p.Header = std::make_shared<AbfComHeader>();
    // Preisangaben with OhneAufgliederung at its default turns the split on: 12.25 + 7.5 = 19.75
    // replaces the 999 entered below, and 2 × 19.75 gives 39.5.
    p.Header->Preisangaben = std::make_shared<AbfComPreisangaben>();
    auto pos = Position(p, "01", 5, 0, 2, 999, 12.25, 7.5);
    p.Abschliessen();
    EXPECT_DOUBLE_EQ(pos->PositionsPreis->Einheitspreis, 19.75);
    EXPECT_DOUBLE_EQ(p.Header->PriceInfo->Gesamtpreis, 39.5);
    EXPECT_DOUBLE_EQ(p.Header->PriceInfo->Angebotspreis, 39.5) << "no VAT rate";

    // Without the split the unit price stands.
    p.Header->Preisangaben->OhneAufgliederung = true;
    // The second completion runs on the phase the first one changed. The components are still
    // 12.25 and 7.5, so a price that stays 5 shows they are no longer summed.
    pos->PositionsPreis->Einheitspreis = 5;
    p.Abschliessen();
    EXPECT_DOUBLE_EQ(pos->PositionsPreis->Einheitspreis, 5);
    EXPECT_DOUBLE_EQ(p.Header->PriceInfo->Gesamtpreis, 10);
}

TEST_F(PhaseAbschluss, AnEmptyPhaseGetsAHeaderWithZeroTotals) {
    AbfComPhase p;
    p.Abschliessen();
    // The phase came without a header, so Abschliessen has to create both objects. The assertion
    // stops the test before the next lines would follow a null pointer.
    ASSERT_TRUE(p.Header && p.Header->PriceInfo);
    EXPECT_EQ(p.Header->PriceInfo->Gesamtpreis, 0);
    EXPECT_EQ(p.Header->PriceInfo->Angebotspreis, 0);
}

TEST_F(PhaseAbschluss, DoubledNumbersAreFoundTrimmed) {
    AbfComPhase p;
    Position(p, "01.10", 5, 0, 1, 1);
    Position(p, " 01.10 ", 5, 0, 1, 1);
    p.Abschliessen();
    EXPECT_TRUE(p.DoppeltePositionsnummern);
}

TEST_F(PhaseAbschluss, ALoadReportsContentFindingsAsInternalMessages) {
    AbfComPhase p;
    p.A2063Version = 3;
    // The two rows numbered 01 give one error together, not one each; the row with the empty
    // number gives the second.
    Position(p, "01", 5, 0, 1, 1);
    Position(p, "01", 5, 0, 1, 1);
    Position(p, "", 5, 0, 1, 1);
    const struct {
        const char* text;
        bool warnt;
    } texte[] = {
        {"<p>a<al/>b</p>", true},
        {"<al></al>", true},
        {"<al />", true},
        {"<bl/>", true},
        {"<bl></bl>", true},
        {"x <bl /> y", true},
        {"<al>voll</al><bl Nr=\"1\">x</bl>", false},
    };
    // The text rows are numbered 10 to 16, clear of the 01 above, so they add no error of their
    // own.
    int n = 0;
    for (const auto& t : texte) {
        auto pos = Position(p, QByteArray::number(10 + n++).constData(), 5, 0, 1, 1);
        pos->TextDaten = std::make_shared<AbfComTextDaten>();
        pos->TextDaten->Langtext = QString::fromLatin1(t.text);
    }
    MemoryExchangeLibrary lib;
    AbfComValidationResults beimSchreiben;
    ASSERT_TRUE(lib.OnlvSave(p, beimSchreiben, QStringLiteral("a.onlv"), {}).ok());
    AbfComPhase geladen;
    std::shared_ptr<AbfComValidationResults> r;
    ASSERT_TRUE(lib.OnlvLoad(geladen, QStringLiteral("a.onlv"), r).ok());
    // Nothing here called Abschliessen on p, so the flag has to be worked out on the way through
    // the file.
    EXPECT_TRUE(geladen.DoppeltePositionsnummern);
    int fehler = 0, warnungen = 0;
    for (const auto& m : r->Meldungen) {
        // Severity 0 counts as an error and 1 as a warning. An empty gap is only a warning, and it
        // names the text and the place it was found in.
        if (m->Schwere == 0) ++fehler;
        if (m->Schwere == 1) {
            ++warnungen;
            EXPECT_EQ(m->Zusatz, QString::fromLatin1(kLeereLuecke));
            EXPECT_EQ(m->Bezug, QStringLiteral("Langtext"));
            EXPECT_FALSE(m->Stelle.isEmpty());
        }
    }
    EXPECT_EQ(fehler, 2) << "one doubled number, one without";
    // Six of the seven texts hold an empty gap; in the last one both tags have content.
    EXPECT_EQ(warnungen, 6);
    EXPECT_EQ(beimSchreiben.Meldungen.Count(), r->Meldungen.Count()) << "the written file was read back";
}

TEST_F(PhaseAbschluss, OnlyTheSixEmptyGapFormsCount) {
    // A gap is empty when a bare al or bl tag closes itself, with at most one blank before the
    // slash, or is followed at once by its own end tag. An attribute, a foreign end tag, a name
    // that merely begins alike (blo, alt), a tag cut off and escaped markup do not count.
    const struct {
        const char* text;
        bool leer;
    } faelle[] = {
        {"<al/>", true},           {"<al />", true},       {"<al></al>", true},        {"x<bl/>", true},
        {"<bl />y", true},         {"<bl></bl>", true},    {"<al></bl>", false},       {"<al>x</al>", false},
        {"<al Nr=\"1\"/>", false}, {"<blo/>", false},      {"<alt/>", false},          {"<al", false},
        {"<al></al", false},       {"&lt;al/&gt;", false}, {"<p><b>x</b></p>", false}, {"", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(HatLeereLuecke(QString::fromUtf8(f.text)), f.leer) << f.text;
}

}  // namespace PhaseAbschlussTest

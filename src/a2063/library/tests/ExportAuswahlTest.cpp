// What the writer takes of a phase by the export options: marked positions,
// a range of positions, long texts; structure levels always.
#include <gtest/gtest.h>

#include "a2063/library/ExportAuswahl.h"
#include "testsupport/Fixture.h"

namespace ExportAuswahlTest {

using namespace zk::a2063;

// Builds one small phase of two levels and three positions and checks which entries ExportAuswahl
// keeps, comparing the surviving numbers as one joined string. The marker, the range and the
// long-text switch are each tried alone. The last check reads the source phase again, because its
// positions hang on shared pointers and a shallow copy would change them too.
QString Q(const char* t) { return QString::fromUtf8(t); }

class ExportAuswahlFixture : public zk::test::Fixture {
protected:
    static AbfComPhase Phase() {
        AbfComPhase p;
        // Art 1 is a structure level, 5 a position. Level 01 has no mark and 0102 has a blank one,
        // so a filter that tested levels, or took a blank for a mark, would give another list.
        const struct {
            const char* nr;
            qint32 art;
            const char* marke;
        } eintraege[] = {{"01", 1, ""}, {"0101", 5, "X"}, {"0102", 5, " "}, {"02", 1, "X"}, {"0201", 5, "X"}};
        for (const auto& e : eintraege) {
            auto pos = p.PositionsListe.Add();
            // Padded to 14 characters: compared with the padding left in, 0201 would sort after
            // the upper bound "0201 " used below and drop out.
            pos->PosNr = Q(e.nr).leftJustified(14);
            pos->Art = e.art;
            pos->Kennbuchstabe = Q(e.marke);
            pos->TextDaten = std::make_shared<AbfComTextDaten>();
            pos->TextDaten->Langtext = Q("<p>lang</p>");
            pos->TextDaten->Kurztext = Q("kurz");
        }
        return p;
    }
    static QString Nummern(const AbfComPhase& p) {
        QStringList l;
        for (const auto& pos : p.PositionsListe) l << pos->PosNr.trimmed();
        return l.join(u' ');
    }
};

TEST_F(ExportAuswahlFixture, TheOptionsChooseThePositionsAndTheirTexts) {
    const AbfComPhase phase = Phase();
    AbfComExportOptionen alles;
    EXPECT_FALSE(ExportAuswahlWirkt(alles));

    AbfComExportOptionen markiert;
    markiert.IsMakiertePosition = true;
    markiert.PosMark = Q("X");
    EXPECT_EQ(Nummern(ExportAuswahl(phase, markiert)), Q("01 0101 02 0201"));

    AbfComExportOptionen bereich;
    bereich.IsPositionsBereich = true;
    bereich.PosVon = Q("0102");
    bereich.PosBis = Q("0201 ");
    // Both bounds are inclusive. 0101 lies before 0102 and goes; level 01 lies before it too and
    // stays.
    EXPECT_EQ(Nummern(ExportAuswahl(phase, bereich)), Q("01 0102 02 0201"));

    AbfComExportOptionen ohneLangtext;
    ohneLangtext.ExportLangtext = false;
    EXPECT_TRUE(ExportAuswahlWirkt(ohneLangtext));
    const AbfComPhase kurz = ExportAuswahl(phase, ohneLangtext);
    EXPECT_EQ(Nummern(kurz), Q("01 0101 0102 02 0201"));
    for (const auto& pos : kurz.PositionsListe) {
        EXPECT_TRUE(pos->TextDaten->Langtext.isEmpty());
        EXPECT_EQ(pos->TextDaten->Kurztext, Q("kurz"));
    }
    // The phase given stays as it was.
    EXPECT_EQ(phase.PositionsListe.GetItem(1)->TextDaten->Langtext, Q("<p>lang</p>"));
}

}  // namespace ExportAuswahlTest

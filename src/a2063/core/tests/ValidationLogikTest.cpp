// The rows and carrier data of the validation window: both lists in order
// with their severity words, the carrier's date with its weekday and its LV
// kind, nothing without a phase or carrier data.
#include <gtest/gtest.h>

#include "a2063/core/ValidationLogik.h"
#include "base/core/TextCatalogue.h"
#include "testsupport/Fixture.h"

namespace ValidationLogikTest {

using namespace zk::a2063;

// Fills the engine's result and phase objects in memory and checks the display rows and texts that
// ValidationLogik derives from them. One test follows entries from two message lists into a single
// row vector, the other follows a carrier's fields into finished strings. Null pointers, an
// invalid date and kinds outside the range must give empty results.
class ValidationZeilen : public zk::test::Fixture {};

TEST_F(ValidationZeilen, InternalThenSchemaResultsInListOrder) {
    AbfComValidationResults r;
    // The schema entry is added first but expected as the last row, so the order must come from
    // the lists and not from the calls.
    r.add(r.XsdMeldungen, 1, QStringLiteral("S1"), QString(), QString(), QStringLiteral("Zeile 1"));
    r.add(r.Meldungen, 0, QStringLiteral("I1"), QStringLiteral("Menge"), QStringLiteral("[1]"),
          QStringLiteral("z"));
    // Code 0 gives "Fehler" and 1 gives "Warnung"; 7 is neither, so the row stays but its severity
    // is empty.
    r.add(r.Meldungen, 7, QStringLiteral("I2"));
    const std::vector<ValidationLogik::Zeile> z = ValidationLogik::Zeilen(&r);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].liste, zk::Txt(89258));
    EXPECT_EQ(z[0].schwere, QStringLiteral("Fehler"));
    EXPECT_EQ(z[0].text, QStringLiteral("I1"));
    EXPECT_EQ(z[0].bezug, QStringLiteral("Menge"));
    EXPECT_EQ(z[0].zusatz, QStringLiteral("z"));
    EXPECT_EQ(z[0].stelle, QStringLiteral("[1]"));
    EXPECT_EQ(z[1].schwere, QString());  // neither error nor warning
    EXPECT_EQ(z[2].liste, zk::Txt(89259));
    EXPECT_EQ(z[2].schwere, QStringLiteral("Warnung"));
    EXPECT_EQ(z[2].zusatz, QStringLiteral("Zeile 1"));
    EXPECT_TRUE(ValidationLogik::Zeilen(nullptr).empty());
}

TEST_F(ValidationZeilen, CarrierDataWithTheWeekdayAndTheLVKind) {
    AbfComPhase p;
    // A phase whose Datentraeger is still unset must behave like a null phase, so this check has
    // to run before the carrier is assigned below.
    EXPECT_FALSE(ValidationLogik::DatentraegerAngaben(&p));
    EXPECT_FALSE(ValidationLogik::DatentraegerAngaben(nullptr));
    p.PhasenArt = 7;
    p.Datentraeger = std::make_shared<AbfComDatentraeger>();
    p.Datentraeger->Dateiname = QStringLiteral("a.onre");
    p.Datentraeger->Datum = QDate(2026, 12, 18);
    p.Datentraeger->Programm = QStringLiteral("P");
    p.Datentraeger->Programmversion = QStringLiteral("2");
    const auto d = ValidationLogik::DatentraegerAngaben(&p);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->dateiname, QStringLiteral("a.onre"));
    EXPECT_EQ(d->datum, QStringLiteral("Freitag, 18.12.2026"));
    EXPECT_EQ(d->programm, QStringLiteral("P, 2"));
    EXPECT_EQ(d->lvArt, zk::Txt(9830));
    EXPECT_EQ(ValidationLogik::DatumMitWochentag(QDate()), QString());
    // The streamed value names the kind that failed, since both share one expectation.
    for (qint32 art : {-1, 11}) EXPECT_EQ(ValidationLogik::LVArtText(art), QString()) << art;
}

}  // namespace ValidationLogikTest

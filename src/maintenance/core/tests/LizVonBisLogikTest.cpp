// The print range dialog's logic: the 200-day date, the checks of the two
// printing buttons by action, and the texts kept per kind of maintenance.
#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "maintenance/core/LizVonBisLogik.h"
#include "testsupport/Fixture.h"

namespace LizVonBisLogikTestDetail {

class VonBis : public zk::test::Fixture {};

TEST_F(VonBis, TheDateOfExaminationIs200DaysBeforeTheInvoice) {
    // 30 July is day 211 of 2023, and 211 - 200 leaves day 11, the 11th of January.
    EXPECT_EQ(Wartung::PruefDatumVorschlag(QStringLiteral("30.07.2023")), QStringLiteral("11.01.2023"));
    // Crosses a leap day and the turn of the year: 1 March 2024 is day 61, so the result lies 139
    // days before the end of 2023, on day 226. Without 29 February it would be the 13th.
    EXPECT_EQ(Wartung::PruefDatumVorschlag(QStringLiteral("01.03.2024")), QStringLiteral("14.08.2023"));
    // The empty input mask is no date and gives an empty proposal.
    EXPECT_EQ(Wartung::PruefDatumVorschlag(QStringLiteral("__.__.____")), QString());
}

TEST_F(VonBis, OnlyTheInvoiceChecksPriceListThenNumber) {
    const QString liste = path(QStringLiteral("Software"));
    // Action 0 passes although the list file does not exist and the number is empty.
    EXPECT_FALSE(Wartung::VonBisPruefen(0, QStringLiteral("Preisliste"), QString()));
    auto f = Wartung::VonBisPruefen(1, QStringLiteral("Preisliste"), QStringLiteral("00001"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->meldung, QStringLiteral("Ungültige Preisliste!"));
    EXPECT_EQ(f->feld, 2);
    zk::test::WriteFile(liste + QStringLiteral(".ZMP"), "x");
    // The list now exists and is found despite the blanks after its name, so the check reaches the
    // number, where blanks count as empty.
    f = Wartung::VonBisPruefen(1, liste + QStringLiteral("  "), QStringLiteral("   "));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->meldung, QStringLiteral("Rechnungsnummer muß eingegeben werden!"));
    EXPECT_EQ(f->feld, 0);
    EXPECT_FALSE(Wartung::VonBisPruefen(1, liste, QStringLiteral("00001")));
}

TEST_F(VonBis, TheTextsAreKeptPerKindOfMaintenance) {
    zk::programIdentity().gProgramKey = QStringLiteral("Software\\Test\\ZK4");
    EXPECT_EQ(Wartung::VonBisTexteLesen(true).fuer, QString());
    Wartung::VonBisTexteSchreiben(true, {QStringLiteral("Programmwartung"), QStringLiteral("1. Halbjahr")});
    Wartung::VonBisTexteSchreiben(false, {QStringLiteral("Datenwartung"), QStringLiteral("2025")});
    // Read back after both kinds are written, so a store shared by the two would show here.
    EXPECT_EQ(Wartung::VonBisTexteLesen(true).fuer, QStringLiteral("Programmwartung"));
    EXPECT_EQ(Wartung::VonBisTexteLesen(true).zeitraum, QStringLiteral("1. Halbjahr"));
    EXPECT_EQ(Wartung::VonBisTexteLesen(false).fuer, QStringLiteral("Datenwartung"));
    EXPECT_EQ(Wartung::VonBisTexteLesen(false).zeitraum, QStringLiteral("2025"));
}

}  // namespace LizVonBisLogikTestDetail

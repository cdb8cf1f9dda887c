// A project with billing data for the fill, export and import tests: the
// bill of quantities of LVExportFixture, service periods (group "L") and
// AZ entries (group "A") in its ".PST", measurement sheets in its ".PAV"
// with their lines as chains "F" in its ".PAF", and the invoice key data
// of its ".PLV" record 8.
#pragma once

#include <functional>
#include <vector>

#include "a2063/core/AbrechnungArgumente.h"
#include "a2063/core/tests/LVExportFixture.h"
#include "base/records/SearchTableRecords.h"

namespace AbrechnungFixtureDetail {

// One line of a sheet.
struct Linie {
    const char* pos;
    const char* text;
    double ergebnis = 0;
    const char* code = "";
    qint16 lz = 0;
    char art = ' ';  // "K", "O" or blank
    qint16 formel = 0;
    char buchstabe = ' ';
};

struct Blatt {
    const char* nr;
    const char* titel = "";
    std::vector<Linie> linien;
    qint16 az = 0;
    qint16 fa = 0;
    bool kennzeichen = false;
};

}  // namespace AbrechnungFixtureDetail

class AbrechnungFixture : public LVExportFixture {
protected:
    using Linie = AbrechnungFixtureDetail::Linie;
    using Blatt = AbrechnungFixtureDetail::Blatt;
    void SetUp() override;

    // A group "L" entry: its number and its period "yyyymm".
    void Periode(const char* nr, const char* jahrMonat);
    // A group "A" entry with its flag bit 1.
    void AZEintrag(const char* nr, const char* bez, bool kennzeichen = false);
    // The sheets in the project's ".PAV", their lines in its ".PAF".
    void Blaetter(const std::vector<Blatt>& blaetter, const QString& basis = QString());
    // The invoice key text of record 8.
    void ReKennung(const char* text);
    // A selection of everything, padded as the callers pass it.
    static zk::a2063::AbrechnungsAuswahl alles();
    zk::a2063::FillPhaseFromARArgs fillArgs() const;
    // A phase with a header, as the LV phase fill gives one.
    static zk::a2063::AbfComPhase Phase();

private:
    // Changes the ".PST" entry of group `art` and number `nr`.
    void EintragAendern(const char* art, const char* nr, const std::function<void(GLTyp::PSTSatz&)>& aendern);
};

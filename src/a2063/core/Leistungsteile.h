// The project's work-section table and conversion-percentage table as the
// work-section store keeps them: entries of a 2-character number and a
// 40-character name (fixed texts; a fresh entry holds zero bytes), at most
// 99 work sections and 5000 conversion entries.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QString>

namespace zk::a2063 {

inline constexpr int kLeistungsteileMax = 99;
inline constexpr int kUmrechnungenMax = 5000;

struct Leistungsteil {
    QString Nr = QString(2, QChar(0));
    QString Name = QString(40, QChar(0));
    // The fields of a conversion entry: its period, rates and percentages.
    qint16 Zeitraum = 0;
    std::array<double, 4> Satz{};
    std::array<double, 4> Prozent{};
    // Used: a name that is not blank, or a number whose two bytes are not 0.
    bool benutzt() const;
};

struct LeistungsteilTabellen {
    std::vector<Leistungsteil> leistungsteile;  // place k at index k - 1
    std::vector<Leistungsteil> umrechnungen;
};

// The store: mode 1 reads both tables, mode 2 writes both. The default
// keeps nothing (reading leaves the tables as they are).
using LeistungsteilSpeicher = std::function<void(qint16 modus, LeistungsteilTabellen& tabellen)>;

// "*** " text 49285 " ***".
QString LeistungsteilPlatzhalter();

// Takes the work sections `nummern` (in the carrier's order) into the
// tables of `speicher`: without `abgleich` the table is rebuilt from them,
// with it they are reconciled with the stored table (a missing one added
// at the first free place, a blank name given the placeholder); the
// stored conversion table goes back as it was read in both cases. No
// section: nothing is read or written. More than 99 sections without
// `abgleich`: false at the 100th, nothing written.
bool LeistungsteileUebernehmen(const std::vector<qint32>& nummern, bool abgleich,
                               const LeistungsteilSpeicher& speicher);

}  // namespace zk::a2063

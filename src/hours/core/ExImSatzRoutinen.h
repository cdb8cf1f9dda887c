// The record routines of the further exchange kinds, by kind: what the
// exchange control calls for one column of a line (import) or one output
// column (export) of kinds 1, 2, 3, 41, 200 and 400, and of every kind
// another unit installs with ArtEinrichten.
//
// Installed on zk::office::ExImContrLogik::SatzRoutinen. A conversion failure
// of an import stores nothing of the cell: Einlesen returns it, and
// ImportRecord puts it into the control's FeldFehler and the trace.
#pragma once

#include <functional>
#include <map>

#include <QString>
#include <QVariant>

#include "base/records/PriceListRecords.h"
#include "hours/core/SatzWerte.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/UebernahmeOptionen.h"
#include "office/core/WeitereArten.h"

namespace zk::hours {

class ExImSatzRoutinen final : public office::WeitereSatzRoutinen {
public:
    using Einleser = std::function<Umwandlung(office::ExImContrLogik& s, const QString& feld,
                                              const office::UebernahmeOptionen& optionen, QString& wert)>;
    using Ausgeber = std::function<QVariant(office::ExImContrLogik& s, const QString& feld)>;
    // The rate of an entry of the current bill of quantities' surcharge
    // table (entry 0 blank with rate 0, entries 1 to 200 its lines).
    using ZuschlagSaetze = std::function<double(int eintrag)>;

    // Where the surcharge sums of kinds 1, 2 and 3 take their rates; without
    // it every rate is 0.
    ZuschlagSaetze Zuschlaege;

    // With the routines of kinds 1, 2, 3, 41, 200 and 400.
    ExImSatzRoutinen();
    ExImSatzRoutinen(const ExImSatzRoutinen&) = delete;
    ExImSatzRoutinen& operator=(const ExImSatzRoutinen&) = delete;

    // Installs the routines of kind `art` (replacing any); an empty function
    // leaves that direction without fields.
    void ArtEinrichten(int art, Einleser einlesen, Ausgeber ausgeben);
    // Whether kind `art` has an import or an export routine.
    bool HatArt(int art) const;

    // One column value of an imported line into the current record of the
    // control's kind; a kind without routines changes nothing.
    [[nodiscard]] Umwandlung Einlesen(office::ExImContrLogik& s, const QString& feld,
                                      const office::UebernahmeOptionen& optionen, QString& wert);

    // zk::office::WeitereSatzRoutinen: Einlesen, its failure into s.FeldFehler
    // (cleared first); the kind's export value.
    void ImportRecord(office::ExImContrLogik& s, const QString& feld,
                      const office::UebernahmeOptionen& optionen, QString& wert) override;
    QVariant ExportRecord(office::ExImContrLogik& s, const QString& feld) override;

    // The routines of the price-element kinds on the control's buffers:
    // kind 1 ArtikelSatz, 2 MaterialSatz, 3 GeraeteSatz, 41 ASatz.
    [[nodiscard]] static Umwandlung ImportWageRecord(office::ExImContrLogik& s, GLTyp::PLSatz& satz,
                                                     const QString& feld,
                                                     const office::UebernahmeOptionen& optionen,
                                                     QString& wert);
    [[nodiscard]] static Umwandlung ImportMaterialRecord(office::ExImContrLogik& s, GLTyp::BMSatzM& satz,
                                                         const QString& feld,
                                                         const office::UebernahmeOptionen& optionen,
                                                         QString& wert);
    [[nodiscard]] static Umwandlung ImportEquipmentRecord(office::ExImContrLogik& s, GLTyp::BMSatzG& satz,
                                                          const QString& feld,
                                                          const office::UebernahmeOptionen& optionen,
                                                          QString& wert);
    [[nodiscard]] static Umwandlung ImportBARecord(office::ExImContrLogik& s, GLTyp::BMSatzA& satz,
                                                   const QString& feld,
                                                   const office::UebernahmeOptionen& optionen, QString& wert);
    // The export routines; `saetze` gives the rates of the surcharge sums.
    static QVariant ExportWageRecord(office::ExImContrLogik& s, GLTyp::PLSatz& satz, const QString& feld,
                                     const ZuschlagSaetze* saetze = nullptr);
    static QVariant ExportMaterialRecord(office::ExImContrLogik& s, GLTyp::BMSatzM& satz, const QString& feld,
                                         const ZuschlagSaetze* saetze = nullptr);
    static QVariant ExportEquipmentRecord(office::ExImContrLogik& s, GLTyp::BMSatzG& satz,
                                          const QString& feld, const ZuschlagSaetze* saetze = nullptr);
    static QVariant ExportBARecord(office::ExImContrLogik& s, GLTyp::BMSatzA& satz, const QString& feld);

    // The two code bits (20 and 21 of the flag field) of an equipment
    // element from its code cell: "1" both clear, "2" only 21 set, any other
    // text only 20 set (trimmed, in capitals).
    static void SetEquipmentCodeBits(GLTyp::BMSatzG& satz, const QString& text);

    // Kind 200: one amount cell of a line by the captions of the amounts;
    // kind 400: one cell of the key and text table.
    [[nodiscard]] static Umwandlung ImportKind200Record(office::ExImContrLogik& s, const QString& feld,
                                                        QString& wert);
    [[nodiscard]] static Umwandlung ImportKind400Record(office::ExImContrLogik& s, const QString& feld,
                                                        QString& wert);

private:
    struct Routinen {
        Einleser einlesen;
        Ausgeber ausgeben;
    };
    std::map<int, Routinen> arten_;
};

}  // namespace zk::hours

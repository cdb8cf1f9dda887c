// The one interface of the exchange library: the project's exchange file
// (XPLV), the data carriers read and written, and the progress display.
//
// Every operation returns its status; a failure carries the number and
// description of a run-time error for the caller's handler. Findings of a
// load or write are never failures: they come back in the validation
// results. Implementations: XmlExchangeLibrary (files) and
// MemoryExchangeLibrary (in memory, for tests).
#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "a2063/library/AbfComProgress.h"
#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// The outcome of a library call: 0, or an error number with its description.
struct AbfComStatus {
    qint32 nummer = 0;
    QString beschreibung;

    bool ok() const { return nummer == 0; }
    static AbfComStatus fehler(qint32 n, const QString& text) { return {n, text}; }
};

// Error numbers the library returns.
inline constexpr qint32 kFehlerInBenutzung = qint32(0x80070020u);  // held by another program
inline constexpr qint32 kFehlerAllgemein = qint32(0x80004005u);
inline constexpr qint32 kFehlerNichtGeoeffnet = qint32(0x80070006u);
inline constexpr qint32 kFehlerSchreiben = qint32(0x8007001Du);
inline constexpr qint32 kFehlerArgument = qint32(0x80070057u);

// Access and share arguments of XPlvOpen.
enum XPlvZugriff : qint32 { kXPlvLesen = 0, kXPlvSchreiben = 1, kXPlvLesenSchreiben = 2 };
enum XPlvFreigabe : qint32 { kXPlvExklusiv = 0, kXPlvGeteilt = 3 };

struct AbfComExportOptionen {
    qint32 A2063Version = 0;  // 0 the phase's own
};

// The result of the billing export, which runs in this process: Status 0
// written, 3 the write failed.
struct AbfComExErgebnis {
    qint32 Status = 0;
    std::shared_ptr<AbfComValidationResults> ValidationResults;
    qint32& ReturnCode() { return Status; }
};
using AbfComExResult = AbfComExErgebnis;

class AbfComObj {
public:
    virtual ~AbfComObj() = default;

    // The exchange file: opened with access 0 read, 1 write, 2 both and share
    // 0 exclusive, 3 shared; a file held exclusively elsewhere fails with
    // kFehlerInBenutzung. Load gives Nothing for a missing or empty file.
    // Close is harmless when nothing is open.
    virtual AbfComStatus XPlvOpen(const QString& datei, qint32 zugriff, qint32 freigabe) = 0;
    virtual AbfComStatus XPlvLoad(std::shared_ptr<AbfComPhase>& phase) = 0;
    virtual AbfComStatus XPlvSave(const AbfComPhase& phase) = 0;
    virtual AbfComStatus XPlvClose() = 0;

    // Data carriers read into `phase`; the findings in `ergebnis` (new).
    virtual AbfComStatus OnlvLoad(AbfComPhase& phase, const QString& datei,
                                  std::shared_ptr<AbfComValidationResults>& ergebnis) = 0;
    virtual AbfComStatus OnlbLoad(AbfComPhase& phase, const QString& datei,
                                  std::shared_ptr<AbfComValidationResults>& ergebnis) = 0;
    virtual AbfComStatus OnprLoad(AbfComPhase& phase, const QString& datei,
                                  std::shared_ptr<AbfComValidationResults>& ergebnis) = 0;
    virtual AbfComStatus OnreLoad(AbfComPhase& phase, const QString& datei,
                                  std::shared_ptr<AbfComValidationResults>& ergebnis) = 0;
    // The phase of an additional LV, Nothing when the file gives none.
    virtual AbfComStatus OnlvLoadZusatz(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                                        const QString& datei, std::shared_ptr<AbfComPhase>& zusatz) = 0;
    // The phase to import: a copy of the loaded one.
    virtual AbfComStatus PhaseImport(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                                     std::shared_ptr<AbfComPhase>& import) = 0;

    // Data carriers written from `phase`; the written file is read back and
    // its findings added to `ergebnis`.
    virtual AbfComStatus OnlvSave(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                                  const QString& datei, const AbfComExportOptionen& optionen) = 0;
    virtual AbfComStatus OnlbSave(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                                  const QString& datei) = 0;
    virtual AbfComStatus OnlbExport(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                                    const QString& datei) = 0;
    virtual AbfComExErgebnis ARExport(const AbfComPhase& phase, const QString& datei) = 0;

    // "" when the formula evaluates with the variables ("NAME=expression"
    // each) assigned first, else the objection.
    virtual QString FormelPruefen(const QStringList& variablen, const QString& formel) = 0;
    QString CheckONormFormel(const QStringList& variablen, const QString& formel) {
        return FormelPruefen(variablen, formel);
    }

    virtual AbfComProgress& Progress() = 0;
    AbfComProgress& Fortschritt() { return Progress(); }
    AbfComProgress& GetProgress() { return Progress(); }
};

}  // namespace zk::a2063

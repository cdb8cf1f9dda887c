// The carrier operations of the exchange library over two primitives, reading
// and writing one file of a kind, which each implementation supplies: the
// loads check the structure and then the content, the writes read the
// written file back and add its findings.
#pragma once

#include "a2063/library/A2063XmlForm.h"
#include "a2063/library/AbfComObj.h"

namespace zk::a2063 {

class ExchangeLibraryBase : public AbfComObj {
public:
    AbfComStatus OnlvLoad(AbfComPhase& phase, const QString& datei,
                          std::shared_ptr<AbfComValidationResults>& ergebnis) override;
    AbfComStatus OnlbLoad(AbfComPhase& phase, const QString& datei,
                          std::shared_ptr<AbfComValidationResults>& ergebnis) override;
    AbfComStatus OnprLoad(AbfComPhase& phase, const QString& datei,
                          std::shared_ptr<AbfComValidationResults>& ergebnis) override;
    AbfComStatus OnreLoad(AbfComPhase& phase, const QString& datei,
                          std::shared_ptr<AbfComValidationResults>& ergebnis) override;
    AbfComStatus OnlvLoadZusatz(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                                const QString& datei, std::shared_ptr<AbfComPhase>& zusatz) override;
    AbfComStatus PhaseImport(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                             std::shared_ptr<AbfComPhase>& import) override;
    AbfComStatus OnlvSave(const AbfComPhase& phase, AbfComValidationResults& ergebnis, const QString& datei,
                          const AbfComExportOptionen& optionen) override;
    AbfComStatus OnlbSave(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                          const QString& datei) override;
    AbfComStatus OnlbExport(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                            const QString& datei) override;
    AbfComExErgebnis ARExport(const AbfComPhase& phase, const QString& datei) override;
    QString FormelPruefen(const QStringList& variablen, const QString& formel) override;
    AbfComProgress& Progress() override { return progress_; }

protected:
    // Reads the file `datei` of the kind `art` into `phase` (unchanged on a
    // structural error, reported in `ergebnis`); fails when there is no file.
    virtual AbfComStatus lesen(const QString& datei, TraegerArt art, AbfComPhase& phase,
                               AbfComValidationResults& ergebnis) = 0;
    // Writes `phase` as the file `datei` of the kind `art`, completely or not at all.
    virtual AbfComStatus schreiben(const QString& datei, const AbfComPhase& phase, TraegerArt art) = 0;

    // Load with the content checks after a structurally sound read.
    AbfComStatus laden(TraegerArt art, AbfComPhase& phase, const QString& datei,
                       std::shared_ptr<AbfComValidationResults>& ergebnis);
    // Writes `phase` to the open `.XPLV` `datei`; refused when none is open
    // or it was opened for reading only (`zugriff`).
    AbfComStatus xplvSchreiben(const QString& datei, qint32 zugriff, const AbfComPhase& phase);
    // Write, then read back and add the findings.
    AbfComStatus speichern(TraegerArt art, const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                           const QString& datei);

private:
    AbfComProgress progress_;
};

}  // namespace zk::a2063

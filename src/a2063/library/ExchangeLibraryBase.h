// The carrier operations of the exchange library over two primitives, reading
// and writing one file of a kind, which each implementation supplies: the
// loads check the structure and then the content, the writes add the
// findings of the written file.
//
// The structure-plan store and the performance report are not offered yet:
// each of their operations fails with kFehlerNichtVerfuegbar, gives Nothing,
// "" or 0 and touches no file (ExchangeLibraryStrukturplan.cpp).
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
    AbfComExErgebnis ARMassenRechnen(const AbfComPhase& phase, const AbfComList<AbfComLZ>* perioden,
                                     qint32 zeilenArt, qint16 preisGleitung, qint32 umfang) override;
    QString FormelPruefen(const QStringList& variablen, const QString& formel) override;
    AbfComProgress& Progress() override { return progress_; }

    AbfComStatus WbsGetPSPStruktur(const QString& wbs,
                                   std::shared_ptr<AbfComProjektStrukturPlan>& struktur) override;
    AbfComStatus WbsGetPSPRisks(const QString& wbs, std::shared_ptr<AbfComPSPRisks>& risks) override;
    AbfComStatus WbsGetPSPStati(const QString& wbs, std::shared_ptr<AbfComPSPStati>& stati) override;
    AbfComStatus WbsGetTFTypes(const QString& wbs, std::shared_ptr<AbfComTFTypes>& typen) override;
    AbfComStatus WbsGetDefaultPSPCode(const QString& schluessel, const QString& wbs, QString& code) override;
    AbfComStatus WbsGetPSPNummerFromKOA(const QString& wbs, qint16 koa, QString& code) override;
    AbfComStatus WbsLoadAbgrenzungsKOAListe(const QString& wbs,
                                            std::shared_ptr<AbfComAbgrenzungsKOAListe>& liste) override;
    AbfComStatus WbsSaveAbgrenzungsKOAListe(const QString& wbs,
                                            const AbfComAbgrenzungsKOAListe& liste) override;
    AbfComStatus WbsGetAufwandAbgrenzung(const QString& wbs,
                                         std::shared_ptr<AbfComAufwandAbgrenzungCollection>& liste) override;
    AbfComStatus WbsSetAufwandAbgrenzung(const QString& wbs,
                                         const AbfComAufwandAbgrenzungCollection& liste) override;
    AbfComStatus WbsGetMaterialbestand(const QString& wbs,
                                       std::shared_ptr<AbfComMaterialbestandCollection>& liste) override;
    AbfComStatus WbsSetMaterialbestand(const QString& wbs,
                                       const AbfComMaterialbestandCollection& liste) override;
    AbfComStatus WbsGetVergabeliste(const QString& wbs, std::shared_ptr<AbfComVergabeliste>& liste) override;
    AbfComStatus WbsSetVergabeliste(const QString& wbs, const AbfComVergabeliste& liste) override;
    AbfComStatus WbsGetGarantierteMengen(const QString& wbs, qint32& option) override;
    AbfComStatus WbsSetGarantierteMengen(const QString& wbs, qint32 option) override;
    AbfComStatus WbsGetKostenartenliste(const QString& pfad,
                                        std::shared_ptr<AbfComKostenartenliste>& liste) override;
    AbfComStatus WbsSetKostenartenliste(const QString& wbs, const AbfComKostenartenliste& liste) override;
    AbfComStatus WbsCopy(const QString& quelle, const QString& ziel) override;
    AbfComStatus WbsUpdatePSPStruktur(const AbfComProjektStrukturPlanCollection& sammlung, const QString& wbs,
                                      std::shared_ptr<AbfComProjektStrukturPlan>& struktur) override;
    AbfComStatus CalcPSPHighestNodeLevel(
        const AbfComProjektStrukturPlanCollection& sammlung, const AbfComPhase& phase,
        std::shared_ptr<AbfComProjektStrukturPlanCollection>& ergebnis) override;
    AbfComStatus CalcLeistungsmeldung(const AbfComPhase& phase, const AbfComAZ& az,
                                      const AbfComProjektStrukturPlanCollection& sammlung, const QString& wbs,
                                      double glEP1, double glEP2, double glEP3, double glEP4,
                                      qint32 nachkommastellen,
                                      std::shared_ptr<AbfComLeistungsmeldungResults>& ergebnis) override;
    AbfComStatus WriteLeistungsmeldungXml(const QString& datei, qint32 sapId, const QString& waehrung,
                                          const AbfComProjektStrukturPlanCollection& sammlung,
                                          const AbfComPhase& phase) override;
    AbfComStatus XPlvGetFortlaufendeRechnungsnummer(const QString& xplv, qint32& nummer) override;
    AbfComStatus XPlvSetFortlaufendeRechnungsnummer(const QString& xplv, qint32 nummer) override;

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
    // The findings of the file `datei` of the kind `art` just written from
    // `phase`, as a load of it gives them; this reads it back.
    virtual AbfComStatus geschriebenPruefen(const QString& datei, TraegerArt art, const AbfComPhase& phase,
                                            AbfComValidationResults& befund);
    // Write, then add the findings of the written file.
    AbfComStatus speichern(TraegerArt art, const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                           const QString& datei);

private:
    AbfComProgress progress_;
};

}  // namespace zk::a2063

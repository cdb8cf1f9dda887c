// The one interface of the exchange library: the project's exchange file
// (XPLV), the data carriers read and written, the progress display, and the
// project's structure-plan store (WBS) with the performance report.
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
#include "a2063/library/AbfComStrukturplan.h"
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
inline constexpr qint32 kFehlerNichtVerfuegbar = qint32(0x80004001u);  // an operation not offered

// Access and share arguments of XPlvOpen.
enum XPlvZugriff : qint32 { kXPlvLesen = 0, kXPlvSchreiben = 1, kXPlvLesenSchreiben = 2 };
enum XPlvFreigabe : qint32 { kXPlvExklusiv = 0, kXPlvGeteilt = 3 };

struct AbfComExportOptionen {
    qint32 A2063Version = 0;  // 0 the phase's own
    // What the export was asked for, as the caller gave it.
    bool ExportPA = false;
    bool ExportBerechneteMengen = false;
    qint32 ExportMengenberechnungAKZ = 0;  // -1 (True): the AKZ numbers replaced
    bool ExportLangtext = true;
    bool ExportNotizen = false;
    bool ExportGrafiken = false;
    QString PosVon;
    QString PosBis;
    QString PosMark;  // the mark of the positions to export
    bool IsPositionsBereich = false;
    bool IsMakiertePosition = false;
    bool IsZusatzangebot = false;
    bool IsHauptauftrag = false;
    bool IsTeilAngebot = false;
    qint32 ZAuftNr = 0;
    qint32 TAngNr = 0;
};

// The result of the billing export, which runs in this process: Status 0
// written, 3 the write failed.
struct AbfComExErgebnis {
    qint32 Status = 0;
    std::shared_ptr<AbfComValidationResults> ValidationResults;
    std::shared_ptr<AbfComPhase> Phase;  // the phase the calculation gives back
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
    // The billed quantities of a copy of `phase` (Massenberechnung.h), given
    // back as the result's phase; `zeilenArt`, `preisGleitung` and `umfang`
    // are kept and not used.
    virtual AbfComExErgebnis ARMassenRechnen(const AbfComPhase& phase, const AbfComList<AbfComLZ>* perioden,
                                             qint32 zeilenArt, qint16 preisGleitung, qint32 umfang) = 0;

    // "" when the formula evaluates with the variables ("NAME=expression"
    // each) assigned first, else the objection.
    virtual QString FormelPruefen(const QStringList& variablen, const QString& formel) = 0;
    QString CheckONormFormel(const QStringList& variablen, const QString& formel) {
        return FormelPruefen(variablen, formel);
    }

    // The structure-plan store `wbs` (the project's ".WBS") and the values
    // kept beside it. A getter gives Nothing, "" or 0 with a failure; a
    // setter that fails stores nothing.
    virtual AbfComStatus WbsGetPSPStruktur(const QString& wbs,
                                           std::shared_ptr<AbfComProjektStrukturPlan>& struktur) = 0;
    virtual AbfComStatus WbsGetPSPRisks(const QString& wbs, std::shared_ptr<AbfComPSPRisks>& risks) = 0;
    virtual AbfComStatus WbsGetPSPStati(const QString& wbs, std::shared_ptr<AbfComPSPStati>& stati) = 0;
    virtual AbfComStatus WbsGetTFTypes(const QString& wbs, std::shared_ptr<AbfComTFTypes>& typen) = 0;
    // The PSP code the store gives an order kind ("Hauptauftrag", ...).
    virtual AbfComStatus WbsGetDefaultPSPCode(const QString& schluessel, const QString& wbs,
                                              QString& code) = 0;
    // The PSP code assigned to the cost type `koa`; "" when none is.
    virtual AbfComStatus WbsGetPSPNummerFromKOA(const QString& wbs, qint16 koa, QString& code) = 0;
    virtual AbfComStatus WbsLoadAbgrenzungsKOAListe(const QString& wbs,
                                                    std::shared_ptr<AbfComAbgrenzungsKOAListe>& liste) = 0;
    virtual AbfComStatus WbsSaveAbgrenzungsKOAListe(const QString& wbs,
                                                    const AbfComAbgrenzungsKOAListe& liste) = 0;
    virtual AbfComStatus WbsGetAufwandAbgrenzung(
        const QString& wbs, std::shared_ptr<AbfComAufwandAbgrenzungCollection>& liste) = 0;
    virtual AbfComStatus WbsSetAufwandAbgrenzung(const QString& wbs,
                                                 const AbfComAufwandAbgrenzungCollection& liste) = 0;
    virtual AbfComStatus WbsGetMaterialbestand(const QString& wbs,
                                               std::shared_ptr<AbfComMaterialbestandCollection>& liste) = 0;
    virtual AbfComStatus WbsSetMaterialbestand(const QString& wbs,
                                               const AbfComMaterialbestandCollection& liste) = 0;
    virtual AbfComStatus WbsGetVergabeliste(const QString& wbs,
                                            std::shared_ptr<AbfComVergabeliste>& liste) = 0;
    virtual AbfComStatus WbsSetVergabeliste(const QString& wbs, const AbfComVergabeliste& liste) = 0;
    virtual AbfComStatus WbsGetGarantierteMengen(const QString& wbs, qint32& option) = 0;
    virtual AbfComStatus WbsSetGarantierteMengen(const QString& wbs, qint32 option) = 0;
    // The cost-type list of the store at `pfad`, taken as it stands.
    virtual AbfComStatus WbsGetKostenartenliste(const QString& pfad,
                                                std::shared_ptr<AbfComKostenartenliste>& liste) = 0;
    virtual AbfComStatus WbsSetKostenartenliste(const QString& wbs, const AbfComKostenartenliste& liste) = 0;
    // Copies the store `quelle` to `ziel`.
    virtual AbfComStatus WbsCopy(const QString& quelle, const QString& ziel) = 0;
    // Stores the plans of `sammlung` in `wbs` and gives the structure as stored.
    virtual AbfComStatus WbsUpdatePSPStruktur(const AbfComProjektStrukturPlanCollection& sammlung,
                                              const QString& wbs,
                                              std::shared_ptr<AbfComProjektStrukturPlan>& struktur) = 0;
    // The plans of `sammlung` down to the highest node level of `phase`'s numbering.
    virtual AbfComStatus CalcPSPHighestNodeLevel(
        const AbfComProjektStrukturPlanCollection& sammlung, const AbfComPhase& phase,
        std::shared_ptr<AbfComProjektStrukturPlanCollection>& ergebnis) = 0;
    // The performance report of `phase` for the order `az`; the four prices
    // and the decimals handed on as given.
    virtual AbfComStatus CalcLeistungsmeldung(const AbfComPhase& phase, const AbfComAZ& az,
                                              const AbfComProjektStrukturPlanCollection& sammlung,
                                              const QString& wbs, double glEP1, double glEP2, double glEP3,
                                              double glEP4, qint32 nachkommastellen,
                                              std::shared_ptr<AbfComLeistungsmeldungResults>& ergebnis) = 0;
    // Writes the performance report as the file `datei`.
    virtual AbfComStatus WriteLeistungsmeldungXml(const QString& datei, qint32 sapId, const QString& waehrung,
                                                  const AbfComProjektStrukturPlanCollection& sammlung,
                                                  const AbfComPhase& phase) = 0;
    // The project's running invoice number, kept in its exchange file `xplv`.
    virtual AbfComStatus XPlvGetFortlaufendeRechnungsnummer(const QString& xplv, qint32& nummer) = 0;
    virtual AbfComStatus XPlvSetFortlaufendeRechnungsnummer(const QString& xplv, qint32 nummer) = 0;

    virtual AbfComProgress& Progress() = 0;
    AbfComProgress& Fortschritt() { return Progress(); }
    AbfComProgress& GetProgress() { return Progress(); }
};

}  // namespace zk::a2063

// The exchange engine: one object per exchange run that owns the exchange
// library's objects and moves a bill of quantities between the project's
// files and the library's phase. Its operations stand in files by topic;
// ABFComClsFrame.cpp holds creation and release.
//
// Creating an instance never fails towards the caller: an exchange object
// that cannot be made is reported and the instance lives on without it.
// Releasing it closes the exchange files; a failure there is traced, never
// thrown.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

#include "a2063/core/AbrechnungArgumente.h"
#include "a2063/core/AmblBerechnungszeilen.h"
#include "a2063/core/EngineSteps.h"
#include "a2063/core/LVExportArgumente.h"
#include "a2063/core/LVExportPruefung.h"
#include "a2063/core/Leistungsteile.h"
#include "a2063/core/XhtmlConverter.h"
#include "a2063/core/Zusatzangebote.h"
#include "a2063/library/AbfComObj.h"
#include "base/records/BillOfQuantitiesRecords.h"

class QObject;

namespace zk::print {
class PrintEngine;
}

namespace zk::a2063 {

struct FillLauf;
struct FillFehler;

// True when `pos` is a position of additional offer `zAuftNr` (see
// ABFComCls::ZusatzangebotBestaetigen).
bool ZumZusatzangebot(const AbfComPosition& pos, qint16 preisanteilFlag, qint16 zAuftNr);

// The variables of a measurement sheet in the order they were set.
using AmblVariablen = std::vector<std::pair<QString, double>>;

// Code and name of the structure plan's entries.
using PSPSuchArray = std::vector<std::pair<QString, QString>>;
// Quantities 1 to 4 of the position records, by record number.
using PSPMengen = QHash<qint32, std::array<double, 4>>;

// Makes the exchange object of a new engine; a failure gives Nothing and
// the error in `status`.
using AbfComFabrik = std::function<std::unique_ptr<AbfComObj>(AbfComStatus& status)>;

// The default factory: the file-based library.
AbfComFabrik StandardFabrik();

class ABFComCls {
public:
    explicit ABFComCls(AbfComFabrik fabrik = StandardFabrik(),
                       EngineSteps schritte = EngineSteps::standard());
    ~ABFComCls();
    ABFComCls(const ABFComCls&) = delete;
    ABFComCls& operator=(const ABFComCls&) = delete;

    qint16 RechnungDruckIsAktiv() const { return rechnungDruckIsAktiv_; }
    void setRechnungDruckIsAktiv(qint16 wert) { rechnungDruckIsAktiv_ = wert; }

    const EngineSteps& schritte() const { return schritte_; }

    // The LV kind of the phase held; 2 without one.
    qint32 GetA2063LVArt() const;
    // The number of additional offers recorded with the project at
    // `strProjekt`; 0 for an empty path or a missing ".PLV".
    qint16 GetLastZusatzangebotsNr(const QString& strProjekt) const;
    // Fills `combo` with the project's additional offers and selects the
    // last; disables it when there are none. An empty path or a missing
    // ".PLV" leaves it as it was.
    void FillComboZusatzangebote(const QString& strProjekt, AuswahlListe& combo) const;

    // Checks that the levels and numbers of the current project's bill of
    // quantities form one ascending hierarchy ("True" or "False"). A breach
    // gives its text in `strErrMsg`, the record's trimmed number in
    // `strPosNr` and its number in `lngPosInd`, shown too when
    // `bShowErrMsg` is -1; a sound structure leaves the three as they were.
    // The caller's `strPosNr` fills the texts that show the caller's number.
    QString CheckLVStruktur(QString& strPosNr, qint32& lngPosInd, qint16 bShowErrMsg, QString& strErrMsg);
    // The display text of an LV kind 0 to 3; "" for any other.
    static QString GetLVArtText(const qint16& art);

    // The free-form LB: "FF", version 999, released.
    static bool IsFreieFormPosition(const AbfComLBKenndaten& lb);
    // The master-data project (path without extension) whose exchange file
    // holds the LB `lb` with its title, key, status and version date and
    // whose bill of quantities is marked "0"; "" when none is, for the
    // free-form LB and for an LB without key and version.
    static QString GetLBVersionen(const AbfComLBKenndaten& lb);
    // The library's objection to the formula of a measurement-sheet line,
    // with the sheet's variables assigned first; "" when it has none and
    // for lines that are no plain formula row.
    QString CheckAmblZeilenFormel(const GLTyp::FolgeZeile& zeile, const AmblVariablen& variablen);
    // "NAME=value|" for each variable in order, the values in the formula
    // service's number text.
    static QString AmblVariablenText(const AmblVariablen& variablen);

    // Counts the errors and warnings of both lists into the four counters
    // (added to what they hold) and shows the validation window with the
    // results when there is any. An internal error about a "Variable" counts
    // as a warning. `Action` is not used.
    void PresentValidationResults(const std::shared_ptr<AbfComValidationResults>& ValidationResults,
                                  const std::shared_ptr<AbfComPhase>& ph, qint32 Action,
                                  qint32& lngAnzIntErrors, qint32& lngAnzIntWarnings, qint32& lngAnzExtErrors,
                                  qint32& lngAnzExtWarnings);
    // The closing step of an export: shows the findings and, when there is
    // no error and `bShowMsg` asks for it, the closing message with the
    // carrier's summary. False when errors were found.
    bool StartPresentValidationResults(QObject* frmCaller,
                                       const std::shared_ptr<AbfComValidationResults>& ValidationResults,
                                       const std::shared_ptr<AbfComPhase>& ph, const QString& strFile,
                                       bool& bShowMsg);
    // The closing message's summary of the carrier: total, VAT and offer
    // price; "" without price information and for LV kinds 0, 1, 2, 4, 10.
    static QString ValidationZusammenfassung(const AbfComPhase* ph);
    // Prints the results of both lists as a list document, with the
    // carrier data of `ph` above them, and shows it in the viewer. Returns
    // the number of errors of both lists, counted before anything is
    // printed, whatever becomes of the printout; above 0 it is also
    // reported, naming `datei` when given. `Action` 1 or 0 chooses the second head text.
    qint32 PrintValidationResults(const std::shared_ptr<AbfComValidationResults>& ValidationResults,
                                  const AbfComPhase* ph, qint32 Action, const QString& datei = {});
    // The print component of that printout; a new print engine when unset.
    std::function<std::unique_ptr<zk::print::PrintEngine>()> validationDruck;

    // One XHTML text of a phase as RTF and plain text. The text is left as
    // the control took it; a blank text gives two empty outputs and stays.
    // Without a control both outputs are empty.
    void OnHtml2RtfAndPlainAscii(QString& text, XhtmlConverter* control, QString& rtf, QString& ascii);
    // One RTF text as XHTML into `ausgabe`; a failed conversion gives "" and
    // a warning at `stelle` in the validation results.
    void ConvertXHTMLText(const QString& rtf, XhtmlConverter* control, const QString& stelle,
                          QString& ausgabe);
    // The texts of a phase header, from XHTML to RTF (the remark stays)
    // and back to XHTML (with the remark). Nothing for a missing header.
    void ConvertHeaderTexteToRtf(AbfComHeader* header, XhtmlConverter* control);
    void ConvertHeaderTexteToXHTML(AbfComHeader* header, XhtmlConverter* control);

    // The stored measurement row at block `fPtr` as a calculation line, and
    // the calculation whose first row is at `ZAr` (AmblBerechnungszeilen.h);
    // `fehler`, when given, is set after a failed read or formula values
    // outside the value table.
    std::shared_ptr<AbfComBerechnungszeile> GetBerechnungszeile(
        qint32& fPtr, QString& PrF, bool bVarAufloesen, qint16& PAFKanR, qint16& PAFKan, qint32& PAFInd,
        std::shared_ptr<AbfComMengenberechnung>& AbfComMengenberechnung_, QString& RowID, QString& PosBlockID,
        bool* fehler = nullptr);
    std::shared_ptr<AbfComMengenberechnung> GetBerechnungszeilen(qint32 ZAr, bool bVarAufloesen,
                                                                 qint16& PAFKanR, qint16& PAFKan,
                                                                 qint32& PAFInd, bool* fehler = nullptr);

    // ---- Billing (ABFComClsAbrechnung*.cpp) ----
    // The position check of the additional-position check: a message for a
    // position record, or Nothing; unset, no position gets one.
    std::function<std::shared_ptr<AbfComMeldung>(const AbfComPhase* xplv, const GLTyp::LVPosSatz& satz)>
        zusatzPositionsPruefung;
    // Runs the position check over every position of the current project's
    // ".PLV" and gives the engine's validation results with its messages
    // (created when the engine holds none). Throws FillFehler when the
    // ".PLV" cannot be read.
    std::shared_ptr<AbfComValidationResults> CheckZPosInLB();
    // Fills the billing phase `phase` (its header must exist) from the
    // project at `a.ProjektPfad`: service periods, AZ entries, measurement
    // sheets and invoice key data. `ergebnis` becomes the results of the
    // additional-position check with the fill's messages. False, with the
    // cause in `fehler`, when the fill failed; the phase is then incomplete.
    [[nodiscard]] bool FillPhaseFromAR(FillPhaseFromARArgs& a, AbfComPhase& phase,
                                       std::shared_ptr<AbfComValidationResults>& ergebnis,
                                       FillFehler* fehler = nullptr);
    // The measurement sheets of the selection `a` into `blaetter`; false
    // when the project has no sheet record. Line problems go into
    // `ergebnis`; a sheet that cannot be read throws FillFehler.
    bool GetAmbls(const QString& ProjektPfad, const AbrechnungsAuswahl& a, bool VarAufloesen,
                  AbfComValidationResults& ergebnis, AbfComList<AbfComAufmassblatt>& blaetter);
    // Whether line `k` of a sheet's table (lines 1 to `anzahl`) belongs to a
    // pair or row of formula 128 or 129.
    static bool IsFormel128Or129(qint32 k, const QList<GLTyp::FolgeZeile>& zeilen, qint32 anzahl);
    // Writes the current project's billing data as the ONRE `a.strONLVFile`
    // and presents its check. True when the written carrier has no error;
    // False when the run stopped (no phase, an invoice of kind 2, a failed
    // fill or write: nothing is written then, the cause is shown).
    bool ARExport(ARExportArgs& a);
    // Takes the ONRE carrier `strONREFile` into the current project: its
    // service periods and BTC codes into the search tables, each sheet as a
    // new measurement sheet under the first free number at or after its
    // own, with a printed protocol of both numbers. Nothing is written when
    // the carrier's codes differ from the project's or its check finds an
    // error (False). A failure while writing says which sheet, takes the
    // sheets of this run off again and answers False.
    bool ARImport(const QString& strONREFile);

    // ---- Project structure plan (ABFComClsPSP*.cpp) ----
    // The structure-plan object (made on first use; Nothing when it cannot
    // be made). The members below work on the current project's ".WBS".
    AbfComObj* PSPObjekt();
    std::unique_ptr<AbfComObj> AbfComObj_PSP;
    // The plan's elements (code, name) into `SuchArray`, those whose code
    // starts with `Filter` when one is given; the plan, or Nothing.
    std::shared_ptr<AbfComProjektStrukturPlan> GetPSP_Struktur(PSPSuchArray& SuchArray,
                                                               const QString& Filter);
    // The risks, states and TF types (code, name); empty after a failure.
    void GetPSP_Risks(PSPSuchArray& SuchArray);
    void GetPSP_Stati(PSPSuchArray& SuchArray);
    void GetTF_Types(PSPSuchArray& SuchArray);
    // The state of code `key` / the TF type of `number`; a failure or an
    // unknown key gives its status and Nothing.
    AbfComStatus GetPSP_Status(const QString& key, std::shared_ptr<AbfComPSPStatus>& status);
    AbfComStatus GetPSP_TfType(qint32 number, std::shared_ptr<AbfComTFType>& typ);
    // The default PSP codes; their fixed codes when the store has none.
    QString GetDefaultPSPCodeHA();
    QString GetDefaultPSPCodeZA00bis04();
    QString GetDefaultPSPCodeZA05();
    // The PSP code of a cost type, the name of a PSP element; "" when none.
    QString GetPspNummerFromKOA(qint32 KoA);
    QString GetPspBezeichnungFromPSPId(const QString& strPSPID);
    // The handed-through lists: getters give Nothing after a failure;
    // setters answer whether the store was written and show a failure.
    std::shared_ptr<AbfComAbgrenzungsKOAListe> LoadAbgrenzungsKOAListe();
    bool SaveAbgrenzungsKOAListe(const AbfComAbgrenzungsKOAListe& AktivKOA);
    std::shared_ptr<AbfComAufwandAbgrenzungCollection> GetAufwandAbgrenzung();
    bool SetAufwandAbgrenzugn(const AbfComAufwandAbgrenzungCollection& liste);
    std::shared_ptr<AbfComMaterialbestandCollection> GetMaterialbestand();
    bool SetMaterialbestand(const AbfComMaterialbestandCollection& liste);
    std::shared_ptr<AbfComVergabeliste> GetVergabeListe();
    bool SetVergabeListe(const AbfComVergabeliste& Vergabeliste);
    // The cost types of the store at `projekt` (the current one when empty).
    std::shared_ptr<AbfComKostenartenliste> GetKostenartenListe(const QString& projekt = QString());
    bool SetKostenartenListe(const AbfComKostenartenliste& Kostenartenliste);
    qint32 GetGarantierteMengen();
    bool SetGarantierteMengen(qint32 GarantierteMengenOption);
    std::shared_ptr<AbfComProjektStrukturPlanCollection> GetPSPHighestNodeLevel(
        const AbfComProjektStrukturPlanCollection& sammlung, const AbfComPhase& phase);
    // Copies the store `Quelle` to `Ziel` (replacing it); a missing source
    // or a failed copy is shown.
    void CopyWBS(const QString& Quelle, const QString& Ziel);
    // The running invoice number of the project's ".XPLV"; a failure is
    // shown and gives 0, never a number given before.
    qint32 GetFortlaufendeRechnungsnummer();
    bool SetFortlaufendeRechnungsnummer(qint32 number);
    // Writes the performance report of the collection as "<project>.WBS2SAP"
    // and says so; a failure is shown.
    void CreateLeistungsmeldungXmlFile(qint32 SAPId, const AbfComProjektStrukturPlanCollection& sammlung,
                                       const AbfComPhase& phase);
    // No collective LV in this program: always false.
    bool SammelLVA2063() const { return false; }
    // The billing phase of the whole project in `AbfComPhase_` and its
    // performance results (Nothing after a failure).
    void LeistungsmeldungMengenberechnungBerechnung(qint16 AZ, std::shared_ptr<AbfComPhase>& AbfComPhase_,
                                                    std::shared_ptr<AbfComLeistungsmeldungResults>& ergebnis,
                                                    qint16 MgBasisFreieMenge,
                                                    AbfComProjektStrukturPlanCollection& sammlung,
                                                    const QString& WBSPfad, double GlEP1, double GlEP2,
                                                    double GlEP3, double GlEP4);
    std::shared_ptr<AbfComLeistungsmeldungResults> BerechnePSP(const AbfComPhase& phase, qint16 AZ,
                                                               AbfComProjektStrukturPlanCollection& sammlung,
                                                               const QString& WBSPfad, double GlEP1,
                                                               double GlEP2, double GlEP3, double GlEP4);
    // The cost types of the ".PK7" over the plan of every LV group, in five
    // passes (LV quantity, quantities 1 to 4), stored through the library.
    // The ".PLV" is only read; the result quantities that stand in for the
    // positions' own go to `pspDurchgang` in memory. Nothing after a failure.
    std::shared_ptr<AbfComProjektStrukturPlan> RechneKOAproLG(const AbfComLeistungsmeldungResults& ergebnis,
                                                              AbfComProjektStrukturPlanCollection& sammlung);
    // The calculation of one group range per pass: pass, range start and
    // end, the substituted quantities 1 to 4 by record; unset, nothing.
    std::function<void(int durchgang, const QString& von, const QString& bis, const PSPMengen& mengen)>
        pspDurchgang;
    // True while RechneKOAproLG runs.
    bool PSPBerechnungAktiv() const { return pspBerechnungAktiv_; }

    // The codes of the phase's measurement-sheet rows, and of its positions'
    // calculation lines, replaced by the A 2063 numbers of their BTC entries
    // in the project at `ProjektPfad` (BTCCodes.h); false when a file could
    // not be opened.
    [[nodiscard]] bool FillAKZfromBTC(const QString& ProjektPfad, AbfComPhase& phase);
    [[nodiscard]] bool FillMengenberechnungAKZfromBTC(const QString& ProjektPfad, AbfComPhase& phase);

    // Reads the ONLV or ONPR carrier at `strONLBFile` (by its ending, in
    // either case) into a new phase that the engine keeps with its findings,
    // and gives that phase's header. Another ending gives the header of an
    // empty new phase and keeps the findings held. Nothing for a missing
    // file, without an exchange object, or after a failed read (phase and
    // findings cleared, the user told why).
    std::shared_ptr<AbfComHeader> GetA2063Infos(const QString& strONLBFile);
    // Takes the standard service description at `strONLBFile` into the
    // current project's bill of quantities: its entries appended as records
    // with their text and additional-field chains, its pictures, the key
    // data in the header and the phase into the ".XPLV". True only when the
    // carrier had no error and every entry was written; a run that fails
    // part-way takes the records and chains it appended off again and
    // changes neither the header nor the ".XPLV".
    bool LBImport(const QString& strONLBFile);
    // Carries the graphics of a text (`QuellGrafikLinks`, graphics of
    // `QuellHeader`) to the header `ZielHeader`: each one the target header
    // or else the source header holds, and whose picture lies in the
    // document folder of its project, is entered in the target header with
    // its picture and added to `ZielGrafikLinks` (started afresh when
    // `ResetZielGrafikHeader`). A picture is copied only into the current
    // project's document folder, never through a link; a failed copy ends
    // the run with a message, the graphics before it stay entered.
    void ExportGrafiken(const AbfComHeader& QuellHeader, const AbfComList<AbfComGrafik>& QuellGrafikLinks,
                        const QString& QProjekt, AbfComHeader& ZielHeader,
                        AbfComList<AbfComGrafik>& ZielGrafikLinks, const QString& zProjekt,
                        bool ResetZielGrafikHeader);
    // Writes the current project's service description as the ONLB
    // `strONLBFile`: the header from the project's ".XPLV", every entry from
    // its record and chains completed by the ".XPLV"'s entry of that number.
    // Only a bill of quantities of kind 0 in mode 2 is written. The answer
    // of the findings' presentation once the file is written, else False.
    bool LBExport(const QString& strONLBFile);
    // Makes the exchange object of the project's ".XPLV" for the exports;
    // the file library when unset.
    AbfComFabrik xplvFabrik;
    // Takes the unit prices of the service description held (loaded by the
    // import) into the matching positions of the current project's bill of
    // quantities: matched by their number within the description and its
    // identity, split prices into the shares `iIndexEP1` and `iIndexEP2`.
    // Optionally standard positions only (`bOnlyStdPos`) and only where
    // short text and unit agree (`bCheckKtxUndEH`); a position with its
    // price lock is left. The currency and the description's LV data follow
    // once every position is done. Every update and refusal goes into a
    // protocol the user may view. True only when the price pass completed;
    // the description held and its findings are released in every case.
    bool LBPreisImport(const QString& strONLBFile, bool bOnlyStdPos, bool bCheckKtxUndEH, qint16 iIndexEP1,
                       qint16 iIndexEP2);
    // Writes the prices of the current project's bill of quantities into
    // its service description: each entry of the ".XPLV" that a record
    // names takes the record's short text and, for a position, its unit and
    // price shares; the currency and share names follow, the switch of
    // split prices from `bExportPA`, and the phase is written as the ONLB
    // `strONLBFile`. Only a bill of kind 0 in mode 2 is written. The answer
    // of the findings' presentation once written, else False.
    bool LBPreisExport(const QString& strONLBFile, bool bExportPA);
    // Turns the current project's bill of quantities from the B 2063 into
    // the A 2063 form: its texts as new chains of HTML paragraphs (gap
    // markers as gap tags), the standing remarks out of record 41, and its
    // entries into a new ".XPLV". The work is done on copies of the ".PLV"
    // and ".PLT", taken while no other copy has them open; the originals
    // are replaced only when every step succeeded, the mode last. True after
    // a completed conversion; a failure leaves the originals untouched and
    // says why; a bill already in the A 2063 form is refused.
    bool ConvertB2063ToA2063();
    // The print component of the price protocol; a new print engine when unset.
    std::function<std::unique_ptr<zk::print::PrintEngine>()> protokollDruck;

    // The print run's component and legend painter (set by the printing operations).
    std::shared_ptr<QObject> PP;
    std::shared_ptr<QObject> Legende;
    std::unique_ptr<AbfComObj> AbfComObj_;
    std::unique_ptr<AbfComObj> AbfComExObj;
    std::shared_ptr<AbfComPhase> AbfComPhase_;
    std::shared_ptr<AbfComPositionCollection> AbfComPositionCollection_;
    std::shared_ptr<AbfComPosition> AbfComPosition_;
    std::shared_ptr<AbfComValidationResults> AbfComValidationResults_;
    std::shared_ptr<AbfComInternValidationResult> AbfComValidationResult;
    std::unique_ptr<AbfComObj> AbfComObj_XPLV;
    std::shared_ptr<AbfComPhase> AbfComPhase_XPLV;
    std::shared_ptr<QObject> AmblZeilenZusatzfelder;

    // Builds a phase from the bill of quantities at `a.ProjektPfad`: the
    // project's ".XPLV" phase (or a new one) with its header and entries
    // filled from the ".PLV" records and their chains. Nothing when no phase
    // could be made or a block of the fill failed (reported, every file
    // closed again); a partly filled phase never leaves the fill.
    std::shared_ptr<AbfComPhase> FillPhaseFromLV(const FillPhaseFromLVArgs& a);
    // The numbers of the records that the last fill took from the bill of
    // quantities because the project's ".XPLV" phase lacked them.
    const QStringList& AusLVUebernommen() const { return ausLVUebernommen_; }
    // Writes the current project's bill of quantities as the data carrier
    // `a.strONLVFile`: fills the phase, checks it, writes it, and presents
    // the findings. True when the file was written without errors; a file
    // with errors is deleted again.
    bool LVExport(const LVExportArgs& a);
    // The report of additional offer `zAuftNr` over the phase's positions
    // that belong to it (by quantity or price when `preisanteilFlag` is not
    // 0, else by their offer number), shown and confirmed by the user; the
    // phase becomes an additional-offer LV. False when the user answers No.
    bool ZusatzangebotBestaetigen(AbfComPhase& phase, qint16 zAuftNr, qint16 preisanteilFlag);
    // The offer's number and title from the register at `registerKopf` into
    // the phase header; nothing when the register has no such row.
    void ZusatzangebotAngaben(AbfComPhase& phase, qint16 zAuftNr, qint32 registerKopf);
    // The print component of that report; a new print engine when unset.
    std::function<std::unique_ptr<zk::print::PrintEngine>()> berichtDruck;
    // Writes the prices of bidder `BieterNr` (the engine's bidder step) into
    // the phase filled from the bill of quantities at `ProjektPfad`.
    void FillPhaseFromPV(const QString& ProjektPfad, AbfComPhase& phase, qint16 BieterNr);
    // Reads the bidder's data carrier into a new phase in `phase` and prints
    // its validation; true when it holds no error. A missing file or a failed
    // read is reported and gives false (the phase argument then stays unless
    // the read had begun).
    bool PVImportPhase(const QString& strONLVFile, std::shared_ptr<AbfComPhase>& phase);

    // Takes the A 2063 carrier `strONLVFile` into the current project's
    // bill of quantities: without one, the phase `PhaseToImport` the caller
    // built (a collective LV); with `bImportZusatzLV` an additional offer is
    // merged into the existing LV under its own number. The carrier is
    // checked and its findings printed; with no error its header, positions,
    // texts and quantity calculations are written and the phase is kept in
    // the project's ".XPLV". True when the LV was taken over; a run that
    // fails part-way says where, leaves the ".XPLV" as it was and, in a
    // normal import, takes the position records it appended off again.
    bool LVImport(const QString& strONLVFile, bool bImportZusatzLV, XhtmlConverter* OnXHTMLEditConvert,
                  std::shared_ptr<AbfComPhase> PhaseToImport = nullptr);
    // The print component of an additional offer's import list; a new print
    // engine when unset.
    std::function<std::unique_ptr<zk::print::PrintEngine>()> importListeDruck;
    // Takes a new version of an additional offer from the carrier
    // `ONLVFile`: each position of the same offer as the project's position
    // of its number gets the new quantity and first two price components in
    // its record and quantity-version table, the offer's stand in the
    // ".XPLV" phase, and a block in the report when anything changes. A
    // carrier without phase prints its findings and takes nothing over. A
    // failure is reported with the carrier and the cause; the records
    // written before stay and the ".XPLV" is not saved. True when the run
    // went through.
    bool LVVerImport(const QString& ONLVFile);
    // The print component of that report; a new print engine when unset.
    std::function<std::unique_ptr<zk::print::PrintEngine>()> versionDruck;
    // Takes the work sections of `phase`'s header into the project's
    // work-section store (`Abgleich`: reconciled with the stored table).
    void ImportLeistungsteiltabelle(const AbfComPhase& phase, bool Abgleich);
    // The work-section store; empty keeps nothing.
    LeistungsteilSpeicher leistungsteilSpeicher;
    // Takes the conversion periods of `phase`'s header (its conversion
    // groups) into the store's conversion-percentage table after its last
    // used entry. Throws FillFehler (nothing written) when the table or the
    // work-section table has no room or a service period's number is not an
    // Integer.
    void ImportUmrechnungsprozentsaetze(const AbfComPhase& phase);
    // Called by the import when a new measurement sheet's number has passed
    // the check, before its record is inserted (the moment another user may
    // take the same number).
    std::function<void(const QString& nummer)> blattNummerGeprueft;

private:
    void FillKopf(FillLauf& lauf);
    void FillPositionen(FillLauf& lauf);
    // A formatted text of the chain at `kopf` as XHTML; "" without an edit
    // control (nothing is read then).
    QString GetLVText(qint32 kopf, const QString& posNr, FillLauf& lauf,
                      const AbfComPosition* eintrag = nullptr);
    // The position's quantity calculation from its measurement rows.
    void Mengenberechnung(const GLTyp::LVPosSatz& satz, FillLauf& lauf, AbfComPosition& pos);
    // The position checks of the export into the validation results, and
    // the phase's version from the ".PLV" (ABFComClsExport.cpp).
    void LVPositionenPruefen(AbfComPhase& phase, const LVExportArgs& a);
    QStringList ausLVUebernommen_;
    std::vector<LVPruefSatz> lvSaetze_;  // the records of the last fill, from 41

    void classInitialize(const AbfComFabrik& fabrik);
    void classTerminate();
    // A new exchange object for the project's ".XPLV", by `xplvFabrik` or
    // the file library.
    std::unique_ptr<AbfComObj> XplvObjekt(AbfComStatus& status) const;

    EngineSteps schritte_;
    AbfComFabrik fabrik_;  // makes the exchange objects of the fill and export
    std::unique_ptr<AbfComProgressAnzeige> anzeige_;
    qint16 rechnungDruckIsAktiv_ = 0;
    bool pspBerechnungAktiv_ = false;
    QString DefaultPSPCode(const QString& schluessel, const QString& ersatz);
    template <class T>
    std::shared_ptr<T> PSPListe(AbfComStatus (AbfComObj::*holen)(const QString&, std::shared_ptr<T>&),
                                const QString& pfad);
    template <class T>
    bool PSPSpeichern(AbfComStatus (AbfComObj::*setzen)(const QString&, const T&), const T& wert,
                      const QString& was);
};

}  // namespace zk::a2063

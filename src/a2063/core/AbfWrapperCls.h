// One object through which a caller works with a project's exchange phase:
// the project's ".XPLV" opened, loaded, saved and closed, entries of its
// position list added, removed and renumbered, and a phase filled from the
// project's bill-of-quantities files by an exchange engine of its own.
//
// Every operation acts only while the current bill of quantities is in the
// A 2063 mode (gLVModus 2); in any other mode it returns at once, the
// Boolean ones with True. Failures of the library are reported here (the
// file held by another program as a warning with the library's words,
// anything else through the common error report) and drop the open file
// and the phase.
#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "a2063/core/ABFComCls.h"

class QObject;

namespace zk::a2063 {

class AbfWrapperCls {
public:
    explicit AbfWrapperCls(AbfComFabrik fabrik = StandardFabrik(),
                           EngineSteps schritte = EngineSteps::standard());
    ~AbfWrapperCls();
    AbfWrapperCls(const AbfWrapperCls&) = delete;
    AbfWrapperCls& operator=(const AbfWrapperCls&) = delete;

    // Opens `FileName` & ".XPLV" and loads its phase; the phase's kind
    // follows the project's mark (record 2 position 170: "0" gives 0, any
    // other 3). False after a failure (reported; file and phase dropped).
    bool OpenAbf(const QString& FileName, qint32 FileAccess, qint32 FileShare);
    void CloseAbf();
    // Reopens the file of an existing exchange object; nothing is loaded.
    AbfComStatus XPlvOpen(const QString& FileName, qint32 FileAccess, qint32 FileShare);
    AbfComStatus XPlvClose();
    // Reload and save of the phase held; nothing without one.
    void LoadAbf();
    void SaveAbf();

    // A new entry of kind `SaA` ("HG" ... "--", "" a position); a number
    // the list holds already is left as it is.
    void AddPosition(const QString& PosNr, const QString& SaA);
    void RemovePosition(const QString& PosNr);
    // A number the list lacks is reported and changes nothing.
    void RenamePosition(const QString& PosNrAlt, const QString& PosNrNeu);

    // The phase filled from the bill of quantities of `Proj` (the current
    // project when empty) by a new engine; its LV kind is read from that
    // project's own ".PLV". False after a failure (reported).
    bool FillPhase(qint16 MengenBasis, const QString& Proj, qint16 bMengenExport, qint16 bUseVariantenPreise,
                   qint16 ExportAsNormalPos, qint16 ZAuftNr, qint16 RechnungDruckIsAktiv);

    std::shared_ptr<AbfComPhase> Phase() const { return phase_; }
    void Phase(std::shared_ptr<AbfComPhase> phase) { phase_ = std::move(phase); }
    void PP(std::shared_ptr<QObject> pp) { pp_ = std::move(pp); }
    std::shared_ptr<QObject> PP() const { return pp_; }
    void GarantierteMenge(qint16 wert) { garantierteMenge_ = wert; }
    // The number of VAT lines and whether sub-groups carry surcharges; the
    // caller must hold a phase with a header.
    qint16 USTAnz() const;
    bool UGsHasZuNa() const;
    // The billing quantities of the current project: the phase filled with
    // the billing data of the selection that record 5 of the ".PLV" on
    // `LVKan` holds, its findings checked (a failure shows them and ends a
    // running print through `laufenderDruckBeenden`), the surcharges of
    // record 8 taken over, and the quantities computed in this process or
    // through a second exchange object (`UseBigData`); the percentage proof
    // (`PP2ProzNachweis` 1 or more) computes nothing. `PAFKan`/`PAFInd` come
    // back with the reopened ".PAF". True when the run failed, also when no
    // phase could be filled.
    bool ARMassenRechen(qint16& MengenBasis, qint16& LVKan, qint16& PAFKan, qint32& PAFInd,
                        qint32& AmblZeilenArt, qint16& UsePreisGleitung, qint32& amblUmfang,
                        qint16& PP2ProzNachweis, qint16& UseBigData, qint16& RechnungsdruckAktiv);
    // Ends the print that asked for the quantities; unset, nothing.
    std::function<void()> laufenderDruckBeenden;
    // The engine of the last fill (Nothing before the first).
    ABFComCls* ABFCom() const { return abfCom_.get(); }

private:
    // Reports a failure of the operation `operation`.
    void GlobalErrorMessage(const AbfComStatus& s, const char* operation) const;
    void verwerfen();

    AbfComFabrik fabrik_;
    EngineSteps schritte_;
    std::unique_ptr<AbfComObj> abfComObj_;
    std::shared_ptr<AbfComPhase> phase_;
    std::unique_ptr<ABFComCls> abfCom_;
    std::shared_ptr<QObject> pp_;
    qint16 garantierteMenge_ = 0;
};

}  // namespace zk::a2063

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

#include <functional>
#include <memory>

#include <QString>

#include "a2063/core/AmblBerechnungszeilen.h"
#include "a2063/core/EngineSteps.h"
#include "a2063/core/XhtmlConverter.h"
#include "a2063/core/Zusatzangebote.h"
#include "a2063/library/AbfComObj.h"

class QObject;

namespace zk::a2063 {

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

    // The codes of the phase's measurement-sheet rows, and of its positions'
    // calculation lines, replaced by the A 2063 numbers of their BTC entries
    // in the project at `ProjektPfad` (BTCCodes.h); false when a file could
    // not be opened.
    [[nodiscard]] bool FillAKZfromBTC(const QString& ProjektPfad, AbfComPhase& phase);
    [[nodiscard]] bool FillMengenberechnungAKZfromBTC(const QString& ProjektPfad, AbfComPhase& phase);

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

private:
    void classInitialize(const AbfComFabrik& fabrik);
    void classTerminate();

    EngineSteps schritte_;
    std::unique_ptr<AbfComProgressAnzeige> anzeige_;
    qint16 rechnungDruckIsAktiv_ = 0;
};

}  // namespace zk::a2063

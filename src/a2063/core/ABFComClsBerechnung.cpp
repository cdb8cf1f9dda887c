// The engine's calculation lines of stored measurement rows and the BTC
// codes of its phase's lines. The row
// additional-field store is never supplied in this program, so the row
// identifiers stay empty.
#include "a2063/core/ABFComCls.h"

#include "a2063/core/BTCCodes.h"

namespace zk::a2063 {

std::shared_ptr<AbfComBerechnungszeile> ABFComCls::GetBerechnungszeile(
    qint32& fPtr, QString& PrF, bool bVarAufloesen, qint16& PAFKanR, qint16& PAFKan, qint32& PAFInd,
    std::shared_ptr<AbfComMengenberechnung>& AbfComMengenberechnung_, QString& RowID, QString& PosBlockID,
    bool* fehler) {
    (void)RowID;
    (void)PosBlockID;
    PafKanaele paf{PAFKanR, PAFKan, PAFInd};
    auto l = BerechnungszeileLesen(fPtr, PrF, bVarAufloesen, paf, AbfComMengenberechnung_, fehler);
    PAFInd = paf.ind;
    return l;
}

std::shared_ptr<AbfComMengenberechnung> ABFComCls::GetBerechnungszeilen(qint32 ZAr, bool bVarAufloesen,
                                                                        qint16& PAFKanR, qint16& PAFKan,
                                                                        qint32& PAFInd, bool* fehler) {
    PafKanaele paf{PAFKanR, PAFKan, PAFInd};
    auto m = BerechnungszeilenLesen(ZAr, bVarAufloesen, paf, fehler);
    PAFInd = paf.ind;
    return m;
}

bool ABFComCls::FillAKZfromBTC(const QString& ProjektPfad, AbfComPhase& phase) {
    return BTCCodesDerAufmassblaetter(ProjektPfad, phase);
}

bool ABFComCls::FillMengenberechnungAKZfromBTC(const QString& ProjektPfad, AbfComPhase& phase) {
    return BTCCodesDerMengenberechnungen(ProjektPfad, phase);
}

}  // namespace zk::a2063

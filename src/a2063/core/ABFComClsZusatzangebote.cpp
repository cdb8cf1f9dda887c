// ABFComCls: the LV kind of its phase and the project's additional offers.
#include <vector>

#include <QFileInfo>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/Zusatzangebote.h"
#include "base/diag/Trace.h"

namespace zk::a2063 {

namespace ABFComClsZusatzangeboteDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kKlasse = 4;

bool LVVorhanden(const QString& projekt) {
    return !projekt.trimmed().isEmpty() && QFileInfo(LVDatei(projekt, QStringLiteral(".PLV"))).isFile();
}

}  // namespace ABFComClsZusatzangeboteDetail

qint32 ABFComCls::GetA2063LVArt() const {
    namespace D = ABFComClsZusatzangeboteDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("GetA2063LVArt"), D::kKlasse);
    const qint32 art = AbfComPhase_ ? AbfComPhase_->PhasenArt : 2;
    BIBModul01::Trace1(D::kModul, QStringLiteral("GetA2063LVArt = {1}"), art, D::kKlasse);
    return art;
}

qint16 ABFComCls::GetLastZusatzangebotsNr(const QString& strProjekt) const {
    namespace D = ABFComClsZusatzangeboteDetail;
    if (!D::LVVorhanden(strProjekt)) return 0;
    std::vector<Zusatzangebot> zeilen;
    if (!ZusatzangeboteLesen(strProjekt, ZusatzangeboteKopf(strProjekt), zeilen)) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("GetLastZusatzangebotsNr {1}: chain not read"),
                           strProjekt, 1);
        return 0;
    }
    return qint16(zeilen.size());
}

void ABFComCls::FillComboZusatzangebote(const QString& strProjekt, AuswahlListe& combo) const {
    namespace D = ABFComClsZusatzangeboteDetail;
    if (!D::LVVorhanden(strProjekt)) return;
    qint32 kopf = ZusatzangeboteKopf(strProjekt);
    std::vector<Zusatzangebot> zeilen;
    if (!schritte_.zusatzangebote || !schritte_.zusatzangebote(1, strProjekt, zeilen, kopf)) zeilen.clear();
    if (zeilen.empty()) {
        combo.setEnabled(false);
        return;
    }
    for (const Zusatzangebot& z : zeilen)
        if (z.nummer > 0) combo.addItem(ZusatzangebotText(z));
    combo.setCurrentIndex(combo.count() - 1);
}

}  // namespace zk::a2063

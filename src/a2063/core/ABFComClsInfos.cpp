// The header of an ONLV or ONPR data carrier read without importing it: the
// carrier is loaded into a new phase, which the engine keeps with its
// findings for their presentation.
#include <QFileInfo>

#include "a2063/core/ABFComCls.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

namespace zk::a2063 {

namespace ABFComClsInfosDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

}  // namespace ABFComClsInfosDetail

// Returns null after a message when the file is missing, when there is no exchange object, or when
// the loader reports an error. The first two exits come before any member is touched, so the phase
// and findings of an earlier call stay; the third clears both.
std::shared_ptr<AbfComHeader> ABFComCls::GetA2063Infos(const QString& strONLBFile) {
    namespace D = ABFComClsInfosDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("GetA2063Infos"), D::kDetail);
    if (!QFileInfo(strONLBFile).isFile()) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("File Not Exist({1})"), strONLBFile, D::kDetail);
        zk::MsgBox(AppHelper::FillPlaceholders(Txt(46445), {strONLBFile}), MsgStyle::vbCritical, Txt(1110));
        return nullptr;
    }
    if (!AbfComObj_) {
        BIBModul01::Trace(D::kModul, QStringLiteral("AbfComObj Is Nothing"), D::kDetail);
        zk::MsgBox(Txt(46590), MsgStyle::vbCritical, Txt(1110));
        return nullptr;
    }
    auto phase = std::make_shared<AbfComPhase>();
    // The member shares ownership of the phase with the local pointer, so the phase outlives this
    // call.
    AbfComPhase_ = phase;
    // Upper-casing makes "bau.onlv" end in "ONLV"; the last four characters alone choose the
    // loader.
    const QString art = strONLBFile.toUpper().right(4);
    AbfComStatus status;
    std::shared_ptr<AbfComValidationResults> ergebnis;
    bool geladen = false;
    if (art == u"ONLV") {
        status = AbfComObj_->OnlvLoad(*phase, strONLBFile, ergebnis);
        geladen = true;
    } else if (art == u"ONPR") {
        status = AbfComObj_->OnprLoad(*phase, strONLBFile, ergebnis);
        geladen = true;
    }
    if (!status.ok()) {
        BIBModul01::Trace3(D::kModul, QStringLiteral("Fehler {1} - {2}, {3}"), status.nummer,
                           status.beschreibung, D::kModul, 1);
        const QString text = Txt(46450) + QStringLiteral("\n") + Txt(1110) + QStringLiteral(": {2} - {3}");
        zk::MsgBox(AppHelper::FillPlaceholders(text, {strONLBFile, status.nummer, status.beschreibung}),
                   MsgStyle::vbCritical, Txt(1110));
        // A failed load must not leave a partly filled phase, or findings from an earlier carrier,
        // in the engine.
        AbfComValidationResults_.reset();
        AbfComPhase_.reset();
        return nullptr;
    }
    // Only a loader fills ergebnis; without one it is still null, and the member is not
    // overwritten with it here.
    if (geladen) AbfComValidationResults_ = ergebnis;
    return phase->Header;
}

}  // namespace zk::a2063

// Creation and release of the exchange engine.
#include <QDir>
#include <QObject>
#include <QVariantList>

#include "a2063/core/ABFComCls.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "base/core/AppHelper.h"
#include "base/core/Paths.h"
#include "base/core/ProcessWide.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

namespace zk::a2063 {

namespace ABFComClsFrameDetail {

// Sets up the exchange engine object when an ABFComCls is constructed and takes it down in the
// destructor. A factory supplied by the caller creates the engine, and its outcome travels in an
// AbfComStatus. Failure raises no exception: it is traced and shown to the user, and the object
// lives on with AbfComObj_ null, so code using the engine must test that pointer first. Teardown
// closes an engine's exchange file before destroying the engine.
const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

// Closes `obj`'s exchange file; a failure is traced, since release goes on.
void SchliessenUndFreigeben(std::unique_ptr<AbfComObj>& obj, const char* name) {
    // After a failed start there is no engine, so teardown passes a null pointer here.
    if (!obj) return;
    const AbfComStatus s = obj->XPlvClose();
    if (!s.ok())
        BIBModul01::Trace3(kModul,
                           QStringLiteral("%1.XPlvClose: Fehler {1} - {2}, {3}").arg(QLatin1String(name)),
                           s.nummer, s.beschreibung, kModul, 1);
    obj.reset();
}

}  // namespace ABFComClsFrameDetail

AbfComFabrik StandardFabrik() {
    return [](AbfComStatus&) -> std::unique_ptr<AbfComObj> { return std::make_unique<XmlExchangeLibrary>(); };
}

// The parameter has been moved from by the time the body runs, so the member fabrik_ is passed on.
ABFComCls::ABFComCls(AbfComFabrik fabrik, EngineSteps schritte)
    : schritte_(std::move(schritte)), fabrik_(std::move(fabrik)) {
    classInitialize(fabrik_);
}

ABFComCls::~ABFComCls() { classTerminate(); }

// Without an xplvFabrik this falls back to the standard library, not to the factory given to the
// constructor.
std::unique_ptr<AbfComObj> ABFComCls::XplvObjekt(AbfComStatus& status) const {
    return xplvFabrik ? xplvFabrik(status) : StandardFabrik()(status);
}

void ABFComCls::classInitialize(const AbfComFabrik& fabrik) {
    using namespace ABFComClsFrameDetail;
    BIBModul01::Trace(kModul, QStringLiteral("ABFComCls: Class_Initialize"), kDetail);
    AbfComStatus status;
    AbfComObj_ = fabrik ? fabrik(status) : nullptr;
    // A factory may return null yet leave the status ok; turning that into an error lets one
    // branch below handle both cases.
    if (!AbfComObj_ && status.ok())
        status = AbfComStatus::fehler(kFehlerAllgemein, QStringLiteral("Das Austauschobjekt fehlt."));
    if (!status.ok()) {
        // Drops even an engine that was returned together with an error status.
        AbfComObj_.reset();
        AbfComPhase_.reset();
        AbfComPositionCollection_.reset();
        AbfComPosition_.reset();
        BIBModul01::Trace3(kModul, QStringLiteral("Fehler {1} - {2}, {3}"), status.nummer,
                           status.beschreibung, kModul, kDetail);
        const QString prompt = Txt(17205) + QStringLiteral("\n") + Txt(1110) + QStringLiteral(": {1} - {2}");
        zk::MsgBox(AppHelper::FillPlaceholders(prompt, {status.nummer, status.beschreibung}),
                   MsgStyle::vbCritical, Txt(1110));
        return;
    }
    if (const auto& neu = zk::ProcessWide<AbfComAnzeigeFabrik>::get().neu) anzeige_ = neu();
    // The progress gets only a raw pointer, null when no display factory is registered; anzeige_
    // keeps ownership.
    AbfComObj_->Progress().setAnzeige(anzeige_.get());
    AbfComPositionCollection_ = std::make_shared<AbfComPositionCollection>();
    AbfComPosition_ = std::make_shared<AbfComPosition>();
    // One level only; an existing folder or a missing document folder goes unnoticed.
    // Without a project there is no document folder, and the bare folder name
    // would land in the working directory.
    if (!BIBModul01::DokuOrdnerName().isEmpty()) QDir().mkdir(BIBModul01::LVImagesPfad());
    BIBModul01::Trace(kModul, QStringLiteral("~ABFComCls: Class_Initialize"), kDetail);
}

void ABFComCls::classTerminate() {
    using namespace ABFComClsFrameDetail;
    PP.reset();
    Legende.reset();
    SchliessenUndFreigeben(AbfComObj_, "AbfComObj");
    AbfComPhase_.reset();
    AbfComPositionCollection_.reset();
    AbfComPosition_.reset();
    AbfComValidationResults_.reset();
    if (AbfComObj_XPLV) {
        SchliessenUndFreigeben(AbfComObj_XPLV, "AbfComObj_XPLV");
        AbfComPhase_XPLV.reset();
    }
    // Comes after the engines' release, because AbfComObj_'s progress was handed this pointer.
    anzeige_.reset();
}

}  // namespace zk::a2063

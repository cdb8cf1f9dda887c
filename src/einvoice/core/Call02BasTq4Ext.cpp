#include "einvoice/core/Call02BasTq4Ext.h"

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"

namespace Call02BasTq4ExtDetail {

constexpr long kKeinProjekt = 91;  // object variable not set

}  // namespace Call02BasTq4ExtDetail

namespace Call02Bas {

Tq4ExtObjekt InitTq4Ext() {
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.isEmpty()) {
        BIBModul01::Trace2(QStringLiteral("Call02Bas"), QStringLiteral("Error: {1} - {2}"),
                           QVariant::fromValue(Call02BasTq4ExtDetail::kKeinProjekt), zk::Txt(96502), 1);
        return {nullptr, zk::AppHelper::FillPlaceholders(zk::Txt(96504), {zk::Txt(96502)})};
    }
    return {std::make_unique<Tq4Ext>(projekt), QString()};
}

}  // namespace Call02Bas

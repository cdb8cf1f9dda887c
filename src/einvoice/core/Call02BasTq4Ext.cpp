#include "einvoice/core/Call02BasTq4Ext.h"

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"

namespace Call02BasTq4ExtDetail {

constexpr long kKeinProjekt = 91;  // object variable not set

}  // namespace Call02BasTq4ExtDetail

namespace Call02Bas {

std::unique_ptr<Tq4Ext> InitTq4Ext() {
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.isEmpty()) {
        BIBModul01::Trace2(QStringLiteral("Call02Bas"), QStringLiteral("Error: {1} - {2}"),
                           QVariant::fromValue(Call02BasTq4ExtDetail::kKeinProjekt), zk::Txt(96502), 1);
        // Said, not only traced: the user would take the e-invoice for made.
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(96504), {zk::Txt(96502)}),
                   zk::MsgStyle::vbExclamation, zk::Txt(96501));
        return nullptr;
    }
    return std::make_unique<Tq4Ext>(projekt);
}

}  // namespace Call02Bas

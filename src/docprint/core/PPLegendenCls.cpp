/*
 * Ties legend painting to a print engine's page events. SetPPReferenz registers one handler for
 * page ends and one for new pages; both do nothing while gLegende is empty or no engine is set,
 * and both refresh kontext_ from the process values before they paint. The page end also offers
 * LegendPageEnd a painter found by the legend's name.
 */
#include "docprint/core/PPLegendenCls.h"

#include <QVariant>

#include "base/core/PrintSettings.h"
#include "documents/core/Platzhalter.h"
#include "legends/core/EngineLegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendFrame.h"
#include "printengine/core/PrintEngine.h"

PPLegendenCls::~PPLegendenCls() {
    zk::PrintSettings& s = zk::printSettings();
    s.gLegende.clear();
    s.gLegendeWerte.fill(QVariant());
}

void PPLegendenCls::SetPPReferenz(zk::print::PrintEngine& pp) {
    pp_ = &pp;
    // The handlers hold this object's address, so the engine must not start or end a page once the
    // painter is destroyed.
    pp.AddNewPageHandler([this](int seitenArt) { PP_NewPage(seitenArt); });
    pp.AddEndPageHandler([this](int seitenArt) { PP_EndPage(seitenArt); });
}

void PPLegendenCls::PP_EndPage(int seitenArt) {
    const QString legende = zk::printSettings().gLegende;
    if (legende.isEmpty() || !pp_) return;
    zk::print::PrintEngine& pp = *pp_;
    zk::legends::EngineLegendCanvas canvas(pp);
    zk::legends::LegendContext& ctx = kontext_;
    ctx.RefreshFromProcess();
    zk::legends::LegendFrameSteps steps;
    steps.ownPainter = [&](zk::legends::LegendCanvas&) {
        if (const auto* maler = zk::docprint::LegendenMaler::current().find(legende)) {
            (*maler)(pp, seitenArt);
            return true;
        }
        if (auto* eigene = EigeneLegende(legende)) {
            eigene(pp, seitenArt);
            return true;
        }
        // False reports that neither the registered painters nor the list legends know the name.
        return false;
    };
    steps.afterLegLV = [] { modZk4_01::Platzhalter06(QVariant(2), QVariant()); };
    ctx.legendText = LegendenText;
    ctx.amblStandFuss = AmblStandFuß;
    ctx.amblNrSeite1 = AmblNrSeite1;
    zk::legends::LegendPageEnd(canvas, ctx, seitenArt, steps);
    // Copied back so that LegendText() gives the text of the latest page end.
    LegendenText = ctx.legendText;
}

void PPLegendenCls::PP_NewPage(int seitenArt) {
    if (zk::printSettings().gLegende.isEmpty() || !pp_) return;
    zk::legends::EngineLegendCanvas canvas(*pp_);
    kontext_.RefreshFromProcess();
    zk::legends::LegendNewPage(canvas, kontext_, seitenArt);
}

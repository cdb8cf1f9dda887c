#include "docprint/core/PPLegendenCls.h"

#include "base/core/PrintSettings.h"
#include "printengine/core/PrintEngine.h"

PPLegendenCls::~PPLegendenCls() {
    zk::PrintSettings& s = zk::printSettings();
    s.gLegende.clear();
    s.gLegendeWerte.fill(QVariant());
}

void PPLegendenCls::SetPPReferenz(zk::print::PrintEngine& pp) {
    pp_ = &pp;
    pp.AddEndPageHandler([this](int seitenArt) { PP_EndPage(seitenArt); });
}

void PPLegendenCls::PP_EndPage(int seitenArt) {
    const QString& legende = zk::printSettings().gLegende;
    if (legende.isEmpty() || !pp_) return;
    if (const auto* maler = zk::docprint::LegendenMaler::current().find(legende))
        (*maler)(*pp_, seitenArt);
    else if (auto* eigene = EigeneLegende(legende))
        eigene(*pp_, seitenArt);
}

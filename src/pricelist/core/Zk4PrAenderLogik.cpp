/*
 * Reads the price format from the current project at each call, so prices follow whichever list's
 * decimals are set at that moment.
 */
#include "pricelist/core/Zk4PrAenderLogik.h"

#include "base/core/CurrentProject.h"
#include "ui/core/InputMaskRules.h"

namespace Zk4PrAenderLogik {

QString ArtikelText(const QString& artNr, const QString& artBez) {
    return artNr + QStringLiteral("  ") + artBez;
}

QString PreisFormat() { return zk::currentProject().gFmtPreisLeer; }

QString PreisText(double preis) { return InputMaskRules::FormatZahl(preis, PreisFormat()); }

}  // namespace Zk4PrAenderLogik

/*
 * Builds number format texts from decimal counts and stores them in the current project and the
 * number settings. ZahlenFormat() makes the plain format, ZahlenFormatLeer() derives the
 * zero-blank one from it, and G_InitZahlenFormate() applies both to the shared settings. The
 * stored formats are plain copies, so it must run again after a count changes.
 */
#include "base/core/NumberFormats.h"

#include <algorithm>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"

namespace BIBModul01 {

QString ZahlenFormat(int nk, bool immerPunkt) {
    QString format = QStringLiteral("#,0");
    // A count of 2 gives "#,0.00"; 0 gives "#,0", or "#,0." with immerPunkt. A negative count adds
    // no zeros.
    if (nk > 0 || immerPunkt) format += u'.' + QString(std::max(nk, 0), u'0');
    return format;
}

QString ZahlenFormatLeer(const QString& format) { return format + QStringLiteral(";;\\ \\"); }

void G_InitZahlenFormate() {
    zk::currentProject().gFmtBetrag = ZahlenFormat(zk::currentProject().gProjNk);
    zk::currentProject().gFmtBetragLeer = ZahlenFormatLeer(zk::currentProject().gFmtBetrag);
    zk::currentProject().gFmtPreis = ZahlenFormat(zk::currentProject().gPrLiNk, true);
    zk::currentProject().gFmtPreisLeer = ZahlenFormatLeer(zk::currentProject().gFmtPreis);
    zk::numberSettings().gFmtLVBetrag = ZahlenFormat(zk::numberSettings().gLVStdNk);
    zk::numberSettings().gFmtLVBetragLeer = ZahlenFormatLeer(zk::numberSettings().gFmtLVBetrag);
    zk::numberSettings().gFmtLVPreisLeer = zk::numberSettings().gFmtLVBetragLeer;
    zk::numberSettings().gFmtLVZusatzLeer =
        ZahlenFormatLeer(ZahlenFormat(zk::numberSettings().gLVPosNk, true));
    zk::numberSettings().gFmtK7Leer = ZahlenFormatLeer(ZahlenFormat(zk::numberSettings().gLVAbrNk, true));
    zk::numberSettings().gFmtLVRechenLeer =
        ZahlenFormatLeer(ZahlenFormat(zk::numberSettings().gLVRechenNk, true));
    zk::numberSettings().gFmtLVNkZusatzLeer =
        ZahlenFormatLeer(ZahlenFormat(zk::numberSettings().gLVNkZusatz, true));
}

}  // namespace BIBModul01

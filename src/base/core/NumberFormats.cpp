#include "base/core/NumberFormats.h"

#include <algorithm>

#include "base/core/Session.h"

namespace BIBModul01 {

QString ZahlenFormat(int nk, bool immerPunkt) {
    QString format = QStringLiteral("#,0");
    if (nk > 0 || immerPunkt) format += u'.' + QString(std::max(nk, 0), u'0');
    return format;
}

QString ZahlenFormatLeer(const QString& format) { return format + QStringLiteral(";;\\ \\"); }

void G_InitZahlenFormate() {
    zk::Session& s = zk::session();
    s.gFmtBetrag = ZahlenFormat(s.gProjNk);
    s.gFmtBetragLeer = ZahlenFormatLeer(s.gFmtBetrag);
    s.gFmtPreis = ZahlenFormat(s.gPrLiNk, true);
    s.gFmtPreisLeer = ZahlenFormatLeer(s.gFmtPreis);
    s.gFmtLVBetrag = ZahlenFormat(s.gLVStdNk);
    s.gFmtLVBetragLeer = ZahlenFormatLeer(s.gFmtLVBetrag);
    s.gFmtLVPreisLeer = s.gFmtLVBetragLeer;
    s.gFmtLVZusatzLeer = ZahlenFormatLeer(ZahlenFormat(s.gLVPosNk, true));
    s.gFmtK7Leer = ZahlenFormatLeer(ZahlenFormat(s.gLVAbrNk, true));
    s.gFmtLVRechenLeer = ZahlenFormatLeer(ZahlenFormat(s.gLVRechenNk, true));
    s.gFmtLVNkZusatzLeer = ZahlenFormatLeer(ZahlenFormat(s.gLVNkZusatz, true));
}

}  // namespace BIBModul01

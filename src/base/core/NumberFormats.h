// The display formats of amounts, prices and the bill of quantities' values.
//
// A format is "#,0" (thousands grouped, no decimals) or "#,0." and one "0" per
// decimal place; its zero-blank twin appends ";;\ \" so that 0 shows blank.
#pragma once

#include <QString>

namespace BIBModul01 {

// "#,0" followed, when `nk` is above 0 or `immerPunkt` is set, by "." and `nk` zeros.
QString ZahlenFormat(int nk, bool immerPunkt = false);
// The zero-blank twin of a format.
QString ZahlenFormatLeer(const QString& format);

// Builds the session's formats from its decimal counts, after a bill of
// quantities' header has been read:
//   gFmtBetrag, gFmtBetragLeer       gProjNk      "#,0" and "." with the zeros when above 0
//   gFmtPreis, gFmtPreisLeer         gPrLiNk      "#,0." and the zeros
//   gFmtLVBetrag, gFmtLVBetragLeer,
//   gFmtLVPreisLeer                  gLVStdNk     as gFmtBetrag
//   gFmtLVZusatzLeer                 gLVPosNk     "#,0." and the zeros
//   gFmtK7Leer                       gLVAbrNk     "#,0." and the zeros
//   gFmtLVRechenLeer                 gLVRechenNk  "#,0." and the zeros
//   gFmtLVNkZusatzLeer               gLVNkZusatz  "#,0." and the zeros
void G_InitZahlenFormate();

}  // namespace BIBModul01

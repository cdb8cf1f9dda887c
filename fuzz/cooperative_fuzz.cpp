// Fuzz target of the building cooperative's price-maintenance reader.
//
// Any bytes are read as a price-maintenance file, in both price modes. The
// reader ends after one pass (never a crash or a hang); a damaged file gives
// a message and no article; every article it gives comes from a line of the
// file, has an 8-character number, at most 40 characters of text, a price
// above 0.001 in size, and no two articles in a row share a number.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>

#include "pricelist/core/BGDatei.h"

namespace CooperativeFuzzDetail {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "cooperative_fuzz: %s\n", what);
    std::abort();
}

void Check(const QByteArray& bytes, bool netto) {
    namespace P = zk::pricelist;
    const P::BGDateiInhalt in = P::BGDateiLesen(bytes, netto);
    if (!in.fehler.isEmpty() || in.formatFalsch) {
        if (!in.artikel.isEmpty()) Fail("articles from a refused file");
        if (!in.fehler.isEmpty() && in.formatFalsch) Fail("both refusals at once");
        return;
    }
    int vorige = 0;
    for (int i = 0; i < in.artikel.size(); ++i) {
        const P::BGArtikel& a = in.artikel.at(i);
        if (a.zeile <= vorige || a.zeile > in.zeilen) Fail("article outside the file's lines");
        vorige = a.zeile;
        if (a.artNr.size() != 8) Fail("number not 8 characters");
        if (a.text.size() > 40) Fail("text beyond 40 characters");
        if (a.eh.size() != 2) Fail("unit not 2 characters");
        if (!std::isfinite(a.preis) || !(std::fabs(a.preis) > 0.001)) Fail("no price");
        if (i > 0 && in.artikel.at(i - 1).artNr == a.artNr) Fail("a number repeated");
    }
}

}  // namespace CooperativeFuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CooperativeFuzzDetail::Check(bytes, false);
    CooperativeFuzzDetail::Check(bytes, true);
    return 0;
}

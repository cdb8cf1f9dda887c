// Fuzz target of the bill-of-quantities data-carrier reader.
//
// Any bytes are read as a carrier for a quote and for an invoice: the reader
// ends after one pass (never a crash or a hang) with at most 999 rows, the
// last of them the grand-total row, and nothing but refusals without rows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArrayView>

#include "documents/core/B2063Leser.h"

namespace CarrierFuzzDetail {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "carrier_fuzz: %s\n", what);
    std::abort();
}

void Check(const B2063Leser::Ergebnis& e) {
    using S = B2063Leser::Ergebnis::Status;
    if (e.zeilen.size() > 999) Fail("more than 999 rows");
    if (e.status != S::Gelesen) {
        if (!e.zeilen.isEmpty()) Fail("rows after a refusal");
        return;
    }
    if (e.zeilen.isEmpty() || e.zeilen.last().pos.ZTyp != QStringLiteral("SG")) Fail("no closing row");
    for (const B2063Leser::Zeile& z : e.zeilen) {
        if (z.pos.ArtNr.size() > 15 || z.pos.ArtBez.size() > 43 || z.pos.EH.size() > 4)
            Fail("field too wide");
        if (!z.langtext.isEmpty() && !z.langtext.endsWith(QStringLiteral("\r\n")))
            Fail("long-text line open");
    }
}

}  // namespace CarrierFuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CarrierFuzzDetail::Check(B2063Leser::Lesen(bytes, true));
    CarrierFuzzDetail::Check(B2063Leser::Lesen(bytes, false));
    return 0;
}

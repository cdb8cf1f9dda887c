// The invoice header at two desks of one user and a run that marks it for
// dunning, each desk saving in between and then with Ok
// (KopfZweiPlaetzeFaelle.h).
#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "documents/core/tests/KopfZweiPlaetzeFaelle.h"
#include "invoices/core/tests/RechnungsKopfTestSupport.h"

namespace RechnungsKopfZweiPlaetzeTestDetail {

using KopfZweiPlaetzeFaelle::Box;

struct Rechnung {
    using Basis = RechnungsKopfTest::Projekt;
    using Fenster = RechnungsKopfTest::Fenster;
    using L = RechnungsKopfLogik;
    static constexpr qint16 kArt = modZk4_01::DokumentArt::Rechnung;
    static constexpr qint32 kSatz = RechnungsKopfTest::kSatz0002;
    static constexpr const char* kNummer = "0002";
    static constexpr Box kFelder[3] = {{L::ImTit, "Tit"}, {L::ImZei, "Zei"}, {L::ImOrt, "Ort"}};
    static constexpr const char* kLaufFeld = "ManMa";
    static QByteArray LaufWert() { return zk::MKI(-1); }
    static L::Gespeichert zwischendurch(Fenster& f) { return f.zwischendurch(); }
    static L::Gespeichert ok(Fenster& f) { return f.ok(); }
};

}  // namespace RechnungsKopfZweiPlaetzeTestDetail

namespace KopfZweiPlaetzeFaelle {
INSTANTIATE_TYPED_TEST_SUITE_P(Rechnung, KopfZweiPlaetze, RechnungsKopfZweiPlaetzeTestDetail::Rechnung);
}  // namespace KopfZweiPlaetzeFaelle

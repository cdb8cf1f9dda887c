// The purchase-order header at two desks of one user and a run that sets
// its status, each desk saving in between and then with Ok
// (KopfZweiPlaetzeFaelle.h).
#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "documents/core/tests/KopfZweiPlaetzeFaelle.h"
#include "purchaseorders/core/tests/BestKopfTestSupport.h"

namespace BestKopfZweiPlaetzeTestDetail {

using KopfZweiPlaetzeFaelle::Box;

struct Bestellung {
    using Basis = BestKopfTest::Projekt;
    using Fenster = BestKopfTest::Fenster;
    using L = Zk4BestKopfLogik;
    static constexpr qint16 kArt = modZk4_01::DokumentArt::Bestellung;
    static constexpr qint32 kSatz = BestKopfTest::kSatzB002;
    static constexpr const char* kNummer = "B-002";
    static constexpr Box kFelder[3] = {{0, "Tit"}, {1, "Zei"}, {2, "AOrt"}};  // the boxes as BestKopfFelder
    static constexpr const char* kLaufFeld = "Stat";
    static QByteArray LaufWert() { return zk::MKI(1); }
    static L::Gespeichert zwischendurch(Fenster& f) { return f.zwischendurch(); }
    static L::Gespeichert ok(Fenster& f) { return f.ok(); }
};

}  // namespace BestKopfZweiPlaetzeTestDetail

namespace KopfZweiPlaetzeFaelle {
INSTANTIATE_TYPED_TEST_SUITE_P(Bestellung, KopfZweiPlaetze, BestKopfZweiPlaetzeTestDetail::Bestellung);
}  // namespace KopfZweiPlaetzeFaelle

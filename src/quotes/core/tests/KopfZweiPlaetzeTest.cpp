// The quote and the order header at two desks of one user and a run that
// sets the status, each desk saving in between and then with Ok
// (KopfZweiPlaetzeFaelle.h).
#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "documents/core/tests/KopfZweiPlaetzeFaelle.h"
#include "quotes/core/tests/AnbotsKopfTestSupport.h"
#include "quotes/core/tests/AuftragsKopfTestSupport.h"

namespace KopfZweiPlaetzeTestDetail {

using KopfZweiPlaetzeFaelle::Box;

// Describes the quote to the shared two-desk cases. Auftrag below offers the same names with the
// order's types, so a member added to one is needed in the other as well.
struct Anbot {
    using Basis = AnbotsKopfTest::Projekt;
    using Fenster = AnbotsKopfTest::Fenster;
    using L = AnbotsKopfLogik;
    static constexpr qint16 kArt = modZk4_01::DokumentArt::Anbot;
    // Must name the record that holds kNummer; the two constants describe one document and change
    // together.
    static constexpr qint32 kSatz = AnbotsKopfTest::kSatz0020;
    static constexpr const char* kNummer = "0020";
    static constexpr Box kFelder[3] = {{L::ImTit, "Tit"}, {L::ImZei, "Zei"}, {L::ImAOrt, "AOrt"}};
    static constexpr const char* kLaufFeld = "Stat";
    // The run's status as packed bytes, the form the header record stores. The quote's run sets 2,
    // the order's sets 3.
    static QByteArray LaufWert() { return zk::MKI(2); }
    static L::Gespeichert zwischendurch(Fenster& f) { return f.zwischendurch(); }
    static L::Gespeichert ok(Fenster& f) { return f.ok(); }
};

struct Auftrag {
    using Basis = AuftragsKopfTest::Projekt;
    using Fenster = AuftragsKopfTest::Fenster;
    using L = AuftragsKopfLogik;
    static constexpr qint16 kArt = modZk4_01::DokumentArt::Auftrag;
    static constexpr qint32 kSatz = AuftragsKopfTest::kSatz0020;
    static constexpr const char* kNummer = "0020";
    static constexpr Box kFelder[3] = {{L::ImTit, "Tit"}, {L::ImZei, "Zei"}, {L::ImAOrt, "AOrt"}};
    static constexpr const char* kLaufFeld = "Stat";
    static QByteArray LaufWert() { return zk::MKI(3); }
    static L::Gespeichert zwischendurch(Fenster& f) { return f.zwischendurch(); }
    static L::Gespeichert ok(Fenster& f) { return f.ok(); }
};

}  // namespace KopfZweiPlaetzeTestDetail

namespace KopfZweiPlaetzeFaelle {
using Arten = testing::Types<KopfZweiPlaetzeTestDetail::Anbot, KopfZweiPlaetzeTestDetail::Auftrag>;
// Stands in the namespace of the suite's header, where the macro finds the registered cases. A
// further kind joins by a description like the two above and an entry in Arten.
INSTANTIATE_TYPED_TEST_SUITE_P(AnbotUndAuftrag, KopfZweiPlaetze, Arten);
}  // namespace KopfZweiPlaetzeFaelle

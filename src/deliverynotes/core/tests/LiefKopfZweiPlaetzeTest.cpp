// The delivery-note header at two desks of one user and the invoice run
// that writes its invoice number, each desk saving in between and then
// with Ok (KopfZweiPlaetzeFaelle.h).
#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "deliverynotes/core/Zk4LiefKopfLogik.h"
#include "deliverynotes/core/tests/LieferscheinTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/tests/KopfZweiPlaetzeFaelle.h"

namespace LiefKopfZweiPlaetzeTestDetail {

using KopfZweiPlaetzeFaelle::Box;

// Projekt creates note 0001 before 0002, and that order matters: the cases work on 0002 as the
// second document record.
class Projekt : public LieferscheinTest::Fixture {
protected:
    void SetUp() override {
        LieferscheinTest::Fixture::SetUp();
        lieferschein(QStringLiteral("0001"));
        lieferschein(QStringLiteral("0002"));
    }
};

// Traits the typed suite KopfZweiPlaetze reads; its cases reach the delivery-note header only
// through these names.
struct Lieferschein {
    using Basis = Projekt;
    using Fenster = KopfDateiTest::OffeneLogik<Zk4LiefKopfLogik, LiefKopfWerte>;
    using L = Zk4LiefKopfLogik;
    static constexpr qint16 kArt = modZk4_01::DokumentArt::Lieferschein;
    // Follows from the fixture's order: 0001 takes the first document record, 0002 the next one.
    static constexpr qint32 kSatz = modZk4_01::kErsterDokumentSatz + 1;
    static constexpr const char* kNummer = "0002";
    static constexpr Box kFelder[3] = {{L::ImBaust, "Baust"}, {L::ImVers, "Vers"}, {L::ImBearb, "Bearb"}};
    static constexpr const char* kLaufFeld = "ReNr";
    // Padded and in ANSI, as the bytes stand in the record: "R-9" plus seven blanks.
    static QByteArray LaufWert() { return zk::ToAnsi(BIBModul01::PadRight(QStringLiteral("R-9"), 10)); }
    // Saving in between and Ok are the same call for this header, so both must merge alike.
    static L::Gespeichert zwischendurch(Fenster& f) { return f.logik.KopfSchreiben(f.werte); }
    static L::Gespeichert ok(Fenster& f) { return f.logik.KopfSchreiben(f.werte); }
};

}  // namespace LiefKopfZweiPlaetzeTestDetail

namespace KopfZweiPlaetzeFaelle {
// Has to stand in the namespace that declares the suite, since gtest looks up the registered cases
// there.
INSTANTIATE_TYPED_TEST_SUITE_P(Lieferschein, KopfZweiPlaetze, LiefKopfZweiPlaetzeTestDetail::Lieferschein);
}  // namespace KopfZweiPlaetzeFaelle

// The order header at two desks: another copy of the program, a process of
// its own, inserts orders in front of the one this desk's header window
// holds open.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "quotes/core/tests/AndererPlatzTestSupport.h"
#include "quotes/core/tests/AuftragsKopfTestSupport.h"

namespace AuftragsKopfZweiPlaetzeTestDetail {

using AuftragsKopfTest::Fenster;
using AuftragsKopfTest::kSatz0030;
using L = AuftragsKopfLogik;

enum Ende : int { Gut = 0, DateiFehler = 13 };

class AuftragsKopfZweiPlaetze : public AuftragsKopfTest::Projekt {};

// The other desk inserts the orders "0001" and "0002" into `z5g`, reports, and waits for `stop`.
[[noreturn]] void EinfuegenAmAnderenPlatz(const QString& z5g, int stop, int started) {
    AndererPlatzTest::DateiAendernUndWarten(
        z5g,
        [](const QString& pfad, qint16 kanal) {
            return AndererPlatzTest::Einfuegen(pfad, kanal, {"0001", "0002"});
        },
        DateiFehler, stop, started);
}

TEST_F(AuftragsKopfZweiPlaetze, AnOrderMovedByAnotherDesksInsertionIsFoundAndSavedInPlace) {
    Fenster f(kSatz0030);  // the last order of the file
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    zk::test::ForkedDesk platz([&](int stop, int started) { EinfuegenAmAnderenPlatz(z5g, stop, started); });
    ASSERT_TRUE(platz.started());
    const int status = platz.stop();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), Gut);
    f.werte.Im[L::ImTit] = QStringLiteral("Am neuen Platz");
    f.werte.Txt[L::Kopftext] = QStringLiteral("Kopftext am neuen Platz");
    f.geaendert = {true, false};
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(f.logik.pCurrSaNr, kSatz0030 + 2);
    const GLTyp::AuftragKopf k = auftrag(kSatz0030 + 2);
    EXPECT_EQ(k.Nr.trimmed(), QStringLiteral("0030"));
    EXPECT_EQ(k.Tit.trimmed(), QStringLiteral("Am neuen Platz"));
    EXPECT_EQ(k.Lock, QStringLiteral("      "));
    EXPECT_EQ(kette(QStringLiteral("d"), QStringLiteral("0030"), k.PtrTxD),
              QStringLiteral("Kopftext am neuen Platz"));
    for (qint32 r = 6; r < kSatz0030 + 2; ++r) EXPECT_EQ(auftrag(r).Tit.trimmed(), QString()) << r;
}

}  // namespace AuftragsKopfZweiPlaetzeTestDetail

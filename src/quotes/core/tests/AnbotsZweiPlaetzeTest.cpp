// The list commands while another desk works in the same project: it inserts
// quotes in front of this desk's ones all the time, or holds one open.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/Sperren.h"
#include "grid/core/GridModel.h"
#include "quotes/core/tests/AnbotsTestSupport.h"
#include "quotes/core/tests/AndererPlatzTestSupport.h"
#include "testsupport/OtherProgram.h"

namespace AnbotsZweiPlaetzeTestDetail {

using zk::quotes::AnbotsBefehle;
using zk::quotes::ListenZeile;

bool Aufgehalten(int stop) {
    struct pollfd p {
        stop, POLLIN, 0
    };
    return ::poll(&p, 1, 0) != 0;
}

using AndererPlatzTest::Warten;

// Inserts quotes "0001", "0002", ... (before every "Y" and "Z" number) until told to stop.
[[noreturn]] void Einfuegen(const QString& z5a, int stop, int started) {
    int code = 0;
    {
        const zk::test::OtherProgram anderes;
        StoreTest::Opened o = StoreTest::Open(z5a, 100);
        if (o.channel <= 0) ::_exit(2);
        for (int n = 1; n < 9999 && !Aufgehalten(stop); ++n) {
            QString key = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
            qint32 last = 0, satz = 0;
            bool done = false;
            if (!BIBModul01::DB_InsertKey(z5a, key, 100, o.channel, last, satz, done) || !done) {
                code = 1;
                break;
            }
            if (n == 1 && ::write(started, "o", 1) != 1) code = 3;
        }
        Warten(stop);
        BIBModul01::DB_Close(o.channel, o.wasOpen);
    }
    ::_exit(code);
}

// Holds quote `nr` open as user MAX until told to stop.
[[noreturn]] void Offenhalten(const QString& z5a, const QString& nr, int stop, int started) {
    AndererPlatzTest::AnbotOffenhalten(z5a, nr, stop, started);
}

class ZweiPlaetze : public AnbotsTest::Fixture {
protected:
    // Another desk's storage errors (a lock it holds a moment) are waited for.
    StoreTest::CountingHandler warten{zk::ErrAnswer::Retry};
    const zk::StorageErrorHandlerSlot::Borrow useWarten{warten};
};

TEST_F(ZweiPlaetze, CopyAndDeleteWhileAnotherDeskInserts) {
    QStringList eigene;
    for (int i = 1; i <= 12; ++i) eigene << QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0'));
    anbote(eigene);
    AnbotsTest::Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());
    // The rows as the list loaded them, before the other desk started.
    std::vector<ListenZeile> zeilen;
    for (const QString& n : eigene) zeilen.push_back(zeile(n));

    zk::test::ForkedDesk platz(
        [&](int stop, int started) { Einfuegen(projekt + QStringLiteral(".Z5A"), stop, started); });
    ASSERT_TRUE(platz.started()) << "the other desk did not start";
    QStringList kopien;
    for (int i = 0; i < 6; ++i) {
        const QString neu = QStringLiteral("Y%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        ui().expectInput(QStringLiteral("Anbotnummer"), neu);
        EXPECT_TRUE(befehle.AnbotKopieren(zeilen[std::size_t(i)]).kopiert) << neu.toStdString();
        kopien << neu;
    }
    // The last six deleted as marked rows, with their record numbers of the start.
    const std::vector<ListenZeile> markiert(zeilen.begin() + 6, zeilen.end());
    ui().expectMessage(QStringLiteral("markierten Anbote"), zk::MsgAnswer::vbYes);
    const zk::quotes::LoeschErgebnis e = befehle.AnboteLoeschen(markiert.front(), markiert);
    const int status = platz.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(e.geloescht.size(), 6u);

    // Every quote the other desk inserted is there, numbered without a gap.
    const QStringList jetzt = nummern();
    int fremde = 0;
    while (jetzt.contains(QStringLiteral("%1").arg(fremde + 1, 4, 10, QLatin1Char('0')))) ++fremde;
    EXPECT_GT(fremde, 0);
    std::printf("the other desk inserted %d quotes meanwhile\n", fremde);
    QStringList erwartet;
    for (int n = 1; n <= fremde; ++n) erwartet << QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
    erwartet << kopien << eigene.mid(0, 6);
    EXPECT_EQ(jetzt, erwartet);
    qint32 imKopf = 0;
    ASSERT_TRUE(BIBModul01::DB_GetIndex(imKopf, liste.d.kopfKanal));
    EXPECT_LE(liste.d.letzter, imKopf) << "the list's count is one the file had";
    EXPECT_EQ(imKopf, 5 + erwartet.size());
    // Each copy is of its own source: same amount of positions and the same head text.
    UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kopien[i].toStdString());
        const GLTyp::AnbotKopf q = GLTyp::AnbotKopf::fromBytes(p.satz(p.suchen(eigene[i])));
        const GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(p.satz(p.suchen(kopien[i])));
        EXPECT_EQ(p.lesen(k.PtrTxA, "a", 139, BIBModul01::PadRight(kopien[i], 10)),
                  p.lesen(q.PtrTxA, "a", 139, BIBModul01::PadRight(eigene[i], 10)));
    }
}

TEST_F(ZweiPlaetze, AQuoteAnotherDeskHoldsIsNotDeleted) {
    anbote({QStringLiteral("0004"), QStringLiteral("0005"), QStringLiteral("0006")});
    zk::test::ForkedDesk platz([&](int stop, int started) {
        Offenhalten(projekt + QStringLiteral(".Z5A"), QStringLiteral("0005"), stop, started);
    });
    ASSERT_TRUE(platz.started()) << "the other desk did not start";
    {
        AnbotsTest::Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, umgebung());
        const std::vector<ListenZeile> alle{zeile(QStringLiteral("0004")), zeile(QStringLiteral("0005")),
                                            zeile(QStringLiteral("0006"))};
        ui().expectMessage(QStringLiteral("markierten Anbote"), zk::MsgAnswer::vbYes)
            .expectMessage(QStringLiteral("Satz wird momentan von ´MAX´ bearbeitet"));
        const zk::quotes::LoeschErgebnis e = befehle.AnboteLoeschen(alle.front(), alle);
        EXPECT_EQ(e.behalten, std::vector<QString>{QStringLiteral("0005")});
        // Nor is it write-protected.
        zk::grid::GridModel grid;
        grid.setMaxCols(15);
        grid.setMaxRows(1);
        grid.setText(1, 1, QStringLiteral("0005"));
        grid.setMarked(1, true);
        ui().expectMessage(QStringLiteral("´MAX´ bearbeitet"));
        befehle.SchreibschutzEin(grid);
    }
    const int status = platz.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(nummern(), QStringList{QStringLiteral("0005")});
    EXPECT_EQ(kopf(6).Lock.trimmed(), QStringLiteral("MAX"));
}

}  // namespace AnbotsZweiPlaetzeTestDetail

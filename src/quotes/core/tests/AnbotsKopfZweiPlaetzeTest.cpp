// The quote header at two desks: another copy of the program, a process of
// its own, holds the same quote, inserts quotes in front of it or deletes it
// while this desk's header window is open.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "documents/core/KopfNachNummer.h"
#include "quotes/core/tests/AnbotsKopfTestSupport.h"
#include "quotes/core/tests/AndererPlatzTestSupport.h"
#include "testsupport/ChangeBeforeLock.h"

namespace AnbotsKopfZweiPlaetzeTestDetail {

using AnbotsKopfTest::Fenster;
using AnbotsKopfTest::kSatz0020;
using AnbotsKopfTest::kSatz0030;
using AndererPlatzTest::Einfuegen;
using AndererPlatzTest::Warten;
using L = AnbotsKopfLogik;

// Exit codes of the other desk.
enum Ende : int { Gut = 0, NichtGeladen = 10, FalschGesperrt = 11, NichtGespeichert = 12, DateiFehler = 13 };

void Melden(int started) {
    if (::write(started, "o", 1) != 1) ::_exit(DateiFehler);
}

int Ergebnis(zk::test::ForkedDesk& platz) {
    const int status = platz.stop();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class AnbotsKopfZweiPlaetze : public AnbotsKopfTest::Projekt {};

// The other desk opens quote `satzNr` as user `benutzer`, reports, and on
// `stop` saves it with the title `titel` (when it may edit it).
[[noreturn]] void HeaderAmAnderenPlatz(qint32 satzNr, const QString& benutzer, bool erwartetNurLesen,
                                       const QString& titel, int stop, int started) {
    int code = Gut;
    {
        zk::test::OtherProgram andere;
        zk::programIdentity().glUsr = benutzer;
        AnbotsKopfLogik logik;
        logik.pCurrSaNr = satzNr;
        AnbotsKopfWerte werte;
        if (!logik.oeffnen() || logik.aktivieren(werte) != L::Geladen::Ja) {
            code = NichtGeladen;
        } else if (logik.nurLesen() != erwartetNurLesen) {
            code = FalschGesperrt;
        }
        Melden(started);
        Warten(stop);
        if (code == Gut) {
            werte.Im[L::ImTit] = titel;
            const L::Gespeichert g = logik.KopfSchreiben(werte, L::Anlass::Schliessen);
            if (g != (erwartetNurLesen ? L::Gespeichert::NurLesen : L::Gespeichert::Ja))
                code = NichtGespeichert;
        }
        logik.schliessen();
    }
    ::_exit(code);
}

TEST_F(AnbotsKopfZweiPlaetze, OfTwoDesksOpeningOneQuoteOnlyOneGetsTheLock) {
    // The other desk first: it holds the quote, this desk reads it only.
    {
        zk::test::ForkedDesk platz([&](int stop, int started) {
            HeaderAmAnderenPlatz(kSatz0020, QStringLiteral("XY"), false, QStringLiteral("Vom anderen Platz"),
                                 stop, started);
        });
        ASSERT_TRUE(platz.started());
        EXPECT_EQ(satz(kSatz0020).Lock, QStringLiteral("XY    "));
        Fenster f(kSatz0020);
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        EXPECT_TRUE(f.logik.nurLesen());
        f.werte.Im[L::ImTit] = QStringLiteral("Von hier");
        EXPECT_EQ(Ergebnis(platz), Gut);
        EXPECT_EQ(f.ok(), L::Gespeichert::NurLesen);
        EXPECT_EQ(satz(kSatz0020).Tit.trimmed(), QStringLiteral("Vom anderen Platz"));
        EXPECT_EQ(satz(kSatz0020).Lock, QStringLiteral("      "));
    }
    // This desk first: the other one opens it read-only and writes nothing.
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    EXPECT_FALSE(f.logik.nurLesen());
    zk::test::ForkedDesk platz([&](int stop, int started) {
        HeaderAmAnderenPlatz(kSatz0020, QStringLiteral("XY"), true, QStringLiteral("Darf nicht"), stop,
                             started);
    });
    ASSERT_TRUE(platz.started());
    EXPECT_EQ(Ergebnis(platz), Gut);
    f.werte.Im[L::ImTit] = QStringLiteral("Von hier");
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(satz(kSatz0020).Tit.trimmed(), QStringLiteral("Von hier"));
    EXPECT_EQ(satz(kSatz0020).Lock, QStringLiteral("      "));
}

TEST_F(AnbotsKopfZweiPlaetze, AQuoteMovedByAnotherDesksInsertionIsSavedWhereItStandsNow) {
    Fenster f(kSatz0030);  // the last quote of the file
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    zk::test::ForkedDesk platz([&](int stop, int started) {
        AndererPlatzTest::DateiAendernUndWarten(
            z5a,
            [](const QString& pfad, qint16 kanal) {
                return Einfuegen(pfad, kanal, {"0001", "0002"});
            },
            DateiFehler, stop, started);
    });
    ASSERT_TRUE(platz.started());
    EXPECT_EQ(Ergebnis(platz), Gut);
    f.werte.Im[L::ImTit] = QStringLiteral("Am neuen Platz");
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(f.logik.pCurrSaNr, kSatz0030 + 2);
    const GLTyp::AnbotKopf k = satz(kSatz0030 + 2);
    EXPECT_EQ(k.Nr.trimmed(), QStringLiteral("0030"));
    EXPECT_EQ(k.Tit.trimmed(), QStringLiteral("Am neuen Platz"));
    EXPECT_EQ(k.Lock, QStringLiteral("      "));
    for (qint32 r = 6; r < kSatz0030 + 2; ++r) EXPECT_EQ(satz(r).Tit.trimmed(), QString()) << r;
}

TEST_F(AnbotsKopfZweiPlaetze, AQuoteAnotherDeskDeletedIsReportedAndTheFilesStayAsTheyWere) {
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    f.logik.TextMerken(L::Kopftext, QStringLiteral("Kopftext"), true);
    zk::test::ForkedDesk platz([&](int stop, int started) {
        AndererPlatzTest::DateiAendernUndWarten(
            z5a,
            [](const QString& pfad, qint16) {
                qint32 weg = kSatz0020;
                return BIBModul01::DB_Delete(pfad, weg);
            },
            DateiFehler, stop, started);
    });
    ASSERT_TRUE(platz.started());
    EXPECT_EQ(Ergebnis(platz), Gut);
    const QByteArray a = zk::test::ReadFile(z5a), fdatei = zk::test::ReadFile(z5f);
    f.werte.Im[L::ImTit] = QStringLiteral("Verloren");
    ui().expectMessage(QStringLiteral("Das Anbot mit der Nummer ´0020´ ist nicht mehr vorhanden !"));
    EXPECT_EQ(f.ok(), L::Gespeichert::Fehlt);
    EXPECT_EQ(zk::test::ReadFile(z5a), a);
    EXPECT_EQ(zk::test::ReadFile(z5f), fdatei);
}

TEST_F(AnbotsKopfZweiPlaetze, AQuoteSavedByAnotherDeskBetweenTheReadAndTheLockIsShownAndKeptAsSaved) {
    // The other desk saves a title and a sign while this window has read the
    // header and waits for its lock.
    GLTyp::AnbotKopf dort = satz(kSatz0020);
    dort.Tit = QStringLiteral("Vom anderen Platz");
    dort.Zei = QStringLiteral("AP");
    Fenster f(kSatz0020);
    {
        zk::test::ChangeBeforeLock platz(z5a, kSatz0020, GLTyp::AnbotKopf::kSize, dort.toBytes());
        ASSERT_TRUE(platz.ready());
        ASSERT_EQ(f.laden(), L::Geladen::Ja);
        ASSERT_TRUE(platz.changed());
    }
    EXPECT_FALSE(f.logik.nurLesen());
    EXPECT_EQ(f.werte.Im[L::ImTit].trimmed(), QStringLiteral("Vom anderen Platz"));
    EXPECT_EQ(f.werte.Im[L::ImZei].trimmed(), QStringLiteral("AP"));
    f.werte.Im[L::ImAOrt] = QStringLiteral("Graz");
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    const GLTyp::AnbotKopf k = satz(kSatz0020);
    EXPECT_EQ(k.Tit.trimmed(), QStringLiteral("Vom anderen Platz"));
    EXPECT_EQ(k.Zei.trimmed(), QStringLiteral("AP"));
    EXPECT_EQ(k.AOrt.trimmed(), QStringLiteral("Graz"));
    EXPECT_EQ(k.Lock, QStringLiteral("      "));
}

// Three desks change and save the title of one quote in turn, each raising a
// counter in it, while a fourth inserts quotes in front of it: every save
// reported done is in the counter.
TEST_F(AnbotsKopfZweiPlaetze, SavesInTurnWhileAnotherDeskInsertsInFrontLoseNothing) {
    constexpr int kDurchgaenge = 40;
    schreiben(kSatz0030, [&] {
        GLTyp::AnbotKopf k = satz(kSatz0030);
        k.Tit = QStringLiteral("0");
        return k;
    }());
    // The inserting desk: quotes in front of "0030" until told to stop.
    zk::test::ForkedDesk einfuegen([&](int stop, int started) {
        int code = Gut;
        {
            zk::test::OtherProgram andere;
            zk::test::OffeneDatei d(z5a, 100);
            if (d.kanal <= 0) code = DateiFehler;
            Melden(started);
            // Inserted and deleted again, so the quote keeps moving up and down by one.
            for (int i = 0; code == Gut && i < 100000; ++i) {
                struct pollfd p {
                    stop, POLLIN, 0
                };
                if (::poll(&p, 1, 0) > 0) break;
                QString key = QStringLiteral("0029-X");
                qint32 satzNr = 0;
                bool done = false;
                if (!BIBModul01::DB_InsertKey(d.pfad, key, 100, d.kanal, d.letzter, satzNr, done) || !done ||
                    !BIBModul01::DB_Delete(d.pfad, satzNr))
                    code = DateiFehler;
            }
        }
        ::_exit(code);
    });
    ASSERT_TRUE(einfuegen.started());
    // The saving desks: each reports how many of its saves were done.
    std::vector<std::unique_ptr<zk::test::ForkedDesk>> platz;
    for (const char* benutzer : {"U1", "U2", "U3"}) {
        platz.push_back(std::make_unique<zk::test::ForkedDesk>([&, benutzer](int, int started) {
            int ja = 0;
            {
                zk::test::OtherProgram andere;
                zk::programIdentity().glUsr = QString::fromLatin1(benutzer);
                Melden(started);
                for (int d = 0; d < kDurchgaenge; ++d) {
                    // The quote's record now, as the list would give it.
                    qint32 satzNr = 0;
                    mitKanal([&](qint16 a, qint16) {
                        QString key = QStringLiteral("0030");
                        qint32 letzter = 0;
                        bool found = false;
                        if (!BIBModul01::DB_Seek(key, letzter, 100, a, satzNr, found) || !found) satzNr = 0;
                    });
                    AnbotsKopfLogik logik;
                    logik.pCurrSaNr = satzNr;
                    AnbotsKopfWerte werte;
                    if (satzNr > 0 && logik.oeffnen() && logik.aktivieren(werte) == L::Geladen::Ja &&
                        !logik.nurLesen()) {
                        bool gespeichert = false;
                        if (logik.nummer().trimmed() == QStringLiteral("0030")) {
                            werte.Im[L::ImTit] = QString::number(werte.Im[L::ImTit].trimmed().toInt() + 1);
                            logik.SpeichernJN = true;
                            gespeichert =
                                logik.KopfSchreiben(werte, L::Anlass::Schliessen) == L::Gespeichert::Ja;
                        }
                        if (gespeichert) {
                            ++ja;
                        } else {
                            // Another quote, or the save did not go through: the user cancels.
                            logik.SpeichernJN = false;
                            (void)logik.KopfSchreiben(werte, L::Anlass::Schliessen);
                        }
                    }
                    logik.schliessen();
                }
            }
            ::_exit(ja);
        }));
    }
    int ja = 0;
    for (auto& p : platz) {
        ASSERT_TRUE(p->started());
        const int status = p->stop();
        ASSERT_TRUE(WIFEXITED(status));
        ja += WEXITSTATUS(status);
    }
    EXPECT_EQ(Ergebnis(einfuegen), Gut);
    EXPECT_GT(ja, 0);
    GLTyp::AnbotKopf k;
    mitKanal([&](qint16 a, qint16) {
        QString key = QStringLiteral("0030");
        qint32 letzter = 0, satzNr = 0;
        bool found = false;
        ASSERT_TRUE(BIBModul01::DB_Seek(key, letzter, 100, a, satzNr, found) && found);
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(a, satzNr, b).ok());
        k = GLTyp::AnbotKopf::fromBytes(b);
    });
    EXPECT_EQ(k.Tit.trimmed().toInt(), ja);
    EXPECT_EQ(k.Lock, QStringLiteral("      "));
}

// The list found quote "0020" at its record; before the window's first
// read another desk inserts a quote in front of it or deletes it. The window
// opened with the row's number shows and locks "0020" where it stands now,
// or tells the user it is gone and writes nothing.
TEST_F(AnbotsKopfZweiPlaetze, AWindowOpenedWhileAnotherDeskMovesQuotesShowsItsOwnQuoteOrSaysItIsGone) {
    struct Fall {
        const char* name;
        bool loeschen;
        L::Geladen geladen;
        qint32 satzDanach;
    };
    const Fall faelle[] = {
        {"inserted in front", false, L::Geladen::Ja, kSatz0020 + 1},
        {"deleted", true, L::Geladen::Fehlt, kSatz0020},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(z5a);
        KopfDateiTest::KopfDatei().einfuegen({"0010", "0020", "0030"});
        zk::test::ForkedDesk platz([&](int stop, int started) {
            AndererPlatzTest::DateiAendernUndWarten(
                z5a,
                [&](const QString& pfad, qint16 kanal) {
                    qint32 weg = kSatz0020;
                    return f.loeschen ? BIBModul01::DB_Delete(pfad, weg) : Einfuegen(pfad, kanal, {"0015"});
                },
                DateiFehler, stop, started);
        });
        ASSERT_TRUE(platz.started());
        EXPECT_EQ(Ergebnis(platz), Gut);
        const QByteArray vorher = zk::test::ReadFile(z5a);
        Fenster fenster(kSatz0020);
        fenster.logik.NummerVorgeben(QStringLiteral("0020"));
        if (f.loeschen) ui().expectMessage(QStringLiteral("Das Anbot ist nicht mehr vorhanden"));
        ASSERT_EQ(fenster.laden(), f.geladen);
        ui().verifyAllUsed();
        EXPECT_EQ(fenster.logik.pCurrSaNr, f.satzDanach);
        if (f.loeschen) {
            EXPECT_EQ(zk::test::ReadFile(z5a), vorher) << "nothing locked or written";
            continue;
        }
        EXPECT_EQ(fenster.werte.L2.trimmed(), QStringLiteral("0020"));
        EXPECT_EQ(satz(kSatz0020 + 1).Lock.trimmed(), QStringLiteral("TST")) << "the lock is on 0020";
        EXPECT_EQ(satz(kSatz0020).Lock.trimmed(), QString()) << "the quote in front stays unlocked";
    }
}

// The same user's invoice run at another desk marks the quote billed (its
// status alone, which the user's own lock does not keep out) while the
// header window is open: the window's save of a changed title keeps the
// mark, and so does the close after the window showed it.
TEST_F(AnbotsKopfZweiPlaetze, ASaveKeepsTheStatusAnotherDesksRunSetMeanwhile) {
    Fenster f(kSatz0020);
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    const qint16 vorher = satz(kSatz0020).Stat;
    constexpr qint16 kAbgerechnet = 9;
    ASSERT_NE(vorher, kAbgerechnet);
    zk::test::ForkedDesk platz([&](int, int) {
        bool ok = false;
        {
            const zk::test::OtherProgram andere;
            const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
            KopfDateiTest::KopfDatei().mit([&](qint16 kanal) {
                qint32 nr = kSatz0020;
                ok = KopfNachNummer::FeldSchreiben(art, kanal, nr, QStringLiteral("0020"),
                                                   GLTyp::FindField(art.felder, "Stat"), kAbgerechnet,
                                                   true) == KopfNachNummer::Ergebnis::Ok;
            });
        }
        ::_exit(ok ? Gut : NichtGespeichert);
    });
    ASSERT_EQ(Ergebnis(platz), Gut);
    ASSERT_EQ(satz(kSatz0020).Stat, kAbgerechnet);
    f.werte.Im[L::ImTit] = QStringLiteral("Neuer Titel");
    ASSERT_EQ(f.zwischendurch(), L::Gespeichert::Ja);
    EXPECT_EQ(satz(kSatz0020).Stat, kAbgerechnet);
    EXPECT_EQ(satz(kSatz0020).Tit.trimmed(), QStringLiteral("Neuer Titel"));
    // The window stays: its next activation shows the mark, the close keeps it.
    ASSERT_EQ(f.laden(), L::Geladen::Ja);
    EXPECT_EQ(f.werte.Cmb1[L::CmbStat], kAbgerechnet);
    f.werte.Im[L::ImTit] = QStringLiteral("Noch ein Titel");
    ASSERT_EQ(f.ok(), L::Gespeichert::Ja);
    EXPECT_EQ(satz(kSatz0020).Stat, kAbgerechnet);
    EXPECT_EQ(satz(kSatz0020).Tit.trimmed(), QStringLiteral("Noch ein Titel"));
}

}  // namespace AnbotsKopfZweiPlaetzeTestDetail

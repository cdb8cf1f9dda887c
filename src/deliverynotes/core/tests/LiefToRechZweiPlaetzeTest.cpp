// Invoices from delivery notes with two desks at one project: the other
// desk starts its run while this desk's run has collected the notes and
// not yet billed them, and both desks start together. Every note goes into
// exactly one invoice; a desk that does not run is told who does.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <map>

#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Progress.h"
#include "deliverynotes/core/Zk4LiefToRechLogik.h"
#include "deliverynotes/core/tests/LiefToRechTestSupport.h"
#include "pricelist/core/clsZk4PreisGrLa.h"
#include "testsupport/KilledRun.h"
#include "testsupport/OtherProgram.h"

namespace LiefToRechZweiPlaetzeTestDetail {

namespace L = zk::deliverynotes;

const std::map<QString, QString> kNotes{{"0001", "AUER"}, {"0002", "AUER"},  {"0003", "BERG"},
                                        {"0004", "BERG"}, {"0005", "CERNY"}, {"0006", "CERNY"}};

// Calls `danach` once, when the run's collection of the notes has ended.
class NachDemSammeln : public zk::Progress {
public:
    explicit NachDemSammeln(std::function<void()> danach) : danach_(std::move(danach)) {}
    void StatusBar_Handler(int aktion, int, int, const QString&) override {
        if (aktion != zk::StatusAction::EndProgress || !danach_) return;
        const std::function<void()> d = std::move(danach_);
        danach_ = nullptr;
        d();
    }

private:
    std::function<void()> danach_;
};

// Between the fields of a desk's report (the messages hold line breaks).
const QChar kTrenner(0x1E);

void Warten(int fd) {
    struct pollfd p {
        fd, POLLIN, 0
    };
    (void)::poll(&p, 1, -1);
}

class LiefToRechZweiPlaetze : public LiefToRechHilfe::Fixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        LiefToRechHilfe::Fixture::SetUp();
        for (const char* k : {"AUER", "BERG", "CERNY"})
            adresse({QString::fromLatin1(k), QStringLiteral("Firma ") + QString::fromLatin1(k)});
        preisAnbot({{QStringLiteral("A1"), 10}});
        for (const auto& [nr, kunde] : kNotes) note(nr, kunde, 15000, {zeile({}, QStringLiteral("A1"), 2)});
        QStringList alle;
        for (const auto& n : kNotes) alle << n.first;
        markieren(alle);
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
    }

    L::LaufErgebnis laufen(zk::Interaction& fragen) {
        Zk4LiefToRechLogik logik;
        if (!logik.Oeffnen()) {
            L::LaufErgebnis e;
            e.fehler = true;
            return e;
        }
        logik.Preise().pAnbotNr = QStringLiteral("PREIS");
        L::UebernahmeOptionen o;
        o.detail = GetParam();
        return logik.Ausfuehren(grid, o, QStringLiteral("0001"), fragen);
    }

    // The other desk as user `benutzer`: it waits until `los` is readable,
    // runs, and leaves the invoices it wrote and what it was told in `bericht`.
    [[noreturn]] void andererPlatz(const QString& benutzer, int los, int started, const QString& bericht) {
        int code = 0;
        {
            const zk::test::OtherProgram anderes;
            zk::programIdentity().glUsr = benutzer;
            if (::write(started, "o", 1) != 1) code = 3;
            Warten(los);
            zk::test::RecordingInteraction nutzer;
            const L::LaufErgebnis e = laufen(nutzer);
            zk::test::WriteFile(bericht,
                                (e.rechnungen.join(u',') + kTrenner + nutzer.texts.join(kTrenner)).toUtf8());
        }
        ::_exit(code);
    }
    struct Bericht {
        QStringList rechnungen, texte;
    };
    static Bericht lesen(const QString& pfad) {
        const QStringList z = QString::fromUtf8(zk::test::ReadFile(pfad)).split(kTrenner);
        Bericht b;
        if (!z.value(0).isEmpty()) b.rechnungen = z.value(0).split(u',');
        b.texte = z.mid(1);
        b.texte.removeAll(QString());
        return b;
    }

    // How often each note stands in an invoice, by its heading or its line's
    // customer, and whether every note names the one invoice of its customer.
    struct Befund {
        int doppelt = 0;  // notes in more than one invoice
        int offen = 0;    // notes in none, or not naming theirs
    };
    struct Zaehlung {
        int doppelt = 0;  // trials with a note billed twice
        int offen = 0;    // trials with a note left open or not naming its invoice
        int gesagt = 0;   // desks that were told something
    };
    // Both desks, ANNA and MAX, start at one moment, `n` times from the same files.
    Zaehlung gleichzeitig(int n) {
        const zk::test::FolderSnapshot vorher(folder());
        Zaehlung z;
        const QString a = path(QStringLiteral("platz-a.txt")), b = path(QStringLiteral("platz-b.txt"));
        for (int i = 0; i < n; ++i) {
            vorher.restore();
            int los[2];
            if (::pipe(los) != 0) {
                ADD_FAILURE() << "no pipe";
                return z;
            }
            const auto platz = [&](const QString& wer, const QString& bericht) {
                return [this, &los, wer, bericht](int, int started) {
                    ::close(los[1]);
                    andererPlatz(wer, los[0], started, bericht);
                };
            };
            int sa = -1, sb = -1;
            {
                zk::test::ForkedDesk pa(platz(QStringLiteral("ANNA"), a));
                zk::test::ForkedDesk pb(platz(QStringLiteral("MAX"), b));
                const bool bereit = pa.started() && pb.started();
                ::close(los[1]);  // both go
                sa = pa.stop();
                sb = pb.stop();
                ::close(los[0]);
                if (!bereit) {
                    ADD_FAILURE() << "a desk did not start";
                    return z;
                }
            }
            EXPECT_TRUE(WIFEXITED(sa) && WEXITSTATUS(sa) == 0 && WIFEXITED(sb) && WEXITSTATUS(sb) == 0);
            const Bericht ra = lesen(a), rb = lesen(b);
            const Befund f = pruefen();
            z.doppelt += f.doppelt > 0;
            z.offen += f.offen > 0;
            z.gesagt += int(!ra.texte.isEmpty()) + int(!rb.texte.isEmpty());
        }
        vorher.restore();
        return z;
    }

    Befund pruefen() {
        Befund b;
        std::map<QString, QStringList> rechnungenVon;  // customer -> invoices
        for (const Rechnung& r : rechnungen()) rechnungenVon[r.kopf.KdNr.trimmed()] << r.kopf.Nr.trimmed();
        for (const auto& [note, kunde] : kNotes) {
            const QStringList& r = rechnungenVon[kunde];
            if (r.size() > 1) ++b.doppelt;
            if (r.size() != 1 || reNr(note) != r.front()) ++b.offen;
        }
        return b;
    }
};

// The other desk starts after this desk's run collected the notes: it is
// told that ANNA runs, and bills nothing; this desk bills every note once.
TEST_P(LiefToRechZweiPlaetze, ADeskStartingWhileTheOtherRunsIsToldWhoRunsAndBillsNothing) {
    const QString bericht = path(QStringLiteral("platz-b.txt"));
    zk::test::ForkedDesk platz(
        [&](int stop, int started) { andererPlatz(QStringLiteral("MAX"), stop, started, bericht); });
    ASSERT_TRUE(platz.started()) << "the other desk did not start";
    int status = -1;
    NachDemSammeln mitten([&] { status = platz.stop(); });
    const zk::ProcessWide<zk::Progress>::Borrow useMitten{mitten};
    zk::test::RecordingInteraction nutzer;
    const L::LaufErgebnis e = laufen(nutzer);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const Bericht b = lesen(bericht);
    EXPECT_TRUE(b.rechnungen.isEmpty()) << b.rechnungen.join(u',').toStdString();
    ASSERT_EQ(b.texte.size(), 1) << b.texte.join(u'\n').toStdString();
    EXPECT_TRUE(b.texte[0].contains(QStringLiteral("´ANNA´"))) << b.texte[0].toStdString();
    EXPECT_FALSE(e.fehler);
    EXPECT_EQ(e.rechnungen, (QStringList{"0001", "0002", "0003"}));
    EXPECT_TRUE(nutzer.texts.isEmpty()) << nutzer.texts.join(u'\n').toStdString();
    const Befund f = pruefen();
    EXPECT_EQ(f.doppelt, 0);
    EXPECT_EQ(f.offen, 0);
    // Afterwards the other desk runs, and finds nothing left to bill.
    zk::test::RecordingInteraction danach;
    EXPECT_TRUE(laufen(danach).rechnungen.isEmpty());
    EXPECT_EQ(rechnungen().size(), 3);
}

TEST_P(LiefToRechZweiPlaetze, TwoDesksStartingTogetherBillEveryNoteOnce) {
    const Zaehlung z = gleichzeitig(1);
    EXPECT_EQ(z.doppelt, 0);
    EXPECT_EQ(z.offen, 0);
}

// The same many times, for a count by hand (not in the suite's runs).
TEST_P(LiefToRechZweiPlaetze, DISABLED_TwoDesksStartingTogetherManyTimes) {
    const int n = 40;
    const Zaehlung z = gleichzeitig(n);
    std::cout << "[ desks    ] " << (GetParam() ? "detailed" : "group sums") << ": " << n
              << " trials, billed twice in " << z.doppelt << ", notes left open in " << z.offen
              << ", a desk was told something " << z.gesagt << " times" << std::endl;
    EXPECT_EQ(z.doppelt + z.offen, 0);
}

INSTANTIATE_TEST_SUITE_P(Varianten, LiefToRechZweiPlaetze, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("Detailliert") : std::string("Gruppensummen");
                         });

}  // namespace LiefToRechZweiPlaetzeTestDetail

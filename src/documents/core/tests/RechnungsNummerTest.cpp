// The numbering of new invoices with the invoicing law off and on: the
// proposal, taken and not-due numbers, the law's switch bytes, an insertion
// that fails half-way, and two copies creating invoices at once.
#include <poll.h>
#include <sys/wait.h>

#include <unistd.h>
#include <optional>

#include <QFile>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/RechnungsNummer.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace RechnungsNummerTestDetail {

using modZk4_01::RechnungsNummerStand;
using Stand = RechnungsNummerStand;

QByteArray Kopf(const QString& nr, const QString& titel = QString()) {
    GLTyp::RechnungKopf k;
    modZk4_01::RechnungKopfLeeren(k);
    k.Nr = nr;
    k.Tit = titel;
    return k.toBytes();
}

class RechnungsNummerTest : public zk::test::Fixture {
protected:
    void TearDown() override { schliessen(); }
    void schliessen() {
        if (kanal > 0) BIBModul01::DB_Close(kanal, offen);
        kanal = 0;
    }
    // <folder>/Bau.Z5R with the invoices `nummern`, open in `kanal`.
    void anlegen(const QStringList& nummern) {
        schliessen();
        datei = path(QStringLiteral("Bau.Z5R"));
        QFile::remove(datei);
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        for (const QString& n : nummern) {
            const modZk4_01::RechnungsEinfuegung e = modZk4_01::RechnungEinfuegen(kanal, n, Kopf(n), ui());
            ASSERT_TRUE(e.eingefuegt()) << n.toStdString();
        }
    }
    QStringList nummern() {
        qint32 l = 0;
        EXPECT_TRUE(BIBModul01::DB_GetIndex(l, kanal));
        QStringList n;
        for (qint32 s = 6; s <= l; ++s) {
            QByteArray b;
            EXPECT_TRUE(zk::storage::GetRecord(kanal, s, b).ok());
            n << GLTyp::RechnungKopf::fromBytes(b).Nr.trimmed();
        }
        return n;
    }
    QString datei;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
};

// Law off and on over free, taken and not-due numbers, an empty file and a
// last number without a successor that fits.
TEST_F(RechnungsNummerTest, NumbersUnderTheLawOffAndOn) {
    const struct Fall {
        const char* name;
        QStringList vorher;
        bool gesetz;
        const char* eingabe;
        Stand stand;
        const char* vorschlag;  // the proposal before the entry
        const char* meldung;    // part of the message shown, empty: none
    } faelle[] = {
        {"off, empty file", {}, false, "0001", Stand::Eingefuegt, "0001", ""},
        {"off, any free number", {"0001", "0002"}, false, "0010", Stand::Eingefuegt, "0003", ""},
        {"off, a gap is allowed", {"0001", "0005"}, false, "0003", Stand::Eingefuegt, "0006", ""},
        {"off, taken",
         {"0001", "0002"},
         false,
         "0002",
         Stand::Vorhanden,
         "0003",
         "Rechnungsnummer ´0002´ bereits vorhanden.\nDer Anlegevorgang wird abgebrochen !"},
        {"off, nothing entered", {"0001"}, false, "", Stand::Leer, "0002", ""},
        {"on, empty file, the first number", {}, true, "0001", Stand::Eingefuegt, "0001", ""},
        {"on, empty file, another number", {}, true, "0002", Stand::NichtFaellig, "0001", "´0001´"},
        {"on, the due number", {"0001", "0002"}, true, "0003", Stand::Eingefuegt, "0003", ""},
        {"on, lower case is the stored form", {"A001"}, true, "a002", Stand::Eingefuegt, "A002", ""},
        {"on, a free number leaving a gap",
         {"0001", "0002"},
         true,
         "0005",
         Stand::NichtFaellig,
         "0003",
         "Rechnungsnummer ´0003´"},
        {"on, a taken number", {"0001", "0002"}, true, "0001", Stand::NichtFaellig, "0003", "´0003´"},
        {"on, no successor fits",
         {"9999999999"},
         true,
         "10000000000",
         Stand::NichtFaellig,
         "",
         "keine weitere Rechnungsnummer"},
        {"off, no successor fits", {"9999999999"}, false, "0001", Stand::Eingefuegt, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        anlegen(f.vorher);
        ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(kanal, f.gesetz));
        EXPECT_EQ(modZk4_01::RechnungsNummerVorschlag(kanal), QString::fromUtf8(f.vorschlag));
        const QStringList vorher = nummern();
        if (*f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        const modZk4_01::RechnungsEinfuegung e = modZk4_01::RechnungEinfuegen(
            kanal, QString::fromUtf8(f.eingabe), Kopf(QStringLiteral("x")), ui());
        ui().verifyAllUsed();
        EXPECT_EQ(e.stand, f.stand);
        QStringList erwartet = vorher;
        if (f.stand == Stand::Eingefuegt) {
            erwartet << QString::fromUtf8(f.eingabe).toUpper();
            erwartet.sort();
            EXPECT_EQ(e.nummer, QString::fromUtf8(f.eingabe).toUpper());
            EXPECT_EQ(e.letzter, qint32(5 + erwartet.size()));
        }
        EXPECT_EQ(nummern(), erwartet);
    }
}

// Another first number for an empty file (the maintenance invoices).
TEST_F(RechnungsNummerTest, AnotherFirstNumber) {
    anlegen({});
    ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(kanal, true));
    const QString erste = QStringLiteral("00001");
    EXPECT_EQ(modZk4_01::RechnungsNummerVorschlag(kanal, erste), erste);
    ui().expectMessage(QStringLiteral("´00001´"));
    EXPECT_EQ(modZk4_01::RechnungEinfuegen(kanal, QStringLiteral("0001"), Kopf({}), ui(), erste).stand,
              Stand::NichtFaellig);
    EXPECT_TRUE(modZk4_01::RechnungEinfuegen(kanal, erste, Kopf({}), ui(), erste).eingefuegt());
    EXPECT_EQ(modZk4_01::RechnungsNummerVorschlag(kanal, erste), QStringLiteral("00002"));
}

// The whole header goes in, with the number as its key.
TEST_F(RechnungsNummerTest, TheWholeHeaderIsInserted) {
    anlegen({QStringLiteral("0001"), QStringLiteral("0003")});
    const modZk4_01::RechnungsEinfuegung e = modZk4_01::RechnungEinfuegen(
        kanal, QStringLiteral(" 0002 "), Kopf(QStringLiteral("egal"), QStringLiteral("Dachrinne")), ui());
    ASSERT_TRUE(e.eingefuegt());
    EXPECT_EQ(e.satzNr, 7);
    QByteArray b;
    ASSERT_TRUE(zk::storage::GetRecord(kanal, 7, b).ok());
    GLTyp::RechnungKopf erwartet =
        GLTyp::RechnungKopf::fromBytes(Kopf(QStringLiteral("0002"), QStringLiteral("Dachrinne")));
    EXPECT_EQ(b, erwartet.toBytes());
}

// The switch: -1 and 0 in the first two bytes of record 2, nothing else of
// it touched; any value but 0 reads as on.
TEST_F(RechnungsNummerTest, TheSwitchBytes) {
    anlegen({QStringLiteral("0001")});
    QByteArray satz2(896, 'x');
    ASSERT_TRUE(zk::storage::PutRecord(kanal, 2, satz2).ok());
    ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(kanal, true));
    QByteArray b;
    ASSERT_TRUE(zk::storage::GetRecord(kanal, 2, b).ok());
    EXPECT_EQ(b, QByteArray("\xFF\xFF", 2) + satz2.mid(2));
    EXPECT_TRUE(modZk4_01::RechnungslegungsgesetzEin(kanal));
    ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(kanal, false));
    ASSERT_TRUE(zk::storage::GetRecord(kanal, 2, b).ok());
    EXPECT_EQ(b, QByteArray(2, '\0') + satz2.mid(2));
    EXPECT_FALSE(modZk4_01::RechnungslegungsgesetzEin(kanal));
    ASSERT_TRUE(zk::storage::PutRecord(kanal, 2, QByteArray("\x01\x00", 2) + satz2.mid(2)).ok());
    EXPECT_TRUE(modZk4_01::RechnungslegungsgesetzEin(kanal));
    EXPECT_FALSE(modZk4_01::RechnungslegungsgesetzSetzen(0, true));
}

// A write failing at any step of the insertion leaves the file as it was and
// the next proposal the same.
TEST_F(RechnungsNummerTest, AFailedInsertionLeavesNoGap) {
    anlegen({QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")});
    ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(kanal, true));
    schliessen();
    const QByteArray vorher = zk::test::ReadFile(datei);
    int aenderungen = 0;
    {
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        zk::test::FaultyFileIoScope io;
        ASSERT_TRUE(modZk4_01::RechnungEinfuegen(kanal, QStringLiteral("0004"), Kopf({}), ui()).eingefuegt());
        aenderungen = io->count(zk::test::FaultyFileIo::Op::AnyChange);
        schliessen();
    }
    ASSERT_GE(aenderungen, 1);
    for (int k = 1; k <= aenderungen; ++k) {
        SCOPED_TRACE(testing::Message() << "failure at change " << k);
        zk::test::WriteFile(datei, vorher);
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        errors().expect(zk::ErrAnswer::Cancel);
        {
            zk::test::FaultyFileIoScope io;
            io->failAt(zk::test::FaultyFileIo::Op::AnyChange, k, EIO);
            EXPECT_EQ(modZk4_01::RechnungEinfuegen(kanal, QStringLiteral("0004"), Kopf({}), ui()).stand,
                      Stand::Fehler);
        }
        errors().verifyAllUsed();
        EXPECT_EQ(modZk4_01::RechnungsNummerVorschlag(kanal), QStringLiteral("0004"));
        schliessen();
        EXPECT_EQ(zk::test::ReadFile(datei), vorher);
    }
}

// A copy of the program that takes every number it is proposed, `n` times,
// then exits with the count it inserted.
[[noreturn]] void Anlegen(const QString& datei, int n, int start) {
    int angelegt = 0;
    {
        zk::test::OtherProgram andere;
        char los = 0;
        (void)::read(start, &los, 1);
        QString d = datei;
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        if (BIBModul01::DB_Open(d, 100, k, l, o)) {
            for (int i = 0; i < n * 4 && angelegt < n; ++i) {
                const QString nr = modZk4_01::RechnungsNummerVorschlag(k);
                const modZk4_01::RechnungsEinfuegung e =
                    modZk4_01::RechnungEinfuegen(k, nr, Kopf({}), zk::Interaction::current());
                if (e.eingefuegt()) ++angelegt;
            }
            BIBModul01::DB_Close(k, o);
        }
    }
    ::_exit(angelegt);
}

// Two copies creating at once with the law on: every number once, in
// sequence, none left out, and each copy's count matches what it was told.
TEST_F(RechnungsNummerTest, TwoCopiesCreatingAtOnceLeaveNoGap) {
    anlegen({QStringLiteral("0001")});
    ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(kanal, true));
    schliessen();
    constexpr int kJe = 25;
    int los[2];
    ASSERT_EQ(::pipe(los), 0);
    pid_t kinder[2];
    for (pid_t& p : kinder) {
        p = ::fork();
        if (p == 0) {
            ::close(los[1]);
            Anlegen(datei, kJe, los[0]);
        }
    }
    ::close(los[0]);
    const char go[2] = {'1', '1'};
    ASSERT_EQ(::write(los[1], go, 2), 2);
    ::close(los[1]);
    int summe = 0;
    for (pid_t p : kinder) {
        int status = 0;
        ASSERT_EQ(::waitpid(p, &status, 0), p);
        ASSERT_TRUE(WIFEXITED(status));
        summe += WEXITSTATUS(status);
    }
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
    const QStringList n = nummern();
    ASSERT_EQ(n.size(), 1 + summe);
    EXPECT_EQ(summe, 2 * kJe);
    for (int i = 0; i < n.size(); ++i)
        EXPECT_EQ(n.at(i), QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')));
}

// Calls `davor` once, when this desk first waits for a lock.
class AmErstenWarten : public zk::ManualClock {
public:
    explicit AmErstenWarten(std::function<void()> davor) : davor_(std::move(davor)) {}
    bool awaitMs(int ms, const std::function<bool(int)>& event) override {
        if (davor_) std::exchange(davor_, nullptr)();
        return zk::ManualClock::awaitMs(ms, event);
    }

private:
    std::function<void()> davor_;
};

// The messages a caller collects instead of showing them.
class Gesammelt : public zk::NoUserInteraction {
public:
    int messageBox(const zk::MessageRequest& r) override {
        texte << r.text;
        return zk::NoUserInteraction::messageBox(r);
    }
    QStringList texte;
};

// Another desk inserts the number after this one searched it and before its
// insertion: the insertion refuses it, and its message goes to the caller's
// interaction (a run's collector), not to a box of its own. The other desk
// holds a read lock, so this desk's search passes and its insertion waits;
// then it lets go and inserts the number.
TEST_F(RechnungsNummerTest, ANumberTakenAfterTheSearchIsToldToTheCaller) {
    anlegen({QStringLiteral("0001"), QStringLiteral("0002")});
    ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(kanal, false));
    const QString d = datei;
    zk::test::ForkedDesk platz([d](int stop, int started) {
        int code = 1;
        {
            zk::test::OtherProgram andere;
            zk::ManualClock uhr;
            const zk::ProcessWide<zk::Clock>::Borrow useUhr{uhr};
            QString pfad = d;
            qint16 k = 0;
            qint32 l = 0;
            bool o = false;
            if (BIBModul01::DB_Open(pfad, 100, k, l, o)) {
                std::optional<zk::storage::ReadLock> lesen(std::in_place, k);
                code = lesen->ok() && ::write(started, "o", 1) == 1 ? 0 : 2;
                struct pollfd p {
                    stop, POLLIN, 0
                };
                (void)::poll(&p, 1, -1);
                lesen.reset();
                Gesammelt still;
                if (code == 0 &&
                    !modZk4_01::RechnungEinfuegen(k, QStringLiteral("0003"), Kopf({}), still).eingefuegt())
                    code = 3;
                BIBModul01::DB_Close(k, o);
            }
        }
        ::_exit(code);
    });
    ASSERT_TRUE(platz.started()) << "the other desk did not start";
    int status = -1;
    AmErstenWarten uhr([&] { status = platz.stop(); });
    Gesammelt lauf;
    modZk4_01::RechnungsEinfuegung e;
    {
        const zk::ProcessWide<zk::Clock>::Borrow useUhr{uhr};
        e = modZk4_01::RechnungEinfuegen(kanal, QStringLiteral("0003"), Kopf({}), lauf);
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(e.stand, Stand::Vorhanden);
    ASSERT_EQ(lauf.texte.size(), 1);
    EXPECT_TRUE(lauf.texte.front().contains(QStringLiteral("0003"))) << lauf.texte.front().toStdString();
    ui().verifyAllUsed();
    EXPECT_EQ(nummern(), (QStringList{"0001", "0002", "0003"}));
}

// The invoice list's gate made "0001" and nobody filled it: every path is
// proposed that number and let through with it, and the header given it
// takes that record, law off and on; one filled or held open by a window
// meanwhile stays as it is and the number counts as taken.
TEST_F(RechnungsNummerTest, TheListsEmptyFirstInvoiceIsTakenByTheHeaderGivenItsNumber) {
    const struct Fall {
        const char* name;
        bool gesetz;
        const char* kunde;  // entered into 0001 before, empty: none
        const char* lock;   // held by, empty: nobody
        const char* vorschlag;
        bool frei;
        Stand stand;
        const char* meldung;  // part of the message shown, empty: none
    } faelle[] = {
        {"off, still empty", false, "", "", "0001", true, Stand::Eingefuegt, ""},
        {"on, still empty", true, "", "", "0001", true, Stand::Eingefuegt, ""},
        {"off, filled", false, "ALT", "", "0002", false, Stand::Vorhanden, "´0001´ bereits vorhanden"},
        {"on, filled", true, "ALT", "", "0002", false, Stand::NichtFaellig, "´0002´"},
        {"off, held open", false, "", "ANDER", "0001", true, Stand::Vorhanden, "´0001´ bereits vorhanden"},
        {"on, held open", true, "", "ANDER", "0001", true, Stand::NichtFaellig, "´0002´"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        anlegen({QStringLiteral("0001")});
        GLTyp::RechnungKopf erste = GLTyp::RechnungKopf::fromBytes(Kopf(QStringLiteral("0001")));
        erste.KdNr = QString::fromLatin1(f.kunde);
        erste.Lock = QString::fromLatin1(f.lock);
        ASSERT_TRUE(zk::storage::PutRecord(kanal, 6, erste.toBytes()).ok());
        ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(kanal, f.gesetz));
        EXPECT_EQ(modZk4_01::NeueRechnungsNummer(kanal), QString::fromLatin1(f.vorschlag));
        if (!f.frei) ui().expectMessage(QString::fromUtf8(f.meldung));
        EXPECT_EQ(modZk4_01::RechnungsNummerFrei(kanal, QStringLiteral("0001"), ui()), f.frei);
        ui().verifyAllUsed();
        GLTyp::RechnungKopf neu = GLTyp::RechnungKopf::fromBytes(Kopf(QStringLiteral("x")));
        neu.KdNr = QStringLiteral("KUNDE");
        neu.PtrPos = 77;
        if (*f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        const modZk4_01::RechnungsEinfuegung e =
            modZk4_01::RechnungEinfuegen(kanal, QStringLiteral(" 0001 "), neu.toBytes(), ui());
        ui().verifyAllUsed();
        EXPECT_EQ(e.stand, f.stand);
        EXPECT_EQ(nummern(), QStringList{QStringLiteral("0001")});
        QByteArray b;
        ASSERT_TRUE(zk::storage::GetRecord(kanal, 6, b).ok());
        const GLTyp::RechnungKopf steht = GLTyp::RechnungKopf::fromBytes(b);
        if (f.stand == Stand::Eingefuegt) {
            EXPECT_EQ(e.nummer, QStringLiteral("0001"));
            EXPECT_EQ(e.satzNr, 6);
            neu.Nr = QStringLiteral("0001");
            EXPECT_EQ(b, neu.toBytes()) << "the whole header in its place";
        } else {
            EXPECT_EQ(b, erste.toBytes()) << "left as it was";
        }
        EXPECT_EQ(modZk4_01::RechnungslegungsgesetzEin(kanal), f.gesetz);
    }
}

}  // namespace RechnungsNummerTestDetail

// Reading and writing a document header by the record number a window holds,
// while another copy of the program inserts, deletes and locks headers.
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/RecordingProgress.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfNachNummer.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace KopfNachNummerTestDetail {

using modZk4_01::DokumentArtInfo;
using modZk4_01::DokumentKopf;
using R = modZk4_01::KopfRolle;
using E = KopfNachNummer::Ergebnis;

// A text field every kind has: the title, or the address match code where there is none.
const GLTyp::FieldInfo* TextFeld(const DokumentArtInfo& a) {
    return a.rolle(R::Titel) ? a.rolle(R::Titel) : a.rolle(R::KdNr);
}

// Leading zeros make the numbers sort as text in numeric order: Nr(10) gives "0010", which stands
// after "0001" and before "0020".
QString Nr(int i) { return QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')); }

// Holds this desk's open header file, its kind and its channel. anlegen must run before the other
// helpers, because they read `art`, `datei` and `kanal`. The helpers that go straight to the
// record store let a test check a result without the functions under test.
class KopfNachNummerTest : public zk::test::Fixture {
protected:
    void SetUp() override { zk::programIdentity().glUsr = QStringLiteral("TST"); }
    // gtest calls this after a failed ASSERT too, so the channel is closed even when a test ends
    // early.
    void TearDown() override { schliessen(); }
    void schliessen() {
        if (kanal > 0) BIBModul01::DB_Close(kanal, offen);
    }
    // The header file of `a` with documents "0010", "0020", ... (n of them), open in `kanal`.
    void anlegen(const DokumentArtInfo& a, int n = 3) {
        schliessen();
        // Only the address is kept, so the description must outlive its use here; einfuegen below
        // already needs it for the key kind.
        art = &a;
        datei = path(QStringLiteral("Bau")) + QString::fromLatin1(a.endung);
        // A file left from the previous round would shift the new documents. Starting empty puts
        // "0010", "0020" and "0030" at records 6, 7 and 8 again.
        QFile::remove(datei);
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        // The steps of ten leave room to insert "0001" or "0002" in front, which moves each of
        // these documents up by one record per insertion.
        for (int i = 1; i <= n; ++i) einfuegen(Nr(10 * i), kanal);
    }
    // Inserts through the channel passed in, so the same helper serves this desk and the other
    // copy. A failure is reported without stopping the test.
    qint32 einfuegen(const QString& nr, qint16 k) {
        QString key = nr;
        qint32 satz = 0, l = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(datei, key, art->schluesselArt, k, l, satz, done));
        return satz;
    }
    // What another copy of the program does with its own channel and locks.
    void andererPlatz(const std::function<void(qint16 kanal)>& tun) {
        // Declared before the channel and so destroyed after DB_Close has run; this desk's `kanal`
        // stays open beside it the whole time.
        zk::test::OtherProgram andere;
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        QString d = datei;
        ASSERT_TRUE(BIBModul01::DB_Open(d, 100, k, l, o));
        // An ASSERT that fails inside `tun` returns from that callback alone, so the close below
        // still runs.
        tun(k);
        BIBModul01::DB_Close(k, o);
    }
    void andererFuegtEin(const QStringList& nummern) {
        andererPlatz([&](qint16 k) {
            for (const QString& n : nummern) einfuegen(n, k);
        });
    }
    // Reads by the bare record number and searches for nothing, so a test sees what stands there.
    // The bytes are interpreted with the kind last given to anlegen.
    DokumentKopf kopf(qint32 satz) {
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(kanal, satz, b).ok());
        return DokumentKopf(*art, b);
    }
    void schreiben(qint32 satz, const DokumentKopf& k) {
        ASSERT_TRUE(zk::storage::PutRecord(kanal, satz, k.bytes()).ok());
    }
    void sperreSetzen(qint32 satz, const QString& wert) {
        DokumentKopf k = kopf(satz);
        k.setText(R::Sperre, wert);
        schreiben(satz, k);
    }
    QString sperre(qint32 satz) { return kopf(satz).text(R::Sperre).trimmed(); }
    QString titel(qint32 satz) { return kopf(satz).text(TextFeld(*art)).trimmed(); }

    zk::test::RecordingProgressScope status_;
    const DokumentArtInfo* art = nullptr;
    QString datei;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
};

TEST_F(KopfNachNummerTest, EveryKindIsFoundWhereAnotherCopyMovedIt) {
    for (const DokumentArtInfo& a : modZk4_01::DokumentArten()) {
        SCOPED_TRACE(a.endung);
        anlegen(a);
        const qint32 letzterBeimOeffnen = letzter;  // 8: the document "0030" is the last one
        qint32 satz = 8;
        std::optional<DokumentKopf> k;
        ASSERT_EQ(KopfNachNummer::Lesen(a, kanal, satz, QString(), k), E::Ok);
        EXPECT_EQ(KopfNachNummer::Nummer(*k).trimmed(), QStringLiteral("0030"));
        const QString nummer = KopfNachNummer::Nummer(*k);

        // Another copy inserts two documents in front of it: it now lies
        // beyond the last record this desk knew when it opened the file.
        andererFuegtEin({QStringLiteral("0001"), QStringLiteral("0002")});
        // `satz` is still 8, but from record 6 on the order is now "0001", "0002", "0010", "0020",
        // "0030", so record 8 holds "0010". The number given decides, and the call moves `satz` to
        // 10.
        ASSERT_EQ(KopfNachNummer::Lesen(a, kanal, satz, nummer, k), E::Ok);
        EXPECT_EQ(satz, 10);
        EXPECT_GT(satz, letzterBeimOeffnen);
        EXPECT_EQ(KopfNachNummer::Nummer(*k), nummer);

        // Written whole at the place it stands now; the moved neighbours keep their records.
        k->setText(TextFeld(a), QStringLiteral("Neu"));
        // Back to the outdated record, so Schreiben must find the place itself. It gets no number
        // apart from the one inside the header, so that field must not be changed beforehand.
        satz = 8;
        ASSERT_EQ(KopfNachNummer::Schreiben(kanal, satz, *k, KopfNachNummer::SperreNachher::Behalten), E::Ok);
        EXPECT_EQ(satz, 10);
        EXPECT_EQ(titel(10), QStringLiteral("Neu"));
        // Record 8 is where a write by the old record number would have landed: it must still be
        // "0010" with no title.
        EXPECT_EQ(kopf(8).text(R::Nr).trimmed(), QStringLiteral("0010"));
        EXPECT_EQ(titel(8), QString());

        // A line editor's change from the record it held: the header found by
        // the file's key search (the number padded here), the change made to
        // it as the file holds it; a change that declines writes nothing.
        satz = 8;
        ASSERT_EQ(KopfNachNummer::Aendern(a, kanal, satz, nummer.trimmed(),
                                          [&](DokumentKopf& h) {
                                              EXPECT_EQ(h.text(TextFeld(a)).trimmed(), QStringLiteral("Neu"));
                                              h.setText(TextFeld(a), QStringLiteral("Zeilen"));
                                              return true;
                                          }),
                  E::Ok);
        EXPECT_EQ(satz, 10);
        EXPECT_EQ(titel(10), QStringLiteral("Zeilen"));
        const QByteArray vorher = zk::test::ReadFile(datei);
        EXPECT_EQ(KopfNachNummer::Aendern(a, kanal, satz, nummer, [](DokumentKopf&) { return false; }),
                  E::Ok);
        EXPECT_EQ(zk::test::ReadFile(datei), vorher);
    }
}

TEST_F(KopfNachNummerTest, AHeaderDeletedMeanwhileIsNeitherReadNorWritten) {
    for (const DokumentArtInfo& a : modZk4_01::DokumentArten()) {
        SCOPED_TRACE(a.endung);
        anlegen(a);
        qint32 satz = 7;
        std::optional<DokumentKopf> k;
        ASSERT_EQ(KopfNachNummer::Lesen(a, kanal, satz, QString(), k), E::Ok);
        const QString nummer = KopfNachNummer::Nummer(*k);
        // Another copy removes "0020" after this desk has read it, so `k` holds a header that the
        // file no longer has.
        andererPlatz([&](qint16) {
            qint32 weg = 7;
            ASSERT_TRUE(BIBModul01::DB_Delete(datei, weg));
        });
        // Taken after the deletion, so the comparison at the end covers this desk's calls alone.
        const QByteArray vorher = zk::test::ReadFile(datei);
        std::optional<DokumentKopf> nichts;
        EXPECT_EQ(KopfNachNummer::Lesen(a, kanal, satz, nummer, nichts), E::Fehlt);
        EXPECT_FALSE(nichts.has_value());
        EXPECT_EQ(satz, 7) << "the number stays as it was";
        k->setText(TextFeld(a), QStringLiteral("Weg"));
        EXPECT_EQ(KopfNachNummer::Schreiben(kanal, satz, *k, KopfNachNummer::SperreNachher::Loeschen),
                  E::Fehlt);
        // The lock isn't heeded here (false), so Fehlt comes from the missing document and not
        // from a lock.
        EXPECT_EQ(KopfNachNummer::FeldSchreiben(a, kanal, satz, nummer, TextFeld(a), QByteArray("x"), false),
                  E::Fehlt);
        // A kind without a lock field has nothing to remove and answers Ok, even though its header
        // is gone.
        EXPECT_EQ(KopfNachNummer::EigeneSperreEntfernen(a, kanal, satz, nummer),
                  a.rolle(R::Sperre) ? E::Fehlt : E::Ok);
        EXPECT_EQ(KopfNachNummer::Aendern(a, kanal, satz, nummer, [](DokumentKopf&) { return true; }),
                  E::Fehlt);
        EXPECT_EQ(satz, 7);
        EXPECT_EQ(zk::test::ReadFile(datei), vorher) << "the file stays as it was";
    }
}

// With three documents the document records are 6 to 8. The table tries both ends, the records
// just before and just after them, and 0.
TEST_F(KopfNachNummerTest, TheFirstReadTakesOnlyADocumentRecord) {
    anlegen(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot));
    const struct {
        qint32 satz;
        E ergebnis;
    } faelle[] = {{5, E::Fehlt}, {6, E::Ok}, {8, E::Ok}, {9, E::Fehlt}, {0, E::Fehlt}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.satz);
        qint32 satz = f.satz;
        std::optional<DokumentKopf> k;
        EXPECT_EQ(KopfNachNummer::Lesen(*art, kanal, satz, QString(), k), f.ergebnis);
        EXPECT_EQ(k.has_value(), f.ergebnis == E::Ok);
    }
}

// The lock in the file is compared with the current user. For "TST", a lock "XY" or "******"
// refuses the write, while "TST" or an empty field lets it through. SperreNachher then matters for
// the own lock: Behalten leaves "TST", Loeschen empties it, and Behalten on an empty field sets
// none.
TEST_F(KopfNachNummerTest, AWholeWriteKeepsTheLockAsTheFileHoldsIt) {
    const struct {
        const char* benutzer;
        const char* aufDisk;  // the lock field in the file at the write
        KopfNachNummer::SperreNachher nachher;
        E ergebnis;
        const char* danach;  // the lock field afterwards
    } faelle[] = {
        {"TST", "TST", KopfNachNummer::SperreNachher::Behalten, E::Ok, "TST"},
        {"TST", "TST", KopfNachNummer::SperreNachher::Loeschen, E::Ok, ""},
        {"TST", "", KopfNachNummer::SperreNachher::Behalten, E::Ok, ""},
        {"TST", "XY", KopfNachNummer::SperreNachher::Loeschen, E::Gesperrt, "XY"},
        {"TST", "******", KopfNachNummer::SperreNachher::Loeschen, E::Gesperrt, "******"},
        {"", "", KopfNachNummer::SperreNachher::Loeschen, E::Ok, ""},
        {"", "XY", KopfNachNummer::SperreNachher::Behalten, E::Gesperrt, "XY"},
        {"", "******", KopfNachNummer::SperreNachher::Loeschen, E::Gesperrt, "******"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.benutzer) + "/" + f.aufDisk);
        anlegen(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Auftrag));
        zk::programIdentity().glUsr = QString::fromLatin1(f.benutzer);
        DokumentKopf k = kopf(7);
        k.setText(TextFeld(*art), QStringLiteral("Neu"));
        k.setText(R::Sperre, QStringLiteral("ABC"));  // what the window holds does not count
        sperreSetzen(7, QString::fromLatin1(f.aufDisk));
        qint32 satz = 7;
        EXPECT_EQ(KopfNachNummer::Schreiben(kanal, satz, k, f.nachher), f.ergebnis);
        EXPECT_EQ(sperre(7), QString::fromLatin1(f.danach));
        // A refused write leaves the title empty as well, so nothing of `k` reached the record.
        EXPECT_EQ(titel(7), f.ergebnis == E::Ok ? QStringLiteral("Neu") : QString());
    }
}

TEST_F(KopfNachNummerTest, AOneFieldWriteChangesOnlyThatField) {
    for (const DokumentArtInfo& a : modZk4_01::DokumentArten()) {
        SCOPED_TRACE(a.endung);
        anlegen(a);
        const QString nummer = kopf(7).text(R::Nr);
        // Another copy changed the title since this desk read the header.
        andererPlatz([&](qint16 k) {
            QByteArray b;
            ASSERT_TRUE(zk::storage::GetRecord(k, 7, b).ok());
            DokumentKopf h(a, b);
            h.setText(TextFeld(a), QStringLiteral("Anderer"));
            ASSERT_TRUE(zk::storage::PutRecord(k, 7, h.bytes()).ok());
        });
        // Taken after the other copy's change, so "Anderer" belongs to the expected bytes and
        // writing back an older header would show.
        const QByteArray vorher = zk::test::ReadFile(datei);
        // Either field is compared as four bytes below; kinds without a positions pointer use the
        // date.
        const GLTyp::FieldInfo* feld = a.rolle(R::Positionen) ? a.rolle(R::Positionen) : a.rolle(R::Datum);
        ASSERT_NE(feld, nullptr);
        qint32 satz = 7;
        ASSERT_EQ(KopfNachNummer::FeldSchreiben(a, kanal, satz, nummer, feld, qint32(4711), true), E::Ok);
        QByteArray erwartet = vorher;
        // Records count from 1, so record 7 starts at byte 6 * satzLaenge. Four bytes replace
        // four, which leaves everything after the field in place.
        erwartet.replace(6 * a.satzLaenge + feld->offset, 4, zk::MKL(4711));
        EXPECT_EQ(zk::test::ReadFile(datei), erwartet);
        EXPECT_EQ(titel(7), QStringLiteral("Anderer"));
    }
}

// The last flag decides whether a foreign lock counts: "TST" against "XY" is Gesperrt with true
// and Ok with false. An empty or own lock passes with true.
TEST_F(KopfNachNummerTest, AOneFieldWriteHonoursTheLockWhenAskedTo) {
    const DokumentArtInfo& a = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
    const GLTyp::FieldInfo* stat = GLTyp::FindField(a.felder, "Stat");
    const struct {
        const char* benutzer;
        const char* sperre;
        bool achten;
        E ergebnis;
    } faelle[] = {
        {"TST", "", true, E::Ok},         {"TST", "TST", true, E::Ok},
        {"TST", "XY", true, E::Gesperrt}, {"TST", "******", true, E::Gesperrt},
        {"", "XY", true, E::Gesperrt},    {"TST", "XY", false, E::Ok},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.benutzer) + "/" + f.sperre);
        anlegen(a);
        zk::programIdentity().glUsr = QString::fromLatin1(f.benutzer);
        sperreSetzen(6, QString::fromLatin1(f.sperre));
        qint32 satz = 6;
        EXPECT_EQ(KopfNachNummer::FeldSchreiben(a, kanal, satz, Nr(10), stat, qint16(1), f.achten),
                  f.ergebnis);
        // A new record holds 0 in this field, so 0 after a refusal means nothing was written.
        EXPECT_EQ(kopf(6).i16(stat), f.ergebnis == E::Ok ? 1 : 0);
        EXPECT_EQ(sperre(6), QString::fromLatin1(f.sperre));
    }
}

// Finding a foreign lock is no failure: the call answers Ok and leaves "XY" or "******" standing.
// An empty user name owns no lock, so "XY" stays for it too.
TEST_F(KopfNachNummerTest, RemovingTheOwnLockWritesOnlyTheLockField) {
    const struct {
        const char* benutzer;
        const char* vorher;
        const char* nachher;
    } faelle[] = {{"TST", "TST", ""}, {"TST", "XY", "XY"}, {"TST", "******", "******"}, {"", "XY", "XY"}};
    for (const DokumentArtInfo& a : modZk4_01::DokumentArten()) {
        if (!a.rolle(R::Sperre)) continue;
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(a.endung) + " " + f.benutzer + "/" + f.vorher);
            anlegen(a);
            zk::programIdentity().glUsr = QString::fromLatin1(f.benutzer);
            sperreSetzen(8, QString::fromLatin1(f.vorher));
            // Taken with the lock set but before the insertion: the header is record 8 here and
            // record 9 in the later copy.
            const QByteArray vorher = zk::test::ReadFile(datei);
            // Moved by another copy's insertion meanwhile.
            andererFuegtEin({QStringLiteral("0001")});
            qint32 satz = 8;
            EXPECT_EQ(KopfNachNummer::EigeneSperreEntfernen(a, kanal, satz, Nr(30)), E::Ok);
            EXPECT_EQ(satz, 9);
            EXPECT_EQ(sperre(9), QString::fromLatin1(f.nachher));
            QByteArray nachher = zk::test::ReadFile(datei);
            // Apart from the inserted record and the header, only the lock field may differ.
            DokumentKopf alt(a, vorher.mid(7 * a.satzLaenge, a.satzLaenge));
            DokumentKopf neu(a, nachher.mid(8 * a.satzLaenge, a.satzLaenge));
            // Emptying the lock on both sides leaves the rest of the two records to be compared
            // byte by byte.
            alt.setText(R::Sperre, QString());
            neu.setText(R::Sperre, QString());
            EXPECT_EQ(neu.bytes(), alt.bytes());
        }
    }
}

// Sperren answers whether the window may edit. An empty field takes the user's name, the own name
// stays, and a foreign one refuses. With an empty user name an unlocked header is editable, yet
// the field stays empty.
TEST_F(KopfNachNummerTest, TheLockIsTakenOnlyWhereNoOneElseHoldsIt) {
    const struct {
        const char* benutzer;
        const char* aufDisk;
        bool bearbeitbar;
        const char* danach;
    } faelle[] = {
        {"TST", "", true, "TST"},           {"TST", "TST", true, "TST"}, {"TST", "XY", false, "XY"},
        {"TST", "******", false, "******"}, {"", "", true, ""},          {"", "XY", false, "XY"},
        {"", "******", false, "******"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.benutzer) + "/" + f.aufDisk);
        anlegen(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung));
        zk::programIdentity().glUsr = QString::fromLatin1(f.benutzer);
        sperreSetzen(6, QString::fromLatin1(f.aufDisk));
        DokumentKopf k = kopf(6);
        k.setText(R::Sperre, QString());  // the copy read before the other user took it
        qint32 satz = 6;
        EXPECT_EQ(KopfNachNummer::Sperren(kanal, satz, k), f.bearbeitbar);
        // The caller's header receives the lock as the file holds it even on a refusal, so a
        // window can tell who has it: `k` goes in empty and comes back with "XY".
        EXPECT_EQ(k.text(R::Sperre).trimmed(), QString::fromLatin1(f.danach));
        EXPECT_EQ(sperre(6), QString::fromLatin1(f.danach));
        // An empty user name with an empty lock doesn't count as an own lock, although the two
        // strings are equal.
        EXPECT_EQ(KopfNachNummer::EigeneSperre(k), *f.benutzer && QByteArray(f.danach) == f.benutzer);
    }
    // The kinds without a lock are always editable.
    anlegen(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein));
    DokumentKopf k = kopf(6);
    qint32 satz = 6;
    EXPECT_TRUE(KopfNachNummer::Sperren(kanal, satz, k));
}

// Between a window's read and its lock another desk inserts documents in
// front and saves the header: the lock is taken where the header stands now,
// and the header the window goes on with is the one saved there.
TEST_F(KopfNachNummerTest, TheLockHandsBackTheHeaderAsSavedMeanwhileWhereverItMoved) {
    for (const DokumentArtInfo& a : modZk4_01::DokumentArten()) {
        if (!a.rolle(R::Sperre)) continue;
        SCOPED_TRACE(a.endung);
        anlegen(a);
        qint32 satz = 7;
        std::optional<DokumentKopf> k;
        ASSERT_EQ(KopfNachNummer::Lesen(a, kanal, satz, QString(), k), E::Ok);
        const QString nummer = KopfNachNummer::Nummer(*k);
        andererPlatz([&](qint16 anderer) {
            // The insertion goes through the other copy's channel. "0020" moves from record 7 to 9
            // while `satz` at this desk stays 7.
            for (const char* nr : {"0001", "0002"}) einfuegen(QString::fromLatin1(nr), anderer);
            qint32 dort = 7;
            std::optional<DokumentKopf> g;
            ASSERT_EQ(KopfNachNummer::Lesen(a, anderer, dort, nummer, g), E::Ok);
            g->setText(TextFeld(a), QStringLiteral("Vom anderen Platz"));
            ASSERT_EQ(KopfNachNummer::Schreiben(anderer, dort, *g, KopfNachNummer::SperreNachher::Loeschen),
                      E::Ok);
        });
        // Sperren searches by the number inside `k`, corrects `satz` from 7 to 9 and replaces the
        // header in `k`. Edits made to `k` before this call would not survive it, so a window must
        // lock first and change afterwards.
        ASSERT_TRUE(KopfNachNummer::Sperren(kanal, satz, *k));
        EXPECT_EQ(satz, 9);
        EXPECT_EQ(KopfNachNummer::Nummer(*k), nummer);
        EXPECT_EQ(k->text(TextFeld(a)).trimmed(), QStringLiteral("Vom anderen Platz"));
        EXPECT_TRUE(KopfNachNummer::EigeneSperre(*k));
        // Written back whole, the other desk's title stays.
        ASSERT_EQ(KopfNachNummer::Schreiben(kanal, satz, *k, KopfNachNummer::SperreNachher::Loeschen), E::Ok);
        EXPECT_EQ(titel(9), QStringLiteral("Vom anderen Platz"));
        EXPECT_EQ(sperre(9), QString());
    }
}

}  // namespace KopfNachNummerTestDetail

// The edit lock and the write protection of document headers.
#include <unistd.h>

#include <thread>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StorageFailure.h"
#include "base/storage/tests/RecordingProgress.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/Sperren.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace SperrenTestDetail {

// What differs between the document kinds. `laenge` is the record length in bytes, and `sperre`
// counts from the start of the record, so the field's place in the file follows from both.
struct Art {
    const char* buchstabe;
    const char* endung;
    int laenge;
    qint16 schluessel;
    int sperre;  // offset of the lock field
    const char* geschuetzt;
    const char* gehalten;
};
// Tests pick kinds by index (0 is A, 1 is R, 2 is B, 3 is G), so the order matters. The texts for
// a held document name XY, which is why the tests use that code for the other user.
const Art kArten[] = {
    {"A", ".Z5A", 512, 100, 418, "Anbot ist schreibgeschützt!",
     "Das aktuelle Anbot wird momentan von ´XY´ bearbeitet!"},
    {"R", ".Z5R", 896, 101, 759, "Rechnung ist schreibgeschützt!",
     "Die aktuelle Rechnung wird momentan von ´XY´ bearbeitet!"},
    {"B", ".Z5B", 1024, 103, 967, "Bestellung ist schreibgeschützt!",
     "Die aktuelle Bestellung wird momentan von ´XY´ bearbeitet!"},
    {"G", ".Z5G", 512, 106, 464, "Auftrag ist schreibgeschützt!",
     "Der aktuelle Auftrag wird momentan von ´XY´ bearbeitet!"},
};

class Sperren : public zk::test::Fixture {
protected:
    void SetUp() override { zk::programIdentity().glUsr = QStringLiteral("TST"); }
    void TearDown() override {
        if (kanal > 0) BIBModul01::DB_Close(kanal, offen);
    }
    // The header file of `a` with documents "0001" .. "000n", open in `kanal`.
    void anlegen(const Art& a, int n = 3) {
        // A test may go through several kinds in turn, so the channel of the previous one is
        // closed before `kanal` is overwritten.
        if (kanal > 0) BIBModul01::DB_Close(kanal, offen);
        // Only the address is kept, and the helpers below read through it. The entry must outlive
        // the test, as those of kArten do, and none of the helpers may be called before this one.
        art = &a;
        datei = path(QStringLiteral("Bau")) + QString::fromLatin1(a.endung);
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        // The numbers are padded to four digits, 1 giving "0001". The first document lands in
        // record 6, so document i is in record 5 + i: with n = 3 these are records 6 to 8.
        for (int i = 1; i <= n; ++i) einfuegen(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
    }
    // Returns the record number the key was given. The checks are EXPECT because gtest's ASSERT
    // macros can only be used in functions returning void.
    qint32 einfuegen(const QString& nr) {
        QString key = nr;
        qint32 satz = 0;
        bool done = false;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(datei, key, art->schluessel, kanal, letzter, satz, done));
        return satz;
    }
    QByteArray satz(qint32 nr) {
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(kanal, nr, b).ok());
        return b;
    }
    // The six raw bytes from the file, padding included, so expected values must be written at
    // full width, such as "XY    ".
    QByteArray sperre(qint32 nr) { return satz(nr).mid(art->sperre, 6); }
    void sperreSchreiben(qint32 nr, const QByteArray& wert) {
        QByteArray b = satz(nr);
        // Short values are filled with blanks: "" becomes six blanks, a free document, and "XY"
        // becomes "XY    ". `wert` must not exceed six bytes, since a longer one is not cut and
        // would shift the rest of the record.
        b.replace(art->sperre, 6, wert.leftJustified(6, ' '));
        ASSERT_TRUE(zk::storage::PutRecord(kanal, nr, b).ok());
    }
    // KopfSperren on record `nr` with the caller's copy read from the file.
    qint16 sperren(qint32& nr, QString* feld = nullptr) {
        GLTyp::AnbotKopf a;
        GLTyp::RechnungKopf r;
        GLTyp::BestellungKopf b;
        GLTyp::AuftragKopf g;
        // KopfSperren takes a header of each kind and a letter saying which one counts. The same
        // bytes are decoded as all four, but only the header of the current kind means anything,
        // and `feld` is filled from that one.
        const QByteArray bytes = satz(nr);
        a = GLTyp::AnbotKopf::fromBytes(bytes);
        r = GLTyp::RechnungKopf::fromBytes(bytes);
        b = GLTyp::BestellungKopf::fromBytes(bytes);
        g = GLTyp::AuftragKopf::fromBytes(bytes);
        const qint16 e = modZk4_01::KopfSperren(QString::fromLatin1(art->buchstabe), kanal, nr, a, r, b, g);
        if (feld)
            *feld = art->schluessel == 100   ? a.Lock
                    : art->schluessel == 101 ? r.Lock
                    : art->schluessel == 103 ? b.Lock
                                             : g.Lock;
        return e;
    }
    zk::test::RecordingProgressScope status_;
    const Art* art = nullptr;
    QString datei;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
};

TEST_F(Sperren, TheCheckBeforeEditingShowsWhoHoldsTheDocument) {
    // `getrimmt` is what the string holds after the call, since the function trims its argument in
    // place. The NUL-padded row gives its length explicitly, or the string would end at the first
    // NUL. The last row shows that only trailing blanks are dropped: " TST" is a different user
    // from "TST".
    const struct {
        QString sperre;
        qint16 ergebnis;
        const char* meldung;  // empty: none
        QString getrimmt;
    } cases[] = {
        {QStringLiteral("      "), 0, "", QString()},
        {QStringLiteral("TST   "), 0, "", QStringLiteral("TST")},
        {QString::fromLatin1("TST\0\0\0", 6), 0, "", QStringLiteral("TST")},
        {QStringLiteral("******"), -1, "Satz ist schreibgeschützt!", QStringLiteral("******")},
        {QStringLiteral("XY    "), -1,
         "Satz wird momentan von ´XY´ bearbeitet\nund kann daher nicht bearbeitet werden!",
         QStringLiteral("XY")},
        {QStringLiteral(" TST  "), -1, "Satz wird momentan von ´ TST´ bearbeitet", QStringLiteral(" TST")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sperre.toStdString());
        if (*c.meldung) ui().expectMessage(QString::fromUtf8(c.meldung));
        QString s = c.sperre;
        EXPECT_EQ(modZk4_01::SatzSperreMelden(s), c.ergebnis);
        EXPECT_EQ(s, c.getrimmt);
        if (*c.meldung) {
            EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("Achtung"));
            EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbExclamation);
        }
    }
    // Without a user code only a free document may be edited.
    zk::programIdentity().glUsr.clear();
    QString frei = QStringLiteral("      ");
    EXPECT_EQ(modZk4_01::SatzSperreMelden(frei), 0);
    ui().expectMessage(QStringLiteral("´XY´"));
    QString xy = QStringLiteral("XY");
    EXPECT_EQ(modZk4_01::SatzSperreMelden(xy), -1);
}

TEST_F(Sperren, TakingTheLockWritesOnlyTheLockFieldOfItsKind) {
    for (const Art& a : kArten) {
        SCOPED_TRACE(a.buchstabe);
        anlegen(a);
        const QByteArray vorher = zk::test::ReadFile(datei);
        // Record 7 is the middle one of three, so a write that strays into either neighbour shows
        // up in the comparison of the whole file.
        qint32 nr = 7;
        QString feld;
        EXPECT_EQ(sperren(nr, &feld), 0);
        EXPECT_EQ(nr, 7);
        EXPECT_EQ(feld, QStringLiteral("TST   "));
        QByteArray erwartet = vorher;
        // Records count from 1, so record 7 starts after six whole records. For kind A the field
        // is at 6 * 512 + 418 = 3490.
        erwartet.replace(6 * a.laenge + a.sperre, 6, "TST   ");
        EXPECT_EQ(zk::test::ReadFile(datei), erwartet) << "only the lock field changed";

        // Held already by the user (trailing blanks or NULs): 0, nothing written.
        sperreSchreiben(7, QByteArray("TST\0\0\0", 6));
        // Taken after the NULs were written, so even a rewrite of the user's own lock with blanks
        // as padding would count as a change.
        const QByteArray eigen = zk::test::ReadFile(datei);
        EXPECT_EQ(sperren(nr), 0);
        EXPECT_EQ(zk::test::ReadFile(datei), eigen);

        sperreSchreiben(7, "******");
        EXPECT_EQ(sperren(nr, &feld), -1);
        EXPECT_EQ(feld, QStringLiteral("******"));
        sperreSchreiben(7, "XY");
        EXPECT_EQ(sperren(nr, &feld), -1);
        EXPECT_EQ(feld, QStringLiteral("XY    "));
        EXPECT_EQ(sperre(7), QByteArray("XY    "));
        // Checked first because the index below subtracts 2 from an unsigned size, which would
        // wrap on a shorter list. The calls pile up over all kinds, so the last two belong to this
        // one: first the protected document, then the held one.
        ASSERT_GE(status_->calls.size(), 2u);
        EXPECT_EQ(status_->calls[status_->calls.size() - 2],
                  (zk::test::ProgressCall{6, 0, 0, QString::fromUtf8(a.geschuetzt)}));
        EXPECT_EQ(status_->calls.back(), (zk::test::ProgressCall{6, 0, 0, QString::fromUtf8(a.gehalten)}));
    }
}

TEST_F(Sperren, TheFileDecidesNotTheCallersCopy) {
    anlegen(kArten[0]);
    // The caller read the header free; another user took it since.
    GLTyp::AnbotKopf a = GLTyp::AnbotKopf::fromBytes(satz(6));
    sperreSchreiben(6, "XY");
    GLTyp::RechnungKopf r;
    GLTyp::BestellungKopf b;
    GLTyp::AuftragKopf g;
    qint32 nr = 6;
    EXPECT_EQ(modZk4_01::KopfSperren(QStringLiteral("A"), kanal, nr, a, r, b, g), -1);
    // The refusal also brings the caller's copy up to date, so it now names the user found in the
    // file.
    EXPECT_EQ(a.Lock, QStringLiteral("XY    "));
    EXPECT_EQ(sperre(6), QByteArray("XY    "));
    // Record 6 is still held by XY at this point, so the 0 shows that kind "L" is not checked
    // against the file's lock at all.
    EXPECT_EQ(modZk4_01::KopfSperren(QStringLiteral("L"), kanal, nr, a, r, b, g), 0) << "no lock field";
}

TEST_F(Sperren, WithoutAUserCodeNoLockIsTakenButProtectionAndOtherUsersCount) {
    anlegen(kArten[3]);
    // A code of blanks alone counts as none. The 0 below then means only that the document may be
    // opened, not that a lock was taken.
    zk::programIdentity().glUsr = QStringLiteral("   ");
    const QByteArray vorher = zk::test::ReadFile(datei);
    qint32 nr = 6;
    EXPECT_EQ(sperren(nr), 0);
    EXPECT_EQ(zk::test::ReadFile(datei), vorher) << "nothing written";
    sperreSchreiben(6, "******");
    EXPECT_EQ(sperren(nr), -1) << "clearing one's code does not open protected documents";
    sperreSchreiben(6, "XY");
    EXPECT_EQ(sperren(nr), -1);
    EXPECT_EQ(sperre(6), QByteArray("XY    "));
}

TEST_F(Sperren, ADocumentMovedByAnotherCopysInsertionIsFollowed) {
    // Starts with no documents, so that "0001" gets record 6 and "0003" gets record 7, with room
    // for "0002" to be sorted in between.
    anlegen(kArten[1], 0);
    einfuegen(QStringLiteral("0001"));
    einfuegen(QStringLiteral("0003"));
    qint32 nr = 7;  // "0003" as the caller read it
    const QByteArray gelesen = satz(7);
    // Another copy inserts "0002" in front of it.
    {
        // A second channel on the same file plays the other copy. It has its own last-record
        // count, so the fixture's `letzter` and the caller's `nr` know nothing of the insertion.
        qint16 k2 = 0;
        qint32 l2 = 0;
        bool o2 = false;
        QString d = datei;
        ASSERT_TRUE(BIBModul01::DB_Open(d, 100, k2, l2, o2));
        QString key = QStringLiteral("0002");
        qint32 s = 0;
        bool done = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(d, key, 101, k2, l2, s, done));
        BIBModul01::DB_Close(k2, o2);
    }
    GLTyp::AnbotKopf a;
    GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(gelesen);
    GLTyp::BestellungKopf b;
    GLTyp::AuftragKopf g;
    EXPECT_EQ(modZk4_01::KopfSperren(QStringLiteral("R"), kanal, nr, a, r, b, g), 0);
    // `nr` is changed through the reference from 7 to 8. A caller must go on with the new number,
    // since its old one now belongs to "0002".
    EXPECT_EQ(nr, 8);
    EXPECT_EQ(satz(8).left(4), QByteArray("0003"));
    EXPECT_EQ(sperre(8), QByteArray("TST   "));
    EXPECT_EQ(satz(7).left(4), QByteArray("0002"));
    EXPECT_EQ(sperre(7), QByteArray("      ")) << "the document now at the held number is untouched";
}

// Answers every storage failure with retry: a child waits for a lock as long as it takes.
class PatientHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Retry; }
};

TEST_F(Sperren, OfTwoProcessesTakingOneLockAtOnceExactlyOneGetsIt) {
    anlegen(kArten[0]);
    // Which child comes first depends on timing, so the race is run several times.
    for (int runde = 0; runde < 5; ++runde) {
        // Frees the lock the winner of the round before left behind; otherwise both children would
        // be refused.
        sperreSchreiben(7, "");
        // Each child says on `bereit` that it has read the record, then waits
        // on `los` until both have: they then ask for the lock together.
        int bereit[2] = {-1, -1}, los[2] = {-1, -1};
        ASSERT_EQ(::pipe(bereit), 0);
        ASSERT_EQ(::pipe(los), 0);
        // Each child waits with patience (retry) for the record's lock.
        const auto kind = [&](const char* benutzer) {
            // The user is captured by value because the parameter is gone once `kind` returns. The
            // rest is captured by reference and lives until both threads are joined at the end of
            // the round.
            return [&, benutzer] {
                zk::Clock clock;
                const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
                PatientHandler handler;
                const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
                zk::NoUserInteraction nobody;
                const zk::InteractionSlot::Borrow useNobody(nobody);
                // The user code is a setting of the whole program, so two users at the same time
                // need two processes.
                zk::programIdentity().glUsr = QString::fromLatin1(benutzer);
                QString d = datei;
                qint16 k = 0;
                qint32 l = 0;
                bool o = false;
                const bool offen = BIBModul01::DB_Open(d, 100, k, l, o);
                QByteArray b;
                if (offen) (void)zk::storage::GetRecord(k, 7, b);  // read before the start, as a window does
                char c = 'b';
                if (::write(bereit[1], &c, 1) != 1)
                    return 98;  // said even on failure: the parent never hangs
                if (!offen) return 99;
                if (::read(los[0], &c, 1) != 1) return 98;
                GLTyp::AnbotKopf a = GLTyp::AnbotKopf::fromBytes(b);
                GLTyp::RechnungKopf r;
                GLTyp::BestellungKopf be;
                GLTyp::AuftragKopf g;
                qint32 nr = 7;
                // The exit codes keep the outcomes apart: 0 has the lock, 1 was refused, 98 is a
                // pipe failure and 99 a file that did not open. The parent accepts only 0 and 1,
                // so a child that never tried is not taken for a refused one.
                const int code = modZk4_01::KopfSperren(QStringLiteral("A"), k, nr, a, r, be, g) == 0 ? 0 : 1;
                BIBModul01::DB_Close(k, o);
                return code;
            };
        };
        int ergebnisse[2] = {-1, -1};
        // InChild hands back the child's exit code, so each call gets a thread of its own and both
        // children can be under way together.
        std::thread u1([&] { ergebnisse[0] = StoreTest::InChild(kind("U1")); });
        std::thread u2([&] { ergebnisse[1] = StoreTest::InChild(kind("U2")); });
        char c = 0;
        // One byte from each child: the second read returns only when both have reported.
        for (int k = 0; k < 2; ++k)
            ASSERT_EQ(::read(bereit[0], &c, 1), 1) << "a child could not say it was ready";
        // Two bytes, one for each child, as each reads just one.
        ASSERT_EQ(::write(los[1], "ll", 2), 2);
        // Both joins must come before the results are read and before the pipe ends are closed, as
        // the threads still use them.
        u1.join();
        u2.join();
        for (const int fd : {bereit[0], bereit[1], los[0], los[1]}) ::close(fd);
        int erhalten = 0;
        for (const int code : ergebnisse) {
            ASSERT_GE(code, 0);
            ASSERT_LE(code, 1);
            erhalten += code == 0;
        }
        EXPECT_EQ(erhalten, 1) << "round " << runde;
        const QByteArray s = sperre(7);
        // Either user may win, but the field must hold one whole code with its padding, not a
        // mixture of the two.
        EXPECT_TRUE(s == "U1    " || s == "U2    ") << s.toStdString();
    }
}

TEST_F(Sperren, ProtectionOfTheMarkedRows) {
    anlegen(kArten[2], 4);
    sperreSchreiben(6, "******");
    sperreSchreiben(7, "XY");
    sperreSchreiben(8, "******");
    zk::grid::GridModel grid;
    grid.setMaxCols(2);
    grid.setMaxRows(5);
    for (int i = 1; i <= 4; ++i) grid.setText(1, i, QStringLiteral("000%1").arg(i));
    grid.setText(1, 5, QStringLiteral("0099"));  // not in the file: never read while unmarked
    grid.setMarked(1, true);
    grid.setMarked(2, true);
    grid.setMarked(3, true);
    // The current row is an unmarked one, so the test can tell that the marks decide what is
    // changed and that walking through them does not move the row.
    grid.setRow(4);

    // Removing: the held one shows its user, the other two become free.
    ui().expectMessage(QStringLiteral("Satz wird momentan von ´XY´ bearbeitet"));
    // An empty value removes the protection and "******" sets it. The refusal for row 2 must not
    // end the run, as row 3 still has to be freed.
    modZk4_01::SchreibschutzSetzen(QStringLiteral("B"), grid, QString(), letzter, kanal);
    EXPECT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_EQ(sperre(6), QByteArray("      "));
    EXPECT_EQ(sperre(7), QByteArray("XY    "));
    EXPECT_EQ(sperre(8), QByteArray("      "));
    EXPECT_EQ(grid.row(), 4) << "the current row is kept";

    // Protecting: free and own rows, a protected one is shown.
    sperreSchreiben(7, "TST");
    // The three marked rows now cover the cases: record 6 is free from the step before, 7 is the
    // user's own and 8 is already protected. Protecting replaces the user's own lock.
    sperreSchreiben(8, "******");
    ui().expectMessage(QStringLiteral("Satz ist schreibgeschützt!"));
    const QByteArray unmarkiert = satz(9);
    modZk4_01::SchreibschutzSetzen(QStringLiteral("B"), grid, QStringLiteral("******"), letzter, kanal);
    EXPECT_EQ(sperre(6), QByteArray("******"));
    EXPECT_EQ(sperre(7), QByteArray("******"));
    EXPECT_EQ(sperre(8), QByteArray("******"));
    EXPECT_EQ(satz(9), unmarkiert);
}

// A marked row the list hides keeps its mark either way, as the command's
// enabled rule leaves it out.
TEST_F(Sperren, AHiddenMarkedRowKeepsItsProtection) {
    anlegen(kArten[2], 2);
    sperreSchreiben(7, "******");
    zk::grid::GridModel grid;
    grid.setMaxCols(2);
    grid.setMaxRows(2);
    for (int i = 1; i <= 2; ++i) {
        grid.setText(1, i, QStringLiteral("000%1").arg(i));
        grid.setMarked(i, true);
    }
    // Both rows stay marked, so hiding is the only difference between them.
    grid.setRowHidden(2, true);
    modZk4_01::SchreibschutzSetzen(QStringLiteral("B"), grid, QString(), letzter, kanal);
    EXPECT_EQ(sperre(7), QByteArray("******")) << "removing";
    // Freed for the opposite direction: if the hidden row were not left out, the next call would
    // turn these blanks into "******".
    sperreSchreiben(7, "");
    modZk4_01::SchreibschutzSetzen(QStringLiteral("B"), grid, QStringLiteral("******"), letzter, kanal);
    EXPECT_EQ(sperre(6), QByteArray("******"));
    EXPECT_EQ(sperre(7), QByteArray("      ")) << "protecting";
}

TEST_F(Sperren, OnlyTheOwnLockIsGivenBack) {
    // The result keeps the field's width: even the unpadded "TST" becomes six blanks. Another
    // user's lock and the protection come back unchanged.
    for (const auto& [vorher, nachher] : {std::pair{"TST   ", "      "}, std::pair{"TST", "      "},
                                          std::pair{"XY    ", "XY    "}, std::pair{"******", "******"}}) {
        QString s = QString::fromLatin1(vorher);
        modZk4_01::EigeneSperreLoeschen(s);
        EXPECT_EQ(s, QString::fromLatin1(nachher)) << vorher;
    }
}

}  // namespace SperrenTestDetail

// The text search over the mapped master file: the same hits as the
// block-by-block reading on generated registers, and a store's channel kept
// from one search to the next sees what another process inserted or deleted.
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <random>

#include "addresses/core/ADRTextSuche.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/Clock.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/FileIo.h"

namespace ADRTextSucheTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

// Counts the guarded passes over a mapping.
class CountingFileIo : public zk::storage::FileIo {
public:
    // Stays 0 when a search reads the file in another way, so a test can tell which path was
    // taken.
    int passes = 0;
    // Counts and passes the call on unchanged, so the search under test gets the real data.
    int readMapped(int fd, const char* from, size_t count, void (*reads)(void*), void* context) override {
        ++passes;
        return FileIo::readMapped(fd, from, count, reads, context);
    }
};

class TextSearchScan : public AdrTest::AdrFixture {
protected:
    // A register of `n` addresses from `seed`: names, towns and streets from
    // small word lists, with umlauts and mixed case, in random order.
    static void Fill(ADRV3Cls& s, int n, unsigned seed) {
        const QStringList names{QStringLiteral("Maurer"),   QStringLiteral("tischlerei"),
                                QStringLiteral("Bäckerei"), QStringLiteral("MÜLLER"),
                                QStringLiteral("Glaser?"),  QStringLiteral("Spengler"),
                                QStringLiteral("Öfen"),     QStringLiteral("Zimmerei")};
        const QStringList towns{QStringLiteral("Wien"), QStringLiteral("Linz"), QStringLiteral("Graz"),
                                QStringLiteral("Wels"), QStringLiteral("Sankt Pölten")};
        // The seed is fixed, so a failing register can be built again.
        std::mt19937 rng(seed);
        const auto pick = [&](const QStringList& l) { return l.at(static_cast<int>(rng() % l.size())); };
        for (int i = 0; i < n; ++i) {
            // Six digits with leading zeros, for example 417 becomes M000417.
            const QString match = QStringLiteral("M%1").arg(rng() % 100000, 6, 10, QLatin1Char('0'));
            QString m = match;
            // A number drawn twice is skipped, so the register can hold fewer than n addresses.
            // The search works on a copy because it writes the padded code back into its argument.
            if (s.SucheADR(m) > 0) continue;
            qint32 nr = Add(s, match, pick(names) + QLatin1Char(' ') + QString::number(i), pick(towns));
            // About one address in three gets a second name, a street and a postcode. The others
            // keep them empty, so the searches also meet blank fields.
            if (nr <= 0 || rng() % 3 != 0) continue;
            s.GetADR(nr);
            s.Nam2(pick(names).toLower());
            s.Str(QStringLiteral("Gasse %1").arg(rng() % 50));
            s.PLZ(QString::number(1000 + rng() % 9000));
            EXPECT_TRUE(s.PutADR());
        }
    }

    // The hits of `text`, with the note box on as well: with no notes in the
    // register it finds the same records, through the block-by-block reading.
    static QList<ADRTextSuche::Treffer> BlockByBlock(ADRV3Cls& s, const QString& text,
                                                     ADRTextSuche::Bereiche in) {
        // The boxes are passed by value, so the caller's own set keeps its note box off.
        in[4] = true;
        return ADRTextSuche::NeueSuche(s, text, in);
    }

    static void ExpectSame(const QList<ADRTextSuche::Treffer>& a, const QList<ADRTextSuche::Treffer>& b,
                           const QString& text) {
        // Leaves the helper when the sizes differ, so the loop below never reads past the end of
        // the shorter list.
        ASSERT_EQ(a.size(), b.size()) << text.toStdString();
        for (qsizetype i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].satzNr, b[i].satzNr) << text.toStdString();
            EXPECT_EQ(a[i].match, b[i].match);
            EXPECT_EQ(a[i].nam1, b[i].nam1);
            EXPECT_EQ(a[i].plz, b[i].plz);
            EXPECT_EQ(a[i].ort, b[i].ort);
        }
    }
};

TEST_F(TextSearchScan, SameHitsAsBlockByBlockOnGeneratedRegisters) {
    // Covers an empty text, several words in one search, umlauts in both cases, a question mark at
    // the end, inside a word and alone, and a word that no address holds.
    const QStringList texts{QString(),
                            QStringLiteral("tischlerei linz"),
                            QStringLiteral("bäckerei"),
                            QStringLiteral("müller WIEN"),
                            QStringLiteral("glaser?"),
                            QStringLiteral("s?ankt"),
                            QStringLiteral("?"),
                            QStringLiteral("gasse 1"),
                            QStringLiteral("M0"),
                            QStringLiteral("öfen pölten 1"),
                            QStringLiteral("nirgends")};
    // The three sets written out here leave box 4 off, since a search with it on would take the
    // block-by-block path and the comparison would prove nothing.
    const std::array<ADRTextSuche::Bereiche, 4> boxes{
        ADRTextSuche::kBereicheStart, ADRTextSuche::Bereiche{true, true, true, true, false, false},
        ADRTextSuche::Bereiche{true, false, true, false, false, false},
        ADRTextSuche::Bereiche{false, false, false, true, false, false}};
    for (const unsigned seed : {1u, 7u}) {
        ADRV3Cls s;
        Opened o(s);
        Fill(s, 180, seed);  // several blocks of 50 records
        qsizetype found = 0;
        for (const auto& in : boxes) {
            for (const QString& text : texts) {
                // A fresh counter for each search, so a pass made by an earlier one cannot satisfy
                // the check below.
                CountingFileIo io;
                std::optional<QList<ADRTextSuche::Treffer>> mapped;
                {
                    // The counting access is in place for this block alone. The block-by-block
                    // search for comparison runs after it, through the usual access.
                    const zk::ProcessWide<zk::storage::FileIo>::Borrow useIo(io);
                    mapped = ADRTextSuche::NeueSuche(s, text, in);
                }
                ASSERT_GT(io.passes, 0) << "the search did not scan the mapping";
                ExpectSame(*mapped, BlockByBlock(s, text, in), text);
                found += mapped->size();
            }
        }
        // Two empty lists are equal as well, so at least one search has to find something for the
        // comparisons to mean anything.
        EXPECT_GT(found, 0);
        // The register is closed and its file removed, so the next seed starts from an empty one
        // and does not add to this one.
        s.CloseADR();
        QFile::remove(path(QStringLiteral("STAMM___.ADR")));
    }
}

TEST_F(TextSearchScan, KeptChannelSeesInsertAndDeleteOfAnotherProcess) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("ALT1"), QStringLiteral("Maurer Alt"), QStringLiteral("Wien"));
    Add(s, QStringLiteral("ALT2"), QStringLiteral("Maurer Zwei"), QStringLiteral("Linz"));
    // The first search puts the channel in use that the search at the end relies on. At this point
    // ALT1 is record 3 and ALT2 record 4.
    ASSERT_EQ(ADRTextSuche::NeueSuche(s, QStringLiteral("maurer"), ADRTextSuche::kBereicheStart).size(), 2);

    // A real second process is needed, as a second store in this one would share the process-wide
    // channel table.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The exit code tells the parent how far the child got: 99 not opened, 2 not inserted or
        // not written, 3 ALT1 not found, 1 not deleted, 0 done. The child leaves through _exit, so
        // it does not run on into the rest of the test program.
        int code = 99;
        {
            // The child brings its own channel table, clock and handlers in place of those
            // inherited through fork. A storage error is cancelled and no question waits for an
            // answer, so the child does not hang.
            zk::storage::ChannelTable table;
            const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
            zk::Clock clock;
            const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
            zk::CancellingErrorHandler cancel;
            const zk::StorageErrorHandlerSlot::Borrow useHandler(cancel);
            zk::NoUserInteraction nobody;
            const zk::InteractionSlot::Borrow useNobody(nobody);
            ADRV3Cls other;
            if (other.OpenADR(100)) {
                // In front of both (the file is sorted by match code), then the first deleted.
                QString m = QStringLiteral("AAA");
                qint32 n = other.NewADR(m);
                bool ok = n > 0;
                if (ok) {
                    other.GetADR(n);
                    other.Nam1(QStringLiteral("Maurer Neu"));
                    ok = other.PutADR();
                }
                QString alt1 = QStringLiteral("ALT1");
                // AAA has moved ALT1 from 3 to 4, so its number is looked up again before the
                // delete.
                qint32 alt = ok ? other.SucheADR(alt1) : 0;
                if (alt > 0) other.GetADR(alt);
                code = !ok ? 2 : alt <= 0 ? 3 : other.DeleteADR(alt) ? 0 : 1;
            }
            other.CloseADR();
        }
        ::_exit(code);
    }
    int status = 0;
    // Waiting for the child makes sure that both changes are in the file before the next search.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    const auto hits = ADRTextSuche::NeueSuche(s, QStringLiteral("maurer"), ADRTextSuche::kBereicheStart);
    // The number of hits is 2 as before, and ALT2 is again record 4, moved up by the insert and
    // back by the delete. Only the match codes and record 3 show that the search read the new
    // state.
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].match.trimmed(), QStringLiteral("AAA"));
    EXPECT_EQ(hits[0].satzNr, 3);
    EXPECT_EQ(hits[1].match.trimmed(), QStringLiteral("ALT2"));
    EXPECT_EQ(hits[1].satzNr, 4);
    // "Alt" stood in the name of the deleted ALT1. ALT2 has it in its match code alone, and that
    // gives no hit with the boxes set at the start.
    EXPECT_TRUE(ADRTextSuche::NeueSuche(s, QStringLiteral("alt"), ADRTextSuche::kBereicheStart).isEmpty());
}

}  // namespace ADRTextSucheTest

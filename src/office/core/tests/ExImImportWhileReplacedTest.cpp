// An article import into a price list whose pair another copy is replacing:
// the replacement killed after each number of its four renames, or running
// at another desk and stopped between two of them. The import finishes or
// waits for the replacement and writes into the new list, whose articles the
// next open finds; or, when the user gives up waiting, it says that it did
// not run. It never reports "beendet" for articles it wrote into files the
// replacement set aside or made afresh.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QList>

#include <functional>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FileClaim.h"
#include "base/storage/RecordFileStore.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/tests/ArtikelImportLauf.h"
#include "pricelist/core/DateipaarErsetzen.h"
#include "pricelist/core/ErsetzenProtokoll.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/Fixture.h"
#include "testsupport/KilledRun.h"
#include "testsupport/OtherProgram.h"

namespace ExImImportWhileReplacedTestDetail {

using zk::office::ExImContrLogik;
namespace P = zk::pricelist;

constexpr int kZeilen = 12;        // stored "5…" articles updated, and as many new "7…" ones
constexpr int kUmbenennungen = 4;  // the old .ZMP and .ZMF aside, the new ones in

using ArtikelImportLauf::Langtext;
using ArtikelImportLauf::Nr;
const QString kNurNeu = QStringLiteral("60000");  // an article of the new list alone

// Answers the storage layer's question after running `beim`.
class Antwort : public zk::StorageErrorHandler {
public:
    Antwort(int antwort, std::function<void()> beim) : antwort_(antwort), beim_(std::move(beim)) {}
    int handle(const zk::StorageError&) override {
        ++gefragt;
        if (beim_) std::exchange(beim_, nullptr)();
        return antwort_;
    }
    int gefragt = 0;

private:
    int antwort_;
    std::function<void()> beim_;
};

// What the next open finds in the list.
struct Befund {
    bool neueListe = false;  // the new list's own article stands
    int aktualisiert = 0;    // "5…" articles holding the import's fields
    int neu = 0;             // "7…" articles whole, long text included
};

class ExImImportWhileReplaced : public zk::test::Fixture {
protected:
    QString liste() const { return path(QStringLiteral("Liste")); }
    std::array<QString, 2> neuesPaar() const {
        return {path(QStringLiteral("Neu.ZMP")), path(QStringLiteral("Neu.ZMF"))};
    }

    void SetUp() override {
        zk::test::Fixture::SetUp();
        QList<GLTyp::PLSatz> alt, ersatz;
        for (int i = 0; i < kZeilen; ++i) {
            alt << PlTest::Artikel(Nr('5', i), QStringLiteral("Alt"));
            ersatz << PlTest::Artikel(Nr('5', i), QStringLiteral("Ersatz"));
        }
        ersatz << PlTest::Artikel(kNurNeu, QStringLiteral("Nur in der neuen Liste"));
        zk::test::WriteFile(liste() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(alt));
        zk::test::WriteFile(liste() + QStringLiteral(".ZMF"), QByteArray());
        zk::test::WriteFile(neuesPaar()[0], PlTest::ZmpBytes(ersatz));
        zk::test::WriteFile(neuesPaar()[1], QByteArray());
        zk::test::WriteFile(path(QStringLiteral("ein.txt")), ArtikelImportLauf::Datei(kZeilen));
        zk::currentProject().gPreisliste = liste();
    }

    // The replacement as a copy of the program runs it: both files claimed,
    // the record taken, the pair renamed by `umbenennen`.
    P::PaarErsetzt ersetzen(const P::Umbenenner& umbenennen) {
        const zk::storage::FileClaim zmp(liste() + QStringLiteral(".ZMP"));
        const zk::storage::FileClaim zmf(liste() + QStringLiteral(".ZMF"));
        QString grund;
        bool belegt = false;
        auto protokoll = P::ErsetzenProtokoll::Nehmen(liste(), P::SystemUmbenennen, grund, belegt);
        if (!zmp.ok() || !zmf.ok() || !protokoll) return P::PaarErsetzt::Fehler;
        return P::DateipaarErsetzen(*protokoll, neuesPaar(), umbenennen, grund);
    }

    // The import; its balance of new and changed articles.
    ExImContrLogik importieren() {
        ExImContrLogik s;
        ArtikelImportLauf::Ausfuehren(s, path(QStringLiteral("ein.txt")));
        return s;
    }

    // Opens the list again, as the next desk does, and reads every article.
    Befund pruefen() {
        Befund b;
        EXPECT_TRUE(P::ErsetzenNachholen(liste()));
        EXPECT_FALSE(QFileInfo::exists(P::ProtokollPfad(liste())));
        for (const QString& e : P::kPaarEndungen)
            EXPECT_FALSE(QFileInfo::exists(liste() + e + P::kBeiseite)) << e.toStdString();
        QString zmp = liste() + QStringLiteral(".ZMP"), zmf = liste() + QStringLiteral(".ZMF");
        qint16 kp = 0, kf = 0;
        qint32 letzter = 0, hoechster = 0;
        bool op = false, of = false;
        EXPECT_TRUE(BIBModul01::DB_Open(zmp, 102, kp, letzter, op));
        EXPECT_TRUE(BIBModul01::DB_Open(zmf, 202, kf, hoechster, of));
        for (qint32 n = 2; n <= letzter; ++n) {
            QByteArray satz(GLTyp::PLSatz::kSize, '\0');
            if (!zk::storage::GetRecord(kp, n, satz).ok()) continue;
            const GLTyp::PLSatz a = GLTyp::PLSatz::fromBytes(satz);
            const QString nr = a.ArtNr.trimmed();
            if (nr == kNurNeu) b.neueListe = true;
            if (!nr.startsWith(QLatin1Char('5')) && !nr.startsWith(QLatin1Char('7'))) continue;
            const int i = nr.mid(1).toInt();
            QString text;
            if (a.PtrTx > 0) {
                QList<qint32> bloecke(1002, 0);
                bloecke[1] = a.PtrTx;
                (void)BIBModul01::DB_TextLines(1, P::kTextZeile, QStringLiteral("T"),
                                               P::KettenSchluessel(a.ArtNr), kf, hoechster, bloecke, text,
                                               32);
            }
            const bool ganz = a.ArtBez.trimmed() == QStringLiteral("Neu ") + nr && a.Lo == i + 1 &&
                              (i % 3 == 0 ? text == Langtext(nr) : a.PtrTx == 0);
            if (ganz) ++(nr.startsWith(QLatin1Char('5')) ? b.aktualisiert : b.neu);
        }
        BIBModul01::DB_Close(kf, of);
        BIBModul01::DB_Close(kp, op);
        return b;
    }

    // An import that said "beendet": its articles are in the new list.
    void alleInDerNeuenListe(const ExImContrLogik& s) {
        EXPECT_FALSE(s.Abbruch);
        EXPECT_EQ(s.Bilanz.neuAnzahl(), kZeilen);
        EXPECT_EQ(s.Bilanz.geaendertAnzahl(), kZeilen);
        const Befund b = pruefen();
        EXPECT_TRUE(b.neueListe) << "the import went into the old list, not the new one";
        EXPECT_EQ(b.aktualisiert, kZeilen) << "changed articles lost";
        EXPECT_EQ(b.neu, kZeilen) << "new articles lost";
    }
};

TEST_F(ExImImportWhileReplaced, AReplacementKilledAfterAnyOfItsRenamesIsFinishedFirst) {
    const zk::test::FolderSnapshot vorher(folder());
    for (int umbenannt = 0; umbenannt <= kUmbenennungen; ++umbenannt) {
        SCOPED_TRACE(::testing::Message() << umbenannt << " renames done");
        vorher.restore();
        // The copy at another desk is killed after `umbenannt` renames.
        const zk::test::KilledRun kopie = zk::test::RunKilledAt(0, [&] {
            int n = 0;
            (void)ersetzen([&](const QString& von, const QString& nach) {
                if (n == umbenannt) ::_exit(3);
                const bool ok = P::SystemUmbenennen(von, nach);
                if (++n == umbenannt) ::_exit(3);
                return ok;
            });
            return 0;
        });
        ASSERT_TRUE(kopie.ended && kopie.code == 3) << "the copy was not stopped where it should";
        ASSERT_TRUE(QFileInfo::exists(P::ProtokollPfad(liste()))) << "the copy left its record";
        {
            zk::test::InteractionScope antworten;
            antworten->expectMessage(zk::Txt(6150));
            const ExImContrLogik s = importieren();
            antworten->verifyAllUsed();
            alleInDerNeuenListe(s);
        }
    }
}

TEST_F(ExImImportWhileReplaced, AReplacementRunningAtAnotherDeskIsWaitedForOrTheImportSaysItDidNotRun) {
    struct Fall {
        int umbenannt;  // renames done when the other desk stops
        int antwort;    // this user's answer when the wait takes long
    };
    std::vector<Fall> faelle;
    for (int r = 0; r < kUmbenennungen; ++r) faelle.push_back({r, zk::ErrAnswer::Retry});
    faelle.push_back({2, zk::ErrAnswer::Cancel});
    const zk::test::FolderSnapshot vorher(folder());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.umbenannt << " renames done, answer " << f.antwort);
        vorher.restore();
        zk::test::ForkedDesk andere([&](int stop, int started) {
            bool ok = false;
            {
                const zk::test::OtherProgram programm;
                int n = 0;
                ok = ersetzen([&](const QString& von, const QString& nach) {
                         if (n++ == f.umbenannt) {
                             if (::write(started, "o", 1) != 1) return false;
                             struct pollfd p {
                                 stop, POLLIN, 0
                             };
                             (void)::poll(&p, 1, -1);
                         }
                         return P::SystemUmbenennen(von, nach);
                     }) == P::PaarErsetzt::Ersetzt;
            }
            ::_exit(ok ? 0 : 1);
        });
        ASSERT_TRUE(andere.started());

        // The import waits; when the storage layer asks, the other desk goes on.
        int status = -1;
        Antwort antwort(f.antwort, [&] { status = andere.stop(); });
        const zk::StorageErrorHandlerSlot::Borrow fragen(antwort);
        zk::test::InteractionScope antworten;
        antworten->expectMessage(f.antwort == zk::ErrAnswer::Retry
                                     ? zk::Txt(6150)
                                     : QStringLiteral("kann jetzt nicht geöffnet werden"));
        const ExImContrLogik s = importieren();
        antworten->verifyAllUsed();
        EXPECT_EQ(antwort.gefragt, 1) << "the import waited and asked once";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other desk's replacement failed";
        if (f.antwort == zk::ErrAnswer::Retry) {
            alleInDerNeuenListe(s);
            continue;
        }
        // Given up: nothing imported, nothing said to be.
        EXPECT_EQ(s.Bilanz.neuAnzahl() + s.Bilanz.geaendertAnzahl(), 0);
        const Befund b = pruefen();
        EXPECT_TRUE(b.neueListe);
        EXPECT_EQ(b.aktualisiert + b.neu, 0);
    }
}

}  // namespace ExImImportWhileReplacedTestDetail

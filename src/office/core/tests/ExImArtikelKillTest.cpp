// An article import killed: updates of stored articles between new ones, the
// long-text column mapped (a long text on every third line, the cell empty
// on the others), forked and killed just before changes of the price list
// picked at random over the whole run. After the kill the list is opened
// again, and every new article is absent or whole: its fields and its long
// text, never a record holding only its key.
#include <iostream>
#include <random>
#include <sstream>

#include <QList>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/tests/ArtikelImportLauf.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/Fixture.h"
#include "testsupport/KilledRun.h"

namespace ExImArtikelKillTestDetail {

using zk::office::ExImContrLogik;

constexpr int kZeilen = 24;     // stored "5…" articles updated, and as many new "7…" ones
constexpr int kVersuche = 200;  // killed runs

using ArtikelImportLauf::Langtext;
using ArtikelImportLauf::Nr;

// What the list holds after the kill, opened again.
struct Befund {
    int neu = 0;      // new articles that stand whole
    int halb = 0;     // new articles without their fields or long text (a key alone among them)
    int nurKey = 0;   // of those: records holding only their key
    QStringList was;  // the first faults, said
};

class ExImArtikelKill : public zk::test::Fixture {
protected:
    QString liste() const { return path(QStringLiteral("Liste")); }

    void vorbereiten() {
        QList<GLTyp::PLSatz> alt;
        for (int i = 0; i < kZeilen; ++i) alt << PlTest::Artikel(Nr('5', i), QStringLiteral("Alt"), 0, 0, 0);
        zk::test::WriteFile(liste() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(alt));
        zk::test::WriteFile(liste() + QStringLiteral(".ZMF"), QByteArray());
        zk::test::WriteFile(path(QStringLiteral("ein.txt")), ArtikelImportLauf::Datei(kZeilen));
    }

    // The import, in the child: 0 when it ran to its end.
    int importieren() {
        zk::currentProject().gPreisliste = liste();
        ExImContrLogik s;
        ArtikelImportLauf::Ausfuehren(s, path(QStringLiteral("ein.txt")));
        return s.Abbruch || !s.Protokoll.isEmpty() ? 1 : 0;
    }

    // Opens the list again, as the next desk does, and looks at every new article.
    Befund pruefen() {
        Befund b;
        QString zmp = liste() + QStringLiteral(".ZMP"), zmf = liste() + QStringLiteral(".ZMF");
        qint16 kp = 0, kf = 0;
        qint32 letzter = 0, hoechster = 0;
        bool op = false, of = false;
        EXPECT_TRUE(BIBModul01::DB_Open(zmp, 101, kp, letzter, op));
        EXPECT_TRUE(BIBModul01::DB_Open(zmf, 201, kf, hoechster, of));
        for (qint32 n = 2; n <= letzter; ++n) {
            QByteArray satz(GLTyp::PLSatz::kSize, '\0');
            if (!zk::storage::GetRecord(kp, n, satz).ok()) {
                b.was << QStringLiteral("record %1 unreadable").arg(n);
                continue;
            }
            const GLTyp::PLSatz a = GLTyp::PLSatz::fromBytes(satz);
            const QString nr = a.ArtNr.trimmed();
            if (!nr.startsWith(QLatin1Char('7'))) continue;
            const int i = nr.mid(1).toInt();
            QString text;
            if (a.PtrTx > 0) {
                QList<qint32> bloecke(1002, 0);
                bloecke[1] = a.PtrTx;
                (void)BIBModul01::DB_TextLines(1, zk::pricelist::kTextZeile, QStringLiteral("T"),
                                               zk::pricelist::KettenSchluessel(a.ArtNr), kf, hoechster,
                                               bloecke, text, 32);
            }
            const bool felder = a.ArtBez.trimmed() == QStringLiteral("Neu ") + nr && a.Lo == i + 1;
            const bool lang = i % 3 == 0 ? text == Langtext(nr) : a.PtrTx == 0;
            if (felder && lang) {
                ++b.neu;
                continue;
            }
            ++b.halb;
            if (a.ArtBez.trimmed().isEmpty() && a.Lo == 0) ++b.nurKey;
            b.was << nr + QStringLiteral(": \"") + a.ArtBez.trimmed() + QStringLiteral("\" ") +
                         QString::number(a.Lo) + QStringLiteral(" \"") + text + QLatin1Char('"');
        }
        BIBModul01::DB_Close(kf, of);
        BIBModul01::DB_Close(kp, op);
        return b;
    }
};

TEST_F(ExImArtikelKill, EveryNewArticleIsAbsentOrWholeAfterTheNextOpen) {
    vorbereiten();
    const zk::test::FolderSnapshot vorher(folder());
    const zk::test::KilledRun ganzerLauf = zk::test::RunKilledAt(0, [this] { return importieren(); });
    ASSERT_TRUE(ganzerLauf.ended && ganzerLauf.code == 0) << "the import failed without a kill";
    {
        const Befund b = pruefen();
        ASSERT_EQ(b.neu, kZeilen) << b.was.join(u'|').toStdString();
    }
    std::mt19937 zufall(97);
    std::uniform_int_distribution<int> schritt(1, ganzerLauf.changes);
    int kills = 0, halbe = 0, nurKey = 0, fehlerhaft = 0;
    for (int v = 0; v < kVersuche; ++v) {
        const int k = schritt(zufall);
        vorher.restore();
        ASSERT_TRUE(zk::test::RunKilledAt(k, [this] { return importieren(); }).killed) << "change " << k;
        ++kills;
        const Befund b = pruefen();
        halbe += b.halb;
        nurKey += b.nurKey;
        if ((b.halb > 0 || !b.was.isEmpty()) && ++fehlerhaft <= 3)
            ADD_FAILURE() << "killed before change " << k << " of " << ganzerLauf.changes << ": "
                          << b.was.join(u'|').toStdString();
    }
    vorher.restore();
    std::ostringstream out;
    out << "article imports: " << kills << " killed runs of " << ganzerLauf.changes << " changes, "
        << fehlerhaft << " leaving a new article not whole: " << halbe << " articles, " << nurKey
        << " with only their key";
    std::cout << "[ kill     ] " << out.str() << std::endl;
    EXPECT_EQ(halbe, 0) << out.str();
}

}  // namespace ExImArtikelKillTestDetail

// The target of a price-list import whose replacement a killed copy left
// between two renames: the import's work pair starts from the whole new
// list, never from the half that stood, and puts it in place whole.
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "pricelist/core/ErsetzenProtokoll.h"
#include "pricelist/core/PreislisteImport.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/Fixture.h"

namespace ImportZielTestDetail {

namespace P = zk::pricelist;
using zk::test::ReadFile;

class ImportZielNachErsetzen : public zk::test::Fixture {};

// Replays a replacement by hand up to each possible stopping point, then lets ImportZiel take over
// the target and compares its work pair, and later the target, with the new list.
TEST_F(ImportZielNachErsetzen, TheWorkPairIsACopyOfTheWholeListAfterEveryNumberOfRenames) {
    const QString ziel = path(QStringLiteral("Ziel"));
    // 0 stands for a copy stopped after writing its record but before any rename, 4 for one
    // stopped when both new halves were already in place.
    for (int umbenannt = 0; umbenannt <= 4; ++umbenannt) {
        SCOPED_TRACE(::testing::Message() << umbenannt << " renames done");
        PlTest::StandardListe(ziel);
        PlTest::StandardListe(path(QStringLiteral("Neu")));
        // The single article "N" makes the new .ZMP differ from the standard one, so a work pair
        // started from the old half would be noticed.
        zk::test::WriteFile(path(QStringLiteral("Neu.ZMP")),
                            PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("N"), QStringLiteral("neu"))}));
        // Read before the renames, since the third and fourth move these files away.
        const QByteArray neuZmp = ReadFile(path(QStringLiteral("Neu.ZMP")));
        const QByteArray neuZmf = ReadFile(path(QStringLiteral("Neu.ZMF")));
        {
            // A copy into "Ziel" killed after `umbenannt` renames.
            QString grund;
            bool belegt = false;
            // p lives only in this block, so it is gone before ImportZiel is built on the same
            // target.
            auto p = P::ErsetzenProtokoll::Nehmen(ziel, P::SystemUmbenennen, grund, belegt);
            ASSERT_TRUE(p) << grund.toStdString();
            ASSERT_TRUE(p->vorwaerts({true, true},
                                     {path(QStringLiteral("Neu.ZMP")), path(QStringLiteral("Neu.ZMF"))}));
            // Both old halves go aside before a new one comes in. After one rename only the old
            // .ZMF stands, after two neither half, after three only the new .ZMP.
            const std::pair<const char*, const char*> schritte[] = {{"Ziel.ZMP", "Ziel.ZMP.alt"},
                                                                    {"Ziel.ZMF", "Ziel.ZMF.alt"},
                                                                    {"Neu.ZMP", "Ziel.ZMP"},
                                                                    {"Neu.ZMF", "Ziel.ZMF"}};
            for (int i = 0; i < umbenannt; ++i)
                ASSERT_TRUE(QFile::rename(path(QString::fromLatin1(schritte[i].first)),
                                          path(QString::fromLatin1(schritte[i].second))));
        }
        {
            P::ImportZiel z(ziel, true);
            ASSERT_TRUE(z.fehler().isEmpty()) << z.fehler().toStdString();
            // Checked before einsetzen, as this is the state an import would begin to change.
            EXPECT_EQ(ReadFile(z.arbeit() + QStringLiteral(".ZMP")), neuZmp);
            EXPECT_EQ(ReadFile(z.arbeit() + QStringLiteral(".ZMF")), neuZmf);
            EXPECT_FALSE(z.einsetzen());
        }
        EXPECT_EQ(ReadFile(ziel + QStringLiteral(".ZMP")), neuZmp);
        EXPECT_EQ(ReadFile(ziel + QStringLiteral(".ZMF")), neuZmf);
        // Neither the record of the replacement nor a half put aside may remain, whatever the
        // number of renames done.
        EXPECT_FALSE(QFileInfo::exists(P::ProtokollPfad(ziel)));
        for (const QString& e : P::kPaarEndungen) EXPECT_FALSE(QFileInfo::exists(ziel + e + P::kBeiseite));
    }
}

}  // namespace ImportZielTestDetail

// The customer documents: the file name of a filed document by the clock's
// year, the folder store (folder names from match codes, files never
// replaced) and the project's settings handed to it.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <thread>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/InputSettings.h"
#include "documents/core/DokuSysClient.h"
#include "documents/core/KundenDokumente.h"
#include "testsupport/Fixture.h"

namespace KundenDokumenteTest {

class KundenDokumente : public zk::test::Fixture {};

// The name joins year, number, optional level and date with underscores. The number is trimmed and
// characters outside the permitted set become "_": " A*7:?.x " gives "A_7___x". Level -1 leaves
// the M part out, whereas 0 is a real level and gives "M0".
TEST_F(KundenDokumente, TheFileNameTakesTheYearOfFilingTheNumberTheLevelAndTheDate) {
    struct Fall {
        int jahr;  // of the clock
        const char* nummer;
        const char* datum;
        qint16 stufe;
        const char* name;
    };
    const Fall faelle[] = {
        {2024, "2022/001  ", "05.03.2023", -1, "24_2022_001_20230305"},
        {2024, "2022/001", "05.03.2023", 2, "24_2022_001_M2_20230305"},
        {2024, "2022/001", "05.03.2023", 0, "24_2022_001_M0_20230305"},
        {2031, " A*7:?.x ", "31.12.1999", -1, "31_A_7___x_19991231"},
        {2024, "0001", "", -1, "24_0001_"},
        {2024, "Grüße ß", "01.01.2000", 12, "24_Grüße ß_M12_20000101"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The year comes from the clock and not from the document date: a clock in 2031 with a
        // date in 1999 gives "31_" in front and "19991231" at the end.
        clock().set(QDateTime(QDate(f.jahr, 6, 30), QTime(23, 59)));
        const qint32 tag = BIBModul01::DateToNum(QString::fromLatin1(f.datum));
        EXPECT_EQ(modZk4_01::DokuSysDateiName(2, QString::fromUtf8(f.nummer), tag, f.stufe),
                  QString::fromUtf8(f.name));
    }
}

TEST_F(KundenDokumente, TheFileNameKeepsTheLettersAddedToTheSet) {
    zk::inputSettings().gZeichenDatei += QStringLiteral("ЖЯ");
    clock().set(QDateTime(QDate(2025, 1, 2), QTime(8, 0)));
    // The first two letters are in the set now; the third is not and becomes "_". The separator
    // follows and day 0 adds no date, hence the two underscores at the end.
    EXPECT_EQ(modZk4_01::DokuSysDateiName(1, QStringLiteral("ЖЯЩ"), 0, -1), QStringLiteral("25_ЖЯ__"));
}

// Gives the store a target folder that is not created here; the first filing makes it. Tests
// rewrite the source file's text to tell later which version a path holds.
class Ablage : public KundenDokumente {
protected:
    void SetUp() override {
        ziel = path(QStringLiteral("kunden"));
        client.setZielordner(ziel);
        quelle = path(QStringLiteral("24_0001_20240105.pdf"));
        zk::test::WriteFile(quelle, "%PDF-1 erste");
    }
    std::vector<QUrl> geoeffnet;
    // Replaces the opening of a folder: it notes the address and reports success, so tests can
    // count the calls. The list is declared before the client that writes to it.
    zk::DokuSysClient client{[this](const QUrl& url) {
        geoeffnet.push_back(url);
        return true;
    }};
    QString ziel, quelle;
};

// Blanks at the ends go and unsuitable characters become "_", so "../X" turns into the single
// folder name "___X". The codes "." and ".." are refused and not rewritten, as is a code of
// blanks.
TEST_F(Ablage, MatchCodesBecomeFolderNamesInsideTheTargetFolder) {
    struct Fall {
        const char* match;
        const char* ordner;  // nullptr: refused
    };
    const Fall faelle[] = {
        {"HUBER     ", "HUBER"}, {"A/B", "A_B"},  {"..", nullptr},
        {".", nullptr},          {"  ", nullptr}, {"../X", "___X"},
        {"*.*", "___"},          {"Ä\\Ö", "Ä_Ö"}, {"Meier Bau", "Meier Bau"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.match);
        const zk::DokuSysAblage a =
            client.DokumentAblegen(QString::fromUtf8(f.match), QStringLiteral("ZK4"), quelle, 1);
        if (f.ordner == nullptr) {
            EXPECT_FALSE(a.ok);
            EXPECT_FALSE(a.grund.isEmpty());
            continue;
        }
        ASSERT_TRUE(a.ok) << a.grund.toStdString();
        EXPECT_EQ(a.pfad, ziel + QStringLiteral("/") + QString::fromUtf8(f.ordner) +
                              QStringLiteral("/24_0001_20240105.pdf"));
        // The file is copied, not moved: the next row files the same source again.
        EXPECT_EQ(zk::test::ReadFile(a.pfad), "%PDF-1 erste");
    }
    // Nothing was made outside the target folder.
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("24_0001_20240105.pdf"), QStringLiteral("kunden")}));
}

TEST_F(Ablage, AnExistingFileIsNeverReplaced) {
    ASSERT_TRUE(client.DokumentAblegen(QStringLiteral("HUBER"), QString(), quelle, 1).ok);
    zk::test::WriteFile(quelle, "%PDF-1 zweite");
    const zk::DokuSysAblage zwei = client.DokumentAblegen(QStringLiteral("HUBER"), QString(), quelle, 1);
    zk::test::WriteFile(quelle, "%PDF-1 dritte");
    const zk::DokuSysAblage drei = client.DokumentAblegen(QStringLiteral("HUBER"), QString(), quelle, 1);
    ASSERT_TRUE(zwei.ok && drei.ok);
    const QString o = ziel + QStringLiteral("/HUBER/");
    // The counter goes before the extension and starts at 2, since the first file keeps the plain
    // name.
    EXPECT_EQ(zwei.pfad, o + QStringLiteral("24_0001_20240105_2.pdf"));
    EXPECT_EQ(drei.pfad, o + QStringLiteral("24_0001_20240105_3.pdf"));
    EXPECT_EQ(zk::test::ReadFile(o + QStringLiteral("24_0001_20240105.pdf")), "%PDF-1 erste");
    EXPECT_EQ(zk::test::ReadFile(zwei.pfad), "%PDF-1 zweite");
    EXPECT_EQ(zk::test::ReadFile(drei.pfad), "%PDF-1 dritte");
}

TEST_F(Ablage, TwoCopiesFilingTheSameNameAtOnceKeepEveryFile) {
    constexpr int kJe = 15;
    QStringList pfade[2];
    std::thread zwei[2];
    for (int k = 0; k < 2; ++k) {
        // `k` is captured by value because the loop goes on changing it while the thread runs.
        zwei[k] = std::thread([&, k] {
            // Each thread has its own client, so the two meet on disk alone. A name one of them
            // finds free may be taken by the other before the file is created.
            zk::DokuSysClient eigener;
            eigener.setZielordner(ziel);
            for (int i = 0; i < kJe; ++i) {
                const zk::DokuSysAblage a =
                    eigener.DokumentAblegen(QStringLiteral("HUBER"), QString(), quelle, 1);
                if (a.ok) pfade[k] << a.pfad;
            }
        });
    }
    for (std::thread& t : zwei) t.join();
    QStringList alle = pfade[0] + pfade[1];
    // A filing that failed added no path, so it shows here as a number below 30; the second count
    // below catches a name given out twice.
    EXPECT_EQ(alle.size(), 2 * kJe);
    alle.removeDuplicates();
    EXPECT_EQ(alle.size(), 2 * kJe) << "no file filed twice under one name";
    for (const QString& p : alle) EXPECT_EQ(zk::test::ReadFile(p), "%PDF-1 erste") << p.toStdString();
    EXPECT_EQ(QDir(ziel + QStringLiteral("/HUBER")).entryList(QDir::Files).size(), 2 * kJe);
}

TEST_F(Ablage, RefusesAMissingFileATargetFolderUnsetAndAFolderLinkedOutside) {
    EXPECT_FALSE(
        client.DokumentAblegen(QStringLiteral("HUBER"), QString(), path(QStringLiteral("fehlt.pdf")), 1).ok);
    ASSERT_TRUE(QDir().mkpath(ziel));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("anderswo"))));
    // "LINK" would do as a folder name, so the refusal rests on where the link leads. The folder
    // it points to must still be empty afterwards.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("anderswo")), ziel + QStringLiteral("/LINK")));
    EXPECT_FALSE(client.DokumentAblegen(QStringLiteral("LINK"), QString(), quelle, 1).ok);
    EXPECT_TRUE(QDir(path(QStringLiteral("anderswo"))).isEmpty());

    // A client starts without a target folder and refuses to file until one is set.
    zk::DokuSysClient ohneZiel;
    EXPECT_FALSE(ohneZiel.DokumentAblegen(QStringLiteral("HUBER"), QString(), quelle, 1).ok);
}

TEST_F(Ablage, OpensTheCustomersFolder) {
    EXPECT_TRUE(client.OrdnerOeffnen(QStringLiteral("A/B")));
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet.front(), QUrl::fromLocalFile(ziel + QStringLiteral("/A_B")));
    // Opening creates the folder if it is missing; nothing had been filed under this code before.
    EXPECT_TRUE(QDir(ziel + QStringLiteral("/A_B")).exists());
    EXPECT_FALSE(client.OrdnerOeffnen(QStringLiteral("..")));
    EXPECT_EQ(geoeffnet.size(), 1u);
}

TEST_F(Ablage, TellsWhetherAFolderIsThereAndCreatesItWithoutOpeningIt) {
    // Three answers are possible: true, false, and nullopt when there is no folder to ask about.
    // Comparing with a full optional keeps false and nullopt apart.
    EXPECT_EQ(client.OrdnerVorhanden(QStringLiteral("HUBER")), std::optional<bool>(false));
    EXPECT_TRUE(client.OrdnerAnlegen(QStringLiteral(" HUBER ")));
    EXPECT_EQ(client.OrdnerVorhanden(QStringLiteral("HUBER")), std::optional<bool>(true));
    EXPECT_TRUE(QDir(ziel + QStringLiteral("/HUBER")).exists());
    EXPECT_TRUE(geoeffnet.empty());
    // No folder name, no target folder: no answer, nothing created.
    EXPECT_EQ(client.OrdnerVorhanden(QStringLiteral("..")), std::nullopt);
    EXPECT_FALSE(client.OrdnerAnlegen(QStringLiteral("..")));
    EXPECT_FALSE(client.OrdnerAnlegen(QStringLiteral("   ")));
    zk::DokuSysClient ohneZiel;
    EXPECT_EQ(ohneZiel.OrdnerVorhanden(QStringLiteral("HUBER")), std::nullopt);
    EXPECT_FALSE(ohneZiel.OrdnerAnlegen(QStringLiteral("HUBER")));
}

TEST_F(KundenDokumente, TheProjectsSettingsGoToTheStore) {
    zk::currentProject().gDokuSysZielordner = QStringLiteral("/kunden/");
    zk::currentProject().gDokuSysStrukturDatei = QStringLiteral("/daten/struktur.xml");
    zk::DokuSysClient client;
    // Hands both settings of the current project on as they are, the trailing slash included. They
    // must be set before this call, and no folder has to exist for it.
    modZk4_01::KundenOrdnerInit(client);
    EXPECT_EQ(client.zielordner(), QStringLiteral("/kunden/"));
    EXPECT_EQ(client.strukturDefinition(), QStringLiteral("/daten/struktur.xml"));
}

}  // namespace KundenDokumenteTest

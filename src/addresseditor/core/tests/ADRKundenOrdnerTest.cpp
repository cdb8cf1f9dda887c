// The customer's folder opened from the address management window: present
// (opened at once), absent (asked: Yes creates and opens, No does nothing), a
// question that cannot be answered (opened without asking, the failure
// reported), and the folder of a new address.
#include <QDir>

#include <gtest/gtest.h>

#include "addresseditor/core/ADRKundenOrdner.h"
#include "documents/core/DokuSysClient.h"
#include "testsupport/Fixture.h"

namespace ADRKundenOrdnerTest {

class KundenOrdner : public zk::test::Fixture {
protected:
    void SetUp() override {
        ziel = path(QStringLiteral("kunden"));
        ASSERT_TRUE(QDir().mkpath(ziel));
        client.setZielordner(ziel);
    }
    // Builds the answer to the question whether to create the folder and counts how often it is
    // asked, so that a test can tell "not asked" from "asked and refused".
    std::function<bool()> Antwort(bool ja) {
        return [this, ja] {
            ++gefragt;
            return ja;
        };
    }
    QString ziel;
    std::vector<QUrl> geoeffnet;
    int gefragt = 0;
    // The client gets a function that notes the URL and reports success, so no file manager opens
    // during the tests.
    zk::DokuSysClient client{[this](const QUrl& url) {
        geoeffnet.push_back(url);
        return true;
    }};
};

TEST_F(KundenOrdner, APresentFolderOpensWithoutAQuestion) {
    ASSERT_TRUE(QDir().mkpath(ziel + QStringLiteral("/HUBER")));
    // The match code comes padded with blanks, yet the folder is "HUBER". The answer is No, so a
    // question asked by mistake would also keep the folder from opening.
    EXPECT_EQ(ADRKundenOrdner::Oeffnen(client, QStringLiteral("HUBER     "), Antwort(false)), std::nullopt);
    EXPECT_EQ(gefragt, 0);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet.front(), QUrl::fromLocalFile(ziel + QStringLiteral("/HUBER")));
}

TEST_F(KundenOrdner, AnAbsentFolderIsCreatedAndOpenedOnlyAfterYes) {
    // A No is not a failure: the result is nullopt, as after a successful opening.
    EXPECT_EQ(ADRKundenOrdner::Oeffnen(client, QStringLiteral("MAIER"), Antwort(false)), std::nullopt);
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_FALSE(QDir(ziel + QStringLiteral("/MAIER")).exists());
    // The earlier No is not remembered; the same customer is asked about again.
    EXPECT_EQ(ADRKundenOrdner::Oeffnen(client, QStringLiteral("MAIER"), Antwort(true)), std::nullopt);
    EXPECT_EQ(gefragt, 2);
    EXPECT_TRUE(QDir(ziel + QStringLiteral("/MAIER")).exists());
    EXPECT_EQ(geoeffnet.size(), 1u);
}

TEST_F(KundenOrdner, AFailingQueryOpensWithoutAskingAndReportsTheFailure) {
    // This client has no target folder set, so whether the customer's folder exists cannot be
    // found out.
    zk::DokuSysClient ohneZiel{[this](const QUrl& url) {
        geoeffnet.push_back(url);
        return true;
    }};
    const auto fehler = ADRKundenOrdner::Oeffnen(ohneZiel, QStringLiteral("HUBER"), Antwort(true));
    EXPECT_EQ(gefragt, 0);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->nummer, 0);
    EXPECT_TRUE(fehler->text.contains(QLatin1String("HUBER")));
    EXPECT_TRUE(geoeffnet.empty());  // there was nothing to open
    EXPECT_EQ(QString::fromLatin1(ADRKundenOrdner::kQuelleOeffnen),
              QStringLiteral("ADRBearbeiten.ToBa1Click"));
}

TEST_F(KundenOrdner, ANewAddressGetsItsFolder) {
    // Anlegen takes no answer function: it creates the folder without asking and does not open it.
    // Here too the padding blanks are dropped.
    EXPECT_EQ(ADRKundenOrdner::Anlegen(client, QStringLiteral("NEU01  ")), std::nullopt);
    EXPECT_TRUE(QDir(ziel + QStringLiteral("/NEU01")).exists());
    EXPECT_TRUE(geoeffnet.empty());
    // ".." would mean the folder above the target folder, so it is reported as a failure.
    EXPECT_TRUE(ADRKundenOrdner::Anlegen(client, QStringLiteral("..")).has_value());
    EXPECT_EQ(QString::fromLatin1(ADRKundenOrdner::kQuelleNeu), QStringLiteral("ADRBearbeitenFrm.menBClick"));
}

}  // namespace ADRKundenOrdnerTest

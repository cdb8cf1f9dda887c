// Sessions of the customer relationship link: without an installed link the
// logon fails and nothing is done; an installed link's session is used.
#include <gtest/gtest.h>

#include "crm/core/CrmVerbindung.h"

namespace CrmVerbindungTest {

class Eingeloggt : public zk::crm::KeineVerbindung {
public:
    bool Anmelden() override { return true; }
    bool Angemeldet() const override { return true; }
    QString KontoAnlegen(const QString& match) override { return QStringLiteral("K-") + match; }
};

TEST(CrmVerbindung, WithoutALinkTheLogonFailsAndNothingIsDone) {
    const zk::crm::CrmAnbindungScope scope;
    EXPECT_FALSE(zk::crm::CrmAnbindung::current().Installiert());
    bool ok = true;
    auto sitzung = modZk4_01::CRMLogin(ok);
    ASSERT_NE(sitzung, nullptr);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(sitzung->Angemeldet());
    EXPECT_TRUE(sitzung->KontoAnlegen(QStringLiteral("KUNDE")).isEmpty());
    EXPECT_TRUE(sitzung->KontenSuchen(QStringLiteral("a")).isEmpty());
    zk::crm::Chance c;
    EXPECT_FALSE(sitzung->ChanceSchreiben(c));
}

TEST(CrmVerbindung, AnInstalledLinkGivesItsSessions) {
    const zk::crm::CrmAnbindungScope scope;
    zk::crm::CrmAnbindung::current().Installieren([] { return std::make_unique<Eingeloggt>(); });
    bool ok = false;
    auto sitzung = modZk4_01::CRMLogin(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(sitzung->KontoAnlegen(QStringLiteral("KUNDE")), QStringLiteral("K-KUNDE"));
    // A link that gives no session leaves the program logged off.
    zk::crm::CrmAnbindung::current().Installieren([] { return std::unique_ptr<zk::crm::CrmVerbindung>(); });
    modZk4_01::CRMLogin(ok);
    EXPECT_FALSE(ok);
}

}  // namespace CrmVerbindungTest

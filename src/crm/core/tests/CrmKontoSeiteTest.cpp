// The web page of a CRM account: only an https base address and an id of
// letters, digits, "-" and "_" make an address; the id stays one path segment.
#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "crm/core/CrmKontoSeite.h"
#include "testsupport/Fixture.h"

namespace CrmKontoSeiteTest {

// The fixture is needed for the second test, which writes to the registry; the derived class gives
// the suite its own name.
class KontoSeite : public zk::test::Fixture {};

TEST_F(KontoSeite, BuildsTheAddressOnlyFromAnHttpsBaseAndAPlainId) {
    struct Fall {
        const char* basis;
        const char* id;
        const char* adresse;  // empty: nothing to open
    };
    // The first three rows show that the base may end with or without a slash and that blanks
    // around the id are cut. An id with any other character is refused, not escaped: "a%2Fb" could
    // be decoded to a slash further on and leave its path segment. A base with a query, a user
    // name, no host or another scheme gives nothing either.
    const Fall faelle[] = {
        {"https://crm.example.org/konten", "A-17_x", "https://crm.example.org/konten/A-17_x"},
        {"https://crm.example.org/konten/", " 4711 ", "https://crm.example.org/konten/4711"},
        {"https://crm.example.org", "K1", "https://crm.example.org/K1"},
        {"https://crm.example.org/", "a/b", ""},
        {"https://crm.example.org/", "a?b=1", ""},
        {"https://crm.example.org/", "../admin", ""},
        {"https://crm.example.org/", "a#b", ""},
        {"https://crm.example.org/", "a%2Fb", ""},
        {"https://crm.example.org/", "Müller", ""},
        {"https://crm.example.org/", "", ""},
        {"http://crm.example.org/", "K1", ""},
        {"file:///etc/", "passwd", ""},
        {"javascript:alert(1)//", "K1", ""},
        {"https:///ohne-host/", "K1", ""},
        {"https://crm.example.org/?x=", "K1", ""},
        {"https://user@crm.example.org/", "K1", ""},
        {"", "K1", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.basis) + " | " + f.id);
        const QUrl url = zk::crm::KontoSeite(QString::fromUtf8(f.basis), QString::fromUtf8(f.id));
        // The fully encoded form shows the address as it would be opened; an empty URL gives the
        // empty text of the refused rows.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromUtf8(f.adresse));
        if (!url.isEmpty()) {
            EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        }
    }
}

TEST_F(KontoSeite, TheBaseComesFromTheSystemScopeAndIsEmptyByDefault) {
    EXPECT_TRUE(zk::crm::KontoSeite(QStringLiteral("K1")).isEmpty());
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                             QStringLiteral("CRMRecordLinkBase"),
                             QStringLiteral("https://crm.example.org/k/"));
    EXPECT_EQ(zk::crm::KontoSeite(QStringLiteral("K1")),
              QUrl(QStringLiteral("https://crm.example.org/k/K1")));
    // A user's own value does not count: the base is a machine-wide setting.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                             QStringLiteral("CRMRecordLinkBase"), QString());
    // The machine-wide value was emptied just before. Had it stayed, it would hide whether the
    // user's value is consulted; now a link to the user's base would show it.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QStringLiteral("CRMRecordLinkBase"), QStringLiteral("https://evil.example/"));
    EXPECT_TRUE(zk::crm::KontoSeite(QStringLiteral("K1")).isEmpty());
}

}  // namespace CrmKontoSeiteTest

// The rules of the CRM information window: users and changes shown by the
// full user list, plain numbers, the recipient of an owner notice, and the
// notice's link, which a strange record id leaves out.
#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "crm/core/CRMInfoLogik.h"
#include "testsupport/Fixture.h"

namespace CRMInfoLogikTest {

using namespace zk::crm;

// Supplies what the tests share: a list with a single known user and a way to set the base address
// of the notice's link.
class InfoLogik : public zk::test::Fixture {
protected:
    // The base is read from the registry, so it has to be set before the notice is built. A second
    // call replaces the first value.
    void Basis(const QString& basis) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gCommonKey,
                                 QStringLiteral("CRMRecordLinkBase"), basis);
    }
    const QList<CRMUserEntry> alle_{
        {QStringLiteral("U1"), QStringLiteral("Vera"), QStringLiteral("Vertrieb"), {}}};
};

TEST_F(InfoLogik, UsersChangesAndNumbers) {
    EXPECT_EQ(BenutzerText(alle_, QStringLiteral("U1")), QStringLiteral("Vera Vertrieb"));
    // An unknown user yields no text at all rather than an empty one, which lets the caller tell
    // the two apart.
    EXPECT_FALSE(BenutzerText(alle_, QStringLiteral("U9"))) << "the window keeps its \"#\"";
    EXPECT_EQ(AenderungText(alle_, QStringLiteral("U1"), QDateTime(QDate(2026, 3, 2), QTime(9, 5))),
              QStringLiteral("Vera Vertrieb - 02.03.2026 09:05"));
    // Neither a user nor a valid time is given here, so there is no text to show.
    EXPECT_FALSE(AenderungText(alle_, QString(), QDateTime()));
    EXPECT_EQ(ZahlText(75) + QStringLiteral(" %"), "75 %");
    EXPECT_EQ(ZahlText(1234.5), "1234,5");
    // Zero is written out, unlike in the grid cells of the overview, where BetragZelle leaves it
    // blank.
    EXPECT_EQ(ZahlText(0), "0");
}

// Each refused entry breaks the form of one plain address in its own way: a line break that would
// begin a further mail header, a second recipient after a comma or semicolon, a display name, a
// leading blank, or a missing or doubled part.
TEST_F(InfoLogik, TheNoticeGoesToOnePlainAddressOnly) {
    const struct {
        const char* adresse;
        bool ok;
    } faelle[] = {{"otto@example.org", true},
                  {"", false},
                  {"otto@example.org\r\nBcc: x@y", false},
                  {"a@b.c, d@e.f", false},
                  {"a@b.c;d@e.f", false},
                  {"Otto <otto@example.org>", false},
                  {" otto@example.org", false},
                  {"kein-at", false},
                  {"a@@b", false},
                  {"@example.org", false}};
    // The callback always reports success, so the result depends on the address alone. Counting
    // its calls shows that a refused address never reaches the sender, which the result by itself
    // would not prove.
    for (const auto& f : faelle) {
        int gesendet = 0;
        const MitteilungErgebnis r =
            BesitzerMitteilen(QStringLiteral("Account"), QStringLiteral("001A"), QStringLiteral("Musterbau"),
                              QString::fromUtf8(f.adresse), [&](const QString&, const QString&, QString&) {
                                  ++gesendet;
                                  return true;
                              });
        EXPECT_EQ(r == MitteilungErgebnis::Uebergeben, f.ok) << f.adresse;
        EXPECT_EQ(gesendet, f.ok ? 1 : 0) << f.adresse;
    }
    // The address is acceptable this time and the sender reports failure, so the result must come
    // from the callback.
    EXPECT_EQ(BesitzerMitteilen(QStringLiteral("Account"), {}, {}, QStringLiteral("a@b.c"),
                                [](const QString&, const QString&, QString&) { return false; }),
              MitteilungErgebnis::NichtUebergeben);
}

// The name contains a placeholder and a tag; both must appear unchanged in the text, which shows
// that the name is not itself expanded or interpreted.
TEST_F(InfoLogik, TheNoticeCarriesTheNameAsDataAndALinkOnlyForAPlainId) {
    Basis(QStringLiteral("https://crm.example.org/r/"));
    BesitzerMitteilung m = BesitzerMitteilungVon(QStringLiteral("Opportunity"), QStringLiteral("006A"),
                                                 QStringLiteral("Dach {1} <b>"));
    EXPECT_EQ(m.betreff, "Opportunity an Sie übertragen");
    EXPECT_EQ(m.text,
              "Opportunity Dach {1} <b> wurde Ihnen zugeordnet. Klicken Sie auf den Link unten, um den "
              "Datensatz anzuzeigen.\r\n\r\nhttps://crm.example.org/r/006A");
    // These ids would alter the path or query of the link, or leave it without a record. The
    // notice is still built, only without the link.
    for (const char* id : {"a/b", "x?y=1", "..", ""}) {
        m = BesitzerMitteilungVon(QStringLiteral("Account"), QString::fromLatin1(id), QStringLiteral("N"));
        EXPECT_FALSE(m.text.contains(QStringLiteral("https"))) << id;
    }
    // The id is plain again, so the scheme of the base is the only reason left for the missing
    // link.
    Basis(QStringLiteral("http://crm.example.org/r/"));
    m = BesitzerMitteilungVon(QStringLiteral("Account"), QStringLiteral("001A"), QStringLiteral("N"));
    EXPECT_FALSE(m.text.contains(QStringLiteral("http"))) << "only an https base is used";
}

}  // namespace CRMInfoLogikTest

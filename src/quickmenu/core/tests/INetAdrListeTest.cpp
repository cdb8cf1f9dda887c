#include "base/platform/Registry.h"
#include "quickmenu/core/INetAdrListe.h"
#include "quickmenu/core/tests/QuickMenuFixture.h"

namespace {

using BIBModul01::HKEY_CURRENT_USER;

class AddressBook : public zk::test::QuickMenuFixture {
protected:
    void Store(const QString& name, const QString& value) {
        BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, zk::INetAdrListe::RegistryKey(), name, value);
    }
    QVariant Stored(const QString& name) {
        return BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, zk::INetAdrListe::RegistryKey(), name);
    }
};

TEST(AddressBookRows, StoredValueSplitsIntoFourColumns) {
    const struct {
        const char* stored;
        zk::INetZeile row;
    } cases[] = {
        {"Name|https://x.example|Bemerkung|X", {"Name", "https://x.example", "Bemerkung", "X"}},
        {"a|b|c|d|e", {"a", "b", "c", "d|e"}},
        {"a|b|c", {"a", "b", "", ""}},
        {"Nur|", {"Nur", "", "", ""}},
        {"ohne Trenner", {"", "", "", ""}},
        {"||c|", {"", "", "c", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zk::INetAdrListe::Zerlegen(QString::fromUtf8(c.stored)), c.row) << c.stored;
    EXPECT_EQ(zk::INetAdrListe::Verbinden({"a", "b", "", "X"}), QStringLiteral("a|b||X"));
}

TEST_F(AddressBook, UserRowsAreReadAndSavedByNumber) {
    Store(QStringLiteral("INetLink(1)"), QStringLiteral("Eins|https://eins.example|erste|"));
    Store(QStringLiteral("INetLink(2)"), QStringLiteral("ohne Trenner"));
    Store(QStringLiteral("INetLink(5)"), QStringLiteral("Fünf|https://fuenf.example||"));
    zk::INetAdrListe web(1);
    web.festeZeilenFuellen();
    web.lesen();
    EXPECT_EQ(web.zelle(3, 4), QStringLiteral("X"));
    EXPECT_EQ(web.zelle(4, 1), QStringLiteral("Eins"));
    EXPECT_EQ(web.zelle(5, 1), QString());  // never carried over from row 4
    EXPECT_EQ(web.zelle(8, 2), QStringLiteral("https://fuenf.example"));
    web.setZelle(4, 1, QString());
    web.setZelle(4, 2, QString());
    web.setZelle(4, 3, QString());  // only column 4 left: not stored
    web.setZelle(4, 4, QStringLiteral("Z"));
    web.setZelle(10, 1, QStringLiteral("Neu"));
    web.speichern();
    EXPECT_TRUE(Stored(QStringLiteral("INetLink(1)")).isNull());
    EXPECT_EQ(Stored(QStringLiteral("INetLink(5)")).toString(),
              QStringLiteral("Fünf|https://fuenf.example||"));
    EXPECT_EQ(Stored(QStringLiteral("INetLink(7)")).toString(), QStringLiteral("Neu|||"));
    EXPECT_TRUE(Stored(QStringLiteral("INetLink(2)")).isNull());
    // The e-mail list keeps its own stem and four fixed rows.
    Store(QStringLiteral("EMailAdr(1)"), QStringLiteral("Büro|buero@bau.example||"));
    zk::INetAdrListe mail(2);
    mail.festeZeilenFuellen();
    mail.lesen();
    EXPECT_EQ(mail.zelle(5, 2), QStringLiteral("buero@bau.example"));
    EXPECT_EQ(mail.zelle(4, 4), QStringLiteral("X"));
}

TEST_F(AddressBook, FixedRowsAreReadOnlyAndNeverDeleted) {
    zk::INetAdrListe web(1);
    web.festeZeilenFuellen();
    EXPECT_TRUE(web.nurLesen(1, 1));
    EXPECT_TRUE(web.nurLesen(3, 3));
    EXPECT_FALSE(web.nurLesen(3, 4));
    EXPECT_TRUE(web.gesperrt(3, 4));
    EXPECT_FALSE(web.nurLesen(4, 1));
    EXPECT_FALSE(web.zeileLoeschen(2));
    web.setZelle(4, 1, QStringLiteral("A"));
    web.setZelle(5, 1, QStringLiteral("B"));
    web.setZelle(5, 4, QStringLiteral(" x"));
    EXPECT_FALSE(web.zeileLoeschen(5));
    EXPECT_TRUE(web.zeileLoeschen(4));
    EXPECT_EQ(web.zelle(4, 1), QStringLiteral("B"));
    EXPECT_FALSE(web.zeileEinfuegen(2));
    EXPECT_TRUE(web.zeileEinfuegen(4));
    EXPECT_EQ(web.zelle(5, 1), QStringLiteral("B"));
    EXPECT_EQ(web.zelle(4, 1), QString());
}

TEST_F(AddressBook, SendOpensOnlyAllowedAddresses) {
    zk::INetAdrListe web(1);
    web.setZelle(4, 2, QStringLiteral("www.bau.example/seite"));
    web.setZelle(5, 2, QStringLiteral("javascript:alert(1)"));
    web.setZelle(6, 2, QStringLiteral("file:///etc/passwd"));
    web.senden(4);
    ui().expectMessage(QStringLiteral("javascript:alert(1)"));
    web.senden(5);
    ui().expectMessage(QStringLiteral("file:///etc/passwd"));
    web.senden(6);
    web.senden(7);  // empty address: nothing
    ASSERT_EQ(opener().opened.size(), 1);
    EXPECT_EQ(opener().opened[0], QUrl(QStringLiteral("http://www.bau.example/seite")));

    zk::INetAdrListe mail(2);
    mail.setZelle(5, 2, QStringLiteral("chef@bau.example?attach=/etc/passwd"));
    mail.senden(5);
    ASSERT_EQ(opener().opened.size(), 2);
    EXPECT_EQ(opener().opened[1].scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(opener().opened[1].query().isEmpty());
    EXPECT_EQ(opener().opened[1].path(), QStringLiteral("chef@bau.example?attach=/etc/passwd"));
}

}  // namespace

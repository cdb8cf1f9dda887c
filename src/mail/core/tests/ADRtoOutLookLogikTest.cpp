// The contacts folder choice: the tree, the default folder, clicks, log-on failures.
#include <gtest/gtest.h>

#include <QDir>

#include "base/core/TextCatalogue.h"
#include "mail/core/ADRtoOutLookLogik.h"
#include "mail/core/tests/CdoTestSupport.h"

namespace ADRtoOutLookLogikTest {

namespace M = zk::mail;

class Wahl : public zk::mail::test::CdoFixture {};

TEST_F(Wahl, TheTreeMarksAndPreselectsTheDefaultFolder) {
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("Adressen/Kunden")));
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("Privat")));
    const M::OrdnerWahl w = M::OrdnerLaden();
    ASSERT_TRUE(w.angemeldet);
    EXPECT_FALSE(w.listeFehler);
    ASSERT_EQ(w.knoten.size(), 4);
    EXPECT_TRUE(w.knoten[0].key.startsWith(QLatin1Char('I')));
    EXPECT_EQ(w.knoten[0].text, QStringLiteral("Kontakte"));
    EXPECT_EQ(w.knoten[1].text, QStringLiteral("Adressen (") + zk::Txt(37815) + QLatin1Char(')'));
    EXPECT_EQ(w.knoten[1].parentKey, w.knoten[0].key);
    EXPECT_EQ(w.knoten[2].key, QStringLiteral("FAdressen/Kunden"));
    EXPECT_EQ(w.knoten[2].parentKey, QStringLiteral("FAdressen")) << "a folder inside a folder";
    EXPECT_EQ(w.ziel, QStringLiteral("Adressen"));
    EXPECT_EQ(w.zielKey, QStringLiteral("FAdressen"));
    // A click on a folder changes the target; on the store it does not.
    std::optional<QString> ziel = M::Klick(QStringLiteral("FPrivat"), w.ziel);
    EXPECT_EQ(ziel, QStringLiteral("Privat"));
    EXPECT_EQ(M::Klick(w.knoten[0].key, ziel), QStringLiteral("Privat"));
    EXPECT_EQ(M::Klick(QStringLiteral("F../x"), ziel), QStringLiteral("Privat"));
    M::Entladen();
    EXPECT_FALSE(BIB_CDO::gCDOSession().vorhanden);
    const M::OrdnerOptionen o;
    EXPECT_EQ(o.neu, 2);
    EXPECT_EQ(o.abgleich, 2);
    EXPECT_EQ(o.gewinner, 0);
    EXPECT_EQ(M::AblegenEintraege().size(), 3);
}

TEST_F(Wahl, AFailingLogOnAndAFailingList) {
    zk::test::WriteFile(folder() + QStringLiteral("/Datei"), "x");
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QString::fromLatin1(M::kKontakteOrdnerWert),
                             folder() + QStringLiteral("/Datei"));
    const M::OrdnerWahl w = M::OrdnerLaden();
    EXPECT_FALSE(w.angemeldet);
    EXPECT_TRUE(w.knoten.isEmpty());
    EXPECT_FALSE(w.ziel);
}

}  // namespace ADRtoOutLookLogikTest

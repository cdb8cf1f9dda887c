// The header values of a project's bill of quantities and their mending rules.
#include <QByteArray>

#include <gtest/gtest.h>

#include "a2063/core/ProjektLV.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace ProjektLVTest {

using namespace zk::a2063;

// Padding is cut off before the comparison: "EUR   " comes back as "EUR", while blank fields and
// the old "ÖS", padded or not, become "ATS".
TEST(ProjektLV, BlankOrOldCurrenciesReadAsATS) {
    const std::pair<const char*, const char*> faelle[] = {
        {"", "ATS"}, {"      ", "ATS"}, {"ÖS", "ATS"}, {"ÖS    ", "ATS"}, {"EUR   ", "EUR"}, {"ATS", "ATS"}};
    for (const auto& [feld, erwartet] : faelle)
        EXPECT_EQ(LVWaehrung(QString::fromUtf8(feld)), QString::fromUtf8(erwartet)) << feld;
}

// Counts the titles that are not blank and raises 0 to 1. A single title in the fourth place gives
// 1, not 4: the place plays no part.
TEST(ProjektLV, ThePriceComponentCountIsTheNamedOnesAndAtLeastOne) {
    EXPECT_EQ(LVAnzahlPreisanteile({QString(), QStringLiteral("  "), QString(), QString()}), 1);
    EXPECT_EQ(
        LVAnzahlPreisanteile({QStringLiteral("Lohn"), QStringLiteral("Sonstiges"), QString(), QString()}), 2);
    EXPECT_EQ(LVAnzahlPreisanteile({QString(), QString(), QString(), QStringLiteral("Gerät")}), 1);
}

TEST(ProjektLV, OnlyTheThreeYearsAreVersions) {
    for (const auto& [jahr, code] : std::vector<std::pair<qint32, qint32>>{
             {2009, 1}, {2015, 2}, {2021, 3}, {2012, 0}, {0, 0}, {-1, 0}}) {
        EXPECT_EQ(A2063VersionAusJahr(jahr), code) << jahr;
        // Years without a code all become 0, which cannot be turned back into a year; the way back
        // is therefore checked for real codes alone.
        if (code) {
            EXPECT_EQ(A2063JahrAusVersion(code), jahr);
        }
    }
    EXPECT_EQ(A2063JahrAusVersion(0), 0);
    EXPECT_EQ(A2063JahrAusVersion(4), 0);
}

// The argument is the number of the last record. With 40 there is nothing behind the head records;
// record 41 would be the first position.
TEST(ProjektLV, PositionsStartAtRecord41) {
    EXPECT_FALSE(LVHatPositionen(40));
    EXPECT_TRUE(LVHatPositionen(41));
}

class ProjektLVDatei : public zk::test::Fixture {};

TEST_F(ProjektLVDatei, HeaderValuesAreReadFromRecords2And17) {
    QString datei = path(QStringLiteral("Bau.PLV"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 999, kanal, letzter, offen));
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
    GLTyp::LVKopfSatz k;
    k.Bez1 = QStringLiteral("Wohnhaus Linz");
    k.Anteil1Titel = QStringLiteral("Lohn");
    k.Anteil2Titel = QStringLiteral("Sonstiges");
    // Stored in the old spelling, so that reading the header must apply the currency rule and give
    // "ATS".
    k.Waehrung = QStringLiteral("ÖS");
    k.PtrZusatzangebote = 17;
    GLTyp::LVAustauschSatz a;
    a.MehrerePreisanteile = 1;
    a.A2063Version = 2015;
    ASSERT_TRUE(zk::storage::PutRecord(kanal, kLVKopfSatz, k.toBytes()).ok());
    ASSERT_TRUE(zk::storage::PutRecord(kanal, kLVAustauschSatz, a.toBytes()).ok());
    // The fields stand where the field routines address them.
    const QByteArray roh = a.toBytes();
    // Positions are counted from 1, so the byte array needs one less. 2015 is 0x07DF; its low byte
    // 0xDF must stand first.
    EXPECT_EQ(roh.at(LVKopfPosition(GLTyp::LVAustauschSatz::kFields, "A2063Version") - 1), char(2015 & 0xff));
    // Fixed positions, because a field inserted or resized earlier in the record would move the
    // later ones and make existing files read wrongly.
    EXPECT_EQ(LVKopfPosition(GLTyp::LVKopfSatz::kFields, "PtrZusatzangebote"), 377);
    EXPECT_EQ(LVKopfPosition(GLTyp::LVAustauschSatz::kFields, "MehrerePreisanteile"), 215);

    LVKopfWerte w;
    ASSERT_TRUE(LVKopfWerteLesen(kanal, w));
    EXPECT_EQ(w.titel1, QStringLiteral("Wohnhaus Linz"));
    // Two titles were set above; the count is worked out from them and not stored.
    EXPECT_EQ(w.anzahlPreisanteile, 2);
    EXPECT_EQ(w.waehrung, QStringLiteral("ATS"));
    EXPECT_EQ(w.zusatzangebotePtr, 17);
    EXPECT_EQ(w.mehrerePreisanteile, 1);
    // The year itself is handed out, not the version code 2.
    EXPECT_EQ(w.a2063Jahr, 2015);
    BIBModul01::DB_Close(kanal, offen);
    // Channel 0 has no open file behind it, so reading must report failure.
    EXPECT_FALSE(LVKopfWerteLesen(0, w));
}

}  // namespace ProjektLVTest

// The merge values computed from addresses: country names, the customer
// number and VAT id of a match code, the address block at home and abroad,
// and the surcharge lists without an exchange phase.
#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "testsupport/Fixture.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TXWerte.h"

namespace TXWerteTestDetail {

namespace W = zk::textserver::TXWerte;
using zk::textserver::TXAdresse;
using zk::textserver::TXDialoge;

class TXWerteTest : public zk::test::Fixture {
protected:
    TXWerteTest() : dialoge_() {
        zk::languageSettings().Länderkennung = QStringLiteral("AT");
        zk::folderSettings().glExePf = folder() + QLatin1Char('/');
        zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                            QByteArray("Code;Austria;Deutschland;ISO 3166 ALPHA-3\r\n"
                                       "AT;\xD6sterreich;\xD6sterreich;AUT\r\n"
                                       "DE;Deutschland;Deutschland;DEU\r\n"
                                       "IT;Italien;Italien;ITA\r\n"));
        adr_ = std::make_unique<ADRV3Cls>();
        zk::ProcessWide<TXDialoge>::get().adresseLesen =
            [this](const QString& match) -> std::optional<TXAdresse> {
            gefragt_.append(match);
            if (match != QLatin1String("MEIER")) return std::nullopt;
            TXAdresse a;
            a.KdNr = QStringLiteral("K-100");
            a.UIDNr = QStringLiteral("ATU12345678");
            return a;
        };
    }
    zk::ProcessWide<TXDialoge>::Scope<> dialoge_;
    std::unique_ptr<ADRV3Cls> adr_;
    QStringList gefragt_;
};

TEST_F(TXWerteTest, CountryNamesAndNumbersOfAMatchCode) {
    EXPECT_TRUE(W::LandName(*adr_, QString()).isEmpty());
    EXPECT_TRUE(W::LandName(*adr_, QStringLiteral("AT")).isEmpty());  // the home country
    EXPECT_EQ(W::LandName(*adr_, QStringLiteral("DE")), QStringLiteral("DEUTSCHLAND"));
    EXPECT_TRUE(W::LandName(*adr_, QStringLiteral("XX")).isEmpty());

    EXPECT_EQ(W::KdNrVonMatch(QStringLiteral("MEIER")), QStringLiteral("K-100"));
    EXPECT_EQ(W::UIDNrVonMatch(QStringLiteral("MEIER")), QStringLiteral("ATU12345678"));
    EXPECT_TRUE(W::KdNrVonMatch(QStringLiteral("MEI")).isEmpty());  // exact codes only
    EXPECT_TRUE(W::UIDNrVonMatch(QStringLiteral("HUBER")).isEmpty());
    EXPECT_TRUE(W::KdNrVonMatch(QString()).isEmpty());
    EXPECT_EQ(gefragt_, (QStringList{"MEIER", "MEIER", "MEI", "HUBER"}));  // an empty code asks nobody
}

TEST_F(TXWerteTest, AddressBlocks) {
    struct Row {
        const char* heim;
        const char* land;
        const char* erwartet;
    };
    const Row rows[] = {
        {"AT", "AT", "Meier Bau\r\nGasse 1\r\n1010 Wien"},
        {"AT", "AUT", "Meier Bau\r\nGasse 1\r\n1010 Wien"},  // alpha-3 against the home alpha-3
        {"AT", "", "Meier Bau\r\nGasse 1\r\n1010 WIEN"},
        {"AT", "DE", "Meier Bau\r\nGasse 1\r\n1010 WIEN\r\nDEUTSCHLAND"},
        {"AT", "DEU", "Meier Bau\r\nGasse 1\r\n1010 WIEN\r\nDEUTSCHLAND"},
        {"AT", "ITA", "Meier Bau\r\nGasse 1\r\n1010 WIEN\r\nITALIEN"},
        {"AT", "XX", "Meier Bau\r\nGasse 1\r\n1010 WIEN"},  // unknown: no country line
        {"DE", "AT", "Meier Bau\r\nGasse 1\r\n1010 WIEN\r\n\xC3\x96STERREICH"},
        {"", "DE", "Meier Bau\r\nGasse 1\r\n1010 WIEN\r\nDEUTSCHLAND"},
    };
    for (const Row& r : rows) {
        zk::languageSettings().Länderkennung = QString::fromUtf8(r.heim);
        W::Adresszeilen z;
        z[1] = QStringLiteral("Meier Bau");
        z[2] = QStringLiteral("Eva Meier");
        z[4] = QStringLiteral("Gasse 1");
        z[5] = QStringLiteral("1010 Wien");
        z[7] = QString::fromUtf8(r.land);
        z[8] = QStringLiteral("MEIER");
        EXPECT_EQ(W::AdressBlock(*adr_, z), QString::fromUtf8(r.erwartet)) << r.heim << "/" << r.land;
        EXPECT_EQ(z[2], QStringLiteral("Eva Meier"));
    }
    W::Adresszeilen leer;
    zk::languageSettings().Länderkennung.clear();
    EXPECT_EQ(W::AdressBlock(*adr_, leer), QStringLiteral("\r\n\r\n"));
}

TEST_F(TXWerteTest, SurchargeListsWithoutAPhaseLeaveTheirTexts) {
    QString n, p, b;
    W::ZuschlagListe(n, p, b);
    EXPECT_TRUE(n.isEmpty() && p.isEmpty() && b.isEmpty());
    n = QStringLiteral("x");
    W::ZuschlagListeK(n, p, b);
    EXPECT_EQ(n, QStringLiteral("x"));
    EXPECT_TRUE(p.isEmpty() && b.isEmpty());
}

}  // namespace TXWerteTestDetail

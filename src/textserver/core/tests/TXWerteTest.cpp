// The merge values computed from addresses: country names, the customer
// number and VAT id of a match code, the address block at home and abroad,
// and the surcharge lists of an exchange phase and without one.
#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "testsupport/Fixture.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TXWerte.h"
#include "ui/core/InputMaskRules.h"

namespace TXWerteTestDetail {

namespace W = zk::textserver::TXWerte;
using zk::textserver::TXAdresse;
using zk::textserver::TXDialoge;

// Gives each test a small country list and an address lookup that knows the single code "MEIER"
// and records every code it is asked for, so tests can check which lookups took place as well as
// the results.
class TXWerteTest : public zk::test::Fixture {
protected:
    TXWerteTest() : dialoge_() {
        zk::languageSettings().Länderkennung = QStringLiteral("AT");
        zk::folderSettings().glExePf = folder() + QLatin1Char('/');
        // The folder setting and the list are in place before ADRV3Cls is built. The file is in
        // the ANSI code page, where \xD6 is the capital O umlaut; the expected texts below are
        // UTF-8 and write the same letter as \xC3\x96.
        zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                            QByteArray("Code;Austria;Deutschland;ISO 3166 ALPHA-3\r\n"
                                       "AT;\xD6sterreich;\xD6sterreich;AUT\r\n"
                                       "DE;Deutschland;Deutschland;DEU\r\n"
                                       "IT;Italien;Italien;ITA\r\n"));
        adr_ = std::make_unique<ADRV3Cls>();
        // The callback captures this and appends to gefragt_, so it may be called only while the
        // fixture lives.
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
    // The name comes from the list and is put into capitals. The home country and an unknown code
    // both give an empty text.
    EXPECT_EQ(W::LandName(*adr_, QStringLiteral("DE")), QStringLiteral("DEUTSCHLAND"));
    EXPECT_TRUE(W::LandName(*adr_, QStringLiteral("XX")).isEmpty());

    EXPECT_EQ(W::KdNrVonMatch(QStringLiteral("MEIER")), QStringLiteral("K-100"));
    EXPECT_EQ(W::UIDNrVonMatch(QStringLiteral("MEIER")), QStringLiteral("ATU12345678"));
    EXPECT_TRUE(W::KdNrVonMatch(QStringLiteral("MEI")).isEmpty());  // exact codes only
    EXPECT_TRUE(W::UIDNrVonMatch(QStringLiteral("HUBER")).isEmpty());
    EXPECT_TRUE(W::KdNrVonMatch(QString()).isEmpty());
    // Checks order and number too: each call with a code asks exactly once, and nothing is
    // remembered between the two "MEIER" calls.
    EXPECT_EQ(gefragt_, (QStringList{"MEIER", "MEIER", "MEI", "HUBER"}));  // an empty code asks nobody
}

TEST_F(TXWerteTest, AddressBlocks) {
    // The city stays as written only when the country is the home country, given as alpha-2 or
    // alpha-3. Otherwise it is put into capitals, even when the country is empty or unknown, and a
    // country line follows only if a name was found.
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
        // Only entries 1, 4, 5 and 7 show in the result. The person in 2 and the match code in 8
        // are filled to prove that they stay out of the block.
        W::Adresszeilen z;
        z[1] = QStringLiteral("Meier Bau");
        z[2] = QStringLiteral("Eva Meier");
        z[4] = QStringLiteral("Gasse 1");
        z[5] = QStringLiteral("1010 Wien");
        z[7] = QString::fromUtf8(r.land);
        z[8] = QStringLiteral("MEIER");
        EXPECT_EQ(W::AdressBlock(*adr_, z), QString::fromUtf8(r.erwartet)) << r.heim << "/" << r.land;
        // The call must leave the caller's lines unchanged.
        EXPECT_EQ(z[2], QStringLiteral("Eva Meier"));
    }
    // Empty lines are not skipped: name, street and city are still joined by two line breaks, and
    // no country line is added.
    W::Adresszeilen leer;
    zk::languageSettings().Länderkennung.clear();
    EXPECT_EQ(W::AdressBlock(*adr_, leer), QStringLiteral("\r\n\r\n"));
}

TEST_F(TXWerteTest, SurchargeListsOfAPhase) {
    zk::numberSettings().gFmtLVBetragLeer = QStringLiteral("#,0.00;;\\ \\");
    W::TXAbfWrapper phase;
    phase.phase.emplace();
    // Each entry holds name, number, percentage and amount. The percentage decides: 0 drops the
    // first entry despite its amount of 50, and 0.000005 counts as zero too, while -3 stays
    // because negative values are valid. That leaves "Nachlass" and "Wagnis".
    phase.phase->zuschlaege =
        std::vector<W::TXZuschlag>{{QStringLiteral("Baustellengemeinkosten"), QStringLiteral("1"), 0, 50},
                                   {QStringLiteral("Nachlass"), QStringLiteral("2"), -3, -300},
                                   {QStringLiteral("Rundung"), QStringLiteral("3"), 0.000005, 1},
                                   {QStringLiteral("Wagnis"), QStringLiteral("4"), 12.5, 1250}};
    const QString pct = QStringLiteral("+ #,0.00");
    const QString amt = zk::numberSettings().gFmtLVBetragLeer;

    // The lists are filled for kind 2; the loop below shows that kind 1 gives nothing with the
    // same phase.
    zk::currentProject().gLVKopf.art = 2;
    QString n, p, b;
    W::ZuschlagListe(&phase, n, p, b);
    EXPECT_EQ(n, QStringLiteral("Nachlass (2)\r\nWagnis (4)"));
    // The three texts run in parallel, line by line, without a break after the last. The expected
    // values go through FormatZahl with the same formats, so this checks which format is used and
    // not the digits.
    EXPECT_EQ(p, InputMaskRules::FormatZahl(-3, pct) + QStringLiteral(" %\r\n") +
                     InputMaskRules::FormatZahl(12.5, pct) + QStringLiteral(" %"));
    EXPECT_EQ(b, InputMaskRules::FormatZahl(-300, amt) + QStringLiteral("\r\n") +
                     InputMaskRules::FormatZahl(1250, amt));

    // Nothing happens: another kind, no wrapper, no phase, no list, or only 0 %.
    W::TXAbfWrapper ohnePhase;
    W::TXAbfWrapper ohneListe;
    ohneListe.phase.emplace();
    W::TXAbfWrapper nurNull;
    nurNull.phase.emplace();
    nurNull.phase->zuschlaege =
        std::vector<W::TXZuschlag>{{QStringLiteral("Null"), QStringLiteral("1"), 0, 9}};
    struct Fall {
        qint16 art;
        const W::TXAbfWrapper* wrapper;
    };
    for (const Fall& f :
         {Fall{1, &phase}, Fall{2, nullptr}, Fall{2, &ohnePhase}, Fall{2, &ohneListe}, Fall{2, &nurNull}}) {
        zk::currentProject().gLVKopf.art = f.art;
        // Emptied first, because the earlier call left two lines in each text and a call that does
        // nothing would leave them there.
        n.clear(), p.clear(), b.clear();
        W::ZuschlagListeK(f.wrapper, n, p, b);
        EXPECT_TRUE(n.isEmpty() && p.isEmpty() && b.isEmpty()) << f.art;
    }
}

// The table's surcharge fields take the phases that TXAllgCls was given.
TEST_F(TXWerteTest, SurchargeFieldsOfTheTable) {
    zk::currentProject().gLVKopf.art = 2;
    // With an empty format the amounts appear as plain numbers, such as "1250".
    zk::numberSettings().gFmtLVBetragLeer.clear();
    auto phase = std::make_shared<W::TXAbfWrapper>();
    phase->phase.emplace();
    phase->phase->zuschlaege =
        std::vector<W::TXZuschlag>{{QStringLiteral("Wagnis"), QStringLiteral("4"), 12.5, 1250}};
    // A copy of its own: changing its amount to 99 leaves the 1250 in phase, so the fields show
    // which of the two they read.
    auto abrechnung = std::make_shared<W::TXAbfWrapper>(*phase);
    abrechnung->phase->zuschlaege->front().Betrag = 99;
    // Returns the first match, and "fehlt" for a missing id, so the checks for an empty value also
    // prove that the field is in the list. Since t is used again, GetFelder must not append new
    // entries behind the old ones.
    const auto wert = [](const QList<zk::textserver::FeldV3>& t, int id) {
        for (const auto& f : t)
            if (f.Id == id) return f.Wert;
        return QStringLiteral("fehlt");
    };
    TXAllgCls tx;
    QList<zk::textserver::FeldV3> t;
    tx.GetFelder(2 | 4, t);
    EXPECT_TRUE(wert(t, 553).isEmpty());  // no phase yet
    EXPECT_TRUE(wert(t, 559).isEmpty());
    // AbfWrapper supplies 553 to 555 and AbfWrapperK supplies 559, which is why 555 reads 1250 and
    // 559 reads 99.
    tx.AbfWrapper(phase);
    tx.AbfWrapperK(abrechnung);
    tx.GetFelder(2 | 4, t);
    EXPECT_EQ(wert(t, 553), QStringLiteral("Wagnis (4)"));
    EXPECT_EQ(wert(t, 554),
              InputMaskRules::FormatZahl(12.5, QStringLiteral("+ #,0.00")) + QStringLiteral(" %"));
    EXPECT_EQ(wert(t, 555), QStringLiteral("1250"));
    EXPECT_EQ(wert(t, 559), QStringLiteral("99"));
    // The phase is still set, yet the amount in 555 has to vanish once this flag is on.
    tx.IsLeerLV(true);
    tx.GetFelder(2, t);
    EXPECT_TRUE(wert(t, 555).isEmpty());
}

}  // namespace TXWerteTestDetail

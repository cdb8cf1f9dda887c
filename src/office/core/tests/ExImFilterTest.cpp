// The selection filter of an export: the chosen addresses and the limits of
// the fields by their type codes, with the limits set directly.
#include <QVariant>

#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/TextCatalogue.h"
#include "office/core/ExImContrLogik.h"

namespace ExImFilterTestDetail {

using zk::office::ExImContrLogik;

// Puts one record into ExImContrLogik and asks RecordSelected whether the export would take it.
// Addresses are checked against the list in AdrAuswahl, articles against the limit pairs in
// VonWerte and BisWerte, where the field's type code decides how a limit is compared. The articles
// are set directly in ArtikelSatz, so only the address test needs an open file. Both limit lists
// need one entry per field, 16 for kind 500, and a null entry means no limit.
class ExImFilterTest : public AdrTest::AdrFixture {
protected:
    // An article export whose current article is `a`, with the limit pair of
    // position `pos` set.
    bool artikel(const GLTyp::PLSatz& a, int pos, const QString& von, const QString& bis) {
        ExImContrLogik s;
        s.Aufsetzen(500, 1);
        s.ArtikelSatz = a;
        s.VonWerte.assign(16, QVariant());
        s.BisWerte.assign(16, QVariant());
        // Position -1 leaves all 16 pairs null, which gives the case without limits.
        if (pos >= 0) {
            s.VonWerte[static_cast<size_t>(pos)] = von;
            s.BisWerte[static_cast<size_t>(pos)] = bis;
        }
        return s.RecordSelected();
    }
    static GLTyp::PLSatz art(const QString& nr, const QString& bez = {}, double lo = 0) {
        GLTyp::PLSatz a;
        // The record is emptied first, so that fields a case doesn't name hold defined values.
        GLTyp::ArtikelLLeeren(a);
        a.ArtNr = nr;
        a.ArtBez = bez;
        a.Lo = lo;
        return a;
    }
};

TEST_F(ExImFilterTest, AddressesByTheirChoice) {
    ExImContrLogik s;
    s.Aufsetzen(51, 1);
    s.AdrStamm = std::make_unique<ADRV3Cls>();
    ASSERT_TRUE(s.AdrStamm->OpenADR(100));
    const qint32 eins = AdrTest::Add(*s.AdrStamm, QStringLiteral("1"));
    const qint32 zehn = AdrTest::Add(*s.AdrStamm, QStringLiteral("10"));
    // The bars on both sides keep numbers whole: 1 occurs inside 10 and 100, but |1| does not
    // occur in the list, so address 1 is left out.
    s.AdrAuswahl = QStringLiteral("|10|100|");
    qint32 n = zehn;
    ASSERT_TRUE(s.LoadCurrentRecord(n));
    EXPECT_TRUE(s.RecordSelected());
    n = eins;
    ASSERT_TRUE(s.LoadCurrentRecord(n));
    EXPECT_FALSE(s.RecordSelected());
    s.AdrStamm->CloseADR();
}

TEST_F(ExImFilterTest, LimitsByTypeCode) {
    struct Fall {
        const char* fall;
        GLTyp::PLSatz artikel;
        int pos;
        QString von, bis;
        bool gewaehlt;
    };
    // Keys compare as text from the left: 2000 and ABC pass a limit of 100, while 099 fails at its
    // first character. Number limits may come in either order and include their ends: 5000 to 1000
    // takes 1000 but not 5000.01, and 5.000 is read with a thousands dot. An open side doesn't
    // restrict, so -5 passes "to 10". For a text, each word of the limit must occur, in any order
    // and case.
    const Fall faelle[] = {
        {"no limits, negative price", art(QStringLiteral("A"), {}, -5), -1, {}, {}, true},
        {"key from 100: 100", art(QStringLiteral("100")), 0, QStringLiteral("100"), {}, true},
        {"key from 100: 2000", art(QStringLiteral("2000")), 0, QStringLiteral("100"), {}, true},
        {"key from 100: ABC", art(QStringLiteral("ABC")), 0, QStringLiteral("100"), {}, true},
        {"key from 100: 099", art(QStringLiteral("099")), 0, QStringLiteral("100"), {}, false},
        {"price 5000..1000: 1000", art(QStringLiteral("A"), {}, 1000), 3, QStringLiteral("5000"),
         QStringLiteral("1000"), true},
        {"price 5000..1000: 5000,01", art(QStringLiteral("A"), {}, 5000.01), 3, QStringLiteral("5.000"),
         QStringLiteral("1000"), false},
        {"price from 1: zero", art(QStringLiteral("A"), {}, 0), 3, QStringLiteral("1"), {}, false},
        {"price to 10 only: negative", art(QStringLiteral("A"), {}, -5), 3, {}, QStringLiteral("10"), true},
        {"price from 0: negative", art(QStringLiteral("A"), {}, -5), 3, QStringLiteral("0"), {}, false},
        {"words in any case and order",
         art(QStringLiteral("A"), QStringLiteral("Bau Wien, Müller GmbH")),
         1,
         QStringLiteral("müller WIEN"),
         {},
         true},
        {"one word missing",
         art(QStringLiteral("A"), QStringLiteral("Bau Wien")),
         1,
         QStringLiteral("Müller Wien"),
         {},
         false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(artikel(f.artikel, f.pos, f.von, f.bis), f.gewaehlt) << f.fall;
}

TEST_F(ExImFilterTest, AValueThatIsNoNumberFailsOnlyItsLimitedField) {
    // A key table whose second field is a number field holding a text.
    ExImContrLogik s;
    s.Aufsetzen(500, 1);
    s.ArtikelSatz = art(QStringLiteral("A"), {}, 3);
    // Changing only the type code makes the article text count as a number, so "keine Zahl" can't
    // be converted.
    s.FeldTypen[1] = QStringLiteral("#,0;;\\ \\");  // the article text read as a number field
    s.ArtikelSatz.ArtBez = QStringLiteral("keine Zahl");
    s.VonWerte.assign(16, QVariant());
    s.BisWerte.assign(16, QVariant());
    EXPECT_TRUE(s.RecordSelected()) << "no limit on it: it passes";
    s.VonWerte[3] = QStringLiteral("5");
    // The price of 3 is below 5. The unreadable value at position 1 must not end the check before
    // position 3 is reached.
    EXPECT_FALSE(s.RecordSelected()) << "a later limit is still tested";
    s.VonWerte[3] = QVariant();
    // The price limit is removed first, so the failure can only come from position 1.
    s.VonWerte[1] = QStringLiteral("1");
    EXPECT_FALSE(s.RecordSelected()) << "its own limit fails it";
}

TEST_F(ExImFilterTest, BranchGroupByPatternOrRange) {
    struct Fall {
        const char* wert;
        const char* von;
        const char* bis;
        bool gewaehlt;
    };
    const Fall faelle[] = {
        {"EL10", "EL??", "", true},
        {"EL1", "EL??", "", true} /* "?" takes the padding blank */,
        {"el10", "EL??", "", true},
        {"SAN", "A", "M", false},
        {"E1", "ZZ??", "", false},
        {"HZ", "A", "M", true},
        // One empty member is no hit: an empty group passes only when all
        // ten of its members are empty.
        {"", "", "", false},
    };
    for (const Fall& f : faelle) {
        // The article text stands in as the one member of a branch group.
        ExImContrLogik s;
        s.Aufsetzen(500, 1);
        // Caption and type are both replaced, so that position 1 is treated as a member of the
        // branch group rather than as a text.
        s.FeldNamen[1] = zk::Txt(5885) + QStringLiteral(" 1");
        s.FeldTypen[1] = QStringLiteral("M6");
        s.ArtikelSatz = art(QStringLiteral("A"), QString::fromUtf8(f.wert));
        s.ArtikelSatz.ArtBez = QString::fromUtf8(f.wert);
        s.VonWerte.assign(16, QVariant());
        s.BisWerte.assign(16, QVariant());
        s.VonWerte[1] = QString::fromUtf8(f.von);
        s.BisWerte[1] = QString::fromUtf8(f.bis);
        EXPECT_EQ(s.RecordSelected(), f.gewaehlt) << f.wert << " " << f.von;
    }
}

}  // namespace ExImFilterTestDetail

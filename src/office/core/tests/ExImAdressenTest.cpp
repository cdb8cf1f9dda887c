// Address fields moved between a line and the register, both ways, under the
// take-over rule.
#include <algorithm>

#include <QStringList>

#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/TextCatalogue.h"
#include "office/core/ExImContrLogik.h"

namespace ExImAdressenTestDetail {

using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

class ExImAdressenTest : public AdrTest::AdrFixture {
protected:
    void SetUp() override {
        AdrTest::AdrFixture::SetUp();
        s.Aufsetzen(51, 1);
        s.AdrStamm = std::make_unique<ADRV3Cls>();
        ASSERT_TRUE(s.AdrStamm->OpenADR(100));
    }
    void TearDown() override { s.AdrStamm->CloseADR(); }

    ExImContrLogik s;

    QString feld(int n) const { return s.FeldNamen.at(n); }
    // A stored address with two contact persons, twelve branch slots and a note.
    qint32 vollstaendig() {
        ADRV3Cls& a = *s.AdrStamm;
        qint32 n =
            AdrTest::Add(a, QStringLiteral("MAIER"), QStringLiteral("Maier Bau"), QStringLiteral("Linz"));
        a.GetADR(n);
        a.KdNr(QStringLiteral("  4711"));
        a.PLZ(QStringLiteral("4020"));
        a.LndKen(QStringLiteral("AT"));
        a.Email(QStringLiteral("office@maier.at"));
        a.DimAnspPers();
        EXPECT_TRUE(a.apAnr(1, QStringLiteral("Herr")));
        EXPECT_TRUE(a.apNam1(1, QStringLiteral("Hans")));
        EXPECT_TRUE(a.apNam2(1, QStringLiteral("Maier")));
        EXPECT_TRUE(a.apNam2(2, QStringLiteral("Huber")));
        EXPECT_TRUE(a.PutAnspPers());
        QStringList plaetze(61);
        for (int j = 1; j <= 12; ++j) plaetze[j] = j == 3 ? QString() : QStringLiteral("B%1").arg(j);
        a.DimAdrBraPtr();
        EXPECT_TRUE(a.PutAdrBra(plaetze));
        a.DimAnmTxtPtr();
        EXPECT_TRUE(a.AnmTxt(QStringLiteral("  erste Zeile\r\nzweite")));
        EXPECT_TRUE(a.PutADR());
        return n;
    }
};

TEST_F(ExImAdressenTest, ExportGivesEveryPosition) {
    qint32 n = vollstaendig();
    s.AdrStamm->InitialisiereADRType();
    ASSERT_TRUE(s.LoadCurrentRecord(n));
    struct Fall {
        int position;
        QString wert;
    };
    const Fall faelle[] = {
        {0, QStringLiteral("MAIER")},
        {1, QStringLiteral("4711")},
        {4, QStringLiteral("Maier Bau")},
        {5, QString()},
        {9, QStringLiteral("4020")},
        {10, QStringLiteral("Linz")},
        {11, QStringLiteral("AT")},
        {16, QStringLiteral("office@maier.at")},
        {17, QStringLiteral("Herr Hans Maier")},
        {18, QStringLiteral("Huber")},
        {19, QString()},
        {20, QStringLiteral("B1")},
        {22, QString()},  // a blank slot among the first ten
        {29, QStringLiteral("B10")},
        {30, QStringLiteral("  erste Zeile\r\nzweite")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(s.ExportAddressRecord(feld(f.position)).toString(), f.wert) << f.position;
    QString anderer;
    EXPECT_EQ(s.ExportAddressRecord(feld(12)).toString(),
              s.AdrStamm->GetLänderCodeName(1, QStringLiteral("AT"), anderer).trimmed());
    EXPECT_FALSE(s.ExportAddressRecord(QStringLiteral("kein Feld")).isValid());
}

// A caption is found at its first position in the list whether it is asked
// for by a copy of the list's entry (as the export's columns ask, in column
// order or not) or by a text of its own, also when two entries of the list
// read alike and after the list has changed.
TEST_F(ExImAdressenTest, ExportFindsTheFirstPositionOfACaption) {
    qint32 n = vollstaendig();
    const auto eigener = [](const QString& t) { return QString(t.constData(), t.size()); };
    const auto alle = [this](bool rueckwaerts) {
        QList<int> folge;
        for (int p = 0; p < s.FeldNamen.size(); ++p) folge << p;
        if (rueckwaerts) std::reverse(folge.begin(), folge.end());
        return folge;
    };
    for (const bool doppelt : {false, true}) {
        // Position 9 named as position 4: both give the field at position 4.
        if (doppelt) s.FeldNamen[9] = eigener(feld(4));
        ASSERT_TRUE(s.LoadCurrentRecord(n));
        QStringList erwartet;
        for (int p = 0; p < s.FeldNamen.size(); ++p) {
            const int erste = int(s.FeldNamen.indexOf(feld(p)));
            erwartet << s.ExportAddressRecord(eigener(feld(erste))).toString();
        }
        EXPECT_EQ(erwartet.at(9), doppelt ? QStringLiteral("Maier Bau") : QStringLiteral("4020"));
        for (const QList<int>& folge : {alle(false), alle(true), QList<int>{9, 4, 10, 9, 5, 0, 1, 2}}) {
            for (int p : folge)
                EXPECT_EQ(s.ExportAddressRecord(feld(p)).toString(), erwartet.at(p)) << p << " " << doppelt;
        }
    }
}

// The chain columns of an export give the same values whichever columns the
// mapping names (the chains it names are read together) and in any order of
// addresses, also when the mapping changes between them.
TEST_F(ExImAdressenTest, ExportOfChainColumnsUnderAnyMapping) {
    (void)vollstaendig();
    (void)AdrTest::Add(*s.AdrStamm, QStringLiteral("LEER"), QStringLiteral("Leer"));
    // The record numbers after both inserts (the file is kept in key order).
    QString m = QStringLiteral("MAIER");
    const qint32 maier = s.AdrStamm->SucheADR(m);
    m = QStringLiteral("LEER");
    const qint32 leer = s.AdrStamm->SucheADR(m);
    ASSERT_GT(maier, 0);
    ASSERT_GT(leer, 0);
    ASSERT_NE(maier, leer);
    const auto erwartet = [](bool mitKetten, int position) -> QString {
        if (!mitKetten) return QString();
        if (position == 17) return QStringLiteral("Herr Hans Maier");
        if (position == 18) return QStringLiteral("Huber");
        if (position == 19 || position == 22) return QString();
        if (position >= 20 && position <= 29) return QStringLiteral("B%1").arg(position - 19);
        return QStringLiteral("  erste Zeile\r\nzweite");
    };
    const QList<int> zuordnungen[] = {
        {}, {30}, {17, 30}, {20}, {0, 4, 17, 18, 19, 20, 25, 29, 30}, {5, 6},
    };
    const qint32 folge[] = {maier, leer, maier, maier, leer};
    int schritt = 0;
    for (const QList<int>& zuordnung : zuordnungen) {
        for (const qint32 satz : folge) {
            // A mapping of its own for every second address.
            if (++schritt % 2 == 0) {
                s.FeldZuordnung.clear();
                for (int p : zuordnung) s.FeldZuordnung << feld(p);
                s.FeldZuordnung << QString();
            }
            qint32 nr = satz;
            ASSERT_TRUE(s.LoadCurrentRecord(nr));
            // Chain columns named or not, each asked twice, in an order of their own.
            for (int p : {30, 18, 25, 17, 19, 20, 29, 22, 30, 17, 20}) {
                EXPECT_EQ(s.ExportAddressRecord(feld(p)).toString(), erwartet(satz == maier, p))
                    << p << " " << satz << " " << schritt;
            }
        }
    }
}

TEST_F(ExImAdressenTest, ImportUnderTheTakeOverRule) {
    struct Fall {
        const char* fall;
        bool neue, unveraendert, vorhanden;
        std::vector<int> gewaehlt;
        QString plz, ort;
    };
    const Fall faelle[] = {
        {"new, all taken", true, false, false, {}, QStringLiteral("9999"), QStringLiteral("Neuort")},
        {"new, not imported", false, false, false, {}, QString(), QString()},
        {"existing, postcode chosen", true, false, true, {9}, QStringLiteral("9999"), QString()},
        {"existing unchanged", true, true, true, {9, 10}, QString(), QString()},
    };
    for (const Fall& f : faelle) {
        UebernahmeOptionen o;
        o.set(UebernahmeOptionen::kNeueImportieren, f.neue);
        o.set(UebernahmeOptionen::kVorhandeneUnveraendert, f.unveraendert);
        o.set(UebernahmeOptionen::kVorhanden, f.vorhanden);
        for (int g : f.gewaehlt) o.setFeld(g, true);
        s.AdrStamm->InitialisiereADRType();
        s.AdrBranchenLeeren();
        s.NeueAnmerkung.reset();
        QString m = QStringLiteral("müller-1"), plz = QStringLiteral("9999"), ort = QStringLiteral("Neuort"),
                land = QStringLiteral("Irgendwo");
        s.ImportAddressRecord(feld(0), o, m);
        s.ImportAddressRecord(feld(9), o, plz);
        s.ImportAddressRecord(feld(10), o, ort);
        s.ImportAddressRecord(feld(12), o, land);
        EXPECT_EQ(s.AdrStamm->Nr().trimmed(), QStringLiteral("MÜLLER-1")) << f.fall;
        EXPECT_EQ(s.AdrStamm->PLZ().trimmed(), f.plz) << f.fall;
        EXPECT_EQ(s.AdrStamm->Ort().trimmed(), f.ort) << f.fall;
    }
}

TEST_F(ExImAdressenTest, ImportOfContactsBranchesAndNote) {
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    s.AdrStamm->InitialisiereADRType();
    s.AdrStamm->DimAnspPers();
    s.AdrBranchenLeeren();
    QString kontakt = QStringLiteral("Frau Dr. Eva Sonnleitner-Hinterberger von Au");
    QString branche = QStringLiteral("ELEKTRO1");
    QString notiz = QStringLiteral("Notiz");
    s.ImportAddressRecord(feld(30), o, notiz);  // before the key: kept for the save
    s.ImportAddressRecord(feld(17), o, kontakt);
    s.ImportAddressRecord(feld(21), o, branche);
    EXPECT_EQ(s.AdrStamm->apNam2(1), kontakt.left(30));
    EXPECT_EQ(s.AdrBranchen.value(2), branche);
    ASSERT_TRUE(s.NeueAnmerkung.has_value());
    EXPECT_EQ(*s.NeueAnmerkung, notiz);
    EXPECT_EQ(s.AdrStamm->zAnm(), 0) << "no chain written before the key is final";
}

}  // namespace ExImAdressenTestDetail

// The news assignment check and the last turnover list, read back as bytes.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "internal/core/AdrNewsChkLogik.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "testsupport/Fixture.h"

namespace AdrNewsChkLogikTestDetail {

using LizenzTest::Modul;

// Builds licence, address and invoice files, lets AdrNewsChkLogik write its tab-separated lists
// from them and compares these line by line. SetUp comes first, since the folders, the user and
// the project are global values that the later steps read. einrichten() looks an address up by its
// match code, so the addresses have to be created before it runs. The news check also changes
// addresses, which is why its test opens them again afterwards. zeilen() turns a written list back
// into text for both kinds of list.
class NewsCheck : public zk::test::Fixture {
protected:
    void SetUp() override {
        // The export and address folders are the same here, so the expected output path is simply
        // path() of the file name.
        zk::folderSettings().glExpPf = folder() + QStringLiteral("/");
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        // A path without an extension; the tests append ".Z5R" to reach the invoice headers.
        zk::currentProject().gProjekt = path(QStringLiteral("PRJ"));
    }
    // Sets assignment 2 on the address and on the persons given; persons
    // (sex, first name, surname) are created first.
    void einrichten(const QString& match, bool haupt, const QList<QStringList>& personen,
                    const QList<int>& mitNews) {
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = match;
        qint32 n = a.SucheADR(m);
        a.GetADR(n);
        ASSERT_TRUE(a.Zuo(2, haupt ? 1 : 0));
        qint16 k = 0;
        // Loads the persons before the setters below change them; persons count from 1.
        a.GetAnspPers(k);
        for (int i = 1; i <= personen.size(); ++i) {
            ASSERT_TRUE(a.apSex(i, personen.at(i - 1).at(0)));
            ASSERT_TRUE(a.apNam1(i, personen.at(i - 1).at(1)));
            ASSERT_TRUE(a.apNam2(i, personen.at(i - 1).at(2)));
            // mitNews holds positions from 1 on: {3, 4} marks the third and fourth person. The
            // others get an explicit 0.
            ASSERT_TRUE(a.apZuo(i, 2, mitNews.contains(i) ? 1 : 0));
        }
        if (!personen.isEmpty()) {
            ASSERT_TRUE(a.PutAnspPers());
        }
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    QStringList zeilen(const QString& datei) {
        const QByteArray b = zk::test::ReadFile(path(datei));
        // EXPECT and not ASSERT, because ASSERT needs a function that returns nothing.
        EXPECT_TRUE(b.endsWith("\r\n"));
        QStringList z = zk::FromAnsi(b).split(QStringLiteral("\r\n"));
        // The text after the last line end is an empty piece. Without this step each count of
        // lines would be one too high.
        z.removeLast();
        return z;
    }
};

TEST_F(NewsCheck, ListsWsCustomersWithTheirAssignmentAndAssignsPostAddresses) {
    // The branch that makes an address a candidate for the automatic assignment. Its leading blank
    // belongs to the value.
    const QStringList post{QStringLiteral(" post")};
    // The blank as last argument marks a line without maintenance. So HAUPT has its WS module
    // unmaintained, DRITTE has maintenance only on the module 17, and POSTMAIN starts with an
    // empty line before its WS module. NURDATEN has no WS module and must not be listed.
    LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")),
                        {{QStringLiteral("AAA"), {Modul("WS01", 1, 0)}},
                         {QStringLiteral("HAUPT"), {Modul("WS01", 1, 0, "", " ")}},
                         {QStringLiteral("DRITTE"), {Modul("17", 1, 0), Modul("WS02", 1, 0, "", " ")}},
                         {QStringLiteral("NURDATEN"), {Modul("17", 1, 0)}},
                         {QStringLiteral("POSTMAIN"), {Modul("", 0, 0), Modul("WS01", 1, 0)}},
                         {QStringLiteral("POSTAP"), {Modul("WS01", 1, 0)}},
                         {QStringLiteral("GESPERRT"), {Modul("WS01", 1, 0)}}});
    // OHNE has an address but no licence and must not appear either. That leaves six customers and
    // the heading, the 7 lines expected below.
    LizenzTest::Adressen({{QStringLiteral("AAA"), QStringLiteral("Erste"), QString(), {}},
                          {QStringLiteral("HAUPT"), QStringLiteral("Haupt GmbH"), QString(), post},
                          {QStringLiteral("DRITTE"), QStringLiteral("Dritte"), QString(), {}},
                          {QStringLiteral("NURDATEN"), QStringLiteral("Daten"), QString(), post},
                          {QStringLiteral("OHNE"), QStringLiteral("Ohne Lizenz"), QString(), post},
                          {QStringLiteral("POSTMAIN"), QStringLiteral("Post Main"), QString(), post},
                          {QStringLiteral("POSTAP"), QStringLiteral("Post AP"), QString(), post},
                          {QStringLiteral("GESPERRT"), QStringLiteral("Gesperrt"), QString(), post}});
    // The main address already has the assignment, so the post branch leads to no automatic one.
    einrichten(QStringLiteral("HAUPT"), true,
               {{QStringLiteral("m"), QStringLiteral("Max"), QStringLiteral("Mu")}}, {});
    // Persons 3 and 4 get the assignment: one without a first name, one whose sex is neither "m"
    // nor "w".
    einrichten(QStringLiteral("DRITTE"), false,
               {{QStringLiteral("m"), QStringLiteral("A"), QStringLiteral("Eins")},
                {QStringLiteral("w"), QStringLiteral("B"), QStringLiteral("Zwei")},
                {QStringLiteral("w"), QString(), QStringLiteral("Drei")},
                {QStringLiteral("x"), QStringLiteral("Vier"), QStringLiteral("Vau")}},
               {3, 4});
    // A person without the assignment, who is to receive it in place of the main address.
    einrichten(QStringLiteral("POSTAP"), false,
               {{QStringLiteral("w"), QStringLiteral("Eva"), QStringLiteral("Post")}}, {});
    {
        // The lock is left standing under BERT's name, so the check, run as ANNA, meets an address
        // it cannot change.
        ADRV3Cls b;
        ASSERT_TRUE(b.OpenADR(100));
        QString m = QStringLiteral("GESPERRT");
        qint32 n = b.SucheADR(m);
        b.GetADR(n);
        QString code = QStringLiteral("BERT");
        ASSERT_TRUE(b.LockADR(n, code));
        b.CloseADR();
    }
    // The salutation is fetched from the address class, so the expected lines follow its wording.
    const QString frau = ADRV3Cls::AnspPersLogik_2(QStringLiteral("w"));
    const QString pfad = AdrNewsChkLogik::AusgabePfad(0);
    EXPECT_EQ(pfad, path(QStringLiteral("NewsZuordnung.TXT")));
    // Old content has to be replaced. If the list were appended, the first line would no longer be
    // the heading.
    zk::test::WriteFile(pfad, "alt");
    ASSERT_TRUE(AdrNewsChkLogik::NewsZuordnungPruefen(pfad));
    const QStringList z = zeilen(QStringLiteral("NewsZuordnung.TXT"));
    const QString tab = QStringLiteral("\t");
    ASSERT_EQ(z.size(), 7);
    EXPECT_EQ(z.at(0),
              QStringLiteral("MATCH\tName 1\tName 2\tPLZ\tORT\tWartung für mind. 1 Modul\tZuO News - Main\t"
                             "ZuO News - AP\tautomatische ZuO"));
    // Finds a customer's line by the match code at its beginning, with padding blanks up to the
    // tab. The anchor keeps names in later columns from matching, and value(0) gives an empty text
    // when no line is found.
    const auto zeile = [&](const QString& match) {
        const QStringList t =
            z.filter(QRegularExpression(QStringLiteral("^") + match + QStringLiteral("\\s*\t")));
        EXPECT_EQ(t.size(), 1) << match.toStdString();
        return t.value(0).split(tab);
    };
    // mid(5) skips match code, both names, postcode and town, which leaves maintenance, main
    // assignment, persons and automatic assignment.
    EXPECT_EQ(zeile(QStringLiteral("AAA")).mid(5), (QStringList{"Ja", "Nein", "", ""}));
    EXPECT_EQ(zeile(QStringLiteral("HAUPT")).mid(5), (QStringList{"Nein", "Ja", "", ""}));
    // Maintenance on any module counts, not just on the WS one. The person with sex "x" is listed
    // without a salutation.
    EXPECT_EQ(zeile(QStringLiteral("DRITTE")).mid(5),
              (QStringList{"Ja", "Nein", frau + QStringLiteral(" Drei, Vier Vau"), ""}));
    // Without persons the main address gets the assignment; with one, as in the next check, the
    // person gets it instead.
    EXPECT_EQ(zeile(QStringLiteral("POSTMAIN")).mid(5), (QStringList{"Ja", "Nein", "", "ZuO News - Main"}));
    EXPECT_EQ(zeile(QStringLiteral("POSTAP")).mid(5),
              (QStringList{"Ja", "Nein", "", frau + QStringLiteral(" Eva Post")}));
    EXPECT_EQ(zeile(QStringLiteral("GESPERRT")).mid(5), (QStringList{"Ja", "Nein", "", "gesperrt von BERT"}));

    // The list alone does not prove that anything was stored, so the addresses are read again.
    ADRV3Cls a;
    ASSERT_TRUE(a.OpenADR(102));
    for (const auto& [match, haupt, ap] : std::initializer_list<std::tuple<const char*, int, int>>{
             {"POSTMAIN", 1, 0}, {"POSTAP", 0, 1}, {"GESPERRT", 0, 0}, {"NURDATEN", 0, 0}}) {
        QString m = QString::fromLatin1(match);
        qint32 n = a.SucheADR(m);
        a.GetADR(n);
        EXPECT_EQ(a.Zuo(2), haupt) << match;
        qint16 k = 0;
        a.GetAnspPers(k);
        // The person is asked only if there is one; POSTMAIN has none and counts as 0.
        EXPECT_EQ(k > 0 ? a.apZuo(1, 2) : 0, ap) << match;
        // The check must give back the locks it took itself. BERT's lock on GESPERRT is not its
        // own and is left out here.
        if (QLatin1String(match) != QLatin1String("GESPERRT")) {
            EXPECT_TRUE(zk::QPTrim(a.LockFlg()).isEmpty()) << match;
        }
    }
    a.CloseADR();
}

TEST_F(NewsCheck, TheLatestInvoicePerCustomerInOrderOfFirstOccurrence) {
    LizenzTest::Adressen({{QStringLiteral("AAA"), QStringLiteral("Erste"), QString(), {}},
                          {QStringLiteral("HUBER"), QStringLiteral("Huber"), QString(), {}},
                          {QStringLiteral("LIEFER"), QStringLiteral("Lieferadresse"), QString(), {}}});
    const auto tag = [](const char* d) { return BIBModul01::DateToNum(QString::fromLatin1(d)); };
    // HUBER's invoices are out of date order: R2 is older than R1 and must not replace it, R4 is
    // newer and must. R5 has neither customer nor date and gives no line.
    QList<LizenzTest::Rechnung> r{{QStringLiteral("R1"), QStringLiteral("HUBER"), tag("10.03.2026")},
                                  {QStringLiteral("R2"), QStringLiteral("HUBER"), tag("02.01.2026")},
                                  {QStringLiteral("R3"), QStringLiteral("NIEMAND"), tag("01.01.2026")},
                                  {QStringLiteral("R4"), QStringLiteral("HUBER"), tag("15.05.2026")},
                                  {QStringLiteral("R5"), QString(), 0}};
    LizenzTest::Rechnungen(r);
    {
        // R3 also names a delivery address, which counts alone.
        QString z5r = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
        QByteArray b = zk::test::ReadFile(z5r);
        // Record 7 counted from 0, byte 319, so offset 6591. Headers start at record 6 counted
        // from 1, as in the test below, which makes this the third invoice, R3. Ten bytes replace
        // ten, so the following records stay in place.
        b.replace(7 * 896 + 319, 10, "LIEFER    ");
        zk::test::WriteFile(z5r, b);
    }
    const QString pfad = AdrNewsChkLogik::AusgabePfad(1);
    ASSERT_TRUE(AdrNewsChkLogik::LetzterUmsatzListe(pfad));
    // HUBER comes first because its first invoice does, not because of the dates. R3 is listed
    // under LIEFER and not under NIEMAND.
    EXPECT_EQ(zeilen(QStringLiteral("LetzterUmsatz.TXT")),
              (QStringList{QStringLiteral("MATCH\tletzter Umsatz\tName 1\tName 2\tPLZ\tORT"),
                           QStringLiteral("HUBER     \t15.05.2026\tHuber\t\t\tWien"),
                           QStringLiteral("LIEFER    \t01.01.2026\tLieferadresse\t\t\tWien")}));

    // A customer without an address, and no invoices at all.
    LizenzTest::Rechnungen({{QStringLiteral("R6"), QStringLiteral("FEHLT"), tag("01.02.2026")}});
    ASSERT_TRUE(AdrNewsChkLogik::LetzterUmsatzListe(pfad));
    EXPECT_EQ(zeilen(QStringLiteral("LetzterUmsatz.TXT")).last(),
              QStringLiteral("FEHLT     \t01.02.2026\t\t\t\t"))
        << "empty names, not the first address's";
}

TEST_F(NewsCheck, MoreThanTwoThousandCustomersAreAllListed) {
    // The invoice headers written one after the other (the list reads them in file order).
    QString z5r = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
    qint16 k = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(z5r, 100, k, letzter, offen));
    for (int i = 0; i < 2100; ++i) {
        // Made anew in each pass, so no field is carried over from the invoice before.
        GLTyp::RechnungKopf kopf;
        kopf.Nr = QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0'));
        kopf.KdNr = QStringLiteral("K%1").arg(i);
        kopf.Dat = 100;
        ASSERT_TRUE(zk::storage::PutRecord(k, 6 + i, kopf.toBytes()).ok());
    }
    // The index has to name the last record written: i ends at 2099, so 6 + 2099 = 2105.
    ASSERT_TRUE(BIBModul01::DB_PutIndex(6 + 2099, k));
    // Closed before the list opens the file by its own means.
    BIBModul01::DB_Close(k, offen);
    ASSERT_TRUE(AdrNewsChkLogik::LetzterUmsatzListe(AdrNewsChkLogik::AusgabePfad(1)));
    // 2100 customers and the heading.
    EXPECT_EQ(zeilen(QStringLiteral("LetzterUmsatz.TXT")).size(), 2101);
}

}  // namespace AdrNewsChkLogikTestDetail

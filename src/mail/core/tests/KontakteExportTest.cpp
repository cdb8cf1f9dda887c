// The contacts export: the link texts, new and linked contacts in both
// directions, the filters, the protocol, and what must never be lost.

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "base/groupware/FieldMap.h"
#include "base/storage/tests/RecordingProgress.h"
#include "mail/core/tests/KontakteTestSupport.h"
#include "testsupport/FileSizeLimit.h"

namespace KontakteExportTest {

namespace G = zk::groupware;
using BIB_CDO::PairList;
using zk::mail::test::KontakteFixture;
using zk::mail::test::TestAdresse;

// Exports addresses from a wizard grid into contact folders and checks both sides afterwards: the
// result lines and the vCard files, and the stored addresses with their link texts. A test creates
// addresses with anlegen(), puts their record numbers into the grid with raster() and then calls
// lauf(), in that order, since the export reads its rows from the grid. The link text stored in an
// address ties it to one contact per folder, so later runs depend on what earlier ones left.
// Several tests therefore make a first run only to have linked contacts to work on.
class Export : public KontakteFixture {};

// Checks the text form of the pair list that an address keeps as its link: folder ID in F, contact
// ID in M.
TEST(PairList, ParseBuildFindStore) {
    struct Fall {
        const char* text;
        PairList paare;
    };
    // A text yields pairs only if it is complete: a missing end tag, a missing opening or closing
    // M, or text after the end gives an empty list, not the pairs read so far. An empty value is
    // kept when parsing.
    const Fall faelle[] = {
        {"<V1.0><F>A</F><M>1</M></V1.0>", {{"A", "1"}}},
        {"<V1.0><F>A</F><M>1</M><F>B/C</F><M>x@y</M></V1.0>", {{"A", "1"}, {"B/C", "x@y"}}},
        {"<V1.0><F>A</F><M></M></V1.0>", {{"A", ""}}},
        {"<V1.0><F>A</F><M>1</M>", {}},
        {"<V1.0></V1.0>", {}},
        {"", {}},
        {"<V1.0><F>A</F><M>1</V1.0>", {}},
        {"<V1.0><F>A</F>1</M></V1.0>", {}},
        {"<V1.0></V1.0><V1.0>", {}},
    };
    for (const Fall& f : faelle) {
        // The list starts with an old pair, so the cases that expect nothing also prove that the
        // parser empties its output.
        PairList p{{"alt", "weg"}};
        BIB_CDO::ParsePairList(QString::fromUtf8(f.text), p);
        EXPECT_EQ(p, f.paare) << f.text;
    }
    // Building is stricter than parsing: B goes because its value is empty and the blank key goes
    // with its value, while the leading blank in " 3" is kept.
    EXPECT_EQ(BIB_CDO::BuildPairList({{"A", "1"}, {"B", ""}, {" ", "2"}, {"C", " 3"}}),
              QStringLiteral("<V1.0><F>A</F><M>1</M><F>C</F><M> 3</M></V1.0>"));
    EXPECT_EQ(BIB_CDO::BuildPairList({}), QStringLiteral("<V1.0></V1.0>"));
    // With the key A stored twice, the search returns the first value, 1, and not 3.
    PairList p{{"A", "1"}, {"B", "2"}, {"A", "3"}};
    EXPECT_EQ(BIB_CDO::FindPairValue(p, QStringLiteral("A")), QStringLiteral("1"));
    EXPECT_EQ(BIB_CDO::FindPairValue(p, QStringLiteral("a")), QString()) << "keys compare exactly";
    // Storing replaces the value of an existing key in place and appends a new one at the end, so
    // the order of the other pairs holds.
    BIB_CDO::StorePairValue(p, QStringLiteral("B"), QStringLiteral("9"));
    BIB_CDO::StorePairValue(p, QStringLiteral("C"), QStringLiteral("7"));
    EXPECT_EQ(p, (PairList{{"A", "1"}, {"B", "9"}, {"A", "3"}, {"C", "7"}}));
}

// Follows the same three addresses through a first run, a repeat and a second folder, and checks
// that a link is made once per folder and then kept.
TEST_F(Export, NewContactsGetTheirLinksAndASecondFolderAddsAPair) {
    // The fixture's country table knows AT and DE only; XX has no entry, yet BERGER must still be
    // exported.
    const QList<qint32> s = anlegen({{"HUBER", "Huber Bau", "Linz", "Weg 1", "AT"},
                                     {"MAIER", "Maier GmbH", "Wels", "Gasse 2", "DE"},
                                     {"BERGER", "Berger", "Graz", "Platz 3", "XX"}});
    raster(s);
    const BIB_CDO::KontakteExportErgebnis e = lauf(0, 0, 2);
    EXPECT_TRUE(e.adressenOffen);
    EXPECT_EQ(e.count(BIB_CDO::kNeu), 3);
    // A result line is a number, a bar and a text: headings such as this one start with "1|", a
    // new contact with "10000|".
    EXPECT_EQ(e.zeilen.value(0), QStringLiteral("1|") + zk::Txt(7945));
    EXPECT_EQ(vcfAnzahl(), 3);
    // One run into one folder leaves exactly one pair per address, and its contact ID must be fit
    // to serve as a file name.
    for (const qint32 n : s) {
        PairList p;
        BIB_CDO::ParsePairList(adresse(n).link, p);
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].first, QStringLiteral("Adressen"));
        EXPECT_TRUE(zk::mail::ContactIdOk(p[0].second));
    }
    const G::Component k = kontakt(s[0]);
    const QString adr = G::PsetAddress();
    EXPECT_EQ(k.text(QStringLiteral("FN")), QStringLiteral("HUBER"));
    EXPECT_EQ(BIB_CDO::GetFieldValue(k, QStringLiteral("0x8046"), adr).toString(), QStringLiteral("Linz"));
    // The address stores the code AT; the contact receives the name from the country table.
    EXPECT_EQ(BIB_CDO::GetFieldValue(k, QStringLiteral("0x8049"), adr).toString(),
              QStringLiteral("Österreich"));
    EXPECT_EQ(BIB_CDO::GetFieldValue(k, QStringLiteral("0x8083"), adr).toString(),
              QStringLiteral("huber@bau.at"));
    EXPECT_EQ(BIB_CDO::GetFieldValue(k, qint64(0x1000001E), adr).toString(), QStringLiteral("Notiz HUBER"));
    EXPECT_EQ(BIB_CDO::GetFieldValue(k, QStringLiteral("0x8535"), G::PsetCommon()).toString(),
              QStringLiteral("ATU1"));
    EXPECT_EQ(adresse(s[0]).notiz, QStringLiteral("Notiz HUBER")) << "the export writes nothing but the link";
    EXPECT_TRUE(e.zeilen.contains(QStringLiteral("10000|HUBER - Huber Bau, Österreich 4020 Linz")))
        << e.zeilen.join(QLatin1Char('\n')).toStdString();

    // A second run into the same folder overwrites the same contacts.
    const QString id = kontaktId(s[0]);
    // The ID was taken before this run: the same ID and still three files show that the link was
    // followed and no duplicates were made.
    const BIB_CDO::KontakteExportErgebnis zwei = lauf(0, 0, 0);
    EXPECT_EQ(zwei.count(BIB_CDO::kUeberschrieben), 3);
    EXPECT_EQ(kontaktId(s[0]), id);
    EXPECT_EQ(vcfAnzahl(), 3);

    // A folder inside the folder is a folder of its own.
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("Adressen/Kunden")));
    // The last argument picks the text for FN: 0 gave the address number HUBER above, 2 gives the
    // first name line, Maier GmbH.
    EXPECT_EQ(lauf(0, 0, 0, QStringLiteral("Adressen/Kunden"), 2).count(BIB_CDO::kNeu), 3);
    PairList p;
    BIB_CDO::ParsePairList(adresse(s[0]).link, p);
    ASSERT_EQ(p.size(), 2);
    // The older pair keeps its place and its ID; the new folder is appended, so each folder has
    // its own contact for the same address.
    EXPECT_EQ(p[0], qMakePair(QStringLiteral("Adressen"), id));
    EXPECT_EQ(p[1].first, QStringLiteral("Adressen/Kunden"));
    EXPECT_EQ(kontakt(s[1], QStringLiteral("Adressen/Kunden")).text(QStringLiteral("FN")),
              QStringLiteral("Maier GmbH"));
}

// The full name joins the name lines that hold text by one blank each: an
// empty line leaves no double blank for the programs that read the contact.
TEST_F(Export, TheFullNameJoinsTheFilledNameLines) {
    // The last two texts of a row are the second and third name lines. N1 has blanks around each
    // part and N2 an empty middle line, so both trimming and skipping are covered: " Huber ", "
    // Bau " and " GmbH " become "Huber Bau GmbH".
    const QList<qint32> s = anlegen({{"N1", " Huber ", "Linz", "", "AT", false, false, " Bau ", " GmbH "},
                                     {"N2", "Huber", "Linz", "", "AT", false, false, "", "Maria"},
                                     {"N3", "Huber", "Linz", "", "AT", false, false, "Bau", ""}});
    raster(s);
    EXPECT_EQ(lauf(0, 0, 2).count(BIB_CDO::kNeu), 3);
    const char* namen[] = {"Huber Bau GmbH", "Huber Maria", "Huber Bau"};
    for (int i = 0; i < 3; ++i) {
        const G::Component k = kontakt(s[i]);
        // Two fields of the contact carry the joined name, and both must agree.
        EXPECT_EQ(BIB_CDO::GetFieldValue(k, qint64(0x3A11001E)).toString(), QString::fromUtf8(namen[i]));
        EXPECT_EQ(BIB_CDO::GetFieldValue(k, qint64(0x3A16001E)).toString(), QString::fromUtf8(namen[i]));
    }
}

// The two filters work on different addresses: neu on those without a link, by their export flag,
// and abgleich on those already linked, by their import flag.
TEST_F(Export, FiltersDecideWhichAddressesAreHandled) {
    // The two flags are exp and then imp: A1 has only the first, A2 only the second and A3
    // neither.
    const QList<qint32> s = anlegen({{"A1", "Eins", "Linz", "", "AT", true, false},
                                     {"A2", "Zwei", "Wels", "", "AT", false, true},
                                     {"A3", "Drei", "Graz", "", "AT", false, false}});
    raster(s);
    struct Fall {
        int neu, abgleich;
        int neuErwartet, ueberErwartet;
    };
    // Nothing linked yet: the new-address filter alone counts.
    EXPECT_EQ(lauf(0, 2, 0).count(BIB_CDO::kNeu), 0);
    EXPECT_EQ(vcfAnzahl(), 0) << "filter 2 creates no contact at all";
    // Filter 1 takes just the addresses with the export flag, here A1; abgleich has no effect
    // because nothing is linked so far.
    const BIB_CDO::KontakteExportErgebnis nurMarkierte = lauf(0, 1, 0);
    EXPECT_EQ(nurMarkierte.count(BIB_CDO::kNeu), 1);
    EXPECT_FALSE(kontaktId(s[0]).isEmpty());
    EXPECT_TRUE(kontaktId(s[1]).isEmpty()) << "not marked for the export: no line, no link";
    EXPECT_EQ(nurMarkierte.zeilen.size(), 5) << "four headings and one line";
    // All of them; then the linked ones by their synchronisation flag.
    EXPECT_EQ(lauf(0, 0, 2).count(BIB_CDO::kNeu), 2);
    // All three are linked by now, so nothing is new and the import flag alone selects A2.
    const BIB_CDO::KontakteExportErgebnis abgleich = lauf(0, 0, 1);
    EXPECT_EQ(abgleich.count(BIB_CDO::kUeberschrieben), 1);
    EXPECT_TRUE(abgleich.zeilen.last().contains(QStringLiteral("A2")))
        << abgleich.zeilen.last().toStdString();
    // Unmarked rows are never handled.
    raster(s, {false, false, false});
    EXPECT_EQ(lauf(0, 0, 0).zeilen.size(), 4);
}

// With the contacts winning, data flows back into the addresses. Each of the four meets a
// different case: A1 edited, A2 unreadable, A3 locked and A4 unchanged.
TEST_F(Export, TheContactsWinUnderTheEditLockAndAReadFailureTouchesNothing) {
    const QList<qint32> s = anlegen({{"A1", "Eins", "Linz", "Weg 1", "AT"},
                                     {"A2", "Zwei", "Wels", "Weg 2", "AT"},
                                     {"A3", "Drei", "Graz", "Weg 3", "AT"},
                                     {"A4", "Vier", "Enns", "Weg 4", "AT"}});
    raster(s);
    ASSERT_EQ(lauf(0, 0, 2).count(BIB_CDO::kNeu), 4);
    const QString adr = G::PsetAddress();
    // A1's contact edited by another program; the country is none of the table.
    G::Component k = kontakt(s[0]);
    // The changes are made to a copy read from the file; WriteContact then replaces the file under
    // the same UID, so the link in the address still fits.
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8046"), QStringLiteral("Steyr"), 8, adr);
    BIB_CDO::SetFieldValue(k, QStringLiteral("0x8049"), QStringLiteral("Atlantis"), 8, adr);
    BIB_CDO::SetFieldValue(k, qint64(0x3A08001E), QString());
    BIB_CDO::SetFieldValue(k, qint64(0x1000001E), QStringLiteral("Neue\nNotiz"), 8, adr);
    // No address field corresponds to this property, so it can only survive if the export changes
    // the existing contact instead of building a fresh one.
    k.properties.append({QString(), QStringLiteral("X-ANDERES"), {}, QStringLiteral("bleibt")});
    QString fehler;
    ASSERT_TRUE(zk::mail::WriteContact(root() + QStringLiteral("Adressen/"), k, fehler));
    // A2's contact damaged; A3 held by another user.
    zk::test::WriteFile(kontaktPfad(s[1]), "BEGIN:VCARD\r\nkaputt\r\n");
    {
        // A second store object plays the other user. The lock is kept in the record, so it
        // outlives CloseADR and this block, and the run below meets it.
        ADRV3Cls other;
        ASSERT_TRUE(other.OpenADR(100));
        other.GetADR(const_cast<qint32&>(s[2]));
        QString code = QStringLiteral("XYZ");
        ASSERT_TRUE(other.LockADR(s[2], code));
        other.CloseADR();
    }
    const auto vorher = adresse(s[1]);
    // Winner 1 lets the contacts win: A1 and A4 are updated, A2 and A3 are listed as not handled,
    // which gives two and two.
    const BIB_CDO::KontakteExportErgebnis e = lauf(1, 0, 0);
    EXPECT_EQ(e.count(BIB_CDO::kAktualisiert), 2) << e.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(e.count(BIB_CDO::kNichtBearbeitet), 2);
    const auto a1 = adresse(s[0]);
    EXPECT_EQ(a1.ort, QStringLiteral("Steyr"));
    EXPECT_EQ(a1.land, QString()) << "an unknown country empties the code";
    EXPECT_EQ(a1.tel1, QString()) << "a field the contact lacks empties the address field";
    // Only the start of the note is compared, which leaves open how the line break is stored.
    EXPECT_TRUE(a1.notiz.startsWith(QStringLiteral("Neue"))) << a1.notiz.toStdString();
    EXPECT_TRUE(a1.lock.isEmpty()) << "the edit lock is released";
    // The damaged contact's address is untouched and listed under the fourth heading.
    const auto a2 = adresse(s[1]);
    EXPECT_EQ(a2.ort, QStringLiteral("Wels"));
    EXPECT_EQ(a2.str, QStringLiteral("Weg 2"));
    EXPECT_EQ(a2.tel1, QStringLiteral("0732 1"));
    EXPECT_EQ(a2.notiz, vorher.notiz);
    EXPECT_EQ(a2.link, vorher.link);
    bool zweiNicht = false, dreiNicht = false;
    for (const QString& z : e.zeilen) {
        // A "40000|" line names the address and the reason: the catalogue text for A2's unreadable
        // contact, the lock holder's code for A3.
        zweiNicht = zweiNicht || (z.startsWith(QStringLiteral("40000|A2")) && z.contains(zk::Txt(86501)));
        dreiNicht =
            dreiNicht || (z.startsWith(QStringLiteral("40000|A3")) && z.contains(QStringLiteral("XYZ")));
    }
    EXPECT_TRUE(zweiNicht);
    EXPECT_TRUE(dreiNicht);
    EXPECT_EQ(adresse(s[2]).lock, QStringLiteral("XYZ")) << "another user's lock stays";
    EXPECT_EQ(adresse(s[2]).ort, QStringLiteral("Graz"));
    // The program wins again: the unknown property of the contact survives.
    EXPECT_EQ(lauf(0, 0, 0).count(BIB_CDO::kUeberschrieben), 3);
    EXPECT_TRUE(zk::test::ReadFile(kontaktPfad(s[0])).contains("X-ANDERES:bleibt\r\n"));
    // Steyr came from the contact, went into the address in the previous run and is now written
    // back, so the town stays the same.
    EXPECT_EQ(BIB_CDO::GetFieldValue(kontakt(s[0]), QStringLiteral("0x8046"), adr).toString(),
              QStringLiteral("Steyr"));
}

// Both links lead nowhere usable, one to a removed file and one out of the root; each address must
// get a fresh contact and a replaced link.
TEST_F(Export, ADeletedContactBecomesANewOneAndHostileLinksCountAsNone) {
    const QList<qint32> s = anlegen({{"A1", "Eins", "Linz", "", "AT"}, {"A2", "Zwei", "Wels", "", "AT"}});
    raster(s);
    ASSERT_EQ(lauf(0, 0, 2).count(BIB_CDO::kNeu), 2);
    // Kept for comparison: the new contact must not reuse the ID of the removed one.
    const QString alt = kontaktId(s[0]);
    ASSERT_TRUE(QFile::remove(kontaktPfad(s[0])));
    // A2's link text points outside the root, as a hostile shared file could.
    zk::test::WriteFile(folder() + QStringLiteral("/x.vcf"), "BEGIN:VCARD\r\nFN:aussen\r\nEND:VCARD\r\n");
    {
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        a.GetADR(const_cast<qint32&>(s[1]));
        // The pair text itself is well formed; only the contact ID is bad. From Kontakte/Adressen/
        // it would lead to the x.vcf written above, so a followed link would find a real file.
        QString link = QStringLiteral("<V1.0><F>Adressen</F><M>../../x</M></V1.0>");
        // Mode 2 stores the link text and mode 1 reads it, as the fixture does; the change reaches
        // the file with PutADR.
        ASSERT_TRUE(a.OutlookID(2, link));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    // Although the contacts win here, both count as new: without a usable contact there is nothing
    // to take over, so the addresses keep their data.
    const BIB_CDO::KontakteExportErgebnis e = lauf(1, 0, 0);
    EXPECT_EQ(e.count(BIB_CDO::kNeu), 2) << e.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_NE(kontaktId(s[0]), alt);
    EXPECT_TRUE(QFile::exists(kontaktPfad(s[0])));
    PairList p;
    BIB_CDO::ParsePairList(adresse(s[1]).link, p);
    // The bad pair is replaced, not joined by a second one for the same folder.
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(zk::mail::ContactIdOk(p[0].second));
    EXPECT_EQ(zk::test::ReadFile(folder() + QStringLiteral("/x.vcf")),
              "BEGIN:VCARD\r\nFN:aussen\r\nEND:VCARD\r\n");
    EXPECT_EQ(adresse(s[1]).ort, QStringLiteral("Wels"));
}

// Covers the progress calls, then the runs that end before any address is handled.
TEST_F(Export, NoFolderNoStoreAndTheProgress) {
    const QList<qint32> s = anlegen({{"A1", "Eins", "Linz", "", "AT"}});
    // The same record fills 25 rows, with only rows 10, 15 and 20 marked. The first makes the
    // contact and the later ones find it, hence one new contact.
    QList<qint32> saetze(25, s[0]);
    QList<bool> marks(25, false);
    marks[9] = marks[14] = marks[19] = true;
    raster(saetze, marks);
    zk::test::RecordingProgressScope progress;
    EXPECT_EQ(lauf(0, 0, 0).count(BIB_CDO::kNeu), 1);
    // Action 2 is a step and its first value the row: row 15 is marked but not a multiple of ten,
    // so 10 and 20 remain. Action 1 comes first and 3 last.
    QList<int> schritte;
    for (const zk::test::ProgressCall& c : progress->calls)
        if (c.aktion == 2) schritte << c.wert1;
    EXPECT_EQ(schritte, (QList<int>{10, 20})) << "only marked rows that are multiples of ten";
    EXPECT_EQ(progress->calls.front().aktion, 1);
    EXPECT_EQ(progress->calls.back().aktion, 3);

    // Nine marked rows never reach a multiple of ten, so no step may be reported.
    raster(QList<qint32>(9, s[0]));
    progress->calls.clear();
    lauf(0, 0, 0);
    for (const zk::test::ProgressCall& c : progress->calls) EXPECT_NE(c.aktion, 2);

    // A folder that is none of the root's, or none at all: the message, no address.
    for (const std::optional<QString>& ordner :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("../..")),
          std::optional<QString>(QStringLiteral("/etc")), std::optional<QString>(QStringLiteral("Fehlt"))}) {
        // The message must be announced before the call that shows it, once for each of the four
        // cases.
        ui().expectMessage(zk::Txt(41255));
        const BIB_CDO::KontakteExportErgebnis e =
            BIB_CDO::ExportContactsToOutlook(ordner, 0, 0, &grid_, 0, 0);
        EXPECT_EQ(e.zeilen.size(), 4) << "the headings only";
    }
    // The address store cannot be opened: headings only, no progress.
    zk::folderSettings().glAdrPf = folder() + QStringLiteral("/fehlt/nirgends/");
    progress->calls.clear();
    // The failed opening asks twice, and both questions are answered with Cancel.
    errors().expect(zk::ErrAnswer::Cancel).expect(zk::ErrAnswer::Cancel);
    const BIB_CDO::KontakteExportErgebnis ohne = lauf(0, 0, 0);
    EXPECT_FALSE(ohne.adressenOffen);
    EXPECT_EQ(ohne.zeilen.size(), 4);
    EXPECT_TRUE(progress->calls.empty());
}

// A record number is only a position in a sorted file, so the export has to check it against the
// match code shown in the grid.
TEST_F(Export, AnAddressMovedSinceTheGridWasFilledIsFoundByItsMatchCode) {
    const QList<qint32> s = anlegen({{"B1", "Eins", "Linz", "", "AT"}, {"B2", "Zwei", "Wels", "", "AT"}});
    raster(s);
    // raster() fills just the mark and the record number; column 2 holds the match code by which a
    // moved address is found again.
    grid_.setText(2, 1, QStringLiteral("B1"));
    grid_.setText(2, 2, QStringLiteral("B2"));
    // Another desk inserts an address before them: every record moves on by one.
    anlegen({{"A0", "Davor", "Graz", "", "AT"}});
    // Column 8 still has the old numbers, so row 1 now points at A0 and row 2 at B1. Going by
    // number alone would export A0 and miss B2.
    const BIB_CDO::KontakteExportErgebnis e = lauf(0, 0, 2);
    EXPECT_EQ(e.count(BIB_CDO::kNeu), 2);
    EXPECT_TRUE(e.zeilen.contains(QStringLiteral("10000|B1 - Eins, Österreich 4020 Linz")))
        << e.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(e.zeilen.contains(QStringLiteral("10000|B2 - Zwei, Österreich 4020 Wels")));
    // A row whose address is gone is passed over.
    grid_.setText(2, 1, QStringLiteral("WEG"));
    // Only row 2 still names an existing address, so one contact is overwritten and the row for
    // WEG is dropped.
    EXPECT_EQ(lauf(0, 0, 0).count(BIB_CDO::kUeberschrieben), 1);
}

// The contact file has to exist before the address gets its link; a failed write must leave
// neither a file nor a link.
TEST_F(Export, AContactThatCannotBeWrittenIsListedAsNotHandled) {
    const QList<qint32> s = anlegen({{"A1", "Eins", "Linz", "", "AT"}});
    raster(s);
    // Files may grow to 64 bytes only: the contact's file cannot be written
    // (the register's records are not touched on this path).
    BIB_CDO::KontakteExportErgebnis e;
    {
        // The limit lasts for this block only, so the checks and the second run below can write
        // again; the result is declared outside to outlive it.
        const zk::test::FileSizeLimit cap(64);
        e = lauf(0, 0, 2);
    }
    EXPECT_EQ(e.count(BIB_CDO::kNeu), 0) << e.zeilen.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(e.count(BIB_CDO::kNichtBearbeitet), 1);
    EXPECT_TRUE(e.zeilen.last().contains(zk::Txt(86502)));
    EXPECT_EQ(vcfAnzahl(), 0);
    EXPECT_TRUE(kontaktId(s[0]).isEmpty()) << "no link to a contact that is not there";
    // With room again the next run makes it.
    EXPECT_EQ(lauf(0, 0, 2).count(BIB_CDO::kNeu), 1);
}

}  // namespace KontakteExportTest

// Compound-file summaries: both property sets written through libgsf and
// read back by name, one set or both failing with their boxes, dates with a
// zero part or none, the storage members and their error boxes, malformed
// files from outside, and an RTF template's \info group.
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "testsupport/Fixture.h"
#include "textserver/core/CompoundStorage.h"
#include "textserver/core/SummaryInformation.h"
#include "textserver/core/cCompoundFile.h"

namespace CompoundFileTestDetail {

namespace Z = zk::textserver;

// The fixture gives the tests one ready-made file: Datei writes it through cCompoundFile itself,
// so the reading tests also rely on SetSummaryInformation working, and Boxes counts the messages
// shown since the test began.
class CompoundFileTest : public zk::test::Fixture {
protected:
    // A file with the summary information (and, when `both`, the document summary).
    QString Datei(const QString& name, bool both) {
        const QString p = path(name);
        cCompoundFile cf;
        // Ids and values are parallel lists, matched by position: id 2 gets "Angebot", 4 the
        // author, 12 and 13 the two dates, 14 the page count 3. The dates go in once as a
        // QDateTime and once as SystemTime bytes, so both input forms are covered;
        // BothSetsWrittenAndReadBackByName reads them back alike.
        EXPECT_EQ(cf.SetSummaryInformation(
                      p, 1, {2, 4, 12, 13, 14},
                      {QStringLiteral("Angebot"), QStringLiteral("Hans Huber"),
                       QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9)),
                       cCompoundFile::SystemTime(QDateTime(QDate(2023, 12, 24), QTime(8, 30))), 3},
                      true),
                  1);
        // Without this second set GetFileSummaryInformation returns 0 even though the first set is
        // readable, which OneSetOrBothFailing relies on.
        if (both) {
            // Ids count within their set: 2 is the title in set 1 but the category in set 2.
            EXPECT_EQ(cf.SetSummaryInformation(p, 2, {2, 15},
                                               {QStringLiteral("Bau"), QStringLiteral("Huber GmbH")}, true),
                      1);
        }
        return p;
    }
    // The count runs through the whole test, so a test with earlier boxes has to compare
    // differences.
    int Boxes() { return int(ui().shownMessages().size()); }
};

TEST_F(CompoundFileTest, BothSetsWrittenAndReadBackByName) {
    const QString p = Datei(QStringLiteral("Angebot.doc"), true);
    cCompoundFile cf;
    // The map starts with a foreign key so that a read which merged into it, instead of replacing
    // it, would show up.
    std::optional<QVariantMap> props = QVariantMap{{QStringLiteral("alt"), 1}};
    ASSERT_EQ(cf.GetFileSummaryInformation(p, props, true), 1);
    ASSERT_TRUE(props);
    const QVariantMap& v = *props;
    EXPECT_FALSE(v.contains(QStringLiteral("alt")));  // the earlier set is dropped
    EXPECT_EQ(v.value(QStringLiteral("DocTitle")).toString(), QStringLiteral("Angebot"));
    EXPECT_EQ(v.value(QStringLiteral("DocAuthor")).toString(), QStringLiteral("Hans Huber"));
    EXPECT_EQ(v.value(QStringLiteral("DocNumberOfPages")).toInt(), 3);
    EXPECT_EQ(v.value(QStringLiteral("DocCategory")).toString(), QStringLiteral("Bau"));
    EXPECT_EQ(v.value(QStringLiteral("DocCompany")).toString(), QStringLiteral("Huber GmbH"));
    // Written as 14:07:09; the short text drops the seconds, the long one below keeps them.
    EXPECT_EQ(v.value(QStringLiteral("DocCreateDateTimeStringShort")).toString(),
              QStringLiteral("05.03.2021 14:07"));
    EXPECT_EQ(v.value(QStringLiteral("DocCreateDateTimeString")).toString(),
              QStringLiteral("Freitag, 5. März 2021 14:07:09"));
    EXPECT_EQ(v.value(QStringLiteral("DocLastSavedStringShort")).toString(),
              QStringLiteral("24.12.2023 08:30"));
    EXPECT_EQ(v.value(QStringLiteral("DocLastSavedByteArray")).toByteArray(),
              cCompoundFile::SystemTime(QDateTime(QDate(2023, 12, 24), QTime(8, 30))));
    // Names of the tables without a value: present, empty; a missing date has no texts.
    for (const char* name :
         {"DocSubject", "DocTemplate", "DocLastPrintedByteArray", "DocManager", "DocLines"})
        EXPECT_FALSE(v.value(QString::fromLatin1(name)).isValid()) << name;
    // An invalid variant also converts to an empty string, so this holds whether the key has an
    // empty text or no value.
    EXPECT_TRUE(v.value(QStringLiteral("DocLastPrintedString")).toString().isEmpty());
    // The sum is 26, though just seven properties were written. Names without a value must
    // therefore keep their keys, and a change to the name tables has to be followed here.
    EXPECT_EQ(v.size(), 15 + 2 * 3 + 5);
    EXPECT_EQ(Boxes(), 0);

    // A second write keeps the set's other values.
    ASSERT_EQ(cf.SetSummaryInformation(p, 1, {3}, {QStringLiteral("Fassade")}, true), 1);
    QVariantList values;
    ASSERT_EQ(cf.GetSummaryInformation(p, 1, {2, 3, 99}, values, true), 1);
    // The unknown id 99 gives an invalid variant in its own place, so the values stay aligned with
    // the requested ids.
    EXPECT_EQ(values, (QVariantList{QStringLiteral("Angebot"), QStringLiteral("Fassade"), QVariant()}));
}

TEST_F(CompoundFileTest, OneSetOrBothFailing) {
    const QString p = Datei(QStringLiteral("Nur1.doc"), false);
    cCompoundFile cf;
    std::optional<QVariantMap> props;
    // The expectation has to be registered before the call that opens the box.
    ui().expectMessage(zk::Txt(24105));
    // The result is 0 as soon as one set fails, but the map still carries the set that could be
    // read; a caller must look at both.
    EXPECT_EQ(cf.GetFileSummaryInformation(p, props, true), 0);
    ASSERT_TRUE(props);
    EXPECT_EQ(props->value(QStringLiteral("DocTitle")).toString(), QStringLiteral("Angebot"));
    // The key itself is missing here, unlike a property without a value in a set that was read.
    EXPECT_FALSE(props->contains(QStringLiteral("DocCompany")));
    ASSERT_EQ(Boxes(), 1);
    EXPECT_TRUE(ui().shownMessages()[0].text.startsWith(zk::Txt(24090) + QStringLiteral("\r\n\r\n")));
    EXPECT_EQ(ui().shownMessages()[0].title, zk::Txt(780));

    // Files from outside that are no compound files, or damaged ones: both
    // reads fail, two boxes, no set.
    QByteArray kaputt = zk::test::ReadFile(path(QStringLiteral("Nur1.doc")));
    // The loop below overwrites bytes up to 0x1FF, so the buffer has to be longer than the
    // 512-byte header.
    ASSERT_GT(kaputt.size(), 512);
    // The first write through operator[] detaches this copy, so `kaputt` stays intact for the
    // truncated case.
    QByteArray verlinkt = kaputt;
    // The range 0x4C to 0x1FF is 436 bytes, that is 109 sector numbers of four bytes, each
    // becoming 0x7F7F7F7F.
    for (int i = 0x4C; i < 0x200; ++i) verlinkt[i] = char(0x7F);  // the sector table points beyond the file
    struct Fall {
        const char* name;
        QByteArray bytes;
        int text;
    };
    // The cases fail at different depths: no header at all, a header start followed by 0xFF bytes,
    // a header with just 188 bytes of sectors behind it (700 - 512), and a full-length file whose
    // header points nowhere.
    const Fall faelle[] = {
        {"Text.doc", QByteArray("Kein Verbund"), 24100},
        {"Kopf.doc", QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(600, '\xff'), 24100},
        {"Kurz.doc", kaputt.left(700), 24100},
        {"Verlinkt.doc", verlinkt, 24100},
    };
    for (const Fall& f : faelle) {
        const QString fp = path(QString::fromLatin1(f.name));
        zk::test::WriteFile(fp, f.bytes);
        // Boxes from the first part of the test and from earlier cases are still counted, hence
        // the difference.
        const int vorher = Boxes();
        ui().expectMessage(zk::Txt(f.text)).expectMessage(zk::Txt(f.text));
        // An engaged, empty map goes in, so the check below proves that the call resets the
        // optional and did not just find it empty.
        props = QVariantMap();
        EXPECT_EQ(cf.GetFileSummaryInformation(fp, props, true), 0) << f.name;
        EXPECT_FALSE(props) << f.name;
        EXPECT_EQ(Boxes() - vorher, 2) << f.name;
        EXPECT_FALSE(cf.IsCompoundFile(fp)) << f.name;
    }
    // Without bErrorMsg no box.
    const int vorher = Boxes();
    // The file does not exist; the failure is reported by the return value alone.
    EXPECT_EQ(cf.GetFileSummaryInformation(path(QStringLiteral("Fehlt.doc")), props, false), 0);
    EXPECT_EQ(Boxes(), vorher);
}

// Files damaged at random places: each is read or refused, never more.
TEST_F(CompoundFileTest, RandomDamageIsReadOrRefused) {
    // The undamaged bytes stay in memory, so damage does not add up from round to round.
    const QByteArray gut = zk::test::ReadFile(Datei(QStringLiteral("Gut.doc"), true));
    // The fixed seed repeats the same damage in each run, so a failing round can be reproduced.
    QRandomGenerator rng(42);
    const QString fp = path(QStringLiteral("Schaden.doc"));
    int gelesen = 0;
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray b = gut;
        // bounded(8) yields 0 to 7, so one to eight bytes are overwritten; a position may be hit
        // twice or receive its old value.
        const int stellen = 1 + int(rng.bounded(8));
        for (int i = 0; i < stellen; ++i) b[int(rng.bounded(int(b.size())))] = char(rng.bounded(256));
        // Rounds 0, 10, 20 and so on, 30 of the 300, are also cut to a length between 0 and size -
        // 1, so an empty file can occur.
        if (runde % 10 == 0) b.truncate(int(rng.bounded(int(b.size()))));
        zk::test::WriteFile(fp, b);
        cCompoundFile cf;
        std::optional<QVariantMap> props;
        const qint16 r = cf.GetFileSummaryInformation(fp, props, false);
        EXPECT_TRUE(r == 0 || r == 1);
        // The result is 0 or 1, so the sum counts the files that were still readable. It is
        // printed and not checked, because either outcome is allowed.
        gelesen += r;
    }
    printf("read %d of 300 damaged files\n", gelesen);
    EXPECT_EQ(Boxes(), 0);
}

TEST_F(CompoundFileTest, DateTexts) {
    // Builds the bytes of a valid time and then patches the date, because QDate cannot hold a zero
    // year, month or day. The parts are little-endian 16-bit words: 2021 is 0x07E5, so byte 0
    // becomes 0xE5 and byte 1 becomes 0x07. The weekday in bytes 4 and 5 stays that of 1 January
    // 2020.
    const auto st = [](int y, int mo, int d) {
        QByteArray b = cCompoundFile::SystemTime(QDateTime(QDate(2020, 1, 1), QTime(10, 0)));
        b[0] = char(y & 0xFF), b[1] = char(y >> 8), b[2] = char(mo), b[6] = char(d);
        return b;
    };
    EXPECT_EQ(cCompoundFile::SystemTimeToString(st(2021, 3, 5), QStringLiteral("Short Date"),
                                                QStringLiteral("Long Time")),
              QStringLiteral("05.03.2021 10:00:00"));
    // One zero part is enough for an empty text. The last entry has no zero byte but is eight
    // bytes long instead of sixteen, so it has to be refused by its length.
    for (const QByteArray& zero :
         {st(0, 3, 5), st(2021, 0, 5), st(2021, 3, 0), QByteArray(), QByteArray(8, '\1')})
        EXPECT_TRUE(
            cCompoundFile::SystemTimeToString(zero, QStringLiteral("Long Date"), QStringLiteral("Long Time"))
                .isEmpty());
    EXPECT_FALSE(cCompoundFile::FromSystemTime(QStringLiteral("2021")).isValid());  // no array
}

TEST_F(CompoundFileTest, StorageMembersAndTheirBoxes) {
    const QString p = Datei(QStringLiteral("Strom.doc"), true);
    cCompoundFile cf;
    EXPECT_TRUE(cf.IsCompoundFile(p));
    cCompoundFile::Storage root = cf.OpenCompoundFile(p, Z::kStgmReadWrite);
    ASSERT_TRUE(root);
    // A string goes in, so the size check below fails if the stream's bytes do not replace it.
    QVariant data = QStringLiteral("unverändert");
    EXPECT_TRUE(cf.ReadStreamData(root, QStringLiteral("\005SummaryInformation"), data, 0));
    EXPECT_GT(data.toByteArray().size(), 48);
    EXPECT_EQ(cf.WriteStreamData(root, QStringLiteral("Daten"), QByteArray("\x01\x02\x03"), Z::kStgmCreate),
              1);
    EXPECT_EQ(cf.WriteStreamData(root, QStringLiteral("Leer"), QByteArray(), Z::kStgmCreate), 1);
    // The refused write must leave the stream as it was; the read through `again` below still
    // finds the three bytes.
    EXPECT_EQ(cf.WriteStreamData(root, QStringLiteral("Daten"), QByteArray("x"), 0),
              0);  // exists, no create flag
    EXPECT_EQ(cf.WriteStreamData(nullptr, QStringLiteral("Daten"), QByteArray("x"), 0), 0);

    // `root` is still open here, so what was written through it has to be visible to a second
    // opening without closing the first.
    cCompoundFile::Storage again = cf.OpenCompoundFile(p, Z::kStgmRead);
    ASSERT_TRUE(again);
    EXPECT_TRUE(cf.ReadStreamData(again, QStringLiteral("Daten"), data, 0));
    EXPECT_EQ(data.toByteArray(), QByteArray("\x01\x02\x03"));
    // The result is true although `data` keeps the previous stream's bytes; a caller that must
    // recognise an empty stream has to clear the variable first.
    EXPECT_TRUE(cf.ReadStreamData(again, QStringLiteral("Leer"), data, 0));  // empty: unchanged
    EXPECT_EQ(data.toByteArray(), QByteArray("\x01\x02\x03"));
    EXPECT_FALSE(cf.ReadStreamData(again, QStringLiteral("Fehlt"), data, 0));
    EXPECT_EQ(cf.WriteStreamData(again, QStringLiteral("Neu"), QByteArray("x"), Z::kStgmCreate),
              0);  // read only
    std::optional<QVariantMap> props;
    EXPECT_EQ(cf.GetFileSummaryInformation(p, props, true), 1);  // the sets survive the stream writes
    EXPECT_EQ(props->value(QStringLiteral("DocCompany")).toString(), QStringLiteral("Huber GmbH"));

    // Not a compound file: no object, no box.
    zk::test::WriteFile(path(QStringLiteral("Text.txt")), "Text");
    EXPECT_FALSE(cf.OpenCompoundFile(path(QStringLiteral("Text.txt")), 0));
    EXPECT_EQ(Boxes(), 0);

    // Creating over an existing file: the storage box, unless switched off.
    cf.ShowErrorMsg(false);
    // Without kStgmCreate an existing file is not replaced.
    EXPECT_FALSE(cf.CreateCompoundFile(p, Z::kStgmReadWrite));
    EXPECT_EQ(Boxes(), 0);
    cf.ShowErrorMsg(true);
    ui().expectMessage(zk::Txt(24185));
    EXPECT_FALSE(cf.CreateCompoundFile(p, Z::kStgmReadWrite));
    ASSERT_EQ(Boxes(), 1);
    const zk::MessageRequest& box = ui().shownMessages()[0];
    // The text is built from the general message, the cause, the file and the module, joined with
    // CR LF.
    EXPECT_EQ(box.text, zk::Txt(24240) + QStringLiteral("\r\n\r\n") + zk::Txt(24185) +
                            QStringLiteral("\r\n\r\nDatei: ") + p +
                            QStringLiteral("\r\nModul: cCompoundFile::CreateCompoundFile"));
    EXPECT_EQ(box.title, zk::Txt(1110));
    EXPECT_TRUE(cf.CreateCompoundFile(p, Z::kStgmReadWrite | Z::kStgmCreate));
    EXPECT_TRUE(cf.IsCompoundFile(p));

    // The summary boxes depend on bErrorMsg alone.
    cf.ShowErrorMsg(false);
    ui().expectMessage(zk::Txt(24095));
    QVariantList values;
    // A file that cannot be opened gives -1 here, whereas GetFileSummaryInformation answers 0.
    EXPECT_EQ(cf.GetSummaryInformation(path(QStringLiteral("Fehlt.doc")), 1, {2}, values, true), -1);
    // One box from CreateCompoundFile above and one from this call.
    EXPECT_EQ(Boxes(), 2);
}

TEST_F(CompoundFileTest, AnRtfTemplateAnswersFromItsInfoGroup) {
    const QString p = path(QStringLiteral("Brief1.AdDrVo"));
    // The two times differ in all their parts, so a mix-up of creation and revision or of month
    // and day would be noticed.
    zk::test::WriteFile(
        p,
        "{\\rtf1\\ansi{\\info{\\title Brief}{\\author Eva}{\\creatim\\yr2022\\mo1\\dy2\\hr3\\min4}"
        "{\\revtim\\yr2023\\mo5\\dy6\\hr7\\min8}}Text}");
    cCompoundFile cf;
    QVariantMap values;
    // This overload takes folder and name separately, the folder with its closing slash, and fills
    // a plain map.
    ASSERT_EQ(cf.GetFileSummaryInformation(folder() + QLatin1Char('/'), QStringLiteral("Brief1.AdDrVo"),
                                           values, true),
              1);
    EXPECT_EQ(values.value(QStringLiteral("DocTitle")).toString(), QStringLiteral("Brief"));
    EXPECT_EQ(values.value(QStringLiteral("DocAuthor")).toString(), QStringLiteral("Eva"));
    EXPECT_EQ(values.value(QStringLiteral("DocLastSavedStringShort")).toString(),
              QStringLiteral("06.05.2023 07:08"));
    EXPECT_EQ(cCompoundFile::FromSystemTime(values.value(QStringLiteral("DocCreateDateTimeByteArray"))),
              QDateTime(QDate(2022, 1, 2), QTime(3, 4)));
    EXPECT_EQ(Boxes(), 0);
}

}  // namespace CompoundFileTestDetail

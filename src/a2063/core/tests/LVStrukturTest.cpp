// The structure check of a bill of quantities: sound numberings in both LV
// modes, each breach with its text and the record where the walk stopped,
// the first data record, "--" entries, the messages and the status bar.
#include <vector>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/RecordingProgress.h"
#include "testsupport/Fixture.h"

namespace LVStrukturTest {

using namespace zk::a2063;

// Writes small bills record by record and lets CheckLVStruktur walk them. Each test lists its
// lines as level, number and text; LVAnlegen stores them from record 41 on, and pruefen calls the
// check with preset arguments so that an untouched argument can be told from one the check has
// set. The LV mode is read from currentProject() and decides which numbering applies, so a test
// sets it before checking. Shown messages and status bar calls are caught by the fixture's ui()
// and by a recording scope.
QString Q(const char* text) { return QString::fromUtf8(text); }

// Holds bare pointers, so strings built at run time must outlive the list and must not move until
// LVAnlegen has written it. A blank `kenn` marks a position, a two-letter one a heading.
struct Zeile {
    const char* kenn;
    const char* nr;
    const char* text = "Text";
};

class LVStruktur : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        zk::currentProject().gLVModus = 2;
    }

    // A ".PLV" with header records up to 40 and `zeilen` from record 41.
    void LVAnlegen(const std::vector<Zeile>& zeilen) {
        QString datei = path(QStringLiteral("Bau.PLV"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 999, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        // Writing record 40 makes the file reach up to the last header record, so that the first
        // line lands in record 41 and a bill without lines has no positions.
        ASSERT_TRUE(zk::storage::PutRecord(kanal, 40, QByteArray(kLVSatzLaenge, ' ')).ok());
        qint32 nr = kLVErsterPositionsSatz;
        for (const Zeile& z : zeilen) {
            GLTyp::LVPosSatz s;
            s.Kenn = QString::fromUtf8(z.kenn);
            s.PosNr = QString::fromUtf8(z.nr);
            s.Kurztext = QString::fromUtf8(z.text);
            ASSERT_TRUE(zk::storage::PutRecord(kanal, nr++, s.toBytes()).ok());
        }
        // `nr` is already one past the last line. Five lines occupy 41 to 45 and 45 is stored;
        // with no lines it is 40.
        ASSERT_TRUE(zk::storage::WriteLastRecord(kanal, nr - 1).ok());
        BIBModul01::DB_Close(kanal, offen);
    }

    struct Ergebnis {
        QString wert, nr, meldung;
        // A value no record can have, so -7 after the call means the check never set it. That
        // differs from 0, which it sets when the first record is refused.
        qint32 satz = -7;
    };
    // `aufruferNr` is passed in and may come back changed: it can appear in a message text and is
    // replaced by the number of the record where the walk stopped. With `zeigen` at 0 nothing is
    // shown, with -1 the message appears.
    Ergebnis pruefen(const QString& aufruferNr = QStringLiteral("4711"), qint16 zeigen = 0) {
        Ergebnis e{QString(), aufruferNr, QStringLiteral("vorher"), -7};
        e.wert = engine.CheckLVStruktur(e.nr, e.satz, zeigen, e.meldung);
        return e;
    }

    ABFComCls engine{[](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    }};
};

// T = 4: main, upper, work and sub-group, base-text heading.
const std::vector<Zeile> kKopf4 = {
    {"HG", "01"}, {"OG", "0101"}, {"LG", "010101"}, {"UG", "01010101"}, {"GP", "0101010101"}};

// Takes `a` by value, so the shared kKopf4 is never extended.
std::vector<Zeile> Mit(std::vector<Zeile> a, const std::vector<Zeile>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(LVStruktur, SoundNumberingsPassAndLeaveTheArgumentsAsTheyWere) {
    // Order is by characters, not by length: 010101010101 comes before 0101010101A because a digit
    // sorts before a letter, and the shorter 01010102 may follow 0101010102B because its eighth
    // character is larger.
    LVAnlegen(Mit(kKopf4, {{" ", "010101010101"},
                           {" ", "0101010101A"},
                           {"GP", "0101010102"},
                           {" ", "0101010102B"},
                           {"UG", "01010102"},
                           {"GP", "0101010201"},
                           {" ", "0101010201Z"}}));
    const Ergebnis e = pruefen();
    EXPECT_EQ(e.wert, QStringLiteral("True"));
    EXPECT_EQ(e.nr, QStringLiteral("4711"));
    EXPECT_EQ(e.satz, -7);
    EXPECT_EQ(e.meldung, QStringLiteral("vorher"));
}

TEST_F(LVStruktur, OlderNumberingOfModeOneAndItsDashEntries) {
    zk::currentProject().gLVModus = 1;
    const std::vector<Zeile> lv = {{"LG", "01"},     {"UG", "0101"}, {"GP", "010101"},
                                   {" ", "010101A"}, {" ", "--"},    {" ", "010101B"}};
    // The "--" entry is the fifth line and so record 45. One file serves both modes, so the
    // different results come from the mode alone.
    LVAnlegen(lv);
    EXPECT_EQ(pruefen().wert, QStringLiteral("True"));
    // In mode 2 the "--" entry is checked, and it sorts before any digit.
    zk::currentProject().gLVModus = 2;
    const Ergebnis e = pruefen();
    EXPECT_EQ(e.wert, QStringLiteral("False"));
    EXPECT_EQ(e.satz, 45);
    EXPECT_EQ(e.meldung, zk::AppHelper::FillPlaceholders(zk::Txt(49140), {Q("010101A"), Q("--")}));
}

TEST_F(LVStruktur, ModesOtherThanOneAndTwoFollowTheOlderNumbering) {
    zk::currentProject().gLVModus = 3;
    // Position 0101010 stands directly under its sub-group with no GP heading and passes. Behind a
    // heading 010101 the same number is a breach, as a case of the table below shows for mode 1.
    LVAnlegen({{"LG", "01"}, {"UG", "0101"}, {" ", "--"}, {" ", "0101010"}});
    EXPECT_EQ(pruefen().wert, QStringLiteral("True"));
}

// One faulty bill and what the check must report for it. `satz` also picks the expected number, as
// the line at index `satz` - 41, so it must always point into `lv`.
struct Bruch {
    const char* name;
    qint16 modus;
    std::vector<Zeile> lv;
    int text;            // 0: the caller's text stays
    qint32 satz;         // where the walk stopped
    QVariantList werte;  // the text's placeholders
    const char* aufrufer = "4711";
};

TEST_F(LVStruktur, EachBreachStopsWithItsTextAtItsRecord) {
    // Many cases on headings end in a position "x" that the walk never reaches. It is there
    // because a heading in the last record is a breach of its own, the first case, and would hide
    // the one meant. Cases built on kKopf4 have its five headings in 41 to 45, so the first line
    // added is record 46 and the second 47.
    const std::vector<Bruch> faelle = {
        {"heading at the end", 2, {{"LG", "01"}}, 49145, 41, {}},
        {"two main groups", 2, {{"HG", "01"}, {"HG", "02"}, {" ", "x"}}, 49525, 42, {}},
        {"not ascending",
         2,
         Mit(kKopf4, {{" ", "0101010101A"}, {" ", "0101010101"}}),
         49140,
         47,
         {Q("0101010101A"), Q("0101010101")}},
        {"ascending, an upper group of a wrong length",
         2,
         {{"HG", "01"}, {"OG", "01A"}, {" ", "x"}},
         49095,
         42,
         {Q("4711")}},
        {"upper group outside its main group",
         2,
         Mit(kKopf4, {{" ", "0101010101A"}, {"OG", "0201"}, {" ", "x"}}),
         0,
         47,
         {}},
        {"main group too long",
         2,
         Mit(kKopf4, {{" ", "0101010101A"}, {"HG", "020"}, {" ", "x"}}),
         49090,
         47,
         {}},
        {"main group as long as the number before",
         2,
         Mit(kKopf4, {{" ", "0101010101A"}, {"HG", "0201010101B"}, {" ", "x"}}),
         49080,
         47,
         {}},
        {"main group below a work-group top",
         2,
         {{"LG", "01"}, {"UG", "0101"}, {"GP", "010101"}, {" ", "010101A"}, {"HG", "02"}, {" ", "x"}},
         49085,
         45,
         {}},
        {"upper group of a wrong length",
         2,
         Mit(kKopf4, {{" ", "0101010101A"}, {"OG", "01020"}, {" ", "x"}}),
         49095,
         47,
         {Q("4711")}},
        {"upper group below a work-group top",
         2,
         {{"LG", "01"}, {"UG", "0101"}, {"GP", "010101"}, {" ", "010101A"}, {"OG", "02"}, {" ", "x"}},
         49100,
         45,
         {}},
        {"work group right after a main group", 2, {{"HG", "01"}, {"LG", "1"}, {" ", "x"}}, 49105, 42, {}},
        {"sub-group right after an upper group",
         2,
         {{"HG", "01"}, {"OG", "0101"}, {"UG", "01010101"}, {" ", "x"}},
         49110,
         43,
         {},
         ""},
        {"sub-group of a wrong length",
         2,
         {{"HG", "01"}, {"OG", "0101"}, {"LG", "010101"}, {"UG", "010101010"}, {" ", "x"}},
         49115,
         44,
         {},
         ""},
        {"position without its heading",
         2,
         Mit({kKopf4.begin(), kKopf4.end() - 1}, {{" ", "010101010101"}}),
         49130,
         45,
         {Q("010101010101")}},
        {"base position not in the file",
         2,
         Mit(kKopf4, {{" ", "0101010101A"}, {" ", "0101010102A"}}),
         49130,
         47,
         {Q("0101010102A")}},
        {"unknown level", 2, Mit(kKopf4, {{"xy", "0101010101A"}, {" ", "x"}}), 49135, 46, {Q("XY")}},
        {"number outside the heading", 2, Mit(kKopf4, {{" ", "0102010101A"}}), 49575, 46, {}},
        {"position numbered as its heading, older numbering",
         1,
         {{"LG", "01"}, {"UG", "0101"}, {"GP", "010101"}, {" ", "0101010"}, {" ", "x"}},
         49125,
         44,
         {Q("010101")}},
        {"position outside its sub-group",
         1,
         {{"LG", "01"}, {"UG", "0101"}, {" ", "0102000"}, {" ", "x"}},
         49950,
         43,
         {}},
    };
    auto text = [](const QString& t) { return t.toStdString(); };
    for (const Bruch& f : faelle) {
        SCOPED_TRACE(f.name);
        zk::currentProject().gLVModus = f.modus;
        // PutRecord replaces only the records it writes, so without this the lines of a longer
        // case could remain behind a shorter one.
        QFile::remove(path(QStringLiteral("Bau.PLV")));
        LVAnlegen(f.lv);
        const Ergebnis e = pruefen(QString::fromUtf8(f.aufrufer));
        EXPECT_EQ(e.wert, QStringLiteral("False"));
        EXPECT_EQ(e.satz, f.satz);
        // The stopping record's number replaces the caller's. In the case with upper group 01A the
        // message still contains 4711 while the returned number is already 01A, so the text is
        // filled before the number is replaced.
        EXPECT_EQ(e.nr, QString::fromUtf8(f.lv[size_t(f.satz - 41)].nr).trimmed());
        EXPECT_EQ(text(e.meldung), text(f.text ? zk::AppHelper::FillPlaceholders(zk::Txt(f.text), f.werte)
                                               : QStringLiteral("vorher")));
    }
}

TEST_F(LVStruktur, AFirstRecordThatIsNoGroupStopsBeforeTheWalk) {
    LVAnlegen({{"UG", "0101"}, {" ", "x"}});
    // The shown message joins the text about the first record with the caller's own text, while
    // the argument itself comes back as it was.
    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(47065), {Q("0101")}) + Q("\nvorher"));
    const Ergebnis e = pruefen(QStringLiteral("4711"), -1);
    EXPECT_EQ(e.wert, QStringLiteral("False"));
    // 0 and not 41: the refusal comes before the walk has a record to report, although the number
    // of the offending record is returned.
    EXPECT_EQ(e.satz, 0);
    EXPECT_EQ(e.nr, QStringLiteral("0101"));
    EXPECT_EQ(e.meldung, QStringLiteral("vorher"));
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_EQ(ui().shownMessages()[0].title, zk::Txt(16870));
    EXPECT_EQ(ui().shownMessages()[0].style, zk::MsgStyle::vbCritical);
}

TEST_F(LVStruktur, WithoutPositionsTheResultIsFalseAndTheArgumentsStay) {
    LVAnlegen({});
    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(47060), {QString()}));
    zk::test::RecordingProgressScope status;
    const Ergebnis e = pruefen(QStringLiteral("4711"), -1);
    EXPECT_EQ(e.wert, QStringLiteral("False"));
    EXPECT_EQ(e.satz, -7);
    EXPECT_EQ(e.nr, QStringLiteral("4711"));
    EXPECT_EQ(e.meldung, QStringLiteral("vorher"));
    // Counted before the second check below, which runs under the same recorder. The bar is ended
    // even though it was never started here.
    ASSERT_EQ(status->calls.size(), 1u);
    EXPECT_EQ(status->calls[0].aktion, zk::StatusAction::EndProgress);
    // Not asked to show: nothing is shown.
    EXPECT_EQ(pruefen().wert, QStringLiteral("False"));
}

TEST_F(LVStruktur, EveryTwentyFifthRecordMovesTheStatusBar) {
    std::vector<Zeile> lv = kKopf4;
    std::vector<std::string> nummern;
    for (int i = 0; i < 80; ++i) nummern.push_back("0101010101" + std::to_string(10 + i));  // 10 first
    // The pointers are taken only after `nummern` is complete. Adding to it later could move the
    // strings and leave `lv` pointing at freed memory.
    for (const std::string& n : nummern) lv.push_back({" ", n.c_str()});
    LVAnlegen(lv);
    zk::test::RecordingProgressScope status;
    EXPECT_EQ(pruefen().wert, QStringLiteral("False"));  // the positions ending in 0 fail
    std::vector<zk::test::ProgressCall> calls = status->calls;
    ASSERT_GE(calls.size(), 2u);
    // Five headings and 80 positions fill records 41 to 125, the range given when the bar starts.
    // It is started and ended even when the check fails.
    EXPECT_EQ(calls.front(), (zk::test::ProgressCall{1, 41, 125, zk::Txt(47070)}));
    EXPECT_EQ(calls.back().aktion, zk::StatusAction::EndProgress);

    // Numbers that pass: the steps at 50, 75, 100 and 125.
    QFile::remove(path(QStringLiteral("Bau.PLV")));
    // Resetting the list first drops the pointers into `nummern` before its strings are destroyed.
    lv = kKopf4;
    nummern.clear();
    // Leaves out the numbers ending in 0, which fail. Each group of ten yields nine, so the 80th
    // number is 98 and all of them keep two digits, which keeps them ascending as text.
    for (int n = 11; nummern.size() < 80; ++n)
        if (n % 10 != 0) nummern.push_back("0101010101" + std::to_string(n));
    for (const std::string& n : nummern) lv.push_back({" ", n.c_str()});
    LVAnlegen(lv);
    // A recorder of its own, so that the calls of the failed run are not counted among these
    // steps.
    zk::test::RecordingProgressScope status2;
    EXPECT_EQ(pruefen().wert, QStringLiteral("True"));
    std::vector<int> schritte;
    for (const auto& c : status2->calls)
        if (c.aktion == zk::StatusAction::Step) schritte.push_back(c.wert1);
    // The steps follow the record number, not the count of positions checked: the first multiple
    // of 25 from 41 on is 50, and 125 is the last record itself.
    EXPECT_EQ(schritte, (std::vector<int>{50, 75, 100, 125}));
}

TEST_F(LVStruktur, TheKindTexts) {
    EXPECT_EQ(ABFComCls::GetLVArtText(0), zk::Txt(10595));
    EXPECT_EQ(ABFComCls::GetLVArtText(1), zk::Txt(10055));
    EXPECT_EQ(ABFComCls::GetLVArtText(2), zk::Txt(10060));
    EXPECT_EQ(ABFComCls::GetLVArtText(3), zk::Txt(10065));
    // Kinds outside 0 to 3 give an empty text on either side of the range.
    EXPECT_EQ(ABFComCls::GetLVArtText(4), QString());
    EXPECT_EQ(ABFComCls::GetLVArtText(-1), QString());
}

}  // namespace LVStrukturTest

// Tests of the storage error dialog's logic: traced values, caption, labels,
// button mask, answers and the lines of the error protocol.
#include <gtest/gtest.h>

#include "base/diag/Error01Logik.h"
#include "base/diag/tests/TraceFixture.h"

namespace Error01LogikTestDetail {

using DiagTest::TraceFixture;
using zk::Error01Channel;

class Error01LogikTest : public TraceFixture {};

TEST_F(Error01LogikTest, EverySetTracesItsValueAsAnError) {
    start(1);
    Error01Logik logic;
    logic.setErrObj(70, QStringLiteral("Zugriff verweigert"));
    logic.setErrInProc(QStringLiteral("DB_Open | /prj/A.LV | 103"));
    logic.setIntErrMld(QStringLiteral("Zugriffsart unbekannt"));
    logic.setIntErrNr(777);
    logic.setErrInModul(QStringLiteral("BIBModul01"));
    logic.setButtons(QStringLiteral("1101"));  // the mask is not traced
    BIBModul01::EndTracing();
    EXPECT_EQ(
        textsOf(QStringLiteral("Error01Frm")),
        (std::vector<QString>{
            QStringLiteral("Error Number: 70"), QStringLiteral("Error Description: Zugriff verweigert"),
            QStringLiteral("Error in Procedure: DB_Open | /prj/A.LV | 103"),
            QStringLiteral("Interne Error Meldung: Zugriffsart unbekannt"),
            QStringLiteral("Interne Error Number: 777"), QStringLiteral("Error in Module: BIBModul01")}));
}

TEST_F(Error01LogikTest, CaptionAndFirstValueComeFromTheErrorObjectOrTheInternalError) {
    struct Case {
        const char* what;
        bool withErrObj;
        qint16 intErrNr;
        QString caption;
        QString firstValue;
    } const cases[] = {
        {"error object wins over the internal number", true, 5, QStringLiteral("Fehler 53"),
         QStringLiteral("Datei nicht gefunden")},
        {"internal number 1 is shown", false, 1, QStringLiteral("Fehler 1"), QStringLiteral("intern")},
        {"internal number 0 is not shown", false, 0, QStringLiteral("Fehler"), QStringLiteral("intern")},
        {"a negative internal number is not shown", false, -3, QStringLiteral("Fehler"),
         QStringLiteral("intern")},
    };
    for (const Case& c : cases) {
        Error01Logik logic;
        logic.setIntErrNr(c.intErrNr);
        logic.setIntErrMld(QStringLiteral("intern"));
        if (c.withErrObj) logic.setErrObj(53, QStringLiteral("Datei nicht gefunden"));
        EXPECT_EQ(logic.windowCaption(), c.caption) << c.what;
        EXPECT_EQ(logic.labelTexts()[4], c.firstValue) << c.what;
    }
}

TEST_F(Error01LogikTest, LabelsShowModuleAndProcedureInLines) {
    Error01Logik logic;
    logic.setErrObj(61, QStringLiteral("Datenträger voll"));
    logic.setErrInModul(QStringLiteral("BIBModul01"));
    logic.setErrInProc(QStringLiteral("DB_Open|/prj/A.LV|103"));
    EXPECT_EQ(logic.ErrInProc(), QStringLiteral("DB_Open\n/prj/A.LV\n103"));
    const auto labels = logic.labelTexts();
    EXPECT_EQ(labels,
              (std::array<QString, 8>{QStringLiteral("Fehler"), QStringLiteral("Form"),
                                      QStringLiteral("Control"), QStringLiteral("Procedurinfo"),
                                      QStringLiteral("Datenträger voll"), QStringLiteral("BIBModul01"),
                                      QString(), QStringLiteral("DB_Open\n/prj/A.LV\n103")}));
    EXPECT_EQ(Error01Logik::buttonTexts(),
              (std::array<QString, 4>{QStringLiteral("&Abbrechen"), QStringLiteral("&Wiederholen"),
                                      QStringLiteral("&Ignorieren"), QStringLiteral("&Drucken")}));
}

TEST_F(Error01LogikTest, MaskIsPaddedOrCutToFourButtons) {
    struct Case {
        QString mask;
        QString stored;
        std::array<bool, 4> enabled;
    } const cases[] = {
        {QStringLiteral("1101"), QStringLiteral("1101"), {true, true, false, true}},
        {QStringLiteral("1111"), QStringLiteral("1111"), {true, true, true, true}},
        {QStringLiteral("11"), QStringLiteral("11  "), {true, true, false, false}},
        {QString(), QStringLiteral("    "), {false, false, false, false}},
        {QStringLiteral("0111111"), QStringLiteral("0111"), {false, true, true, true}},
        {QStringLiteral("1x2 "), QStringLiteral("1x2 "), {true, false, false, false}},
    };
    for (const Case& c : cases) {
        Error01Logik logic;
        logic.setButtons(c.mask);
        EXPECT_EQ(logic.Buttons(), c.stored) << c.mask.toStdString();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(logic.buttonEnabled(i), c.enabled[i]) << c.mask.toStdString() << i;
        EXPECT_FALSE(logic.buttonEnabled(4));
        EXPECT_FALSE(logic.buttonEnabled(-1));
    }
    EXPECT_FALSE(Error01Logik().buttonEnabled(0)) << "no mask set: every button disabled";
}

TEST_F(Error01LogikTest, ClicksSetTheAnswerAndAreLogged) {
    start(3);
    Error01Logik logic;
    EXPECT_EQ(logic.ErrAntw(), 0) << "closing without a button answers cancel";
    logic.logLoad();
    EXPECT_TRUE(logic.click(Error01Logik::Ignore));
    EXPECT_EQ(logic.ErrAntw(), 2);
    EXPECT_FALSE(logic.click(Error01Logik::Print)) << "print keeps the window open";
    EXPECT_EQ(logic.ErrAntw(), 2) << "print sets no answer";
    EXPECT_TRUE(logic.click(Error01Logik::Retry));
    EXPECT_EQ(logic.ErrAntw(), 1);
    EXPECT_TRUE(logic.click(Error01Logik::Cancel));
    EXPECT_EQ(logic.ErrAntw(), 0);
    BIBModul01::EndTracing();
    EXPECT_EQ(textsOf(QStringLiteral("Form_Load")),
              (std::vector<QString>{QStringLiteral("LogEvent: Einstieg Error-Form; ExtraData: ")}));
    const QString clickLine = QStringLiteral("LogEvent: Error-Form-Button´s + Fehlernummer; ExtraData: ");
    for (const char* source : {"Cmd1_Click 2", "Cmd1_Click 3", "Cmd1_Click 1", "Cmd1_Click 0"})
        EXPECT_EQ(textsOf(QString::fromLatin1(source)), (std::vector<QString>{clickLine})) << source;
}

TEST_F(Error01LogikTest, ProtocolListsTheValuesAndTheChannelsInUse) {
    Error01Logik logic;
    logic.setErrObj(70, QStringLiteral("Zugriff verweigert"));
    logic.setErrInModul(QStringLiteral("BIBModul01"));
    logic.setErrInProc(QStringLiteral("DB_Open|/prj/A.LV|103"));
    const std::vector<Error01Channel> channels{
        {3, 203, QStringLiteral("/prj/A.LV") + QString(246, u' '), 512, 3, 2048},
        {1, 102, QStringLiteral("/prj/Stamm  Daten.ADR   "), 256, 2, 768},
        {2, 0, QStringLiteral("/prj/frei.LV"), 512, 3, 0},
        {50, 101, QStringLiteral("/prj/Z.ZkF"), 1, 1, 0},
    };
    const std::vector<zk::Error01ProtocolLine> lines = logic.protocolLines(channels);
    std::vector<QString> texts;
    for (const auto& l : lines) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<QString>{
                         QStringLiteral("Fehlerprotokoll"),
                         QStringLiteral("Fehlernummer \tFehler 70"),
                         QStringLiteral("Fehler       \t\tZugriff verweigert"),
                         QStringLiteral("Form         \t\tBIBModul01"),
                         QStringLiteral("Control      \t\t"),
                         QStringLiteral("Procedurinfo \t\tDB_Open"),
                         QStringLiteral("/prj/A.LV"),
                         QStringLiteral("103"),
                         QString(),
                         QStringLiteral("/prj/Stamm  Daten.ADR  |  1  |  102  |  256  |  2  |  768"),
                         QStringLiteral("/prj/A.LV  |  3  |  203  |  512  |  3  |  2048"),
                         QStringLiteral("/prj/Z.ZkF  |  50  |  101  |  1  |  1  |  0"),
                     }));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0].heading);
    EXPECT_TRUE(std::none_of(lines.begin() + 1, lines.end(), [](const auto& l) { return l.heading; }));
}

TEST_F(Error01LogikTest, ProtocolWithoutChannelsEndsWithTheEmptyLine) {
    Error01Logik logic;
    logic.setIntErrNr(999);
    logic.setIntErrMld(QStringLiteral("Zugriffsart 999 unbekannt"));
    const auto lines = logic.protocolLines({{1, 0, QStringLiteral("/x"), 1, 1, 1}});
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1].text, QStringLiteral("Fehlernummer \tFehler 999"));
    EXPECT_EQ(lines[2].text, QStringLiteral("Fehler       \t\tZugriffsart 999 unbekannt"));
    EXPECT_EQ(lines[5].text, QStringLiteral("Procedurinfo \t\t"));
    EXPECT_EQ(lines[6].text, QString());
}

}  // namespace Error01LogikTestDetail

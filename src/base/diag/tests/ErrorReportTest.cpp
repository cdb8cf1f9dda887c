// Tests of the error report and the user-action log.
#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "base/diag/ErrorReport.h"
#include "base/diag/tests/TraceFixture.h"

namespace ErrorReportTestDetail {

using namespace BIBModul01;
using DiagTest::TraceFixture;

class ErrorReport : public TraceFixture {};

TEST_F(ErrorReport, ShowsTheMessageAndTracesTheError) {
    struct Case {
        const char* what;
        long number;
        QString description;
        QString place;
        QString message;
    } const cases[] = {
        {"usual error", 53, QStringLiteral("Datei nicht gefunden"),
         QStringLiteral("modZk4_01.SaveAlltoDokuSys"),
         QStringLiteral("Fehlerbeschreibung:\r\n\r\nDatei nicht gefunden\r\n\r\nFehlernummer: 53\r\n"
                        "Form: modZk4_01.SaveAlltoDokuSys")},
        {"empty description keeps its blank lines", -2147024891, QString(), QStringLiteral("InitTracing"),
         QStringLiteral("Fehlerbeschreibung:\r\n\r\n\r\n\r\nFehlernummer: -2147024891\r\nForm: InitTracing")},
    };
    start(1);
    for (const Case& c : cases) {
        ui().expectMessage(c.message);
        GlobalErrorMessage(c.number, c.description, c.place);
        ASSERT_FALSE(ui().shownMessages().empty());
        const zk::MessageRequest& shown = ui().shownMessages().back();
        EXPECT_EQ(shown.text, c.message) << c.what;
        EXPECT_EQ(shown.title, QStringLiteral("Error")) << c.what;
        EXPECT_EQ(shown.style, zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly) << c.what;
    }
    EndTracing();
    EXPECT_EQ(textsOf(QStringLiteral("BIBModul01")),
              (std::vector<QString>{
                  QStringLiteral("GlobalErrorMessage: ErrorNumber=53; ErrorDescription=Datei nicht gefunden; "
                                 "Module=modZk4_01.SaveAlltoDokuSys"),
                  QStringLiteral("GlobalErrorMessage: ErrorNumber=-2147024891; ErrorDescription=; "
                                 "Module=InitTracing")}));
}

TEST_F(ErrorReport, TakesTheLabelsFromTheCatalogueButNotTheTitle) {
    zk::ProcessWide<zk::TextCatalogue>::Scope<> english;
    english->set(17205, QStringLiteral("Description"));
    english->set(17200, QStringLiteral("Number"));
    english->set(16775, QStringLiteral("Place"));
    // Tracing off: the box is shown all the same.
    ui().expectMessage(
        QStringLiteral("Description:\r\n\r\nkaputt\r\n\r\nNumber: 5\r\nPlace: BIBModul01.Kill"));
    GlobalErrorMessage(5, QStringLiteral("kaputt"), QStringLiteral("BIBModul01.Kill"));
    EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("Error"));
    EXPECT_FALSE(QFileInfo::exists(logFile()));
}

TEST_F(ErrorReport, LogEventWritesADetailLineAtLevel3Only) {
    struct Case {
        const char* what;
        int level;
        long number;
        QString source, extra;
        std::vector<QString> written;
    } const cases[] = {
        {"level 3",
         3,
         510,
         QStringLiteral("MDIMain"),
         QString(),
         {QStringLiteral("LogEvent: MDI-Load Quickmenü; ExtraData: ")}},
        {"unknown number",
         3,
         999,
         QStringLiteral("MDIMain"),
         QStringLiteral("x=1"),
         {QStringLiteral("LogEvent: ; ExtraData: x=1")}},
        {"level 2", 2, 510, QStringLiteral("MDIMain"), QString(), {}},
        {"level 1", 1, 902, QStringLiteral("MDIMain"), QStringLiteral("R 12"), {}},
    };
    for (const Case& c : cases) {
        QFile::remove(logFile());
        start(c.level);
        EXPECT_FALSE(LogEvent(c.number, c.source, c.extra, true)) << c.what;
        EndTracing();
        EXPECT_EQ(textsOf(c.source), c.written) << c.what;
    }
}

TEST_F(ErrorReport, ActionNamesReachTheFileInTheCodePage) {
    start(3);
    LogEvent(706, QStringLiteral("Error01Frm"), QStringLiteral("Wiederholen 53"));
    LogEvent(106, QStringLiteral("Error01Frm"), QString());
    EndTracing();
    const QByteArray bytes = zk::test::ReadFile(logFile());
    EXPECT_TRUE(bytes.contains(
        "Error01Frm: LogEvent: Error-Form-Button\xB4s + Fehlernummer; ExtraData: Wiederholen 53\r\n"));
    EXPECT_TRUE(bytes.contains("LogEvent: K7-Bl\xE4tterschreibschutz ein/aus; ExtraData: \r\n"));
    EXPECT_EQ(LogEventName(513), QStringLiteral("P R O G R A M M S T A R T"));
    EXPECT_TRUE(LogEventName(509).isEmpty());
}

}  // namespace ErrorReportTestDetail

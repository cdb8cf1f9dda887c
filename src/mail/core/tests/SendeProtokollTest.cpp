// The sending report as the viewer shows it: a server's long error line is
// broken into lines inside the page, every word of it kept.
#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "mail/core/SendeProtokoll.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"

namespace SendeProtokollTestDetail {

using zk::mail::SendingLog;

// Takes the place of the real viewer: it keeps a copy of each document and reports success, so
// ShowLog can be checked without a window.
class Betrachter : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(d);
        return true;
    }
    std::vector<zk::print::PrintDocument> gezeigt;
};

class SendeProtokollTest : public zk::test::Fixture {
protected:
    // Points the temporary path into the test's own folder before a log is started. The path is
    // set with its closing slash.
    SendeProtokollTest() { zk::folderSettings().glTmpPf = folder() + u'/'; }
    zk::print::PrintOutputSlot::Scope<Betrachter> betrachter_;
};

TEST_F(SendeProtokollTest, ALongErrorLineIsWrappedInsideThePage) {
    QString fehler = QStringLiteral("Fehler: Kunde 7 <anna@kunde.at>:");
    // The pieces end in 0 to 11, so a lost, doubled or swapped piece changes the joined text.
    for (int i = 0; i < 12; ++i)
        fehler += QStringLiteral(" 550 5.7.1 Nachricht abgelehnt Richtlinie%1").arg(i);
    fehler += QStringLiteral(" Ende");
    SendingLog log;
    log.StartLog();
    log.WriteLogLine(QStringLiteral("Vorher"));
    log.WriteLogLine(fehler);
    log.WriteLogLine(QStringLiteral("Nachher"));
    ASSERT_TRUE(log.FinishLog());
    ASSERT_TRUE(log.ShowLog());
    ASSERT_EQ(betrachter_->gezeigt.size(), 1u);
    QStringList zeilen;
    for (const zk::print::PrintPage& seite : betrachter_->gezeigt.front().pages) {
        // No text item may reach beyond the right edge of the paper; the lines are collected in
        // page order, so a message that runs over a page break stays whole.
        for (const zk::print::PrintItem& item : seite.items)
            if (item.kind == zk::print::ItemKind::Text && !item.text.isEmpty()) {
                EXPECT_LE(item.box.right(), seite.paper.width()) << item.text.toStdString();
            }
        zeilen << seite.textLines();
    }
    const qsizetype von = zeilen.indexOf(QStringLiteral("Vorher")),
                    bis = zeilen.indexOf(QStringLiteral("Nachher"));
    ASSERT_GE(von, 0);
    ASSERT_GT(bis, von + 2) << "the error takes more than one line";
    // Joining the lines with one space must give the original back, so a break may only replace a
    // space and may not add an indent.
    EXPECT_EQ(zeilen.mid(von + 1, bis - von - 1).join(u' '), fehler);
}

}  // namespace SendeProtokollTestDetail

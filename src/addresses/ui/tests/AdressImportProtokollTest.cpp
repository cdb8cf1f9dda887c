// The closing question of the address import and its printed log.
#include <gtest/gtest.h>

#include "addresses/ui/AdressImportProtokoll.h"
#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"

namespace AdressImportProtokollTest {

// Stands in for the viewer and keeps a copy of each document, so a test can read the pages after
// the print engine that made them is gone. Returning true reports the document as shown.
class RecordingViewer : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        shown.push_back(doc);
        return true;
    }
    std::vector<zk::print::PrintDocument> shown;
};

class ImportProtokoll : public zk::test::Fixture {};

// Takes the import's closing question through a refused file, a No and a Yes, and then reads the
// printed page.
TEST_F(ImportProtokoll, YesShowsTheLogWithItsFilledSectionsAndNoProjectLine) {
    // A project name is set along with the project line setting, so the name would have something
    // to come from if the log did not empty that line.
    zk::printSettings().glDrPrj = -1;
    zk::currentProject().gProjekt = QStringLiteral("Projekt Nord");
    ADRXml::ImportProtokoll log;
    log.neu = {QStringLiteral("NEU1      "), QStringLiteral("NEU2      ")};
    log.gesperrt = {QStringLiteral("GESPERRT  ")};
    zk::print::PrintOutputSlot::Scope<RecordingViewer> viewer;
    // gelesen is still false, so the call returns before the question and no message is announced
    // for it.
    EXPECT_FALSE(ADRXml::ImportAbschliessen(log));  // a refused file: no question
    log.gelesen = true;

    ui().expectMessage(QStringLiteral("Protokoll"), zk::MsgAnswer::vbNo);
    EXPECT_FALSE(ADRXml::ImportAbschliessen(log));
    EXPECT_TRUE(viewer->shown.empty());

    ui().expectMessage(QStringLiteral("Protokoll"), zk::MsgAnswer::vbYes);
    EXPECT_TRUE(ADRXml::ImportAbschliessen(log));
    ASSERT_EQ(viewer->shown.size(), 1u);
    const zk::print::PrintDocument& doc = viewer->shown[0];
    EXPECT_EQ(doc.title, QStringLiteral("Protokoll über durchgeführten XML-Adressimport"));
    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList lines = doc.pages[0].textLines();
    // Six is the title, two captions and three entries; the blank lines in between do not separate
    // the title from lines[1].
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Protokoll über durchgeführten XML-Adressimport"));
    EXPECT_EQ(lines[1], QStringLiteral("neue MATCH-Codes"));
    EXPECT_EQ(lines[2].trimmed(), QStringLiteral("NEU1"));
    EXPECT_EQ(lines[3].trimmed(), QStringLiteral("NEU2"));
    EXPECT_FALSE(lines.join(QLatin1Char('|')).contains(QStringLiteral("Projekt Nord")));
    EXPECT_TRUE(lines.contains(QStringLiteral("GESPERRT  ")));
    EXPECT_EQ(zk::printSettings().glDrPrj, -1);  // the setting stays as it was
}

TEST_F(ImportProtokoll, AnEmptyLogPrintsTheHeadingAlone) {
    zk::print::PrintEngine pe;
    // Mode 3 leaves the document in the engine, so no viewer is needed. ProtokollDrucken does not
    // look at gelesen, and a default-built log will do.
    ASSERT_TRUE(ADRXml::ProtokollDrucken(pe, ADRXml::ImportProtokoll{}, 3));
    const QStringList lines = pe.Document().pages.at(0).textLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("Protokoll über durchgeführten XML-Adressimport"));
    for (const QString& l : lines.mid(1))
        EXPECT_FALSE(l.contains(QStringLiteral("MATCH-Codes"))) << l.toStdString();
}

}  // namespace AdressImportProtokollTest

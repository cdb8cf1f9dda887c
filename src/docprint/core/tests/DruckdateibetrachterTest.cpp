// The print-file viewer: a saved print file shown again as it was laid out,
// asked for when no name is given; a cancelled choice says nothing, a file
// that is no print file, or none at all, is said so and shows nothing.
#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "docprint/core/Druckdateibetrachter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"

namespace DruckdateibetrachterTest {

using BIBModul01::DruckdateiStand;

// Keeps the title and the first text of each document the viewer got.
class Betrachter : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest& r, bool*) override {
        titel << r.caption;
        seiten.push_back(int(doc.pages.size()));
        return true;
    }
    QStringList titel;
    std::vector<int> seiten;
};

class Druckdatei : public zk::test::Fixture {
protected:
    Druckdatei() {
        zk::folderSettings().glTmpPf = folder() + QStringLiteral("/");
        zk::print::PrintEngine pp;
        pp.StartDoc(3, 1, QStringLiteral("Sendebericht"), QStringLiteral("H"));
        pp.PrintText(0, QStringLiteral("erste Seite"), 1, true);
        pp.PageBreak(0);
        pp.PrintText(0, QStringLiteral("zweite Seite"), 1, true);
        pp.EndDoc();
        EXPECT_TRUE(pp.SaveDocument(druckdatei, 2));
        pp.Quit();
    }
    const QString druckdatei = path(QStringLiteral("R2005_EMail_Sending_Log.log"));
    zk::print::PrintOutputSlot::Scope<Betrachter> betrachter;
};

TEST_F(Druckdatei, ANamedOrChosenPrintFileIsShownAsItWasLaidOut) {
    EXPECT_EQ(BIBModul01::DruckdateiBetrachter(druckdatei, QStringLiteral("Protokoll")),
              DruckdateiStand::Gezeigt);
    ui().expectFile(druckdatei);
    EXPECT_EQ(BIBModul01::DruckdateiBetrachter(QString(), QString()), DruckdateiStand::Gezeigt);
    ui().verifyAllUsed();
    EXPECT_EQ(betrachter->titel, (QStringList{QStringLiteral("Protokoll"), QStringLiteral("Sendebericht")}));
    EXPECT_EQ(betrachter->seiten, (std::vector<int>{2, 2}));
}

TEST_F(Druckdatei, ACancelledChoiceEndsQuietly) {
    ui().expectFile(std::nullopt);
    EXPECT_EQ(BIBModul01::DruckdateiBetrachter(QString(), QString()), DruckdateiStand::Abgebrochen);
    ui().verifyAllUsed();
    EXPECT_TRUE(betrachter->seiten.empty());
}

TEST_F(Druckdatei, AFileThatIsNoPrintFileIsSaidSo) {
    const QString fremd = path(QStringLiteral("Brief.txt"));
    zk::test::WriteFile(fremd, "ZKPX kein Druck");
    const QString kurz = path(QStringLiteral("kurz.log"));
    zk::test::WriteFile(kurz, "ZK");
    for (const QString& datei : {fremd, kurz, path(QStringLiteral("fehlt.log"))}) {
        ui().expectFile(datei);
        ui().expectMessage(QStringLiteral("ist keine Druckdatei"));
        EXPECT_EQ(BIBModul01::DruckdateiBetrachter(QString(), QString()), DruckdateiStand::KeineDruckdatei)
            << datei.toStdString();
        ui().verifyAllUsed();
    }
    EXPECT_TRUE(betrachter->seiten.empty());
}

}  // namespace DruckdateibetrachterTest

// The XML export as the menu starts it: the scripted file chooser, the file
// and the opener hook; a cancelled chooser writes nothing.
#include <QDir>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "statistics/core/RechnungenXml.h"
#include "statistics/core/tests/DateiOeffnerAufzeichnung.h"
#include "statistics/ui/RechnungenXmlExport.h"
#include "statistics/ui/tests/ListenObjekt.h"
#include "testsupport/Fixture.h"

namespace {

class XmlExport : public zk::test::Fixture {
protected:
    void SetUp() override {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"),
                                 QString::fromLatin1(ADRV3ClsIntern::kInternWort));
    }
    // Records the files it is asked to open. It is declared before the borrow that refers to it,
    // so it is destroyed after the borrow has ended.
    StatistikTest::DateiOeffnerAufzeichnung oeffner;
    zk::ProcessWide<zk::statistics::DateiOeffner>::Borrow b{oeffner};
    StatistikUiTest::ListenObjekt liste;
};

// The path from the chooser has to come back as the result, as the file written and as the single
// file opened.
TEST_F(XmlExport, ChosenFileWrittenAndOpened) {
    const QString pfad = path(QStringLiteral("Rechnungen.XML"));
    ui().expectFile(pfad);
    RechnungenXmlExport e;
    e.setPListe(&liste);
    EXPECT_EQ(e.ausfuehren(), pfad);
    // The list object has no rows, so the document is just its empty root element.
    EXPECT_EQ(zk::test::ReadFile(pfad), QByteArray("<Rechnungen/>"));
    EXPECT_EQ(oeffner.geoeffnet, QStringList{pfad});
}

TEST_F(XmlExport, CancelledChooserWritesNothing) {
    // No value stands for a cancelled chooser.
    ui().expectFile(std::nullopt);
    RechnungenXmlExport e;
    e.setPListe(&liste);
    EXPECT_TRUE(e.ausfuehren().isEmpty());
    EXPECT_TRUE(oeffner.geoeffnet.isEmpty());
    // The whole folder can be checked, since the fixture puts no file of its own there.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

}  // namespace

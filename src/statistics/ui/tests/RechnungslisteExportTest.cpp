// The invoice list's workbook exports as the menu starts them: the list
// window as `pListe`, the message naming the file, the internal export
// refused outside the maker-internal mode.
#include <QDir>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/workbook/Workbook.h"
#include "statistics/ui/RechnungslisteExport.h"
#include "statistics/ui/tests/ListenObjekt.h"
#include "testsupport/Fixture.h"

namespace {

using Liste = StatistikUiTest::ListenObjekt;

class RechnungslisteExportTest : public zk::test::Fixture {
protected:
    void SetUp() override { zk::folderSettings().glExpPf = folder() + QStringLiteral("/"); }
};

// The list's workbook goes where the chooser says, "Zk4Rechnungsliste.xlsx"
// in the export folder offered; a cancelled chooser writes nothing, a name
// typed without its ending gets it, and the last workbook under that name
// is replaced only when the user says so.
TEST_F(RechnungslisteExportTest, ListWorkbookThroughTheChooserAndItsMessage) {
    Liste liste;
    liste.zeilen({QStringLiteral("0001"), QStringLiteral("0002")});
    RechnungslisteExport e(false);
    e.setProperty("pListe", QVariant::fromValue<QObject*>(&liste));

    ui().expectFile(std::nullopt);
    EXPECT_TRUE(e.ausfuehren().isEmpty());
    ui().verifyAllUsed();
    const zk::FileRequest& frage = ui().askedFiles().back();
    EXPECT_EQ(frage.kind, zk::FileRequest::Save);
    EXPECT_EQ(frage.fileName, QStringLiteral("Zk4Rechnungsliste.xlsx"));
    EXPECT_EQ(frage.folder, folder() + QStringLiteral("/"));
    EXPECT_TRUE(frage.confirmOverwrite);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());

    ui().expectFile(QDir(folder()).filePath(QStringLiteral("Zk4Rechnungsliste.xlsx")));
    ui().expectMessage(QStringLiteral("Die Rechnungsliste wurde nach"));
    const QString datei = e.ausfuehren();
    ui().verifyAllUsed();
    EXPECT_EQ(datei, QDir(folder()).filePath(QStringLiteral("Zk4Rechnungsliste.xlsx")));
    zk::workbook::Workbook b;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(datei, b).ok());
    EXPECT_EQ(b.sheets.at(0).rows.size(), 3u);

    // "Maerz" typed: "Maerz.xlsx"; once it is there, "Nein" keeps it.
    const QString maerz = QDir(folder()).filePath(QStringLiteral("Maerz.xlsx"));
    ui().expectFile(QDir(folder()).filePath(QStringLiteral("Maerz")));
    ui().expectMessage(QStringLiteral("Maerz.xlsx"));
    EXPECT_EQ(e.ausfuehren(), maerz);
    zk::test::WriteFile(maerz, "die letzte Liste");
    ui().expectFile(QDir(folder()).filePath(QStringLiteral("Maerz")));
    ui().expectMessage(QStringLiteral("gibt es bereits"), zk::MsgAnswer::vbNo);
    EXPECT_TRUE(e.ausfuehren().isEmpty());
    ui().verifyAllUsed();
    EXPECT_EQ(zk::test::ReadFile(maerz), QByteArray("die letzte Liste"));
}

TEST_F(RechnungslisteExportTest, InternalExportOnlyInTheInternalMode) {
    Liste liste;
    RechnungslisteExport e(true);
    e.setPListe(&liste);
    ui().expectMessage(QStringLiteral("internen Modus"));
    EXPECT_TRUE(e.ausfuehren().isEmpty());
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());

    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QString::fromLatin1(ADRV3ClsIntern::kInternWort));
    const QString datei = e.ausfuehren();  // no message on success
    EXPECT_EQ(datei, QDir(folder()).filePath(QStringLiteral("Zk4Rechnungsliste_Intern.xlsx")));
}

}  // namespace

/*
 * Checks how a document folder is made from a template folder: a new folder, one that already
 * exists and one whose parent is missing. The fixture lays out one template folder for each of the
 * two folder kinds, and each test calls DokuOrdnerAnlegen and then looks at the disk. Answers to
 * message boxes have to be queued on ui() before the call that shows them.
 */
#include <QDir>
#include <QFileInfo>

#include "base/core/FolderSettings.h"
#include "documents/core/DocumentFolders.h"
#include "testsupport/Fixture.h"

namespace DocumentFoldersTestDetail {

class DocumentFolders : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().glStmPf = path(QStringLiteral("stamm/"));
        QDir().mkpath(path(QStringLiteral("stamm/STAMM___.tqdocs")));
        zk::test::WriteFile(path(QStringLiteral("stamm/STAMM___.tqdocs/Vorlage.docx")), "v");
        QDir().mkpath(path(QStringLiteral("stamm/Qn_Default.qndocs")));
        zk::test::WriteFile(path(QStringLiteral("stamm/Qn_Default.qndocs/Qn.txt")), "q");
    }
};

TEST_F(DocumentFolders, NewFolderGetsTheTemplatesFiles) {
    QString ordner = path(QStringLiteral("P1.tqdocs"));
    QString vorlage;
    EXPECT_TRUE(BIBModul01::DokuOrdnerAnlegen(ordner, 0, vorlage));
    // The call reports the template it used through this argument.
    EXPECT_EQ(vorlage, QStringLiteral("STAMM___"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("P1.tqdocs/Vorlage.docx"))));

    QString qn = path(QStringLiteral("P2.qndocs"));
    // `vorlage` still holds "STAMM___" here, yet kind 1 takes its files from Qn_Default.qndocs.
    EXPECT_TRUE(BIBModul01::DokuOrdnerAnlegen(qn, 1, vorlage));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("P2.qndocs/Qn.txt"))));

    QString ohne = path(QStringLiteral("P3.tqdocs"));
    QString fehlt = QStringLiteral("GIBTSNICHT");
    EXPECT_TRUE(BIBModul01::DokuOrdnerAnlegen(ohne, 0, fehlt));  // no template: an empty folder
    EXPECT_TRUE(QDir(ohne).isEmpty());
}

TEST_F(DocumentFolders, AnExistingFolderIsReplacedOnlyAfterYes) {
    QString ordner = path(QStringLiteral("P1.tqdocs"));
    QDir().mkpath(ordner);
    zk::test::WriteFile(path(QStringLiteral("P1.tqdocs/Alt.txt")), "a");
    QString vorlage;
    // The old file surviving proves that the question comes before anything is deleted.
    ui().expectMessage(QStringLiteral("P1"), zk::MsgAnswer::vbNo);
    EXPECT_FALSE(BIBModul01::DokuOrdnerAnlegen(ordner, 0, vorlage));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("P1.tqdocs/Alt.txt"))));

    ui().expectMessage(QStringLiteral("P1"), zk::MsgAnswer::vbYes);
    EXPECT_TRUE(BIBModul01::DokuOrdnerAnlegen(ordner, 0, vorlage));
    // Yes replaces the folder and does not merge it: the old file is gone and the template's file
    // is there.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("P1.tqdocs/Alt.txt"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("P1.tqdocs/Vorlage.docx"))));
}

TEST_F(DocumentFolders, AFolderThatCannotBeCreatedIsReported) {
    // Neither "fehlt" nor "tiefer" exists, and missing parent folders are not created along the
    // way.
    QString ordner = path(QStringLiteral("fehlt/tiefer/P.tqdocs"));
    QString vorlage;
    ui().expectMessage(QStringLiteral("konnte nicht angelegt werden"));
    EXPECT_FALSE(BIBModul01::DokuOrdnerAnlegen(ordner, 0, vorlage));
}

}  // namespace DocumentFoldersTestDetail

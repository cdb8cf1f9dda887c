// The new-record dialog's logic: a new match code is checked and inserted
// into the address master file in one step.
#include <cerrno>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"
#include "ui/core/Tq4SatzNewLogik.h"

namespace Tq4SatzNewLogikTest {

using Ergebnis = Tq4SatzNewLogik::Ergebnis;

class NewRecord : public zk::test::Fixture {
protected:
    void SetUp() override { zk::folderSettings().glAdrPf = folder(); }  // no trailing "/"
    QString adressDatei() const { return path(QStringLiteral("STAMM___.ADR")); }
    // The key of record `recNo` of the address file.
    QString keyAt(qint32 recNo) {
        QString p = adressDatei();
        qint16 ch = 0;
        qint32 last = 0;
        bool wasOpen = false;
        if (!BIBModul01::DB_Open(p, 102, ch, last, wasOpen)) return {};
        QByteArray record;
        if (!zk::storage::GetRecord(ch, recNo, record)) record.clear();
        BIBModul01::DB_Close(ch, wasOpen);
        return QString::fromLatin1(record.left(10));
    }
};

TEST_F(NewRecord, SettingsOfTheAddressMatchCode) {
    const auto e = Tq4SatzNewLogik::EinstellungenVon(51);
    EXPECT_TRUE(e.bekannt);
    EXPECT_EQ(e.captionText, 16015);
    EXPECT_EQ(e.promptText, 16020);
    EXPECT_EQ(e.maxLength, 10);
    EXPECT_FALSE(Tq4SatzNewLogik::EinstellungenVon(52).bekannt);
    // The folder and the file name are joined as a path.
    EXPECT_EQ(Tq4SatzNewLogik::DateiPfad(51), adressDatei());
    zk::folderSettings().glAdrPf = folder() + u'/';
    EXPECT_EQ(Tq4SatzNewLogik::DateiPfad(51), adressDatei());
    EXPECT_EQ(Tq4SatzNewLogik::DateiPfad(111), QString());
}

TEST_F(NewRecord, InsertsANewKeyAndRefusesAnExistingOne) {
    Tq4SatzNewLogik n;
    n.pAktion = 51;
    ui().expectMessage(QStringLiteral("Der Matchcode fehlt"));
    EXPECT_EQ(n.pruefenUndEinfuegen(QStringLiteral("   ")), Ergebnis::Leer);
    EXPECT_EQ(n.pMatchOk, 0);

    EXPECT_EQ(n.pruefenUndEinfuegen(QStringLiteral("MAYER")), Ergebnis::Eingefuegt);
    EXPECT_EQ(n.pMatchOk, -1);
    EXPECT_EQ(n.pSaNr, 3);  // the first data record of the address master file
    EXPECT_EQ(keyAt(3), QStringLiteral("MAYER     "));

    const QByteArray before = zk::test::ReadFile(adressDatei());
    ui().expectMessage(QStringLiteral("\u00b4MAYER\u00b4"));
    EXPECT_EQ(n.pruefenUndEinfuegen(QStringLiteral("MAYER")), Ergebnis::Vorhanden);
    EXPECT_EQ(n.pMatchOk, 0);
    EXPECT_EQ(zk::test::ReadFile(adressDatei()), before);
    ASSERT_EQ(ui().shownMessages().size(), 2u);  // the missing key, then the existing one
    EXPECT_EQ(ui().shownMessages()[1].style, 16);
    EXPECT_EQ(ui().shownMessages()[1].text,
              zk::Txt(16030) + QStringLiteral(" \u00b4MAYER\u00b4 ") + zk::Txt(16025) + u'!');

    EXPECT_EQ(n.pruefenUndEinfuegen(QStringLiteral("ADLER")), Ergebnis::Eingefuegt);
    EXPECT_EQ(n.pSaNr, 3);
    EXPECT_EQ(keyAt(4), QStringLiteral("MAYER     "));
}

// A failed insertion is not reported as a new record.
TEST_F(NewRecord, FailedInsertionIsNoSuccess) {
    Tq4SatzNewLogik n;
    n.pAktion = 51;
    ASSERT_EQ(n.pruefenUndEinfuegen(QStringLiteral("MAYER")), Ergebnis::Eingefuegt);
    const QByteArray before = zk::test::ReadFile(adressDatei());
    {
        zk::test::FaultyFileIoScope faults;
        faults->failFrom(zk::test::FaultyFileIo::Op::AnyChange, 1, ENOSPC);
        errors().expect(0).expect(0);  // the user cancels each failure the storage layer reports
        EXPECT_EQ(n.pruefenUndEinfuegen(QStringLiteral("ADLER")), Ergebnis::Fehlgeschlagen);
    }
    EXPECT_EQ(n.pMatchOk, 0);
    EXPECT_EQ(n.pSaNr, 0);
    EXPECT_EQ(zk::test::ReadFile(adressDatei()), before);
}

}  // namespace Tq4SatzNewLogikTest

// The safeguard of the quote header file around a take-over of quotes from
// another project: the copy before, the file put back from it after a
// take-over that stopped half-way, and the failures of both steps.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/storage/FileClaim.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/ListenDruckAustausch.h"
#include "quotes/core/AnbotsMenueDienste.h"
#include "quotes/core/UebernahmeSicherung.h"
#include "quotes/core/tests/MenueListeAttrappe.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace UebernahmeSicherungTestDetail {

using ListenDruckAustausch::Liste;
using ListenDruckAustausch::Menue;
using ListenDruckAustausch::UebernahmeSicherung;
using Ergebnis = UebernahmeSicherung::Ergebnis;
using Attrappe = QuotesTest::ListeAttrappe<>;

// Sets up a project with three quotes and the safeguard switched on. A test opens a list on it,
// queues what the take-over window will do through uebernahme(), runs the menu entry through
// ausfuehren(), then compares the files on disk and the list with the bytes saved beforehand.
class Sicherung : public zk::test::Fixture {
protected:
    void SetUp() override {
        projekt = path(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = projekt;
        // This flag and the registry value below together switch the safeguard on; with either one
        // missing no copy is made, as the last test checks.
        zk::currentProject().gDokuSysAktiv = true;
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
        // Three headers fill records 6 to 8, so a list opened on this file has 8 as its last
        // record.
        QuotesTest::KopfDateiSchreiben(datei(), 1, {"0001", "0002", "0003"});
        registry_->add(ListenDruckAustausch::kUebernahme, [] { return std::make_unique<QObject>(); });
        vorher = zk::test::ReadFile(datei());
    }
    QString datei() const { return projekt + QStringLiteral(".Z5A"); }
    QString kopie() const { return projekt + QStringLiteral(".Z5ACopy"); }
    // The take-over window, inserting `nummern` into the quote file.
    void uebernahme(const QStringList& nummern) {
        // The handler runs while the window is open, that is, between the copy and the check
        // afterwards. It has to be queued before ausfuehren().
        ui().expectWindow(ListenDruckAustausch::kUebernahme, [this, nummern](QObject& w) {
            EXPECT_EQ(w.property("pAktion").toInt(), 1);
            // The list has let go of its channels for the copy.
            if (freiErwartet) {
                EXPECT_FALSE(zk::storage::FileInUse(datei()));
            }
            // Read before the headers are appended, so it proves that the copy already existed
            // when the window opened and holds the old state.
            kopieWaehrenddessen = zk::test::ReadFile(kopie());
            // With no numbers this writes no header and sets the last record to the value it
            // already had, which stands for a window closed without a take-over.
            QuotesTest::KopfAnhaengen(datei(), 1, nummern);
            return 1;
        });
    }
    void ausfuehren(Attrappe& liste) {
        ListenDruckAustausch::Ausfuehren(Liste::Anbote, Menue::Datenaustausch, 8, liste,
                                         zk::quotes::MitAnbotsDiensten({}));
        // Fails the test if a queued window or message never came up, so a skipped take-over
        // cannot pass unnoticed.
        ui().verifyAllUsed();
    }

    zk::DialogRegistryScope registry_;
    QString projekt;
    QByteArray vorher;
    QByteArray kopieWaehrenddessen;
    bool freiErwartet = true;  // no other channel holds the quote file
};

TEST_F(Sicherung, ATakeOverThatWentThroughOrTookNothingKeepsTheFileAndTheCopyOfBefore) {
    const struct {
        QStringList neu;
        QStringList zeilen;
    } cases[] = {
        {{}, {"0001", "0002", "0003"}},  // the window closed without taking anything over
        {{"0004"}, {"0001", "0002", "0003", "0004"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zeilen.size());
        // Sets the last record back to 8, so both rounds start from the same three quotes. It must
        // come before the list is opened, because the list reads the last record on opening.
        QuotesTest::KopfDateiSchreiben(datei(), 1, {"0001", "0002", "0003"});
        vorher = zk::test::ReadFile(datei());
        Attrappe liste(projekt, 1);
        uebernahme(c.neu);
        ausfuehren(liste);
        EXPECT_TRUE(ui().shownMessages().empty());
        EXPECT_EQ(kopieWaehrenddessen, vorher);
        EXPECT_EQ(zk::test::ReadFile(kopie()), vorher);
        if (c.neu.isEmpty()) {
            EXPECT_EQ(zk::test::ReadFile(datei()), vorher);
        }
        EXPECT_EQ(liste.zeilen(), c.zeilen);
        // The newest quote ends up selected: row 3 when nothing was taken over, row 4 after
        // "0004".
        EXPECT_EQ(liste.SS().activeRow(), c.zeilen.size());
        EXPECT_TRUE(liste.SS().marked(int(c.zeilen.size())));
        // Positive channel numbers show that the list reopened both files after giving them up for
        // the copy.
        EXPECT_GT(liste.KopfKanal(), 0);
        EXPECT_GT(liste.FolgeKanal(), 0);
    }
}

TEST_F(Sicherung, ATakeOverStoppedHalfWayPutsTheQuoteFileBackAndSaysSo) {
    Attrappe liste(projekt, 1);
    // "0004" goes to record 9 complete, the header without a number to record 10. Putting the file
    // back removes both, so the complete quote is lost too and the last record is 8 again.
    uebernahme({"0004", ""});
    ui().expectMessage(QStringLiteral("Fehler\nAnbot(e) konnten nicht übernommen werden!"));
    ausfuehren(liste);
    // Stops here when no message came, since back() on an empty list is undefined.
    ASSERT_FALSE(ui().shownMessages().empty());
    const zk::MessageRequest& m = ui().shownMessages().back();
    EXPECT_EQ(m.text, QStringLiteral("Fehler\nAnbot(e) konnten nicht übernommen werden!"));
    EXPECT_EQ(m.title, QStringLiteral("Achtung"));
    EXPECT_EQ(m.style, zk::MsgStyle::vbCritical);
    EXPECT_EQ(zk::test::ReadFile(datei()), vorher);
    EXPECT_EQ(liste.zeilen(), (QStringList{"0001", "0002", "0003"}));
    EXPECT_EQ(liste.KopfLetzter(), 8);
    EXPECT_TRUE(liste.SS().marked(3));
}

TEST_F(Sicherung, AFailedCopyStopsTheTakeOverBeforeItsWindow) {
    // An older copy from an earlier run must never stand in for this one.
    ASSERT_TRUE(QDir().mkpath(kopie()));
    // A directory with a file in it occupies the copy's path, so neither deleting a file nor
    // removing an empty directory makes room for the copy.
    zk::test::WriteFile(kopie() + QStringLiteral("/alt"), QByteArray("alt"));
    Attrappe liste(projekt, 1);
    ui().expectMessage(QStringLiteral("Die Übernahme wird nicht gestartet."));
    ausfuehren(liste);  // no take-over window: the answerer would fail on it
    const zk::MessageRequest& m = ui().shownMessages().back();
    EXPECT_TRUE(m.text.contains(kopie())) << m.text.toStdString();
    EXPECT_EQ(m.style, zk::MsgStyle::vbCritical);
    EXPECT_EQ(zk::test::ReadFile(datei()), vorher);
    // The list has its files again and works on.
    EXPECT_GT(liste.KopfKanal(), 0);
    EXPECT_GT(liste.FolgeKanal(), 0);
    EXPECT_EQ(liste.KopfLetzter(), 8);
    // The constructor resets this counter after its own load, so 0 means the rows were not loaded
    // again: the file had not changed.
    EXPECT_EQ(liste.geladen, 0);
}

TEST_F(Sicherung, APutBackRefusedWhileAnotherChannelHasTheFileIsReported) {
    // Another window of this program holds the quote file.
    QString pfad = datei();
    qint16 anderer = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 100, anderer, letzter, offen));
    // The second channel keeps the file in use even after the list has closed its own, so the
    // check in uebernahme() has to be left out.
    freiErwartet = false;
    {
        Attrappe liste(projekt, 1);
        uebernahme({""});
        ui().expectMessage(QStringLiteral("Anbot(e) konnten nicht übernommen werden!"));
        ausfuehren(liste);
        const zk::MessageRequest& m = ui().shownMessages().back();
        EXPECT_TRUE(m.text.contains(QStringLiteral("wurde nicht aus der Sicherungskopie ´") + kopie() +
                                    QStringLiteral("´ wiederhergestellt")))
            << m.text.toStdString();
        // The file stays as the take-over left it, and the list shows it so.
        EXPECT_EQ(liste.zeilen(), (QStringList{"0001", "0002", "0003", ""}));
        EXPECT_GT(liste.KopfKanal(), 0);
    }
    BIBModul01::DB_Close(anderer, offen);
    // Reads the file afresh once the list and the other channel are closed, so the result does not
    // rest on what the grid showed.
    EXPECT_EQ(QuotesTest::KopfNummern(datei(), 1), (QStringList{"0001", "0002", "0003", ""}));
}

TEST_F(Sicherung, OnlyTheCopyOfThisRunIsEverPutBack) {
    // A copy an earlier run left behind, with quotes the file no longer holds as such.
    const QString alt = path(QStringLiteral("Alt.Z5A"));
    QuotesTest::KopfDateiSchreiben(alt, 1, {"ALT1"});
    ASSERT_TRUE(QFile::copy(alt, kopie()));
    const QByteArray alteKopie = zk::test::ReadFile(kopie());
    // Leaves the file half-way through a take-over before the list opens it, a state that would
    // call for putting a copy back.
    QuotesTest::KopfAnhaengen(datei(), 1, {""});
    const QByteArray halb = zk::test::ReadFile(datei());
    Attrappe liste(projekt, 1);
    // Used directly because the menu entry would first make a copy of its own. This object has
    // made none, so the file lying at the copy's path must not count as its copy.
    UebernahmeSicherung sicherung(liste, true);
    EXPECT_EQ(sicherung.UebernahmeSichern(3), Ergebnis::Ohne);
    ui().expectMessage(QStringLiteral("Anbot(e) konnten nicht übernommen werden!"));
    EXPECT_EQ(sicherung.UebernahmeSichern(2), Ergebnis::NichtWiederhergestellt);
    ui().verifyAllUsed();
    EXPECT_EQ(zk::test::ReadFile(datei()), halb);
    // The older copy is neither put back nor overwritten.
    EXPECT_EQ(zk::test::ReadFile(kopie()), alteKopie);
}

TEST_F(Sicherung, OutsideTheMakerInternalModeWithCustomerDocumentsNothingIsCopiedOrPutBack) {
    const struct { bool intern, dokumente; } cases[] = {{false, true}, {true, false}, {false, false}};
    for (const auto& c : cases) {
        // Traces the rounds as 1, 2 and 0, so a failure tells which of the two switches was on.
        SCOPED_TRACE(c.intern * 2 + c.dokumente);
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"),
                                 c.intern ? QStringLiteral("VLW-INTERN") : QString());
        zk::currentProject().gDokuSysAktiv = c.dokumente;
        QuotesTest::KopfDateiSchreiben(datei(), 1, {"0001", "0002", "0003"});
        Attrappe liste(projekt, 1);
        const qint16 kanal = liste.KopfKanal();
        // Has its own handler because uebernahme() expects the list to have released the file,
        // while here it must still hold it.
        ui().expectWindow(ListenDruckAustausch::kUebernahme, [this](QObject&) {
            EXPECT_TRUE(zk::storage::FileInUse(datei()));  // the list kept its channels
            QuotesTest::KopfAnhaengen(datei(), 1, {""});
            return 1;
        });
        ausfuehren(liste);
        // The same channel number as before the run: the list was not made to close and reopen its
        // file.
        EXPECT_EQ(liste.KopfKanal(), kanal);
        EXPECT_FALSE(QFile::exists(kopie()));
        // The header without a number stays in record 9, since without a copy there is nothing to
        // go back to.
        EXPECT_EQ(liste.zeilen(), (QStringList{"0001", "0002", "0003", ""}));
    }
}

}  // namespace UebernahmeSicherungTestDetail

// The appointment list window: its rows and menus, the refresh after the
// appointment window, the delete of the visible marked rows, the hand-over
// ended by a cancel, its files and the address editor closed however it goes.
#include <QApplication>
#include <QDir>
#include <QMenu>

#include <gtest/gtest.h>

#include "appointments/ui/Zk4TerminListeFrm.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/ui/tests/ListenFensterFixture.h"
#include "grid/core/GridModel.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4TerminListeFrmTestDetail {

// A stand-in address editor: counts its unloads.
class AdressAttrappe : public QObject {
    Q_OBJECT
public:
    // Invokable, because the editor is known only as a QObject and its methods are called by name.
    Q_INVOKABLE void Form_Open() { geoeffnet = true; }
    // Counts through a pointer into the test, as the object itself is gone by the time the count
    // is checked.
    Q_INVOKABLE void Form_Unload() { ++*entladen; }
    bool geoeffnet = false;
    // Must be set before the first unload; the factory in the test does so right after making the
    // object.
    int* entladen = nullptr;
};

// Three appointments by the same person stand in each test's project. The helpers write straight
// into the file, past any open list, so a change shows in the grid only once the list reads the
// record again.
class Zk4TerminListeFrmTest : public zk::test::ListenFensterFixture {
protected:
    void SetUp() override {
        ProjektSetzen();
        // They get the records 6, 7 and 8, numbers that several tests use directly.
        for (const char* nr : {"T0001", "T0002", "T0003"}) einfuegen(QString::fromLatin1(nr));
    }
    qint32 einfuegen(const QString& nummer, const QString& erlediger = QStringLiteral("Maier")) {
        return KopfEinfuegen<GLTyp::TerminKopf>(".Z5T", 105, nummer, [&erlediger](GLTyp::TerminKopf& t) {
            t.KdNr = QStringLiteral("HUBER");
            t.TErl = erlediger;
        });
    }
    // Takes the record number, not the appointment number or the row.
    void erledigerSetzen(qint32 satz, const QString& wer) {
        KopfAendern<GLTyp::TerminKopf>(".Z5T", satz, [&wer](GLTyp::TerminKopf& t) { t.TErl = wer; });
    }
};

TEST_F(Zk4TerminListeFrmTest, RowsMenusAndTheHiddenColumn) {
    Zk4TerminListeFrm liste;
    EXPECT_EQ(liste.windowTitle(), QStringLiteral("Termine"));
    EXPECT_EQ(reihen(liste), (QStringList{"T0001", "T0002", "T0003"}));
    EXPECT_EQ(liste.SS().activeRow(), 3) << "the last row active";
    EXPECT_TRUE(liste.SS().colHidden(11));
    EXPECT_EQ(liste.SS().text(9, 1), QString());
    EXPECT_EQ(texte(*liste.menBearbeiten),
              (QStringList{"Termin &anlegen    Alt+Einfg", "Termin &kopieren", "Termin &löschen    Alt+Entf",
                           "-", "Terminkopfdaten"}));
    EXPECT_EQ(texte(*liste.menDatenaustausch), QStringList{QStringLiteral("Übergabe an Kundendokumente")});
    EXPECT_FALSE(liste.menBA[4]->isEnabled()) << "no appointment window registered";
    const auto kopf = fensterPlatzhalter<zk::fenster::TerminKopf>(QStringLiteral("Zk4TerminKopfFrm"));
    // A second list, made after the window was registered, to compare with the first one.
    Zk4TerminListeFrm mit;
    EXPECT_TRUE(mit.menBA[4]->isEnabled());
}

TEST_F(Zk4TerminListeFrmTest, TheListRefreshesWhenTheAppointmentWindowCloses) {
    const auto kopf = fensterPlatzhalter<zk::fenster::TerminKopf>(QStringLiteral("Zk4TerminKopfFrm"));
    Zk4TerminListeFrm liste;
    liste.show();
    liste.ZeileAktivieren(1);
    EXPECT_TRUE(liste.TasteAusfuehren(Qt::Key_Return));
    ASSERT_TRUE(fenster);
    // The window is given the record, not the row: row 1 is record 6.
    EXPECT_EQ(fenster->property("pCurrSaNr").toInt(), 6);
    EXPECT_FALSE(liste.isVisible()) << "hidden while the appointment window is open";
    // The same count: the active row alone.
    erledigerSetzen(6, QStringLiteral("Koller"));
    // Two records change, but only record 6 belongs to the active row. Row 3 must go on showing
    // "Maier" although the file already says "Nicht", which proves that a single row was read.
    erledigerSetzen(8, QStringLiteral("Nicht"));
    // Deleting the placeholder stands for the user closing the appointment window.
    delete fenster.data();
    liste.show();
    // Called by hand in place of the activation that the main window would bring.
    liste.Aktiviert();
    EXPECT_EQ(liste.SS().text(10, 1).trimmed(), QStringLiteral("Koller"));
    EXPECT_EQ(liste.SS().text(10, 3).trimmed(), QStringLiteral("Maier"));
    // Another count: every row.
    liste.menBA_Click(4);
    // Four records instead of three: the list notices the new count. T0000 sorts to the front, so
    // T0003 moves to row 4, where its "Nicht" now appears.
    einfuegen(QStringLiteral("T0000"));
    delete fenster.data();
    liste.show();
    liste.Aktiviert();
    EXPECT_EQ(reihen(liste), (QStringList{"T0000", "T0001", "T0002", "T0003"}));
    EXPECT_EQ(liste.SS().text(10, 4).trimmed(), QStringLiteral("Nicht"));
}

// A caption click sorts descending first, then the order alternates for
// every column alike; the commands still act on the active row's number.
TEST_F(Zk4TerminListeFrmTest, CaptionClicksShareOneOrderAndCommandsFollowTheNumber) {
    // With T0003 left at "Maier", column 10 holds Bauer, Zach and Maier for T0001 to T0003, an
    // order that differs from that of the numbers.
    erledigerSetzen(6, QStringLiteral("Bauer"));
    erledigerSetzen(7, QStringLiteral("Zach"));
    const auto kopf = fensterPlatzhalter<zk::fenster::TerminKopf>(QStringLiteral("Zk4TerminKopfFrm"));
    Zk4TerminListeFrm liste;
    liste.SpaltenkopfSortieren(1);
    EXPECT_EQ(reihen(liste), (QStringList{"T0003", "T0002", "T0001"}));
    // The click before was descending, so this one ascends although the column is new: Bauer,
    // Maier, Zach, that is T0001, T0003, T0002.
    liste.SpaltenkopfSortieren(10);
    EXPECT_EQ(reihen(liste), (QStringList{"T0001", "T0003", "T0002"})) << "ascending: the order is shared";
    liste.SpaltenkopfSortieren(10);
    EXPECT_EQ(reihen(liste), (QStringList{"T0002", "T0003", "T0001"}));
    liste.ZeileAktivieren(1);
    liste.menBA_Click(4);
    ASSERT_TRUE(fenster);
    // Row 1 now shows T0002, which is record 7. Counting from the row as in the unsorted list
    // would give record 6 and open the wrong appointment.
    EXPECT_EQ(fenster->property("pCurrSaNr").toInt(), 7) << "T0002's record";
    delete fenster.data();
}

TEST_F(Zk4TerminListeFrmTest, DeletingMarkedRowsLeavesTheHiddenOnes) {
    Zk4TerminListeFrm liste;
    for (int r = 1; r <= 3; ++r) liste.SS().setMarked(r, true);
    // The row stays marked while hidden, so only its being hidden can keep it from the delete.
    liste.SS().setRowHidden(2, true);
    // The answer must be ready before the key is sent, as the question comes up while the key is
    // handled.
    ui().expectMessage(QStringLiteral("Wollen Sie die markierten Aufträge wirklich löschen?"),
                       zk::MsgAnswer::vbYes);
    EXPECT_TRUE(liste.TasteAusfuehren(Qt::ALT | Qt::Key_Delete));
    ui().verifyAllUsed();
    EXPECT_EQ(reihen(liste), QStringList{QStringLiteral("T0002")}) << "the hidden marked row stays";
}

TEST_F(Zk4TerminListeFrmTest, ACancelAtTheFirstHandOverEndsTheRun) {
    Zk4TerminListeFrm liste;
    for (int r = 1; r <= 3; ++r) liste.SS().setMarked(r, true);
    int gefragt = 0;
    // Takes the place of the file chooser and answers like a cancel, counting how often it is
    // asked.
    liste.Dialoge.formular = [&gefragt]() -> std::optional<QString> {
        ++gefragt;
        return std::nullopt;
    };
    // Would always agree, so the run can end only through the missing template.
    liste.Dialoge.ausgabe = [](zk::appointments::DruckWahl&, bool) { return true; };
    liste.menDatAust_Click(0);
    // Three rows are marked; a run that went on after the cancel would have asked three times.
    EXPECT_EQ(gefragt, 1) << "asked once, then the run ended";
    // The stage is back at 0 even though the loop was left early.
    EXPECT_EQ(liste.UebergabeStatus, 0);
}

// "&Drucken" on a fresh installation whose folders hold no form says what is
// needed and where it goes, instead of a chooser over an empty folder; with
// the form the program ships in its folder the chooser opens there.
TEST_F(Zk4TerminListeFrmTest, APrintWithoutAnyFormSaysWhatIsNeeded) {
    const QString kopf = path(QStringLiteral("Kopf")), programm = path(QStringLiteral("Programm"));
    // Both folders exist but are empty, so the message comes from the missing form and not from a
    // missing folder.
    ASSERT_TRUE(QDir().mkpath(kopf) && QDir().mkpath(programm));
    zk::folderSettings().glZk4DrckKopfPfad = kopf;
    zk::folderSettings().glExePf = programm;
    Zk4TerminListeFrm liste;
    liste.SS().setMarked(1, true);
    // The header folder is set, so its path closes the message in place of the substitute text.
    ui().expectMessage(
        QStringLiteral("Legen Sie das Druckformular der Firma in den Ordner der Druckköpfe: ") + kopf);
    liste.menDr->trigger();
    ui().verifyAllUsed();
    // A form in the program folder alone is enough: the second print brings the chooser instead of
    // the message.
    zk::test::WriteFile(programm + QStringLiteral("/Termin.AFT"), "{\\rtf1 <NR>}");
    // The chooser is cancelled, so the test ends without a print.
    ui().expectFile(std::nullopt, QStringLiteral("AFT"));
    liste.menDr->trigger();
}

TEST_F(Zk4TerminListeFrmTest, ClosingGivesBackItsFilesAndTheAddressEditorInEveryCase) {
    int entladen = 0;
    zk::DialogRegistry::current().add(QStringLiteral("ADRBearbeitenFrm"), [&entladen] {
        auto a = std::make_unique<AdressAttrappe>();
        a->entladen = &entladen;
        return a;
    });
    qint16 kopf = 0, folge = 0;
    {
        auto liste = std::make_unique<Zk4TerminListeFrm>();
        // The channel numbers are kept outside the block, to ask about them once the list is gone.
        kopf = liste->KopfKanal();
        folge = liste->FolgeKanal();
        ASSERT_GT(kopf, 0);
        liste->ZeileAktivieren(1);
        // Goes through the toolbar key, so the editor is opened by the real command.
        emit liste->ToBa1->itemClicked(QStringLiteral("ID_ADR"));
        // Hidden first, so that the close finds a list that is not active; its files must go back
        // in that case too.
        liste->hide();
        EXPECT_FALSE(liste->istAktiv());
        liste->close();
    }
    EXPECT_FALSE(zk::storage::ChannelTable::current().isOpen(kopf));
    EXPECT_FALSE(zk::storage::ChannelTable::current().isOpen(folge));
    // Exactly one unload, although the list is first closed and then destroyed.
    EXPECT_EQ(entladen, 1) << "the address editor goes with the list";
}

}  // namespace Zk4TerminListeFrmTestDetail

#include "Zk4TerminListeFrmTest.moc"

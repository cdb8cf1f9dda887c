// The delivery-note list window: its menus and the entries that wait for
// their windows, the open-notes filter, the title sort kept across closing
// and opening, the refresh after the header window, and its files closed
// however it goes.
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "deliverynotes/core/Zk4LiefListeLogik.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "documents/ui/tests/ListenFensterFixture.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4LiefListeFrmTestDetail {

// Three notes stand ready in each test: 0001 and 0003 open, 0002 invoiced as R-1. Their dates
// differ from the number order (by date it is 0002, 0001, 0003), so a title click that sorted
// nothing would be noticed.
class Zk4LiefListeFrmTest : public zk::test::ListenFensterFixture {
protected:
    void SetUp() override {
        // Must come before the inserts, which name their file by the ending alone.
        ProjektSetzen();
        for (const auto& [nr, datum, reNr] :
             {std::tuple{"0001", 15000, ""}, std::tuple{"0002", 14000, "R-1"}, std::tuple{"0003", 16000, ""}})
            einfuegen(QString::fromLatin1(nr), datum, QString::fromLatin1(reNr));
    }
    // The record goes in by its number, not at the end. The tests below find 0001 to 0003 in
    // records 6 to 8, and a 0000 added later takes record 6 and moves the others up by one.
    qint32 einfuegen(const QString& nummer, qint32 datum = 0, const QString& reNr = {}) {
        return KopfEinfuegen<GLTyp::LieferscheinKopf>(".Z5L", 104, nummer,
                                                      [datum, &reNr](GLTyp::LieferscheinKopf& k) {
                                                          k.Dat = datum;
                                                          k.ReNr = reNr;
                                                          k.EKdNr = QStringLiteral("HUBER");
                                                      });
    }
    // Writes past the window straight into the file, as another desk would. The parameter satz is
    // the record number, not the grid row: 0001 is record 6 but stands in row 1.
    void bauleiterSetzen(qint32 satz, const QString& bearb) {
        KopfAendern<GLTyp::LieferscheinKopf>(".Z5L", satz,
                                             [&bearb](GLTyp::LieferscheinKopf& k) { k.Bearb = bearb; });
    }
};

// Three lists are built one after the other, since the menus depend on what is in place
// beforehand: the font for the long texts and the windows that are registered.
TEST_F(Zk4LiefListeFrmTest, MenusAndTheEntriesThatWaitForTheirWindows) {
    const QStringList bearbeiten{"Lieferschein &anlegen    Alt+Einfg",
                                 "Lieferschein &kopieren",
                                 "Lieferschein &löschen     Alt+Entf",
                                 "-",
                                 "Lieferscheinko&pfdaten",
                                 "&Lieferschein",
                                 "-",
                                 "Anbot kopieren",
                                 "&Rechnung(en) generieren"};
    {
        // With a font for the long texts the entry that sets it follows.
        Zk4LiefListeFrm mitSchrift;
        const QStringList t = texte(*mitSchrift.menBearbeiten);
        ASSERT_FALSE(zk::printSettings().glPPLTxtFont.isEmpty());
        // Nine fixed entries, a separator and the font entry make 11. It is an ASSERT because t[9]
        // and t[10] are read below.
        ASSERT_EQ(t.size(), 11);
        EXPECT_EQ(t.mid(0, 9), bearbeiten);
        EXPECT_EQ(t[9], QStringLiteral("-"));
        EXPECT_TRUE(t[10].startsWith(QStringLiteral("Schriftart der Langtexte auf ´")))
            << t[10].toStdString();
    }
    // Cleared before the next list is constructed, which must then end its menu after the nine
    // fixed entries without a trailing separator.
    zk::printSettings().glPPLTxtFont.clear();
    Zk4LiefListeFrm liste;
    EXPECT_EQ(liste.windowTitle(), QStringLiteral("Lieferscheine"));
    EXPECT_EQ(texte(*liste.menBearbeiten), bearbeiten);
    EXPECT_EQ(texte(*liste.menDatenaustausch),
              (QStringList{"Lieferscheine &exportieren...", "Lieferscheine &importieren..."}));
    EXPECT_EQ(texte(*liste.menTabelle).last(), QStringLiteral("&nur offene Lieferscheine anzeigen"));
    EXPECT_EQ(liste.menBA[1]->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(liste.menDr[0]->shortcut(), QKeySequence(Qt::Key_F8));
    // The indexes count the separators at 3 and 6 as well: 4 is the header data, 5 the note
    // itself, 7 the copy from an offer and 8 the invoices.
    for (QAction* a : {liste.menBA[4], liste.menBA[5], liste.menBA[7], liste.menBA[8], liste.menDaImpExp[0],
                       liste.menDaImpExp[1], liste.menDr[0]})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << ": its window is not there";
    for (const char* k : {"Zk4ReAnbotCopyFrm", "Zk4LiefToRechFrm", "Zk4LiefExpImpFrm", "Zk4AnReDruckenFrm"})
        platzhalter(QString::fromLatin1(k));
    // Both results are kept in named variables so that they are still alive when the list below is
    // built and checked.
    const auto kopf = fensterPlatzhalter<zk::fenster::LieferKopf>(QStringLiteral("Zk4LiefKopfFrm"));
    const auto zeilen = fensterPlatzhalter<zk::fenster::LieferZeilen>(QStringLiteral("Zk4LiefErfFrm"));
    // The enabled entries are checked on a list built after the registrations; the earlier one is
    // not asked again.
    Zk4LiefListeFrm mit;
    for (QAction* a : {mit.menBA[4], mit.menBA[5], mit.menBA[7], mit.menBA[8], mit.menDaImpExp[0],
                       mit.menDaImpExp[1], mit.menDr[0]})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(Zk4LiefListeFrmTest, TheFilterShowsOpenNotesUntilSwitchedOff) {
    Zk4LiefListeFrm liste;
    // The filter hides rows and does not remove them: all three stay in the grid while two are
    // visible. The second argument of reihen picks the visible rows only.
    ASSERT_EQ(liste.SS().maxRows(), 3);
    EXPECT_EQ(reihen(liste, true), (QStringList{"0001", "0003"}));
    EXPECT_TRUE(liste.menFilter->isChecked());
    EXPECT_EQ(liste.SS().activeRow(), 3) << "the last row active";
    EXPECT_EQ(liste.SS().markedRows(), std::vector<int>{3});
    liste.menFilter->trigger();
    EXPECT_FALSE(liste.menFilter->isChecked());
    EXPECT_EQ(reihen(liste, true), (QStringList{"0001", "0002", "0003"}));
    // On again with the invoiced note active: the top row shown becomes active.
    liste.ZeileAktivieren(2);
    // Row 2 is 0002, the one note with an invoice number, and the filter now hides it. If the
    // active row stayed there, the next command would act on a note the user cannot see.
    liste.menFilter->trigger();
    EXPECT_FALSE(liste.SS().rowHidden(liste.SS().activeRow()));
    EXPECT_EQ(liste.SS().activeRow(), 1);
}

// The order chosen by title clicks is stored and taken up by the next window, so the first list
// lives in a block of its own and is gone before the second is built.
TEST_F(Zk4LiefListeFrmTest, TheTitleSortOutlivesTheWindow) {
    {
        Zk4LiefListeFrm liste;
        liste.show();
        QApplication::setActiveWindow(&liste);
        EXPECT_EQ(reihen(liste, false), (QStringList{"0001", "0002", "0003"})) << "number order at first";
        // By date the notes are 16000 (0003), 15000 (0001) and 14000 (0002). The second click on
        // the same column reverses this.
        liste.TitelKlick(Zk4LiefListeLogik::kSpalteDatum);
        EXPECT_EQ(reihen(liste, false), (QStringList{"0003", "0001", "0002"})) << "descending first";
        liste.TitelKlick(Zk4LiefListeLogik::kSpalteDatum);
        EXPECT_EQ(reihen(liste, false), (QStringList{"0002", "0001", "0003"}));
        liste.close();
    }
    // Read from the store while no list exists. Two clicks on the date column leave folge at 2,
    // which stands for ascending.
    const Zk4LiefListeLogik::Sortierung s = Zk4LiefListeLogik::SortierungLesen();
    EXPECT_EQ(s.spalte, Zk4LiefListeLogik::kSpalteDatum);
    EXPECT_EQ(s.folge, 2);
    Zk4LiefListeFrm wieder;
    EXPECT_EQ(reihen(wieder, false), (QStringList{"0002", "0001", "0003"})) << "the order of the last click";
    // Filter and sort work together: 0002 comes first by date but is invoiced, so 0001 and 0003
    // remain in date order.
    EXPECT_EQ(reihen(wieder, true), (QStringList{"0001", "0003"}));
    wieder.TitelKlick(Zk4LiefListeLogik::kSpalteDatum);
    EXPECT_EQ(reihen(wieder, false), (QStringList{"0003", "0001", "0002"}));
}

// Shift+F9 opens the header window, F9 and Enter the line editor, each on
// the active row's note; the list hides meanwhile.
TEST_F(Zk4LiefListeFrmTest, EachKeyOpensItsWindowOnTheActiveNote) {
    // Declared ahead of the two registrations because their factories append to it by reference
    // and must not outlive it.
    QStringList geoeffnet;
    const auto merken = [this, &geoeffnet](const QString& name) {
        // The name is captured by value, since this inner function runs long after merken has
        // returned and its parameter is gone.
        return [this, &geoeffnet, name](const zk::DokumentAufruf& a) {
            geoeffnet << name;
            fenster = zk::test::PlatzhalterZeigen(name, a);
            return fenster.data();
        };
    };
    const zk::test::FensterPlatzhalter<zk::fenster::LieferKopf> kopf(merken(QStringLiteral("Kopf")));
    const zk::test::FensterPlatzhalter<zk::fenster::LieferZeilen> zeilen(merken(QStringLiteral("Zeilen")));
    Zk4LiefListeFrm liste;
    liste.show();
    liste.ZeileAktivieren(3);
    for (const auto& [taste, name] : {std::pair{QKeyCombination(Qt::SHIFT, Qt::Key_F9), "Kopf"},
                                      std::pair{QKeyCombination(Qt::Key_F9), "Zeilen"},
                                      std::pair{QKeyCombination(Qt::Key_Return), "Zeilen"}}) {
        SCOPED_TRACE(name);
        // Emptied for each key, so that the comparison below also fails if one key opens two
        // windows.
        geoeffnet.clear();
        EXPECT_TRUE(liste.TasteAusfuehren(taste));
        ASSERT_EQ(geoeffnet, QStringList{QString::fromLatin1(name)});
        ASSERT_TRUE(fenster);
        // The first note is in record 6, so 0003, the third, is in record 8. The record number is
        // passed along with the note number.
        EXPECT_EQ(fenster->property("pCurrSaNr").toInt(), 8);
        EXPECT_EQ(fenster->property("pNummer").toString().trimmed(), QStringLiteral("0003"));
        EXPECT_EQ(fenster->property("pBackForm").value<QWidget*>(), &liste);
        EXPECT_FALSE(liste.isVisible());
        delete fenster.data();
        // Shown again so that the visibility check of the next pass proves that its own key hid
        // the list.
        liste.show();
    }
}

// One list goes through three rounds, each with the header window of 0001 open: first only field
// contents change, then the number of notes, and last the note itself disappears. The rounds build
// on each other, so their order matters.
TEST_F(Zk4LiefListeFrmTest, TheListRefreshesWhenTheHeaderWindowCloses) {
    const auto kopf = fensterPlatzhalter<zk::fenster::LieferKopf>(QStringLiteral("Zk4LiefKopfFrm"));
    Zk4LiefListeFrm liste;
    liste.show();
    // The header window of "0001": the list hidden meanwhile.
    liste.ZeileAktivieren(1);
    liste.menBA_Click(4);
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->property("pCurrSaNr").toInt(), 6);
    EXPECT_EQ(fenster->property("pNummer").toString().trimmed(), QStringLiteral("0001"))
        << "the window finds its note by number should it move before the first read";
    EXPECT_FALSE(liste.isVisible());
    // The flag is set once the header window is open and is cleared when the list has refreshed
    // itself.
    EXPECT_TRUE(liste.logik().listeAktualisieren());
    // The same count: the active row alone shows what was saved.
    bauleiterSetzen(6, QStringLiteral("Koller"));
    // Record 8 is 0003, which is not the active row. Its change must stay unseen in this round,
    // which shows that just one row was read again.
    bauleiterSetzen(8, QStringLiteral("Nicht"));
    delete fenster.data();
    liste.show();
    liste.Aktiviert();
    EXPECT_EQ(liste.SS().text(4, 1).trimmed(), QStringLiteral("Koller"));
    EXPECT_TRUE(liste.SS().text(4, 3).trimmed().isEmpty()) << "the other rows stay as loaded";
    EXPECT_FALSE(liste.logik().listeAktualisieren());

    // Another desk added an invoiced note meanwhile: every row again, the filter applied.
    liste.menBA_Click(4);
    // 0000 sorts to the front, so 0001 moves from row 1 to row 2 and from record 6 to record 7.
    // With its invoice number the new note is hidden by the filter.
    einfuegen(QStringLiteral("0000"), 1, QStringLiteral("R-9"));
    delete fenster.data();
    liste.show();
    liste.Aktiviert();
    EXPECT_EQ(reihen(liste, false), (QStringList{"0000", "0001", "0002", "0003"}));
    EXPECT_EQ(reihen(liste, true), (QStringList{"0001", "0003"}));
    // Asked through activeRow because the position has changed: the list stays on the note, not on
    // the row number.
    EXPECT_EQ(liste.SS().text(1, liste.SS().activeRow()).trimmed(), QStringLiteral("0001"));
    // Row 4 is now 0003. The name written in the first round appears only here, after the full
    // reload.
    EXPECT_EQ(liste.SS().text(4, 4).trimmed(), QStringLiteral("Nicht"));

    // The note of the active row deleted meanwhile: said, and the list loaded again.
    liste.menBA_Click(4);
    QString pfad = prefix + QStringLiteral(".Z5L");
    // Record 7 and no longer 6, because the 0000 inserted above pushed 0001 up by one.
    qint32 weg = 7;
    ASSERT_TRUE(BIBModul01::DB_Delete(pfad, weg));
    delete fenster.data();
    // Shown again, the list refreshes at once (an activation after it finds nothing to do).
    ui().expectMessage(QStringLiteral("Lieferschein ´0001´ nicht gefunden !"));
    liste.show();
    liste.Aktiviert();
    ui().verifyAllUsed();
    EXPECT_EQ(reihen(liste, false), (QStringList{"0000", "0002", "0003"}));
}

TEST_F(Zk4LiefListeFrmTest, TheFilesCloseAlsoWhenTheListIsNotTheActiveWindow) {
    // Kept outside the block, since the channel numbers are needed after the window has been
    // destroyed.
    qint16 kopf = 0, folge = 0;
    {
        auto liste = std::make_unique<Zk4LiefListeFrm>();
        kopf = liste->KopfKanal();
        folge = liste->FolgeKanal();
        ASSERT_GT(kopf, 0);
        ASSERT_TRUE(zk::storage::ChannelTable::current().isOpen(kopf));
        // Hidden behind a header window, as when the main window closes every window.
        liste->hide();
        // Makes sure that the case is really the one meant; with an active list the test would
        // take the ordinary way and prove nothing new.
        EXPECT_FALSE(liste->istAktiv());
        liste->close();
    }
    // By now close() has run and the window is destroyed. What counts is that neither channel is
    // left open after both.
    EXPECT_FALSE(zk::storage::ChannelTable::current().isOpen(kopf));
    EXPECT_FALSE(zk::storage::ChannelTable::current().isOpen(folge));
}

}  // namespace Zk4LiefListeFrmTestDetail

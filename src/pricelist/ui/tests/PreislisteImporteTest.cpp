// The three import windows as a user works them: both names through the
// chooser, Ok enabled only then, the options, the description question, and
// the target afterwards byte for byte what the import itself makes of the
// same files; Escape closes without touching anything.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "pricelist/core/tests/ImportTestSupport.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/PreislisteImporte.h"
#include "pricelist/ui/tests/PreislistenEditorAttrappe.h"

namespace {

namespace P = zk::pricelist;

// Drives the import dialogs through their own controls, with the answers of the file chooser and
// the message boxes queued in ui() before the click that uses them up. The three import tests then
// hand the same source to the logic class behind the dialog, with list "B" as target, and compare
// it with "A", so a difference points to what the dialog passed on. The refusal and Escape tests
// compare the target's bytes before and after instead. The project settings are global state, so a
// test that relies on them sets them before it builds a dialog.
class ImportFenster : public PlTest::ListeTest {
protected:
    // Gives the list name without extension, because a list is a pair of files: callers append
    // ".ZMP" or ".ZMF", and StandardListe and Paar take the bare name.
    QString ziel(const char* name) { return path(QString::fromLatin1(name)); }
    // Both names chosen through the chooser; Ok enabled only after the second.
    void waehlen(PreislisteImportFenster& f, const QString& quelle, const QString& zielListe) {
        // The answer has to be queued before the click, since click() runs the chooser at once and
        // returns only when it is done.
        ui().expectFile(quelle);
        f.CSCmd[0]->click();
        EXPECT_FALSE(f.Cmd[0]->isEnabled());
        ui().expectFile(std::nullopt);  // a cancelled chooser changes nothing
        f.CSCmd[1]->click();
        EXPECT_FALSE(f.Cmd[0]->isEnabled());
        // The chooser delivers the target with its extension, while zielListe comes without it.
        ui().expectFile(zielListe + QStringLiteral(".ZMP"));
        f.CSCmd[1]->click();
        EXPECT_TRUE(f.Cmd[0]->isEnabled());
        // L[1] shows the source; the tests below read it again to see whether the dialog kept its
        // entries.
        EXPECT_EQ(f.L[1]->text(), quelle);
    }
};

TEST_F(ImportFenster, CooperativeFileWithTheDescriptionQuestion) {
    // A data line has fixed columns: type "1", number 8, description 60, unit 2, price 10, 46
    // blanks and the date 10, together 137 characters. The price therefore starts at offset 71 and
    // the date at 127; a change to one width shifts everything behind it.
    const QByteArray zeile = "1" + QByteArray("1000").leftJustified(8) +
                             QByteArray("Kupferrohr neu").leftJustified(60) + "M " +
                             QByteArray("1250").rightJustified(10) + QByteArray(46, ' ') + "15.03.2026";
    zk::test::WriteFile(path(QStringLiteral("PREISE.DAT")),
                        "0ARGE 2.00 Baugenossenschaft Muster  Zk2       \r\n" + zeile + "\r\n");
    // Both lists start out the same, so after the two imports they can differ only through the way
    // the import was called.
    for (const char* n : {"A", "B"}) PlTest::StandardListe(ziel(n));
    frmZk4BGImp f;
    EXPECT_TRUE(
        f.L[4]->text().startsWith(QStringLiteral("Einlesen der Artikeldatei der Baugenossenschaft.")));
    waehlen(f, path(QStringLiteral("PREISE.DAT")), ziel("A"));
    // An existing price list is taken without the chooser asking first.
    EXPECT_FALSE(ui().askedFiles().back().confirmOverwrite);
    // Opt[1] is the dialog's counterpart of the true in the einlesen call further down; the two
    // must agree for A and B to come out equal.
    f.Opt[1]->setChecked(true);
    // Queued in the order in which they appear: first the question, answered with Yes, then the
    // report. Article 1000 is already in the standard list, hence one changed and none new.
    ui().expectMessage(QStringLiteral("Bezeichnung vom Datenträger übernehmen ?"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("0 Datensätze neu übernommen, 1 geändert, 0 übersprungen."));
    f.Cmd[0]->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // ASSERT, because front() and back() below need at least one message to exist.
    ASSERT_EQ(ui().shownMessages().size(), 2u);
    // The mask 0x70 cuts the icon out of the message style, so buttons and default button do not
    // enter into the comparison.
    EXPECT_EQ(ui().shownMessages().front().style & 0x70, zk::MsgStyle::vbQuestion) << "a question, no error";
    EXPECT_EQ(ui().shownMessages().back().style & 0x70, zk::MsgStyle::vbInformation);
    // L[5] shows the line as read: the type "1" directly followed by the number 1000.
    EXPECT_TRUE(f.L[5]->text().startsWith(QStringLiteral("11000")));

    Zk4BGImpLogik l;
    // The logic class asks through this callback instead of a message box; true stands for the Yes
    // given in the dialog.
    l.bezeichnungUebernehmen = [](const QString&, const QString&) { return true; };
    ASSERT_TRUE(
        l.einlesen({path(QStringLiteral("PREISE.DAT")), ziel("B") + QStringLiteral(".ZMP"), true}).ok);
    EXPECT_EQ(ImportTest::Paar(ziel("A")), ImportTest::Paar(ziel("B")));
    const QByteArray a = zk::test::ReadFile(ziel("A") + QStringLiteral(".ZMP"));
    // Record 1 of the .ZMP is the list's header, so skipping one record length lands on the first
    // article, 1000.
    const GLTyp::PLSatz s = GLTyp::PLSatz::fromBytes(a.mid(P::kZmpSatzLaenge, P::kZmpSatzLaenge));
    EXPECT_EQ(s.ArtBez.trimmed(), QStringLiteral("Kupferrohr neu"));
    // The price field has no decimal point, its last two digits are the decimals: "1250" is read
    // as 12.50.
    EXPECT_EQ(s.So, 12.5);
    EXPECT_EQ(s.RGr, 0);
}

// Into the price list that "Preisliste bearbeiten" holds open: the import
// names that window, keeps the dialog with both names, and changes nothing.
TEST_F(ImportFenster, CooperativeImportIntoTheListOfTheOpenEditorNamesTheWindow) {
    const QByteArray zeile = "1" + QByteArray("1000").leftJustified(8) +
                             QByteArray("Kupferrohr neu").leftJustified(60) + "M " +
                             QByteArray("1250").rightJustified(10) + QByteArray(46, ' ') + "15.03.2026";
    zk::test::WriteFile(path(QStringLiteral("PREISE.DAT")),
                        "0ARGE 2.00 Baugenossenschaft Muster  Zk2       \r\n" + zeile + "\r\n");
    PlTest::StandardListe(ziel("A"));
    // Kept from before the attempt, so that the refusal can be checked against every byte of the
    // file.
    const QByteArray vorher = zk::test::ReadFile(ziel("A") + QStringLiteral(".ZMP"));
    zk::currentProject().gPreisliste = ziel("A");
    PlTest::PreislistenEditorAttrappe editor;
    // The constructor only enters the window among the open ones; bearbeitet() returns
    // isVisible(), so it counts as editing only once shown.
    editor.show();
    frmZk4BGImp f;
    waehlen(f, path(QStringLiteral("PREISE.DAT")), ziel("A"));
    ui().expectMessage(
        QStringLiteral("Bitte schließen Sie zuerst das Fenster „Preisliste bearbeiten“: es hält die "
                       "Preisliste ´A´ zum Schreiben geöffnet"));
    f.Cmd[0]->click();
    // The dialog was not accepted and can be used again, which the second click below depends on.
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(ui().shownMessages().back().style & 0x70, zk::MsgStyle::vbInformation);
    EXPECT_EQ(f.L[1]->text(), path(QStringLiteral("PREISE.DAT")));
    EXPECT_EQ(zk::test::ReadFile(ziel("A") + QStringLiteral(".ZMP")), vorher);
    // With the editor closed the same Ok reads the file in.
    editor.hide();
    // The names are not chosen again: the second attempt runs with those the dialog kept from the
    // first.
    f.Opt[1]->setChecked(true);
    // Answered with No this time, so the import goes through without taking the description from
    // the file.
    ui().expectMessage(QStringLiteral("Bezeichnung vom Datenträger übernehmen ?"), zk::MsgAnswer::vbNo);
    // Only the beginning of the report is given here; the count of skipped records that follows it
    // is left open.
    ui().expectMessage(QStringLiteral("0 Datensätze neu übernommen, 1 geändert"));
    f.Cmd[0]->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

// A cooperative file that is refused (a line of another length): the
// window stays open with both names and its option, so that another file
// can be chosen; the target is untouched.
TEST_F(ImportFenster, ARefusedCooperativeFileKeepsTheWindowAndItsEntries) {
    zk::test::WriteFile(path(QStringLiteral("KAPUTT.DAT")),
                        "0ARGE 2.00 Baugenossenschaft Muster  Zk2       \r\n1kurz\r\n");
    PlTest::StandardListe(ziel("A"));
    const QByteArray vorher = zk::test::ReadFile(ziel("A") + QStringLiteral(".ZMP"));
    frmZk4BGImp f;
    // Shown explicitly, because isVisible() below would be false for a dialog that was never
    // shown, whatever the import did.
    f.show();
    waehlen(f, path(QStringLiteral("KAPUTT.DAT")), ziel("A"));
    f.Opt[1]->setChecked(true);
    ui().expectMessage(QStringLiteral("Zeile 2"));
    f.Cmd[0]->click();
    // Makes sure the refusal was really reported before the state of the window is looked at.
    ui().verifyAllUsed();
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.L[1]->text(), path(QStringLiteral("KAPUTT.DAT")));
    // L[3] shows the target as the chooser gave it, extension included.
    EXPECT_EQ(f.L[3]->text(), ziel("A") + QStringLiteral(".ZMP"));
    EXPECT_TRUE(f.Opt[1]->isChecked());
    EXPECT_TRUE(f.Cmd[0]->isEnabled());
    EXPECT_EQ(zk::test::ReadFile(ziel("A") + QStringLiteral(".ZMP")), vorher);
}

TEST_F(ImportFenster, BillOfQuantitiesWithLongTexts) {
    const QString lv = path(QStringLiteral("Bau.PLV"));
    // The long text is written first, because the number returned for it goes into the item line
    // as its last argument and ties the two files together. Its key is the item number padded to
    // 14 characters.
    const qint32 lt =
        ImportTest::Text(path(QStringLiteral("Bau.PLT")), 103, QStringLiteral("L"),
                         QStringLiteral("01.0010").leftJustified(14), QStringLiteral("Langtext"));
    // Each entry is a record number with its contents: the heading with the currency in record 2,
    // the single item in record 41.
    ImportTest::Satzdatei(lv,
                          {{2, ImportTest::LVKopf2(QStringLiteral("EUR"))},
                           {41, ImportTest::LVZeile("  ", QStringLiteral("01.0010"), QStringLiteral("Aushub"),
                                                    QStringLiteral("m3"), {1, 2, 3, 4}, lt)}});
    LVtoZk4PrLiFrm f;
    EXPECT_EQ(f.L[0]->text(), QStringLiteral("Name des Velmar Tavolin Leistungsverzeichnis"));
    // No standard list is created here: neither "A" nor "B" exists yet, and the import makes both.
    waehlen(f, lv, ziel("A"));
    // Unlike the cooperative import, this chooser asks before an existing list is taken as target.
    EXPECT_TRUE(ui().askedFiles().back().confirmOverwrite);
    // Corresponds to the true in the einlesen call below; with it the long texts are carried over
    // as well.
    f.Chk->setChecked(true);
    f.Cmd[0]->click();
    EXPECT_EQ(f.L[5]->text(), QStringLiteral("Aushub"));
    LVtoZk4PrLiLogik l;
    ASSERT_TRUE(l.einlesen({lv, ziel("B"), true}).ok);
    EXPECT_EQ(ImportTest::Paar(ziel("A")), ImportTest::Paar(ziel("B")));
    // Equal pairs alone would also result if both ways dropped the text. The .ZMF having grown
    // past 128 bytes shows that something was stored in it.
    EXPECT_GT(zk::test::ReadFile(ziel("A") + QStringLiteral(".ZMF")).size(), 128);
}

TEST_F(ImportFenster, MaterialListAtCostDeliveredToSite) {
    const QString basis = path(QStringLiteral("Material"));
    // Created without any records; the currency is written into it through the record functions in
    // the block below.
    ImportTest::Satzdatei(basis + QStringLiteral(".BML"), {});
    {
        QString p = basis + QStringLiteral(".BML");
        qint16 k = 0;
        qint32 l = 0;
        bool w = false;
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, k, l, w));
        EXPECT_TRUE(BIBModul01::DB_WriteByte(k, 1, 220, 71, 4, QStringLiteral("EUR")));
        // Closed before the dialog runs, with the same k and w that DB_Open filled in.
        BIBModul01::DB_Close(k, w);
    }
    ImportTest::Satzdatei(
        basis + QStringLiteral(".BMM"),
        {{2, ImportTest::Element(QStringLiteral("M-1"), QStringLiteral("Rohr"), 200, 1000, 5, 15, 500)}});
    for (const char* n : {"A", "B"}) PlTest::StandardListe(ziel(n));
    frmZk4MatTq4Imp f;
    waehlen(f, basis + QStringLiteral(".BMM"), ziel("A"));
    // Option index 2 is the same 2 that is passed to einlesen below.
    f.Opt[2]->setChecked(true);
    ui().expectMessage(QStringLiteral("1 Datensatz neu übernommen, 0 geändert, 0 übersprungen."));
    f.Cmd[0]->click();
    ASSERT_TRUE(Zk4MatTq4ImpLogik().einlesen({basis + QStringLiteral(".BMM"), ziel("B"), 2}).ok);
    EXPECT_EQ(ImportTest::Paar(ziel("A")), ImportTest::Paar(ziel("B")));
    const GLTyp::PLSatz s = GLTyp::PLSatz::fromBytes(
        zk::test::ReadFile(ziel("A") + QStringLiteral(".ZMP")).mid(P::kZmpSatzLaenge, P::kZmpSatzLaenge));
    // The stored price is 210 and not the 200 given to Element, so the chosen option, not the bare
    // price, determines what is written.
    EXPECT_DOUBLE_EQ(s.So, 210);
}

TEST_F(ImportFenster, EscapeClosesWithoutImporting) {
    PlTest::StandardListe(ziel("A"));
    const QByteArray vorher = ImportTest::Paar(ziel("A"));
    frmZk4MatTq4Imp f;
    // x.BMM is never created: choosing only enters the name, and the test ends before anything
    // would read it.
    ui().expectFile(path(QStringLiteral("x.BMM")));
    f.CSCmd[0]->click();
    ui().expectFile(ziel("A") + QStringLiteral(".ZMP"));
    f.CSCmd[1]->click();
    f.Opt[0]->setFocus();
    // The key goes to the dialog itself, although an option button was given the focus just
    // before.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(ImportTest::Paar(ziel("A")), vorher);
}

// The target chooser of each import starts in the folder of the current
// price list, and without one in the projects folder, never in the
// process's working folder.
TEST_F(ImportFenster, TheTargetChooserStartsInThePriceListsFolder) {
    // Both folders exist before any chooser opens, so each round has a real folder to start in and
    // a wrong choice between them shows.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("listen"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("projekte"))));
    zk::folderSettings().glPrjPf = path(QStringLiteral("projekte"));
    // A generic lambda, since the three dialogs are different types that share only the name
    // CSCmd. Cancelling is enough: the folder offered is recorded with the request, whatever the
    // answer.
    const auto zielOrdner = [this](auto& f) {
        ui().expectFile(std::nullopt);
        f.CSCmd[1]->click();
        ui().verifyAllUsed();
        return QDir(ui().askedFiles().back().folder).absolutePath();
    };
    // The first round has a current list "listen/Preise", so its folder "listen" is expected; the
    // second has none and falls back to "projekte".
    for (const QString& aktuell : {path(QStringLiteral("listen/Preise")), QString()}) {
        SCOPED_TRACE(aktuell.toStdString());
        // Set before the dialogs of the round are built, so that none of them sees the list of the
        // round before.
        zk::currentProject().gPreisliste = aktuell;
        const QString erwartet =
            path(aktuell.isEmpty() ? QStringLiteral("projekte") : QStringLiteral("listen"));
        LVtoZk4PrLiFrm lv;
        EXPECT_EQ(zielOrdner(lv), erwartet);
        frmZk4BGImp bg;
        EXPECT_EQ(zielOrdner(bg), erwartet);
        frmZk4MatTq4Imp mat;
        EXPECT_EQ(zielOrdner(mat), erwartet);
    }
}

}  // namespace

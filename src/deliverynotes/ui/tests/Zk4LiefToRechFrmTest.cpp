// The invoice generation and the data carrier as a user reaches them: from
// the delivery-note list, through the dialogs, the price bases and the
// questions, to the invoices, the marked notes and the carrier file.
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "deliverynotes/core/tests/LiefToRechTestSupport.h"
#include "deliverynotes/ui/Zk4LiefExpImpFrm.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "deliverynotes/ui/Zk4LiefToRechFrm.h"
#include "shell/core/ExternalPrograms.h"
#include "testsupport/OffeneDateien.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4LiefToRechFrmTestDetail {

// The desktop's mail command, written down instead of started.
class Mailprogramm : public zk::ExternalPrograms {
public:
    // Reports any program as found, so the export gets as far as the mail command even on a
    // machine that has none.
    QString findProgram(const QString& name) const override { return QStringLiteral("/usr/bin/") + name; }
    int startAndWait(const QString& program, const QStringList& arguments, int) override {
        // Each start becomes one string of program and arguments, so a test can count the starts
        // and search for parts of the command.
        aufrufe << program + u' ' + arguments.join(u' ');
        return 0;
    }
    QStringList aufrufe;
};

// Gives the tests real dialogs, three customers and three notes. 0001 and 0002 can be invoiced;
// 0003 already carries R-1 and shows that an invoiced note is left alone.
class Zk4LiefToRechFrmTest : public LiefToRechHilfe::Fixture {
protected:
    void SetUp() override {
        // The override replaces the base method, so the base must be called here, and first,
        // before the helpers below are used.
        LiefToRechHilfe::Fixture::SetUp();
        zk::DialogRegistry::current().add(QStringLiteral("Zk4LiefToRechFrm"),
                                          [] { return std::make_unique<Zk4LiefToRechFrm>(); });
        zk::DialogRegistry::current().add(QStringLiteral("Zk4LiefExpImpFrm"),
                                          [] { return std::make_unique<Zk4LiefExpImpFrm>(); });
        adresse({QStringLiteral("HUBER"), QStringLiteral("Huber Bau")});
        // The third value refers MAIER to ZENTRALE. The invoice for note 0002 is therefore made
        // out to ZENTRALE and keeps MAIER as LKdNr.
        adresse({QStringLiteral("MAIER"), QStringLiteral("Maier Haus"), QStringLiteral("ZENTRALE")});
        adresse({QStringLiteral("ZENTRALE"), QStringLiteral("Maier Zentrale")});
        preisAnbot({{QStringLiteral("A1"), 10}});
        note(QStringLiteral("0001"), QStringLiteral("HUBER"), 15000, {zeile({}, QStringLiteral("A1"), 2)});
        note(QStringLiteral("0002"), QStringLiteral("MAIER"), 15000, {zeile({}, QStringLiteral("A1"), 3)});
        note(QStringLiteral("0003"), QStringLiteral("HUBER"), 15000, {zeile({}, QStringLiteral("A1"), 1)},
             QStringLiteral("R-1"));
    }
    // Rows count from 1. Hidden rows are marked too, because the loop runs to maxRows without
    // asking the filter.
    static void alleMarkieren(Zk4LiefListeFrm& l) {
        for (int r = 1; r <= l.SS().maxRows(); ++r) l.SS().setMarked(r, true);
    }
    // Reads column 9 as the grid shows it, not the file, so it also proves that the list was
    // refreshed after the dialog.
    static QStringList rechnungsSpalte(Zk4LiefListeFrm& l) {
        QStringList s;
        for (int r = 1; r <= l.SS().maxRows(); ++r) s << l.SS().text(9, r).trimmed();
        return s;
    }
    // As a member it exists before SetUp adds the two dialogs and is destroyed after the test
    // body, so it encloses both registrations.
    zk::DialogRegistryScope dialogs_;
};

// Runs the same way twice on the same files, first through the price bases and then with group
// sums. The second pass relies on the first: the numbers go on from the invoices already written.
TEST_F(Zk4LiefToRechFrmTest, InvoicesFromTheMarkedNotesOfTheList) {
    for (const bool gruppen : {false, true}) {
        Zk4LiefListeFrm liste;
        liste.menFilter->trigger();  // every note shown
        alleMarkieren(liste);
        ASSERT_TRUE(liste.menBA[8]->isEnabled());
        ui().expectWindow(QStringLiteral("Zk4LiefToRechFrm"), [gruppen](QObject& o) {
            auto& d = static_cast<Zk4LiefToRechFrm&>(o);
            d.show();
            // The number offered is the next free one. The first pass writes 0001 and 0002, so the
            // second starts at 0003.
            EXPECT_EQ(d.Im->text(), gruppen ? QStringLiteral("0003") : QStringLiteral("0001"));
            QTest::mouseClick(d.Chk1[2], Qt::LeftButton);
            if (gruppen) {
                QTest::mouseClick(d.Opt[1], Qt::LeftButton);
                // The box was ticked just before; choosing the group sums must both clear and lock
                // it.
                EXPECT_FALSE(d.Chk1[2]->isEnabled());
                EXPECT_FALSE(d.Chk1[2]->isChecked());
            } else {
                QTest::mouseClick(d.Cmd1, Qt::LeftButton);
            }
            QTest::mouseClick(d.Cmd2[0], Qt::LeftButton);
            return 1;
        });
        // Expected only in the pass that clicks Cmd1. With group sums no price base is asked for,
        // and verifyAllUsed would report an expectation left over.
        if (!gruppen) ui().expectWindow(QStringLiteral("frmZk4PreisGrLa"), [](QObject&) { return 1; });
        ui().expectMessage(QStringLiteral("Rechnungsmatch"), zk::MsgAnswer::vbYes);
        liste.menBA_Click(8);
        ui().verifyAllUsed();
        if (!gruppen) {
            // Three notes were marked but two invoices result: 0003 is skipped and keeps R-1.
            EXPECT_EQ(rechnungsSpalte(liste), (QStringList{"0001", "0002", "R-1"}))
                << "the list shows the marks";
            const QList<Rechnung> r = rechnungen();
            ASSERT_EQ(r.size(), 2);
            EXPECT_EQ(r[1].kopf.KdNr.trimmed(), QStringLiteral("ZENTRALE"));
            EXPECT_EQ(r[1].kopf.LKdNr.trimmed(), QStringLiteral("MAIER"));
            EXPECT_TRUE(protokoll->zeilen().contains(
                QStringLiteral("Verrechnet mit Rechnung Nr. : 0002 Kunden Nr. : MAIER")));
            // Open the notes again for the group sums.
            for (const char* n : {"0001", "0002"}) {
                LieferscheinTest::Datei d(projekt + QStringLiteral(".Z5L"), 100);
                // The header is read afresh and only its invoice number emptied, so everything
                // else in the record is written back as it was. 0003 is not in the loop and stays
                // invoiced.
                GLTyp::LieferscheinKopf k = kopfVon(QString::fromLatin1(n));
                k.ReNr.clear();
                ASSERT_TRUE(
                    zk::storage::PutRecord(d.kanal, suchen(QString::fromLatin1(n)), k.toBytes()).ok());
            }
        } else {
            EXPECT_EQ(rechnungsSpalte(liste), (QStringList{"0003", "0004", "R-1"}));
            EXPECT_EQ(protokoll->dokumente.back().title, QStringLiteral("Summenübersicht"));
        }
    }
}

// Two ways out of the dialog, one per call of the menu entry. The expected windows are used up in
// the order given: first the cancel button, then Escape.
TEST_F(Zk4LiefToRechFrmTest, CancelAndEscapeChangeNothing) {
    Zk4LiefListeFrm liste;
    alleMarkieren(liste);
    // The contents of the invoice, note and follow-up files are compared byte for byte, so even a
    // change that is invisible in the list would be found.
    const QByteArray vorher = datei(".Z5R") + datei(".Z5L") + datei(".Z5F");
    ui().expectWindow(QStringLiteral("Zk4LiefToRechFrm"), [](QObject& o) {
        auto& d = static_cast<Zk4LiefToRechFrm&>(o);
        QTest::mouseClick(d.Cmd2[1], Qt::LeftButton);
        return 0;
    });
    ui().expectWindow(QStringLiteral("Zk4LiefToRechFrm"), [](QObject& o) {
        auto& d = static_cast<Zk4LiefToRechFrm&>(o);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        return 0;
    });
    liste.menBA_Click(8);
    liste.menBA_Click(8);
    ui().verifyAllUsed();
    EXPECT_EQ(datei(".Z5R") + datei(".Z5L") + datei(".Z5F"), vorher);
}

TEST_F(Zk4LiefToRechFrmTest, NotesGoToACarrierByMailAndComeIntoAnotherProject) {
    // Replaces the external programs for the whole test, so no mail program is started.
    zk::ProcessWide<zk::ExternalPrograms>::Scope<Mailprogramm> mail;
    const QString traeger = path(QStringLiteral("lief.XML"));
    {
        Zk4LiefListeFrm liste;
        liste.menFilter->trigger();
        alleMarkieren(liste);
        ui().expectWindow(QStringLiteral("Zk4LiefExpImpFrm"), [&](QObject& o) {
            auto& d = static_cast<Zk4LiefExpImpFrm&>(o);
            d.show();
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Lieferscheine exportieren"));
            // Without a file there is nothing to export to, so the button is locked until
            // CmdExpDatei has supplied a path.
            EXPECT_FALSE(d.Cmd[0]->isEnabled());
            // The answer must be waiting before the click, because the file is asked for while the
            // click is being handled.
            ui().expectFile(traeger);
            QTest::mouseClick(d.CmdExpDatei, Qt::LeftButton);
            EXPECT_EQ(d.L[1]->text(), traeger);
            QTest::mouseClick(d.Chk, Qt::LeftButton);
            d.Im->setText(QStringLiteral("buero@example.org"));
            ui().expectMessage(QStringLiteral("Er enthält 3 Lieferscheine: 0001, 0002, 0003"));
            QTest::mouseClick(d.Cmd[0], Qt::LeftButton);
            return 1;
        });
        liste.menDaImpExp_Click(0);
        ui().verifyAllUsed();
    }
    // The export starts the mail command exactly once. Address, file and subject are searched for
    // separately, so the test does not depend on the order of the arguments.
    ASSERT_EQ(mail->aufrufe.size(), 1);
    EXPECT_TRUE(mail->aufrufe[0].contains(QStringLiteral("buero@example.org")));
    EXPECT_TRUE(mail->aufrufe[0].contains(traeger));
    EXPECT_TRUE(mail->aufrufe[0].contains(QStringLiteral("Lieferscheinexport vom")));

    const QString ziel = path(QStringLiteral("Ziel"));
    // Both must be switched: the windows go by gProjekt, while the helpers of the fixture build
    // their file names from projekt.
    zk::currentProject().gProjekt = ziel;
    projekt = ziel;
    // The target begins without notes, so none of the three numbers exists there and the overwrite
    // box can stay as it is.
    zk::test::DateienAnlegen(ziel, {".Z5L", ".Z5F"});
    Zk4LiefListeFrm liste;
    liste.menFilter->trigger();
    ui().expectWindow(QStringLiteral("Zk4LiefExpImpFrm"), [&](QObject& o) {
        auto& d = static_cast<Zk4LiefExpImpFrm&>(o);
        d.show();
        EXPECT_EQ(d.Chk->text(),
                  QStringLiteral("Vorhandene Lieferscheine mit gleichen Nummern überschreiben"));
        // The same dialog serves the import: the box now has another meaning and the address field
        // is hidden, yet still filled.
        EXPECT_FALSE(d.Im->isVisible());
        EXPECT_EQ(d.Im->text(), QStringLiteral("buero@example.org")) << "the address was kept";
        ui().expectFile(traeger);
        QTest::mouseClick(d.CmdExpDatei, Qt::LeftButton);
        ui().expectMessage(
            QStringLiteral("´lief.XML´ wurde eingelesen: 3 Lieferscheine (0001, 0002, 0003)."));
        QTest::mouseClick(d.Cmd[0], Qt::LeftButton);
        return 1;
    });
    liste.menDaImpExp_Click(1);
    ui().verifyAllUsed();
    // Checked in the file first and then in the grid, so a failure tells whether the import or the
    // refresh of the list is at fault.
    EXPECT_EQ(nummern(), (QStringList{"0001", "0002", "0003"}));
    ASSERT_EQ(liste.SS().maxRows(), 3) << "the list shows the notes that came in";
    EXPECT_EQ(liste.SS().text(1, 3).trimmed(), QStringLiteral("0003"));
}

}  // namespace Zk4LiefToRechFrmTestDetail

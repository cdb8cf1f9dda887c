// The serial print asks for the tray of the first page in the program's
// input box: the digits typed there reach the printer, Cancel prints nothing.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "documents/core/DokumentDrucker.h"
#include "documents/ui/SerienDruckBefehle.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace SerienDruckBefehleTest {

// Swaps the real printer for one that writes what it is told into a list of strings. The print
// command gets its printer from Quelle and owns it, while the log stays in Quelle, so it can still
// be read once the printer is gone. The test marks one of two rows, plays the input box once per
// button and compares the log.
class Drucker : public zk::DokumentDrucker {
public:
    explicit Drucker(QStringList& log) : log_(log) {}
    std::optional<zk::DruckFehler> Zk4DruckStart(const modZk4_01::DruckAuswahl& dokumente, qint16 art, bool,
                                                 bool, bool) override {
        // The kind comes first, then the number: kind 1 with document A2 gives "1 A2". An empty
        // result means no print error.
        for (const QString& nr : dokumente.nummern) log_ << QStringLiteral("%1 %2").arg(art).arg(nr);
        return std::nullopt;
    }
    // Shares the log with the documents, so a comparison also checks that the tray is set before
    // the first one prints.
    void PaperBin(qint16 schacht) override { log_ << QStringLiteral("Schacht %1").arg(schacht); }
    void WartungRechnungenDrucken(bool) override {}
    void PPQuit() override {}
    std::optional<zk::DruckFehler> PrintOPListe_Mahnung(qint16, const modZk4_01::ListenZeilen&) override {
        return std::nullopt;
    }

private:
    QStringList& log_;
};

class Quelle : public zk::DokumentDruckerQuelle {
public:
    std::unique_ptr<zk::DokumentDrucker> Erzeugen() override { return std::make_unique<Drucker>(log); }
    QStringList log;
};

class SerienDruckBefehle : public zk::test::Fixture {
protected:
    zk::ProcessWide<zk::DokumentDruckerQuelle>::Scope<Quelle> quelle;
};

TEST_F(SerienDruckBefehle, TheTrayIsTypedInTheInputBoxAndCancelPrintsNothing) {
    zk::grid::GridModel grid;
    grid.setMaxCols(8);
    grid.setMaxRows(2);
    grid.setText(1, 1, QStringLiteral("A1"));
    grid.setText(1, 2, QStringLiteral("A2"));
    // Only the second row is marked, so A1 must not turn up in the log.
    grid.setMarked(2, true);
    // The index picks the button and the expected outcome: 0 confirms, 1 cancels.
    for (const int knopf : {0, 1}) {
        SCOPED_TRACE(knopf);
        // The source lives through both rounds; without this the cancelled round would still hold
        // the first round's entries.
        quelle->log.clear();
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [knopf](QObject& o) {
            auto& frm = static_cast<Tq4InputBoxFrm&>(o);
            frm.show();
            EXPECT_EQ(frm.L->text(), QStringLiteral("Schachtnummer für erste Seite"));
            EXPECT_TRUE(frm.Im->text().isEmpty());
            // The x is dropped, 2, 3, 4 and 5 fill the four places, and 6 and 7 no longer fit.
            QTest::keyClicks(frm.Im, QStringLiteral("2x34567"));
            EXPECT_EQ(frm.Im->text(), QStringLiteral("2345")) << "digits only, at most 4";
            QTest::mouseClick(frm.Cmd[knopf], Qt::LeftButton);
            // The window's result has to match the button clicked: 1 for confirmed, 0 for
            // cancelled.
            return knopf == 0 ? 1 : 0;
        });
        EXPECT_EQ(modZk4_01::MarkierteDruckenSchacht(1, grid), knopf == 0);
        EXPECT_EQ(quelle->log, (knopf == 0 ? QStringList{"Schacht 2345", "1 A2"} : QStringList{}));
    }
}

}  // namespace SerienDruckBefehleTest

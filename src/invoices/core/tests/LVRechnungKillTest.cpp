// A bill of quantities taken into a new invoice, killed: with the invoicing
// law on, the take-over of the bill into invoice 0001 is forked and killed
// just before each of its changes to the project's files in turn; then the
// user runs it again under the same number. Afterwards exactly one invoice
// stands, 0001, with the bill's rows: no blank invoice holds the number.
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "documents/core/LVUebernahme.h"
#include "documents/core/tests/LVTestSupport.h"
#include "grid/core/GridModel.h"
#include "invoices/core/tests/RechnungenTestSupport.h"
#include "testsupport/KilledRun.h"

namespace LVRechnungKillTestDetail {

using RechnungenTest::Liste;

// The user of a take-over: chooses the bill, answers the rest as the recording user.
class Bediener : public zk::test::RecordingInteraction {
public:
    explicit Bediener(QString datei) : datei_(std::move(datei)) {}
    std::optional<QString> chooseFile(const zk::FileRequest&) override { return datei_; }

private:
    QString datei_;
};

class LVRechnungKill : public RechnungenTest::Projekt {
protected:
    // The take-over of the bill into the invoice the user numbers 0001.
    modZk4_01::LVErgebnis uebernehmen(Bediener& nutzer) {
        Liste l(projekt);
        zk::BefehlsUmgebung u;
        u.fragen = &nutzer;
        u.uhr = &clock();
        u.nummerAbfrage = [](const QString&, const QString&, const QString&) {
            return QStringLiteral("0001");
        };
        zk::invoices::RechnungenBefehle b(l.d, u);
        zk::grid::GridModel grid;
        grid.setMaxCols(3);
        grid.setMaxRows(0);
        const auto neu = [&](const zk::KopfFuellen& fuellen) {
            const zk::AnlegenErgebnis e = b.RechnungAnlegen(QStringLiteral("Rechnung anlegen"), fuellen);
            if (!e.angelegt()) return false;
            grid.setMaxRows(grid.maxRows() + 1);
            grid.setText(1, grid.maxRows(), e.nummer);
            grid.setActiveCell(1, grid.maxRows());
            return true;
        };
        const zk::InteractionSlot::Borrow fragen(nutzer);
        return modZk4_01::LVInDokument(QStringLiteral("R"), l.d.folgeKanal, l.d.hoechster, {neu, {}});
    }
    QString bill() const { return path(QStringLiteral("Halle")); }
};

TEST_F(LVRechnungKill, ExactlyOneWholeInvoiceStandsAfterTheNextRun) {
    LVTest::Posten aushub;
    aushub.nr = QStringLiteral("01");
    aushub.menge = 3;
    aushub.menge2 = 2;
    aushub.c1 = 4;
    aushub.langtext = QStringLiteral("Boden aushuben.");
    LVTest::Posten verfuellen = aushub;
    verfuellen.nr = QStringLiteral("02");
    LVTest::LVSchreiben(bill(), {}, {aushub, verfuellen});
    gesetz(true);
    const zk::test::FolderSnapshot vorher(folder());
    const auto kind = [this] {
        Bediener nutzer(bill() + QStringLiteral(".PLV"));
        return uebernehmen(nutzer) == modZk4_01::LVErgebnis::Uebernommen ? 0 : 1;
    };
    const zk::test::KilledRun ganz = zk::test::RunKilledAt(0, kind);
    ASSERT_TRUE(ganz.ended && ganz.code == 0) << "the run failed without a kill";
    int kills = 0, faulty = 0, leer = 0;
    for (int k = 1; k <= ganz.changes; ++k) {
        vorher.restore();
        ASSERT_TRUE(zk::test::RunKilledAt(k, kind).killed) << "change " << k << " of " << ganz.changes;
        ++kills;
        Bediener nutzer(bill() + QStringLiteral(".PLV"));
        const modZk4_01::LVErgebnis e = uebernehmen(nutzer);
        const QStringList nummern = rechnungsNummern();
        // Two positions and the grand total.
        const bool ganze =
            nummern == QStringList{QStringLiteral("0001")} &&
            rechnungKopf(QStringLiteral("0001")).PtrPos > 0 &&
            positionen("R", QStringLiteral("0001"), rechnungKopf(QStringLiteral("0001")).PtrPos).size() == 3;
        leer += nummern.size() == 1 && !ganze;
        const bool zweiter = e == modZk4_01::LVErgebnis::Fehler;
        if ((!ganze || zweiter) && ++faulty <= 3)
            ADD_FAILURE() << "killed before change " << k << " of " << ganz.changes << ": invoices "
                          << nummern.join(u',').toStdString() << ", whole " << ganze << ", the next run "
                          << int(e) << " " << nutzer.texts.join(u'|').toStdString();
    }
    vorher.restore();
    std::ostringstream out;
    out << "bills taken into invoices: " << kills << " killed runs, " << faulty
        << " faulty; a blank invoice left " << leer;
    std::cout << "[ kill     ] " << out.str() << std::endl;
    EXPECT_EQ(faulty, 0) << out.str();
}

}  // namespace LVRechnungKillTestDetail

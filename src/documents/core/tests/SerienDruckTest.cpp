// Filing and serial printing of the marked documents against a recording
// printer: the rows handed over in order, hidden rows left out, the tray of
// the first page, errors reported without stopping the run.
#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "documents/core/DokumentDrucker.h"
#include "documents/core/SerienDruck.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace SerienDruckTest {

// Writes down every call: the documents handed over, and the grid's active
// column while they print; each printed document's new total is "Summe"
// and its number.
class Aufzeichnung : public zk::DokumentDrucker {
public:
    // The log and the grid are held by reference, so both must outlive the printer. The list of
    // failing numbers is taken by value: a change to it after the printer is made has no effect on
    // that printer.
    Aufzeichnung(QStringList& log, QStringList fehlerBei, const zk::grid::GridModel& grid)
        : log_(log), fehlerBei_(std::move(fehlerBei)), grid_(grid) {}
    // Logging the destruction lets a test see that the command releases its printer, and that this
    // comes after the last call made on it.
    ~Aufzeichnung() override { log_ << QStringLiteral("freigegeben"); }
    std::optional<zk::DruckFehler> Zk4DruckStart(const modZk4_01::DruckAuswahl& dokumente, qint16 art,
                                                 bool vorschau, bool sichtbar, bool eRechnung) override {
        // Joined with commas, so a command that hands over several documents in one call would log
        // "N1,N2" and not match rows expected one by one.
        const QString nr = QStringList(dokumente.nummern.begin(), dokumente.nummern.end()).join(u',');
        // The three flags stand together without blanks: "Zk4DruckStart 2 N1 100 1" is kind 2,
        // document N1, vorschau 1, sichtbar 0, eRechnung 0, and active column 1.
        log_ << QStringLiteral("Zk4DruckStart %1 %2 %3%4%5 %6")
                    .arg(art)
                    .arg(nr)
                    .arg(int(vorschau))
                    .arg(int(sichtbar))
                    .arg(int(eRechnung))
                    .arg(grid_.activeCol());
        // A failing document returns before the loop below, so it reports no total and its row in
        // the grid must stay as it was.
        if (fehlerBei_.contains(nr)) return zk::DruckFehler{482, QStringLiteral("Druckerfehler")};
        for (std::size_t i = 0; i < dokumente.nummern.size(); ++i)
            dokumente.melden(i, modZk4_01::ListenWert::Betrag,
                             QStringLiteral("Summe ") + dokumente.nummern[i]);
        return std::nullopt;
    }
    void PaperBin(qint16 schacht) override { log_ << QStringLiteral("PaperBin %1").arg(schacht); }
    void WartungRechnungenDrucken(bool direkt) override {
        log_ << QStringLiteral("WartungRechnungenDrucken %1").arg(int(direkt));
    }
    void PPQuit() override { log_ << QStringLiteral("PPQuit"); }
    std::optional<zk::DruckFehler> PrintOPListe_Mahnung(qint16 modus,
                                                        const modZk4_01::ListenZeilen& zeilen) override {
        QString nummern;
        // Each number brings its own leading blank, so one row in mode 2 reads
        // "PrintOPListe_Mahnung 2 N1" and an empty list leaves no trailing blank.
        for (const auto& z : zeilen.zeilen) nummern += QStringLiteral(" ") + z.nummer;
        log_ << QStringLiteral("PrintOPListe_Mahnung %1%2").arg(modus).arg(nummern);
        return std::nullopt;
    }

private:
    QStringList& log_;
    QStringList fehlerBei_;
    const zk::grid::GridModel& grid_;
};

// Owns what its printers refer to. The log therefore survives each printer and can still take the
// "freigegeben" entry that a test reads after the command has returned.
class Quelle : public zk::DokumentDruckerQuelle {
public:
    std::unique_ptr<zk::DokumentDrucker> Erzeugen() override {
        log << QStringLiteral("erzeugt");
        return std::make_unique<Aufzeichnung>(log, fehlerBei, grid);
    }
    QStringList log;
    QStringList fehlerBei;
    zk::grid::GridModel grid;
};

class SerienDruck : public zk::test::Fixture {
protected:
    // Column 1 holds the document numbers and column 8 receives the totals. The active cell starts
    // in column 4, away from column 1, so the 1 at the end of a logged print call shows that the
    // command moved it.
    void SetUp() override {
        grid.setMaxCols(8);
        grid.setMaxRows(5);
        for (int r = 1; r <= 5; ++r) grid.setText(1, r, QStringLiteral("N%1").arg(r));
        grid.setActiveCell(4, 3);
    }
    void markieren(const QList<int>& zeilen) {
        for (const int r : zeilen) grid.setMarked(r, true);
    }
    zk::ProcessWide<zk::DokumentDruckerQuelle>::Scope<Quelle> quelle;
    // Bound through `quelle`, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    zk::grid::GridModel& grid = quelle->grid;
};

TEST_F(SerienDruck, FilingHandsOverEachMarkedVisibleRowInOrderAndGoesOnAfterAnError) {
    // Marked out of order on purpose: the log must come out as N1, N2, N5, by row and not by the
    // order of marking, with row 4 dropped because it is hidden.
    markieren({5, 2, 4, 1});
    grid.setRowHidden(4, true);
    // Has to be set before the command runs, as the printer copies the list when it is created.
    quelle->fehlerBei = {QStringLiteral("N2")};
    ui().expectMessage(QStringLiteral("Druckerfehler"));
    EXPECT_TRUE(modZk4_01::SaveAlltoDokuSys(grid, 2));
    EXPECT_EQ(quelle->log, (QStringList{"erzeugt", "Zk4DruckStart 2 N1 100 1", "Zk4DruckStart 2 N2 100 1",
                                        "Zk4DruckStart 2 N5 100 1", "freigegeben"}));
    // The active row is left on the last one printed, and printing does not take its mark away.
    EXPECT_EQ(grid.activeRow(), 5);
    EXPECT_TRUE(grid.marked(5));
    // Each printed document's new total in its own row; the failed one and
    // the rows not printed keep theirs.
    const QStringList summen{grid.text(8, 1), grid.text(8, 2), grid.text(8, 3), grid.text(8, 4),
                             grid.text(8, 5)};
    EXPECT_EQ(summen, (QStringList{"Summe N1", "", "", "", "Summe N5"}));
}

TEST_F(SerienDruck, SerialPrintAsksForTheTrayFirstAndPrintsDirectly) {
    struct Fall {
        const char* name;
        qint16 art;
        QList<int> markiert;
        // No value means the question was cancelled, a null string means it was answered with
        // nothing. Both must end the command before the tray is set.
        std::optional<QString> antwort;
        QStringList log;
    };
    const Fall faelle[] = {
        {"tray 3",
         1,
         {2, 3},
         QStringLiteral("3"),
         {"erzeugt", "PaperBin 3", "WartungRechnungenDrucken 1", "Zk4DruckStart 1 N2 110 1",
          "Zk4DruckStart 1 N3 110 1", "WartungRechnungenDrucken 0", "PPQuit", "freigegeben"}},
        {"tray abc is 0",
         6,
         {4},
         QStringLiteral("abc"),
         {"erzeugt", "PaperBin 0", "WartungRechnungenDrucken 1", "Zk4DruckStart 6 N4 110 1",
          "WartungRechnungenDrucken 0", "PPQuit", "freigegeben"}},
        {"dunning letters",
         7,
         {1, 5},
         QStringLiteral("12"),
         {"erzeugt", "PaperBin 12", "WartungRechnungenDrucken 1", "PrintOPListe_Mahnung 2 N1",
          "PrintOPListe_Mahnung 2 N5", "WartungRechnungenDrucken 0", "PPQuit", "freigegeben"}},
        {"no row marked",
         3,
         {},
         QStringLiteral("1"),
         {"erzeugt", "PaperBin 1", "WartungRechnungenDrucken 1", "WartungRechnungenDrucken 0", "PPQuit",
          "freigegeben"}},
        {"empty answer", 2, {1, 2}, QString(), {"erzeugt", "freigegeben"}},
        {"cancelled", 2, {1, 2}, std::nullopt, {"erzeugt", "freigegeben"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The source and the grid live through the whole table, so the log and the marks of the
        // case before are cleared first.
        quelle->log.clear();
        for (int r = 1; r <= 5; ++r) grid.setMarked(r, false);
        markieren(f.markiert);
        int gefragt = 0;
        const bool gedruckt = modZk4_01::MarkierteDruckenSchacht(f.art, grid, [&] {
            ++gefragt;
            return f.antwort;
        });
        EXPECT_EQ(gefragt, 1);
        // The result follows the answer alone: with "1" and no row marked it is still true,
        // although no document was printed.
        EXPECT_EQ(gedruckt, f.antwort.has_value() && !f.antwort->isEmpty());
        EXPECT_EQ(quelle->log, f.log);
    }
}

TEST_F(SerienDruck, WithoutAPrinterTheCommandsSaySo) {
    // Put over the fixture's recording source for this test. The plain base class serves as a
    // source that yields no printer.
    zk::ProcessWide<zk::DokumentDruckerQuelle>::Scope<zk::DokumentDruckerQuelle> keiner;
    markieren({1, 2});
    ui().expectMessage(zk::Txt(95100)).expectMessage(zk::Txt(95100));
    EXPECT_FALSE(modZk4_01::SaveAlltoDokuSys(grid, 1));
    // The callback fails the test if it is called at all, so the missing printer has to be noticed
    // before the tray question.
    EXPECT_FALSE(modZk4_01::MarkierteDruckenSchacht(1, grid, []() -> std::optional<QString> {
        ADD_FAILURE() << "asked without a printer";
        return QStringLiteral("1");
    }));
}

}  // namespace SerienDruckTest

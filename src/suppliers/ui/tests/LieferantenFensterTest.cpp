// The supplier windows as a user works them: the assessment window sorted
// by a header click, two selected rows deleted and the printout shown; the
// deletion refused while the address is locked; the XML import options
// handed back; the accounting export written and opened.
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "base/workbook/Workbook.h"
#include "grid/ui/GridWidget.h"
#include "printengine/core/PrintOutput.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/TestShell.h"
#include "suppliers/core/ADRVoskFinExcelExportLogik.h"
#include "suppliers/core/tests/LieferantenFixture.h"
#include "suppliers/ui/ADRVoskFinExcelExportFrm.h"
#include "suppliers/ui/ADRXMLImportFrm.h"
#include "suppliers/ui/LiefBeurtAdrFrm.h"
#include "ui/core/DialogRegistry.h"

namespace LieferantenFensterTest {

namespace S = zk::adr::LiefBeurtSpalte;

// The viewer: keeps the lines of every document shown.
class Betrachter : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        for (const auto& seite : d.pages) {
            zeilen << seite.textLines();
            for (const auto& item : seite.items)
                if (item.kind == zk::print::ItemKind::Text && item.angle == 900.0) aufwaerts << item.text;
        }
        ++gezeigt;
        return true;
    }
    QStringList zeilen;
    QStringList aufwaerts;  // texts written upwards
    int gezeigt = 0;
};

class Fenster : public LieferantenTest::Fixture {
protected:
    // Four assessments of MEIER with totals 2, 1, 4, 3 on the sites A to D.
    void vier() {
        kriterien("[KRITERIEN]\nAnzahlzeilen=1\nZ01=Termintreue|100\n");
        std::vector<zk::workbook::Row> z;
        const double gesamt[] = {2, 1, 4, 3};
        for (int i = 0; i < 4; ++i)
            z.push_back(zeile(QStringLiteral("MEIER"), QString(QChar(u'A' + i)), QStringLiteral("E"), {i + 1},
                              gesamt[i], QStringLiteral("Text %1").arg(i)));
        zk::grid::GridModel ss;
        ASSERT_TRUE(store->LiefBeurtAdrImportDatei(blatt(z), ss));
    }
    // The sites of MEIER's stored assessments, in record order.
    QString baustellen() {
        const auto ss = liste(QStringLiteral("MEIER"));
        QString s;
        for (int r = 1; r < ss->maxRows(); ++r) s += ss->text(S::Baust, r).trimmed();  // without the average
        return s;
    }
    void oeffnen(LiefBeurtAdrFrm& frm, bool gesperrt = false) {
        frm.setProperty("AdrClass", QVariant::fromValue(store.get()));
        frm.setProperty("AktMatch", QStringLiteral("MEIER"));
        frm.setProperty("AdrFileLock", gesperrt);
        frm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    }
};

TEST_F(Fenster, SortDeleteTwoRowsAndPrint) {
    vier();
    zk::print::PrintOutputSlot::Scope<Betrachter> viewer;
    zk::DialogRegistryScope fenster;
    zk::DialogRegistry::current().add(QStringLiteral("PPAuswahlFrm"),
                                      [] { return std::make_unique<QObject>(); });
    LiefBeurtAdrFrm frm;
    oeffnen(frm);
    const zk::grid::GridModel& g = frm.logik().grid();
    ASSERT_EQ(g.maxRows(), 5);  // four and the average
    const auto folge = [&g] {
        QString f;
        for (int r = 1; r <= 4; ++r) f += g.text(S::Baust, r).trimmed();
        return f;
    };
    emit frm.SS->headerClicked(S::GesNote);
    EXPECT_EQ(folge(), QStringLiteral("BADC"));
    emit frm.SS->headerClicked(S::GesNote);
    EXPECT_EQ(folge(), QStringLiteral("CDAB"));

    // Rows 2 and 3 (D and A) selected, then "delete".
    frm.logik().grid().setMarked(1, false);
    frm.logik().grid().setMarked(2, true);
    frm.logik().grid().setMarked(3, true);
    ASSERT_TRUE(frm.menBearbeiten[0]->isEnabled());
    frm.menBearbeiten[0]->trigger();
    EXPECT_EQ(baustellen(), QStringLiteral("BC"));
    EXPECT_EQ(g.maxRows(), 3);

    // The printout with its details, on screen.
    ui().expectWindow(QStringLiteral("PPAuswahlFrm"), [](QObject& w) {
        w.setProperty("Weiter", 1);
        w.setProperty("Vorschau", -1);
        w.setProperty("DruckOption1", 1);
        w.setProperty("DruckOption2", 0);
        return 1;
    });
    frm.menBearbeiten[1]->trigger();
    EXPECT_EQ(viewer->gezeigt, 1);
    EXPECT_FALSE(viewer->zeilen.filter(QStringLiteral("MEIER")).isEmpty());
    EXPECT_TRUE(viewer->zeilen.filter(QStringLiteral("Text 1")).isEmpty());  // no texts asked for
    // The legend runs upwards, each name cut to the legend's height.
    ASSERT_EQ(viewer->aufwaerts.size(), 2) << viewer->aufwaerts.join(u'|').toStdString();
    EXPECT_TRUE(QStringLiteral("Termintreue").startsWith(viewer->aufwaerts[0]));
    EXPECT_FALSE(viewer->aufwaerts[0].isEmpty());
    frm.close();
}

TEST_F(Fenster, ALockedAddressKeepsItsAssessments) {
    vier();
    LiefBeurtAdrFrm frm;
    oeffnen(frm, true);
    EXPECT_FALSE(frm.menBearbeiten[0]->isEnabled());
    frm.logik().grid().setMarked(2, true);
    frm.menBearbeiten_Click(0);
    EXPECT_EQ(baustellen(), QStringLiteral("ABCD"));
    frm.close();
}

// Closed and opened again, the assessment window comes back as large as it
// was left; its columns are the grid's own whatever was saved.
TEST_F(Fenster, TheAssessmentWindowKeepsItsSize) {
    vier();
    QSize groesse;
    double breite = 0;
    {
        LiefBeurtAdrFrm frm;
        oeffnen(frm);
        breite = frm.logik().grid().colWidth(S::Baust);
        groesse = frm.size() + QSize(90, 40);
        frm.resize(groesse);
        frm.logik().grid().setColWidth(S::Baust, breite + 12);
        frm.close();
    }
    LiefBeurtAdrFrm frm;
    oeffnen(frm);
    EXPECT_EQ(frm.size(), groesse);
    EXPECT_DOUBLE_EQ(frm.logik().grid().colWidth(S::Baust), breite);
    frm.close();
}

TEST_F(Fenster, TheXmlImportOptionsAreHandedBack) {
    ADRXMLImportFrm frm;
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    EXPECT_FALSE(frm.Command1[0]->isEnabled());
    ui().expectFile(path(QStringLiteral("adressen.xml")));
    QTest::mouseClick(frm.Command2, Qt::LeftButton);
    ASSERT_TRUE(frm.Command1[0]->isEnabled());
    for (QCheckBox* c : frm.Check1) c->setChecked(false);
    ui().expectMessage(QStringLiteral("Adressoptionen"));  // nothing ticked: stays open
    QTest::mouseClick(frm.Command1[0], Qt::LeftButton);
    EXPECT_TRUE(frm.isVisible());
    frm.Check1[1]->click();
    QTest::mouseClick(frm.Command1[0], Qt::LeftButton);
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    EXPECT_EQ(frm.property("pXMLImportQuellDatei").toString(), path(QStringLiteral("adressen.xml")));
    EXPECT_FALSE(frm.property("pXMLImportFlag1").toBool());
    EXPECT_TRUE(frm.property("pXMLImportFlag2").toBool());
}

TEST_F(Fenster, TheAccountingExportIsWrittenAndOpened) {
    QString m = QStringLiteral("MEIER");
    ASSERT_GT(store->NewADR(m), 0);
    zk::test::RecordingProgramsScope programme;
    ADRVoskFinExcelExportFrm frm;
    frm.setProperty("pcADR", QVariant::fromValue(store.get()));
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    QTest::mouseClick(frm.Cmd[1], Qt::LeftButton);
    ASSERT_EQ(programme->opened.size(), 1u);
    EXPECT_EQ(programme->opened[0].toLocalFile(), ADRVoskFinExcelExportLogik::Datei());
    zk::workbook::Workbook mappe;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(ADRVoskFinExcelExportLogik::Datei(), mappe));
    ASSERT_EQ(mappe.sheets.front().rows.size(), 2u);
    EXPECT_EQ(mappe.sheets.front().rows[1][2].toString().trimmed(), QStringLiteral("MEIER"));
    QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
    EXPECT_FALSE(frm.isVisible());
}

}  // namespace LieferantenFensterTest

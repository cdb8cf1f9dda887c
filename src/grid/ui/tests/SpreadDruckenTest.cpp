// Printing a grid after the print dialog: header and footer texts, the
// option bits, only the marked rows for a selection, landscape for wide
// columns, and nothing at all after a cancelled dialog.
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

#include "base/core/QuickPak.h"
#include "grid/ui/SpreadDrucken.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

class SpreadDruckenTest : public test::Fixture {
protected:
    SpreadDruckenTest() {
        g_.setMaxCols(2);
        g_.setMaxRows(4);
        g_.setText(1, kHeaderRow, QStringLiteral("Ansatz"));
        g_.setText(2, kHeaderRow, QStringLiteral("Wert"));
        for (int r = 1; r <= 3; ++r) {
            g_.setText(1, r, QStringLiteral("Zeile %1").arg(r));
            g_.setText(2, r, QString::number(r));
        }
        g_.setColWidth(1, 30);
        g_.setColWidth(2, 10);
    }
    static QString Optionen(std::initializer_list<int> an) {
        QString o(2, QChar(0));
        for (int b : an) zk::SetBit(o, b, true);
        return o;
    }
    QString alles(const print::PrintDocument& d) {
        QStringList t;
        for (const auto& p : d.pages) t << p.textLines();
        return t.join(u'\n');
    }
    GridModel g_;
};

TEST_F(SpreadDruckenTest, PagesCarryHeaderFooterAndTheRowsAskedFor) {
    SpreadDruck::Auftrag a{QStringLiteral("Variablen anzeigen"), QStringLiteral("Pos. 1"),
                           QStringLiteral("P4711"), Optionen({1, 3, 5, 8})};
    bool quer = true;
    const auto d = SpreadDruck::Seiten(g_, a, &quer);
    EXPECT_FALSE(quer);
    const QString text = alles(d);
    for (const char* s : {"Variablen anzeigen", "Pos. 1", "Seite : 1", "Projekt : P4711",
                          "Datum : ", "Ansatz", "Zeile 1", "Zeile 3"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(s))) << s;
    EXPECT_EQ(g_.colWidth(1), 30);  // bit 8 keeps the widths

    // Without bit 1 no column headers; a selection prints only the marked rows.
    g_.setMarked(2, true);
    a.optionen = Optionen({8});
    a.nurMarkierte = true;
    const QString markiert = alles(SpreadDruck::Seiten(g_, a));
    EXPECT_FALSE(markiert.contains(QStringLiteral("Ansatz")));
    EXPECT_TRUE(markiert.contains(QStringLiteral("Zeile 2")));
    EXPECT_FALSE(markiert.contains(QStringLiteral("Zeile 1")));

    // Columns wider than the paper turn the page.
    g_.setColWidth(1, 200);
    SpreadDruck::Seiten(g_, a, &quer);
    EXPECT_TRUE(quer);
}

TEST_F(SpreadDruckenTest, CancelledDialogPrintsNothingAndAConfirmedOnePrints) {
    const QString pdf = path(QStringLiteral("druck.pdf"));
    ui().expectWindow(QStringLiteral("QPrintDialog"), [](QObject&) { return 0; });
    BIBModul01::SpreadDrucken(g_, {QString(), QStringLiteral("T"), QString(), QString(), Optionen({1, 8})});
    EXPECT_FALSE(QFile::exists(pdf));
    ui().expectWindow(QStringLiteral("QPrintDialog"), [pdf](QObject& w) {
        QPrinter* p = static_cast<QPrintDialog&>(w).printer();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        return 1;
    });
    BIBModul01::SpreadDrucken(g_, {QString(), QStringLiteral("T"), QString(), QString(), Optionen({1, 8})});
    EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace
}  // namespace zk::grid

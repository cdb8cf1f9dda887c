// The date picker as a window: the ways it ends and its placement next to a field.
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "testsupport/Fixture.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/DatumSucheFrm.h"

namespace DatumSucheFrmTest {

class DatumSuche : public zk::test::Fixture {
protected:
    // Runs the picker on `start` without a field; `work` ends it.
    QString Run(const QString& start, std::function<void(DatumSucheFrm&)> work) {
        ui().expectWindow(QStringLiteral("DatumSucheFrm"), [work](QObject& w) {
            auto& frm = static_cast<DatumSucheFrm&>(w);
            frm.show();
            work(frm);
            EXPECT_FALSE(frm.isVisible());
            return 0;
        });
        qint32 x = -1, y = -1;
        const QString answer = Call02Bas::DatumSuchen(start, nullptr, 0, x, y);
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
        return answer;
    }
};

TEST_F(DatumSuche, AnswersByTheWayTheDialogEnds) {
    const QDate today = clock().now().date();
    EXPECT_EQ(Run(QStringLiteral("14.03.2024"),
                  [](DatumSucheFrm& f) {
                      EXPECT_EQ(f.MonthView->selectedDate(), QDate(2024, 3, 14));
                      QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
                  }),
              QStringLiteral("14.03.2024"));
    EXPECT_EQ(Run(QString(),
                  [today](DatumSucheFrm& f) {
                      EXPECT_EQ(f.MonthView->selectedDate(), today);
                      QTest::keyClick(&f, Qt::Key_Escape);
                  }),
              QString());
    EXPECT_EQ(Run(QString(), [](DatumSucheFrm& f) { QTest::mouseClick(f.Cmd[1], Qt::LeftButton); }),
              today.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(Run(QStringLiteral("01.01.1980"),
                  [today](DatumSucheFrm& f) {
                      EXPECT_EQ(f.MonthView->selectedDate(), today);
                      f.MonthView->setSelectedDate(QDate(2025, 6, 5));
                      QTest::keyClick(f.MonthView->findChild<QTableView*>(), Qt::Key_Return);
                  }),
              QStringLiteral("05.06.2025"));
    EXPECT_EQ(Run(QStringLiteral("01.10.2025"),
                  [](DatumSucheFrm& f) {
                      f.MonthView->setSelectedDate(QDate(2025, 10, 10));
                      f.close();  // the close button takes the day shown
                  }),
              QStringLiteral("10.10.2025"));
}

TEST_F(DatumSuche, OpensWithItsCornerOnTheFieldInsideTheMainWindow) {
    const int c = zk::DialogFrameMetrics::FromDesktop().captionHeight / 15;  // caption height in pixels
    QWidget main;
    main.resize(800, 600);
    auto* field = new QLineEdit(&main);
    field->setGeometry(400, 100, 100, 20);
    main.show();

    ui().expectWindow(QStringLiteral("DatumSucheFrm"), [&main, c](QObject& w) {
        auto& frm = static_cast<DatumSucheFrm&>(w);
        // Top-left corner on the field's bottom-left corner, moved down by two caption heights.
        const QPoint want = main.mapToGlobal(QPoint(400, 100 + 20 + 2 * c));
        EXPECT_EQ(frm.pos(), want);
        frm.reject();
        return 0;
    });
    qint32 x = 0, y = 20 * 15;
    Call02Bas::DatumSuchen(QStringLiteral("14.03.2024"), field, 1, x, y);
    EXPECT_EQ(x, 400 * 15);
    EXPECT_EQ(y, (100 + 20 + 2 * c) * 15);

    // Top-right corner on a field near the left edge: kept inside, one caption height from the edge.
    field->setGeometry(10, 100, 100, 20);
    ui().expectWindow(QStringLiteral("DatumSucheFrm"), [&main, c](QObject& w) {
        auto& frm = static_cast<DatumSucheFrm&>(w);
        EXPECT_EQ(frm.pos().x(), main.mapToGlobal(QPoint(c, 0)).x());
        frm.reject();
        return 0;
    });
    x = -1, y = -1;
    Call02Bas::DatumSuchen(QString(), field, 2, x, y);
}

}  // namespace DatumSucheFrmTest

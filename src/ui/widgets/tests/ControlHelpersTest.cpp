// Option groups, loaded windows, the safe focus call, the drop-down height
// and mapping points in twips.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

#include "ui/widgets/ControlHelpers.h"

namespace ControlHelpersTest {

TEST(GetOptionIndex, IndexOfTheCheckedButtonOfTheGroup) {
    QWidget window;
    auto* field = new QLineEdit(&window);
    field->setObjectName(QStringLiteral("Opt"));  // same name, no value: never counts
    QRadioButton* buttons[3];
    for (auto*& b : buttons) {
        b = new QRadioButton(&window);
        b->setObjectName(QStringLiteral("Opt"));
        b->setAutoExclusive(false);
    }
    auto* other = new QRadioButton(&window);
    other->setObjectName(QStringLiteral("Art"));
    other->setChecked(true);

    EXPECT_EQ(BIBModul01::GetOptionIndex(window, QStringLiteral("Opt")), -1);
    buttons[2]->setChecked(true);
    EXPECT_EQ(BIBModul01::GetOptionIndex(window, QStringLiteral("Opt")), 3);  // the line edit takes place 0
    buttons[1]->setChecked(true);
    buttons[1]->setProperty("Index", 7);
    EXPECT_EQ(BIBModul01::GetOptionIndex(window, QStringLiteral("Opt")), 7);
    EXPECT_EQ(BIBModul01::GetOptionIndex(window, QStringLiteral("opt")), -1);  // exact name only
}

TEST(SetFocusSafe, OnlyEnabledAndVisibleControlsTakeTheFocus) {
    QWidget window;
    auto* disabled = new QLineEdit(&window);
    disabled->setEnabled(false);
    auto* hidden = new QLineEdit(&window);
    hidden->hide();
    auto* field = new QLineEdit(&window);
    window.show();
    BIBModul01::SetFocusSafe(nullptr);
    BIBModul01::SetFocusSafe(disabled);
    BIBModul01::SetFocusSafe(hidden);
    EXPECT_NE(window.focusWidget(), disabled);
    EXPECT_NE(window.focusWidget(), hidden);
    BIBModul01::SetFocusSafe(field);
    EXPECT_EQ(window.focusWidget(), field);
}

TEST(SetComboDropDownHeight, ListIsCutToFourFifthsOfTheScreen) {
    struct Case {
        qint32 entryHeight, entries, screenTwips;
        qint32 visible;
    };
    // Screen of 768 pixels at 15 twips a pixel.
    const Case cases[] = {
        {22, 5, 768 * 15, 5},     // (5 + 2) * 22 pixels fit
        {22, 500, 768 * 15, 25},  // 614 pixels: 27 entries less 2
        {22, 33, 768 * 15, 25},   // 35 * 22 = 770 pixels reach the screen
        {22, 32, 768 * 15, 32},   // 34 * 22 = 748 pixels fit
        {0, 10, 768 * 15, 0},     // no entry height: nothing changes
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlHelpersDetail::VisibleDropDownEntries(c.entryHeight, c.entries, c.screenTwips, 15),
                  c.visible)
            << c.entries;

    QComboBox combo;
    for (int i = 0; i < 500; ++i) combo.addItem(QString::number(i));
    combo.resize(120, 24);
    BIBModul01::SetComboDropDownHeight(combo, -1);
    EXPECT_EQ(combo.maxVisibleItems(), 614 / 22 - 2);
}

TEST(MapWindowPointsTwips, MapsBetweenClientAreasInTwips) {
    QWidget window;
    window.resize(400, 300);
    auto* inner = new QWidget(&window);
    inner->setGeometry(10, 20, 100, 100);
    qint32 x = 150, y = 0;  // 10 pixels, 0 pixels in the inner widget
    EXPECT_EQ(BIBModul01::MapWindowPointsTwips(inner, &window, x, y), 1);
    EXPECT_EQ(x, (10 + 10) * 15);
    EXPECT_EQ(y, 20 * 15);
    EXPECT_EQ(BIBModul01::MapWindowPointsTwips(nullptr, &window, x, y), 0);
    EXPECT_EQ(x, 300);
}

}  // namespace ControlHelpersTest

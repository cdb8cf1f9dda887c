// Toolbars from definition tables and state texts.
#include <gtest/gtest.h>

#include <QLabel>

#include <stdexcept>

#include "grid/ui/ToolbarBuilder.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/CommandConnect.h"

namespace zk::grid {
namespace {

// Builds toolbars from definition tables with L_ToolbarAufbauen and checks the items, their
// states, clicks and pictures. The first argument picks the work: 1 adds the table's rows as
// items, 2 sets enabled and 3 sets visible from a text with one character per item. Modes 2 and 3
// act on items already there, so a mode 1 call comes first. Clicks leave the bar as the item's key
// through itemClicked, which the last tests connect directly or through ConnectCommand.
class ToolbarBuilderTest : public test::Fixture {
protected:
    // The eleven items of a document header window.
    static std::vector<ToolbarZeile> Kopfleiste() {
        // Items count from 1, so slot 0 stays an unused default row and twelve slots give eleven
        // items. A row's index, its second field and its item number must agree.
        std::vector<ToolbarZeile> t(12);
        auto zeile = [&](int n, const char* key, QVariant art, QVariant bild, const char* tip) {
            // The fields are filled by position: art is index 4, which the build rewrites, and the
            // last field is the width.
            t[static_cast<size_t>(n)] = ToolbarZeile{QVariant(), n,    QString::fromUtf8(key), QString(),
                                                     art,        bild, QString::fromUtf8(tip), QVariant(),
                                                     QVariant()};
        };
        zeile(1, "ID_F2", {}, 3, "Adresse nach Nummer suchen");
        zeile(2, "ID_F3", {}, 4, "Adresse nach Text suchen");
        zeile(3, "", 3, {}, "");
        zeile(4, "ID_F9", {}, 2, "Anbot bearbeiten");
        zeile(5, "", 3, {}, "");
        zeile(6, "ID_ADR", {}, 43, "Adressenverwaltung");
        zeile(7, "", 3, {}, "");
        zeile(8, "ID_STR", 1, 36, "Steuerzeichen");
        zeile(9, "ID_RPR", {}, 57, "Rechtschreibprüfung");
        zeile(10, "", 3, {}, "");
        zeile(11, "ID_Help", {}, 34, "F1 - Hilfe");
        return t;
    }
    // Stands in for the table in the modes that read only the state text.
    std::vector<ToolbarZeile> leer_;
};

TEST_F(ToolbarBuilderTest, BuildsItemsOfEveryKind) {
    ToolbarUI bar;
    auto t = Kopfleiste();
    // Kind 4 becomes 108, not 104, and its width of 1000 gives width mode 2. Rows without a width
    // get 0 and mode 0.
    t.push_back(ToolbarZeile{QVariant(), 12, QString(), QStringLiteral("1/10"), 4, QVariant(), QString(),
                             QVariant(), 1000});
    BIBModul01::L_ToolbarAufbauen(1, bar, t, QString());
    ASSERT_EQ(bar.count(), 12);
    EXPECT_EQ(bar.item(1)->kind, 100);
    // The blank kind of row 1 is now 100 in the caller's table, so a second build from the same
    // table starts from translated kinds.
    EXPECT_EQ(t[1][4].toInt(), 100);  // translated in place
    EXPECT_EQ(bar.item(3)->kind, 103);
    EXPECT_TRUE(bar.item(3)->action->isSeparator());
    EXPECT_TRUE(bar.item(3)->toolTip.isEmpty());
    EXPECT_EQ(bar.item(8)->kind, 101);
    EXPECT_TRUE(bar.item(8)->action->isCheckable());
    EXPECT_EQ(bar.itemByKey(QStringLiteral("ID_Help"))->toolTip, QStringLiteral("F1 - Hilfe"));
    EXPECT_EQ(bar.item(12)->kind, 108);
    EXPECT_DOUBLE_EQ(bar.item(12)->width, 1000);
    EXPECT_EQ(bar.item(12)->widthMode, 2);
    EXPECT_DOUBLE_EQ(bar.item(1)->width, 0);
    EXPECT_EQ(bar.item(1)->widthMode, 0);
    // A second build adds the rows again.
    BIBModul01::L_ToolbarAufbauen(1, bar, t, QString());
    EXPECT_EQ(bar.count(), 24);
}

TEST_F(ToolbarBuilderTest, StateTextsSwitchItemsButNotSeparators) {
    ToolbarUI bar;
    auto t = Kopfleiste();
    BIBModul01::L_ToolbarAufbauen(1, bar, t, QString());
    // Each character belongs to the item at its position, and the bars fall on separators 3, 5, 7
    // and 10. So "00" reaches items 1 and 2, the next "1" item 4, and the last "1" item 11.
    BIBModul01::L_ToolbarAufbauen(2, bar, leer_, QStringLiteral("00|1|1|00|1"));
    for (int i : {1, 2, 8, 9}) EXPECT_FALSE(bar.item(i)->enabled) << i;
    for (int i : {4, 6, 11}) EXPECT_TRUE(bar.item(i)->enabled) << i;
    BIBModul01::L_ToolbarAufbauen(2, bar, leer_,
                                  QStringLiteral("1x0"));  // "x" leaves item 2; item 3 is a separator
    EXPECT_TRUE(bar.item(1)->enabled);
    EXPECT_FALSE(bar.item(2)->enabled);
    // The third character is 0, yet the separator stays enabled.
    EXPECT_TRUE(bar.item(3)->enabled);
    BIBModul01::L_ToolbarAufbauen(3, bar, leer_, QStringLiteral("0"));
    EXPECT_FALSE(bar.item(1)->visible);
    EXPECT_FALSE(bar.item(1)->action->isVisible());
    BIBModul01::L_ToolbarAufbauen(3, bar, leer_, QStringLiteral("1"));
    EXPECT_TRUE(bar.item(1)->visible);
    // Longer than the toolbar: stops at the last item; another mode does nothing.
    BIBModul01::L_ToolbarAufbauen(2, bar, leer_, QString(20, u'0'));
    // Item 11 was enabled by the first state text, so its change shows that the text was applied
    // up to the last item; the nine further characters have no item.
    EXPECT_FALSE(bar.item(11)->enabled);
    // All ones would enable item 11 again if mode 4 were treated like mode 2.
    BIBModul01::L_ToolbarAufbauen(4, bar, leer_, QString(20, u'1'));
    EXPECT_FALSE(bar.item(11)->enabled);
}

TEST_F(ToolbarBuilderTest, ClicksComeBackAsKeysAndPicturesComeFromTheSource) {
    // Has to be set before the build, which fetches each item's icon by its picture number.
    ToolbarPictureSourceSlot::Scope<> bilder;
    bilder->picture = [](int nr) {
        QPixmap p(16, 16);
        p.fill(nr == 3 ? Qt::red : Qt::blue);
        return QIcon(p);
    };
    ToolbarUI bar;
    auto t = Kopfleiste();
    BIBModul01::L_ToolbarAufbauen(1, bar, t, QString());
    EXPECT_FALSE(bar.item(1)->action->icon().isNull());
    QStringList keys;
    QObject::connect(&bar, &ToolbarUI::itemClicked, [&](const QString& k) { keys << k; });
    bar.itemByKey(QStringLiteral("ID_F9"))->action->trigger();
    EXPECT_EQ(keys, QStringList{QStringLiteral("ID_F9")});
}

// A window's command wired through the guard: what it throws ends in the
// slot with the program's error report naming the window and the toolbar,
// and the toolbar's next click arrives.
TEST_F(ToolbarBuilderTest, AClickWhoseCommandThrowsIsReportedAndTheNextClickArrives) {
    QWidget fenster;
    fenster.setObjectName(QStringLiteral("Zk4LiefErfFrm"));
    // Owned by fenster, which deletes it. Both object names are needed, as the report's ending
    // "Zk4LiefErfFrm.ToBa1" is made of them.
    auto* bar = new ToolbarUI(&fenster);
    bar->setObjectName(QStringLiteral("ToBa1"));
    auto t = Kopfleiste();
    BIBModul01::L_ToolbarAufbauen(1, *bar, t, QString());
    QStringList keys;
    zk::ConnectCommand(bar, &ToolbarUI::itemClicked, &fenster, [&](const QString& k) {
        // Recorded before the throw, so the final list holds the failed click as well as the one
        // after it.
        keys << k;
        if (k == QStringLiteral("ID_F2")) throw std::runtime_error("Adresse nicht lesbar");
    });
    // Announced before the trigger, because the report appears while the click is still being
    // handled.
    ui().expectMessage(QStringLiteral("Adresse nicht lesbar"));
    bar->itemByKey(QStringLiteral("ID_F2"))->action->trigger();
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_TRUE(ui().shownMessages().back().text.endsWith(QStringLiteral(": Zk4LiefErfFrm.ToBa1")))
        << ui().shownMessages().back().text.toStdString();
    bar->itemByKey(QStringLiteral("ID_F9"))->action->trigger();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("ID_F2"), QStringLiteral("ID_F9")}));
}

TEST_F(ToolbarBuilderTest, IndicatorItemsShowAndDropAPicture) {
    std::vector<ToolbarZeile> t(3);
    t[1] = ToolbarZeile{QVariant(), 1,         QStringLiteral("ID_TXT"), QString(), 0, 26, QString(),
                        QVariant(), QVariant()};
    t[2] = ToolbarZeile{QVariant(), 2, QString(), QString(), 4, QVariant(), QString(), QVariant(), 300};
    ToolbarUI bar;
    BIBModul01::L_ToolbarAufbauen(1, bar, t, QString());
    // A kind 4 item shows its picture in a QLabel placed in the bar, so setPicture has to reach
    // that label and not the action's icon.
    auto* label = qobject_cast<QLabel*>(bar.widgetForAction(bar.item(2)->action));
    ASSERT_NE(label, nullptr);
    QPixmap p(16, 16);
    p.fill(Qt::green);
    bar.setPicture(*bar.item(2), QIcon(p));
    EXPECT_FALSE(label->pixmap().isNull());
    // An empty icon clears the label again.
    bar.setPicture(*bar.item(2), QIcon());
    EXPECT_TRUE(label->pixmap().isNull());
    // A button takes it as its icon.
    bar.setPicture(*bar.item(1), QIcon(p));
    EXPECT_FALSE(bar.item(1)->action->icon().isNull());
}

}  // namespace
}  // namespace zk::grid

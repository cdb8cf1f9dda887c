// A window too large for the screen room puts its content into a scroll
// area and keeps its buttons in view; a window that fits stays as it is.
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "testsupport/Fixture.h"
#include "ui/core/Desktop.h"
#include "ui/widgets/FittingScrollArea.h"
#include "ui/widgets/ScreenRoom.h"

namespace FittingScrollAreaTest {

struct SmallScreen : zk::Desktop {
    QList<zk::Monitor> monitors() const override {
        return {{QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 740)}};
    }
    QSize screenPixels() const override { return {1024, 768}; }
};

// Content of `hoch` pixels height above an Ok button.
struct Fenster : QWidget {
    explicit Fenster(int hoch) {
        inhalt = new QWidget(this);
        inhalt->setObjectName(QStringLiteral("Inhalt"));
        inhalt->setMinimumSize(300, hoch);
        ok = new QPushButton(QStringLiteral("Ok"), this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(inhalt, 1);
        layout->addWidget(ok);
    }
    QWidget* inhalt;
    QPushButton* ok;
};

class ScrollWhenTooLarge : public zk::test::Fixture {
protected:
    zk::DesktopSlot::Scope<SmallScreen> desktop_;
};

TEST_F(ScrollWhenTooLarge, ATallWindowScrollsItsContentAndKeepsItsButtons) {
    const QSize room = zk::ScreenRoom();
    Fenster w(room.height() + 300);
    zk::FittingScrollArea* area = zk::ScrollWhenTooLarge(w, *w.inhalt);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->widget(), w.inhalt);
    w.show();
    EXPECT_LE(w.height(), room.height());
    EXPECT_TRUE(w.rect().contains(w.ok->geometry())) << "Ok in view";
    // A maximised child window may give it less room still.
    w.resize(w.width(), 300);
    EXPECT_LE(w.height(), 300);
    EXPECT_TRUE(w.rect().contains(w.ok->geometry())) << "Ok in view";
}

TEST_F(ScrollWhenTooLarge, AWindowThatFitsStaysAsItIs) {
    Fenster w(200);
    EXPECT_EQ(zk::ScrollWhenTooLarge(w, *w.inhalt), nullptr);
    EXPECT_EQ(w.inhalt->parentWidget(), &w);
}

}  // namespace FittingScrollAreaTest

// Every control a user clicks or types into can be reached where the
// program opens its window: every window of the walk, built with its sample
// data at the zoom 1.2 on the main window shown on its screen (1024 x 768 in
// its ctest run), opens as the program opens it: a window that is no dialog
// as a child window of the main window's work area (ChildWindowPlacement.h),
// a dialog as a window of its own. Each visible button, box and field must
// have its centre in its window, not under another control, and, in a child
// window, lie wholly inside the work area's visible part (the area does not
// scroll: what lies beyond it is cut off). What lies in a scrolled part is
// reached by scrolling.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "base/core/InputSettings.h"
#include "base/core/ProgramIdentity.h"
#include "shell/ui/tests/audit/WindowWalk.h"
#include "testsupport/widgets/LayoutAudit.h"
#include "ui/widgets/ChildWindowPlacement.h"

namespace ReachRulesTestDetail {

constexpr double kZoom = 1.2;

class ReachRules : public zk::test::WindowWalk {
protected:
    void SetUp() override {
        WindowWalk::SetUp();
        User(zk::programIdentity().gCommonKey, QStringLiteral("glAnpassen"), kZoom);
    }
};

// Whether `b` lies in the scrolled part of a scroll area, a list or a tree
// inside `window`: it is reached by scrolling there.
bool ImRollbereich(const QWidget& b, const QWidget& window) {
    for (const QWidget* p = b.parentWidget(); p && p != &window; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p)
            return true;
    return false;
}

// A control the user clicks or types into (the editor inside a combo or
// spin box belongs to that box).
bool Bedienbar(const QWidget& w) {
    if (qobject_cast<const QComboBox*>(w.parentWidget()) ||
        qobject_cast<const QAbstractSpinBox*>(w.parentWidget()))
        return false;
    return qobject_cast<const QPushButton*>(&w) || qobject_cast<const QCheckBox*>(&w) ||
           qobject_cast<const QRadioButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w);
}

// The visible push buttons of `window` a click at their centre would not
// reach: outside the window, under another control, or in a child window
// beyond the visible part of its work area `area` (null for a window of its
// own), there wholly. A control in a scrolled part is reached by scrolling.
QStringList Unerreichbar(QWidget& window, QMdiArea* area) {
    QStringList out;
    for (QWidget* b : window.findChildren<QWidget*>()) {
        if (!Bedienbar(*b) || !b->isVisible() || ImRollbereich(*b, window)) continue;
        const QString pfad = zk::test::ControlPath(*b, window);
        const QPoint mitte = b->mapTo(&window, b->rect().center());
        if (!window.rect().contains(mitte)) {
            out << pfad + QStringLiteral(": outside the window");
            continue;
        }
        if (QWidget* hit = window.childAt(mitte); hit != b && !b->isAncestorOf(hit))
            out << pfad + QStringLiteral(": under ") +
                       (hit ? zk::test::ControlPath(*hit, window) : QStringLiteral("nothing"));
        if (!area) continue;
        // Wholly: a control cut at the area's edge is not read or typed into whole.
        const QRect imBereich(b->mapTo(area->viewport(), QPoint(0, 0)), b->size());
        if (!area->viewport()->rect().contains(imBereich))
            out << pfad + QStringLiteral(" at %1,%2 %3x%4: beyond the work area %5x%6")
                              .arg(imBereich.x())
                              .arg(imBereich.y())
                              .arg(imBereich.width())
                              .arg(imBereich.height())
                              .arg(area->viewport()->width())
                              .arg(area->viewport()->height());
    }
    return out;
}

TEST_F(ReachRules, EveryButtonCanBeReachedWhereTheProgramOpensItsWindow) {
    QStringList unerreichbar;
    int kindfenster = 0;
    jedesFensterBauen([&](const QString& name, MDIMain& main, const Bauen& bauen) {
        ASSERT_NEAR(zk::inputSettings().gZoomFaktor, kZoom, 0.001);
        if (!main.isVisible()) {
            main.show();
            zk::test::Settle();
        }
        std::unique_ptr<QObject> objekt = bauen();
        auto* window = qobject_cast<QWidget*>(objekt.get());
        ASSERT_NE(window, nullptr) << name.toStdString();
        QMdiSubWindow* frame = nullptr;
        if (zk::test::OpensAsChildWindow(*window)) {
            frame = zk::KindFensterEinfuegen(*main.mdiArea(), *window);
            frame->show();
            ++kindfenster;
        } else {
            window->show();
        }
        zk::test::Settle();
        for (const QString& f : Unerreichbar(*window, frame ? main.mdiArea() : nullptr))
            unerreichbar << name + QStringLiteral(": ") + f;
        // Hidden, not closed: closing would run the window's own closing.
        window->hide();
        if (frame) {
            main.mdiArea()->removeSubWindow(frame);
            window->setParent(nullptr);
            delete frame;
        }
        objekt.reset();
        zk::test::Settle();
    });
    EXPECT_GT(kindfenster, 10) << "the walk opened the child windows in the work area";
    for (const QString& u : unerreichbar) ADD_FAILURE() << u.toStdString();
}

}  // namespace ReachRulesTestDetail

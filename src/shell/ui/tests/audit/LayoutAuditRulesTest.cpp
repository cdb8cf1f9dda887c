// The layout audit's rules, each on a small window with its fault: a text
// cut, a wrapped text cut, controls placed by hand over each other and out
// of their parent, tab titles cut, an input field too low, a window larger
// than the screen; a window laid out by the rule passes.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <functional>

#include "testsupport/widgets/LayoutAudit.h"

namespace LayoutAuditRulesTestDetail {

// The rules broken and the controls that break them, sorted, one a line.
std::string Rules(QWidget& window, const QSize& screen = QSize(1024, 768)) {
    // Showing the window first runs its layout, so the controls have their final places and sizes
    // when they are measured.
    window.show();
    QStringList out;
    for (const zk::test::LayoutFinding& f : zk::test::AuditLayout(window, screen))
        out << f.rule + u' ' + f.control;
    // A control can break one rule several times, say by overlapping two others, and counts once
    // here. Sorting makes the result independent of the order of the findings. No findings give an
    // empty string, which equals an empty `want` joined the same way.
    out.removeDuplicates();
    out.sort();
    return out.join(u'\n').toStdString();
}

// A window whose layout holds `content`.
std::unique_ptr<QWidget> LaidOut(const std::function<void(QWidget&, QVBoxLayout&)>& content) {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("Fenster"));
    // The layout belongs to the window it is installed on, so the returned pointer frees it along
    // with the controls.
    auto* layout = new QVBoxLayout(window.get());
    content(*window, *layout);
    return window;
}

// The comparison is exact: a finding beyond those listed fails a case just as a missing one does.
// Windows are built one at a time inside the loop and destroyed before the next case.
TEST(LayoutAuditRules, EachRuleFindsItsFault) {
    const QString text = QStringLiteral("Die Datei ist beschädigt und wird nicht geöffnet.");
    struct Case {
        const char* what;
        std::function<std::unique_ptr<QWidget>()> build;
        QStringList want;
    };
    const Case cases[] = {
        {"a label narrower than its text",
         [&] {
             return LaidOut([&](QWidget& w, QVBoxLayout& l) {
                 auto* label = new QLabel(text, &w);
                 label->setObjectName(QStringLiteral("L1"));
                 label->setFixedWidth(60);
                 l.addWidget(label);
             });
         },
         {"text Fenster/L1"}},
        {"a wrapped label lower than its lines",
         [&] {
             return LaidOut([&](QWidget& w, QVBoxLayout& l) {
                 auto* label = new QLabel(text + u' ' + text, &w);
                 label->setObjectName(QStringLiteral("L1"));
                 label->setWordWrap(true);
                 // Both sides are fixed, so the label can neither widen nor grow down to the
                 // several lines its text wraps into at 120 pixels.
                 label->setFixedSize(120, 20);
                 l.addWidget(label);
             });
         },
         {"text Fenster/L1"}},
        {"buttons placed by hand, over each other and out of the window",
         [] {
             auto w = std::make_unique<QWidget>();
             w->setObjectName(QStringLiteral("Fenster"));
             w->resize(200, 100);
             auto* ok = new QPushButton(QStringLiteral("OK"), w.get());
             ok->setObjectName(QStringLiteral("Ok"));
             ok->setGeometry(10, 10, 100, 30);
             auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), w.get());
             cancel->setObjectName(QStringLiteral("Cancel"));
             cancel->setGeometry(150, 20, 100, 30);
             auto* over = new QPushButton(QStringLiteral("Hilfe"), w.get());
             over->setObjectName(QStringLiteral("Help"));
             // Help spans x 60 to 160 and so covers part of Ok (10 to 110) and of Cancel (150 to
             // 250). Each pair is expected once, under the button created first, hence no overlap
             // line for Help. Cancel also ends 50 pixels beyond the window's width of 200.
             over->setGeometry(60, 15, 100, 30);
             return w;
         },
         {"layout Fenster/Ok", "layout Fenster/Cancel", "layout Fenster/Help", "outside Fenster/Cancel",
          "overlap Fenster/Ok", "overlap Fenster/Cancel"}},
        {"tab titles wider than the tab control",
         [] {
             return LaidOut([](QWidget& w, QVBoxLayout& l) {
                 auto* tabs = new QTabWidget(&w);
                 tabs->setObjectName(QStringLiteral("Seiten"));
                 for (int i = 1; i <= 7; ++i)
                     tabs->addTab(new QWidget, QStringLiteral("%1 - Online Dienste").arg(i));
                 // Seven titles share 300 pixels, about 43 each. The finding names the tab bar
                 // that QTabWidget creates inside itself, under Qt's own object name.
                 tabs->setFixedWidth(300);
                 l.addWidget(tabs);
             });
         },
         {"tabs Fenster/Seiten/qt_tabwidget_tabbar"}},
        {"an input field lower than its font",
         [] {
             return LaidOut([](QWidget& w, QVBoxLayout& l) {
                 auto* field = new QLineEdit(QStringLiteral("Whg. 3 Graz"), &w);
                 field->setObjectName(QStringLiteral("Im"));
                 field->setFixedHeight(10);
                 l.addWidget(field);
             });
         },
         {"input Fenster/Im"}},
        {"a window larger than the screen",
         [] {
             return LaidOut([](QWidget& w, QVBoxLayout& l) {
                 auto* big = new QWidget(&w);
                 // The layout passes this minimum on to the window. 1100 exceeds the default
                 // screen width of 1024, while the height stays below 768.
                 big->setMinimumSize(1100, 300);
                 l.addWidget(big);
             });
         },
         {"screen Fenster"}},
        {"a window after the rule",
         [&] {
             return LaidOut([&](QWidget& w, QVBoxLayout& l) {
                 auto* label = new QLabel(text + u' ' + text, &w);
                 // The same doubled text as in the cut case, but with its height left free, so the
                 // layout can give it the lines it needs.
                 label->setWordWrap(true);
                 l.addWidget(label);
                 l.addWidget(new QLineEdit(&w));
                 auto* row = new QHBoxLayout;
                 row->addWidget(new QPushButton(QStringLiteral("OK"), &w));
                 row->addWidget(new QPushButton(QStringLiteral("Abbrechen"), &w));
                 l.addLayout(row);
             });
         },
         {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> window = c.build();
        QStringList want = c.want;
        // Sorted as in Rules, so a case may list its findings in any order.
        want.sort();
        EXPECT_EQ(Rules(*window), want.join(u'\n').toStdString()) << c.what;
    }
}

TEST(LayoutAuditRules, ButtonsOutsideOrCoveredAreUnreachable) {
    QWidget window;
    window.resize(200, 100);
    auto* covered = new QPushButton(QStringLiteral("OK"), &window);
    covered->setObjectName(QStringLiteral("Ok"));
    covered->setGeometry(10, 10, 80, 30);
    auto* cover = new QLabel(QStringLiteral("darüber"), &window);
    // Created after Ok, the label lies above it, and its 120 by 60 area contains the whole button.
    cover->setGeometry(0, 0, 120, 60);
    cover->setAutoFillBackground(true);
    auto* outside = new QPushButton(QStringLiteral("Abbrechen"), &window);
    outside->setObjectName(QStringLiteral("Cancel"));
    // Reaches to 260 by 110 in a window of 200 by 100. A corner of 20 by 20 stays inside, yet the
    // button is expected as unreachable.
    outside->setGeometry(180, 80, 80, 30);
    auto* free = new QPushButton(QStringLiteral("Hilfe"), &window);
    free->setObjectName(QStringLiteral("Help"));
    // The counterexample: it starts right of the label's edge at 120 and ends at 190, inside the
    // window, so it must not be found.
    free->setGeometry(130, 10, 60, 30);
    window.show();
    QStringList found;
    for (const zk::test::LayoutFinding& f : zk::test::UnreachableButtons(window)) found << f.control;
    found.sort();
    // The window has no object name here, so its class name begins the path.
    EXPECT_EQ(found.join(u' ').toStdString(), "QWidget/Cancel QWidget/Ok");
}

}  // namespace LayoutAuditRulesTestDetail

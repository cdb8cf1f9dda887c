/*
 * Measures a live window and reports where its layout fails the user: controls cut off,
 * overlapping, placed by hand, too small for their text or out of reach. AuditLayout() lets
 * pending events run, then an Auditor descends from the window through its visible children,
 * turning up each visible tab page on the way, and gathers findings in one list. Each finding
 * carries a path of names from the window to the control, a short rule word and the measured
 * numbers. The remaining audits stand alone and look at a child window's fit in its work area, a
 * window's asked position and buttons that cannot be clicked.
 */
#include "testsupport/widgets/LayoutAudit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace LayoutAuditDetail {

using zk::test::LayoutFinding;

// Room the window manager takes above a window that is not maximised.
constexpr int kTitleBar = 30;
// A left-aligned cell text of at most this many characters is a code (a unit, a type).
constexpr int kShortCode = 6;

QString Size(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }
QString Rect(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Gives the text of a label, button or group box with its white space collapsed, and nothing for
// other widgets. A text of 30 characters is cut to its first 24 plus three dots.
QString ShortText(const QWidget& w) {
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        text = b->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        text = g->title();
    text = text.simplified();
    if (text.size() > 24) text = text.left(24) + QStringLiteral("...");
    return text;
}

// Prefers the object name, then the class with its text, then the class with its place among the
// siblings of the same class. The count starts at 0 and includes named siblings, so a third QLabel
// without name or text is "QLabel#2".
QString Segment(const QWidget& w) {
    if (!w.objectName().isEmpty()) return w.objectName();
    QString s = QString::fromLatin1(w.metaObject()->className());
    const QString text = ShortText(w);
    if (!text.isEmpty()) return s + u'\'' + text + u'\'';
    if (const QWidget* p = w.parentWidget()) {
        int index = 0;
        for (const QObject* o : p->children()) {
            if (o == &w) break;
            if (o->metaObject() == w.metaObject()) ++index;
        }
        s += u'#' + QString::number(index);
    }
    return s;
}

// The children a user sees: visible widgets that are not windows of their own.
QList<QWidget*> VisibleChildren(const QWidget& w) {
    QList<QWidget*> out;
    for (QObject* o : w.children()) {
        auto* k = qobject_cast<QWidget*>(o);
        // Pages of a tab control that are not turned up fail isVisible(), which is why everyPage()
        // has to show each one before walking it.
        if (k && !k->isWindow() && k->isVisible() && !k->geometry().isEmpty()) out << k;
    }
    return out;
}

// The viewport of a scroll area: what lies in it scrolls.
bool IsScrolledArea(const QWidget& w) {
    // A widget without a parent passes through here too: the cast of a null pointer gives null,
    // and the answer is false.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w.parentWidget());
    return area && area->viewport() == &w;
}

bool IsMdiViewport(const QWidget& w) {
    const auto* area = qobject_cast<const QMdiArea*>(w.parentWidget());
    return area && area->viewport() == &w;
}

// True when `layout` or one of the layouts in it places `w`.
bool Places(const QLayout& layout, const QWidget& w) {
    // QLayout keeps its menu bar apart from its items, so the loop below would not find it.
    if (layout.menuBar() == &w) return true;
    for (int i = 0; i < layout.count(); ++i) {
        // An item is a widget, a nested layout or a spacer; only nested layouts are searched
        // further, not the layouts of widgets placed here.
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &w) return true;
        if (const QLayout* inner = item->layout(); inner && Places(*inner, w)) return true;
    }
    return false;
}

// The containers the program's windows are built of: the window itself, a
// plain panel, a frame or a group box. The insides of Qt's controls and of
// scroll areas, tab controls, splitters and the main window are theirs.
bool IsOwnContainer(const QWidget& w) {
    if (IsScrolledArea(w) || qobject_cast<const QMainWindow*>(&w)) return false;
    // Compared by exact class name, because a cast to QFrame would also accept QLabel and the
    // scroll areas, which derive from it.
    const QByteArray klasse = w.metaObject()->className();
    if (klasse == "QWidget" || klasse == "QFrame" || klasse == "QGroupBox" || klasse == "QDialog")
        return true;
    // A window class of the program derives from one of them directly.
    const QMetaObject* base = w.metaObject()->superClass();
    // Looks one step up only: a class derived from QDialog counts, a class derived from that one
    // does not.
    const QByteArray basis = base ? QByteArray(base->className()) : QByteArray();
    return !klasse.startsWith('Q') && (basis == "QWidget" || basis == "QDialog" || basis == "QFrame");
}

// The editor inside a combo or spin box belongs to that control.
bool IsInnerEditor(const QWidget& w) {
    const QWidget* p = w.parentWidget();
    return qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p);
}

// A cell text of digits and their separators: a number, a date or a time.
bool ZahlOderDatum(const QString& text) {
    // "12.05.2024" and "-3,5" pass, "12 kg" fails at the k.
    for (const QChar c : text)
        if (!c.isDigit() && !QStringView(u".,:/- ").contains(c)) return false;
    return true;
}

// Does the descent for one window. The order of `findings` is the order of discovery, and
// `window_` is the root at which each control's path begins.
class Auditor {
public:
    explicit Auditor(QWidget& window) : window_(window) {}

    // Checks how the children of `w` lie, then measures each child and descends into it. The
    // starting window itself is not measured by room().
    void walk(QWidget& w) {
        const QList<QWidget*> kids = VisibleChildren(w);
        // A child's geometry is in its parent's coordinates, so it is held against rect(), which
        // starts at 0,0: in a parent 100 px wide, a child at x 90 with a width of 20 is outside.
        // The content of a scrolled viewport may be larger than what shows.
        if (!IsScrolledArea(w))
            for (QWidget* k : kids)
                if (!w.rect().contains(k->geometry()))
                    add(*k, QStringLiteral("outside"),
                        QStringLiteral("at %1, parent %2").arg(Rect(k->geometry()), Size(w.size())));
        // Child windows may overlap; a tab bar's scroll buttons lie over its tabs.
        if (!IsMdiViewport(w) && !qobject_cast<QTabBar*>(&w))
            for (qsizetype i = 0; i < kids.size(); ++i)
                for (qsizetype j = i + 1; j < kids.size(); ++j)
                    if (kids[i]->geometry().intersects(kids[j]->geometry()))
                        add(*kids[i], QStringLiteral("overlap"),
                            QStringLiteral("%1 at %2 overlaps %3 at %4")
                                .arg(Segment(*kids[i]), Rect(kids[i]->geometry()), Segment(*kids[j]),
                                     Rect(kids[j]->geometry())));
        // A container without a layout has each visible child reported here.
        if (IsOwnContainer(w))
            for (QWidget* k : kids)
                if (!w.layout() || !Places(*w.layout(), *k))
                    add(*k, QStringLiteral("layout"),
                        QStringLiteral("placed by hand at %1, not by a layout").arg(Rect(k->geometry())));
        for (QWidget* k : kids) {
            room(*k);
            // A tab control is walked once for each visible page instead of once as it stands;
            // walking it covers both its bar and the page on top.
            if (auto* tabs = qobject_cast<QTabWidget*>(k))
                everyPage(*tabs);
            else
                walk(*k);
        }
    }

    std::vector<LayoutFinding> findings;

private:
    // Turning pages emits the control's signals and runs the event loop, so the window's own
    // handlers run during the audit. Tab controls inside a page are handled the same way through
    // walk().
    void everyPage(QTabWidget& tabs) {
        const int before = tabs.currentIndex();
        for (int i = 0; i < tabs.count(); ++i) {
            if (!tabs.isTabVisible(i)) continue;
            tabs.setCurrentIndex(i);
            // A page shown for the first time gets its final geometry from posted layout events;
            // measured before those ran, it would give false findings.
            zk::test::Settle();
            walk(tabs);
        }
        // The page that was open returns, so that measurements after this one see the window as it
        // was.
        tabs.setCurrentIndex(before);
        zk::test::Settle();
    }

    // Compares the size a control has with the size its content needs. A control of a kind not
    // named here gets no check of its own, though walk() still descends into it.
    void room(QWidget& w) {
        if (auto* l = qobject_cast<QLabel*>(&w)) {
            if (l->text().isEmpty()) return;
            if (l->wordWrap()) {
                // For wrapped text the height depends on the width, so the question is how high
                // the text gets at the width the label has now.
                const int need = l->heightForWidth(l->width());
                if (need > l->height())
                    add(w, QStringLiteral("text"),
                        QStringLiteral("wrapped text needs %1 px height, has %2").arg(need).arg(l->height()));
            } else {
                needs(w, l->sizeHint(), QStringLiteral("text"));
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(&w)) {
            if (!b->text().isEmpty()) needs(w, b->sizeHint(), QStringLiteral("text"));
        } else if (auto* g = qobject_cast<QGroupBox*>(&w)) {
            if (!g->title().isEmpty() && g->minimumSizeHint().width() > g->width())
                add(w, QStringLiteral("text"),
                    QStringLiteral("title needs %1 px width, has %2")
                        .arg(g->minimumSizeHint().width())
                        .arg(g->width()));
        } else if (auto* bar = qobject_cast<QTabBar*>(&w)) {
            // In a bar along the left or right side the tabs follow each other downwards, so the
            // height is what can run short.
            const bool across =
                bar->shape() == QTabBar::RoundedNorth || bar->shape() == QTabBar::RoundedSouth ||
                bar->shape() == QTabBar::TriangularNorth || bar->shape() == QTabBar::TriangularSouth;
            const int need = across ? bar->sizeHint().width() : bar->sizeHint().height();
            const int has = across ? bar->width() : bar->height();
            if (need > has)
                add(w, QStringLiteral("tabs"),
                    QStringLiteral("tab titles need %1 px, have %2").arg(need).arg(has));
            // tabRect() is in the bar's coordinates, so a tab scrolled past an edge is found as
            // well.
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i) && !bar->rect().contains(bar->tabRect(i)))
                    add(w, QStringLiteral("tabs"),
                        QStringLiteral("tab '%1' at %2 outside the bar")
                            .arg(bar->tabText(i), Rect(bar->tabRect(i))));
        } else if (auto* view = qobject_cast<QTableView*>(&w)) {
            cells(*view);
        } else if ((qobject_cast<QLineEdit*>(&w) && !IsInnerEditor(w)) || qobject_cast<QComboBox*>(&w) ||
                   qobject_cast<QAbstractSpinBox*>(&w)) {
            // The minimum hint is used because a field may be narrower than its content. Width
            // counts for combo boxes alone; a narrow line edit or spin box passes if it is high
            // enough.
            const QSize need = w.minimumSizeHint();
            if (need.height() > w.height() || (qobject_cast<QComboBox*>(&w) && need.width() > w.width()))
                add(w, QStringLiteral("input"),
                    QStringLiteral("needs %1, has %2").arg(Size(need), Size(w.size())));
        }
    }

    // A grid column must show its numbers, dates and short codes whole: a number
    // cut at the cell's edge reads as another number, a unit as another
    // unit. Longer free texts may run under the next column.
    void cells(QTableView& view) {
        const QAbstractItemModel* model = view.model();
        if (!model) return;
        // The item views leave the style's focus margin plus one pixel on both sides of a text: a
        // metric of 2 gives 2 * (2 + 1) = 6 px.
        const int margin = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
        // Rows after the first 200 are not measured, which bounds the work on a long table.
        const int rows = std::min(model->rowCount(), 200);
        for (int c = 0; c < model->columnCount(); ++c) {
            if (view.isColumnHidden(c) || view.columnWidth(c) <= 0) continue;
            for (int r = 0; r < rows; ++r) {
                if (view.isRowHidden(r)) continue;
                const QModelIndex i = model->index(r, c);
                const QString text = i.data(Qt::DisplayRole).toString().trimmed();
                if (text.isEmpty()) continue;
                const int align = i.data(Qt::TextAlignmentRole).toInt();
                // A text is skipped only when all three hold: not right-aligned, longer than six
                // characters and not a number or date. "Meter" and "12.05.2024" are measured, a
                // left-aligned "Description" is not. A model that gives no alignment yields 0 and
                // counts as left-aligned.
                if (!(align & Qt::AlignRight) && text.size() > kShortCode && !ZahlOderDatum(text)) continue;
                // A cell's own font wins over the view's, since bold text needs more width.
                const QVariant fontData = i.data(Qt::FontRole);
                const QFont font = fontData.isValid() ? fontData.value<QFont>() : view.font();
                const int need = QFontMetrics(font).horizontalAdvance(text) + margin;
                if (need > view.columnWidth(c)) {
                    add(view, QStringLiteral("cell"),
                        QStringLiteral("column %1 row %2 '%3' needs %4 px, has %5")
                            .arg(c + 1)
                            .arg(r + 1)
                            .arg(text)
                            .arg(need)
                            .arg(view.columnWidth(c)));
                    // One finding is enough for a column, so the rows below the first cut text are
                    // not looked at.
                    break;
                }
            }
        }
    }

    void needs(QWidget& w, const QSize& need, const QString& rule) {
        if (need.width() > w.width() || need.height() > w.height())
            add(w, rule, QStringLiteral("needs %1, has %2").arg(Size(need), Size(w.size())));
    }

    // A finding seen again (on another tab page) is not repeated.
    void add(const QWidget& w, const QString& rule, const QString& detail) {
        // walk() visits a tab control's bar again for every page, so without the comparison below
        // one fault of the bar would appear once per page. A different detail makes a new finding.
        LayoutFinding f{zk::test::ControlPath(w, window_), rule, detail};
        for (const LayoutFinding& seen : findings)
            if (seen.control == f.control && seen.rule == f.rule && seen.detail == f.detail) return;
        findings.push_back(std::move(f));
    }

    QWidget& window_;
};

}  // namespace LayoutAuditDetail

namespace zk::test {

// Climbs from `w` to `window` and puts each name in front, giving for example
// "OrderWindow/QGroupBox'Address'/cityEdit". When both are the same widget, the path is the
// window's name alone.
QString ControlPath(const QWidget& w, const QWidget& window) {
    QStringList parts;
    for (const QWidget* p = &w; p && p != &window; p = p->parentWidget())
        parts.prepend(LayoutAuditDetail::Segment(*p));
    parts.prepend(window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                                : window.objectName());
    return parts.join(u'/');
}

// Dialogs and main windows are ruled out first; of the rest, only plain window types count, so a
// tool window or popup gives false.
bool OpensAsChildWindow(const QWidget& window) {
    if (qobject_cast<const QDialog*>(&window) || qobject_cast<const QMainWindow*>(&window)) return false;
    const Qt::WindowType type = window.windowType();
    return type == Qt::Widget || type == Qt::Window || type == Qt::SubWindow;
}

// Makes two checks that can both fail: whether the frame fits where it stands now, and whether it
// could be made small enough to fit at all.
std::vector<LayoutFinding> AuditChildWindow(QMdiSubWindow& frame) {
    using namespace LayoutAuditDetail;
    std::vector<LayoutFinding> out;
    QMdiArea* area = frame.mdiArea();
    QWidget* window = frame.widget();
    // A frame outside any area, or one that holds no widget, yields no findings.
    if (!area || !window) return out;
    Settle();
    const QRect room = area->viewport()->rect();
    const QString path = ControlPath(*window, *window);
    if (!room.contains(frame.geometry()))
        out.push_back({path, QStringLiteral("area"),
                       QStringLiteral("child window at %1 does not fit the work area %2")
                           .arg(Rect(frame.geometry()), Size(room.size()))});
    // The larger of hint and set minimum counts in each direction. A least size of 900x500 is
    // reported in a work area of 800x600, although its height would fit.
    const QSize least = frame.minimumSizeHint().expandedTo(frame.minimumSize());
    if (least.width() > room.width() || least.height() > room.height())
        out.push_back({path, QStringLiteral("area"),
                       QStringLiteral("child window needs at least %1, the work area has %2")
                           .arg(Size(least), Size(room.size()))});
    return out;
}

std::vector<LayoutFinding> AuditAskedPosition(const QWidget& window) {
    std::vector<LayoutFinding> out;
    // Qt sets WA_Moved when a position was given explicitly; without it the position was not asked
    // for, and 0,0 means nothing.
    if (!window.isWindow() || !window.testAttribute(Qt::WA_Moved)) return out;
    if (window.pos() == QPoint(0, 0))
        out.push_back(
            {ControlPath(window, window), QStringLiteral("place"),
             QStringLiteral("asks for the screen's top-left corner, not the centre over its parent")});
    return out;
}

// Tests the centre point of each visible button as a mouse click would find it. Tab pages are not
// turned here, so buttons on hidden pages are passed over.
std::vector<LayoutFinding> UnreachableButtons(QWidget& window) {
    std::vector<LayoutFinding> out;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (!b->isVisible()) continue;
        const QPoint centre = b->mapTo(&window, b->rect().center());
        // childAt() returns the deepest child at the point, which may be a widget inside the
        // button; that still counts as reaching the button. With no child there the finding says
        // "under nothing".
        if (!window.rect().contains(centre))
            out.push_back(
                {ControlPath(*b, window), QStringLiteral("reach"), QStringLiteral("outside the window")});
        else if (QWidget* hit = window.childAt(centre); hit != b && !b->isAncestorOf(hit))
            out.push_back({ControlPath(*b, window), QStringLiteral("reach"),
                           QStringLiteral("under %1")
                               .arg(hit ? ControlPath(*hit, window) : QStringLiteral("nothing"))});
    }
    return out;
}

void Settle() {
    // Handling one event can post the next, as when an inner layout's new size makes the outer one
    // lay out again, so a single round may leave geometry unfinished.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

std::vector<LayoutFinding> AuditLayout(QWidget& window, const QSize& screen) {
    using namespace LayoutAuditDetail;
    // Must come before the walk, which reads geometry that pending layout events may still change.
    Settle();
    Auditor auditor(window);
    auditor.walk(window);
    const bool maximised = window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const QSize outer = window.frameGeometry().size();
    // A window of 1000x740 needs 1000x770 with its title bar and so fails on a screen of 1024x768;
    // a maximised one is compared as it is.
    const QSize need = maximised ? outer : outer + QSize(0, kTitleBar);
    if (need.width() > screen.width() || need.height() > screen.height())
        auditor.findings.push_back({ControlPath(window, window), QStringLiteral("screen"),
                                    QStringLiteral("window %1 (with title bar %2) does not fit the screen %3")
                                        .arg(Size(outer), Size(need), Size(screen))});
    return auditor.findings;
}

}  // namespace zk::test

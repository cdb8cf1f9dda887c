// Which windows a modal window keeps from the user: every shown window that
// is neither the active modal window nor one of its own windows (its parent
// chain holds the modal window) takes no key and no click while that modal
// window is up. A window opened from a modal dialog must be one of its own.
//
// The tests drive windows with QTest, whose events reach a blocked window all
// the same; this names the windows a user could not reach.
#pragma once

#include <QList>

class QWidget;

namespace zk::test {

// True when `window` is blocked by the active modal window.
bool BlockedByModal(const QWidget& window);
// True when `window` would be blocked while `modal` is the active modal window.
bool BlockedBy(const QWidget& window, const QWidget& modal);

// The shown windows blocked by the active modal window; none without one.
QList<QWidget*> WindowsBlockedByModal();

}  // namespace zk::test

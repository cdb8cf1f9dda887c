// Small shared routines on windows and their controls: the chosen option
// button of a group, whether a window is loaded, a focus call that cannot
// fail, the drop-down height of a combo box and mapping a point between two
// windows in twips.
//
// Control arrays: the buttons of one option group share an objectName; a
// button's index in its group is its dynamic property "Index" when it has
// one, else its place among the controls of that name in the window's child
// order (counted from 0).
#pragma once

#include <QString>

class QComboBox;
class QWidget;

namespace BIBModul01 {

// Index of the first checked control named `controlName` in `window`, in
// the window's child order; -1 when none is checked.
qint32 GetOptionIndex(const QWidget& window, const QString& controlName);

// Gives the control the focus when it is enabled and visible within its
// window; does nothing otherwise (also for a null control).
void SetFocusSafe(QWidget* control);

// Lets the drop-down list show `entries` entries (-1: all of them), at most
// four fifths of the screen height.
void SetComboDropDownHeight(QComboBox& combo, qint32 entries);

// Maps x, y (twips, in the source window's client coordinates) to the target
// window's client coordinates, in twips. Returns 1, or 0 (x, y unchanged)
// when a window is missing.
qint32 MapWindowPointsTwips(const QWidget* source, const QWidget* target, qint32& x, qint32& y);

}  // namespace BIBModul01

namespace ControlHelpersDetail {

// Entries the drop-down list shows: a list of `entries` entries of
// `entryHeight` pixels takes (entries + 2) * entryHeight pixels, cut to four
// fifths of the screen height when it would reach the screen's height; the
// list shows that height less the selection field and a border of one entry.
qint32 VisibleDropDownEntries(qint32 entryHeight, qint32 entries, qint32 screenHeightTwips,
                              double twipsPerPixelY);

}  // namespace ControlHelpersDetail

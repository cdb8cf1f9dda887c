// The frame the calendar item window and the contacts folder choice share:
// a tab control over the whole window and below it, on the right, the
// buttons OK (text 820, the default button) and Cancel (text 815).
#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QTabWidget;

namespace zk::mail {

// Lays out `tabs` and the two buttons in `fenster`; the buttons get the
// object names `okName` and `abbrechenName`.
void TabFensterRahmen(QDialog& fenster, QTabWidget* tabs, QPushButton*& ok, QPushButton*& abbrechen,
                      const QString& okName, const QString& abbrechenName);

}  // namespace zk::mail

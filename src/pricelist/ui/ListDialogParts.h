// What the three dialogs on whole price lists (copy, decimals, currency)
// share: their buttons and button row, F1 for help, and the finish that
// fixes a dialog at its content's size and centres it.
#pragma once

#include <initializer_list>

#include <QString>

class QDialog;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace zk::pricelist::ListDialogParts {

// A push button with the catalogue text `text`, never the default button.
QPushButton* Knopf(QWidget* parent, int text, const QString& name);
// The buttons right-aligned in a row.
QHBoxLayout* Knopfzeile(std::initializer_list<QPushButton*> knoepfe);
// F1 opens the window's help (true: the key is taken).
bool Taste(QDialog& d, QKeyEvent* e);
// Fixed at its content's size, fonts at the zoom, centred.
void Fertig(QDialog& d);

}  // namespace zk::pricelist::ListDialogParts

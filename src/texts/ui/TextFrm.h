// The text window "TextFrm": a plain note in a text control with a toolbar
// (print, insert an address, clipboard, undo and redo, control characters,
// spell check, help), a status bar, the number of the first printed page,
// and OK and Cancel.
//
// FreieFormel::TextFensterZeigen hands it gParameter places 1 caption,
// 2 text, 3 top and 4 left (twips; both above 0 place the window, else it
// is centred); the window reads them when it loads and empties the list,
// and writes place 1 the edited text and place 2 the OK flag when it ends.
// Only Cancel gives 0: OK, Esc and the close box give -1.
#pragma once

#include <array>
#include <functional>

#include "ui/dialogs/PlainDialog.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace zk {
namespace grid {
class ToolbarUI;
}
namespace richtext {
class RichTextControl;
class RichTextStatusBar;
}  // namespace richtext
}  // namespace zk

class TextFrm : public zk::PlainDialog {
    Q_OBJECT
public:
    explicit TextFrm(QWidget* parent = nullptr);

    // Inserts the postal address of an address picked in the search dialog
    // at the caret (F2, "ID_F2").
    void AdresseEinfuegen();
    // Prints the note on the screen (the print preview).
    void TextDrucken();

    zk::grid::ToolbarUI* ToBa1 = nullptr;
    zk::richtext::RichTextControl* TXT1 = nullptr;
    zk::richtext::RichTextStatusBar* TXSB1 = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* CSSpin1 = nullptr;
    std::array<QPushButton*, 2> Cmd{};  // 0 OK, 1 Cancel

protected:
    void laden() override;
    void done(int r) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool textTaste(QKeyEvent* k);
    void werkzeug(const QString& key);
    bool einfuegenErlaubt() const;

    int ok_ = -1;
};

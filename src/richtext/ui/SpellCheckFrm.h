// The spell-check dialog over a text control: shows each unknown word with
// what might be meant, and replaces, ignores or accepts it.
//
// RechtschreibungPruefen is the one entry: it opens a checker of the
// SpellCheckService, runs the dialog through the window runner over the
// control's document and says when the check is done. Replacements keep the
// replaced word's format (SpellCheckRun) and go into the control's undo.
#pragma once

#include <QDialog>
#include <memory>

#include "richtext/core/SpellCheckRun.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextDocument;

namespace zk::richtext {

class SpellCheckFrm : public QDialog {
    Q_OBJECT
public:
    // Checks `document` with `checker`, from the start; `show` puts each
    // word's selection into the editor. The dialog stands at the first
    // unknown word; atEnd() when there is none.
    SpellCheckFrm(std::unique_ptr<SpellChecker> checker, QTextDocument& document,
                  std::function<void(const QTextCursor&)> show, QWidget* parent = nullptr);
    ~SpellCheckFrm() override;

    bool atEnd() const { return atEnd_; }
    // Moves to the next unknown word; closes the dialog at the end.
    void weiter();

    QLabel* Wort = nullptr;
    QLineEdit* Ersatz = nullptr;
    QListWidget* Vorschlaege = nullptr;
    QPushButton* Ersetzen = nullptr;
    QPushButton* Ignorieren = nullptr;
    QPushButton* AlleIgnorieren = nullptr;
    QPushButton* Hinzufuegen = nullptr;
    QPushButton* Schliessen = nullptr;

private:
    std::unique_ptr<SpellChecker> checker_;
    SpellCheckRun run_;
    std::function<void(const QTextCursor&)> show_;
    bool atEnd_ = false;
};

// Checks the text of `document` (the document of `editor`, a QTextEdit or
// QPlainTextEdit). Says so when no dictionary is there.
void RechtschreibungPruefen(QWidget& editor, QTextDocument& document);

}  // namespace zk::richtext

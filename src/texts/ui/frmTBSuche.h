// The text-module search dialog "Textbaustein suchen": the modules meant for
// the caller's kind of document, a jump by typed number, the word search
// over the names and a preview of the module under the cursor.
//
// The dialog wrapper Call02Bas::TextbausteinSuchen sets the properties
// TopMost, pTbNr (the number to preselect) and pFilter, runs the dialog and
// reads pOk (-1 chosen, 0 not) and pSaNr (the record the chosen module stands
// in when OK was pressed, as text; empty when none). The list and its
// searches are TBSucheLogik's (texts/core); both library files stay open
// while the dialog exists.
#pragma once

#include <memory>

#include "texts/core/TBSucheLogik.h"
#include "ui/dialogs/PlainDialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace zk {
namespace grid {
class GridWidget;
}
namespace richtext {
class RichTextControl;
}
namespace texts {
class TextbausteinDateien;
}
}  // namespace zk

class frmTBSuche : public zk::PlainDialog {
    Q_OBJECT
public:
    explicit frmTBSuche(QWidget* parent = nullptr);
    ~frmTBSuche() override;

    // Shows the text of the module in `row` (1-based grid row) in the preview.
    void TextAnzeigen(int row);

    const TBSucheLogik& logik() const { return logik_; }

    zk::grid::GridWidget* SS = nullptr;
    QFrame* Frm = nullptr;
    zk::richtext::RichTextControl* Txt = nullptr;
    QLabel* L = nullptr;
    std::array<QPushButton*, 3> Cmd{};  // 0 OK, 1 Cancel, 2 show all

protected:
    void laden() override;
    void done(int r) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void zeilenZeigen();
    void aktiveZeigen();
    void wortSuche();
    void allesAnzeigen();
    bool gitterTaste(QKeyEvent* k);

    std::unique_ptr<zk::texts::TextbausteinDateien> dateien_;
    TBSucheLogik logik_;
    bool topMost_ = false;
};

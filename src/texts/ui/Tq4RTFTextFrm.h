// The long-text editor "Tq4RTFTextFrm": one rich-text control with its
// ruler, button bar and status bar, a small toolbar (format painter, spell
// check, print) and OK and Cancel.
//
// FreieFormel::RTFTextZeigen sets pCapt, pFontName, pFontSize, pIndentL,
// pIndentR (cm) and pRTFText, runs the window and reads pRTFText and pOk.
// Reading pRTFText hands back the edited text as RTF (empty for an empty
// text) and empties the control, so a second read is empty. pOk is -1 unless
// the user pressed Cancel: OK, Esc, Ctrl+L past the last blank and the close
// box all hide the window with -1. RTF2Text gives the plain text of a text
// without showing the window.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "texts/core/FormatPinsel.h"
#include "ui/dialogs/PlainDialog.h"

class QPushButton;

namespace zk {
namespace grid {
class ToolbarUI;
}
namespace richtext {
class RichTextButtonBar;
class RichTextControl;
class RichTextRuler;
class RichTextStatusBar;
}  // namespace richtext
}  // namespace zk

class Tq4RTFTextFrm : public zk::PlainDialog {
    Q_OBJECT
    Q_PROPERTY(QString pRTFText READ pRTFText WRITE setPRTFText)
    Q_PROPERTY(int pOk READ pOk)
    Q_PROPERTY(bool pChanged READ pChanged)
    Q_PROPERTY(QVariant PText WRITE setPText READ pTextLeer)

public:
    explicit Tq4RTFTextFrm(QWidget* parent = nullptr);
    ~Tq4RTFTextFrm() override;

    // The edited text as RTF, or empty; empties the control.
    QString pRTFText();
    void setPRTFText(const QString& rtf) { rtfEin_ = rtf; }
    int pOk() const { return ok_; }
    bool pChanged() const;
    // Puts a plain text straight into the control (loading the window).
    void setPText(const QVariant& text);
    QVariant pTextLeer() const { return {}; }

    // The plain text of `text` as the control renders it.
    Q_INVOKABLE QString RTF2Text(const QString& text);

    // The format painter: 0 off, 1 one use, 2 until switched off.
    void SetFormatMode(int mode);
    int formatMode() const { return pinsel_.modus(); }

    // How the text is printed (F8, "ID_PRINT"); the control's pages onto the
    // default printer unless replaced.
    std::function<void(zk::richtext::RichTextControl&)> Drucken;

    zk::richtext::RichTextControl* Txt1 = nullptr;
    zk::richtext::RichTextRuler* TXRuler1 = nullptr;
    zk::richtext::RichTextButtonBar* TxtBut1 = nullptr;
    zk::richtext::RichTextStatusBar* TXStatBar1 = nullptr;
    zk::grid::ToolbarUI* ToBa = nullptr;
    std::array<QPushButton*, 2> Cmd{};  // 0 OK, 1 Cancel

protected:
    void laden() override;
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool textTaste(QKeyEvent* k);
    void textbausteinSuchen();
    void einzuegePruefen();
    void drucken();
    void werkzeug(const QString& key);

    QString rtfEin_;
    QString anfangsText_;
    int ok_ = -1;
    FormatPinsel pinsel_;
    std::unique_ptr<FormatPinsel::Port> port_;
};

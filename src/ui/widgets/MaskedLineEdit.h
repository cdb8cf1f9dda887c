// The input field of all windows: a line edit whose tag holds its mask code.
//
// The tag (property "Tag") says what the field accepts: free text, match
// codes, file names, numbers with their display format, dates, times, yes/no
// marks or a list of allowed characters. The field routes its key, focus and
// input-method events through the shared input routines (InputEvents.h), so
// that all fields of all windows behave alike; a validator checks every other
// edit (drop, middle-click paste, context menu) against the mask as well. On
// top of QLineEdit it offers an overwrite mode, an input pattern ("%" marks an
// input place, as in "%%.%%.%%%%") with a fill character, and a locked state.
#pragma once

#include <functional>

#include <QLineEdit>

namespace zk {

class MaskedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedLineEdit(QWidget* parent = nullptr);
    ~MaskedLineEdit() override;

    // A hint on what the box did with a key or paste, in the status bar; the
    // box takes it back when its window goes.
    void hinweisZeigen(const QString& hinweis);

    // The tag text: the mask code, for number fields also the display format.
    QString tag() const;
    void setTag(const QString& tag);

    // The field's text: with an input pattern including the pattern's
    // literal characters and the fill characters of empty places.
    QString boxText() const;
    void setBoxText(const QString& text);
    // The characters typed into the pattern's input places, without literals
    // and fill characters; the text itself for a field without pattern.
    QString typedCharacters() const;

    QString inputPattern() const { return pattern_; }
    void setInputPattern(const QString& pattern);

    // Insert mode (true) or overwrite mode; the Insert key toggles it.
    bool insertMode() const { return insert_; }
    void setInsertMode(bool on) {
        insert_ = on;
        update();
    }

    // A percentage field (a discount, skonto or surcharge) takes only what
    // keeps its value within 0 and 100 % (with `vorzeichen`, where a minus
    // makes a surcharge a discount, within -100 and 100 %); a key or paste
    // that would leave it is refused and the user is told.
    bool prozent() const { return prozent_; }
    void setProzent(bool on, bool vorzeichen = false) {
        prozent_ = on;
        prozentVorzeichen_ = vorzeichen;
    }

    // A number field that also takes a formula (a quantity): its operators
    // and brackets can be typed, and each number of it has its own decimal separator.
    bool formel() const { return formel_; }
    void setFormel(bool on) { formel_ = on; }
    // True when a typed key or a paste did not fit since the text last had
    // room (the user was told the box is full): the box holds less than was
    // typed. A paste too long for a formula box is refused whole.
    bool uebergelaufen() const { return uebergelaufen_; }

    // A locked field refuses editing.
    bool locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }

    // Settings the form adaptation hands to every field.
    bool focusSelect() const { return focusSelect_; }
    void setFocusSelect(bool on) { focusSelect_ = on; }
    bool hideSelection() const { return hideSelection_; }
    void setHideSelection(bool on) { hideSelection_ = on; }
    qint32 overwritePasteMode() const { return overwritePasteMode_; }
    void setOverwritePasteMode(qint32 mode) { overwritePasteMode_ = mode; }
    bool useFillChar() const { return useFillChar_; }
    void setUseFillChar(bool on);
    QChar fillChar() const { return fillChar_; }
    void setFillChar(QChar c);

    // The key-down mode of the field: "M" in dialog windows (arrow keys move
    // between fields), "T" as a grid or list editor, empty for neither.
    QString modus() const { return modus_; }
    void setModus(const QString& modus) { modus_ = modus; }

    // Background and text colour (OLE colour values, see OleColour.h).
    void setFarben(quint32 hintergrund, quint32 text);

    // The window's own key-down handling: called after the shared rules with
    // the key code and shift state they left (both 0: swallowed); the handler
    // may change them further.
    std::function<void(qint16& keyCode, qint16& shift)> keyDownHandler;
    // The window's own keys as Qt key combinations: called after the shared
    // rules and keyDownHandler with the key they left (not for a key they
    // swallowed); true swallows it.
    std::function<bool(QKeyCombination taste)> tasteHandler;

    // Pastes the clipboard's text after cleaning and checking it, as
    // Ctrl+V does; a refused text beeps and shows message 18970. A text
    // longer than the field's limit leaves is cut to fit, with a beep and a
    // status text.
    void pasteChecked();

signals:
    // The changed flag of the key-press routine: true when a key was taken,
    // false when the character set refused it.
    void changedFlag(bool changed);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void hinweisZuruecknehmen();
    // Runs one typed character through the key-press routine and inserts
    // what it lets through; false when the key was refused.
    bool zeichenEingeben(char16_t zeichen);
    void einfuegenAmCursor(const QString& text);
    bool zuLangMelden();
    // A key or paste the field does not take: a beep, the reason in the
    // status bar and beside the field.
    void ablehnungMelden(const QString& grund);
    // True when the clipboard's text keeps a percentage field within 0 and
    // 100 %; otherwise the user is told. True for every other field.
    bool prozentEinfuegbar();
    // The text once `neu` replaced the selection (or went in at the caret).
    QString textNach(const QString& neu) const;
    void updateMask();
    // The first input place of the pattern not yet typed, -1 when all are.
    int ersteFreieStelle() const;

    QString pattern_;
    QString modus_;
    bool insert_ = true;
    bool focusSelect_ = false;
    bool hideSelection_ = true;
    qint32 overwritePasteMode_ = 0;
    bool useFillChar_ = false;
    bool prozent_ = false;
    bool formel_ = false;
    bool uebergelaufen_ = false;
    bool prozentVorzeichen_ = false;
    QChar fillChar_ = u'_';
    QString hinweis_;  // the hint this box put into the status bar
};

}  // namespace zk

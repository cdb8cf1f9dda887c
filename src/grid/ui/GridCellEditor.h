// The floating cell editor of a grid window: an input field (the masked
// line edit) laid over the active cell of a GridWidget, in that cell's
// font, and driven by the edit routines of GridEditing.h.
#pragma once

#include "grid/core/GridEditing.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace zk::grid {

class GridWidget;

class GridCellEditor : public zk::MaskedLineEdit, public CellEditorPort {
    Q_OBJECT
public:
    // The editor lives on the grid's viewport; `windowName` is the class
    // name of the window it belongs to.
    GridCellEditor(GridWidget& grid, const QString& windowName);

    QString text() const override { return boxText(); }
    void setText(const QString& text) override { setBoxText(text); }
    QString tag() const override { return MaskedLineEdit::tag(); }
    void setTag(const QString& tag) override { MaskedLineEdit::setTag(tag); }
    int maxLength() const override { return QLineEdit::maxLength(); }
    void setMaxLength(int length) override { QLineEdit::setMaxLength(length > 0 ? length : 32767); }
    QString inputPattern() const override { return MaskedLineEdit::inputPattern(); }
    void setInputPattern(const QString& pattern) override { MaskedLineEdit::setInputPattern(pattern); }
    void setProzent(bool on) override { MaskedLineEdit::setProzent(on); }
    void setFormel(bool on) override { MaskedLineEdit::setFormel(on); }
    bool uebergelaufen() const override { return MaskedLineEdit::uebergelaufen(); }
    bool readOnly() const override { return isReadOnly(); }
    QString clipText() const override { return typedCharacters(); }
    bool insertMode() const override { return MaskedLineEdit::insertMode(); }
    void setInsertMode(bool insert) override { MaskedLineEdit::setInsertMode(insert); }
    void alignInsertMode() override;
    void setCursorPosition(int position) override { QLineEdit::setCursorPosition(position); }
    void setColours(const QColor& background, const QColor& text) override;
    bool isVisible() const override { return !isHidden(); }
    void setVisible(bool visible) override { MaskedLineEdit::setVisible(visible); }
    void bringToFront() override { raise(); }
    void sendToBack() override { lower(); }
    void placeOver(const GridModel& grid, int col, int row, const QRect& twips) override;
    void setFocus() override;
    QString parentWindowName() const override { return windowName_; }

signals:
    // The mouse wheel over the editor (1 up, -1 down).
    void wheel(int direction);

protected:
    void wheelEvent(QWheelEvent* e) override;

private:
    GridWidget& grid_;
    QString windowName_;
};

}  // namespace zk::grid

// An input box held in memory: the cell-editing rules and the logic of an
// editor window run over it where no window is there (benchmarks, tests of
// the core). It keeps the text, the mask code and the maximum length it is
// given; it is always visible, in insert mode and writable, and placing,
// colours and focus do nothing.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <utility>

#include "grid/core/GridEditing.h"

namespace zk::grid {

class MemoryCellEditor : public CellEditorPort {
public:
    explicit MemoryCellEditor(QString window = QStringLiteral("Zk4AnReErfFrm"))
        : window_(std::move(window)) {}

    QString text() const override { return text_; }
    void setText(const QString& t) override { text_ = t; }
    QString tag() const override { return tag_; }
    void setTag(const QString& t) override { tag_ = t; }
    int maxLength() const override { return maxLength_; }
    void setMaxLength(int l) override { maxLength_ = l; }
    QString inputPattern() const override { return {}; }
    void setInputPattern(const QString&) override {}
    bool readOnly() const override { return false; }
    QString clipText() const override { return text_; }
    bool insertMode() const override { return true; }
    void setInsertMode(bool) override {}
    void alignInsertMode() override {}
    void setCursorPosition(int) override {}
    void setColours(const QColor&, const QColor&) override {}
    bool isVisible() const override { return true; }
    void setVisible(bool) override {}
    void bringToFront() override {}
    void sendToBack() override {}
    void placeOver(const GridModel&, int, int, const QRect&) override {}
    void setFocus() override {}
    QString parentWindowName() const override { return window_; }

    QString text_, tag_;
    int maxLength_ = 0;

private:
    QString window_;
};

}  // namespace zk::grid

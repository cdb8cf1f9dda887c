// A grid that keeps its own column layout (widths in its character units,
// hidden columns) apart from its view: the layout memory asks it for its
// column list and hands the stored list back to it, instead of measuring
// the view's pixels.
#pragma once

#include <QString>

namespace zk {

class OwnColumnLayout {
public:
    virtual ~OwnColumnLayout() = default;
    // "w0|w1|...|" for columns 0 (the row header) to the last, "-1" for a hidden column.
    virtual QString spaltenText() const = 0;
    virtual void spaltenSetzen(const QString& text) = 0;
};

}  // namespace zk

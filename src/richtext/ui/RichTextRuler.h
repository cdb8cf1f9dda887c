// The ruler of a rich-text control: a scale in centimetres across the
// page's text width with the paragraph indents and the 14 tab stops of the
// paragraph at the caret.
//
// It follows the control's caret and selection. Dragging the left or right
// indent mark sets that indent of the selected paragraphs; a click on the
// scale away from a mark puts a left tab stop there (into the first cleared
// stop); dragging a tab mark off the ruler clears it. Positions are twips
// from the left page margin, as the control counts them.
#pragma once

#include <vector>

#include <QPointer>
#include <QRectF>
#include <QWidget>

namespace zk::richtext {

class RichTextControl;

class RichTextRuler : public QWidget {
    Q_OBJECT
public:
    explicit RichTextRuler(QWidget* parent = nullptr);

    // Links the ruler to `control` (null: none).
    void setControl(RichTextControl* control);
    RichTextControl* control() const { return control_; }

    // The x pixel of a position in twips and back, at the control's zoom.
    double xOf(double twips) const;
    double twipsAt(double x) const;

    // A number of the scale and where it is drawn: every second centimetre
    // whose mark lies on the ruler, the box kept inside the ruler.
    struct Number {
        int cm = 0;
        QRectF box;
    };
    std::vector<Number> numbers() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Mark { None, Left, Right, Tab };
    Mark markAt(double x, int* tab) const;
    double textWidthTwips() const;

    QPointer<RichTextControl> control_;
    Mark dragging_ = Mark::None;
    int dragTab_ = 0;
};

}  // namespace zk::richtext

// The button bar of a rich-text control: font name and size, bold, italic,
// underline, the four alignments and the two list types of the selection,
// and the switch that shows the formatting marks (blanks, tabs, paragraph ends).
//
// It shows the format at the caret and sets it on the selection.
#pragma once

#include <QPointer>
#include <QToolBar>

class QAction;
class QComboBox;
class QFontComboBox;

namespace zk::richtext {

class RichTextControl;

class RichTextButtonBar : public QToolBar {
    Q_OBJECT
public:
    explicit RichTextButtonBar(QWidget* parent = nullptr);

    void setControl(RichTextControl* control);
    // Shows the format at the caret again.
    void refresh();

    QFontComboBox* Schrift = nullptr;
    QComboBox* Groesse = nullptr;
    QAction* Fett = nullptr;
    QAction* Kursiv = nullptr;
    QAction* Unterstrichen = nullptr;
    QAction* Links = nullptr;
    QAction* Mitte = nullptr;
    QAction* Rechts = nullptr;
    QAction* Block = nullptr;
    QAction* Punkte = nullptr;
    QAction* Nummern = nullptr;
    QAction* Steuerzeichen = nullptr;

private:
    QPointer<RichTextControl> control_;
    bool refreshing_ = false;
};

}  // namespace zk::richtext

// The splash window of the start-up: no border, no caption, not in the task
// bar; the picture at its top left corner and an empty label. A dialog the
// start shows (a message, a question) ends the splash, so that nothing
// covers what the user is asked.
#pragma once

#include <QWidget>

class QLabel;

class frmStartForm : public QWidget {
    Q_OBJECT
public:
    explicit frmStartForm(QWidget* parent = nullptr);

    // Sizes the window to its picture, centres it on the screen, shows it and
    // lets it paint once.
    void Form_Load();

    QLabel* Picture1() const { return picture_; }
    QLabel* L() const { return label_; }

    // The splash picture of 8175 x 6135 twips.
    static QPixmap Bild();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* picture_;
    QLabel* label_;
};

// The modeless progress window of an exchange run: what runs, the step it is
// at and a bar of the steps done.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

class AbfFortschrittFrm : public QDialog {
public:
    explicit AbfFortschrittFrm(QWidget* parent = nullptr);

    // Shows the state: `titel` as the window's title and heading, `text` the
    // current step, `wert` of `maximum` steps (a bar without end for 0).
    void Anzeigen(const QString& titel, const QString& text, int wert, int maximum);

    QLabel* L1 = nullptr;  // heading
    QLabel* L2 = nullptr;  // current step
    QProgressBar* P1 = nullptr;
};

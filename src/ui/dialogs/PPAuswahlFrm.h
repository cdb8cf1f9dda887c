// The print-target choice "PPAuswahlFrm" that FreieFormel::DruckAuswahlZeigen
// opens: the printer, the screen or cancel, the number of the first page and
// up to two print options. Its values come and go as Qt properties: in
// NrErste (negative hides the page number), HideScreenButton (1 hides the
// printer, 2 the screen button), DruckOption1 and DruckOption2 (the captions;
// an empty one hides its box); out Weiter and Vorschau (-1 yes, 0 no),
// NrErste and the two options (1 ticked, 0 not) once the user went on.
// The quick-menu panel goes out of the way when the window loads; with
// QMHer true it comes back when the window goes.
#pragma once

#include "ui/core/PPAuswahlLogik.h"
#include "ui/dialogs/PlainDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class PPAuswahlFrm : public zk::PlainDialog {
    Q_OBJECT
public:
    explicit PPAuswahlFrm(QWidget* parent = nullptr);
    ~PPAuswahlFrm() override;
    QPushButton* Drucker = nullptr;
    QPushButton* Bildschirm = nullptr;
    QPushButton* Abbrechen = nullptr;
    QLabel* SeiteLabel = nullptr;
    QSpinBox* Seite = nullptr;
    QCheckBox* Option1 = nullptr;
    QCheckBox* Option2 = nullptr;

protected:
    void laden() override;

private:
    void waehlen(PPAuswahlLogik::Wahl wahl);
    PPAuswahlLogik::Anzeige anzeige_;
    bool geladen_ = false;
};

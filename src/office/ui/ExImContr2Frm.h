// The take-over options of an import ("Übernahmeoptionen").
//
// The control window sets ListArray, shows the dialog modally and, when
// Cancel is false after it, reads the chosen options and the ticked field
// lines. The rules are ExImContr2Logik's; this window lays out the two option
// groups, the ticked list and the buttons.
#pragma once

#include <QDialog>

#include "office/core/ExImContr2Logik.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class ExImContr2Frm : public QDialog {
    Q_OBJECT
public:
    explicit ExImContr2Frm(QWidget* parent = nullptr);

    void setListArray(const QStringList& liste) { logik_.ListArray = liste; }
    QStringList ListArray() const { return logik_.ListArray; }
    bool Cancel() const { return logik_.Cancel; }
    // The loading: the list filled from ListArray (once; showing the dialog runs it).
    void Form_Load();
    // The choice as the control window reads it after the dialog closed.
    const zk::office::ExImContr2Logik& logik() const { return logik_; }

    QGroupBox* TqFrame1[2] = {};
    QRadioButton* Option1[2] = {};
    QRadioButton* Option2[2] = {};
    QListWidget* List1 = nullptr;
    QPushButton* Command1[2] = {};
    QPushButton* Command2[2] = {};

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void optionGeklickt(int gruppe, int option);
    void listeLesen();
    void zeigen();
    void ok();

    zk::office::ExImContr2Logik logik_;
    bool geladen_ = false;
};

// The exchange control window: one import or export from the field mapping
// to the closing message.
//
// Opened through Call02Bas::ExImContrAufrufen, which puts the kind and the
// direction into gParameter. Its first activation shows the field-mapping
// dialog, on import the take-over options, and runs the exchange, showing
// the key and name of the record being moved; then it closes and, when
// asked for, hands the written file to the mail program. Closing during the
// run asks first and stops the run; the window closes once the run returned.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "office/core/ExImContrLogik.h"

class QLabel;
class QPushButton;

class ExImContrFrm : public QDialog {
    Q_OBJECT
public:
    explicit ExImContrFrm(QWidget* parent = nullptr);
    ~ExImContrFrm() override;

    // The loading: the call parameters from gParameter, caption and field table.
    void Form_Load();
    // The first activation (showing the window runs it): the whole exchange.
    void Form_Activate();

    zk::office::ExImContrLogik& logik() { return logik_; }
    bool laeuft() const { return laeuft_; }

    QLabel* Label1[2] = {};
    QPushButton* Command1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // The labels as the run set them.
    void labelsZeigen();
    void laufen(zk::office::UebernahmeOptionen& optionen);
    void entladen();

    zk::office::ExImContrLogik logik_;
    bool geladen_ = false;
    bool laeuft_ = false;
    // Since the labels were last shown and the window's events let run.
    QElapsedTimer anzeige_;
    bool schliessen_ = false;  // the window closes without a question
    bool entladen_ = false;
};

// The progress window of the conversion of generation-2 project files: the
// project being converted, one line per step and a progress bar for the
// step. The conversion shows it without making it modal, drives it through
// its four members and releases it when done; the window has no logic of
// its own.
#pragma once

#include <array>

#include <QDialog>

#include "projects/core/Zk4V2toV3Cls.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;

class Zk4V2toV3Frm : public QDialog, public Zk4V2toV3Anzeige {
    Q_OBJECT
public:
    explicit Zk4V2toV3Frm(QWidget* parent = nullptr);

    // The caption of L(1).
    void ShowProj(const QString& text) override;
    // Sets the minimum, then the maximum; a value that would not leave the
    // minimum below the maximum is skipped.
    void InitProgBar(qint32 minimum, qint32 maximum) override;
    void SetProgBarValue(qint32 value) override;
    // Appends the text and a line break, keeps the last line in view and
    // repaints at once.
    void AddText(const QString& text) override;

    std::array<QLabel*, 2> L{};
    QPlainTextEdit* Txt = nullptr;
    QProgressBar* ProgBar = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;  // Escape does not close it
    void closeEvent(QCloseEvent* event) override;   // nor does the window manager
};

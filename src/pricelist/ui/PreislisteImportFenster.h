// What the three import windows of the data exchange menu share: the source
// and target names with their choosers, the option frame, Ok (enabled once
// both names are there) and Cancel, Escape and F1. A window adds its options
// and its import, which its core class does.
#pragma once

#include <array>

#include <QDialog>

#include "base/platform/Interaction.h"
#include "pricelist/core/PreislisteImport.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

class PreislisteImportFenster : public QDialog {
    Q_OBJECT
public:
    std::array<QLabel*, 7> L{};
    std::array<QToolButton*, 2> CSCmd{};
    QGroupBox* frm = nullptr;
    std::array<QPushButton*, 2> Cmd{};

    // Runs the chooser of the source (0) or the target (1).
    void CSCmd_Click(int index);
    // Ok: the import, its message when it was refused or has a note; a done
    // import closes the window, a refused one leaves it open with its entries.
    void Cmd_Click(int index);

protected:
    struct Art {
        const char* name;    // the class name
        const char* titel;   // the window caption
        const char* quelle;  // the prompt above the source name
        const char* rahmen;  // the caption of the option frame
        zk::FileRequest quellDialog;
        zk::FileRequest zielDialog;
    };
    PreislisteImportFenster(const Art& art, QWidget* parent);
    // The options' layout inside the frame.
    QVBoxLayout* optionen() const { return optionen_; }
    // Adds the progress labels L(4)..L(6) below the frame (their use is the window's).
    void fertig();
    virtual zk::pricelist::ImportErgebnis einlesen() = 0;
    void keyPressEvent(QKeyEvent* e) override;

private:
    zk::FileRequest quellDialog_, zielDialog_;
    QVBoxLayout* optionen_ = nullptr;
};

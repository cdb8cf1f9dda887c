// The assignments dialog: the lines of one section of the assignment table
// ("ADRESSEN" or "ANSPRECHPERSONEN") as labelled drop-down fields, preset with
// the ten choice numbers handed in. OK and Escape hand the chosen numbers
// back, Cancel and the close box those handed in (ADRZuOrdLogik).
#pragma once

#include <array>
#include <memory>

#include <QDialog>
#include <QList>

#include "addresseditor/core/ADRZuOrdLogik.h"

class QComboBox;
class QPushButton;

class ADRZuOrdFrm : public QDialog {
    Q_OBJECT
public:
    // `zeilen`: the section's lines as the store reads them (ADRV3Cls::GetZuordTab).
    ADRZuOrdFrm(QList<ADRZuordnung::ZuordZeile> zeilen, const std::array<qint16, 11>& pZuo,
                QWidget* parent = nullptr);
    ~ADRZuOrdFrm() override;

    // The numbers after closing (1..10).
    std::array<qint16, 11> pZuo() const { return logik_->Ergebnis(okFlag_); }

    QList<QComboBox*> Zeilen;
    std::array<QPushButton*, 2> Cmd{};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<ADRZuOrdLogik> logik_;
    bool okFlag_ = false;
};

// The address export for the accounting product ("Dravik Finance Export"):
// its options and the run; the rows and the file are the logic's. The
// address editor sets the property pcADR (its open store) before running it.
#pragma once

#include <QDialog>

#include "suppliers/core/ADRVoskFinExcelExportLogik.h"

class QCheckBox;
class QLabel;
class QPushButton;

class ADRVoskFinExcelExportFrm : public QDialog {
    Q_OBJECT
public:
    explicit ADRVoskFinExcelExportFrm(QWidget* parent = nullptr);

    ADRVoskFinExcelExportLogik& logik() { return logik_; }
    void Chk_Click(int index);
    void Cmd_Click(int index);

    QPushButton* Cmd[2] = {};
    QCheckBox* Chk[7] = {};  // 0 to 2, 4 to 6
    QLabel* L0[3] = {};

private:
    ADRVoskFinExcelExportLogik logik_;
};

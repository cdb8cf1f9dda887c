// The options of the XML address import "Adressimport aus XML-Datei": the
// file and three options. The address editor reads the properties
// pXMLImportQuellDatei and pXMLImportFlag1 to 3 after the dialog closed.
#pragma once

#include <QDialog>

#include "suppliers/core/ADRXMLImportLogik.h"

class QCheckBox;
class QLabel;
class QPushButton;

class ADRXMLImportFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString pXMLImportQuellDatei READ quellDatei)
    Q_PROPERTY(bool pXMLImportFlag1 READ flag1)
    Q_PROPERTY(bool pXMLImportFlag2 READ flag2)
    Q_PROPERTY(bool pXMLImportFlag3 READ flag3)
public:
    explicit ADRXMLImportFrm(QWidget* parent = nullptr);

    ADRXMLImportLogik& logik() { return logik_; }
    QString quellDatei() const { return logik_.pXMLImportQuellDatei; }
    bool flag1() const { return logik_.pXMLImportFlag1; }
    bool flag2() const { return logik_.pXMLImportFlag2; }
    bool flag3() const { return logik_.pXMLImportFlag3; }

    void Command2_Click();
    void Command1_Click(int index);

    QLabel* Label1 = nullptr;
    QPushButton* Command2 = nullptr;
    QCheckBox* Check1[3] = {};
    QPushButton* Command1[2] = {};

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ADRXMLImportLogik logik_;
};

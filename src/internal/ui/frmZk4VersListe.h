// "Versandliste erstellen": the customers holding the picked module articles
// of the current price list, with a legend of counts, written to
// "AUSGABE.TXT" in the export folder. No menu opens it; it is registered by
// its class name. The rules live in VersListeLogik.
#pragma once

#include <array>

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
namespace zk {
class MaskedLineEdit;
}

class frmZk4VersListe : public QDialog {
    Q_OBJECT
public:
    explicit frmZk4VersListe(QWidget* parent = nullptr);

    // The customer rows of the older generation's customer files; no layout
    // of them is known, so there are none.
    qint32 GetDOSLizInfo(QStringList& rows);
    // Loading: the fields filled and the module articles listed.
    void Form_Load();

    std::array<QLabel*, 3> Label1{};
    std::array<zk::MaskedLineEdit*, 3> Text1{};
    QListWidget* List1 = nullptr;
    std::array<QPushButton*, 2> Command1{};
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Command1_Click(int index);
    bool VersandlisteSchreiben();

    bool geladen_ = false;
};

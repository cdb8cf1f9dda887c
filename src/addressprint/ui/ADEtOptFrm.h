// The label options ADEtOptFrm: in action 1 the choice of the contact person
// of a single label, in action 2 the label size, the paper margins and the
// label printer (ADEtOptLogik). The caller sets WasAktion (and, for action 1,
// InitAnsprPart), shows the window modally and reads CloseOk and ApRetour.
#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace zk {
class MaskedLineEdit;
}

class ADEtOptFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int WasAktion READ WasAktion WRITE setWasAktion)
    Q_PROPERTY(QStringList InitAnsprPart READ ansprechpersonen WRITE InitAnsprPart)
    Q_PROPERTY(bool CloseOk READ CloseOk WRITE setCloseOk)
    Q_PROPERTY(QString ApRetour READ ApRetour WRITE setApRetour)
public:
    explicit ADEtOptFrm(QWidget* parent = nullptr);

    int WasAktion() const { return aktion_; }
    void setWasAktion(int aktion);
    // The names of the contact persons (blank ones included; only the others are offered).
    void InitAnsprPart(const QStringList& namen);
    QStringList ansprechpersonen() const { return namen_; }
    bool CloseOk() const { return ok_; }
    void setCloseOk(bool ok) { ok_ = ok; }
    QString ApRetour() const;
    void setApRetour(const QString& name);

    QComboBox* CmbAnsp = nullptr;
    QComboBox* CmbDrucker = nullptr;
    std::array<zk::MaskedLineEdit*, 4> Im{};  // width, height, left, top
    std::array<QPushButton*, 2> Cmd{};        // OK, Cancel
    QWidget* Pan[2] = {};                     // action 1, action 2

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void laden();
    void Cmd_Click(int index);

    int aktion_ = 2;
    bool ok_ = false;
    QStringList namen_;
    QString retour_;
};

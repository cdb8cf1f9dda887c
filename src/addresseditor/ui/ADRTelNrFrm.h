// The telephone number dialog: country dialling code, area code, number and
// extension of one number, with the composed number shown while typing and
// the list of country dialling codes (F2 or the list button). The split and
// the composing are ADRTelNrLogik's.
#pragma once

#include <array>

#include <QDialog>

class QLabel;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}

class ADRTelNrFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString TelNr READ TelNr WRITE setTelNr)
    Q_PROPERTY(bool Ok READ Ok)
public:
    explicit ADRTelNrFrm(QWidget* parent = nullptr);

    // The start number (trimmed); split into the fields.
    void setTelNr(const QString& telNr);
    // The number composed from the four fields.
    QString TelNr() const;
    bool Ok() const { return ok_; }
    // Opens the dialling-code list and puts the chosen code into the country field.
    void VorwahlListe();

    std::array<zk::MaskedLineEdit*, 4> Im{};
    QLabel* Lbl7 = nullptr;
    QPushButton* cmdLiefBeurteilung = nullptr;
    std::array<QPushButton*, 2> Cmd{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zeigen();
    bool ok_ = false;
};

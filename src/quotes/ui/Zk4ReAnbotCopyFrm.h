// "Anbot kopieren": the copy-source dialog. The user picks the quote or order
// to copy into another document kind, enters the new document's number and
// the take-over options.
//
// The caller sets the source file's channel and last record, the proposed
// number and the source and target kinds, shows the dialog modally (through
// the window runner) and reads the results: the chosen row and its record
// number and document number, the number entered, the options and whether
// "&Ok" closed it. The dialog writes nothing; the work is the caller's.
// Captions, list and type-ahead are Zk4ReAnbotCopyLogik.
#pragma once

#include <array>

#include <QDialog>

#include "quotes/core/Zk4ReAnbotCopyLogik.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zk {
class MaskedLineEdit;
}
namespace zk::grid {
class GridWidget;
}

class Zk4ReAnbotCopyFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(qint16 pZFAKan READ pZFAKan WRITE setPZFAKan)
    Q_PROPERTY(qint32 pZFAInd READ pZFAInd WRITE setPZFAInd)
    Q_PROPERTY(QString pZFRNr READ pZFRNr WRITE setPZFRNr)
    Q_PROPERTY(bool Ok READ Ok)
    Q_PROPERTY(qint32 SSRow READ SSRow)
    Q_PROPERTY(qint32 SatzNr READ SatzNr)
    Q_PROPERTY(QString AuswahlNummer READ AuswahlNummer)
    Q_PROPERTY(bool CopyAnbotsMengen READ CopyAnbotsMengen)
    Q_PROPERTY(bool CopyAnbotsMengenBer READ CopyAnbotsMengenBer)
    Q_PROPERTY(QString CopyTo READ CopyTo WRITE setCopyTo)
    Q_PROPERTY(QString CopyQuelle READ CopyQuelle WRITE setCopyQuelle)
    Q_PROPERTY(qint32 TextInReFeld READ TextInReFeld)
public:
    explicit Zk4ReAnbotCopyFrm(QWidget* parent = nullptr);

    // Set before the dialog is shown.
    qint16 pZFAKan() const { return logik_.pZFAKan; }
    void setPZFAKan(qint16 kanal) { logik_.pZFAKan = kanal; }
    qint32 pZFAInd() const { return logik_.pZFAInd; }
    void setPZFAInd(qint32 letzter) { logik_.pZFAInd = letzter; }
    // Set: the proposed number, shown at opening. Get: the number field's text as it stands.
    QString pZFRNr() const;
    void setPZFRNr(const QString& nummer) { vorschlag_ = nummer; }
    QString CopyTo() const { return logik_.CopyTo; }
    void setCopyTo(const QString& ziel) { logik_.CopyTo = ziel; }
    QString CopyQuelle() const { return logik_.CopyQuelle; }
    void setCopyQuelle(const QString& quelle) { logik_.CopyQuelle = quelle; }

    // Read after the modal show.
    bool Ok() const { return ok_; }
    // The grid's active row (1 = first listed document).
    qint32 SSRow() const { return logik_.SSRow(); }
    // The chosen document's record when the list was read and its number as
    // listed; 0 and empty when the list is empty. A caller finds the
    // document by the number, starting at the record.
    qint32 SatzNr() const { return logik_.SatzNr(); }
    QString AuswahlNummer() const { return logik_.AuswahlNummer(); }
    bool CopyAnbotsMengen() const;
    bool CopyAnbotsMengenBer() const;
    // The invoice-text option chosen: 0 "Für" .. 3 "Rechnungsunterlagen", -1 none.
    qint32 TextInReFeld() const;

    Zk4ReAnbotCopyLogik& logik() { return logik_; }

    void Form_Load();

    std::array<QGroupBox*, 3> frm{};
    zk::grid::GridWidget* SS = nullptr;
    zk::MaskedLineEdit* Im = nullptr;
    std::array<QCheckBox*, 2> chk{};
    std::array<QLabel*, 2> lbl{};
    std::array<QRadioButton*, 4> optBtn{};
    std::array<QPushButton*, 2> Cmd{};

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cmd_Click(int index);
    void SS_DblClick(int row);
    void spaltenFuellen();

    Zk4ReAnbotCopyLogik logik_;
    QString vorschlag_;
    bool ok_ = false;
    bool geladen_ = false;  // loaded for the coming or current showing
};

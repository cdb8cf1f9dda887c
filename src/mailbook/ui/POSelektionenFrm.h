// The dialog "Postbuchabfragen": the date range, number range, match code,
// postcode, mark and kind of post of the query view, or the match code alone
// of the match view. It only collects the values; their bounds are
// POSelektionenLogik's. Closing it by its frame counts as "&Abbrechen".
#pragma once

#include <array>

#include <QDialog>

#include "mailbook/core/POBearbeitenLogik.h"

class POCls;
class QComboBox;
class QLabel;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}

class POSelektionenFrm : public QDialog {
    Q_OBJECT
public:
    explicit POSelektionenFrm(QWidget* parent = nullptr);

    // Set before Laden: the caller's open book (for the kind texts) and the
    // mode (2 the match code alone, any other the full query).
    POCls* p_PO = nullptr;
    int Aktion = 1;
    // Fills the kind list and shows the controls of the mode.
    void Laden();

    bool Abbruch() const { return abbruch_; }
    QString VonDatum() const;
    QString BisDatum() const;
    QString VonNummer() const;
    QString BisNummer() const;
    QString Match() const;
    // All values as the query view takes them.
    POAbfrage Ergebnis() const;

    std::array<QLabel*, 8> L{};
    std::array<zk::MaskedLineEdit*, 7> Im{};
    QComboBox* Cmb = nullptr;
    std::array<QPushButton*, 2> Cmd{};

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    bool abbruch_ = false;
};

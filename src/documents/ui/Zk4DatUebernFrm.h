// "Anbote übernehmen" ... "Bestellungen übernehmen": takes documents of one
// kind over from another project into the current one.
//
// The source frame: the chosen project and the list of its documents; the
// target frame: the current project's file and the new number. A list window
// sets pAktion (1 quotes, 2 invoices, 3 orders, 4 purchase orders) and shows
// the window modally through the window runner. The work is done by
// Zk4DatUebernLogik.
#pragma once

#include <array>

#include <QDialog>
#include <QVariant>

#include "documents/core/Zk4DatUebernLogik.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}
namespace zk::grid {
class GridWidget;
}

class Zk4DatUebernFrm : public QDialog {
    Q_OBJECT
    // Set by the list windows, which open the window by class name.
    Q_PROPERTY(qint32 pAktion MEMBER pAktion)
public:
    explicit Zk4DatUebernFrm(QWidget* parent = nullptr);

    qint32 pAktion = 0;
    // Nothing in the window uses it: reads as empty, a value given is dropped.
    QVariant xy() const { return {}; }
    void setXy(const QVariant&) {}

    void Form_Load();
    void ProjektAuswaehlen();
    void ListeFuellen();
    void NummerVorschlagen();
    void BelegUebernehmen(bool verrechnen);
    void AlleUebernehmen();

    Zk4DatUebernLogik& logik() { return logik_; }

    std::array<QGroupBox*, 2> Frm{};
    std::array<QLabel*, 6> L{};
    QPushButton* CmdAuswahl = nullptr;
    zk::grid::GridWidget* SS = nullptr;
    zk::MaskedLineEdit* Im = nullptr;
    QCheckBox* ChkAlleUebern = nullptr;
    std::array<QPushButton*, 2> Cmd{};

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cmd_Click(int index);
    void ChkAlleUebern_Click();
    void markeZeigen(bool sichtbar);

    Zk4DatUebernLogik logik_{0};
    bool geladen_ = false;
};

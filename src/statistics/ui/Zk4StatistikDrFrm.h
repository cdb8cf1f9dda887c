// The window "Statistik drucken": the statistics of the documents marked in
// a list by goods group, cost type or article, on the screen or the
// printer, optionally as a workbook. The list sets `pAktion` (its kind
// code) and may set `pSS` (its grid); without a grid the open list window of
// the kind lends its own. The rules of the options live in StatistikDrLogik.
#pragma once

#include <QDialog>
#include <QPointer>

#include "statistics/core/StatistikDrLogik.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zk::grid {
class GridModel;
}

class Zk4StatistikDrFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString pAktion READ pAktion WRITE setPAktion)
    Q_PROPERTY(QObject* pSS READ pSS WRITE setPSS)
public:
    explicit Zk4StatistikDrFrm(QWidget* parent = nullptr);

    QString pAktion() const { return aktion_; }
    void setPAktion(const QString& a) { aktion_ = a; }
    QObject* pSS() const;
    void setPSS(QObject* grid);

    QRadioButton* Opt0[3] = {};
    QRadioButton* Opt[2] = {};
    QCheckBox* Chk[zk::statistics::kOptionen] = {};
    QLineEdit* Im[3] = {};
    QLabel* L[3] = {};
    QPushButton* Cmd[3] = {};
    QGroupBox* FraAuswertung = nullptr;
    QGroupBox* FraOptionen = nullptr;

    // The grid the run takes: `pSS`, else the open list window's.
    zk::grid::GridModel* gitter() const;
    // A button's click (0 screen, 1 printer, 2 cancel).
    void Cmd_Click(int index);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void anzeigen();
    void rahmenTitel(QGroupBox* rahmen, bool frei);
    void artikelSuchen(int box);

    zk::statistics::StatistikDrLogik logik_;
    QString aktion_;
    QPointer<zk::grid::GridModel> grid_;
    bool zeigt_ = false;  // anzeigen() sets the widgets: their signals change nothing
};

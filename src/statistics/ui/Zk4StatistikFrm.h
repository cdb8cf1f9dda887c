// The window of a document list's sums: the sum of all documents shown and
// of the marked ones. The list sets `pAktion` (1 quotes, 2 invoices,
// 3 purchase orders, 6 orders) and `pSS` (its grid) and shows it modally;
// it reads the grid and changes nothing.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace zk::grid {
class GridModel;
}

class Zk4StatistikFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int pAktion READ pAktion WRITE setPAktion)
    Q_PROPERTY(QObject* pSS READ pSS WRITE setPSS)
public:
    explicit Zk4StatistikFrm(QWidget* parent = nullptr);

    int pAktion() const { return aktion_; }
    void setPAktion(int aktion);
    QObject* pSS() const;
    void setPSS(QObject* grid);

    // Sets captions and sums from the kind and the grid.
    void laden();

    QLabel* L[4] = {};
    QPushButton* Cmd = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    int aktion_ = 1;
    QPointer<zk::grid::GridModel> grid_;
};

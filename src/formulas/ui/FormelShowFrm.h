// The variables dialog "Variablen anzeigen": the local variables known at
// the active line of the caller's template grid (its extra variables and the
// definitions from the active line upward) and, when handed over, the global
// variables; printable, and a chosen row gives the variable's name. The
// lists and the choice are FormelShowLogik; the window shows them.
//
// The caller sets the template's GridModel, the position's name and the
// formula and value columns (setVorlSS, setPosNrBez, setPAnsCol,
// setPErgCol), adds extra variables, hands over the global table, shows the
// dialog modally and reads VarName.
#pragma once

#include <QDialog>
#include <QPointer>

#include "formulas/core/FormelShowLogik.h"

class QPushButton;
class QTabWidget;

namespace zk::grid {
class GridModel;
class GridWidget;
}  // namespace zk::grid

class FormelShowFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString VarName READ VarName)
public:
    explicit FormelShowFrm(QWidget* parent = nullptr);
    ~FormelShowFrm() override;

    void setVorlSS(QObject* grid);
    void setPosNrBez(const QVariant& wert) { posNrBez_ = wert.toString(); }
    void setPErgCol(const QVariant& wert) { ergCol_ = wert.toInt(); }
    void setPAnsCol(const QVariant& wert) { ansCol_ = wert.toInt(); }
    QString VarName() const { return logik_.VarName(); }
    Q_INVOKABLE void AddZusatzVariable(const QString& name, double wert, const QString& kommentar);
    Q_INVOKABLE void GlobaleVariablen(const QStringList& ansatz, const QList<double>& ergebnis);

    zk::grid::GridWidget& SS() { return *ss_; }
    zk::grid::GridWidget& SSG() { return *ssg_; }
    QTabWidget& SSTab() { return *tab_; }
    QPushButton& Cmd(int i) { return *cmd_[i]; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void laden();
    void waehlen();
    void drucken();

    FormelShowLogik logik_;
    QPointer<zk::grid::GridModel> vorlage_;
    QString posNrBez_;
    int ergCol_ = 0;
    int ansCol_ = 0;
    QTabWidget* tab_ = nullptr;
    zk::grid::GridWidget* ss_ = nullptr;
    zk::grid::GridWidget* ssg_ = nullptr;
    QPushButton* cmd_[3] = {};
    bool geladen_ = false;
};

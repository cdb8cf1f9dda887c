// The quantity calculation of a quote position ("Hilfsberechnung"): up to 50
// formula lines evaluated with the quote's global variables, their sum, the
// quantity reserve, the rounding choice and the total. The lines, the global
// variables and the total are Tq4BermGlVarsLogik; the window shows them.
//
// The caller sets SSCol1Width, SSCol2Width, SSAnzZeilen, ShowMgRuRow, MgRes,
// Rundung and GlobVarsTab, then HlfBerTab (which builds the window), shows
// it modally, calls CloseForm and reads MgRes, Rundung, HlfBerTab, Abbruch
// and Gesamt. The tables are lists of rows (index 0 unused): GlobVarsTab
// rows {definition, value}, HlfBerTab rows {formula, reference, value}.
#pragma once

#include <QVariantList>
#include <memory>

#include "formulas/core/Tq4BermGlVarsLogik.h"
#include "formulas/ui/Rechenfenster.h"

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace zk {
class MaskedLineEdit;
}

class Tq4BermGlVarsFrm : public FreieFormel::Rechenfenster {
    Q_OBJECT
    Q_PROPERTY(bool Abbruch MEMBER Abbruch)
    Q_PROPERTY(int SSCol1Width MEMBER SSCol1Width)
    Q_PROPERTY(int SSCol2Width MEMBER SSCol2Width)
    Q_PROPERTY(int SSAnzZeilen MEMBER SSAnzZeilen)
    Q_PROPERTY(bool ShowMgRuRow MEMBER ShowMgRuRow)
    Q_PROPERTY(double MgRes READ MgRes WRITE setMgRes)
    Q_PROPERTY(int Rundung READ Rundung WRITE setRundung)
    Q_PROPERTY(double Gesamt READ Gesamt)
public:
    explicit Tq4BermGlVarsFrm(QWidget* parent = nullptr);
    ~Tq4BermGlVarsFrm() override;

    bool Abbruch = false;
    int SSCol1Width = 30;
    int SSCol2Width = 0;
    int SSAnzZeilen = 50;
    bool ShowMgRuRow = false;

    Q_INVOKABLE void CloseForm();
    Q_INVOKABLE void setGlobVarsTab(const QVariantList& tabelle);
    Q_INVOKABLE void setHlfBerTab(const QVariantList& tabelle);
    Q_INVOKABLE QVariantList HlfBerTab() const;
    double MgRes() const;
    void setMgRes(double wert);
    int Rundung() const;
    void setRundung(int wert);
    double Gesamt() const { return gesamt_; }

    Tq4BermGlVarsLogik& logik() { return *logik_; }
    QLabel& L2(int i) { return *l2_[i]; }
    zk::MaskedLineEdit& Im() { return *im_; }
    QComboBox& Cmb() { return *cmb_; }

    void done(int r) override;

protected:
    void vorDemZeigen() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void laden();
    void summenBilden();
    void variableWaehlen();

    std::unique_ptr<Tq4BermGlVarsLogik> logik_;
    QWidget* pic_[3] = {};
    QLabel* l2_[2] = {};
    zk::MaskedLineEdit* im_ = nullptr;
    QComboBox* cmb_ = nullptr;
    std::vector<Berechnungszeilen::Zeile> globVars_;
    double mgRes_ = 0;
    int rundung_ = 0;
    double gesamt_ = 0;
    bool geladen_ = false;
};

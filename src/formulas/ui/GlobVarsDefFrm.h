// The definition of a quote's global variables ("Variablendefinition"): up
// to 30 definitions evaluated in order, so a definition may use the
// variables above it; with a print preview of the list. The lines are
// GlobVarsDefLogik; the window shows them.
//
// The caller sets SSCol1Width and AnzZeilen, then GlobVarsTab (rows
// {definition, value}, index 0 unused; this builds the window), shows it
// modally, calls CloseForm and takes GlobVarsTab back unless Abbruch.
// "&Abbrechen", Escape and the close box all set Abbruch.
#pragma once

#include <QVariantList>
#include <memory>

#include "formulas/core/GlobVarsDefLogik.h"
#include "formulas/ui/Rechenfenster.h"

class QPushButton;

class GlobVarsDefFrm : public FreieFormel::Rechenfenster {
    Q_OBJECT
    Q_PROPERTY(bool Abbruch MEMBER Abbruch)
    Q_PROPERTY(int SSCol1Width MEMBER SSCol1Width)
    Q_PROPERTY(int AnzZeilen MEMBER AnzZeilen)
public:
    explicit GlobVarsDefFrm(QWidget* parent = nullptr);
    ~GlobVarsDefFrm() override;

    bool Abbruch = false;
    int SSCol1Width = 50;
    int AnzZeilen = 0;

    Q_INVOKABLE void CloseForm();
    Q_INVOKABLE void setGlobVarsTab(const QVariantList& tabelle);
    Q_INVOKABLE QVariantList GlobVarsTab() const;

    GlobVarsDefLogik& logik() { return *logik_; }
    QPushButton& CmdPrn() { return *cmdPrn_; }

    void done(int r) override;

protected:
    void vorDemZeigen() override;

private:
    void laden();
    void drucken();

    std::unique_ptr<GlobVarsDefLogik> logik_;
    QPushButton* cmdPrn_ = nullptr;
    bool geladen_ = false;
};

// The main window's quick menu when no quick menu registered a factory: two
// empty panels that keep the main window's layout and do nothing else.
#pragma once

#include "shell/hooks/QuickMenuPanels.h"

namespace zk {

class PlainQuickMenuPanels : public QuickMenuPanels {
public:
    explicit PlainQuickMenuPanels(QWidget* parent);
    ~PlainQuickMenuPanels() override;

    QWidget* panel() const override { return panel_; }
    QWidget* hintergrund() const override { return hintergrund_; }
    void InitQuickMenue() override {}
    void QMggfHer(bool) override {}
    void QMggfWeg() override {}
    void QMEnabled(bool) override {}
    void QMBaumExpand(int) override {}
    bool panelShown() const override { return shown_; }
    void setPanelShown(bool on) override { shown_ = on; }
    bool QMAnpassenMoeglich() const override { return false; }
    void QMAnpassen(int) override {}
    void WartungsAnboteStarten() override {}
    void AddQMAbortHandler(QMAbortHandler&) override {}
    void RemoveQMAbortHandler(QMAbortHandler&) override {}

private:
    QWidget* panel_;
    QWidget* hintergrund_;
    bool shown_ = true;
};

}  // namespace zk

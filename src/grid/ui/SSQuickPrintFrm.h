// The quick print of a grid: a preview of the grid's printed pages with
// paging, page orientation and printing.
//
// A caller hands a grid and a document name to ShowPreview; the pages come
// from GridPrint (through the print engine), the preview draws the engine's
// display lists. Printing asks through the printer dialog for the page range
// and the number of copies and prints once per copy.
#pragma once

#include <QDialog>
#include <functional>

#include "grid/core/GridModel.h"
#include "printengine/core/PrintDocument.h"

class QStatusBar;
class QLabel;
class QMenu;
class QAction;

namespace zk::grid {
class ToolbarUI;

// What the printer dialog is asked and answers.
struct DruckAnfrage {
    bool querformat = false;
    int vonSeite = 1;
    int bisSeite = 1;
    int maxSeite = 1;
    int kopien = 1;
    bool seitenbereich = false;  // the user chose a page range
};

// The target page of a paging command ("TOSTART", "XTOSTART", "PREV", "NEXT",
// "XTOEND", "TOEND"); other keys keep the page.
int QuickPrintZielseite(const QString& key, int seite, int seiten, int schritt);

// Draws one page of a print document, scaled to the widget.
class PageView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setPage(const zk::print::PrintPage* page);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const zk::print::PrintPage* page_ = nullptr;
};

}  // namespace zk::grid

class SSQuickPrintFrm : public QDialog {
    Q_OBJECT
public:
    explicit SSQuickPrintFrm(QWidget* parent = nullptr);
    ~SSQuickPrintFrm() override;

    // Prepares the grid's pages and shows the window modally.
    void ShowPreview(zk::grid::GridModel& grid, const QString& dokumentName);
    // Prepares the pages without showing the window; `grid` must outlive it.
    void prepare(zk::grid::GridModel& grid, const QString& dokumentName);

    // Inside the window.
    void ShowSeitenStatus();
    void PrintSpread();
    void SetSpreadKopfFuss();
    void command(const QString& key);

    int aktuelleSeite() const { return seite_; }
    int seiten() const { return static_cast<int>(dokument_.pages.size()); }
    const zk::print::PrintDocument& dokument() const { return dokument_; }
    zk::grid::ToolbarUI& SmartToolbar() { return *toolbar_; }
    QAction* hochformat() const { return portrait_; }
    QAction* querformat() const { return landscape_; }
    QStatusBar& StatusBar() { return *status_; }

    // The printer dialog (false: cancelled) and the output of one copy of
    // the pages from..to; the window's defaults use the platform's printer.
    std::function<bool(zk::grid::DruckAnfrage&)> druckDialog;
    std::function<void(const zk::print::PrintDocument&, int von, int bis)> drucker;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void seiteZeigen();

    zk::grid::GridModel* grid_ = nullptr;
    QString name_;
    zk::print::PrintDocument dokument_;
    int seite_ = 1;
    zk::grid::ToolbarUI* toolbar_ = nullptr;
    zk::grid::PageView* view_ = nullptr;
    QStatusBar* status_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    QAction* portrait_ = nullptr;
    QAction* landscape_ = nullptr;
};

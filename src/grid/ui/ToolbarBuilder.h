// Toolbars built from definition tables, and switched by state texts.
//
// A window fills a table with one row per item (number, key, caption, kind,
// picture, tooltip, -, width) and hands it to L_ToolbarAufbauen, which adds
// the items to the window's ToolbarUI. While the window runs, a state text
// with one character per item ("1" on, "0" off, anything else unchanged)
// enables or shows the items. Clicks come back as the item's key; a window
// wires itemClicked to its commands through zk::ConnectCommand
// (ui/widgets/CommandConnect.h), so that what a command throws ends there.
//
// Item kinds: 100 button, 101 two-state switch, 102 (unused), 103 separator,
// 108 fixed-width text field; the width of a text field is in twips.
#pragma once

#include <QAction>
#include <QIcon>
#include <QToolBar>
#include <QVariant>
#include <array>
#include <functional>
#include <vector>

#include "base/core/ProcessWide.h"

namespace zk::grid {

// The main window's picture source: a picture by number, and the windows'
// symbols by name ("QM_ADR_Bearb").
struct ToolbarPictureSource {
    std::function<QIcon(int)> picture;
    std::function<QIcon(const QString&)> named;
};
using ToolbarPictureSourceSlot = ProcessWide<ToolbarPictureSource>;

class ToolbarUI : public QToolBar {
    Q_OBJECT
public:
    explicit ToolbarUI(QWidget* parent = nullptr);

    struct Item {
        qint32 nummer = 0;
        QString key;
        QString caption;
        qint32 kind = 100;
        QVariant bild;
        QString toolTip;
        double width = 0;
        int widthMode = 0;
        bool enabled = true;
        bool visible = true;
        QAction* action = nullptr;
    };

    int count() const { return static_cast<int>(items_.size()); }
    // Item at place i (1..count), by its number, by its key; null when none.
    Item* item(int i);
    Item* itemByNumber(qint32 nummer);
    Item* itemByKey(const QString& key);

    void addItem(qint32 nummer, const QString& key, const QString& caption, qint32 kind,
                 const QVariant& bild);
    void setToolTip(Item& item, const QString& text);
    void setWidth(Item& item, double twips);
    void setWidthMode(Item& item, int mode);
    void setEnabled(Item& item, bool on);
    void setVisible(Item& item, int visibility);  // 0 hidden, 1 shown
    void setCaption(Item& item, const QString& caption);
    // The picture of a button, or of a text field (an indicator); a null icon removes it.
    void setPicture(Item& item, const QIcon& icon);
    bool checked(const QString& key) const;

signals:
    void itemClicked(const QString& key);

private:
    std::vector<Item> items_;
};

// One row of a definition table: fields 1..8 (index 0 unused).
using ToolbarZeile = std::array<QVariant, 9>;

// The row of item `nr`: its key, caption (empty: none), kind, picture number,
// tooltip and width (fields 1 to 6 and 8).
ToolbarZeile ToolbarZeileVon(int nr, const QString& key, const QString& caption, int art, int bild,
                             const QString& tip, double breite);

}  // namespace zk::grid

namespace BIBModul01 {

// Mode 1 builds the toolbar from `tabelle` (rows 1..; row 0 is not read; field 4
// is translated in place); mode 2 enables and mode 3 shows items by `zustand`.
void L_ToolbarAufbauen(qint16 modus, zk::grid::ToolbarUI& toolbar,
                       std::vector<zk::grid::ToolbarZeile>& tabelle, const QString& zustand);

}  // namespace BIBModul01

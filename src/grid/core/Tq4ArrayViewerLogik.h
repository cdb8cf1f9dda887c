// The logic of the array viewer (Tq4ArrayViewerFrm), the general pick list:
// a two-dimensional value array shown read-only in one of 21 layouts chosen
// by an action code, with type-ahead search on column 1, a word filter on
// the search column and the chosen row as answer.
#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "base/core/ProcessWide.h"
#include "grid/core/GridModel.h"

namespace zk::grid {

// A value array as the callers build it: rows untergrenze..obergrenze1(),
// columns 0..obergrenze2(); row 0 exists when untergrenze is 0.
struct WerteFeld {
    int untergrenze = 1;
    std::vector<std::vector<QVariant>> zeilen;  // [row - untergrenze][column]

    int obergrenze1() const { return untergrenze + static_cast<int>(zeilen.size()) - 1; }
    int obergrenze2() const { return zeilen.empty() ? 0 : static_cast<int>(zeilen.front().size()) - 1; }
    bool hatZeile0() const { return untergrenze == 0 && !zeilen.empty(); }
    QVariant wert(int row, int col) const;
    QString text(int row, int col) const;  // as text (numbers with the session's decimal separator)
};

// The search column is kept from one use of the viewer to the next.
struct ArrayViewerGedaechtnis {
    int suchSpalte = 0;
};
using ArrayViewerGedaechtnisSlot = ProcessWide<ArrayViewerGedaechtnis>;

}  // namespace zk::grid

class Tq4ArrayViewerLogik {
public:
    Tq4ArrayViewerLogik();

    // Before Init: a row number to preset (for code 34 a value of column 1).
    void setPElemNr(const QVariant& wert);
    void Init(qint16 aktion, const QString& caption, const zk::grid::WerteFeld& werte);

    zk::grid::GridModel& grid() { return grid_; }
    const zk::grid::GridModel& grid() const { return grid_; }
    QString caption() const { return caption_; }
    // Sizes in twips as Init computed them.
    double gridWidth() const { return gridWidth_; }
    double gridHeight() const { return gridHeight_; }
    double windowWidth() const { return windowWidth_; }
    double windowHeight() const { return windowHeight_; }
    int suchSpalte() const { return zk::grid::ArrayViewerGedaechtnisSlot::get().suchSpalte; }
    bool rowHeaderHidden() const { return rowHeaderHidden_; }

    // The label under the grid and whether "Show all" is offered.
    QString label() const { return label_; }
    bool allesAnzeigenSichtbar() const { return allesSichtbar_; }
    QString suchText() const { return suchText_; }
    QString filterText() const { return filterText_; }

    // Input.
    void zeichen(char16_t c);  // a typed character: type-ahead search
    void navigationsTaste();   // Up, Down, Page Up, Page Down
    void filtern();            // F3: asks for the filter and applies it
    void filterAnwenden(const QString& filter);
    void allesAnzeigen();
    void kopfKlick(int col);  // a click on the title of a column
    void bestaetigen() { ok_ = -1; }
    void abbrechen() { ok_ = 0; }

    // Answers, read in this order after the window has hidden itself.
    qint32 pElemNr();
    qint16 pOk() const { return ok_; }

    static constexpr int kMarkerRow = zk::grid::kHeaderRow;
    static constexpr int kTitleRow = zk::grid::kHeaderRow + 1;

private:
    zk::grid::GridModel grid_;
    QString caption_;
    qint16 aktion_ = 0;
    qint16 preset_ = 0;
    QVariant presetWert_;
    qint16 ok_ = 0;
    QString suchText_;
    QString filterText_;
    QString label_;
    bool allesSichtbar_ = false;
    int startZeile_ = 1;
    bool rowHeaderHidden_ = false;
    double gridWidth_ = 0, gridHeight_ = 0, windowWidth_ = 0, windowHeight_ = 0;
};

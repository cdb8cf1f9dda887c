// The logic of the price-list print dialog: the three layouts, the ten
// options with their enabled states, and the rule that renames the discount
// option and switches the purchase-price option in layout 1.
//
// Setting an option's value runs the option rule as a click would, so the
// layout defaults come about through the same rule as the user's clicks.
#pragma once

#include <array>

#include <QString>
#include <QStringList>

class Zk4PrLiDruckenLogik {
public:
    struct Option {
        bool aktiv = true;
        bool an = false;
    };
    static constexpr int kOptionen = 10;

    Zk4PrLiDruckenLogik();

    // The three entries of the layout box, list index 0..2.
    static QStringList Layouts();
    // The designer captions of the ten options.
    static QString OptionsText(int index);

    // A layout chosen by its list index: all options enabled and off, then the
    // layout's defaults.
    void layoutWaehlen(int index);
    // The user (or the code) sets option `index`; a disabled option keeps its value.
    void optionSetzen(int index, bool an);

    // The layout and options of the user's last printout, kept under the
    // program key ("PreislisteDruckLayout", "PreislisteDruckOptionen": one
    // "0" or "1" per option): taken as a click on each would take them, so an
    // option the layout or the rule disables keeps its default.
    void gespeicherteLaden();
    void speichern() const;

    int layout() const { return layout_ + 1; }  // 1..3
    int layoutIndex() const { return layout_; }
    const Option& option(int index) const { return optionen_.at(index); }
    std::array<bool, kOptionen> werte() const;
    // The caption option 3 shows now.
    const QString& rabattText() const { return rabattText_; }

private:
    void setzen(int index, bool an);
    void optionRegel(int index);

    std::array<Option, kOptionen> optionen_{};
    int layout_ = 0;
    QString rabattText_;
};

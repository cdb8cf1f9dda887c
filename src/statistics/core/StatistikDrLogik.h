// The option rules of the statistics print dialog, without widgets: which
// mode, order and options are ticked, which are enabled, the caption of the
// second order option and the article range.
#pragma once

#include <QString>

#include <array>

#include "statistics/core/StatistikSaetze.h"

namespace zk::statistics {

// The check boxes of the options, in their order.
enum StatistikOption : int {
    kGruppensummen = 0,
    kDetail = 1,
    kAktualisieren = 2,
    kExcel = 3,
    kEkPreis = 4,
    kOptionen = 5,
};

struct Schalter {
    bool an = false;
    bool frei = true;
};

class StatistikDrLogik {
public:
    // The state after loading: goods groups, groups first, nothing ticked,
    // detail and purchase price disabled, range disabled and empty.
    StatistikDrLogik();

    // A click on the mode option `modus`.
    void modusWaehlen(StatistikModus modus);
    // A click on check box `k` after its tick became `an`.
    void optionKlick(int k, bool an);

    StatistikModus modus() const { return modus_; }
    bool kundenZuerst() const { return kundenZuerst_; }
    void setKundenZuerst(bool k) { kundenZuerst_ = k; }
    const Schalter& option(int k) const { return optionen_.at(size_t(k)); }
    bool auswertungFrei() const { return auswertungFrei_; }
    bool optionenFrei() const { return optionenFrei_; }
    bool bereichFrei() const { return modus_ == StatistikModus::Artikel; }
    // The caption of the second order option ("War&engruppe" or "Kost&enart").
    QString gruppeText() const { return gruppeText_; }
    QString von, bis;  // article range

    // The Excel file is written when its box is enabled and ticked.
    bool excel() const { return option(kExcel).frei && option(kExcel).an; }

    // F2/F3 in a range box: "bis" takes "von" when blank.
    void bisVorbelegen();

private:
    StatistikModus modus_ = StatistikModus::Warengruppen;
    bool kundenZuerst_ = false;
    std::array<Schalter, kOptionen> optionen_{};
    bool auswertungFrei_ = true, optionenFrei_ = true;
    QString gruppeText_;
};

}  // namespace zk::statistics

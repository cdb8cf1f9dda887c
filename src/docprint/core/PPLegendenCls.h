// The legend painter of a print run: it receives the page ends and new
// pages of the run's print engine beside the printout itself. At the end of
// an ordinary page it sets the legend font and first line and paints the
// legend the global legend name gLegende asks for, through the painter
// registered for that name, its own list legends or those of legends/core;
// at a new page it sets the page texts of a few legends. With gLegende
// empty, as during document printing, it paints nothing. Its release
// empties gLegende and the legend values gLegendeWerte.
#pragma once

#include <QHash>
#include <QString>

#include <functional>

#include "base/core/ProcessWide.h"
#include "legends/core/LegendContext.h"

namespace zk::print {
class PrintEngine;
}

// The painters of the legends by name; the list printouts that have a
// legend register theirs.
namespace zk::docprint {

class LegendenMaler {
public:
    // Paints the legend of a page that ends (page kind given).
    using Maler = std::function<void(zk::print::PrintEngine& pp, int seitenArt)>;

    void add(const QString& legende, Maler maler) { maler_.insert(legende, std::move(maler)); }
    const Maler* find(const QString& legende) const {
        auto it = maler_.constFind(legende);
        return it == maler_.cend() ? nullptr : &*it;
    }

    static LegendenMaler& current() { return ProcessWide<LegendenMaler>::get(); }

private:
    QHash<QString, Maler> maler_;
};

}  // namespace zk::docprint

class PPLegendenCls {
public:
    PPLegendenCls() = default;
    ~PPLegendenCls();
    PPLegendenCls(const PPLegendenCls&) = delete;
    PPLegendenCls& operator=(const PPLegendenCls&) = delete;

    // Receives the page ends of `pp` from now on, after the handlers `pp`
    // has already. `pp` must outlive this painter's use of it: the run
    // releases its print engine before or with the painter.
    void SetPPReferenz(zk::print::PrintEngine& pp);
    // The same for a reference that may be null: null keeps the engine given before.
    void SetPPReferenz(zk::print::PrintEngine* pp) {
        if (pp) SetPPReferenz(*pp);
    }

    // Set by a list printer that wants them: the measurement-sheet footer
    // with the state line, and the sheet-page number of the run's first page.
    bool AmblStandFuß = false;
    qint16 AmblNrSeite1 = 0;
    // Text 1245, fetched at every ordinary page end before the legend is painted.
    QString LegendenText;
    QString& LegendText() { return LegendenText; }

    // The legends of the list printouts of document printing, painted into
    // the page's legend area (PPLegendenListen.cpp); a painter registered
    // under the same name takes precedence.
    static void Leg_OPListe(zk::print::PrintEngine& pp, int seitenArt);
    static void Leg_Zk4AnLi01(zk::print::PrintEngine& pp, int seitenArt);  // quote list
    static void Leg_Zk4AnLi02(zk::print::PrintEngine& pp, int seitenArt);  // quote tracking
    static void Leg_Zk4ReLi01(zk::print::PrintEngine& pp, int seitenArt);  // two-line invoice list
    static void Leg_Zk4ReLi02(zk::print::PrintEngine& pp, int seitenArt);  // one-line invoice list
    // The painter of `legende` among these; nullptr when none.
    static void (*EigeneLegende(const QString& legende))(zk::print::PrintEngine&, int);

private:
    void PP_EndPage(int seitenArt);
    void PP_NewPage(int seitenArt);

    zk::print::PrintEngine* pp_ = nullptr;
    // What the legends read, taken from the process values again at every
    // page end and new page; kept between them, so that what did not change
    // is not copied anew for each page.
    zk::legends::LegendContext kontext_;
};

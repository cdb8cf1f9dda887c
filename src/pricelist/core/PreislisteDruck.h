// The print run of the price-list print dialog: the articles of the current
// price list within a range of numbers, in one of three layouts, on the page
// template "Standard_02", with the layout's column legend painted at the end
// of every page (gLegende "Leg_Zk4PR_01" .. "_03").
//
// Every record from 2 to the last is read in file order; a record whose unit
// is "--" is a group heading. A cancel stops the walk at the next record;
// the pages so far are still ended and handed on.
#pragma once

#include <array>
#include <functional>

#include <QString>

namespace zk::print {
class PrintEngine;
}

namespace zk::pricelist {

struct PreislisteDruckAuftrag {
    int layout = 1;                 // 1..3
    std::array<bool, 10> option{};  // the dialog's options 0..9
    QString von, bis;               // the two range texts as typed
    int ausgabe = 0;                // StartDoc's mode: 0 printer, 1 the viewer, 3 nowhere
};

// The open files of the price list the dialog opened.
struct PreislisteKanaele {
    qint16 zmp = 0;
    qint16 zmf = 0;
    qint32 zmpLetzter = 1;
    qint32 zmfHoechster = 0;
};

// The run on `pp`; false when StartDoc refused (nothing printed, no EndDoc).
// `auftrag` is read while pages end, so it must outlive the call.
bool PreislisteDrucken(zk::print::PrintEngine& pp, const PreislisteDruckAuftrag& auftrag,
                       const PreislisteKanaele& dateien);

// The records of the list the range takes (group headings included).
qint32 PreislisteImBereich(const PreislisteDruckAuftrag& auftrag, const PreislisteKanaele& dateien);
// What the dialog says when the range takes nothing.
QString PreislisteLeererBereich(const PreislisteDruckAuftrag& auftrag);

// The title of a layout: "Preisliste", "Nettopreisliste" or
// "Listenpreisliste" (by option 3), "Verkaufspreisliste".
QString PreislisteDruckTitel(const PreislisteDruckAuftrag& auftrag);

// The legend painter of the run's page end, by gLegende.
void PreislisteLegendeMalen(zk::print::PrintEngine& pp, const PreislisteDruckAuftrag& auftrag);

}  // namespace zk::pricelist

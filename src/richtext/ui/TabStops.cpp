/*
 * These helpers make a tab stop or a range current in the control and then set its properties,
 * because the setters act on whatever is current. Calling TabStoppsInit after TabStoppSetzen would
 * push the chosen stops off the page again.
 */
#include "richtext/ui/TabStops.h"

#include "richtext/ui/RichTextControl.h"

namespace AdTx01 {

void TabStoppsInit(zk::richtext::RichTextControl& tx) {
    for (int i = 1; i <= zk::richtext::RichTextControl::kTabStops; ++i) {
        tx.setCurrentTab(i);
        tx.setTabPosition(tx.pageWidth() + 100);
    }
}

void TabStoppSetzen(zk::richtext::RichTextControl& tx, qint32 nummer, qint32 position, qint32 typ) {
    tx.setCurrentTab(nummer);
    tx.setTabPosition(static_cast<double>(position) * 5.67);
    tx.setTabType(typ);
}

void TextMarkieren(zk::richtext::RichTextControl& tx, qint32 start, qint32 ende, qint16 stil) {
    const int caret = tx.selStart();
    // With start 10 and ende 17 this is 6, which covers positions 10 to 15.
    const qint32 laenge = ende - start - 1;
    // A length below 1 would select nothing or, as -1, everything to the end.
    if (laenge >= 1) {
        tx.setSelStart(start);
        tx.setSelLength(laenge);
        tx.setUnderlineStyle(stil);
        tx.setUnderline(true);
    }
    tx.setSelStart(caret);
}

}  // namespace AdTx01

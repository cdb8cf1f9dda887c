// The font command of the price-list editor: every article's long text
// re-formatted with the long-text font and margins.
//
// It works through the editor's own channels. A text that the chain layer
// refuses afterwards (too many lines) keeps its chain and start; the run
// goes on and names those articles when it is done.
#pragma once

#include <QStringList>

class Zk4PreiseListeLogik;

class Zk4PreiseListeSchrift {
public:
    // Re-formats the long texts of records 2 to the last; the numbers of the
    // articles whose text was kept as it was come back. A grid row already
    // read gets the new chain start, so a later write of it keeps the text.
    static QStringList LangtexteFormatieren(Zk4PreiseListeLogik& logik);
};

// The blank-error list of a print run: the positions whose texts still hold
// a fill-in blank "<$>", collected while printing and shown after the last
// document in the window Zk4LueckenFehlerFrm.
#pragma once

#include <QString>

#include <vector>

namespace zk::docprint {

// One row of the list: where the blank was met.
struct LueckenFehler {
    QString nummer;       // the document's number
    QString artikelNr;    // the position's article number
    QString bezeichnung;  // its description
    qint32 zeile = 0;     // its line number
    bool operator==(const LueckenFehler&) const = default;
};

// What the run needs of the window: its rows, one appended at a time.
class LueckenFehlerAnzeige {
public:
    virtual ~LueckenFehlerAnzeige() = default;
    virtual void SetLueckenErrorRow(const QString& nummer, const QString& artikelNr,
                                    const QString& bezeichnung, qint32 zeile) = 0;
};

// Shows `fehler` in a fresh Zk4LueckenFehlerFrm of the dialog registry
// through the window runner and returns when it is closed. Nothing is shown
// for no rows; without a registered window the rows are traced instead.
void LueckenFehlerZeigen(const std::vector<LueckenFehler>& fehler);

}  // namespace zk::docprint

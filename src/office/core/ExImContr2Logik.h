// The take-over options of an import, without widgets.
//
// Whether lines whose key is not yet in the target make new records, and
// whether existing records stay unchanged or take the values of the ticked
// fields. The caller hands the pair lines of the mapping in ListArray; the
// window shows the options and the ticked list and forwards its clicks here.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "office/core/UebernahmeOptionen.h"

namespace zk::office {

class ExImContr2Logik {
public:
    QStringList ListArray;  // the pair lines, element 0 the key's
    bool Cancel = false;
    bool NeueImportieren = true;          // the upper group: import (true) or ignore new records
    bool VorhandeneUnveraendert = false;  // the lower group: leave (true) or update existing records

    struct Zeile {
        QString text;
        bool gewaehlt = false;
    };
    std::vector<Zeile> List1;
    bool ListeAktiv = true;
    bool OkAktiv = true;

    // Lists every element of ListArray from index 1 that is not blank.
    void Laden();
    // A click on an option of the upper (0) or the lower (1) group, option 0 or 1.
    void OptionGeklickt(int gruppe, int option);
    // "alle" and "keine": every line ticked or cleared.
    void AlleSetzen(bool gewaehlt);
    // OK: true when the dialog may close (Cancel false); false when the
    // fields to update are asked for and none is ticked.
    bool Ok();
    void Abbrechen() { Cancel = true; }

    // The take-over options chosen: elements 1 and 2 from the two groups, and
    // 10 + n for each ticked pair line whose field is at position n of
    // `feldNamen` (from 1; the key is never updated).
    UebernahmeOptionen Optionen(const QStringList& feldNamen) const;
};

}  // namespace zk::office

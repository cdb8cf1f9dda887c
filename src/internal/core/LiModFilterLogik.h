// The module filter dialog without its widgets: the module list (the
// articles of the current price list in record order), marking by the
// beginning of the article number, the two option groups with their
// explanations, and the four values the caller reads after the dialog.
#pragma once

#include <QList>
#include <QString>

#include "base/records/PriceListRecords.h"

class LiModFilterLogik {
public:
    struct Eintrag {
        QString text;  // article number (14) + tab + article text (40), as stored
        bool markiert = false;
    };

    // The article records 2 .. last of gPreisliste + ".ZMP" (opened shared
    // read-only); false when the list cannot be opened.
    static bool ArtikelLesen(QList<GLTyp::PLSatz>& artikel);
    // Reads the list from gPreisliste + ".ZMP"; the first entry selected,
    // "alle" and "mind. 1 Modul" on, button value 0.
    void Laden();
    // "Markieren" (an) / "Demark": entries whose number begins with `suchtext`.
    void Markieren(const QString& suchtext, bool an);
    // An option clicked: 0, 1, 2, 5, 6 maintenance, 3, 4 modules.
    void OptionKlick(int index);
    // The explanation of an option ("" for 3 and 4).
    static QString Erklaerung(int index);
    // The entry of an article record number (record 2 is entry 0), -1 none.
    int EintragVonSatz(qint32 satzNr) const;

    QList<Eintrag> liste;
    int aktuell = 0;        // ListIndex, -1 with an empty list
    int wartung = 0;        // the maintenance option on: 0, 1, 2, 5 or 6
    int modul = 3;          // the module option on: 3 or 4
    bool modulFrei = true;  // Opt(3), Opt(4) enabled
    QString erklaerung;     // Label1
    qint16 welcherButton = 0;

    // The values the caller reads.
    qint16 WelcherButton() const { return welcherButton; }
    QString ModulAuswahl() const;
    qint16 AuswahlWart() const;
    qint16 AuswahlMod() const { return modul == 4 ? 1 : 0; }
};

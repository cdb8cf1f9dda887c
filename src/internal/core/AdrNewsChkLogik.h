// The logic of AdrNewsChkFrm: two checks of the maker-internal customer
// administration, each writing a tab-separated text file into the export
// folder.
//
// The news assignment check lists every address whose customer-module record
// holds a "WS" module with the state of its 'NEWS' assignment (assignment 2)
// on the address and its contact persons, and assigns it where neither has
// it and the address has the trade "POST" (under the address's lock; an
// address another user holds is listed with its holder and not written).
// The last turnover list gives, per customer of the current project's
// invoices, the date of its latest invoice.
#pragma once

#include <QString>

class AdrNewsChkLogik {
public:
    // The explanation texts of the two tabs.
    static QString Erklaerung1();
    static QString Erklaerung2();
    // glExpPf + "NewsZuordnung.TXT" (tab 0) or "LetzterUmsatz.TXT" (tab 1).
    static QString AusgabePfad(int tab);

    // False when the address store could not be opened (nothing written) or
    // the file could not be written (`fehler` says why).
    static bool NewsZuordnungPruefen(const QString& pfad, QString* fehler = nullptr);
    // False when the invoice file could not be opened or the file not written.
    static bool LetzterUmsatzListe(const QString& pfad, QString* fehler = nullptr);
};

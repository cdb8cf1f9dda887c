/*
 * Turns a fixed table of field numbers and captions into field entries, deriving each placeholder
 * from its caption. The list is built anew at each call, so a caller may fill in values without
 * affecting others.
 */
#include "addresses/core/ADRDruckVars.h"

namespace ADRDruckVars {

QList<FeldV3> FreieDruckVars() {
    struct Row {
        qint16 nr;
        const char16_t* caption;
    };
    // A row too many does not compile, but a missing one leaves a zeroed row without a caption, so
    // kAnzFreieDruckVars must change together with the table.
    static constexpr Row kRows[kAnzFreieDruckVars] = {
        {2000, u"Matchcode"},
        {2003, u"Anrede"},
        {2004, u"Name 1"},
        {2005, u"Name 2"},
        {2006, u"Name 3"},
        {2007, u"Straße"},
        {2008, u"Postfach"},
        {2009, u"Plz"},
        {2010, u"Ort"},
        {2011, u"Telefon 1"},
        {2012, u"Telefon 2"},
        {2013, u"Fax"},
        {2014, u"E-Mail"},
        {2015, u"Homepage"},
        {2016, u"Anmerkung"},
        {2021, u"Ansprechperson 1"},
        {2022, u"Ansprechperson 2"},
        {2023, u"Ansprechperson 3"},
        {2025, u"Ländercode"},
    };
    // Starts with one default entry as index 0.
    QList<FeldV3> out(1);
    for (const Row& r : kRows) {
        FeldV3 e;
        e.Id = r.nr;
        e.Gruppen = 32;  // as the address store sets them
        e.Name = QString::fromUtf16(r.caption);
        e.Platzhalter = QLatin1Char('{') + e.Name + QLatin1Char('}');
        out.push_back(e);
    }
    return out;
}

}  // namespace ADRDruckVars

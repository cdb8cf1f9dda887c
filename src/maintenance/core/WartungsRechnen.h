// The billing arithmetic of a maintenance invoice and the tests on customers
// it depends on: months of a period counted by days at both ends, the period
// a module line is billed for, a line's amount, the users note, VAT ids and
// the building cooperatives with a central discount.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Liz2004Cls;

namespace Wartung {

// Months from `von` to the end of `bis`; the first and the last month
// counted by their days. 0 when `von` lies after the day after `bis`.
double MonthsInPeriod(const QDate& von, const QDate& bis);

// The date of a day number (day 0 = 01.01.1980) and back.
QDate TagDatum(qint32 tag);
qint32 DatumTag(const QDate& datum);

// The months line `slot` of the customer loaded in `liz` is billed for in a
// period of `p` months ending at `ende`: from the day after its last billing
// (a line never billed from its start, WVerBis set to WAb - 1 in `liz`) to
// `ende` or its contract end before it. 0 when the line was billed to its
// contract end. A line billed for other than `p` months gets the note
// "Verrechnungszeitraum: ..." appended to `text`.
double LineBillingPeriod(Liz2004Cls& liz, int slot, double p, QDate& start, QDate& ende, QString& text);

// True when the trimmed module number ends in "FI" or "TS".
bool IsFiTsModule(const QString& modulNr);

// The amount of line `slot` for `monate` months, not rounded: with
// `mengeMal` WBetrag x months x Mg x ffliz (ffliz 0 counting as 1); without,
// the monthly amount (WBetrag, or the customer's WSProz % of the price
// list's yearly price when WBetrag is 0) x months, x ffliz for "FI"/"TS"
// modules.
double LineAmount(Liz2004Cls& liz, int slot, double monate, bool mengeMal);

// `text` followed by the users of line `slot` (" 5/2" named and concurrent,
// else their sum " 7"); the result adds " User", `text` keeps the numbers.
QString UsersNote(QString& text, const Liz2004Cls& liz, int slot);

// A VAT id of another country than Austria.
bool IsForeignVatId(const QString& uid);
// 1: an id of another EU member state (reverse charge), 2: "N/A" (not
// taxable here), 0: Austrian, empty or another country.
int VatIdClass(const QString& uid);
// The match code is one of the cooperatives' with a central discount.
bool IsCooperativeCustomer(const QString& match, const QStringList& genossenschaften);

}  // namespace Wartung

// The values of the mail-book selection dialog, without its widgets.
//
// The dialog collects a date range, a number range, a match code, a postcode,
// a mark and a kind of post (full query) or a match code alone; this unit
// turns the texts of its fields into the bounds the list's selection
// compares with the entries, and fills its kind list.
#pragma once

#include <QString>
#include <QStringList>

class POCls;

class POSelektionenLogik {
public:
    // 2: the match-code query; any other value the full query.
    static constexpr int kNurMatch = 2;
    // The index of "Alle" in the kind list.
    static constexpr int kAlleArten = 11;

    // A date field's text "dd.mm.yyyy" as yyyymmdd; empty while it holds "_"
    // or when it is no real date.
    static QString VonDatum(const QString& feld);
    // The same; 8 blanks where VonDatum is empty.
    static QString BisDatum(const QString& feld);
    // A number field's text as 8 digits; 8 blanks when empty.
    static QString Nummer(const QString& feld);
    // The eleven kind texts of the book, then "Alle".
    static QStringList Arten(const POCls& po);
};

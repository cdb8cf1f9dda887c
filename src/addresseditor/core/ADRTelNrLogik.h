// The telephone number dialog without widgets: a number split into country
// dialling code, area code, number and extension, and composed again as
// "+43 (662) 123456 - 12"; and the list of country dialling codes.
//
// Where the country code ends: at the first character after "+" that is no
// digit; when the digits run on into the number (more than the three places
// of the code, as composing writes them without an area code), the longest
// code of the list that begins them, else the first three digits.
#pragma once

#include <QList>
#include <QString>

struct TelNrTeile {
    QString land;
    QString vorwahl;
    QString nummer;
    QString durchwahl;
};

// One row of the dialling-code list: the code as listed and its country.
struct LandesVorwahl {
    QString code;
    QString land;
};

class ADRTelNrLogik {
public:
    static constexpr int kLandStellen = 3;

    static TelNrTeile TelNrZerlegen(const QString& telNr);
    // From the four parts, each trimmed; the result is not trimmed.
    static QString TelNrZusammensetzen(const TelNrTeile& teile);
    // The 14 codes of the list, in their order.
    static QList<LandesVorwahl> Vorwahlen();
};

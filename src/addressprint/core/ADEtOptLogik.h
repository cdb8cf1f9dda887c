// The rules of the label options dialog ADEtOptFrm: action 1 offers the
// contact persons of an address for a single label, action 2 shows and
// stores the label settings (EtikettEinstellungen).
#pragma once

#include <QString>
#include <QStringList>

#include "addressprint/core/EtikettEinstellungen.h"

class ADEtOptLogik {
public:
    static constexpr int kAnsprechperson = 1;
    static constexpr int kOptionen = 2;
    // The number format of the four fields: two decimals, grouped, zero blank.
    static QString Format() { return QStringLiteral("#,0.00;;\\ \\ "); }

    // The names the contact-person choice offers: the non-blank ones, trimmed,
    // in their order.
    static QStringList Angebot(const QStringList& namen);
    // A number as the field shows it (session separators; 0 blank).
    static QString ZahlText(float wert);
    // The number a field holds (session separators); a blank field is 0.
    static float FeldZahl(const QString& text);
    // The settings OK stores: blank fields 0, a width below 8 is 8, a height
    // below 4 is 4, the printer as chosen.
    static zk::adressdruck::EtikettEinstellungen BeiOk(const QString& breite, const QString& hoehe,
                                                       const QString& links, const QString& oben,
                                                       const QString& drucker);
    // The printer entry selected when the dialog opens: the stored one, else the first.
    static int DruckerIndex(const QStringList& drucker, const QString& gespeichert);
};

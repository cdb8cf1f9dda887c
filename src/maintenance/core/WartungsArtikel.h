// The price-list data of the module numbers a maintenance run meets, each
// looked up once in the record class's current price list: the list does
// not change during a run, and a customer's lines repeat the same modules.
#pragma once

#include <QHash>
#include <QString>

class Liz2004Cls;

namespace Wartung {

class WartungsArtikel {
public:
    struct Daten {
        QString bez;  // "??????" for a module the list lacks
        double preis = 0;
        qint16 wg = 0, koa = 0;
    };
    // The data of line `i`'s module number.
    const Daten& zeile(Liz2004Cls& liz, int i);

private:
    QHash<QString, Daten> daten_;
};

}  // namespace Wartung

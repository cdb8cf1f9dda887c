// Entry points of the shared exchange, legend, options and long-text code
// that have no work in this program.
//
// Code this program shares with the other programs of its family calls them
// at fixed steps (opening, filling, looking up a text, closing); here each
// returns at once with its fixed result, changes none of its arguments and
// has no other effect. The arguments are taken as the callers pass them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class QObject;

namespace modZk4_01 {

// One argument as a caller passes it.
using PlatzhalterArg = const QVariant&;

void Platzhalter01();
qint32 Platzhalter02(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                     PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg);
QObject* Platzhalter03(PlatzhalterArg, PlatzhalterArg);
void Platzhalter04(const QString& datei, qint16 zugriff, qint16 kanal);
void Platzhalter05(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                   PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                   PlatzhalterArg);
void Platzhalter06(PlatzhalterArg, PlatzhalterArg);
QVariant Platzhalter07();
void Platzhalter08(const QByteArray& satz);
void Platzhalter09(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                   PlatzhalterArg, PlatzhalterArg, PlatzhalterArg);
void Platzhalter10(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                   PlatzhalterArg);
QObject* Platzhalter11();
// 0: callers that test it for -1 never find it.
qint16 Platzhalter12(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg);
void Platzhalter13(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                   PlatzhalterArg, PlatzhalterArg);
QString Platzhalter14(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg);
QString Platzhalter15(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg);
QObject* Platzhalter16(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg);
void Platzhalter17(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg);
void Platzhalter18(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg);
qint16 Platzhalter19(PlatzhalterArg);
QString Platzhalter20(PlatzhalterArg, PlatzhalterArg);
qint16 Platzhalter21(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                     PlatzhalterArg);
qint16 Platzhalter22(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                     PlatzhalterArg, PlatzhalterArg);
double Platzhalter23(PlatzhalterArg);

}  // namespace modZk4_01

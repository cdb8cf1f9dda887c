/*
 * Supplies bodies that do nothing, or return a fixed neutral value, for steps that shared code
 * calls. No function here keeps state or calls another, so they may be called in any order and any
 * number of times.
 */
#include "documents/core/Platzhalter.h"

namespace modZk4_01 {

void Platzhalter01() {}
// The parameters stay unnamed because none is read; the list must still match the header's
// declaration, or callers would fail to link.
qint32 Platzhalter02(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                     PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg) {
    return 0;
}
// Callers get a null pointer and must test it before use. The forward declaration of QObject is
// enough for that.
QObject* Platzhalter03(PlatzhalterArg, PlatzhalterArg) { return nullptr; }
void Platzhalter04(const QString&, qint16, qint16) {}
void Platzhalter05(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                   PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                   PlatzhalterArg) {}
void Platzhalter06(PlatzhalterArg, PlatzhalterArg) {}
// An invalid QVariant: isValid() is false, toString() gives an empty text and toInt() gives 0.
QVariant Platzhalter07() { return {}; }
void Platzhalter08(const QByteArray&) {}
void Platzhalter09(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                   PlatzhalterArg, PlatzhalterArg, PlatzhalterArg) {}
void Platzhalter10(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                   PlatzhalterArg) {}
QObject* Platzhalter11() { return nullptr; }
qint16 Platzhalter12(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg) { return 0; }
void Platzhalter13(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                   PlatzhalterArg, PlatzhalterArg) {}
// A null QString, for which isEmpty() and isNull() are both true.
QString Platzhalter14(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg) { return {}; }
QString Platzhalter15(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg) { return {}; }
QObject* Platzhalter16(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg) { return nullptr; }
void Platzhalter17(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg) {}
void Platzhalter18(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg) {}
qint16 Platzhalter19(PlatzhalterArg) { return 0; }
QString Platzhalter20(PlatzhalterArg, PlatzhalterArg) { return {}; }
qint16 Platzhalter21(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                     PlatzhalterArg) {
    return 0;
}
qint16 Platzhalter22(PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg, PlatzhalterArg,
                     PlatzhalterArg, PlatzhalterArg) {
    return 0;
}
// Gives 0.0 for any argument, so a caller must not divide by it.
double Platzhalter23(PlatzhalterArg) { return 0.0; }

}  // namespace modZk4_01

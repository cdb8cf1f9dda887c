// The global variables of a quote: up to 30 definitions ("name=expression")
// with their values at the last evaluation, kept in the quote's chain "g" of
// the project's chain file, one line of 149 characters each: the definition
// in characters 1 to 40, the value as an 8-byte little-endian double in 41 to
// 48, the rest code 0.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace zk {

struct GlobaleVariable {
    QString definition;  // as read: 40 characters, blanks kept
    double wert = 0.0;
};

class GlobaleVariablen {
public:
    static constexpr int kAnzahl = 30;
    static constexpr qint16 kZeilenBreite = 149;
    static constexpr int kDefinitionBreite = 40;

    GlobaleVariablen();

    // Variable 1 .. 30.
    const GlobaleVariable& operator[](int i) const { return v_.at(i - 1); }
    GlobaleVariable& operator[](int i) { return v_[i - 1]; }

    // From the chain's lines 1 .. `anzahl` (index 0 unused, as the chain layer
    // fills its lists): a line the chain does not hold is an empty definition
    // with value 0.
    static GlobaleVariablen AusZeilen(const QStringList& zeilen, int anzahl);
    // The lines up to the last definition that is not blank, from index 1 on
    // (index 0 empty); only index 0 when all are blank.
    QStringList Zeilen() const;

    // The table of the calculation dialogs: rows 0 .. 30 of (definition, value), row 0 empty.
    QVariantList Tabelle() const;
    static GlobaleVariablen AusTabelle(const QVariantList& tabelle);

private:
    QList<GlobaleVariable> v_;
};

}  // namespace zk

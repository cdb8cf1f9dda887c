// The additional fields of a building-component-code entry (group C): an
// A 2063 number and an A 2063 name, kept as a text chain of letter "F" in
// the base's `.PLT`, whose first block the entry's ZusFelderBlock names.
//
// The joined lines hold the number (characters 1-30), the name (31-90) and
// a reserved part (91-240) that a new text gets in its set form and an
// existing text keeps; 240 characters make three lines of 103.
#pragma once

#include <QList>
#include <QString>

class BTCZusFelderCls {
public:
    static constexpr int kNummerLaenge = 30;
    static constexpr int kBezLaenge = 60;
    static constexpr int kTextLaenge = 240;

    // Reads the fields of the chain at `ptr` (owner key `relink`, the entry's
    // number padded to 14); both empty for a pointer of 0. False when the
    // storage layer refused the chain (then both are empty).
    bool ReadBTCZuatzFelder(qint32& ptr, const QString& relink, qint16& pltKan, qint32& pltInd);
    // Writes both fields into the entry's chain, rewriting its blocks in place;
    // `ptr` receives the chain's first block, or 0 when both fields are blank
    // (nothing written). False when the write failed; `ptr` is then unchanged.
    bool WriteBTCZuatzFelder(const QString& relink, qint32& ptr, qint16& pltKan, qint32& pltInd);

    QString A2063_Bezeichnung() const { return bezeichnung_; }
    void A2063_Bezeichnung(const QString& wert) { bezeichnung_ = wert; }
    QString A2063_Nummer() const { return nummer_; }
    void A2063_Nummer(const QString& wert) { nummer_ = wert; }

    // The text of a new entry: 190 blanks, 4 NUL, 30 blanks, 16 NUL.
    static QString NeuerText();

private:
    bool textLesen(qint32 ptr, const QString& relink, qint16& pltKan, qint32& pltInd, QString& text);

    QString nummer_;
    QString bezeichnung_;
    QList<qint32> bloecke_;
};

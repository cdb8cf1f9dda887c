// The list container (DataHolderCls): a growable list of records addressed
// from 1, each with a position number, a text, a record kind, a level and a
// row of free values.
//
// Invalid indexes are the caller's fault and raise DataHolderError with the
// run-time error number (9 index out of range, 5 the number of values cannot
// change while records exist); RemoveAt and SwapElements refuse by a false result.
#pragma once

#include <QString>
#include <QVariant>
#include <stdexcept>
#include <vector>

class DataHolderError : public std::runtime_error {
public:
    explicit DataHolderError(int number);
    int number() const { return number_; }

private:
    int number_;
};

class DataHolderCls {
public:
    static constexpr qint32 kGrowth = 50;

    qint32 Add(const QString& PosNumber, const QString& Text, const QString& Satzart, qint16 Stufe);
    void RemoveAll();
    bool RemoveAt(qint32 lIndex);
    bool SwapElements(qint32 lIndex1, qint32 lIndex2);

    qint32 UpperBound() const { return count_; }
    qint32 UpperBoundValues() const { return valueCount_; }
    void UpperBoundValues(qint32 lValue);
    qint32 capacity() const { return static_cast<qint32>(records_.size()); }

    QString PosNumber(qint32 Index) const { return at(Index).posNumber; }
    void PosNumber(qint32 Index, const QString& sValue) { at(Index).posNumber = sValue; }
    QString Text(qint32 Index) const { return at(Index).text; }
    void Text(qint32 Index, const QString& sValue) { at(Index).text = sValue; }
    QString Satzart(qint32 Index) const { return at(Index).satzart; }
    void Satzart(qint32 Index, const QString& sValue) { at(Index).satzart = sValue; }
    qint16 Stufe(qint32 Index) const { return at(Index).stufe; }
    void Stufe(qint32 Index, qint16 nValue) { at(Index).stufe = nValue; }
    QVariant value(qint32 Index, qint32 ValueIndex) const;
    void value(qint32 Index, qint32 ValueIndex, const QVariant& wert);

private:
    struct Record {
        QString posNumber;
        QString text;
        QString satzart;
        qint16 stufe = 0;
        std::vector<QVariant> values;
    };
    Record& at(qint32 index);
    const Record& at(qint32 index) const;

    std::vector<Record> records_;  // the storage: capacity records, count_ of them in use
    qint32 count_ = 0;
    qint32 valueCount_ = 5;
};

// The list container (DataHolderCls): a growable list of records addressed
// from 1, each with a position number, a text, a record kind, a level and a
// row of free values.
//
// Invalid indexes are the caller's fault: the member changes nothing and
// traces the run-time error number (9 index out of range, 5 the number of
// values cannot change while records exist). A write returns the number (0
// when done); a read returns an empty value (empty text, 0, an empty
// variant), which a caller tells from a stored one by its index against
// UpperBound and UpperBoundValues. RemoveAt and SwapElements refuse by a
// false result.
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

class DataHolderCls {
public:
    static constexpr qint32 kGrowth = 50;
    // The error numbers the members report.
    static constexpr int kIndexOutOfRange = 9;
    static constexpr int kValuesFixed = 5;

    qint32 Add(const QString& PosNumber, const QString& Text, const QString& Satzart, qint16 Stufe);
    void RemoveAll();
    bool RemoveAt(qint32 lIndex);
    bool SwapElements(qint32 lIndex1, qint32 lIndex2);

    qint32 UpperBound() const { return count_; }
    qint32 UpperBoundValues() const { return valueCount_; }
    int UpperBoundValues(qint32 lValue);
    qint32 capacity() const { return static_cast<qint32>(records_.size()); }

    QString PosNumber(qint32 Index) const;
    int PosNumber(qint32 Index, const QString& sValue);
    QString Text(qint32 Index) const;
    int Text(qint32 Index, const QString& sValue);
    QString Satzart(qint32 Index) const;
    int Satzart(qint32 Index, const QString& sValue);
    qint16 Stufe(qint32 Index) const;
    int Stufe(qint32 Index, qint16 nValue);
    QVariant value(qint32 Index, qint32 ValueIndex) const;
    int value(qint32 Index, qint32 ValueIndex, const QVariant& wert);

private:
    struct Record {
        QString posNumber;
        QString text;
        QString satzart;
        qint16 stufe = 0;
        std::vector<QVariant> values;
    };
    // The record `index`, or nullptr (traced) when there is none.
    Record* at(qint32 index, const char* member);
    const Record* at(qint32 index, const char* member) const;

    std::vector<Record> records_;  // the storage: capacity records, count_ of them in use
    qint32 count_ = 0;
    qint32 valueCount_ = 5;
};

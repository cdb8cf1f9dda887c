#include "grid/core/DataHolderCls.h"

#include <utility>

DataHolderError::DataHolderError(int number)
    : std::runtime_error(number == 5 ? "invalid procedure call" : "subscript out of range"),
      number_(number) {}

qint32 DataHolderCls::Add(const QString& PosNumber, const QString& Text, const QString& Satzart,
                          qint16 Stufe) {
    if (count_ == capacity()) records_.resize(records_.size() + kGrowth);
    Record& r = records_[static_cast<size_t>(count_)];
    ++count_;
    r = Record{PosNumber, Text, Satzart, Stufe, std::vector<QVariant>(static_cast<size_t>(valueCount_))};
    return count_;
}

void DataHolderCls::RemoveAll() {
    records_.clear();
    records_.shrink_to_fit();
    count_ = 0;
}

bool DataHolderCls::RemoveAt(qint32 lIndex) {
    if (capacity() == 0 || lIndex <= 0 || lIndex > count_) return false;
    for (qint32 i = lIndex; i < count_; ++i)
        records_[static_cast<size_t>(i) - 1] = std::move(records_[static_cast<size_t>(i)]);
    records_[static_cast<size_t>(count_) - 1] = Record{};
    --count_;
    return true;
}

bool DataHolderCls::SwapElements(qint32 lIndex1, qint32 lIndex2) {
    if (lIndex1 <= 0 || lIndex2 <= 0 || lIndex1 > count_ || lIndex2 > count_ || lIndex1 == lIndex2)
        return false;
    std::swap(records_[static_cast<size_t>(lIndex1) - 1], records_[static_cast<size_t>(lIndex2) - 1]);
    return true;
}

void DataHolderCls::UpperBoundValues(qint32 lValue) {
    if (count_ > 0) throw DataHolderError(5);
    if (lValue <= 0) throw DataHolderError(9);
    valueCount_ = lValue;
}

DataHolderCls::Record& DataHolderCls::at(qint32 index) {
    if (index < 1 || index > count_) throw DataHolderError(9);
    return records_[static_cast<size_t>(index) - 1];
}

const DataHolderCls::Record& DataHolderCls::at(qint32 index) const {
    if (index < 1 || index > count_) throw DataHolderError(9);
    return records_[static_cast<size_t>(index) - 1];
}

QVariant DataHolderCls::value(qint32 Index, qint32 ValueIndex) const {
    const Record& r = at(Index);
    if (ValueIndex < 1 || ValueIndex > static_cast<qint32>(r.values.size())) throw DataHolderError(9);
    return r.values[static_cast<size_t>(ValueIndex) - 1];
}

void DataHolderCls::value(qint32 Index, qint32 ValueIndex, const QVariant& wert) {
    Record& r = at(Index);
    if (ValueIndex < 1 || ValueIndex > static_cast<qint32>(r.values.size())) throw DataHolderError(9);
    r.values[static_cast<size_t>(ValueIndex) - 1] = wert;
}

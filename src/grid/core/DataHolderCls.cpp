#include "grid/core/DataHolderCls.h"

#include <utility>

#include "base/diag/Trace.h"

namespace DataHolderClsDetail {

// Traces error `number` of `member` for `index`; the number.
int Report(int number, const char* member, qint32 index) {
    BIBModul01::Trace2(QStringLiteral("DataHolderCls"),
                       QStringLiteral("Fehler {1} in %1, Index {2}").arg(QLatin1String(member)), number,
                       index, 2);
    return number;
}

}  // namespace DataHolderClsDetail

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

int DataHolderCls::UpperBoundValues(qint32 lValue) {
    namespace D = DataHolderClsDetail;
    if (count_ > 0) return D::Report(kValuesFixed, "UpperBoundValues", lValue);
    if (lValue <= 0) return D::Report(kIndexOutOfRange, "UpperBoundValues", lValue);
    valueCount_ = lValue;
    return 0;
}

DataHolderCls::Record* DataHolderCls::at(qint32 index, const char* member) {
    if (index < 1 || index > count_) {
        DataHolderClsDetail::Report(kIndexOutOfRange, member, index);
        return nullptr;
    }
    return &records_[static_cast<size_t>(index) - 1];
}

const DataHolderCls::Record* DataHolderCls::at(qint32 index, const char* member) const {
    if (index < 1 || index > count_) {
        DataHolderClsDetail::Report(kIndexOutOfRange, member, index);
        return nullptr;
    }
    return &records_[static_cast<size_t>(index) - 1];
}

QString DataHolderCls::PosNumber(qint32 Index) const {
    const Record* r = at(Index, "PosNumber");
    return r != nullptr ? r->posNumber : QString();
}

int DataHolderCls::PosNumber(qint32 Index, const QString& sValue) {
    Record* r = at(Index, "PosNumber");
    if (r == nullptr) return kIndexOutOfRange;
    r->posNumber = sValue;
    return 0;
}

QString DataHolderCls::Text(qint32 Index) const {
    const Record* r = at(Index, "Text");
    return r != nullptr ? r->text : QString();
}

int DataHolderCls::Text(qint32 Index, const QString& sValue) {
    Record* r = at(Index, "Text");
    if (r == nullptr) return kIndexOutOfRange;
    r->text = sValue;
    return 0;
}

QString DataHolderCls::Satzart(qint32 Index) const {
    const Record* r = at(Index, "Satzart");
    return r != nullptr ? r->satzart : QString();
}

int DataHolderCls::Satzart(qint32 Index, const QString& sValue) {
    Record* r = at(Index, "Satzart");
    if (r == nullptr) return kIndexOutOfRange;
    r->satzart = sValue;
    return 0;
}

qint16 DataHolderCls::Stufe(qint32 Index) const {
    const Record* r = at(Index, "Stufe");
    return r != nullptr ? r->stufe : qint16(0);
}

int DataHolderCls::Stufe(qint32 Index, qint16 nValue) {
    Record* r = at(Index, "Stufe");
    if (r == nullptr) return kIndexOutOfRange;
    r->stufe = nValue;
    return 0;
}

QVariant DataHolderCls::value(qint32 Index, qint32 ValueIndex) const {
    namespace D = DataHolderClsDetail;
    const Record* r = at(Index, "value");
    if (r == nullptr) return {};
    if (ValueIndex < 1 || ValueIndex > static_cast<qint32>(r->values.size())) {
        D::Report(kIndexOutOfRange, "value", ValueIndex);
        return {};
    }
    return r->values[static_cast<size_t>(ValueIndex) - 1];
}

int DataHolderCls::value(qint32 Index, qint32 ValueIndex, const QVariant& wert) {
    namespace D = DataHolderClsDetail;
    Record* r = at(Index, "value");
    if (r == nullptr) return kIndexOutOfRange;
    if (ValueIndex < 1 || ValueIndex > static_cast<qint32>(r->values.size()))
        return D::Report(kIndexOutOfRange, "value", ValueIndex);
    r->values[static_cast<size_t>(ValueIndex) - 1] = wert;
    return 0;
}

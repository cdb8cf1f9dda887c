#include "base/storage/KeyKinds.h"

#include <algorithm>
#include <cstring>

#include "base/core/AnsiCodec.h"
#include "base/core/ModalParameters.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"

namespace zk::storage {

namespace KeyKindsDetail {

// clang-format off
constexpr KeyKind kTable[] = {
    // kind, key length, key offset, first searched, record length on insertion
    {1,   14, 1, 2,  220},   // price-list article
    {102, 14, 1, 2,  220},   // price-list article
    {2,   14, 1, 2,  220},   // material-list article M
    {3,   14, 1, 2,  220},   // material-list article G
    {4,   14, 1, 2,  220},   // material-list article A
    {6,   28, 0, 2,  0},     // text record, search only
    {7,   32, 0, 2,  0},     // text record, search only
    {10,  8,  1, 11, 128},   // PAVSatz
    {11,  10, 0, 11, 256},
    {20,  16, 0, 11, 512},
    {40,  6,  0, 11, 512},   // hour-report header
    {51,  10, 0, 3,  896},   // address
    {52,  68, 0, 2,  256},   // supplier assessment, composed key
    {60,  15, 0, 11, 768},
    {70,  14, 0, 11, 128},
    {90,  11, 0, 2,  128},   // search-table entry: group letter and key
    {100, 10, 0, 5,  512},   // quote header
    {101, 10, 0, 5,  896},   // invoice header
    {103, 10, 0, 5,  1024},  // purchase-order header
    {104, 10, 0, 5,  1024},  // delivery-note header
    {105, 10, 0, 5,  768},   // appointment
    {106, 10, 0, 5,  512},   // order header
    {111, 10, 0, 2,  128},   // text-module directory
    {121, 10, 0, 2,  -1},    // customer-module header, written by its owner
    {130, 8,  0, 2,  512},
    {150, 10, 0, 21, 256},
    {160, 10, 0, 2,  512},
    {170, 10, 0, 21, 128},
    {180, 4,  0, 21, 1024},
    {190, 6,  0, 11, 768},
    {200, 16, 0, 11, 256},   // mail-book entry
    {210, PersonnelKey::kLength, PersonnelKey::kPosition - 1, 2, -1},  // personnel record, written by its owner
};
// clang-format on

}  // namespace KeyKindsDetail

std::span<const KeyKind> KeyKindTable() { return KeyKindsDetail::kTable; }

std::optional<KeyKind> FindKeyKind(qint16 kind) {
    for (const KeyKind& k : KeyKindsDetail::kTable)
        if (k.kind == kind) return k;
    return std::nullopt;
}

QString SearchKeyText(const KeyKind& kind, const QString& key) {
    QString composed = key;
    if (kind.kind == 52) {
        const auto& p = modalParameters().gParameter;
        composed += p[1].toString() + p[2].toString();
    }
    return BIBModul01::PadRight(composed, kind.keyLength);
}

QByteArray KeyBytes(const QString& key, int length) {
    QByteArray bytes = ToAnsi(key);
    if (bytes.size() > length) bytes.truncate(length);
    if (bytes.size() < length) bytes.append(QByteArray(length - bytes.size(), ' '));
    return bytes;
}

QByteArray KeyOfRecord(const KeyKind& kind, const QByteArray& record) {
    QByteArray key = record.mid(kind.keyOffset, kind.keyLength);
    if (key.size() < kind.keyLength) key.append(QByteArray(kind.keyLength - key.size(), '\0'));
    return key;
}

QString InsertionKeyText(const QString& key) { return UpperTbl(key, QStringLiteral("äÄüÜöÖ")); }

int CompareKeys(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = std::min(a.size(), b.size());
    const int c = n > 0 ? std::memcmp(a.constData(), b.constData(), static_cast<size_t>(n)) : 0;
    if (c != 0) return c;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace zk::storage

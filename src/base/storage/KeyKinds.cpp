#include "base/storage/KeyKinds.h"

#include <algorithm>
#include <cstring>

#include "base/core/AnsiCodec.h"
#include "base/core/ModalParameters.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/records/AddressRecords.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/DocumentRecords.h"
#include "base/records/KeyKindRecords.h"
#include "base/records/MailBookRecords.h"
#include "base/records/PriceListRecords.h"
#include "base/records/SearchTableRecords.h"
#include "base/records/TextModuleRecords.h"

namespace zk::storage {

namespace KeyKindsDetail {

// The record length an insertion of record type `T` moves.
template <class T>
constexpr qint16 Size() {
    return static_cast<qint16>(T::kSize);
}
// The key's byte offset: the field `name` of record type `T`.
template <class T>
consteval int KeyOffset(const char* name) {
    return GLTyp::Field<T>(name).offset;
}

// clang-format off
constexpr KeyKind kTable[] = {
    // kind, key length, key offset, first searched, record length on insertion
    {1,   14, KeyOffset<GLTyp::PLSatz>("ArtNr"), 2, Size<GLTyp::PLSatz>()},   // price-list article
    {102, 14, KeyOffset<GLTyp::PLSatz>("ArtNr"), 2, Size<GLTyp::PLSatz>()},   // price-list article
    {2,   14, KeyOffset<GLTyp::BMSatzM>("ArtNr"), 2, Size<GLTyp::BMSatzM>()},  // material-list article M
    {3,   14, KeyOffset<GLTyp::BMSatzG>("ArtNr"), 2, Size<GLTyp::BMSatzG>()},  // material-list article G
    {4,   14, KeyOffset<GLTyp::BMSatzA>("ArtNr"), 2, Size<GLTyp::BMSatzA>()},  // material-list article A
    {6,   28, 0, 2,  0},     // text record, search only
    {7,   32, 0, 2,  0},     // text record, search only
    {10,  8,  KeyOffset<GLTyp::PAVSatz>("Nr"), 11, Size<GLTyp::PAVSatz>()},   // PAVSatz
    {11,  10, 0, 11, Size<GLTyp::Satz11>()},
    {20,  16, 0, 11, Size<GLTyp::Satz20>()},
    {40,  6,  0, 11, Size<GLTyp::PBTSatz>()},   // hour-report header
    {51,  10, 0, 3,  Size<GLTyp::ADRSatz>()},   // address
    {52,  68, 0, 2,  Size<GLTyp::ADBSatz>()},   // supplier assessment, composed key
    {60,  15, 0, 11, Size<GLTyp::Satz60>()},
    {70,  14, 0, 11, Size<GLTyp::Satz70>()},
    {90,  11, 0, 2,  Size<GLTyp::PSTSatz>()},   // search-table entry: group letter and key
    {100, 10, 0, 5,  Size<GLTyp::AnbotKopf>()},   // quote header
    {101, 10, 0, 5,  Size<GLTyp::RechnungKopf>()},   // invoice header
    {103, 10, 0, 5,  Size<GLTyp::BestellungKopf>()},  // purchase-order header
    {104, 10, 0, 5,  Size<GLTyp::LieferscheinKopf>()},  // delivery-note header
    {105, 10, 0, 5,  Size<GLTyp::TerminKopf>()},   // appointment
    {106, 10, 0, 5,  Size<GLTyp::AuftragKopf>()},   // order header
    {111, 10, 0, 2,  Size<GLTyp::TBVSatz>()},   // text-module directory
    {121, 10, 0, 2,  -1},    // customer-module header, written by its owner
    {130, 8,  0, 2,  Size<GLTyp::Satz130>()},
    {150, 10, 0, 21, Size<GLTyp::Satz150>()},
    {160, 10, 0, 2,  Size<GLTyp::Satz160>()},
    {170, 10, 0, 21, Size<GLTyp::Satz170>()},
    {180, 4,  0, 21, Size<GLTyp::Satz180>()},
    {190, 6,  0, 11, Size<GLTyp::Satz190>()},
    {200, 16, 0, 11, Size<GLTyp::PBUSatz>()},   // mail-book entry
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

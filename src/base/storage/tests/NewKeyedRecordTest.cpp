// The whole record a keyed insertion makes for a new key, pinned byte for byte
// for every kind an insertion serves: a field moved, widened or lost in the
// making of the record changes its bytes. The fixtures are the SHA-1 sums of
// the records as the insertion made them (today 15.01.2026 10:00 on the test
// clock, user "MEIER"); the field-by-field view of the same records is
// KeyedFile.NewRecordFieldsByKind.
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/NewKeyedRecord.h"
#include "testsupport/Fixture.h"

namespace NewKeyedRecordTestDetail {

class NewKeyedRecord : public zk::test::Fixture {
protected:
    void SetUp() override { zk::programIdentity().glUsr = QStringLiteral("MEIER"); }
};

TEST_F(NewKeyedRecord, EveryKindsRecordByteForByte) {
    const struct {
        qint16 kind;
        int length;
        const char* sha1;
    } cases[] = {
        {1, 220, "92ff65cb2817e00a3f6f24c41dc444c737de5dab"},
        {102, 220, "92ff65cb2817e00a3f6f24c41dc444c737de5dab"},
        {2, 220, "b76dce4025b0fcddb10be97712c74f50c79648c0"},
        {3, 220, "94642c6016a4b4de034d3db1839c433f2bb7ecd8"},
        {4, 220, "d834dec40e5cccbbd8645097af78069722218b62"},
        {10, 128, "ad2a0ee615f97a5f35da2f13ebf0d59df6b47a0e"},
        {11, 256, "a885dd88d842d13eba78d5ce505d3356d93caaee"},
        {20, 512, "ff3028b61fa51ecc73bbd682229acc1ccbd38cd4"},
        {40, 512, "69afc772168c481844e6fa40450caaf91afd00ce"},
        {51, 896, "ff2c052bbcf02d9c2e5c28c309b5b35a14c7b29c"},
        {52, 256, "834c093d1fdf78d92771abe3751d6d4ecb73704d"},
        {60, 768, "2181a33edae82d7f1aecc77b7f71e2d6305c3348"},
        {70, 128, "9bb5041cdf066816b3854419533c125549428d5c"},
        {90, 128, "d2575721ce1e8f882b88c41a8ad15e8aae9ef0a6"},
        {100, 512, "2cb7f0bf0b6ba693eaebfc8a99adbe0ea87fe2bb"},
        {101, 896, "25c02fd3d730f6ce23bdbe6e88caa438a6610d94"},
        {103, 1024, "edb2b88daa6cd6e383854f7e9bb5c4f84c15207a"},
        {104, 1024, "bbb8964ff924662512e2a16fd2d326e200e76182"},
        {105, 768, "92598010f48ffb1a6e35969b220c472b3df29aae"},
        {106, 512, "8b2dec71cb6a3e3b4462d06852745ed0322a6c3e"},
        {111, 128, "ff1a3f9c2f8402d549826ea169c5d51026af9a9f"},
        {121, 128, "a2f2b1d7f8179ac1f48444ff0f40c2e8356bbc01"},
        {130, 512, "0e3348e057edab0656778781b08e470f65517ac6"},
        {150, 256, "1dba09bd6d31ad560200563c2423e62454af0803"},
        {160, 512, "e67c45ad327269a84da5ffcfc706ae3821042f3d"},
        {170, 128, "5100380b49110512e38295ff5a4d789c5eccedee"},
        {180, 1024, "f8292613ca4f47062cd067fa42dd3ea5608aa84d"},
        {190, 768, "51cb95ed001dfaa006ac1e0a1cea0cf106370276"},
        {200, 256, "0c3a2bc53a2b41092c49c47371b11c529317924e"},
        {210, 192, "cc25cb21cdd52b5f371eab6051bedd5d1566db47"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::optional<zk::storage::KeyKind> kind = zk::storage::FindKeyKind(c.kind);
        ASSERT_TRUE(kind.has_value());
        // A key of two characters, as the insertion pads it.
        const QString key = QStringLiteral("AB").leftJustified(kind->keyLength);
        const std::optional<QByteArray> record = zk::storage::NewKeyedRecord(*kind, key);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->size(), c.length);
        EXPECT_EQ(QCryptographicHash::hash(*record, QCryptographicHash::Sha1).toHex().toStdString(), c.sha1);
    }
    for (const qint16 searchOnly : {6, 7}) {
        const std::optional<zk::storage::KeyKind> kind = zk::storage::FindKeyKind(searchOnly);
        ASSERT_TRUE(kind.has_value());
        EXPECT_FALSE(zk::storage::NewKeyedRecord(*kind, QStringLiteral("AB")).has_value()) << searchOnly;
    }
}

}  // namespace NewKeyedRecordTestDetail

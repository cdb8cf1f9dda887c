// The property sets, the ids and the mapping table in both directions.
#include <gtest/gtest.h>

#include <QSet>

#include "base/groupware/FieldMap.h"

namespace G = zk::groupware;

TEST(FieldMap, SetTextsComeFromTheGuidsInMemoryOrder) {
    EXPECT_EQ(G::PsetTask(), QStringLiteral("0320060000000000C000000000000046"));
    EXPECT_EQ(G::PsetAddress(), QStringLiteral("0420060000000000C000000000000046"));
    EXPECT_EQ(G::PsetCommon(), QStringLiteral("0820060000000000C000000000000046"));
    EXPECT_EQ(G::PsetNote(), QStringLiteral("0E20060000000000C000000000000046"));
    EXPECT_EQ(G::PropertySetText(QUuid(QStringLiteral("{12345678-9ABC-DEF0-1122-334455667788}"))),
              QStringLiteral("78563412BC9AF0DE1122334455667788"));
    EXPECT_EQ(G::NamedIdText(0x8104), QStringLiteral("0x8104"));
    EXPECT_EQ(G::NamedIdText(0x10), QStringLiteral("0x0010"));
    EXPECT_EQ(G::TagText(0x1000001E), QStringLiteral("0x1000001E"));
}

TEST(FieldMap, EveryKeyHasOneRowAndEveryRowIsFoundFromItsProperty) {
    QSet<QString> keys;
    for (const G::FieldRow& r : G::FieldTable()) {
        const QString where = r.component.isEmpty() ? QStringLiteral("VEVENT") : r.component;
        const QString k = where + r.set + r.key;
        EXPECT_FALSE(keys.contains(k)) << "twice: " << k.toStdString();
        keys.insert(k);
        // Key to property, by id text, by lower-case id and (for tags) by number.
        const G::FieldRow* found = G::FindField(where, r.key, r.set);
        ASSERT_TRUE(found) << r.key.toStdString();
        EXPECT_EQ(found->property, r.property);
        EXPECT_EQ(G::FindField(where, r.key.toLower().replace(QLatin1String("0X"), QLatin1String("0x")),
                               r.set.toLower()),
                  found);
        if (r.set.isEmpty()) {
            EXPECT_EQ(G::FindField(where, qint64(r.key.mid(2).toUInt(nullptr, 16)), {}), found);
        }
        // Property to key.
        bool back = false;
        for (const G::FieldRow& o : G::RowsOfProperty(where, r.property)) back = back || o.key == r.key;
        EXPECT_TRUE(back) << r.property.toStdString();
    }
    // The named ids of one set never answer for another set.
    EXPECT_EQ(G::FindField(QStringLiteral("VTODO"), QStringLiteral("0x8104"), G::PsetAddress()), nullptr);
    EXPECT_EQ(G::FindField(QStringLiteral("VCARD"), QStringLiteral("0x8104"), G::PsetTask()), nullptr);
    // The body is the note of a contact and the description of an item.
    EXPECT_EQ(G::FindField(QStringLiteral("VCARD"), qint64(0x1000001E), G::PsetAddress())->property,
              QStringLiteral("NOTE"));
    EXPECT_EQ(G::FindField(QStringLiteral("VJOURNAL"), qint64(0x1000001E), {})->property,
              QStringLiteral("DESCRIPTION"));
}

TEST(FieldMap, TaskFieldsKeepTheirTypes) {
    G::Component t{QStringLiteral("VTODO"), {}, {}};
    const QDateTime due(QDate(2099, 12, 31), QTime(9, 30));
    EXPECT_TRUE(G::WriteField(t, QStringLiteral("0x8105"), due, G::PsetTask()));
    EXPECT_TRUE(G::WriteField(t, QStringLiteral("0x8102"), 0.5, G::PsetTask()));
    EXPECT_TRUE(G::WriteField(t, QStringLiteral("0x8111"), 120, G::PsetTask()));
    EXPECT_TRUE(G::WriteField(t, QStringLiteral("0x8503"), true, G::PsetCommon()));
    EXPECT_TRUE(G::WriteField(t, QStringLiteral("0x8502"), due.addSecs(-3600), G::PsetCommon()));
    EXPECT_EQ(G::ReadField(t, QStringLiteral("0x8105"), G::PsetTask()).toDateTime(), due);
    EXPECT_EQ(t.find(QStringLiteral("DUE"))->value,
              due.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
    EXPECT_EQ(t.find(QStringLiteral("PERCENT-COMPLETE"))->value, QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(G::ReadField(t, QStringLiteral("0x8102"), G::PsetTask()).toDouble(), 0.5);
    EXPECT_EQ(G::ReadField(t, QStringLiteral("0x8111"), G::PsetTask()).toInt(), 120);
    EXPECT_TRUE(G::ReadField(t, QStringLiteral("0x8503"), G::PsetCommon()).toBool());
    ASSERT_EQ(t.children.size(), 1);
    EXPECT_EQ(t.children[0].name, QStringLiteral("VALARM"));
    EXPECT_EQ(G::ReadField(t, QStringLiteral("0x8502"), G::PsetCommon()).toDateTime(), due.addSecs(-3600));
    EXPECT_FALSE(G::ReadField(t, QStringLiteral("0x810F"), G::PsetTask()).isValid());
}

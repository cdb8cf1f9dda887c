// The list container.
#include <gtest/gtest.h>

#include "grid/core/DataHolderCls.h"

namespace DataHolderTestDetail {

int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const DataHolderError& e) {
        return e.number();
    }
    return 0;
}

TEST(DataHolderTest, GrowsInStepsOfFifty) {
    DataHolderCls d;
    EXPECT_EQ(d.capacity(), 0);
    EXPECT_EQ(d.Add("1", "a", "P", 1), 1);
    EXPECT_EQ(d.capacity(), 50);
    for (int i = 2; i <= 50; ++i) d.Add({}, {}, {}, 0);
    EXPECT_EQ(d.Add("51", {}, {}, 0), 51);
    EXPECT_EQ(d.capacity(), 100);
    EXPECT_EQ(d.PosNumber(51), QStringLiteral("51"));
    d.RemoveAll();
    EXPECT_EQ(d.UpperBound(), 0);
    EXPECT_EQ(d.capacity(), 0);
    EXPECT_EQ(d.Add({}, {}, {}, 0), 1);
}

TEST(DataHolderTest, RemoveAndSwapMoveWholeRecords) {
    DataHolderCls d;
    EXPECT_FALSE(d.RemoveAt(1));
    for (int i = 1; i <= 3; ++i) {
        d.Add(QString::number(i), QStringLiteral("t%1").arg(i), "S", static_cast<qint16>(i));
        d.value(i, 2, i * 10);
    }
    EXPECT_FALSE(d.RemoveAt(0));
    EXPECT_FALSE(d.RemoveAt(4));
    EXPECT_TRUE(d.RemoveAt(2));
    EXPECT_EQ(d.UpperBound(), 2);
    EXPECT_EQ(d.Text(2), QStringLiteral("t3"));
    EXPECT_EQ(d.value(2, 2).toInt(), 30);
    EXPECT_EQ(d.Stufe(2), 3);
    EXPECT_FALSE(d.SwapElements(2, 2));
    EXPECT_FALSE(d.SwapElements(0, 1));
    EXPECT_TRUE(d.SwapElements(1, 2));
    EXPECT_EQ(d.Text(1), QStringLiteral("t3"));
    EXPECT_EQ(d.value(2, 2).toInt(), 10);
    EXPECT_TRUE(d.RemoveAt(2));
    EXPECT_EQ(d.Text(1), QStringLiteral("t3"));
}

TEST(DataHolderTest, InvalidIndexesRaiseTheirErrorNumbers) {
    DataHolderCls d;
    EXPECT_EQ(ErrorOf([&] { d.UpperBoundValues(0); }), 9);
    d.UpperBoundValues(3);
    d.Add({}, {}, {}, 0);
    EXPECT_TRUE(d.value(1, 3).isNull());
    EXPECT_EQ(ErrorOf([&] { d.value(1, 4); }), 9);
    EXPECT_EQ(ErrorOf([&] { d.value(1, 0, 1); }), 9);
    EXPECT_EQ(ErrorOf([&] { d.Text(0); }), 9);
    EXPECT_EQ(ErrorOf([&] { d.Text(2); }), 9);
    EXPECT_EQ(ErrorOf([&] { d.Stufe(2, 1); }), 9);
    EXPECT_EQ(ErrorOf([&] { d.UpperBoundValues(4); }), 5);
    d.RemoveAll();
    EXPECT_EQ(d.UpperBoundValues(), 3);
}

}  // namespace DataHolderTestDetail

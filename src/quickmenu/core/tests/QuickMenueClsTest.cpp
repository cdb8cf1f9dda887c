/*
 * Checks the quick-menu model through its public calls and the registry values beneath it. Several
 * cases write raw values with Set, build a model, let CreateArrays fill its three groups and
 * compare the entries; others read back what the model stored. The fixture derives its registry
 * keys from the test's name, so the passes of a loop share their values but two tests do not. The
 * model stores its settings when it is destroyed, so the scope of a local model matters.
 */
#include <array>

#include <QDir>
#include <QFileInfo>

#include "base/platform/Registry.h"
#include "quickmenu/core/ProgramLocators.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "quickmenu/core/tests/QuickMenuFixture.h"

namespace {

using BIBModul01::HKEY_CURRENT_USER;

class QuickMenuModel : public zk::test::QuickMenuFixture {
protected:
    void Set(const QString& name, const QString& value) {
        BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, QuickMenueCls::RegistryKey(), name, value);
    }
    QString Get(const QString& name) {
        return BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, QuickMenueCls::RegistryKey(), name).toString();
    }
    static QStringList Keys(const zk::QMEintraege& t) {
        QStringList k;
        for (const auto& e : t) k << e.key;
        return k;
    }
};

TEST_F(QuickMenuModel, DefaultsWithoutStoredValues) {
    QuickMenüCls m;
    m.CreateArrays(false);
    EXPECT_TRUE(m.QMShow());
    EXPECT_TRUE(m.QMOnTop());
    EXPECT_TRUE(m.QMLProj());
    EXPECT_EQ(m.QMStyle(), zk::kQMStilBaum);
    EXPECT_TRUE(m.QMHinterGrundPic().isEmpty());
    EXPECT_EQ(m.QMAnsicht(), 0);
    ASSERT_EQ(m.GetQMParentCounter(), 3);
    EXPECT_EQ(m.GetQMChildCounter(QStringLiteral("Zk4_BEA")), 14);
    EXPECT_EQ(m.GetQMChildCounter(QStringLiteral("Zk4_VW")), 6);
    EXPECT_EQ(m.GetQMChildCounter(QStringLiteral("Zk4_VERK")), 12);
    EXPECT_EQ(m.GetQMChildCounter(QStringLiteral("Zk4_bea")), 0);

    // Hidden and missing are independent: Zk4_BEA_11 is available but not visible, Zk4_VERK_05 is
    // visible but not available, and Zk4_VERK_10 is neither.
    const QStringList hidden{"Zk4_BEA_11",  "Zk4_BEA_12",  "Zk4_BEA_13", "Zk4_BEA_14",
                             "Zk4_VERK_10", "Zk4_VERK_11", "Zk4_VERK_12"};
    // The sibling programs and the time-recording tool are not installed here.
    const QStringList missing{"Zk4_VERK_05", "Zk4_VERK_06", "Zk4_VERK_07",
                              "Zk4_VERK_10", "Zk4_VERK_11", "Zk4_VERK_12"};
    // Without stored positions the entries stand in the order of their keys, so the counted place
    // must match both pos and the two-digit end of the key: place 8 gives "8" and "_08". The total
    // of 32 is 14 + 6 + 12.
    int n = 0;
    for (int g = 0; g < 3; ++g) {
        int pos = 0;
        for (const zk::QMEintrag& e : m.eintraege(g)) {
            ++n;
            ++pos;
            EXPECT_EQ(e.visible, !hidden.contains(e.key)) << e.key.toStdString();
            EXPECT_EQ(e.available, !missing.contains(e.key)) << e.key.toStdString();
            EXPECT_EQ(e.pos, QString::number(pos));
            EXPECT_TRUE(e.key.endsWith(QStringLiteral("_%1").arg(pos, 2, 10, QLatin1Char('0'))));
        }
    }
    EXPECT_EQ(n, 32);

    QString key, caption, image;
    bool available = false, visible = false;
    // Group and entry numbers count from 1 in this call and in GetQMParentArray, while eintraege
    // counts groups from 0.
    ASSERT_TRUE(m.GetQMChildArray(8, QStringLiteral("Zk4_BEA"), key, caption, image, available, visible));
    EXPECT_EQ(key, QStringLiteral("Zk4_BEA_08"));
    EXPECT_EQ(caption, QStringLiteral("Preisliste auswählen"));
    EXPECT_EQ(image, QStringLiteral("QM_Zk_Preisliste_Change"));
    // A failed call must leave key as it was. Group keys are matched with case, and 15 is one past
    // the 14 entries of the group.
    key = QStringLiteral("unverändert");
    EXPECT_FALSE(m.GetQMChildArray(1, QStringLiteral("Zk4_bea"), key, caption, image, available, visible));
    EXPECT_FALSE(m.GetQMChildArray(15, QStringLiteral("Zk4_BEA"), key, caption, image, available, visible));
    EXPECT_EQ(key, QStringLiteral("unverändert"));
    ASSERT_TRUE(m.GetQMParentArray(3, key, caption, available));
    EXPECT_EQ(key, QStringLiteral("Zk4_VERK"));
    EXPECT_EQ(caption, QStringLiteral("Verknüpfungen"));
}

// A difference in case alone already gives the classic style, while an empty value counts as none
// stored and gives the default, the tree.
TEST_F(QuickMenuModel, StoredStyleGivesTreeOnlyWhenExactlyTheTreeName) {
    const struct {
        const char* stored;
        const QString& expected;
    } cases[] = {
        {"0", zk::kQMStilKlassisch},
        {"Velmar Tavolin V 2005", zk::kQMStilKlassisch},
        {"velmar tavolin.6", zk::kQMStilKlassisch},
        {"", zk::kQMStilBaum},
        {"Velmar Tavolin.6", zk::kQMStilBaum},
    };
    for (const auto& c : cases) {
        // The model of the previous pass stored its own style on release, so the value is written
        // anew before the next model is built.
        Set(QStringLiteral("QMStyle"), QString::fromUtf8(c.stored));
        QuickMenueCls m;
        EXPECT_EQ(m.QMStyle(), c.expected) << c.stored;
    }
}

TEST_F(QuickMenuModel, ItemSwitchesFromTheRegistry) {
    const struct {
        const char* stored;
        bool visible;
    } cases[] = {{"0", false}, {"Nein", false}, {"-1", true}, {"1", true}, {"Ja", true}, {"irgendwas", true}};
    for (const auto& c : cases) {
        Set(QStringLiteral("Zk4_VW_03"), QString::fromUtf8(c.stored));
        Set(QStringLiteral("Zk4_BEA_11"), QString::fromUtf8(c.stored));  // hidden by default
        QuickMenueCls m;
        m.CreateArrays(false);
        // No positions are stored, so an entry's index is the number in its key less 1: index 2 is
        // Zk4_VW_03, index 10 is Zk4_BEA_11. The second check shows that a stored value also
        // overrides the default of a hidden entry.
        EXPECT_EQ(m.eintraege(1)[2].visible, c.visible) << c.stored;
        EXPECT_EQ(m.eintraege(0)[10].visible, c.visible) << c.stored;
    }
}

// Writing is narrower than reading: "-1" in the registry shows an entry, but passed to
// PutRegValues it is not the yes word and is stored as "0".
TEST_F(QuickMenuModel, PutRegValuesStoresTrueOnlyForTheYesWord) {
    QuickMenueCls m;
    m.PutRegValues(QStringLiteral("Zk4_BEA_01"), QStringLiteral("-1"));
    EXPECT_EQ(Get(QStringLiteral("Zk4_BEA_01")), QStringLiteral("0"));
    m.PutRegValues(QStringLiteral("Zk4_BEA_01"), QStringLiteral("Ja"));
    EXPECT_EQ(Get(QStringLiteral("Zk4_BEA_01")), QStringLiteral("-1"));
    m.PutRegValues(QStringLiteral("Zk4_BEA_01"), QStringLiteral("ja"));
    EXPECT_EQ(Get(QStringLiteral("Zk4_BEA_01")), QStringLiteral("0"));
}

// An entry without a stored position keeps the number in its key, so Zk4_VW_04 to Zk4_VW_06 stay
// at 4 to 6 behind the three that were moved.
TEST_F(QuickMenuModel, StoredPositionsOrderTheGroup) {
    Set(QStringLiteral("Zk4_VW_01_Pos"), QStringLiteral("3"));
    Set(QStringLiteral("Zk4_VW_02_Pos"), QStringLiteral("1"));
    Set(QStringLiteral("Zk4_VW_03_Pos"), QStringLiteral("2"));
    Set(QStringLiteral("Zk4_BEA_05_Pos"), QStringLiteral("abc"));
    QuickMenueCls m;
    m.CreateArrays(false);
    EXPECT_EQ(Keys(m.eintraege(1)),
              (QStringList{"Zk4_VW_02", "Zk4_VW_03", "Zk4_VW_01", "Zk4_VW_04", "Zk4_VW_05", "Zk4_VW_06"}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.eintraege(1)[i].pos, QString::number(i + 1));
    EXPECT_EQ(m.eintraege(0)[0].key, QStringLiteral("Zk4_BEA_05"));  // "abc" counts 0
    // The stored positions stay as they were.
    EXPECT_EQ(Get(QStringLiteral("Zk4_VW_01_Pos")), QStringLiteral("3"));
}

// A position counts by its leading number. In the last case "4x" is 4 and "-3" comes first;
// Zk4_VW_01 and Zk4_VW_04 then both have 4 and keep the order of their keys, which gives 2 3 1 4 5
// 6. A 9 lies beyond the group and just puts its entry last.
TEST_F(QuickMenuModel, PositionTable) {
    // Stored "_Pos" values of Zk4_VW_01..06 (empty: none stored) and the order they give.
    const struct {
        std::array<const char*, 6> stored;
        const char* order;
    } cases[] = {
        {{"", "", "", "", "", ""}, "1 2 3 4 5 6"},    {{"6", "5", "4", "3", "2", "1"}, "6 5 4 3 2 1"},
        {{"3", "1", "2", "", "", ""}, "2 3 1 4 5 6"}, {{"", "", "", "", "", "0"}, "6 1 2 3 4 5"},
        {{"", "", "", "", "", "abc"}, "6 1 2 3 4 5"}, {{"9", "", "", "", "", ""}, "2 3 4 5 6 1"},
        {{"2", "2", "", "", "", ""}, "1 2 3 4 5 6"},  {{"4x", "-3", "", "", "", ""}, "2 3 1 4 5 6"},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 6; ++i)
            Set(QStringLiteral("Zk4_VW_0%1_Pos").arg(i + 1), QString::fromUtf8(c.stored[i]));
        QuickMenueCls m;
        m.CreateArrays(false);
        QStringList order;
        for (const auto& e : m.eintraege(1)) order << e.key.right(1);
        EXPECT_EQ(order.join(u' '), QString::fromUtf8(c.order)) << c.order;
    }
}

TEST(QuickMenuSort, ShellSortByLeadingNumber) {
    // Each text goes in twice, as key and as pos, because the sort overwrites pos with the new
    // place and only the key still shows the order. An empty pos counts 0 here, between "-1" and
    // "2".
    zk::QMEintraege t;
    for (const char* p : {"5", "2", "9x", "", "2", "-1", "7"})
        t.push_back({QString::fromUtf8(p), {}, {}, true, true, {}, QString::fromUtf8(p)});
    zk::SortQMItemIndex(t);
    QStringList order;
    for (const auto& e : t) order << e.key;
    EXPECT_EQ(order, (QStringList{"-1", "", "2", "2", "5", "7", "9x"}));
    EXPECT_EQ(t.back().pos, QStringLiteral("7"));
}

TEST_F(QuickMenuModel, ReleaseStoresTheSettings) {
    {
        QuickMenueCls m;
        m.setQMShow(false);
        m.setQMHinterGrundPic(QStringLiteral("/bilder/a.png"));
        m.setQMStyle(zk::kQMStilKlassisch);
    }
    // The model has to be gone before these reads, hence the inner braces. QMOnTop was not set
    // above, so its default is stored, true as "-1".
    EXPECT_EQ(Get(QStringLiteral("QMShow")), QStringLiteral("0"));
    EXPECT_EQ(Get(QStringLiteral("QMOnTop")), QStringLiteral("-1"));
    EXPECT_EQ(Get(QStringLiteral("QMHGGrafikZk4")), QStringLiteral("/bilder/a.png"));
    EXPECT_EQ(Get(QStringLiteral("QMStyle")), zk::kQMStilKlassisch);
    {
        QuickMenueCls m;
        EXPECT_FALSE(m.QMShow());
        // An empty picture path must remove the stored one: afterwards the value reads back as
        // null.
        m.setQMHinterGrundPic(QString());
    }
    EXPECT_TRUE(BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, QuickMenueCls::RegistryKey(),
                                         QStringLiteral("QMHGGrafikZk4"))
                    .isNull());
}

TEST_F(QuickMenuModel, CreateArraysWithoutHtmlWritesNoFiles) {
    QuickMenueCls m;
    m.CreateArrays(false);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("daten/HTML"))));
}

// A sibling program counts as available when the folder stored under its registry key holds its
// program file; a file of one byte is enough.
TEST_F(QuickMenuModel, InstalledSiblingProgramIsAvailable) {
    const QString ordner = path(QStringLiteral("quenda")) + u'/';
    QDir().mkpath(ordner);
    zk::test::WriteFile(ordner + QStringLiteral("Qn4_7.EXE"), "x");
    BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Velmar\\Velmar Quenda\\6.0"),
                             QStringLiteral("glExePf"), ordner);
    QuickMenueCls m;
    m.CreateArrays(false);
    EXPECT_TRUE(m.eintraege(2)[6].available);   // Zk4_VERK_07
    EXPECT_FALSE(m.eintraege(2)[5].available);  // Zk4_VERK_06
    // This key is not one of the fixture's keys for the single test, so the folder is emptied
    // again for the tests that follow.
    BIBModul01::Reg_SetValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Velmar\\Velmar Quenda\\6.0"),
                             QStringLiteral("glExePf"), QString());
}

}  // namespace

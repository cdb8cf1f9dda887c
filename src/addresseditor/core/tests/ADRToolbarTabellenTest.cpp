// The definition tables of the address management window's toolbars: the
// 21 items of the main toolbar (26 with the CRM functions) and the 3 of the
// contact-person toolbar, each with position, key, kind, picture, tooltip
// and width.
#include <gtest/gtest.h>

#include "addresseditor/core/ADRToolbarTabellen.h"
#include "base/core/TextCatalogue.h"
#include "testsupport/Fixture.h"

namespace ADRToolbarTabellenTest {

class Toolbars : public zk::test::Fixture {};

// The expected values of one toolbar item. Its position is not a field, as it follows from the
// place in kErwartet.
struct Posten {
    const char* key;
    // Kind 3 is a separator, with neither key, picture nor tooltip; kind 4 is the wide field
    // between the arrow buttons.
    int art;  // 0 button
    int bild;
    // Number in the text catalogue; 0 stands for no tooltip.
    int tip;
};

// The first 21 entries are the toolbar without CRM. The CRM part is appended as a separator and
// four buttons, so one table serves both cases.
const Posten kErwartet[] = {
    {"ID_New", 0, 30, 5290},
    {"ID_Copy", 0, 5, 5295},
    {"ID_CopyZA", 0, 47, 5300},
    {"ID_Del", 0, 25, 5305},
    {"", 3, 0, 0},
    {"ID_F2", 0, 3, 5310},
    {"ID_F3", 0, 4, 5315},
    {"", 3, 0, 0},
    {"ID_First", 0, 9, 5325},
    {"ID_Prev", 0, 10, 2895},
    {"ID_ADRShow", 4, 0, 37670},
    {"ID_Next", 0, 11, 2900},
    {"ID_Last", 0, 12, 5330},
    {"", 3, 0, 0},
    {"ID_Print", 0, 17, 2265},
    {"ID_PrintET", 0, 63, 5320},
    {"ID_StammBlPrint", 0, 93, 26955},
    {"", 3, 0, 0},
    {"ID_CustFolder", 0, 31, 36675},
    {"", 3, 0, 0},
    {"ID_Help", 0, 34, 2270},
    {"", 3, 0, 0},
    {"ID_CRMUpload", 0, 78, 37675},
    {"ID_CRMShow", 0, 104, 37680},
    {"ID_CRMInfo", 0, 110, 37685},
    {"ID_CRMSync", 0, 76, 37690},
};

TEST_F(Toolbars, TheMainToolbarHasItsItemsInOrderAndTheCrmItemsOnlyWithCrm) {
    for (const bool crm : {false, true}) {
        SCOPED_TRACE(crm);
        const auto t = ADRToolbarTabellen::Hauptleiste(crm, QStringLiteral("/daten/adr/"));
        // The 21 or 26 items plus the empty row 0 give 22 or 27. The check must stop the test on a
        // wrong size, because the loop below indexes kErwartet by row.
        ASSERT_EQ(t.size(), crm ? 27u : 22u);  // row 0 stays empty
        for (const QVariant& v : t[0]) EXPECT_FALSE(v.isValid());
        for (std::size_t nr = 1; nr < t.size(); ++nr) {
            // Table rows count from 1, the expected entries from 0: row 11 is compared with
            // kErwartet[10], "ID_ADRShow".
            const Posten& p = kErwartet[nr - 1];
            SCOPED_TRACE(nr);
            EXPECT_EQ(t[nr][1].toInt(), static_cast<int>(nr));
            EXPECT_EQ(t[nr][2].toString(), QString::fromLatin1(p.key));
            EXPECT_TRUE(t[nr][3].toString().isEmpty());
            EXPECT_EQ(t[nr][4].toInt(), p.art);
            EXPECT_EQ(t[nr][5].toInt(), p.bild);
            // This tooltip is put together at run time: the catalogue text, then the address
            // folder handed in and the pattern of its file names.
            if (p.tip == 37670)
                EXPECT_EQ(t[nr][6].toString(), zk::Txt(37670) + QStringLiteral(": /daten/adr/STAMM___.*"));
            else
                EXPECT_EQ(t[nr][6].toString(), p.tip ? zk::Txt(p.tip) : QString());
            EXPECT_EQ(t[nr][8].toDouble(), p.art == 4 ? 1500.0 : 0.0);
        }
        EXPECT_EQ(t.back()[2].toString(), crm ? QStringLiteral("ID_CRMSync") : QStringLiteral("ID_Help"));
        // Separators and the wide field are not counted as buttons: 21 - 5 - 1 = 15 without CRM,
        // 26 - 6 - 1 = 19 with it.
        EXPECT_EQ(ADRToolbarTabellen::HauptleisteKnoepfe(crm).size(), crm ? 19 : 15);
    }
}

TEST_F(Toolbars, TheContactPersonToolbarHasTheArrowsAroundAnEmptyTextField) {
    const auto t = ADRToolbarTabellen::Ansprechleiste();
    // Three items and the empty row 0, as in the main toolbar.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1][2].toString(), QStringLiteral("ID_UP"));
    EXPECT_EQ(t[1][5].toInt(), 83);
    EXPECT_EQ(t[1][6].toString(), zk::Txt(21810));
    EXPECT_EQ(t[2][2].toString(), QStringLiteral("ID_PH"));
    // The same kind as the wide field of the main toolbar, but with width 10 and no tooltip.
    EXPECT_EQ(t[2][4].toInt(), 4);
    EXPECT_EQ(t[2][8].toDouble(), 10.0);
    EXPECT_TRUE(t[2][6].toString().isEmpty());
    EXPECT_EQ(t[3][2].toString(), QStringLiteral("ID_DOWN"));
    EXPECT_EQ(t[3][5].toInt(), 84);
    EXPECT_EQ(t[3][6].toString(), zk::Txt(21815));
}

}  // namespace ADRToolbarTabellenTest

// The tables of the address editor: what the edit mode switches and what
// each tab enables.
#include <gtest/gtest.h>

#include "addresseditor/core/ADRBearbeitenTabellen.h"

namespace ADRBearbeitenTabellenTest {

using ADRBearbeitenTabellen::Schalter;

TEST(Tabellen, EditModeSwitchesTheCommandsAndControlsThatChangeAnAddress) {
    QStringList aktiv, schreiben;
    // Whatever is not Aktiv is collected in schreiben, so a further kind of switch would turn up
    // in the second list and fail its comparison.
    for (const auto& z : ADRBearbeitenTabellen::EditModeControls())
        (z.schalter == Schalter::Aktiv ? aktiv : schreiben) << z.control;
    // The comparison covers order and number as well as names: a control that is added, moved or
    // entered twice in the table has to be changed here too.
    EXPECT_EQ(aktiv, (QStringList{"menB(0)",
                                  "menB(1)",
                                  "menB(3)",
                                  "menB(8)",
                                  "menB(10)",
                                  "menExportImport(0)",
                                  "menXMLExportImport(0)",
                                  "menDatAus(3)",
                                  "menDatAus(5)",
                                  "menDatAus(7)",
                                  "ID_Del",
                                  "ID_New",
                                  "ID_Copy",
                                  "Cmd0",
                                  "CSCmd",
                                  "Chk1",
                                  "CmbAdrArt",
                                  "TaBaAnspPers",
                                  "CmdAnspZuo",
                                  "CmdAnspAnm",
                                  "Frm5(0)",
                                  "Frm5(1)",
                                  "CmdKontAnm"}));
    EXPECT_EQ(schreiben, (QStringList{"Im", "TX", "Im1", "It", "Im2", "Im3", "It4", "Im5", "Cmb5"}));
    // Searching, moving, printing and the grids themselves are never switched.
    for (const char* nie : {"menB(2)", "menB(5)", "menB(6)", "SSBra", "SSAnsp", "SSwAdr", "SSKont", "Cmd"})
        EXPECT_FALSE(aktiv.contains(QString::fromUtf8(nie)) || schreiben.contains(QString::fromUtf8(nie)))
            << nie;
}

TEST(Tabellen, EachTabEnablesOnlyItsOwnControls) {
    // The position in the array is the number of the tab, from 0 to 5.
    const QStringList erwartet[] = {{"Im"},
                                    {"TX", "Im1"},
                                    {"SSBra", "It", "Im2"},
                                    {"SSAnsp", "Im3"},
                                    {"SSwAdr", "It4"},
                                    {"SSKont", "Im5", "Cmb5"}};
    QStringList alle;
    for (int tab = 0; tab <= 5; ++tab) {
        EXPECT_EQ(ADRBearbeitenTabellen::TabControls(tab), erwartet[tab]) << tab;
        // Collected in tab order, so the check after the loop proves that AlleTabControls is the
        // six lists joined one after the other, with nothing left out or added.
        alle << erwartet[tab];
    }
    EXPECT_EQ(ADRBearbeitenTabellen::AlleTabControls(), alle);
    // A number just past the last tab gives an empty list, so a caller may pass it without
    // checking first.
    EXPECT_TRUE(ADRBearbeitenTabellen::TabControls(6).isEmpty());
}

TEST(Tabellen, PaymentFormatsAndEditorColumns) {
    // In the source each backslash is written twice, so the format holds single ones. Column 3
    // shows no decimals and column 8 shows two; column 9 has no format, which is reported as an
    // empty text.
    EXPECT_EQ(ADRBearbeitenTabellen::ZahlungsFormat(3), QStringLiteral("#,0;;\\ \\"));
    EXPECT_EQ(ADRBearbeitenTabellen::ZahlungsFormat(8), QStringLiteral("#,0.00;;\\ \\"));
    EXPECT_TRUE(ADRBearbeitenTabellen::ZahlungsFormat(9).isEmpty());
    const auto bra = ADRBearbeitenTabellen::BraEditSpalten();
    // The masks of the two tables differ only in upper and lower case, and QString compares them
    // exactly. The length of 6 is that of a branch number such as 000010.
    EXPECT_EQ(bra.spalte(1).maske, QStringLiteral("A"));
    EXPECT_EQ(bra.spalte(1).maxLaenge, 6);
    const auto wadr = ADRBearbeitenTabellen::wAdrEditSpalten();
    EXPECT_EQ(wadr.spalte(2).maske, QStringLiteral("a"));
    EXPECT_EQ(wadr.spalte(2).maxLaenge, 30);
}

}  // namespace ADRBearbeitenTabellenTest

// The input rules the header windows share: the Delete key that keeps the
// text's closing line end, and the country list.
#include <gtest/gtest.h>

#include "documents/core/KopfEingaben.h"

namespace KopfEingabenTestDetail {

namespace E = KopfEingaben;

TEST(KopfEingaben, DeleteKeepsTheClosingLineEnd) {
    struct Fall {
        const char* text;
        int start, laenge;
        bool abbrechen;
        int neueLaenge;
    };
    const Fall faelle[] = {
        // Nothing but blanks, or nothing at all: the key does nothing.
        {"", 0, 0, true, -1},
        {"   ", 1, 0, true, -1},
        // The caret before the closing line end: nothing is deleted.
        {"Text\r\n", 4, 0, true, -1},
        {"Text\n", 4, 0, true, -1},
        // Elsewhere the control deletes as usual.
        {"Text\r\n", 2, 0, false, -1},
        {"Text", 3, 0, false, -1},
        {"Zeile\r\nZwei\r\n", 5, 0, false, -1},
        // Everything selected: all but the line end (or the last character) goes.
        {"Text\r\n", 0, 6, false, 4},
        {"Text", 0, 4, false, 3},
        // A part selected is deleted as usual.
        {"Text\r\n", 0, 2, false, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.text << " @" << f.start << "+" << f.laenge);
        const E::Entfernen e = E::EntfTaste(QString::fromLatin1(f.text), f.start, f.laenge);
        EXPECT_EQ(e.abbrechen, f.abbrechen);
        EXPECT_EQ(e.selLength, f.neueLaenge);
    }
}

TEST(KopfEingaben, TheCountryListPadsItsFirstRowOnly) {
    const auto land = [](const char* code, const char* name) {
        zk::adr::LandZeile z;
        z.code = QString::fromLatin1(code);
        z.name = QString::fromUtf8(name);
        return z;
    };
    const QList<zk::adr::LandZeile> tabelle{{}, land("AT", "Österreich"), land("DE", "Deutschland")};
    const QList<zk::adr::LandZeile> liste = E::LaenderListe(tabelle);
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[1].code, QStringLiteral("AT   "));
    EXPECT_EQ(liste[1].name.size(), 40);
    EXPECT_TRUE(liste[1].name.startsWith(QStringLiteral("Österreich ")));
    EXPECT_EQ(liste[2].code, QStringLiteral("DE"));
    EXPECT_EQ(liste[2].name, QStringLiteral("Deutschland"));
    // One country or none is no choice.
    EXPECT_TRUE(E::LaenderListe({{}, land("AT", "Österreich")}).isEmpty());
    EXPECT_TRUE(E::LaenderListe({{}}).isEmpty());
    EXPECT_TRUE(E::LaenderListe({}).isEmpty());
}

}  // namespace KopfEingabenTestDetail

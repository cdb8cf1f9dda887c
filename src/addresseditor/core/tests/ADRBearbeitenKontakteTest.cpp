// The contacts tab of the address editor: the fields into the active row
// (a time "00:00" stored empty), the caption sort (dates by day, times by
// time, fewer than two contacts not sorted, empty rows below, no mark in
// read-only mode), the note kept with its row until the address is saved
// ("&Abbrechen" drops it), a full list refusing a new row, and the
// contact-person list of F2.
#include <gtest/gtest.h>

#include "addresseditor/core/ADRBearbeitenLogik.h"
#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"

namespace ADRBearbeitenKontakteTest {

using AdrEditorTest::Laden;

class Kontakte : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        AdrEditorTest::Adressordner();
    }
    // The stored contacts of `match`: date, time and subject of each.
    static QStringList Gespeichert(const QString& match) {
        ADRV3Cls s;
        EXPECT_TRUE(s.OpenADR(102));
        QStringList z;
        if (Laden(s, match)) {
            qint16 n = 0;
            s.GetKont(n);
            for (int i = 1; i <= n; ++i) z << s.koDat(i) + u'|' + s.koZeit(i) + u'|' + s.koThem(i);
        }
        s.CloseADR();
        return z;
    }
    // Shows `match` in `l` (open).
    static void Zeigen(ADRBearbeitenLogik& l, const QString& match) {
        QString m = match;
        l.AktSatzNr = l.cADR().SucheADR(m);
        l.RecordToScreen();
    }
    // Types the contact into row `row` through the fields.
    static void Eintragen(ADRBearbeitenLogik& l, int row, const QString& datum, const QString& zeit,
                          const QString& thema) {
        l.SSKont.setActiveCell(1, row);
        l.KontFeldUebernehmen(0, datum);
        l.KontFeldUebernehmen(1, zeit);
        l.KontFeldUebernehmen(2, thema);
    }
};

TEST_F(Kontakte, FieldsGoIntoTheActiveRowAndMidnightIsNoTime) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    Zeigen(l, QStringLiteral("ZWEITE"));
    EXPECT_FALSE(l.KontGeaendert);
    Eintragen(l, 2, QStringLiteral("02.05.2021"), QStringLiteral("00:00"), QStringLiteral("Besuch"));
    l.KontFeldUebernehmen(6, QStringLiteral("08:30"));
    l.KontFeldUebernehmen(7, QStringLiteral("Herr Maier"));
    l.KontListeUebernehmen(2, 3);
    EXPECT_TRUE(l.KontGeaendert);
    const int spalten[] = {1, 2, 4, 8, 10, 11};
    const char* erwartet[] = {"02.05.2021", "", "Besuch", "08:30", "Herr Maier", "3"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(l.SSKont.text(spalten[i], 2), QString::fromUtf8(erwartet[i])) << i;
    ASSERT_TRUE(l.ScreenToRecord());
    EXPECT_EQ(Gespeichert(QStringLiteral("ZWEITE")),
              (QStringList{"03.04.2020||Angebot", "02.05.2021||Besuch"}));
    l.Schliessen(true);
}

TEST_F(Kontakte, TheCaptionSortOrdersByDayAndTimeAndKeepsEmptyRowsBelow) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    Zeigen(l, QStringLiteral("ZWEITE"));
    // One contact: no sort, no mark.
    EXPECT_FALSE(l.KontSortieren(1));
    EXPECT_FALSE(l.KontGeaendert);
    // By the digits of the text 02.05.2021 would come before 03.04.2020.
    Eintragen(l, 2, QStringLiteral("02.05.2021"), QStringLiteral("9:05"), QStringLiteral("Besuch"));
    Eintragen(l, 4, QStringLiteral("15.01.2020"), QStringLiteral("10:00"), QStringLiteral("Brief"));
    l.KontGeaendert = false;
    ASSERT_TRUE(l.KontSortieren(1));  // the first click: descending
    EXPECT_TRUE(l.KontGeaendert);
    QStringList tage;
    for (int r = 1; r <= 5; ++r) tage << l.SSKont.text(1, r);
    EXPECT_EQ(tage, (QStringList{"02.05.2021", "03.04.2020", "15.01.2020", "", ""}));
    ASSERT_TRUE(l.KontSortieren(2));  // then ascending, by time: the undated row stays below
    QStringList zeiten;
    for (int r = 1; r <= 3; ++r) zeiten << l.SSKont.text(2, r);
    EXPECT_EQ(zeiten, (QStringList{"9:05", "10:00", ""}));
    ASSERT_TRUE(l.ScreenToRecord());
    EXPECT_EQ(Gespeichert(QStringLiteral("ZWEITE")).size(), 3);
    EXPECT_TRUE(Gespeichert(QStringLiteral("ZWEITE")).at(0).startsWith(QStringLiteral("02.05.2021|09:05")));
    l.Schliessen(true);
}

TEST_F(Kontakte, AReadOnlyAddressSortsForTheEyeOnlyAndWritesNothing) {
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(Laden(s, QStringLiteral("MUE")));
        qint16 n = 0;
        s.GetKont(n);
        s.koDat(1, QStringLiteral("01.01.2020"));
        s.koDat(2, QStringLiteral("01.01.2021"));
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    Zeigen(l, QStringLiteral("MUE"));
    ASSERT_FALSE(l.Editierbar());  // another user holds it
    const QByteArray vorher = adr(), adfVorher = adf();
    ASSERT_TRUE(l.KontSortieren(1));
    EXPECT_EQ(l.SSKont.text(1, 1), QStringLiteral("01.01.2021"));
    EXPECT_FALSE(l.KontGeaendert);
    EXPECT_TRUE(l.ScreenToRecord());
    EXPECT_EQ(adr(), vorher);
    EXPECT_EQ(adf(), adfVorher);
    l.Schliessen(true);
}

TEST_F(Kontakte, TheNoteStaysWithItsRowUntilSavedAndCancelDropsIt) {
    for (const bool speichern : {false, true}) {
        SCOPED_TRACE(speichern);
        ADRBearbeitenLogik l;
        ASSERT_TRUE(l.Oeffnen());
        Zeigen(l, QStringLiteral("ZWEITE"));
        Eintragen(l, 2, QStringLiteral("02.05.2021"), QString(), QStringLiteral("Besuch"));
        const QByteArray adfVorher = adf();
        ASSERT_TRUE(l.KontNotizSetzen(2, QStringLiteral("Rückruf erbeten")));
        EXPECT_EQ(l.SSKont.text(12, 2), QStringLiteral("X"));
        EXPECT_EQ(adf(), adfVorher);  // nothing written yet
        EXPECT_EQ(l.KontNotiz(2), QStringLiteral("Rückruf erbeten"));
        // The note moves with its contact when the list is sorted.
        ASSERT_TRUE(l.KontSortieren(1));
        EXPECT_EQ(l.KontNotiz(1), QStringLiteral("Rückruf erbeten"));
        EXPECT_EQ(l.KontNotiz(2), QString());
        if (speichern) {
            ASSERT_TRUE(l.Schliessen(false));
        } else {
            ASSERT_TRUE(l.Schliessen(true));
            EXPECT_EQ(adf(), adfVorher);
        }
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(102));
        ASSERT_TRUE(Laden(s, QStringLiteral("ZWEITE")));
        qint16 n = 0;
        s.GetKont(n);
        ASSERT_EQ(n, speichern ? 2 : 1);
        if (speichern) {
            EXPECT_EQ(s.koDat(1), QStringLiteral("02.05.2021"));
            qint32 kopf = s.KozAnm(1);
            QString text;
            ASSERT_GT(kopf, 0);
            ASSERT_TRUE(s.KoAnmTxt(1, kopf, text));
            EXPECT_EQ(text, QStringLiteral("Rückruf erbeten"));
            EXPECT_EQ(s.KozAnm(2), 0);
        }
        s.CloseADR();
    }
}

TEST_F(Kontakte, AFullListRefusesANewRow) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    Zeigen(l, QStringLiteral("ZWEITE"));
    l.SSKont.setText(4, ADRV3Cls::pAnzKont(), QStringLiteral("der letzte"));
    ui().expectMessage(zk::Txt(96005));
    EXPECT_FALSE(l.ZeileEinfuegen(l.SSKont, 1));
    EXPECT_EQ(l.SSKont.text(4, ADRV3Cls::pAnzKont()), QStringLiteral("der letzte"));
    EXPECT_EQ(l.SSKont.text(4, 1), QStringLiteral("Angebot"));
    l.Schliessen(true);
}

TEST_F(Kontakte, TheContactPersonListHoldsTheNamesTypedSince) {
    ADRBearbeitenLogik l;
    ASSERT_TRUE(l.Oeffnen());
    Zeigen(l, QStringLiteral("ERSTE"));
    // ERSTE has "Maier"; a person typed into row 3 since counts too, the empty row between as well.
    l.SSAnsp.setText(1, 3, QStringLiteral("Herr Neu"));
    const QStringList namen = l.KontAnspNamen();
    ASSERT_EQ(namen.size(), 3);
    EXPECT_EQ(namen[0].trimmed(), QStringLiteral("Maier"));
    EXPECT_EQ(namen[1].trimmed(), QString());
    EXPECT_EQ(namen[2], QStringLiteral("Herr Neu"));
    l.Schliessen(true);
}

}  // namespace ADRBearbeitenKontakteTest

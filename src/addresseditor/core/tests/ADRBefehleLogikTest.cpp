// The command rules of the address management window without widgets: the
// clipboard text, the single label's contact persons, where F2 and F3 go,
// F4 on the contacts tab, the record shown after a command, the registry
// entries and the VAT-number check page.
#include <gtest/gtest.h>

#include "addresseditor/core/ADRBefehleLogik.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace ADRBefehleLogikTest {

namespace L = ADRBefehleLogik;

class Befehle : public zk::test::Fixture {};

// Some texts carry blanks at their ends on purpose, so the expected texts show that they are
// trimmed. The fields that are not set here produce the empty lines in the clipboard text.
AdressMaske Adresse() {
    AdressMaske m;
    m.Im[2] = QStringLiteral(" Firma ");
    m.Im[3] = QStringLiteral("Musterbau GmbH  ");
    m.Im[6] = QStringLiteral("Hauptstraße 12");
    m.Im[8] = QStringLiteral("5020");
    m.Im[9] = QStringLiteral("Salzburg ");
    m.Im[15] = QStringLiteral("AT");
    m.L11 = QStringLiteral("Österreich");
    return m;
}

TEST_F(Befehle, TheClipboardTextHasSevenLinesAndTheCountryOnlyAbroad) {
    AdressMaske m = Adresse();
    // The code in Im(15) equals the own country passed in, so there is no country line: seven
    // lines with six line breaks. Postcode and town share the last one.
    EXPECT_EQ(L::ZwischenablageText(m, QStringLiteral("AT")),
              QStringLiteral("Firma\r\nMusterbau GmbH\r\n\r\n\r\nHauptstraße 12\r\n\r\n5020 Salzburg"));
    // The country name is put in capitals and becomes an eighth line, hence the seven line breaks
    // counted below.
    m.Im[15] = QStringLiteral("DE ");
    m.L11 = QStringLiteral("Deutschland");
    EXPECT_EQ(L::ZwischenablageText(m, QStringLiteral("AT")).split(QStringLiteral("\r\n")).last(),
              QStringLiteral("DEUTSCHLAND"));
    EXPECT_EQ(L::ZwischenablageText(m, QStringLiteral("AT")).count(QStringLiteral("\r\n")), 7);
    // No country code differs from the own one as well: its empty name line follows.
    m.Im[15].clear();
    // An empty code is not "AT", so the eighth line is still added, and with an empty name the
    // text simply ends in a line break.
    m.L11.clear();
    EXPECT_TRUE(L::ZwischenablageText(m, QStringLiteral("AT")).endsWith(QStringLiteral("Salzburg\r\n")));
}

TEST_F(Befehle, TheLabelOffersTheContactPersonsUpToTheLastFilledRow) {
    struct Fall {
        QStringList zeilen;  // rows 1.. of column 1
        QStringList namen;
    };
    // Only blank rows after the last filled one are dropped. In the last case row 3 is the last
    // filled one: the gap in row 2 stays as an empty entry and the blank row 4 disappears, so a
    // person in row n is always found at position n - 1 of the list.
    const Fall faelle[] = {
        {{}, {}},
        {{QStringLiteral("  ")}, {}},
        {{QStringLiteral("Herr Maier ")}, {QStringLiteral("Herr Maier")}},
        {{QStringLiteral("Maier"), QStringLiteral("Huber")},
         {QStringLiteral("Maier"), QStringLiteral("Huber")}},
        {{QStringLiteral("Maier"), QString(), QStringLiteral("Huber"), QStringLiteral(" ")},
         {QStringLiteral("Maier"), QString(), QStringLiteral("Huber")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeilen.join(u'|').toStdString());
        zk::grid::GridModel ansp;
        ansp.setMaxCols(1);
        // More rows than any case fills, so the unused rows at the end have to be skipped as well.
        ansp.setMaxRows(10);
        // Grid rows count from 1 and the list from 0, hence i + 1.
        for (int i = 0; i < f.zeilen.size(); ++i) ansp.setText(1, i + 1, f.zeilen.at(i));
        EXPECT_EQ(L::EtikettAnsprechpersonen(ansp), f.namen);
    }
}

TEST_F(Befehle, TheFocusedFieldTakesF2AndF3InTheSevenCases) {
    using S = L::Suche;
    struct Fall {
        int tab;
        const char* feld;
        S ziel;
    };
    // Tab and field decide together: Im1(10) leads to the customer category on tab 1 but to the
    // dialog on tab 0. The dialog is also the answer for a field without a rule or without a name.
    // Tab 5 is the exception: Im5(1), Im5(2) and Im5(6) do nothing at all instead of opening it.
    const Fall faelle[] = {
        {0, "Im(15)", S::Laenderliste},
        {0, "Im(3)", S::Dialog},
        {0, "", S::Dialog},
        {1, "Im1(10)", S::Kundenkategorie},
        {1, "Im1(11)", S::Rechnungsempfaenger},
        {1, "TX", S::Dialog},
        {2, "It", S::FeldF2},
        {2, "Im2(5)", S::FeldF2},
        {2, "Im2(7)", S::FeldF2},
        {2, "Im2(8)", S::Dialog},
        {3, "Im3(5)", S::FeldF2},
        {3, "Im3(6)", S::Dialog},
        {4, "It4", S::FeldTaste},
        {4, "SSwAdr", S::Dialog},
        {5, "Im5(0)", S::FeldF2},
        {5, "Im5(3)", S::FeldF2},
        {5, "Im5(4)", S::FeldF2},
        {5, "Im5(5)", S::FeldF2},
        {5, "Im5(7)", S::FeldF2},
        {5, "Im5(1)", S::Nichts},
        {5, "Im5(2)", S::Nichts},
        {5, "Im5(6)", S::Nichts},
        {5, "SSKont", S::Dialog},
        {0, "Im1(10)", S::Dialog},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(L::SucheZiel(f.tab, QString::fromLatin1(f.feld)), f.ziel) << f.tab << " " << f.feld;
}

TEST_F(Befehle, F4OnTheContactsTabFillsByField) {
    // The time is passed in, so the result does not depend on the clock. The 30 seconds are there
    // to show that they are cut off: 09:07:30 becomes "09:07".
    const QDateTime jetzt(QDate(2026, 3, 5), QTime(9, 7, 30));
    using Paare = QList<std::pair<int, QString>>;
    // Date and time belong together: F4 in either of the fields 0 and 1 fills both, so the same
    // pairs are expected twice.
    const Paare jetztFelder = {{0, QStringLiteral("05.03.2026")}, {1, QStringLiteral("09:07")}};
    EXPECT_EQ(L::KontaktKopie(0, jetzt, QStringLiteral("TST"), QStringLiteral("Maier")), jetztFelder);
    EXPECT_EQ(L::KontaktKopie(1, jetzt, QStringLiteral("TST"), QStringLiteral("Maier")), jetztFelder);
    // Field 4 takes the third argument and field 7 the fourth; each fills only itself.
    EXPECT_EQ(L::KontaktKopie(4, jetzt, QStringLiteral("TST"), QStringLiteral("Maier")),
              (Paare{{4, QStringLiteral("TST")}}));
    EXPECT_EQ(L::KontaktKopie(7, jetzt, QStringLiteral("TST"), QStringLiteral("Maier")),
              (Paare{{7, QStringLiteral("Maier")}}));
    // For other fields, and for -1, the list is empty, so nothing in the mask is changed.
    for (int feld : {2, 3, 5, 6, -1}) EXPECT_TRUE(L::KontaktKopie(feld, jetzt, {}, {}).isEmpty()) << feld;
}

TEST_F(Befehle, TheRecordShownAfterACommand) {
    EXPECT_EQ(L::SatzNachher(L::Nachher::Gleich, 7), 7);
    // Record numbers of addresses start at 3, so the first one is 3 whichever record was shown
    // before.
    EXPECT_EQ(L::SatzNachher(L::Nachher::Erstes, 7), 3);
    // The arguments are the deleted record and the last one left. Deleting 5 with 7 as the last
    // keeps the number 5; a number beyond the end falls back to the last; and a last number below
    // 3 means that no address is left, reported as 0.
    EXPECT_EQ(L::SatzNachLoeschen(5, 7), 5);
    EXPECT_EQ(L::SatzNachLoeschen(8, 7), 7);  // the last one was deleted
    EXPECT_EQ(L::SatzNachLoeschen(3, 2), 0);  // no address left: the window closes
    // Limits a number to the range from 3 to the last record: 2 is raised to 3, 10 is lowered to
    // 9, and 5 lies inside and stays.
    EXPECT_EQ(L::SatzImBereich(2, 9), 3);
    EXPECT_EQ(L::SatzImBereich(10, 9), 9);
    EXPECT_EQ(L::SatzImBereich(5, 9), 5);
}

TEST_F(Befehle, EveryRegistryEntryNamesItsWindow) {
    QStringList controls;
    for (const L::RegistryEintrag& e : L::RegistryEintraege()) {
        EXPECT_TRUE(e.klasse.endsWith(QLatin1String("Frm"))) << e.klasse.toStdString();
        // A control may have one entry only. The check has to stand before the name is appended,
        // otherwise every entry would find itself.
        EXPECT_FALSE(controls.contains(e.control)) << e.control.toStdString();
        controls << e.control;
    }
    // A selection that must be present; further entries do not disturb the test.
    for (const char* c : {"menB(10)", "menB(12)", "menDruck(0)", "ID_StammBlPrint", "menEtDruck(0)", "F8",
                          "menXMLExportImport(0)", "menVoskFin", "menAbfr(1)"})
        EXPECT_TRUE(controls.contains(QString::fromLatin1(c))) << c;
}

TEST_F(Befehle, TheVatCheckPageUsesOnlyAWebAddressOfTheSystemScope) {
    const QString eingebaut = L::UidNrAdresseEingebaut();
    // Only the scheme and the page path are fixed here, so the comparison below uses the
    // function's own result and not a second copy of the address.
    EXPECT_TRUE(eingebaut.startsWith(QLatin1String("https://")));
    EXPECT_TRUE(eingebaut.contains(QLatin1String("/taxation_customs/vies/vieshome.do?locale=de")));
    struct Fall {
        const char* wert;
        bool genommen;
    };
    const Fall faelle[] = {
        {"", false},
        {"https://pruefung.example.org/uid", true},
        {"http://pruefung.example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://pruefung.example.org/", false},
        {"https://", false},
        {"pruefung.example.org", false},
    };
    const QString key = zk::programIdentity().gCommonKey;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        // Each round overwrites the value of the round before, so the cases do not influence each
        // other, and the empty one is stored like the rest.
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, QStringLiteral("UIDNrCheck"),
                                 QString::fromLatin1(f.wert));
        EXPECT_EQ(L::UidNrAdresse(), f.genommen ? QString::fromLatin1(f.wert) : eingebaut);
        // The default is never written back.
        EXPECT_EQ(BIBModul01::Reg_GetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, QStringLiteral("UIDNrCheck"))
                      .toString(),
                  QString::fromLatin1(f.wert));
    }
}

}  // namespace ADRBefehleLogikTest

// The formula service's actions on the variable table, the message step with
// its switches, and the limits of the table.
#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "formulas/core/FormelCodes.h"
#include "formulas/core/tests/FormelTestFixture.h"

namespace {

using namespace FreieFormel;
using zk::Txt;

// Messages are on unless a case calls still(). A case that leaves them on has to announce each box
// with expectMessage before the call that raises it.
class FormelRechnenTest : public FormelTest::Fixture {
protected:
    // The names come in table order, so a comparison checks the sorting as well as the content.
    QStringList namen() {
        QStringList n;
        for (const auto& v : zustand().variablen()) n << v.name;
        return n;
    }
};

TEST_F(FormelRechnenTest, AssignmentsStoreVariablesThatLaterFormulasUse) {
    still();
    // The decimal comma is accepted in input: 4,25 is stored as 4.25.
    auto a = rechnen(FormelAktion::Zuweisen, QStringLiteral("L=4,25"));
    EXPECT_EQ(a.code, FormelCode::Gespeichert);
    EXPECT_DOUBLE_EQ(a.ergebnis, 4.25);
    a = rechnen(FormelAktion::Auswerten, QStringLiteral("L*2"));
    EXPECT_EQ(a.code, FormelCode::Eingesetzt);
    EXPECT_DOUBLE_EQ(a.ergebnis, 8.5);
    // Names are upper-cased on assignment, so l=5 and L=7 both write to the entry that L=4,25
    // made. One variable remains, with the last value.
    rechnen(FormelAktion::Zuweisen, QStringLiteral("l=5"));
    rechnen(FormelAktion::Zuweisen, QStringLiteral("L=7"));
    ASSERT_EQ(namen(), QStringList{QStringLiteral("L")});
    EXPECT_EQ(zustand().variablen()[0].wert, 7);
    // A line without "=" after its first character is evaluated and stores nothing.
    rechnen(FormelAktion::Zuweisen, QStringLiteral("=3+L"));
    a = rechnen(FormelAktion::Zuweisen, QStringLiteral("3+L"));
    EXPECT_EQ(a.code, FormelCode::Eingesetzt);
    // L is still 7 at this point, hence 3+7.
    EXPECT_EQ(a.ergebnis, 10);
    EXPECT_EQ(zustand().variablen().size(), 1u);
    // Rounded to the decimals before it is stored.
    rechnen(FormelAktion::Zuweisen, QStringLiteral("D=1/3"));
    EXPECT_DOUBLE_EQ(zustand().variablen()[zustand().finde(QStringLiteral("D"))].wert, 0.33);
    // Action 10 empties the table.
    rechnen(FormelAktion::Leeren, QString());
    EXPECT_TRUE(zustand().variablen().empty());
}

TEST_F(FormelRechnenTest, TableIsOrderedByNameLengthThenByFirstStore) {
    still();
    for (const char* n : {"A", "ABC", "AB", "X", "XYZ", "Q"})
        rechnen(FormelAktion::Zuweisen, QString::fromLatin1(n) + "=1");
    // Length 3 comes first, then 2, then 1. Within one length the order of storing counts and not
    // the alphabet, which is why Q stands behind X.
    EXPECT_EQ(namen(), (QStringList{"ABC", "XYZ", "AB", "A", "X", "Q"}));
    // Action 12 stores the name as written; action 13 removes and closes the gap.
    auto a = rechnen(FormelAktion::Speichern, QStringLiteral("kl ein=x"), 2, 2.5);
    EXPECT_EQ(a.code, FormelCode::Gespeichert);
    EXPECT_EQ(a.text, QStringLiteral("KL EIN=X"));
    EXPECT_EQ(namen().front(), QStringLiteral("klein"));
    // The code 7 handed in must be replaced by 0, so a caller never reads a stale code as the
    // outcome of the deletion.
    a = rechnen(FormelAktion::Loeschen, QStringLiteral("AB="), 2, 0, 7);
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(namen(), (QStringList{"klein", "ABC", "XYZ", "A", "X", "Q"}));
    // Without "=" the text names no variable to delete: ABC stays and the six names remain.
    rechnen(FormelAktion::Loeschen, QStringLiteral("ABC"));
    EXPECT_EQ(namen().size(), 6);
    // Action 31: code 5 for a stored name, compared upper-cased.
    EXPECT_EQ(rechnen(FormelAktion::NameVorhanden, QStringLiteral("xyz=3"), 0).code,
              FormelCode::NameVorhanden);
    // For a name that is not stored the incoming 9 is set back to 0.
    EXPECT_EQ(rechnen(FormelAktion::NameVorhanden, QStringLiteral("N=3"), 0, 0, 9).code, 0);
}

TEST_F(FormelRechnenTest, ReservedForbiddenAndMalformedNames) {
    still();
    struct Fall {
        const char16_t* zeile;
        qint16 code;
    };
    // Code 1 stands for a reserved name or a forbidden character, 2 for a malformed or unknown
    // name, 4 for a second "=", 10 and 11 for faults in the expression. After -2 the variable is
    // in the table. B=A*2 gives 2 because A is not stored at that moment.
    const Fall faelle[] = {
        {u"PI=3", 1},  {u"E=3", 1},     {u"sin=1", 1}, {u"W=2", 1},    {u"A.B=1", 1},  {u"A B=1", 1},
        {u"Aß=1", 1},  {u"Aí=1", 1},    {u"A-B=1", 1}, {u"2A=3", 2},   {u".A=3", 2},   {u"A=B=3", 4},
        {u"B=A*2", 2}, {u"A=5+/3", 10}, {u"A=(1", 11}, {u"A=1/0", -2}, {u"A_1=2", -2},
    };
    for (const Fall& f : faelle) {
        // Each case needs an empty table. Without this the A stored by A=1/0 would still be there
        // for A_1=2, and the count would be 2 instead of 1.
        zustand().leeren();
        const auto a = rechnen(FormelAktion::Zuweisen, QString::fromUtf16(f.zeile));
        EXPECT_EQ(a.code, f.code) << QString::fromUtf16(f.zeile).toStdString();
        EXPECT_EQ(zustand().variablen().size(), f.code == -2 ? 1u : 0u)
            << QString::fromUtf16(f.zeile).toStdString();
    }
    // A=1/0 is stored as 0; 1/0 itself is code 15 with result 0.
    zustand().leeren();
    rechnen(FormelAktion::Zuweisen, QStringLiteral("A=1/0"));
    EXPECT_EQ(zustand().variablen()[0].wert, 0);
    const auto a = rechnen(FormelAktion::Auswerten, QStringLiteral("1/0"));
    EXPECT_EQ(a.code, FormelCode::DivisionNull);
    EXPECT_EQ(a.ergebnis, 0);
    // "=" belongs to assignments only; evaluating a text that holds it is refused with a code of
    // its own.
    EXPECT_EQ(rechnen(FormelAktion::Auswerten, QStringLiteral("A=5")).code, FormelCode::GleichUnzulaessig);
    // An overflowing definition stores nothing.
    zustand().leeren();
    EXPECT_EQ(rechnen(FormelAktion::Zuweisen, QStringLiteral("G=10^20")).code, FormelCode::Ueberlauf);
    EXPECT_TRUE(zustand().variablen().empty());
}

TEST_F(FormelRechnenTest, CheckCodeStaysInForceOverSubstitution) {
    still();
    rechnen(FormelAktion::Zuweisen, QStringLiteral("A=2"));
    EXPECT_EQ(rechnen(FormelAktion::Auswerten, QStringLiteral("5+/3")).code, FormelCode::OperatorPaar);
    // A is known and would be replaced by 2, which alone gives Eingesetzt. The code of the
    // operator check has to win, as it does for 5+/3 without any variable.
    EXPECT_EQ(rechnen(FormelAktion::Auswerten, QStringLiteral("A+/3")).code, FormelCode::OperatorPaar);
    auto a = rechnen(FormelAktion::Auswerten, QStringLiteral("A*X"));
    // One unknown name decides the code although A was found, and the result is 0 and not a
    // partial value.
    EXPECT_EQ(a.code, FormelCode::NameUnbekannt);
    EXPECT_EQ(a.ergebnis, 0);
}

// The fault of old: a product of 1E15 vanished from the text and 5 came back
// as a success, with a box even in silent mode.
TEST_F(FormelRechnenTest, OverflowGivesItsCodeThroughTheMessageStep) {
    still();
    // The product is 1E15. The code must reach the caller even though the silent switch suppresses
    // the box.
    auto a = rechnen(FormelAktion::Auswerten, QStringLiteral("1000000*1000000000+5"));
    EXPECT_EQ(a.code, FormelCode::Ueberlauf);
    EXPECT_EQ(a.ergebnis, 0);
    EXPECT_TRUE(ui().shownMessages().empty());
    zustand().still = false;
    // The announcement names a piece of text that the next box has to contain, and it must stand
    // before the call.
    ui().expectMessage(Txt(14520));
    a = rechnen(FormelAktion::Auswerten, QStringLiteral("1000000*1000000000+5"));
    EXPECT_EQ(a.code, FormelCode::Ueberlauf);
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    // The title ends with the number of the code, here 23.
    EXPECT_EQ(ui().shownMessages()[0].title, Txt(14505) + QStringLiteral(" 23"));
    // A stored value without number text is no silent vanishing either.
    still();
    // Action 12 takes its value from the result argument and not from the text: G becomes 1e16,
    // not 1. With 1 the next line would give 6 and no overflow.
    rechnen(FormelAktion::Speichern, QStringLiteral("G=1"), 2, 1e16);
    EXPECT_EQ(rechnen(FormelAktion::Auswerten, QStringLiteral("G+5")).code, FormelCode::Ueberlauf);
}

TEST_F(FormelRechnenTest, MessagesShowTheWorkingTextAndTheTextOfTheCode) {
    ui().expectMessage(Txt(14470));
    rechnen(FormelAktion::Auswerten, QStringLiteral("1/0"));
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    // The box shows the working text on its first line and the text of the code below it.
    EXPECT_EQ(ui().shownMessages()[0].text, QStringLiteral("1/0\n") + Txt(14470));
    EXPECT_EQ(ui().shownMessages()[0].style, zk::MsgStyle::vbExclamation);

    // For a refused name the message also carries that name in apostrophes.
    ui().expectMessage(QStringLiteral("'PI' ") + Txt(14415));
    rechnen(FormelAktion::Zuweisen, QStringLiteral("PI=3"));
    EXPECT_EQ(ui().shownMessages()[1].text, QStringLiteral("PI=3\n'PI' ") + Txt(14415));

    // Code 5: only with decimals other than 0.
    rechnen(FormelAktion::Zuweisen, QStringLiteral("L=1"));
    rechnen(FormelAktion::NameVorhanden, QStringLiteral("L=3"), 0);
    // Still two boxes: storing L raises none, and with 0 decimals the name test only returns its
    // code.
    EXPECT_EQ(ui().shownMessages().size(), 2u);
    ui().expectMessage(Txt(14440));
    rechnen(FormelAktion::NameVorhanden, QStringLiteral("L=3"), 2);
    // This message begins with a line break because its first line, the place of the working text,
    // is empty.
    EXPECT_EQ(ui().shownMessages()[2].text,
              QStringLiteral("\nL = ") + Txt(14435) + QStringLiteral("\n    ") + Txt(14440));
    // With collecting off, nothing may be left in the buffer after the boxes were shown.
    EXPECT_TRUE(zustand().meldungen.isEmpty());
}

TEST_F(FormelRechnenTest, CollectingGathersEntriesWithCodesIntoOneBox) {
    // From here until SammelnAus the messages go into the buffer of the state instead of into
    // boxes.
    rechnen(FormelAktion::SammelnAn, QString());
    rechnen(FormelAktion::Auswerten, QStringLiteral("1/0"));
    rechnen(FormelAktion::Auswerten, QStringLiteral("LN(0)"));
    rechnen(FormelAktion::Auswerten, QStringLiteral("X+1"));
    EXPECT_TRUE(ui().shownMessages().empty());
    ui().expectMessage(QStringLiteral("(15)"));
    // Switching off shows the buffer in one box. The code handed in here ends up in its title as
    // 99.
    rechnen(FormelAktion::SammelnAus, QString(), 2, 0, FormelCode::SammelnEnde);
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    // One line for each faulty formula: the formula, two blanks, the message and the code in
    // brackets, in the order of the calls.
    EXPECT_EQ(ui().shownMessages()[0].text,
              QStringLiteral("1/0  ") + Txt(14470) + QStringLiteral(" (15)\nLN(0)  ") + Txt(14455) +
                  QStringLiteral(" (12)\nX+1  ") + Txt(14420) + QStringLiteral(" (2)"));
    EXPECT_EQ(ui().shownMessages()[0].title, Txt(14505) + QStringLiteral(" 99"));
}

TEST_F(FormelRechnenTest, CollectedBufferIsCutOnceAfterFiveHundredCharacters) {
    rechnen(FormelAktion::SammelnAn, QString());
    // The formula alone has 154 characters, so the fourth entry at the latest takes the buffer
    // past 500.
    const QString lang = QStringLiteral("1/0+") + QString(150, u'1');
    for (int i = 0; i < 10; ++i) rechnen(FormelAktion::Auswerten, lang);
    const QString puffer = zustand().meldungen;
    EXPECT_TRUE(puffer.endsWith(QStringLiteral("\n...")));
    EXPECT_EQ(puffer.count(QStringLiteral("...")), 1);
    // The bound is 500 + 154 + 80 = 734 characters. Ten full entries would need at least 1540, so
    // this fails if entries are still added after the cut.
    EXPECT_LT(puffer.size(), 500 + lang.size() + 80);
    ui().expectMessage(QStringLiteral("..."));
    rechnen(FormelAktion::SammelnAus, QString(), 2, 0, 0);
    // With code 0 the title ends in two blanks instead of a number.
    EXPECT_EQ(ui().shownMessages()[0].title, Txt(14505) + QStringLiteral("  "));
}

TEST_F(FormelRechnenTest, SilentSwitchAndFocusGivenBack) {
    rechnen(FormelAktion::StillAn, QString());
    // The silent switch holds back the box but not the code.
    EXPECT_EQ(rechnen(FormelAktion::Auswerten, QStringLiteral("5+")).code, FormelCode::OperatorAmEnde);
    EXPECT_TRUE(ui().shownMessages().empty());
    rechnen(FormelAktion::StillAus, QString());
    QStringList protokoll;
    // The hook is called before the box and returns the function that gives the focus back, which
    // is called after it. Both write to the local list by reference, so they may run only while
    // this case does.
    zustand().fokusMerken = [&protokoll] {
        protokoll << QStringLiteral("gemerkt");
        return std::function<void()>([&protokoll] { protokoll << QStringLiteral("zurueck"); });
    };
    ui().expectMessage(Txt(14490));
    rechnen(FormelAktion::Auswerten, QStringLiteral("5+"));
    EXPECT_EQ(protokoll, (QStringList{"gemerkt", "zurueck"}));
    // Action 30 shows the dialog through its hook.
    int gezeigt = 0;
    zustand().variablenDialog = [&gezeigt] { ++gezeigt; };
    rechnen(FormelAktion::VariablenZeigen, QString());
    EXPECT_EQ(gezeigt, 1);
}

TEST_F(FormelRechnenTest, VariableBeyondTheTableLimitIsRefused) {
    still();
    // Five digits with leading zeros give distinct names of equal length, so the table fills up to
    // its limit one entry at a time. V00007 is used again below.
    for (int i = 0; i < FormelZustand::kMaxVariablen; ++i)
        ASSERT_TRUE(zustand().speichern(QStringLiteral("V%1").arg(i, 5, 10, QChar(u'0')), i));
    const auto a = rechnen(FormelAktion::Zuweisen, QStringLiteral("NEU=1"));
    EXPECT_EQ(a.code, FormelCode::VariablenVoll);
    // The refusal must not push out an older variable either, so the size is checked along with
    // the missing name.
    EXPECT_EQ(zustand().finde(QStringLiteral("NEU")), -1);
    EXPECT_EQ(static_cast<int>(zustand().variablen().size()), FormelZustand::kMaxVariablen);
    // An existing name still takes a new value.
    EXPECT_EQ(rechnen(FormelAktion::Zuweisen, QStringLiteral("V00007=1")).code, FormelCode::Gespeichert);
}

TEST_F(FormelRechnenTest, OverLongTextsAreRefusedByEveryTextAction) {
    still();
    rechnen(FormelAktion::Zuweisen, QStringLiteral("A=1"));
    // The text is two characters over the limit, and the name before "=" is the stored A. An
    // action that skipped the length test could therefore overwrite or delete A.
    const QString lang = QStringLiteral("A=") + QString(kMaxTextLaenge, u'1');
    // A new action that reads a text belongs in this list, or its limit goes untested.
    for (qint16 aktion :
         {FormelAktion::Auswerten, FormelAktion::Zuweisen, FormelAktion::Speichern, FormelAktion::Loeschen,
          FormelAktion::NameVorhanden, FormelAktion::Einsetzen, FormelAktion::EinsetzenMitWortlaut}) {
        const auto a = rechnen(aktion, lang);
        EXPECT_EQ(a.code, FormelCode::TextZuLang) << aktion;
        EXPECT_EQ(a.text, lang) << aktion;
    }
    EXPECT_EQ(namen(), QStringList{QStringLiteral("A")});
}

}  // namespace

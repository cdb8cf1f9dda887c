// Kinds 200 (price components of positions) and 400 (the key and text table
// of an element list): what a line stores, by the captions of the catalogue
// for kind 200, and the table a run of kind 400 fills.
#include <map>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/TextCatalogue.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "office/core/ExImContrLogik.h"
#include "testsupport/Fixture.h"

namespace AnteilSatzRoutinenTestDetail {

using zk::Txt;
using zk::hours::ExImSatzRoutinen;
using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

class AnteilSatzRoutinenTest : public zk::test::Fixture {
protected:
    ExImSatzRoutinen r_;
};

TEST_F(AnteilSatzRoutinenTest, PriceComponentsByTheCaptionsThemselves) {
    ExImContrLogik s;
    s.Aufsetzen(200, 0);  // no amount columns in this run's field table
    s.LVPosition.PosNr = QString(14, QLatin1Char(' '));
    s.Mengen = {};
    struct Fall {
        QString caption, zelle;
    };
    const Fall faelle[] = {
        {Txt(5370), QStringLiteral("01.02.0030ABCDEFG")},
        {Txt(3805), QStringLiteral("an den Eintrag, beliebig lang, ohne Grenze bei vierzig Zeichen")},
        {Txt(13435), QStringLiteral("M1")},
        {Txt(6285) + QStringLiteral(" 2"), QStringLiteral("1.234,5")},
        {Txt(6285) + QStringLiteral(" 4"), QString()},
        {Txt(3205), QStringLiteral("12,5")},
        {Txt(39940), QStringLiteral("abc")},
        {Txt(6285) + QStringLiteral(" 5"), QStringLiteral("99")},
        {Txt(6285), QStringLiteral("99")},
    };
    UebernahmeOptionen keine;  // kind 200 stores every column it knows
    for (const Fall& f : faelle) {
        QString w = f.zelle;
        ASSERT_TRUE(r_.Einlesen(s, f.caption, keine, w).ok) << f.caption.toStdString();
    }
    EXPECT_EQ(s.LVPosition.PosNr, QStringLiteral("01.02.0030ABCD"));
    EXPECT_EQ(s.Mengen.Anfuegen, faelle[1].zelle);
    EXPECT_EQ(s.Mengen.Marke, QStringLiteral("M1"));
    const std::array<double, 6> soll = {0.0, 1234.5, 0.0, 0.0, 12.5, 0.0};
    EXPECT_EQ(s.Mengen.Betrag, soll);
    EXPECT_FALSE(r_.ExportRecord(s, Txt(5370)).isValid()) << "kind 200 has no export";
}

// A run of kind 400 fills one entry per line: the number in 14 characters,
// the text in 52; a missing number column leaves the number blank.
TEST_F(AnteilSatzRoutinenTest, ElementListEntriesOfARun) {
    const QByteArray sechzig = QByteArray("T").leftJustified(60, 'x');
    zk::test::WriteFile(path(QStringLiteral("tab.txt")), "Nr\tText\r\nK1\tEins\r\nNUMMER-LAENGER-ALS-14\t" +
                                                             sechzig + "\r\n\tohne Nummer\r\n");
    zk::test::InteractionScope antworten;
    ExImContrLogik s;
    s.Aufsetzen(400, 0);
    s.SatzRoutinen = &r_;
    s.DateiName = path(QStringLiteral("tab.txt"));
    s.FeldZuordnung = {s.FeldNamen.at(0) + QStringLiteral(" <==> Nr"),
                       s.FeldNamen.at(1) + QStringLiteral(" <==> Text"), QString()};
    // The entry of each line, seen while the run lets messages through (the
    // table is handed on and emptied at its end).
    std::map<int, QByteArray> eintraege;
    s.NachrichtenLaufen = [&] {
        if (s.Anzahl400 > 0) eintraege[s.Anzahl400] = s.Tabelle400.at(static_cast<size_t>(s.Anzahl400));
    };
    UebernahmeOptionen o;
    s.RunExchange(o);
    ASSERT_EQ(eintraege.size(), 3u);
    const auto nummer = [&](int i) { return eintraege[i].mid(0, 14); };
    const auto text = [&](int i) { return eintraege[i].mid(16, 52); };
    EXPECT_EQ(nummer(1), QByteArray("K1").leftJustified(14));
    EXPECT_EQ(text(1), QByteArray("Eins").leftJustified(52));
    EXPECT_EQ(nummer(2), QByteArray("NUMMER-LAENGER"));
    EXPECT_EQ(text(2), sechzig.left(52));
    EXPECT_EQ(nummer(3), QByteArray(14, ' '));
    EXPECT_EQ(text(3), QByteArray("ohne Nummer").leftJustified(52));
    EXPECT_EQ(eintraege[1].size(), 188);
    EXPECT_EQ(eintraege[1].mid(68), QByteArray(120, ' ')) << "the further fields stay";
}

}  // namespace AnteilSatzRoutinenTestDetail

// The header's service-part table and its conversion rates from the
// project's tables, with the periods' start months from group "L" of the
// search table.
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/LVFillLeistungsteile.h"
#include "a2063/core/tests/LVExportFixture.h"
#include "base/storage/RecordFileStore.h"

namespace LVFillLeistungsteileTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }

// The source record holds the period as a two-byte little-endian number, not as digits, so period
// 3 is the bytes 3 and 0.
QByteArray Periode(qint16 p) {
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(p, b.data());
    return b;
}

// The same source type serves groups and rates, told apart by the first number. A group has its
// own number there and the binary period in the third member.
UmrechnungQuelle Gruppe(qint16 nr, qint16 periode, const char* name = "Gruppe") {
    return {nr, Q(name), Periode(periode), {}};
}
// The zero marks a rate, whose number stands as text in the member that holds the period for a
// group. The third percentage is a fixed 9, and the tests read only the first two.
UmrechnungQuelle Rate(const char* nr, double p1, double p2) {
    return {0, Q("Satz"), QByteArray(nr), {p1, p2, 9}};
}

class LVFillLeistungsteile : public LVExportFixture {};

TEST_F(LVFillLeistungsteile, ServicePartsReplaceTheTableAndNeedANumber) {
    AbfComHeader kopf;
    LeistungsteilQuellen q;
    // An empty return text means success; a failure is returned as a message. No conversion rates
    // are given in this test, so an empty function will do for the period starts.
    EXPECT_TRUE(LeistungsteileUndUmrechnung(kopf, q, true, {}).isEmpty());
    ASSERT_TRUE(kopf.Leistungsteiltabelle);  // an empty table when there are none
    EXPECT_EQ(kopf.Leistungsteiltabelle->Eintraege.Count(), 0);
    // Unlike the service parts, missing conversion rates don't create a table.
    EXPECT_FALSE(kopf.Umrechnungstabelle);

    // The number is converted, so " 7" becomes 7, while the name keeps its padding to 40
    // characters. The table left by the first call is replaced, giving two entries.
    q.leistungsteile = {{Q("01"), Q("Rohbau").leftJustified(40)}, {Q(" 7"), Q("Dach")}};
    EXPECT_TRUE(LeistungsteileUndUmrechnung(kopf, q, false, {}).isEmpty());
    ASSERT_EQ(kopf.Leistungsteiltabelle->Eintraege.Count(), 2);
    const auto t = kopf.Leistungsteiltabelle->Eintraege.GetItem(0);
    EXPECT_EQ(
        std::tuple(t->Nummer, t->Bezeichnung, t->Aufgegliedert, t->Kennung1, t->Kennung2, t->Wert1, t->Wert2),
        std::tuple(1, Q("Rohbau").leftJustified(40), false, Q("1"), Q("2"), 0, 0));
    EXPECT_EQ(kopf.Leistungsteiltabelle->Eintraege.GetItem(1)->Nummer, 7);

    // A number of blanks only can't be converted, so the call returns a message.
    q.leistungsteile.push_back({Q("  "), Q("ohne Nummer")});
    EXPECT_FALSE(LeistungsteileUndUmrechnung(kopf, q, true, {}).isEmpty());
}

TEST_F(LVFillLeistungsteile, GroupsOfRatesWithTheirStartAndTheLastMarked) {
    std::vector<int> gefragt;
    // Only period 3 has a start here. Any other period gives an empty text, which the group keeps
    // as its start without failing.
    const ZeitraumBeginn beginn = [&](int p) {
        gefragt.push_back(p);
        return p == 3 ? Q("2021.04.01") : QString();
    };
    // In the second case the rate "x " has no usable number and is dropped. Group 2 has period 4
    // and so no start, which leaves the empty place in "2::1", and its closing 1 marks it as the
    // last group. A table of one entry gives nothing, and a name beginning with "AMF" is skipped
    // only in the first entry.
    const struct {
        const char* fall;
        std::vector<UmrechnungQuelle> tabelle;
        qint32 aktiv;
        const char* erwartet;  // groups "nummer:gueltigAb:letzte[satz=p1/p2 ...]"
    } faelle[] = {
        {"one entry is not processed", {Gruppe(1, 3)}, 1, ""},
        {"two groups",
         {Gruppe(1, 3), Rate("01", 1.5, 2), Rate("x ", 7, 7), Gruppe(2, 4), Rate(" 2", 3, 4)},
         1,
         "1:2021.04.01:0[1=1.5/2] 2::1[2=3/4]"},
        {"without percentages", {Gruppe(1, 3), Rate("01", 1.5, 2)}, 0, "1:2021.04.01:1[1=0/0]"},
        {"a heading first",
         {Gruppe(5, 3, "AMF Kopf"), Gruppe(1, 3), Rate("01", 1, 1)},
         1,
         "1:2021.04.01:1[1=1/1]"},
        {"a heading name later counts",
         {Gruppe(1, 3), Gruppe(2, 3, "AMF")},
         1,
         "1:2021.04.01:0[] 2:2021.04.01:1[]"},
    };
    for (const auto& f : faelle) {
        AbfComHeader kopf;
        kopf.Umrechnungstabelle = std::make_shared<AbfComUmrechnungstabelle>();
        // The flag must be set on the header's table before the call, because it decides about the
        // percentages: with 0 the rates keep their numbers but get 0/0.
        kopf.Umrechnungstabelle->Aktiv = f.aktiv;
        LeistungsteilQuellen q;
        q.umrechnung = f.tabelle;
        EXPECT_TRUE(LeistungsteileUndUmrechnung(kopf, q, true, beginn).isEmpty()) << f.fall;
        QStringList gruppen;
        for (const auto& g : kopf.Umrechnungstabelle->Gruppen) {
            QStringList saetze;
            for (const auto& s : g->Saetze)
                saetze << Q("%1=%2/%3").arg(s->Nummer).arg(s->Prozent1).arg(s->Prozent2);
            gruppen << Q("%1:%2:%3[%4]")
                           .arg(g->Nummer)
                           .arg(g->GueltigAb)
                           .arg(int(g->Letzte))
                           .arg(saetze.join(u' '));
        }
        EXPECT_EQ(gruppen.join(u' '), Q(f.erwartet)) << f.fall;
    }
    // Shows that the start dates were really requested through the function passed in.
    EXPECT_FALSE(gefragt.empty());

    AbfComHeader ohneTabelle;  // the header's table is made when it has none
    LeistungsteilQuellen q;
    // The order is wrong on purpose: a rate needs a group before it to belong to. The call returns
    // a message, but the header has its table by then.
    q.umrechnung = {Rate("01", 1, 1), Gruppe(1, 3)};
    EXPECT_FALSE(
        LeistungsteileUndUmrechnung(ohneTabelle, q, true, beginn).isEmpty());  // a rate before a group
    EXPECT_TRUE(ohneTabelle.Umrechnungstabelle);
}

TEST_F(LVFillLeistungsteile, ThePeriodStartComesFromGroupLOfTheSearchTable) {
    // The last value is year and month without a separator, so "202104" becomes the first of that
    // month, "2021.04.01". The key is the period with three digits: period 3 finds "003".
    SuchEintrag("L", "001", "Jänner", "", "", "202101");
    SuchEintrag("L", "003", "April", "", "", "202104");
    SuchEintrag("L", "004", "kaputt", "", "", "202113");
    QString pst = path(Q("Bau.PST"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pst, 102, kanal, letzter, offen));
    EXPECT_EQ(ZeitraumBeginnAusSuchTabelle(kanal, letzter, 3), Q("2021.04.01"));
    EXPECT_EQ(ZeitraumBeginnAusSuchTabelle(kanal, letzter, 1), Q("2021.01.01"));
    // A missing period and the month 13 of entry "004" both give an empty text, so a caller can't
    // tell the two apart.
    EXPECT_EQ(ZeitraumBeginnAusSuchTabelle(kanal, letzter, 2), QString());  // no such period
    EXPECT_EQ(ZeitraumBeginnAusSuchTabelle(kanal, letzter, 4), QString());  // no such month
    BIBModul01::DB_Close(kanal, offen);
}

}  // namespace LVFillLeistungsteileTest

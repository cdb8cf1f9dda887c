// The LV import into an empty project: the header records, every position
// record, the text chains and additional fields, the search-table entries,
// the measurement sheets and the saved ".XPLV"; the frame's refusals; and a
// failure after the decision at each step.
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/LVImportFixture.h"
#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/FaultyFileIo.h"

namespace LVImportTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }
double D(const QByteArray& b, int offset) { return qFromLittleEndian<double>(b.constData() + offset); }
qint16 I(const QByteArray& b, int offset) { return qFromLittleEndian<qint16>(b.constData() + offset); }

class LVImport : public LVImportFixture {};

TEST_F(LVImport, TheHeaderGoesIntoRecordsTwoFourSixteenAndTheSearchTable) {
    const QString datei = Traeger(VollePhase());
    ASSERT_TRUE(engine->LVImport(datei, false, &wandler));
    const QByteArray r2 = Kopfsatz(2);
    // Text fields are filled with blanks to a fixed width, ten characters for a share name. The
    // carrier names two shares, so the twenty characters after them stay blank.
    EXPECT_EQ(QString::fromLatin1(r2.mid(113, 10)), Q("Lohn      "));
    EXPECT_EQ(QString::fromLatin1(r2.mid(123, 10)), Q("Material  "));
    EXPECT_EQ(QString::fromLatin1(r2.mid(133, 20)), QString(20, u' '));
    EXPECT_EQ(QString::fromLatin1(r2.mid(153, 6)), Q("EUR   "));
    EXPECT_EQ(r2.mid(169, 1), "1");
    // Decoded as ANSI because of the umlaut; the plain ASCII fields around it can be read as
    // Latin-1.
    EXPECT_EQ(zk::FromAnsi(r2.mid(12, 43)).trimmed(), Q("Wohnanlage Süd"));
    const QByteArray r4 = Kopfsatz(4);
    EXPECT_EQ(I(r4, 332), 0);
    EXPECT_EQ(I(r4, 354), 2);
    EXPECT_EQ(I(r4, 356), 1);  // kind 2 - 1
    const QByteArray r16 = Kopfsatz(16);
    EXPECT_DOUBLE_EQ(D(r16, 0), -3);
    EXPECT_DOUBLE_EQ(D(r16, 8), 2);
    EXPECT_DOUBLE_EQ(D(r16, 32), 0);
    EXPECT_EQ(r16.at(40), 'P');
    GLTyp::PSTSatz e;
    ASSERT_TRUE(SuchEintragLesen(Q("C0007"), e));
    EXPECT_EQ(e.Bez.trimmed(), Q("Keller"));
    EXPECT_GT(e.ZusFelderBlock, 0);
    const auto gespeichert = GespeichertePhase();
    ASSERT_TRUE(gespeichert);
    // The carrier came in with kind 2, but the phase saved with the project has kind 5.
    EXPECT_EQ(gespeichert->PhasenArt, 5);
    EXPECT_EQ(gespeichert->PositionsListe.Count(), 8);
}

TEST_F(LVImport, EveryItemBecomesOneRecordInListOrder) {
    const QString datei = Traeger(VollePhase());
    ASSERT_TRUE(engine->LVImport(datei, false, &wandler));
    const auto s = Saetze();
    ASSERT_EQ(s.size(), 8u);
    // One mark per level from art 0 to 4; the three items have two blanks.
    const char* kenn[] = {"HG", "OG", "LG", "UG", "GP", "  ", "  ", "  "};
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].Kenn, Q(kenn[i])) << i;
        // Position records follow the 40 header records without a gap, so the eight of them are
        // numbered 41 to 48.
        EXPECT_EQ(s[i].SatzNr, qint32(41 + i));
        EXPECT_EQ(s[i].Feld96, Q("A"));
        // The first seven characters of the number are repeated in this field, "0101010" for the
        // first item.
        EXPECT_EQ(s[i].Feld83, s[i].PosNr.left(7));
    }
    const GLTyp::LVPosSatz& lg = s[2];
    EXPECT_DOUBLE_EQ(lg.Anteil1, 4);
    EXPECT_DOUBLE_EQ(lg.Anteil2, 5);
    const GLTyp::LVPosSatz& p = s[5];
    EXPECT_EQ(p.PosNr, Q("010101010101  "));
    // The typographic quotes and the long dash of the carrier arrive as plain ASCII characters in
    // the short text.
    EXPECT_EQ(p.Kurztext.trimmed(), Q("Aushub \"Klasse 3\" - tief"));
    EXPECT_EQ(p.Einheit.trimmed(), Q("m3"));
    EXPECT_DOUBLE_EQ(p.Menge, 12.5);
    EXPECT_DOUBLE_EQ(p.Anteil1, 10);
    EXPECT_DOUBLE_EQ(p.Anteil2, 2.5);
    EXPECT_TRUE(zk::GetBit(p.Feld100, 1));
    EXPECT_FALSE(zk::GetBit(p.Feld100, 33)) << "kind 2 clears it";
    EXPECT_EQ(p.Feld353, Q("K"));
    EXPECT_EQ(p.Feld71.trimmed(), Q("1"));
    // Variant kind 2 gives "W" along with its group and mark; kind 3 on the next item gives "E".
    EXPECT_EQ(s[6].Feld63, Q("W"));
    EXPECT_EQ(s[6].Feld66, Q("1"));
    EXPECT_EQ(s[6].Feld64, Q("V1"));
    EXPECT_TRUE(zk::GetBit(s[6].Feld100, 12));
    EXPECT_EQ(s[7].Feld63, Q("E"));
    // Texts: plain chains in the record, RTF chains in the additional fields.
    EXPECT_TRUE(Kette(p.Feld225, Q("L"), p.PosNr).contains(Q("äöü")));
    EXPECT_TRUE(Kette(p.Feld221, Q(" "), p.PosNr).contains(Q("Notiz")));
    EXPECT_TRUE(Kette(p.Feld233, Q(" "), p.PosNr).contains(Q("Geändert")));
    EXPECT_EQ(Kette(p.Feld257, Q("N"), p.PosNr).trimmed(), Q("Liste der Position"));
    LVZusFelderCls felder;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
    ASSERT_TRUE(KetteOeffnen(path(Q("Bau.PLT")), 103, kanal, hoechster, offen));
    // The additional fields hang on the record through Feld360 and are read while the chain file
    // is open. What was read stays in `felder`, so the head of the RTF long text can be followed
    // after the close, where Kette opens the file itself.
    felder.ReadLVZuatzFelder(p.Feld360, p.PosNr, kanal, hoechster);
    BIBModul01::DB_Close(kanal, offen);
    EXPECT_EQ(felder.AuftragsNummer().trimmed(), Q("A-17"));
    EXPECT_TRUE(Kette(felder.A2063LangtextPtr(), Q(" "), p.PosNr).startsWith(Q("{\\rtf")));
}

// Whether a price is split is the price's own mark, whatever the header says
// about the carrier as a whole.
TEST_F(LVImport, AVatRateOtherThanTheProjectsGoesIntoRecordTwo) {
    AbfComPhase phase = VollePhase();
    phase.Header->UStListe.GetItem(0)->Satz = 13;
    ASSERT_TRUE(engine->LVImport(Traeger(phase), false, &wandler));
    // The rate is a double in bytes 161 to 168 of record 2. It must also reach the open project,
    // which the next line checks.
    EXPECT_DOUBLE_EQ(D(Kopfsatz(2), 161), 13);
    EXPECT_DOUBLE_EQ(zk::currentProject().gLVUStSatz(), 13);
}

// The two flags are the input; `anteil1` and `anteil2` are the shares expected in the record, not
// those put into the carrier.
struct PreisFall {
    bool kopfOhneAufgliederung;
    bool aufgegliedert;
    double anteil1, anteil2;
};
class LVImportPreis : public LVImportFixture, public testing::WithParamInterface<PreisFall> {};

TEST_P(LVImportPreis, APriceIsSplitByItsOwnMark) {
    const PreisFall f = GetParam();
    AbfComPhase phase = VollePhase();
    // Varied only to show that it has no influence: the expected shares are the same for both
    // values of this flag.
    phase.Header->Preisangaben->OhneAufgliederung = f.kopfOhneAufgliederung;
    auto& preis = *phase.PositionsListe.GetItem(5)->PositionsPreis;
    preis.Aufgegliedert = f.aufgegliedert;
    preis.Anteil1 = 7;
    preis.Anteil2 = 2.5;
    // Equals 7 + 2.5. Without the mark the record gets 9.5 and 0, with it 7 and 2.5.
    preis.Einheitspreis = 9.5;
    ASSERT_TRUE(engine->LVImport(Traeger(phase), false, &wandler));
    const auto s = Saetze();
    ASSERT_EQ(s.size(), 8u);
    EXPECT_DOUBLE_EQ(s[5].Anteil1, f.anteil1);
    EXPECT_DOUBLE_EQ(s[5].Anteil2, f.anteil2);
}

INSTANTIATE_TEST_SUITE_P(Faelle, LVImportPreis,
                         testing::Values(PreisFall{false, false, 9.5, 0}, PreisFall{true, false, 9.5, 0},
                                         PreisFall{true, true, 7, 2.5}, PreisFall{false, true, 7, 2.5}));

TEST_F(LVImport, WithoutPriceDetailsTheStandardNamesAndEuroAndAnAkzEntryIsOverwritten) {
    // Puts an entry under the key that the carrier's code "7" leads to, so the import meets an
    // existing one and has to replace "Alt" by "Keller".
    SuchEintrag("C", "0007", "Alt");
    AbfComPhase phase = VollePhase();
    phase.Header->Preisangaben = nullptr;
    ui().expectMessage(Q("„0007“"));  // the storage layer's message on the existing key
    ASSERT_TRUE(engine->LVImport(Traeger(phase), false, &wandler));
    const QByteArray r2 = Kopfsatz(2);
    // The standard names come from the text catalogue and are cut to the ten characters of the
    // field before the comparison.
    EXPECT_EQ(zk::FromAnsi(r2.mid(113, 10)).trimmed(), zk::Txt(3640).left(10).trimmed());
    EXPECT_EQ(zk::FromAnsi(r2.mid(123, 10)).trimmed(), zk::Txt(3645).left(10).trimmed());
    EXPECT_EQ(QString::fromLatin1(r2.mid(153, 6)), Q("EUR   "));
    GLTyp::PSTSatz e;
    ASSERT_TRUE(SuchEintragLesen(Q("C0007"), e));
    EXPECT_EQ(e.Bez.trimmed(), Q("Keller"));
}

}  // namespace LVImportTest

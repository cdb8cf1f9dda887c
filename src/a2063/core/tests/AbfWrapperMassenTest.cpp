// The wrapper's billing quantities: the selection of record 5 with its
// periods (or none), the legend that bills every position, the surcharges
// of record 8, the findings that fail the run, the percentage proof, the
// second exchange object's answers, and a phase that cannot be filled.
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/AbfWrapperCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/AbrechnungFixture.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramModes.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace AbfWrapperMassenTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }
// The two positions that the quantity sheet of SetUp bills; the tests tell by their quantities
// which of them a selection let through.
const char* p1 = "010101010101";
const char* p2 = "010101010102";

// A second exchange object that answers the calculation with a status.
class StatusBibliothek : public MemoryExchangeLibrary {
public:
    // Status 0 stands for a real calculation by the base class. Any other value is returned as the
    // result without touching the phase, as if the calculation had been refused.
    StatusBibliothek(std::shared_ptr<MemoryExchangeStore> s, qint32 status)
        : MemoryExchangeLibrary(std::move(s)), status_(status) {}
    AbfComExErgebnis ARMassenRechnen(const AbfComPhase& phase, const AbfComList<AbfComLZ>* perioden, qint32 a,
                                     qint16 b, qint32 c) override {
        aufgerufen = true;
        // -1 keeps "no list passed" apart from an empty list, which would give 0.
        periodenAnzahl = perioden ? perioden->Count() : -1;
        if (status_ == 0) return MemoryExchangeLibrary::ARMassenRechnen(phase, perioden, a, b, c);
        AbfComExErgebnis e;
        e.Status = status_;
        return e;
    }
    // Static, because the wrapper owns the object and the test has no pointer to it; the values
    // can be read even after the object is gone.
    static inline bool aufgerufen = false;
    static inline qint32 periodenAnzahl = -1;  // -1: no period list

private:
    qint32 status_;
};

// Each test starts from the same project: two periods, one sheet, everything selected in record 5
// and no surcharges in record 8. A test then changes records through Auswahl or Satz, makes a
// wrapper with neu, runs it with rechnen and reads the outcome with menge. The records must be
// changed before the run, as the wrapper works from the project's files.
class Massen : public AbrechnungFixture {
protected:
    void SetUp() override {
        AbrechnungFixture::SetUp();
        zk::currentProject().gLVModus = 2;
        Periode("001", "202301");
        Periode("002", "202302");
        // Position p1 has rows of 6 and 4, together the 10 that the tests expect; p2 has a single
        // row of 1.
        Blaetter({{"1", "Keller", {{p1, "2*3", 6, "", 1}, {p1, "4", 4, "", 2}, {p2, "1", 1, "", 1}}}});
        Auswahl([](QByteArray&) {});
        // Clears the head of the surcharge chain and the surcharge value, the same two places that
        // the surcharge test fills.
        Satz(8, [](QByteArray& b) {
            qToLittleEndian<qint32>(0, b.data() + 150);
            qToLittleEndian<double>(0, b.data() + 98);
        });
        StatusBibliothek::aufgerufen = false;
    }
    void TearDown() override {
        // Legend and internal mode are program-wide settings that outlive the fixture, so they are
        // put back for the tests that follow.
        zk::printSettings().gLegende.clear();
        zk::programModes().gInternModus = false;
        AbrechnungFixture::TearDown();
    }
    // Without a status every object is a plain memory library. With one, the first object made is
    // still plain and each later one is a StatusBibliothek: `aufrufe` is 0 at the first call and 1
    // at the second. All of them share `store`. A test that calls this again with a status must
    // set `aufrufe` back to 0, or the wrapper's main object becomes the status one.
    std::unique_ptr<AbfWrapperCls> neu(qint32 exStatus = -1) {
        return std::make_unique<AbfWrapperCls>([this, exStatus](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
            if (exStatus >= 0 && aufrufe++ > 0) return std::make_unique<StatusBibliothek>(store, exStatus);
            return std::make_unique<MemoryExchangeLibrary>(store);
        });
    }
    // Record 5 with everything selected, then changed by `aendern`.
    void Auswahl(const std::function<void(QByteArray&)>& aendern) {
        Satz(5, [&](QByteArray& b) {
            // Positions here count from 1, as in a record layout, so position 110 is offset 109.
            // The tests that change the record directly use the offsets.
            const auto i16 = [&](int pos, qint16 v) { qToLittleEndian<qint16>(v, b.data() + pos - 1); };
            // Replaces as many bytes as it inserts, so the record keeps its length and the later
            // positions do not shift.
            const auto text = [&](int pos, const QByteArray& t) { b.replace(pos - 1, t.size(), t); };
            i16(110, 0);
            i16(112, 9999);
            i16(114, 0);
            i16(116, 9999);
            text(118, "    ");
            // The upper end of a text range is filled with 0xFF, the highest byte value, as its
            // lower end is filled with blanks; the number ranges use 0 and 9999 in the same way.
            text(122, QByteArray(4, char(0xFF)));
            i16(308, 0);
            text(126, QByteArray(14, ' '));
            text(140, QByteArray(14, char(0xFF)));
            text(154, QByteArray(8, ' '));
            text(162, QByteArray(8, char(0xFF)));
            // Four number ranges of two 16-bit values each, starting at 170, 174, 178 and 182.
            for (int pos = 170; pos <= 182; pos += 4) {
                i16(pos, 0);
                i16(pos + 2, 9999);
            }
            i16(306, 1);
            // Runs last, so a test's changes win over the defaults set above.
            aendern(b);
        });
    }
    // Reads the record, lets `aendern` change it and writes it back over a channel of its own,
    // which is closed again before any run opens the file. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void Satz(qint32 nr, const std::function<void(QByteArray&)>& aendern) {
        QString plv = path(Q("Bau.PLV"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, kanal, letzter, offen));
        QByteArray b(kLVSatzLaenge, '\0');
        ASSERT_TRUE(zk::storage::GetRecord(kanal, nr, b).ok());
        aendern(b);
        ASSERT_TRUE(zk::storage::PutRecord(kanal, nr, b).ok());
        BIBModul01::DB_Close(kanal, offen);
    }
    // The run with the project's files open as a caller holds them.
    bool rechnen(AbfWrapperCls& w, qint16 prozentNachweis = 0, qint16 bigData = 0,
                 qint16 rechnungsdruck = 0) {
        zk::currentProject().gLVModus = 2;
        QString plv = path(Q("Bau.PLV"));
        qint16 lvKan = 0, pafKan = 0, mengenBasis = 0, preisGleitung = 0;
        qint32 letzter = 0, pafInd = 0, zeilenArt = 0, umfang = 0;
        bool offen = false, pafOffen = false;
        // EXPECT instead of ASSERT, because ASSERT can only be used in functions without a return
        // value.
        EXPECT_TRUE(BIBModul01::DB_Open(plv, 102, lvKan, letzter, offen));
        EXPECT_TRUE(KetteOeffnen(path(Q("Bau.PAF")), 109, pafKan, pafInd, pafOffen));
        // The wrapper returns true for a failed run, hence the EXPECT_FALSE around every run that
        // should succeed.
        const bool fehlgeschlagen =
            w.ARMassenRechen(mengenBasis, lvKan, pafKan, pafInd, zeilenArt, preisGleitung, umfang,
                             prozentNachweis, bigData, rechnungsdruck);
        EXPECT_GT(pafKan, 0) << "the .PAF comes back open";
        BIBModul01::DB_Close(pafKan, pafOffen);
        BIBModul01::DB_Close(lvKan, offen);
        return fehlgeschlagen;
    }
    // -1 means that there is no phase or no such position, which keeps both apart from a position
    // billed with 0.
    double menge(const AbfWrapperCls& w, const char* nr) const {
        const auto p = w.Phase() ? w.Phase()->PositionsListe.Item(Q(nr)) : nullptr;
        return p ? p->AbgerechneteMenge : -1;
    }
    int aufrufe = 0;
};

TEST_F(Massen, TheBilledQuantitiesWithThePeriodListOnlyForASelectionOfPeriods) {
    auto w = neu();
    EXPECT_FALSE(rechnen(*w));
    EXPECT_DOUBLE_EQ(menge(*w, p1), 10);
    EXPECT_DOUBLE_EQ(menge(*w, p2), 1);
    // Big data mode sends the calculation to the second exchange object, whose recorded period
    // count shows what the wrapper passed.
    auto v = neu(0);
    EXPECT_FALSE(rechnen(*v, 0, 1));
    EXPECT_EQ(StatusBibliothek::periodenAnzahl, -1) << "periods 0 to 9999: no list";

    // Offsets 109 and 111 are positions 110 and 112: the period range shrinks from 0 to 9999 down
    // to 1 to 1.
    Auswahl([](QByteArray& b) {
        qToLittleEndian<qint16>(1, b.data() + 109);
        qToLittleEndian<qint16>(1, b.data() + 111);
    });
    // Makes the first object of the new wrapper a plain library again.
    aufrufe = 0;
    auto u = neu(0);
    EXPECT_FALSE(rechnen(*u, 0, 1));
    // The list holds both periods of the header, not just the selected one, and the quantity of p1
    // is still the full 10.
    EXPECT_EQ(StatusBibliothek::periodenAnzahl, 2) << "the header's list";
    EXPECT_DOUBLE_EQ(menge(*u, p1), 10);
}

TEST_F(Massen, TheLegendOfTheQuantityListBillsEveryPosition) {
    // Start and end of the position range are both set to p2, padded from 12 to the 14 characters
    // of the field, so p1 falls outside.
    Auswahl([](QByteArray& b) {
        b.replace(125, 14, QByteArray(p2).leftJustified(14));
        b.replace(139, 14, QByteArray(p2).leftJustified(14));
    });
    auto w = neu();
    EXPECT_FALSE(rechnen(*w));
    EXPECT_DOUBLE_EQ(menge(*w, p1), 0);
    EXPECT_DOUBLE_EQ(menge(*w, p2), 1);
    // The selection in record 5 stays as it is; the legend alone makes the second run bill p1
    // again.
    zk::printSettings().gLegende = Q("Leg_Ambl03Q");
    EXPECT_FALSE(rechnen(*w));
    EXPECT_DOUBLE_EQ(menge(*w, p1), 10);
}

TEST_F(Massen, ASelectionByAdditionalOfferBillsOnlyThatOffersPositions) {
    // Record 47 is marked with offer 2. The quantities below show that it belongs to p2.
    SatzAendern(47, [](GLTyp::LVPosSatz& s) { s.Feld354 = 2; });
    Auswahl([](QByteArray& b) {
        // With 3 at position 308 the two bytes at position 126 are an offer number, in the place
        // where the other selections keep the start of the position range.
        qToLittleEndian<qint16>(3, b.data() + 307);
        qToLittleEndian<qint16>(2, b.data() + 125);
    });
    auto w = neu();
    EXPECT_FALSE(rechnen(*w));
    EXPECT_DOUBLE_EQ(menge(*w, p1), 0);
    EXPECT_DOUBLE_EQ(menge(*w, p2), 1);
}

TEST_F(Massen, SurchargesAboveTheirThresholdAreTakenOver) {
    // Chain "V" of the ".PAF": name, value, kind.
    qint16 kanal = 0, n = 3;
    qint32 hoechster = 0;
    bool offen = false;
    ASSERT_TRUE(KetteOeffnen(path(Q("Bau.PAF")), 109, kanal, hoechster, offen));
    // Four entries for three lines, as slot 0 is unused; the block list has one more.
    QStringList zeilen(4);
    QList<qint32> bloecke(5, 0);
    // The first value lies below the threshold and the second above it although it is negative, so
    // the size decides and not the sign.
    const std::vector<std::tuple<const char*, double, char>> linien{
        {"Klein", 0.00005, '%'}, {"Nachlass", -0.0002, '%'}, {"Pauschale", 12.5, 'B'}};
    for (int i = 0; i < 3; ++i) {
        // A blank line of 109 bytes with the name at the front, the 8-byte value at offsets 43 to
        // 50 and the kind directly behind it at 51.
        QByteArray b(109, ' ');
        b.replace(0, int(strlen(std::get<0>(linien[i]))), std::get<0>(linien[i]));
        qToLittleEndian<double>(std::get<1>(linien[i]), b.data() + 43);
        b[51] = std::get<2>(linien[i]);
        zeilen[i + 1] = zk::FromAnsi(b);
    }
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), 109, Q("V"),
                                          QString(8, u' '), kanal, hoechster, zeilen, bloecke, n));
    BIBModul01::DB_Close(kanal, offen);
    // Writing leaves the head of the new chain in slot 1; record 8 has to point to it, or the run
    // would not find the surcharges.
    const qint32 kopf = bloecke[1];
    Satz(8, [&](QByteArray& b) {
        qToLittleEndian<qint32>(kopf, b.data() + 150);
        qToLittleEndian<double>(3.5, b.data() + 98);
    });
    auto w = neu();
    EXPECT_FALSE(rechnen(*w));
    const auto z = w->Phase()->Header->Zuschlaege;
    ASSERT_TRUE(z);
    EXPECT_DOUBLE_EQ(z->Wert, 3.5);
    ASSERT_EQ(z->Liste.Count(), 2);
    // The number is the line's place in the chain, so the two that remain are 2 and 3 and are not
    // counted anew after "Klein" has dropped out.
    EXPECT_EQ(z->Liste.GetItem(0)->Nr, 2);
    EXPECT_EQ(z->Liste.GetItem(0)->Name, Q("Nachlass"));
    EXPECT_FALSE(z->Liste.GetItem(0)->IstBetrag);
    EXPECT_EQ(z->Liste.GetItem(1)->Nr, 3);
    EXPECT_DOUBLE_EQ(z->Liste.GetItem(1)->Wert, 12.5);
    EXPECT_TRUE(z->Liste.GetItem(1)->IstBetrag);
}

TEST_F(Massen, AWarningFailsOnlyInTheMakerInternalModeWithoutAnInvoicePrint) {
    // A row without a name produces the finding; the three cases differ only in mode and invoice
    // print.
    Blaetter({{"2", "", {{"#", "kein Name", 0}}}});
    int beendet = 0;
    for (const auto& [intern, druck, fehlschlag] :
         std::vector<std::tuple<bool, qint16, bool>>{{false, 0, false}, {true, 1, false}, {true, 0, true}}) {
        SCOPED_TRACE(testing::Message() << intern << druck);
        zk::programModes().gInternModus = intern;
        auto w = neu();
        w->laufenderDruckBeenden = [&] { ++beendet; };
        EXPECT_EQ(rechnen(*w, 0, 0, druck), fehlschlag);
        // The quantity is 0 and not -1 on failure: the phase has been filled, but the check
        // stopped the run before the calculation.
        EXPECT_DOUBLE_EQ(menge(*w, p1), fehlschlag ? 0 : 10) << "no quantities after a failed check";
    }
    // Counted over all three runs, so only the failing one ends the current print.
    EXPECT_EQ(beendet, 1);
}

// The same wrapper runs twice. With the proof the position keeps kind 3 and no quantities are
// calculated; without it the phase is filled anew and the kind is 0, so nothing of the first run
// may carry over.
TEST_F(Massen, ThePercentageProofKeepsTheVariantsAndCalculatesNothing) {
    const auto art = [](const AbfWrapperCls& w) {
        const auto e = w.Phase()->PositionsListe.Item(Q("010101010104"));
        return e ? e->Variantenart : -1;
    };
    auto w = neu();
    EXPECT_FALSE(rechnen(*w, 1));
    EXPECT_DOUBLE_EQ(menge(*w, p1), 0);
    EXPECT_EQ(art(*w), 3) << "the contingency position keeps its kind";
    EXPECT_FALSE(rechnen(*w));
    EXPECT_EQ(art(*w), 0) << "the quantity calculation fills it as a normal position";
}

TEST_F(Massen, TheSecondExchangeObjectCalculatesOrSaysWhyNot) {
    auto w = neu(0);
    EXPECT_FALSE(rechnen(*w, 0, 1));
    EXPECT_TRUE(StatusBibliothek::aufgerufen);
    EXPECT_DOUBLE_EQ(menge(*w, p1), 10);
    // Each refusing status has its own message text; 9 stands for a status without one, where the
    // message names the number.
    for (const auto& [status, text] : std::vector<std::pair<qint32, const char*>>{
             {1, "bereits aktiv"}, {3, "WCF"}, {4, "Serialisieren"}, {9, "rp = 9"}}) {
        // Every wrapper in the loop needs its plain main object first, so the count starts over
        // each time.
        aufrufe = 0;
        auto v = neu(status);
        ui().expectMessage(Q(text));
        EXPECT_TRUE(rechnen(*v, 0, 1));
        EXPECT_EQ(ui().shownMessages().back().title, Q("Fehler beim Rechnen der Massen"));
        // 0 instead of -1 shows that the filled phase is still there after the refusal.
        EXPECT_DOUBLE_EQ(menge(*v, p1), 0) << "the phase as before the calculation";
    }
}

TEST_F(Massen, APhaseThatCannotBeFilledIsAFailedRun) {
    auto w = neu();
    // No failure is set up in the library, so the failed run can only come from the files moved
    // away below.
    naechsterFehler = MemoryExchangeLibrary::Fehlerstelle::Keine;
    QFile::remove(path(Q("Bau.XPLV")));
    ASSERT_TRUE(QFile::rename(path(Q("Bau.PLV")), path(Q("Weg.PLV"))));
    // The header is opened under its new name, so the wrapper gets a valid channel while the
    // project's own path leads nowhere.
    QString plv = path(Q("Weg.PLV"));
    qint16 lvKan = 0, pafKan = 0, mengenBasis = 0, preisGleitung = 0, prozent = 0, big = 0, druck = 0;
    qint32 letzter = 0, pafInd = 0, zeilenArt = 0, umfang = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(plv, 102, lvKan, letzter, offen));
    EXPECT_TRUE(w->ARMassenRechen(mengenBasis, lvKan, pafKan, pafInd, zeilenArt, preisGleitung, umfang,
                                  prozent, big, druck));
    // After the failed filling no half-made phase may be left for a caller to use.
    EXPECT_FALSE(w->Phase());
    BIBModul01::DB_Close(lvKan, offen);
}

}  // namespace AbfWrapperMassenTest

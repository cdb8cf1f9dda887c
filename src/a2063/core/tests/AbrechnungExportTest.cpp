// The billing export: the carrier read back holds the sheets and periods,
// an invoice of kind 2 writes nothing, a failed fill writes nothing and
// says why, and the second exchange object's statuses (0 writes, any other
// is a failure without presentation).
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/tests/AbrechnungFixture.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"

namespace AbrechnungExportTest {

using namespace zk::a2063;
using zk::Txt;

QString Q(const char* t) { return QString::fromUtf8(t); }

// A second exchange object that answers the billing export with a status.
class StatusBibliothek : public XmlExchangeLibrary {
public:
    explicit StatusBibliothek(qint32 status) : status_(status) {}
    // Status 0 passes on to the real export and produces a file. Any other status returns before
    // the base class is reached, so nothing is written, and the tests can take a missing file as
    // the sign of failure.
    AbfComExErgebnis ARExport(const AbfComPhase& phase, const QString& datei) override {
        if (status_ == 0) return XmlExchangeLibrary::ARExport(phase, datei);
        AbfComExErgebnis e;
        e.Status = status_;
        return e;
    }

private:
    qint32 status_;
};

// Fixture with two periods and two sheets, the first of which has a note line without a position.
// The engine gets its exchange objects from a counting factory, through which a test decides how
// the second object behaves.
class AbrechnungExport : public AbrechnungFixture {
protected:
    void SetUp() override {
        AbrechnungFixture::SetUp();
        Periode("001", "202301");
        Periode("002", "202302");
        Blaetter({{"1", "Keller", {{"010101010101", "2*3", 6, "C1", 1}, {"", "'Notiz'"}}, 1},
                  {"2", "Erdgeschoß", {{"010101010102", "4", 4, "C1", 2}}, 1}});
        engine = std::make_unique<ABFComCls>([this](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
            // The first request gets the file library whatever exStatus says; later ones get the
            // status object unless exStatus is negative. The lambda reads the member at the time
            // of the request, so a test can change the status between exports of the same engine.
            if (aufrufe++ == 0 || exStatus < 0) return std::make_unique<XmlExchangeLibrary>();
            return std::make_unique<StatusBibliothek>(exStatus);
        });
    }
    ARExportArgs args() const {
        ARExportArgs a;
        a.strONLVFile = path(Q("Bau.onre"));
        a.LvArt = 3;
        a.auswahl = alles();
        return a;
    }
    // Reads the carrier with a library of its own, so nothing held by the engine can influence the
    // result. A missing result set counts as a failure, just like a reported error.
    bool gelesen(AbfComPhase& p) const {
        XmlExchangeLibrary lib;
        std::shared_ptr<AbfComValidationResults> r;
        return lib.OnreLoad(p, path(Q("Bau.onre")), r).ok() && r && !r->hatFehler();
    }
    int aufrufe = 0;
    qint32 exStatus = -1;  // below 0: the file library
};

TEST_F(AbrechnungExport, TheCarrierReadBackHoldsTheBillingData) {
    // Runs the export once through the first object and once through the second with status 0;
    // both must yield the same contents.
    for (const bool ex : {false, true}) {
        SCOPED_TRACE(ex);
        // Without this the second pass could read the carrier left by the first.
        QFile::remove(path(Q("Bau.onre")));
        exStatus = ex ? 0 : -1;
        ui().expectMessage(Q("Bau.onre"));
        auto a = args();
        a.UseBigDataVersion = ex;
        ASSERT_TRUE(engine->ARExport(a));
        EXPECT_EQ(a.auswahl.BisLZ, 9999) << "the defaults reach the caller";
        EXPECT_FALSE(engine->AbfComPhase_XPLV);
        AbfComPhase p;
        ASSERT_TRUE(gelesen(p));
        ASSERT_TRUE(p.Header);
        EXPECT_EQ(p.Header->LZListe.Count(), 2);
        EXPECT_EQ(p.Header->ReKennzahl, 1);
        ASSERT_EQ(p.Aufmassblaetter.Count(), 2);
        const auto b = p.Aufmassblaetter.GetItem(0);
        EXPECT_EQ(b->Nummer, Q("1"));
        EXPECT_EQ(b->Bezeichnung, Q("Keller"));
        ASSERT_EQ(b->Zeilen.Count(), 2);
        // The line's period 1 comes back as the three-digit number "001" of its entry.
        EXPECT_EQ(b->Zeilen.GetItem(0)->PosNr, Q("010101010101"));
        EXPECT_EQ(b->Zeilen.GetItem(0)->LZ, Q("001"));
        EXPECT_EQ(b->Zeilen.GetItem(0)->Inhalt->FreieFormel, Q("2*3"));
        EXPECT_EQ(b->Zeilen.GetItem(1)->PosNr, Q("010101010101")) << "the note borrows the position";
        EXPECT_EQ(p.Aufmassblaetter.GetItem(1)->Zeilen.GetItem(0)->LZ, Q("002"));
    }
}

TEST_F(AbrechnungExport, AFinalInvoiceIsNotExported) {
    XmlExchangeLibrary lib;
    AbfComPhase x = Phase();
    x.Header->ReKennzahl = 2;
    // Puts a phase with invoice kind 2 where the engine looks for the project's exchange file. The
    // file is opened exclusively, so it has to be closed before the export starts.
    ASSERT_TRUE(lib.XPlvOpen(path(Q("Bau.XPLV")), kXPlvSchreiben, kXPlvExklusiv).ok());
    ASSERT_TRUE(lib.XPlvSave(x).ok());
    ASSERT_TRUE(lib.XPlvClose().ok());
    ui().expectMessage(Txt(50630));
    auto a = args();
    EXPECT_FALSE(engine->ARExport(a));
    EXPECT_FALSE(QFile::exists(a.strONLVFile));
    // The early refusal must not leave the progress display on screen.
    EXPECT_FALSE(engine->AbfComObj_->Progress().sichtbar());
}

TEST_F(AbrechnungExport, AFailedFillWritesNothingAndSaysWhy) {
    // One line more than the 600 a sheet may have. The lines are plain notes, so no position or
    // period can be the cause of the failure.
    Blaetter({{"3", "", std::vector<Linie>(601, Linie{"", "'x'"})}});
    ui().expectMessage(Q("Bau.onre"));
    auto a = args();
    EXPECT_FALSE(engine->ARExport(a));
    EXPECT_FALSE(QFile::exists(a.strONLVFile));
    // The failure is reported once: the general sentence with the file name comes first, the
    // reason from the fill follows in the same message.
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    const auto& m = ui().shownMessages().front();
    EXPECT_TRUE(m.text.startsWith(zk::AppHelper::FillPlaceholders(Txt(46670), {a.strONLVFile})));
    EXPECT_TRUE(m.text.contains(Q("mehr als 600"))) << m.text.toStdString();
}

TEST_F(AbrechnungExport, AnyStatusOfTheSecondObjectOtherThan0Fails) {
    for (const qint32 status : {1, 2, 3, 7}) {
        SCOPED_TRACE(status);
        exStatus = status;
        ui().expectMessage(Q("Bau.onre"));
        auto a = args();
        // The status object is reached only by this route; with the flag off, the first object
        // would do the export.
        a.UseBigDataVersion = true;
        EXPECT_FALSE(engine->ARExport(a));
        EXPECT_FALSE(QFile::exists(a.strONLVFile));
        EXPECT_FALSE(engine->AbfComExObj) << "released after its one call";
    }
    // The last pass used status 7, which is shown by its number; the first used status 1, which
    // has wording of its own.
    EXPECT_TRUE(ui().shownMessages().back().text.contains(Q("rp = 7")));
    EXPECT_TRUE(ui().shownMessages().front().text.contains(Q("bereits aktiv")));
}

}  // namespace AbrechnungExportTest

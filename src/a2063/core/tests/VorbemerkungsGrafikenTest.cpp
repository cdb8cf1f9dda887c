// The pictures the header's standing preliminary remarks link to: attached
// from the document folder when the export takes graphics, only traced when
// a file or a graphic is missing, none without links or graphics.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/core/LVFillGrafiken.h"
#include "a2063/core/tests/LVExportFixture.h"
#include "base/core/Paths.h"

namespace VorbemerkungsGrafikenTest {

using namespace zk::a2063;

// Checks how picture bytes get from the document folder into a header's graphics, first by calling
// VorbemerkungsGrafikenAnhaengen directly and then through a whole FillPhaseFromLV. Both tests
// build the header with Kopf and the picture file with BildAblegen. The graphics start without
// data, so bytes found in Daten afterwards were put there by the call under test.
QString Q(const char* t) { return QString::fromUtf8(t); }

class VorbemerkungsGrafiken : public LVExportFixture {
protected:
    // A header with graphics G1 (its file in the document folder) and G2
    // (no file), its remarks linking `links`.
    static AbfComHeader Kopf(std::initializer_list<const char*> links) {
        AbfComHeader kopf;
        for (const char* id : {"G1", "G2"}) {
            auto g = kopf.Grafiken.Add();
            g->Id = Q(id);
            g->Ordner = Q("Bilder");
        }
        kopf.LbStaendigeVorbemerkungen = std::make_shared<AbfComVorbemerkung>();
        kopf.LbStaendigeVorbemerkungen->TextDaten = std::make_shared<AbfComTextDaten>();
        // Links are added independently of the graphics above, so a test can link an id that has
        // no graphic, or leave a graphic unlinked.
        for (const char* id : links) kopf.LbStaendigeVorbemerkungen->TextDaten->GrafikLinks.Add()->Id = Q(id);
        return kopf;
    }
    void BildAblegen() {
        const QString doku = BIBModul01::DokuOrdnerName();
        ASSERT_TRUE(QDir().mkpath(doku + Q("/Bilder")));
        // The file name is the graphic's Id without an extension, below the folder named in
        // Ordner: "/Bilder/G1". The QFile closes when the helper returns, so the bytes are written
        // out before a test reads them.
        QFile bild(doku + Q("/Bilder/G1"));
        ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
        bild.write("PNGDATEN");
    }
};

TEST_F(VorbemerkungsGrafiken, LinkedPicturesAreAttachedAndMissingOnesPassedOver) {
    BildAblegen();
    // G2 has a graphic but no file, G9 a link but no graphic; neither may keep G1 from being
    // filled.
    AbfComHeader kopf = Kopf({"G1", "G2", "G9"});
    VorbemerkungsGrafikenAnhaengen(kopf, BIBModul01::DokuOrdnerName());
    EXPECT_EQ(kopf.Grafiken.GetItem(0)->Daten, QByteArray("PNGDATEN"));
    EXPECT_EQ(kopf.Grafiken.GetItem(0)->Dateiname, Q("G1"));
    EXPECT_TRUE(kopf.Grafiken.GetItem(1)->Daten.isEmpty());

    // The picture file still exists here, so only the absent link can explain the empty data.
    AbfComHeader ohneLinks = Kopf({});
    VorbemerkungsGrafikenAnhaengen(ohneLinks, BIBModul01::DokuOrdnerName());
    EXPECT_TRUE(ohneLinks.Grafiken.GetItem(0)->Daten.isEmpty());

    AbfComHeader ohneBeschreibung = Kopf({"G1"});
    // Dropping the text data also drops its links, and the call must cope with the null pointer.
    ohneBeschreibung.LbStaendigeVorbemerkungen->TextDaten.reset();
    VorbemerkungsGrafikenAnhaengen(ohneBeschreibung, BIBModul01::DokuOrdnerName());
    EXPECT_TRUE(ohneBeschreibung.Grafiken.GetItem(0)->Daten.isEmpty());

    AbfComHeader ohneVorbemerkungen;
    VorbemerkungsGrafikenAnhaengen(ohneVorbemerkungen, BIBModul01::DokuOrdnerName());
    EXPECT_EQ(ohneVorbemerkungen.Grafiken.Count(), 0);
}

TEST_F(VorbemerkungsGrafiken, TheFillAttachesThemOnlyWhenTheExportTakesGraphics) {
    LVAnlegen(standardLV());
    BildAblegen();
    AbfComPhase xplv;
    xplv.Header = std::make_shared<AbfComHeader>(Kopf({"G1"}));
    XPlvAblegen(xplv);
    auto a = args();
    const auto ohne = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(ohne);
    EXPECT_TRUE(ohne->Header->Grafiken.GetItem(0)->Daten.isEmpty());
    // Both fills use the same stored header and picture file; this flag is the only difference
    // between them.
    a.bExportGrafiken = true;
    const auto mit = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(mit);
    EXPECT_EQ(mit->Header->Grafiken.GetItem(0)->Daten, QByteArray("PNGDATEN"));
}

}  // namespace VorbemerkungsGrafikenTest

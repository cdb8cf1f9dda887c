// The report of an additional offer on the display list: the heading, the
// five columns of each position that belongs to the offer (by quantity or
// price with the component flag, by offer number without it), groups never
// listed, and the answer of the question.
#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"

namespace ZusatzangebotBerichtTest {

using namespace zk::a2063;

// Takes the place of the viewer: each document is copied into gezeigt and reported as shown, so
// the tests can read the display list afterwards without a window.
class Ausgabe : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(d);
        return true;
    }
    std::vector<zk::print::PrintDocument> gezeigt;
};

class ZusatzangebotBericht : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        // The factory runs when the engine prints, and notes the origin before it gives the print
        // engine away; x() needs that value to turn absolute anchors into distances.
        engine.berichtDruck = [this] {
            auto pp = std::make_unique<zk::print::PrintEngine>();
            originX = pp->OriginX();
            return pp;
        };
        position("01", 2, 0, 0, 0);  // a group: never listed
        // The three positions separate the two selection rules. 0101 has quantity 2, price 10 and
        // offer 1, so it passes both; 0102 has only offer 1; 0103 has price 4 but belongs to offer
        // 2. For offer 1 the flag therefore gives 0101 and 0103, and without it 0101 and 0102.
        position("0101", 5, 2, 10, 0, 1);
        position("0102", 5, 0, 0, 0, 1);
        position("0103", 5, 0, 4, 0, 2);
    }
    void position(const char* nr, qint32 art, double menge, double a1, double a2, qint32 za = 0) {
        auto p = phase.PositionsListe.Add();
        p->PosNr = QString::fromLatin1(nr);
        p->Art = art;
        p->Menge = menge;
        p->Zusatzangebot = za;
        p->Einheit = QStringLiteral("m2");
        p->TextDaten = std::make_shared<AbfComTextDaten>();
        p->TextDaten->Kurztext = QStringLiteral("Kurz ") + p->PosNr;
        p->PositionsPreis = std::make_shared<AbfComPositionPreis>();
        p->PositionsPreis->Anteil1 = a1;
        p->PositionsPreis->Anteil2 = a2;
    }
    // The numbers listed, and the x of each text of the line of `nr`.
    QStringList nummern() {
        // Position numbers are recognised by their form, "01" in front and four characters in all,
        // so "Kurz 0101" is not taken for one. The order is that of the display list.
        QStringList l;
        for (const auto& d : ausgabe->gezeigt)
            for (const auto& s : d.pages)
                for (const auto& i : s.items)
                    if (i.kind == zk::print::ItemKind::Text && i.text.startsWith(QStringLiteral("01")) &&
                        i.text.size() == 4)
                        l << i.text;
        return l;
    }
    // The first text that matches exactly decides. A text that is not found gives -1, which is why
    // the tests use a comparison with 0 as a check for presence.
    double x(const QString& t) {
        for (const auto& d : ausgabe->gezeigt)
            for (const auto& s : d.pages)
                for (const auto& i : s.items)
                    if (i.kind == zk::print::ItemKind::Text && i.text == t) return i.anchorX - originX;
        return -1;
    }

    zk::print::PrintOutputSlot::Scope<Ausgabe> ausgabe;
    ABFComCls engine{[](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    }};
    AbfComPhase phase;
    double originX = 0;
};

TEST_F(ZusatzangebotBericht, WithTheComponentFlagQuantityOrPriceDecides) {
    ui().expectMessage(zk::Txt(48995), zk::MsgAnswer::vbYes);
    EXPECT_TRUE(engine.ZusatzangebotBestaetigen(phase, 1, 1));
    // The answer Yes is expected to turn the phase into kind 10, besides the true result.
    EXPECT_EQ(phase.PhasenArt, 10);
    EXPECT_EQ(nummern(), (QStringList{QStringLiteral("0101"), QStringLiteral("0103")}));
    // Stops the test here if the number was not printed, as the column distances below would
    // otherwise be measured from -1.
    ASSERT_GE(x(QStringLiteral("0101")), 0);
    const double links = x(QStringLiteral("0101"));
    EXPECT_NEAR(x(QStringLiteral("Kurz 0101")) - links, 330, 0.5);  // tenths of a millimetre
    EXPECT_NEAR(x(QStringLiteral("m2")) - links, 600, 0.5);
    EXPECT_GE(x(zk::Txt(10220)), 0);
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_EQ(ui().shownMessages()[0].title, zk::Txt(12565));
}

TEST_F(ZusatzangebotBericht, WithoutTheFlagTheOfferNumberDecidesAndNoDropsThePhase) {
    ui().expectMessage(zk::Txt(48995), zk::MsgAnswer::vbNo);
    EXPECT_FALSE(engine.ZusatzangebotBestaetigen(phase, 1, 0));
    // 0102 is listed although its quantity and price are 0, and 0103 drops out despite its price,
    // because its offer number is 2.
    EXPECT_EQ(nummern(), (QStringList{QStringLiteral("0101"), QStringLiteral("0102")}));
}

}  // namespace ZusatzangebotBerichtTest

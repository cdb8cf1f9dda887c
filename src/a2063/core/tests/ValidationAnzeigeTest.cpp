// The validation findings on screen: the counts, the window through the
// registry and the scripted runner, the closing message with its summary
// byte for byte, and the result the exporters act on.
#include <gtest/gtest.h>

#include <QObject>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ValidationAnzeige.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace ValidationAnzeigeTest {

using namespace zk::a2063;

// What the window was given.
struct Gezeigt {
    // Shared pointers keep phase and results alive for the checks after the window itself is gone.
    std::shared_ptr<AbfComPhase> phase;
    std::shared_ptr<AbfComValidationResults> ergebnisse;
};

// Takes the place of the real window: a QObject for the registry and a ValidationAnzeige for the
// engine. It just keeps what it is given.
class Fenster : public QObject, public ValidationAnzeige {
public:
    void SetPhase(std::shared_ptr<AbfComPhase> p) override { phase = std::move(p); }
    void SetValidationResults(std::shared_ptr<AbfComValidationResults> e) override {
        ergebnisse = std::move(e);
    }
    std::shared_ptr<AbfComPhase> phase;
    std::shared_ptr<AbfComValidationResults> ergebnisse;
};

class ValidationAnzeigen : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        // The project path fills the first placeholder of the closing messages, and the currency
        // below appears behind each amount of the summary.
        zk::currentProject().gProjekt = QStringLiteral("/projekte/Bau");
        zk::currentProject().gLVKopf.waehrung = QStringLiteral("EUR");
        registry->add(kValidationFrm, [] { return std::make_unique<Fenster>(); });
    }
    // The window is expected once; what it was given lands in `gezeigt`.
    void fensterErwartet() {
        // The handler runs at the moment the window would be shown, so it sees what the engine had
        // set by then. The cast to a reference throws if another kind of window is opened under
        // this name.
        ui().expectWindow(kValidationFrm, [this](QObject& w) {
            auto& f = dynamic_cast<Fenster&>(w);
            gezeigt.push_back({f.phase, f.ergebnisse});
            return 1;
        });
    }
    // Builds findings in two separate lists, the internal ones and those of the schema check.
    // Severity 0 is an error and 1 a warning; other values are not counted. The subject matters
    // for internal findings alone.
    std::shared_ptr<AbfComValidationResults> ergebnisse(
        std::initializer_list<std::pair<qint32, const char*>> intern,
        std::initializer_list<qint32> xsd = {}) {
        auto r = std::make_shared<AbfComValidationResults>();
        for (const auto& [schwere, bezug] : intern)
            r->add(r->Meldungen, schwere, QStringLiteral("Meldung"), QString::fromUtf8(bezug));
        for (qint32 schwere : xsd) r->add(r->XsdMeldungen, schwere, QStringLiteral("Schema"));
        return r;
    }
    std::shared_ptr<AbfComPhase> phase(qint32 art) {
        auto p = std::make_shared<AbfComPhase>();
        p->PhasenArt = art;
        p->Header = std::make_shared<AbfComHeader>();
        p->Header->PriceInfo = std::make_shared<AbfComPriceInfo>();
        // The tax has no field of its own here; the 200,00 in the summary is the difference 1200 -
        // 1000.
        p->Header->PriceInfo->Gesamtpreis = 1000;
        p->Header->PriceInfo->Angebotspreis = 1200;
        return p;
    }
    // The two line breaks belong to the message even when no summary follows, so expected texts
    // without one still end with them.
    QString meldung(int text) const {
        return zk::AppHelper::FillPlaceholders(zk::Txt(text), {QStringLiteral("/projekte/Bau"), kDatei}) +
               QStringLiteral("\n\n");
    }

    const QString kDatei = QStringLiteral("/projekte/Bau.onlv");
    // Compared character for character, tabs included: a point between thousands, a comma before
    // the decimals, and no line break at the end.
    const QString kSumme = QStringLiteral(
        "Informationen zum Datenträger:\nGesamtpreis: \t1.000,00 EUR\nUST: \t\t200,00 EUR\n"
        "Angebotspreis: \t1.200,00 EUR");
    zk::DialogRegistryScope registry;
    std::vector<Gezeigt> gezeigt;
    // The library in memory keeps these tests free of exchange files.
    ABFComCls engine{[](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    }};
};

TEST_F(ValidationAnzeigen, OnlyWarningsShowTheWindowThenTheWarningMessageWithTheSummary) {
    // One warning from each list, so both kinds lead to the window and neither stops the export.
    const auto r = ergebnisse({{1, "Menge"}}, {1});
    const auto p = phase(3);
    fensterErwartet();
    ui().expectMessage(meldung(47115) + kSumme);
    bool zeigen = true;
    // True tells the exporter that it may go on, which warnings allow.
    EXPECT_TRUE(engine.StartPresentValidationResults(nullptr, r, p, kDatei, zeigen));
    ASSERT_EQ(gezeigt.size(), 1u);
    // The window gets the very objects passed in, not copies of them.
    EXPECT_EQ(gezeigt[0].phase, p);
    EXPECT_EQ(gezeigt[0].ergebnisse, r);
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_EQ(ui().shownMessages()[0].text, meldung(47115) + kSumme);
    EXPECT_EQ(ui().shownMessages()[0].title, zk::Txt(14270));
    EXPECT_EQ(ui().shownMessages()[0].style, zk::MsgStyle::vbInformation);
}

TEST_F(ValidationAnzeigen, AnInternalErrorAboutAVariableIsShownAsAWarningAndLetsTheCarrierPass) {
    fensterErwartet();
    ui().expectMessage(meldung(47115));
    bool zeigen = true;
    // The internal error with the subject "Variable" is counted as a warning: the result is true
    // and the warning message appears.
    EXPECT_TRUE(engine.StartPresentValidationResults(nullptr, ergebnisse({{0, "Variable"}}), phase(4), kDatei,
                                                     zeigen));
    EXPECT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(ui().shownMessages().at(0).text, meldung(47115));  // kind 4: no summary
    // Another subject, or the name in another case, is an error.
    fensterErwartet();
    // The comparison is exact, so "variable" stays an error: the result is false and no further
    // message is expected. A missing phase does no harm here.
    EXPECT_FALSE(engine.StartPresentValidationResults(nullptr, ergebnisse({{0, "variable"}}), nullptr, kDatei,
                                                      zeigen));
}

TEST_F(ValidationAnzeigen, ErrorsShowTheWindowAndNoMessage) {
    fensterErwartet();
    bool zeigen = true;
    // A single schema error outweighs the internal warning: the findings are shown, but the
    // closing message is left out because the export does not pass.
    EXPECT_FALSE(
        engine.StartPresentValidationResults(nullptr, ergebnisse({{1, "A"}}, {0}), phase(3), kDatei, zeigen));
    EXPECT_EQ(gezeigt.size(), 1u);
    EXPECT_TRUE(ui().shownMessages().empty());
}

TEST_F(ValidationAnzeigen, WithoutFindingsTheSuccessMessageOnlyWhenAskedFor) {
    // With the flag off a clean result is still true, but nothing is reported.
    bool zeigen = false;
    EXPECT_TRUE(engine.StartPresentValidationResults(nullptr, ergebnisse({}), phase(3), kDatei, zeigen));
    EXPECT_TRUE(engine.StartPresentValidationResults(nullptr, nullptr, phase(3), kDatei, zeigen));
    EXPECT_TRUE(ui().shownMessages().empty());
    zeigen = true;
    ui().expectMessage(meldung(46610) + kSumme);
    EXPECT_TRUE(engine.StartPresentValidationResults(nullptr, ergebnisse({}), phase(3), kDatei, zeigen));
    // No results at all: no message either.
    EXPECT_TRUE(engine.StartPresentValidationResults(nullptr, nullptr, phase(3), kDatei, zeigen));
    // Entries of another severity count nowhere: no window, the success message.
    ui().expectMessage(meldung(46610));
    // The flag is still on from above. Kind 10 has no summary, so the success text stands alone.
    EXPECT_TRUE(
        engine.StartPresentValidationResults(nullptr, ergebnisse({{2, "A"}}), phase(10), kDatei, zeigen));
    EXPECT_TRUE(gezeigt.empty());
}

TEST_F(ValidationAnzeigen, TheSummaryNeedsPriceInformationAndAnOfferKind) {
    EXPECT_EQ(ABFComCls::ValidationZusammenfassung(phase(3).get()), kSumme);
    // Together with 3 these are the kinds with a summary; the next loop checks neighbours that
    // give an empty text.
    for (qint32 art : {5, 9})
        EXPECT_EQ(ABFComCls::ValidationZusammenfassung(phase(art).get()), kSumme) << art;
    for (qint32 art : {0, 1, 2, 4, 10})
        EXPECT_EQ(ABFComCls::ValidationZusammenfassung(phase(art).get()), QString()) << art;
    auto ohnePreise = phase(3);
    // Taken away from the inside out: first the prices, then the header, then the phase. Each
    // missing level must give an empty text instead of being followed.
    ohnePreise->Header->PriceInfo.reset();
    EXPECT_EQ(ABFComCls::ValidationZusammenfassung(ohnePreise.get()), QString());
    ohnePreise->Header.reset();
    EXPECT_EQ(ABFComCls::ValidationZusammenfassung(ohnePreise.get()), QString());
    EXPECT_EQ(ABFComCls::ValidationZusammenfassung(nullptr), QString());
}

TEST_F(ValidationAnzeigen, TheCountersAddUpOverCallsAndWithoutAWindowNothingIsShown) {
    // Internal: "A" is an error, "B" and "Variable" are warnings, "C" is not counted, so 1 and 2.
    // Schema: two errors and one warning, the 2 again left out, so 2 and 1.
    const auto r = ergebnisse({{0, "A"}, {1, "B"}, {0, "Variable"}, {2, "C"}}, {0, 0, 1, 2});
    // The engine adds to these counters and does not reset them, so a caller has to start them at
    // 0.
    qint32 intF = 0, intW = 0, extF = 0, extW = 0;
    fensterErwartet();
    engine.PresentValidationResults(r, nullptr, 1, intF, intW, extF, extW);
    EXPECT_EQ((std::vector<qint32>{intF, intW, extF, extW}), (std::vector<qint32>{1, 2, 2, 1}));
    // Without a registered window the findings are still counted, and the second call doubles the
    // four numbers. The count of windows shown stays at 1.
    registry->remove(kValidationFrm);
    engine.PresentValidationResults(r, nullptr, 1, intF, intW, extF, extW);
    EXPECT_EQ((std::vector<qint32>{intF, intW, extF, extW}), (std::vector<qint32>{2, 4, 4, 2}));
    EXPECT_EQ(gezeigt.size(), 1u);
}

}  // namespace ValidationAnzeigeTest

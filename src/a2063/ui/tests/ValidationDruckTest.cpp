// The validation printout on the display list: the carrier block, the two
// sections with their entries, labels and values, fonts and rules, the
// shortened long texts, the location numbers, the gap marker, and the error
// count that stands whatever becomes of the printout. (Here for the
// application object the print engine's fonts need.)
#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ValidationLogik.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"

namespace ValidationDruckTest {

using namespace zk::a2063;
using zk::print::ItemKind;

// Prints validation results through PrintValidationResults and examines the finished pages instead
// of paper. The engine gets its print component from the validationDruck step, which the fixture
// replaces so that it can count the components, make the start fail and note the page origin. The
// documents arrive in this output, and the helpers of the fixture search them for lines, single
// texts, positions and rules. Each test builds its own findings, because printing can change them.
class Ausgabe : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(d);
        return true;
    }
    std::vector<zk::print::PrintDocument> gezeigt;
};

// Printed lines consist of this label, a blank and the value, which is how the expected lines
// below are put together.
QString Label(int text) { return zk::Txt(text) + QLatin1Char(':'); }

class ValidationDruck : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        // The step runs when the engine prints, not here, so a test can still set startScheitert
        // after SetUp. Quitting the new component before it is handed over makes it one whose
        // document does not start.
        engine.validationDruck = [this] {
            ++komponenten;
            auto pp = std::make_unique<zk::print::PrintEngine>();
            if (startScheitert) pp->Quit();
            originX = pp->OriginX();
            return pp;
        };
    }
    // Kind 3 has a name in the table of LV kinds; a test passes 11 to get one that has none.
    std::shared_ptr<AbfComPhase> phase(qint32 art = 3) {
        auto p = std::make_shared<AbfComPhase>();
        p->PhasenArt = art;
        p->Datentraeger = std::make_shared<AbfComDatentraeger>();
        p->Datentraeger->Dateiname = QStringLiteral("Bau.onlv");
        p->Datentraeger->Datum = QDate(2024, 3, 5);
        p->Datentraeger->Programm = QStringLiteral("Kalk");
        p->Datentraeger->Programmversion = QStringLiteral("7.1");
        return p;
    }
    QStringList zeilen() {
        QStringList z;
        for (const auto& d : ausgabe->gezeigt)
            for (const auto& s : d.pages) z += s.textLines();
        return z;
    }
    std::vector<zk::print::PrintItem> items(ItemKind kind) {
        std::vector<zk::print::PrintItem> alle;
        for (const auto& d : ausgabe->gezeigt)
            for (const auto& s : d.pages)
                for (const auto& i : s.items)
                    if (i.kind == kind) alle.push_back(i);
        return alle;
    }
    // The rules the printout drew: the page template draws two on each page.
    size_t regeln() {
        size_t seiten = 0;
        for (const auto& d : ausgabe->gezeigt) seiten += d.pages.size();
        // Takes the template's two lines per page off the total; without a document both numbers
        // are 0.
        return items(ItemKind::Line).size() - 2 * seiten;
    }
    // Looks for an item with exactly this text and returns the first. The pointer leads into the
    // stored documents, so it is good only until another one is printed.
    const zk::print::PrintItem* text(const QString& t) {
        for (const auto& d : ausgabe->gezeigt)
            for (const auto& s : d.pages)
                for (const auto& i : s.items)
                    if (i.kind == ItemKind::Text && i.text == t) return &i;
        return nullptr;
    }
    // Measured from the page origin, so a label at the left edge gives 0; -1 means that the text
    // was not found.
    double x(const QString& t) {
        const zk::print::PrintItem* i = text(t);
        return i ? i->anchorX - originX : -1;
    }

    zk::print::PrintOutputSlot::Scope<Ausgabe> ausgabe;
    ABFComCls engine{[](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    }};
    int komponenten = 0;
    bool startScheitert = false;
    double originX = 0;
};

TEST_F(ValidationDruck, CarrierBlockSectionsEntriesAndTheirPlaces) {
    auto r = std::make_shared<AbfComValidationResults>();
    r->add(r->Meldungen, 0, QStringLiteral("Menge fehlt"), QStringLiteral("Menge"),
           QStringLiteral("[1][02][015A]"), QStringLiteral("leer"));
    // A warning loses the marker in front of its detail, so "Lücke 3" is printed; the error added
    // next keeps the same marker.
    r->add(r->Meldungen, 1, QStringLiteral("Lücke offen"), QString(), QStringLiteral("Ö-Norm Formel"),
           QStringLiteral("#?EmptyLuecke?#Lücke 3"));
    r->add(r->Meldungen, 0, QStringLiteral("Variable unbekannt"), QStringLiteral("Variable"),
           QStringLiteral("x.svb.y"), QStringLiteral("#?EmptyLuecke?#bleibt"));
    r->add(r->XsdMeldungen, 0, QStringLiteral("Element fehlt"), QString(), QString(),
           QStringLiteral("Zeile 3"));
    r->add(r->XsdMeldungen, 1, QStringLiteral("Element unbekannt"));
    ui().expectMessage(zk::Txt(46860));
    // Severity 0 counts, in both lists: two errors from Meldungen and one from XsdMeldungen make
    // 3. The call also removes the marker in `r` itself, which is checked at the end.
    EXPECT_EQ(engine.PrintValidationResults(r, phase().get(), 0), 3);  // the variable error counts too
    ASSERT_EQ(ausgabe->gezeigt.size(), 1u);
    EXPECT_EQ(ausgabe->gezeigt[0].title, zk::Txt(89251));
    const QStringList z = zeilen();
    // The entries are numbered through both sections: 1 to 3 are the internal findings, and the
    // second section goes on with 4 and 5.
    for (const QString& erwartet :
         {zk::Txt(9815), Label(8425) + QStringLiteral(" Bau.onlv"),
          Label(1205) + QStringLiteral(" Dienstag, 05.03.2024"), Label(9825) + QStringLiteral(" Kalk, 7.1"),
          Label(390) + u' ' + zk::Txt(9860), zk::Txt(89252), Label(470) + QStringLiteral(" 1 (Fehler)"),
          Label(7370) + QStringLiteral(" Menge"), Label(9890) + QStringLiteral(" leer"),
          Label(9895) + QStringLiteral(" Menge fehlt"), Label(470) + QStringLiteral(" 2 (Warnung)"),
          Label(9890) + QStringLiteral(" Lücke 3"), Label(89253) + QStringLiteral(" Ö-Norm Formel"),
          Label(9890) + QStringLiteral(" #?EmptyLuecke?#bleibt"), Label(7375) + QStringLiteral(" SVB"),
          zk::Txt(9905), Label(470) + QStringLiteral(" 4 (Fehler)"), Label(9915) + QStringLiteral(" Zeile 3"),
          Label(470) + QStringLiteral(" 5 (Warnung)")})
        EXPECT_TRUE(z.contains(erwartet)) << erwartet.toStdString();
    EXPECT_EQ(x(Label(7370)), 0);
    // The text must match as a whole, so this finds the subject and not the message "Menge fehlt";
    // values stand 350 to the right of their labels.
    EXPECT_EQ(x(QStringLiteral("Menge")), 350);
    EXPECT_EQ(x(QStringLiteral("1.02.015A")), 350);
    EXPECT_TRUE(z.contains(Label(7375) + QStringLiteral(" 1.02.015A")) ||
                z.filter(QStringLiteral("1.02.015A")).size() == 1);
    // Fonts: the section heads bold at 10 pt, the subject in Courier New.
    ASSERT_TRUE(text(zk::Txt(89252)));
    EXPECT_TRUE(text(zk::Txt(89252))->font.bold);
    EXPECT_EQ(text(zk::Txt(89252))->font.size, 10);
    EXPECT_EQ(text(QStringLiteral("Menge"))->font.requested, QStringLiteral("Courier New"));
    EXPECT_EQ(text(Label(9895))->font.size, 8);
    // The rule under the carrier block and the one between the sections.
    EXPECT_EQ(regeln(), 2u);
    EXPECT_TRUE(text(zk::Txt(89251)));  // the template's title
    // The gap marker leaves the warning, not the error.
    EXPECT_EQ(r->Meldungen.GetItem(1)->Zusatz, QStringLiteral("Lücke 3"));
    EXPECT_EQ(r->Meldungen.GetItem(2)->Zusatz, QStringLiteral("#?EmptyLuecke?#bleibt"));
}

TEST_F(ValidationDruck, ALongTextKeepsItsFirstLineOrOnlyTheDots) {
    // Long enough to be shortened, and without a line break, so no first line is left to keep and
    // only the dots are printed.
    const QString lang = QString(300, u'x');
    auto r = std::make_shared<AbfComValidationResults>();
    r->add(r->Meldungen, 1, lang);
    r->add(r->Meldungen, 1, QStringLiteral("erste Zeile\r\n") + lang);
    r->add(r->Meldungen, 1, QStringLiteral("kurz\r\nzweite"));
    EXPECT_EQ(engine.PrintValidationResults(r, nullptr, 0), 0);
    EXPECT_TRUE(text(QStringLiteral(" ...")));
    // The text is cut at the line feed, so the carriage return before it stays in front of the
    // dots.
    EXPECT_TRUE(text(QStringLiteral("erste Zeile\r ...")));
    // A short text is printed whole, with its line break.
    EXPECT_TRUE(text(QStringLiteral("kurz\r\nzweite")));
    // Without the carrier block the page starts with the internal section; only warnings: no rule, no
    // message.
    EXPECT_EQ(regeln(), 0u);
    EXPECT_FALSE(text(zk::Txt(9815)));
}

TEST_F(ValidationDruck, TheErrorCountStandsWhenTheDocumentDoesNotStart) {
    startScheitert = true;
    auto r = std::make_shared<AbfComValidationResults>();
    r->add(r->Meldungen, 0, QStringLiteral("Fehler A"));
    r->add(r->XsdMeldungen, 0, QStringLiteral("Fehler B"));
    r->add(r->XsdMeldungen, 1, QStringLiteral("Warnung"));
    ui().expectMessage(zk::Txt(46860));
    // One error from each list gives 2, the warning does not count; the message about errors
    // appears even though nothing was printed.
    EXPECT_EQ(engine.PrintValidationResults(r, phase().get(), 0), 2);
    EXPECT_TRUE(ausgabe->gezeigt.empty());
}

TEST_F(ValidationDruck, NothingToPrintMakesNoDocumentAndNoMessage) {
    EXPECT_EQ(engine.PrintValidationResults(std::make_shared<AbfComValidationResults>(), phase().get(), 0),
              0);
    EXPECT_EQ(engine.PrintValidationResults(nullptr, phase().get(), 0), 0);
    // With empty or null results the engine returns before it asks for a print component at all.
    EXPECT_EQ(komponenten, 0);
    EXPECT_TRUE(ausgabe->gezeigt.empty());
}

TEST_F(ValidationDruck, AnLVKindOutsideTheTableLeavesItsLabelAlone) {
    auto r = std::make_shared<AbfComValidationResults>();
    r->add(r->XsdMeldungen, 1, QStringLiteral("Hinweis"));
    EXPECT_EQ(engine.PrintValidationResults(r, phase(11).get(), 1), 0);
    // The whole line has to equal the label, so neither a value nor a trailing blank may follow
    // it.
    EXPECT_TRUE(zeilen().contains(Label(390)));
    // Only one section has entries, so there is no rule between sections.
    EXPECT_EQ(regeln(), 1u);  // under the carrier block only
}

TEST(ValidationStellen, LocationNumbers) {
    // Parts in square brackets are joined with dots and the text around them is dropped. Without
    // brackets, "svb" between dots gives SVB in whatever case it is written, and a place with
    // neither gives an empty number.
    const std::pair<const char*, const char*> faelle[] = {
        {"[1][02][015A]", "1.02.015A"}, {"LV/[1]/OG[02]/Pos[015A]", "1.02.015A"},
        {"Lv.SVB.Pos", "SVB"},          {"x.svb.", "SVB"},
        {"Ö-Norm Formel", ""},          {"", ""},
    };
    for (const auto& [stelle, nummer] : faelle)
        EXPECT_EQ(ValidationLogik::StellenNummer(QString::fromUtf8(stelle)), QString::fromUtf8(nummer))
            << stelle;
}

}  // namespace ValidationDruckTest

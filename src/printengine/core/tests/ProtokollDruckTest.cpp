// The protocol printout: its lines collected, sorted on request, printed
// with headings in the caller's document or in one of its own, or
// discarded.
#include <gtest/gtest.h>

#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/ProtokollDruck.h"

namespace ProtokollDruckTest {

// Keeps the document the viewer or the printer was given.
class Ablage : public zk::print::PrintOutput {
public:
    // Stores a copy, because the engine behind a document of its own lives inside the printing
    // call and the test looks at the document afterwards.
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(d);
        return true;
    }
    bool Print(const zk::print::PrintDocument& d, const zk::print::PrintJob&) override {
        gedruckt.push_back(d);
        return true;
    }
    std::vector<zk::print::PrintDocument> gezeigt, gedruckt;
};

// The first argument of ProtokollDrucken chooses the step: 1 starts a new collection, 2 adds a
// line, 3 prints a document of its own, 31 and 32 print into the caller's document with and
// without a new page, 4 discards the lines.
class Protokoll : public ::testing::Test {
protected:
    // Collects two groups out of order, with B00001 standing under the heading of group A, so that
    // sorted and unsorted output differ. A heading has a code of one letter, which sorts before
    // the longer codes of its group: B, B00001, B00002.
    void zeilen() {
        BIBModul01::ProtokollDrucken(1, {}, {}, {}, {}, false, 0, nullptr, false);
        for (const auto& [code, text] :
             std::vector<std::pair<const char*, const char*>>{{"B", "Zweite Gruppe"},
                                                              {"B00002", "zwei b"},
                                                              {"A", "Erste Gruppe"},
                                                              {"A00001", "eins a"},
                                                              {"B00001", "eins b"}})
            BIBModul01::ProtokollDrucken(2, QString::fromLatin1(code), QString::fromLatin1(text), {}, {},
                                         false, 0, nullptr, false);
    }
    // The texts of the body: every line of every page without the
    // template's head and foot (a document without template has none).
    static QStringList texte(const zk::print::PrintDocument& d) {
        QStringList t;
        for (const auto& p : d.pages) t += p.textLines();
        return t;
    }
    // Lines, settings and output are process-wide. The fixture is built anew for each test, and
    // these scopes keep what one test leaves behind out of the next.
    zk::ProcessWide<zk::print::ProtokollZeilen>::Scope<> speicher_;
    zk::ProcessWide<zk::PrintSettings>::Scope<> einstellungen_;
    zk::print::PrintOutputSlot::Scope<Ablage> ablage_;
};

TEST_F(Protokoll, IntoTheCallersDocumentSortedOrNot) {
    for (bool sortiert : {false, true}) {
        // Has to be collected again in each round, as printing empties the store.
        zeilen();
        zk::print::PrintEngine pp;
        ASSERT_TRUE(pp.StartDoc(3, 1, QStringLiteral("T"), QStringLiteral("H")));
        BIBModul01::ProtokollDrucken(32, {}, {}, {}, {}, sortiert, 5, &pp, false);
        pp.EndDoc();
        // A line is the code followed by the text padded to 122 characters. Both sides are trimmed
        // before they are compared, so the padding at the end plays no part here.
        const QString b2 = QStringLiteral("B00002") + QStringLiteral("zwei b").leftJustified(122);
        const QString a1 = QStringLiteral("A00001") + QStringLiteral("eins a").leftJustified(122);
        const QString b1 = QStringLiteral("B00001") + QStringLiteral("eins b").leftJustified(122);
        // Headings appear without their code. Unsorted, the lines keep the order of collection, so
        // "eins b" comes last, below the first group.
        const QStringList erwartet =
            sortiert ? QStringList{QStringLiteral("Erste Gruppe"), a1.trimmed(),
                                   QStringLiteral("Zweite Gruppe"), b1.trimmed(), b2.trimmed()}
                     : QStringList{QStringLiteral("Zweite Gruppe"), b2.trimmed(),
                                   QStringLiteral("Erste Gruppe"), a1.trimmed(), b1.trimmed()};
        QStringList gedruckt;
        for (const QString& z : texte(pp.Document())) gedruckt << z.trimmed();
        EXPECT_EQ(gedruckt, erwartet) << sortiert;
        // Headings in the list font, bold and larger; the other lines in Courier New 9.
        for (const auto& item : pp.Document().pages.at(0).items) {
            if (item.kind != zk::print::ItemKind::Text) continue;
            const bool kopf = item.text.contains(QStringLiteral("Gruppe"));
            EXPECT_EQ(item.font.bold, kopf) << item.text.toStdString();
            EXPECT_EQ(item.font.size, kopf ? 11 : 9) << item.text.toStdString();
        }
        EXPECT_TRUE(zk::print::ProtokollZeilen::current().zeilen.isEmpty());
    }
}

TEST_F(Protokoll, ANewPageClearsTheLegend) {
    zeilen();
    zk::printSettings().gLegende = QStringLiteral("Spalten");
    zk::print::PrintEngine pp;
    ASSERT_TRUE(pp.StartDoc(3, 1, QStringLiteral("T"), QStringLiteral("H")));
    pp.PrintText(0, QStringLiteral("vorher"), 1, true);
    // 31 breaks the page first: "vorher" stays alone on page one and the lines begin at the top of
    // page two. The legend belonged to the columns printed before and is emptied with the break.
    BIBModul01::ProtokollDrucken(31, {}, {}, {}, {}, false, 0, &pp, false);
    pp.EndDoc();
    ASSERT_EQ(pp.Document().pages.size(), 2u);
    EXPECT_EQ(pp.Document().pages.at(1).textLines().value(0).trimmed(), QStringLiteral("Zweite Gruppe"));
    EXPECT_EQ(zk::printSettings().gLegende, QString());
}

TEST_F(Protokoll, ADocumentOfItsOwnOnScreenOrPrinter) {
    zeilen();
    // No engine is passed, so the call opens and ends a document itself. The last argument sends
    // it to the viewer when true and to the printer when false.
    BIBModul01::ProtokollDrucken(3, {}, QStringLiteral("Import"), QStringLiteral("Quelle"), {}, false, 0,
                                 nullptr, true);
    ASSERT_EQ(ablage_->gezeigt.size(), 1u);
    EXPECT_EQ(ablage_->gezeigt[0].title, QStringLiteral("Import"));
    EXPECT_TRUE(texte(ablage_->gezeigt[0]).join('\n').contains(QStringLiteral("eins a")));
    zeilen();
    BIBModul01::ProtokollDrucken(3, {}, {}, {}, {}, false, 0, nullptr, false);
    ASSERT_EQ(ablage_->gedruckt.size(), 1u);
    EXPECT_EQ(ablage_->gedruckt[0].title, zk::Txt(2355));  // the title without one of its own
}

TEST_F(Protokoll, DiscardingAndNoLinesPrintNothing) {
    zeilen();
    // Discarding wins over the other arguments: although sorting and the viewer are asked for, the
    // lines are dropped and nothing is shown.
    BIBModul01::ProtokollDrucken(4, {}, {}, {}, {}, true, 5, nullptr, true);
    EXPECT_TRUE(zk::print::ProtokollZeilen::current().zeilen.isEmpty());
    BIBModul01::ProtokollDrucken(1, {}, {}, {}, {}, false, 0, nullptr, false);
    // A collection that was started but got no lines opens no document, so the viewer is not
    // called with an empty page.
    BIBModul01::ProtokollDrucken(3, {}, {}, {}, {}, false, 0, nullptr, true);
    EXPECT_TRUE(ablage_->gezeigt.empty());
    zk::print::PrintEngine pp;
    ASSERT_TRUE(pp.StartDoc(3, 1, QStringLiteral("T"), QStringLiteral("H")));
    // In the caller's document an empty collection adds no text either; the document itself
    // remains the caller's to end.
    BIBModul01::ProtokollDrucken(32, {}, {}, {}, {}, false, 0, &pp, false);
    pp.EndDoc();
    EXPECT_TRUE(texte(pp.Document()).isEmpty());
}

TEST_F(Protokoll, LinesAreCutAndPaddedToTheirWidths) {
    BIBModul01::ProtokollDrucken(1, {}, {}, {}, {}, false, 0, nullptr, false);
    // Both parts are too long: the code is cut from 8 to 6 characters and the text from 130 to
    // 122, which makes a stored line of 128.
    BIBModul01::ProtokollDrucken(2, QStringLiteral("CODE1234"), QString(130, QLatin1Char('x')), {}, {}, false,
                                 0, nullptr, false);
    const QStringList& z = zk::print::ProtokollZeilen::current().zeilen;
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0], QStringLiteral("CODE12") + QString(122, QLatin1Char('x')));
}

}  // namespace ProtokollDruckTest

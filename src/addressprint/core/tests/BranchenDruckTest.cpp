// The trade directory printout: the range padded to six characters, the
// entries in stored order with their notes, and the legend on every page.
#include <gtest/gtest.h>

#include "addressprint/core/BranchenDruck.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/Fixture.h"

namespace BranchenDruckTestDetail {

class BranchenDruckTest : public zk::test::Fixture {
protected:
    QList<zk::adr::BranchenEintrag> verz_{
        {},
        {QStringLiteral("10"), QStringLiteral("Zehn"), QStringLiteral("Anm zehn")},
        {QStringLiteral("9"), QStringLiteral("Neun"), {}},
        {QStringLiteral("000020"), QStringLiteral("Zwanzig"), {}}};
    // The body texts of the shown document, page by page (the legend's left out).
    QStringList Zeilen(const zk::print::PrintDocument& doc) const {
        QStringList z;
        for (const auto& p : doc.pages)
            for (const auto& i : p.items)
                if ((i.kind == zk::print::ItemKind::Text || i.kind == zk::print::ItemKind::RichText) &&
                    i.text != zk::Txt(470) && i.text != zk::Txt(475) && i.text != zk::Txt(1200) &&
                    !i.font.underline)
                    z << i.text.trimmed();
        return z;
    }
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
};

TEST_F(BranchenDruckTest, RangesComparedAsTextOfSixCharacters) {
    namespace B = BranchenDruck;
    struct Fall {
        const char* von;
        const char* bis;
        QStringList drin;
    } faelle[] = {
        {"", "", {"10", "9", "000020"}},
        {"10", "9", {"10", "9"}},  // "10    " sorts before "9     "
        {"9", "10", {"10", "9"}},  // swapped
        {"9", "", {"9"}},          // only a lower bound
        {"0", "1", {"000020"}},    // "10    " is above "1     "
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.von) + "-" + f.bis);
        const B::Bereich b = B::BereichVorbelegen(QString::fromLatin1(f.von), QString::fromLatin1(f.bis));
        QStringList drin;
        for (qsizetype i = 1; i < verz_.size(); ++i)
            if (B::ImBereich(b, verz_[i].nr)) drin << verz_[i].nr;
        EXPECT_EQ(drin, f.drin);
    }
}

TEST_F(BranchenDruckTest, EntriesWithNotesAndTheLegendOnEveryPage) {
    zk::print::PrintEngine pp;
    ASSERT_TRUE(BranchenDruck::Drucken(pp, verz_, BranchenDruck::BereichVorbelegen({}, {}), true, true));
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    const QStringList zeilen = Zeilen(ausgabe_->gezeigt[0]);
    EXPECT_EQ(zeilen.mid(zeilen.indexOf(QStringLiteral("10")), 7),
              (QStringList{QStringLiteral("10"), QStringLiteral("Zehn"), QStringLiteral("Anm zehn"),
                           QStringLiteral("9"), QStringLiteral("Neun"), QStringLiteral("000020"),
                           QStringLiteral("Zwanzig")}));
    // Many entries: several pages, each with the legend of both lines.
    QList<zk::adr::BranchenEintrag> viele{{}};
    for (int i = 0; i < 120; ++i)
        viele.push_back({QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("B%1").arg(i),
                         i % 2 ? QStringLiteral("Notiz") : QString()});
    zk::print::PrintEngine pp2;
    ASSERT_TRUE(BranchenDruck::Drucken(pp2, viele, BranchenDruck::BereichVorbelegen({}, {}), true, true));
    const zk::print::PrintDocument doc = ausgabe_->gezeigt.back();
    ASSERT_GT(doc.pages.size(), 1u);
    for (const auto& p : doc.pages) {
        int legende = 0;
        for (const auto& i : p.items)
            if (i.font.underline && (i.text == zk::Txt(470) || i.text == zk::Txt(1200))) ++legende;
        EXPECT_EQ(legende, 2) << p.number;
    }
    // The space asked for notes: without notes the same entries need fewer pages.
    zk::print::PrintEngine pp3;
    ASSERT_TRUE(BranchenDruck::Drucken(pp3, viele, BranchenDruck::BereichVorbelegen({}, {}), false, true));
    EXPECT_LT(ausgabe_->gezeigt.back().pages.size(), doc.pages.size());
}

}  // namespace BranchenDruckTestDetail

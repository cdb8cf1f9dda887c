// The list printouts of the maintenance runs: the data-check errors of the
// invoice run and the quote run's error log, as the viewer receives them.
#include <gtest/gtest.h>

#include <vector>

#include "maintenance/core/WartungsDrucke.h"
#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"

namespace WartungsDruckeTestDetail {

class Ansicht : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest& r, bool*) override {
        dokumente.push_back(doc);
        titel << r.caption;
        return true;
    }
    QStringList zeilen() const {
        QStringList z;
        if (dokumente.empty()) return z;
        for (const auto& p : dokumente.back().pages) z << p.textLines();
        return z;
    }
    std::vector<zk::print::PrintDocument> dokumente;
    QStringList titel;
};

class Drucke : public zk::test::Fixture {
protected:
    zk::print::PrintOutputSlot::Scope<Ansicht> ansicht;
};

TEST_F(Drucke, TheDataCheckErrorsListedByCustomer) {
    ASSERT_TRUE(
        Wartung::DatenfehlerDrucken(QStringLiteral("AUER|Basis: keine Menge\r\nBERG|Netz: keine "
                                                   "Preisbasis\r\n\r\n")));
    ASSERT_EQ(ansicht->dokumente.size(), 1u);
    const QString alles = ansicht->zeilen().join(u'\n');
    EXPECT_TRUE(alles.contains(QStringLiteral("AUER"))) << qPrintable(alles);
    EXPECT_TRUE(alles.contains(QStringLiteral("Basis: keine Menge"))) << qPrintable(alles);
    EXPECT_TRUE(alles.contains(QStringLiteral("Netz: keine Preisbasis"))) << qPrintable(alles);
    EXPECT_FALSE(alles.contains(u'|')) << qPrintable(alles);
}

TEST_F(Drucke, TheQuoteErrorLogOneLineAnEntryAndNothingWithoutEntries) {
    EXPECT_FALSE(Wartung::PrintMaintenanceQuoteErrorLog({}));
    EXPECT_TRUE(ansicht->dokumente.empty());
    ASSERT_TRUE(Wartung::PrintMaintenanceQuoteErrorLog(
        {{QStringLiteral("AUER"), QString::fromUtf8(Wartung::kFaktorFehlt)},
         {QStringLiteral("AUER"), QString::fromUtf8(Wartung::kVersionFehlt)}}));
    ASSERT_EQ(ansicht->dokumente.size(), 1u);
    const QString alles = ansicht->zeilen().join(u'\n');
    EXPECT_TRUE(alles.contains(QStringLiteral("Fehlerprotokoll Wartungsangebote"))) << qPrintable(alles);
    EXPECT_EQ(alles.count(QStringLiteral("AUER")), 2) << qPrintable(alles);
    EXPECT_TRUE(alles.contains(QString::fromUtf8(Wartung::kVersionFehlt))) << qPrintable(alles);
}

}  // namespace WartungsDruckeTestDetail

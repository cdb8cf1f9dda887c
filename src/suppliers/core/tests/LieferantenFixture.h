// The supplier tests' fixture: the test's folder as address and export
// folder, an open address store, criteria files and assessment sheets.
#pragma once

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/workbook/Workbook.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace LieferantenTest {

class Fixture : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        zk::folderSettings().glExpPf = folder() + QStringLiteral("/");
        zk::programIdentity().glUsr = QStringLiteral("TST");
        store = std::make_unique<ADRV3Cls>();
        ASSERT_TRUE(store->OpenADR(100));
    }
    void TearDown() override {
        if (store) store->CloseADR();
    }

    void kriterien(const QByteArray& inhalt) {
        QFile f(path(QStringLiteral("ADRKriterien.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // One sheet row: match code, site, trade, notes from column 14, total, text.
    static zk::workbook::Row zeile(const QString& match, const QString& baust, const QString& gew,
                                   const std::vector<QVariant>& noten = {}, const QVariant& gesamt = {},
                                   const QString& text = {}) {
        zk::workbook::Row z(25);
        z[0] = match;
        z[1] = baust;
        z[2] = gew;
        for (size_t i = 0; i < noten.size(); ++i) z[13 + i] = noten[i];
        z[23] = gesamt;
        z[24] = text;
        return z;
    }
    QString blatt(const std::vector<zk::workbook::Row>& zeilen,
                  const QString& name = QStringLiteral("Bau_PLT.xlsx")) {
        zk::workbook::Workbook mappe;
        mappe.sheets.push_back({QStringLiteral("Tabelle1"), zeilen, {}, false, {}});
        const QString datei = path(name);
        EXPECT_TRUE(zk::workbook::WriteWorkbook(datei, mappe));
        return datei;
    }
    // The assessments of `match` as the grid lists them.
    std::unique_ptr<zk::grid::GridModel> liste(const QString& match) {
        auto ss = std::make_unique<zk::grid::GridModel>();
        store->OpenLiefBeuAdr();
        store->LiefBeurtAdrToSS(*ss, match);
        store->CloseLiefBeuAdr();
        return ss;
    }
    QByteArray adb(qint32 nr) const {
        return zk::test::ReadFile(path(QStringLiteral("STAMM___.ADB"))).mid((nr - 1) * 256, 256);
    }

    std::unique_ptr<ADRV3Cls> store;
};

}  // namespace LieferantenTest

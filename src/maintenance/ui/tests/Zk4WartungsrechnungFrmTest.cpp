// The maintenance invoice dialog as a user works it for the customer the
// editor shows: the proposed number, a period of 2024, "&OK" writes the
// invoice and the billing marks and opens the print dialog on it with the
// maintenance flag set, cleared afterwards.
#include <memory>

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "maintenance/core/WartungsRechnen.h"
#include "maintenance/ui/Zk4WartungsrechnungFrm.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4WartungsrechnungFrmTestDetail {

qint32 T(const char* d) {
    return Wartung::DatumTag(QDate::fromString(QString::fromLatin1(d), QStringLiteral("dd.MM.yyyy")));
}

class Dialog : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        zk::currentProject().gProjekt = folder() + QStringLiteral("/P");
        const LizenzTest::Kunde dorn{QStringLiteral("DORN"),
                                     {LizenzTest::Mit(LizenzTest::Modul("WS-BASIS", 1, T("31.12.2023")),
                                                      [](auto& z) { z.WBetrag = 10; })}};
        LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")), {dorn},
                            {PlTest::Artikel(QStringLiteral("WS-BASIS"), QStringLiteral("Basis"), 1200)});
        LizenzTest::Adressen({{QStringLiteral("DORN"), QStringLiteral("Dorn"), {}, {}}});
        zk::test::WriteFile(folder() + QStringLiteral("/Wartungsdaten.ini"),
                            "[Bank]\r\nName=Bank\r\nIBAN=AT1\r\nBIC=B\r\n");
        for (const char* code : {"WB", "WG"})
            zk::test::WriteFile(folder() + QStringLiteral("/Gleitungstabelle_") + QLatin1String(code) +
                                    QStringLiteral(".csv"),
                                "Kopf\r\n\"WB\",\"2020-01\",100,1,100\r\n");
        registry->add(QStringLiteral("Zk4AnReDruckenFrm"), [] {
            auto o = std::make_unique<QObject>();
            o->setObjectName(QStringLiteral("Zk4AnReDruckenFrm"));
            return o;
        });
        liz = std::make_unique<Liz2004Cls>();
        ASSERT_TRUE(liz->OpenLizenz());
        qint32 n = liz->LizSatzNrvonMatch(QStringLiteral("DORN"));
        ASSERT_TRUE(liz->GetLizenz(n));
    }
    qint32 verBisAufPlatte() {
        Liz2004Cls l;
        EXPECT_TRUE(l.OpenLizenz());
        qint32 n = l.LizSatzNrvonMatch(QStringLiteral("DORN"));
        EXPECT_TRUE(l.GetLizenz(n));
        return l.WVerBis(1);
    }
    zk::DialogRegistryScope registry;
    std::unique_ptr<Liz2004Cls> liz;
};

TEST_F(Dialog, OkWritesTheInvoiceAndOpensThePrintDialogOnIt) {
    Zk4WartungsrechnungFrm frm;
    frm.setProperty("Lizenz", QVariant::fromValue(static_cast<void*>(liz.get())));
    frm.setProperty("Alle", false);
    frm.Form_Load();
    EXPECT_EQ(frm.Im[0]->text(), QStringLiteral("00001"));
    frm.Im[5]->setText(QStringLiteral("01.01.2024"));
    frm.Im[6]->setText(QStringLiteral("31.12.2024"));
    int aktion = 0;
    QString nummer;
    qint16 flag = 0;
    ui().expectWindow(QStringLiteral("Zk4AnReDruckenFrm"), [&](QObject& o) {
        aktion = o.property("pAktion").toInt();
        nummer = frm.SS.text(1, 1);
        flag = zk::printSettings().gWartungsDruck;
        return 1;
    });
    frm.CmdOKAbbruch[0]->click();
    EXPECT_EQ(aktion, 2);
    EXPECT_EQ(nummer, QStringLiteral("00001"));
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(zk::printSettings().gWartungsDruck, 0);
    EXPECT_EQ(verBisAufPlatte(), T("31.12.2024"));
}

}  // namespace Zk4WartungsrechnungFrmTestDetail

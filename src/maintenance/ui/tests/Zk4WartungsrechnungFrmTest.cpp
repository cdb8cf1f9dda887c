// The maintenance invoice dialog as a user works it for the customer the
// editor shows: the proposed number, a period of 2024, "&OK" writes the
// invoice and the billing marks and opens the print dialog on it with the
// maintenance flag set, cleared afterwards.
#include <memory>

#include <QCalendarWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/records/TextModuleRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "maintenance/core/WartungsRechnen.h"
#include "maintenance/ui/Zk4WartungsrechnungFrm.h"
#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/DatumSucheFrm.h"

namespace Zk4WartungsrechnungFrmTestDetail {

// The list printouts as the viewer receives them.
class Ansicht : public zk::print::PrintOutput {
public:
    // Gathers the printed text of the pages in order and counts one per document, so a printout of
    // several pages still counts as 1. The answer true tells the caller that the viewer took the
    // document.
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        for (const auto& p : doc.pages) zeilen << p.textLines();
        ++dokumente;
        return true;
    }
    QStringList zeilen;
    int dokumente = 0;
};

// Day number in the form the licence modules hold it, so T("31.12.2024") can be compared directly
// with what WVerBis returns.
qint32 T(const char* d) {
    return Wartung::DatumTag(QDate::fromString(QString::fromLatin1(d), QStringLiteral("dd.MM.yyyy")));
}

// Gives the tests one customer, DORN, with one module of quantity 1, a price list with the
// matching article, and an opened licence object standing on that customer.
class Dialog : public zk::test::Fixture {
protected:
    // OpenLizenz takes no path, so the project and the licence files have to be in place before it
    // is called at the end.
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        zk::currentProject().gProjekt = folder() + QStringLiteral("/P");
        // Maintenance is paid up to 31.12.2023, so the period 01.01. to 31.12.2024 used in the
        // tests follows on without a gap.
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
        // A plain QObject is enough for the print dialog: values set on it by name become dynamic
        // properties, which the window handler can read back.
        registry->add(QStringLiteral("Zk4AnReDruckenFrm"), [] {
            auto o = std::make_unique<QObject>();
            o->setObjectName(QStringLiteral("Zk4AnReDruckenFrm"));
            return o;
        });
        liz = std::make_unique<Liz2004Cls>();
        ASSERT_TRUE(liz->OpenLizenz());
        // The licence object is left on DORN's record, since a dialog for a single customer works
        // on the record loaded here.
        qint32 n = liz->LizSatzNrvonMatch(QStringLiteral("DORN"));
        ASSERT_TRUE(liz->GetLizenz(n));
    }
    // Reads the end of maintenance of the first module through a licence object of its own, so the
    // answer comes from the files and not from what `liz` holds in memory. It uses EXPECT because
    // gtest's ASSERT macros need a function that returns void.
    qint32 verBisAufPlatte() {
        Liz2004Cls l;
        EXPECT_TRUE(l.OpenLizenz());
        qint32 n = l.LizSatzNrvonMatch(QStringLiteral("DORN"));
        EXPECT_TRUE(l.GetLizenz(n));
        return l.WVerBis(1);
    }
    zk::DialogRegistryScope registry;
    // Owned by the fixture, while the first test hands the dialog its bare address. It must
    // therefore outlive the form, which it does because the form is a local of the test body.
    std::unique_ptr<Liz2004Cls> liz;
};

TEST_F(Dialog, OkWritesTheInvoiceAndOpensThePrintDialogOnIt) {
    Zk4WartungsrechnungFrm frm;
    // The properties carry what the other tests pass through Init: the licence object as a void
    // pointer and the choice of all customers. Both must be set before Form_Load.
    frm.setProperty("Lizenz", QVariant::fromValue(static_cast<void*>(liz.get())));
    frm.setProperty("Alle", false);
    frm.Form_Load();
    // The project has no invoice yet, so counting starts at 1, filled up to five digits.
    EXPECT_EQ(frm.Im[0]->text(), QStringLiteral("00001"));
    frm.Im[5]->setText(QStringLiteral("01.01.2024"));
    frm.Im[6]->setText(QStringLiteral("31.12.2024"));
    int aktion = 0;
    QString nummer;
    qint16 flag = 0;
    // The handler runs inside the click below, while the print dialog counts as open. What holds
    // only during that time has to be copied out here and is checked after the click.
    ui().expectWindow(QStringLiteral("Zk4AnReDruckenFrm"), [&](QObject& o) {
        aktion = o.property("pAktion").toInt();
        nummer = frm.SS.text(1, 1);
        // Read here because the flag is back at 0 once the click returns; a check made only
        // afterwards could not tell whether it had ever been set.
        flag = zk::printSettings().gWartungsDruck;
        return 1;
    });
    frm.CmdOKAbbruch[0]->click();
    EXPECT_EQ(aktion, 2);
    EXPECT_EQ(nummer, QStringLiteral("00001"));
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(zk::printSettings().gWartungsDruck, 0);
    // The billing mark has moved from 31.12.2023 to the end of the invoiced period.
    EXPECT_EQ(verBisAufPlatte(), T("31.12.2024"));
}

// F2 in a date field opens the date picker, F3 in the text-module field
// the module search (the module's key comes back), and "..." picks a price
// list for the label only.
TEST_F(Dialog, TheSearchesOfTheFieldsAndThePriceListChoice) {
    // The setting is a path without an ending; the data file is that path plus ".TBV".
    zk::folderSettings().gTextbausteinPf = folder() + QStringLiteral("/Textbausteine");
    {
        QString tbv = zk::folderSettings().gTextbausteinPf + QStringLiteral(".TBV");
        qint16 k = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(tbv, 100, k, letzter, offen));
        GLTyp::TBVSatz t;
        t.Nr = QStringLiteral("GRUSS");
        // The module is stored as record 2 and entered in the index under the same number. The
        // search handler below answers with this number, so the two must stay equal.
        ASSERT_TRUE(zk::storage::PutRecord(k, 2, t.toBytes()).ok());
        ASSERT_TRUE(BIBModul01::DB_PutIndex(2, k));
        // Closed before the dialog exists, so that the dialog opens the finished file itself.
        BIBModul01::DB_Close(k, offen);
    }
    registry->add(QStringLiteral("frmTBSuche"), [] {
        auto o = std::make_unique<QObject>();
        o->setObjectName(QStringLiteral("frmTBSuche"));
        return o;
    });
    Zk4WartungsrechnungFrm frm;
    frm.Init(*liz, false);
    frm.show();
    // The handler plays the user: it picks 1 July 2024 and confirms with the second button, and
    // the field then shows the date as dd.MM.yyyy.
    ui().expectWindow(QStringLiteral("DatumSucheFrm"), [](QObject& w) {
        auto& picker = static_cast<DatumSucheFrm&>(w);
        picker.show();
        picker.MonthView->setSelectedDate(QDate(2024, 7, 1));
        QTest::mouseClick(picker.Cmd[1], Qt::LeftButton);
        return 1;
    });
    frm.Im[5]->setFocus();
    QTest::keyClick(frm.Im[5], Qt::Key_F2);
    EXPECT_EQ(frm.Im[5]->text(), QStringLiteral("01.07.2024"));

    QString filter;
    ui().expectWindow(QStringLiteral("frmTBSuche"), [&](QObject& w) {
        filter = w.property("pFilter").toString();
        // The search answers with a record number as text, not with the key. That "GRUSS" appears
        // in the field shows that the dialog read record 2 itself.
        w.setProperty("pOk", -1);
        w.setProperty("pSaNr", QStringLiteral("2"));
        return 1;
    });
    frm.Im[7]->setText(QStringLiteral("GR"));
    frm.Im[7]->setFocus();
    QTest::keyClick(frm.Im[7], Qt::Key_F3);
    // The comparison is exact, blanks included: seven characters with the X in second place.
    EXPECT_EQ(filter, QStringLiteral(" X     "));
    EXPECT_EQ(frm.Im[7]->text().trimmed(), QStringLiteral("GRUSS"));

    // Remembered so that the last check can prove that the choice changed the label and left the
    // project's price list alone.
    const QString vorher = zk::currentProject().gPreisliste;
    ui().expectFile(path(QStringLiteral("Neu.ZMP")));
    frm.cmdAuswahl->click();
    // The label shows the chosen path without its ending ".ZMP".
    EXPECT_EQ(frm.L2->text(), path(QStringLiteral("Neu")));
    EXPECT_EQ(zk::currentProject().gPreisliste, vorher);
}

// Over all customers a customer whose quantity is missing stops the run:
// the message, then the list "Firmenlizenz Test" naming the customer in
// the viewer, and no invoice.
TEST_F(Dialog, AllCustomersWithAFaultyQuantityPrintTheErrorList) {
    // The object from SetUp still stands on the record with quantity 1, so it goes before the
    // files are written anew and is opened again afterwards.
    liz.reset();
    // Same customer as in SetUp except for the quantity, which is 0 here; that alone makes the
    // data faulty.
    const LizenzTest::Kunde dorn{QStringLiteral("DORN"),
                                 {LizenzTest::Mit(LizenzTest::Modul("WS-BASIS", 0, T("31.12.2023")),
                                                  [](auto& z) { z.WBetrag = 10; })}};
    LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")), {dorn},
                        {PlTest::Artikel(QStringLiteral("WS-BASIS"), QStringLiteral("Basis"), 1200)});
    liz = std::make_unique<Liz2004Cls>();
    ASSERT_TRUE(liz->OpenLizenz());
    // Takes the printouts in place of a viewer window while this scope lives, so it has to be
    // there before the click.
    zk::print::PrintOutputSlot::Scope<Ansicht> ansicht;
    Zk4WartungsrechnungFrm frm;
    frm.Init(*liz, true);
    frm.show();
    frm.Im[5]->setText(QStringLiteral("01.01.2024"));
    frm.Im[6]->setText(QStringLiteral("31.12.2024"));
    ui().expectMessage(QStringLiteral("Der Datenbestand ist noch nicht konsistent."));
    frm.CmdOKAbbruch[0]->click();
    EXPECT_EQ(ansicht->dokumente, 1);
    const QString liste = ansicht->zeilen.join(u'\n');
    EXPECT_TRUE(liste.contains(QStringLiteral("DORN"))) << qPrintable(liste);
    // The invoice file would be the project path plus ".Z5R"; that it does not exist proves
    // nothing was written before the run stopped.
    EXPECT_FALSE(QFileInfo::exists(zk::currentProject().gProjekt + QStringLiteral(".Z5R")));
    // Rejected is also the result of a QDialog that was never closed, so this says only that the
    // dialog was not accepted.
    EXPECT_EQ(frm.result(), QDialog::Rejected);
}

}  // namespace Zk4WartungsrechnungFrmTestDetail

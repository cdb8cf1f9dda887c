// Invoices taken into module lines, the four data checks and the billing
// marks of the customer-module records.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace Liz2004ClsRechnungTestDetail {

using LizenzTest::Mit;
using LizenzTest::Modul;

// Sets up user and project, and lets each test create its own customers, since the cases need very
// different lines. lesen() puts an object on a customer, module() shows its used lines and
// dateien() takes the bytes of both licence files for a before and after comparison.
class LizRechnung : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        zk::currentProject().gProjekt = path(QStringLiteral("PRJ"));
    }
    void kunden(const QList<LizenzTest::Kunde>& k) {
        LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")), k);
    }
    // Both files are joined into one value, so a change in either one makes the comparison fail.
    QByteArray dateien() const {
        return zk::test::ReadFile(path(QStringLiteral("STAMM___.LIV"))) +
               zk::test::ReadFile(path(QStringLiteral("STAMM___.LIF")));
    }
    static QStringList module(const Liz2004Cls& liz) {
        QStringList m;
        for (int i = 1; i <= 250; ++i)
            if (!zk::QPTrim(liz.ModulNr(i)).isEmpty())
                m << QStringLiteral("%1:%2").arg(i).arg(zk::QPTrim(liz.ModulNr(i)));
        return m;
    }
    // Opens `liz` on the customer `match`.
    void lesen(Liz2004Cls& liz, const QString& match) {
        ASSERT_TRUE(liz.OpenLizenz());
        qint32 n = liz.LizSatzNrvonMatch(match);
        // Only a positive number stands for a record that can be read. A failed ASSERT here leaves
        // the helper, not the calling test.
        ASSERT_GT(n, 0);
        ASSERT_TRUE(liz.GetLizenz(n));
    }
};

TEST_F(LizRechnung, AnInvoiceBecomesModuleLinesOfItsCustomer) {
    kunden({{QStringLiteral("HUBER"), {Modul("17", 1, 0), Modul("", 0, 0), Modul("WS09", 1, 0)}}});
    // Five positions, of which three become lines: ZK4 is no module and the third position has no
    // article. The last number is longer than the field and is cut to 14 characters.
    LizenzTest::Rechnungen({{QStringLiteral("R1"),
                             QStringLiteral("HUBER"),
                             9000,
                             {QStringLiteral("WS01"), QStringLiteral("ZK4"), QString(),
                              QStringLiteral("WS01"), QStringLiteral("17ABCDEFGHIJKLMNO")}}});
    Liz2004Cls liz;
    lesen(liz, QStringLiteral("HUBER"));
    ui().expectMessage(QStringLiteral("Rechnung ´R9´ nicht gefunden !"));
    QString nr = QStringLiteral(" R9 ");
    // An unknown invoice gives an empty result. The number is handed over by reference and comes
    // back without its blanks.
    EXPECT_EQ(liz.RechnungImport(nr), QString());
    EXPECT_EQ(nr, QStringLiteral("R9"));

    nr = QStringLiteral("R1");
    EXPECT_EQ(liz.RechnungImport(nr), QStringLiteral("HUBER     "));
    EXPECT_EQ(module(liz),
              (QStringList{QStringLiteral("1:17"), QStringLiteral("3:WS09"), QStringLiteral("4:WS01"),
                           QStringLiteral("5:WS01"), QStringLiteral("6:17ABCDEFGHIJKL")}))
        << "appended behind the last used line, one per module position";
    EXPECT_EQ(liz.Mg(4), 2.0);
    EXPECT_EQ(liz.Mg(5), 5.0);
    EXPECT_EQ(liz.InstDatum(4), 9000);
    EXPECT_EQ(liz.ReNr(4), QStringLiteral("R1        "));

    // A repeated import is found by the invoice number stored in the lines. "Nein" leaves the 5
    // lines, "Ja" appends the same three again, which makes 8.
    ui().expectMessage(QStringLiteral("Diese Rechnung wurde schon einmal eingefügt."), zk::MsgAnswer::vbNo);
    EXPECT_EQ(liz.RechnungImport(nr), QStringLiteral("HUBER     "));
    EXPECT_EQ(module(liz).size(), 5);
    ui().expectMessage(QStringLiteral("noch einmal Importiert werden?"), zk::MsgAnswer::vbYes);
    liz.RechnungImport(nr);
    EXPECT_EQ(module(liz).size(), 8);
    liz.CloseLizenz();

    // A second object reads from disk, so the lines must have been stored and not only held in
    // memory.
    Liz2004Cls wieder;
    lesen(wieder, QStringLiteral("HUBER"));
    EXPECT_EQ(module(wieder).size(), 8) << "written";
    wieder.CloseLizenz();
}

// The module lines cannot be written: the user is told.
TEST_F(LizRechnung, ModuleLinesThatCannotBeWrittenAreTold) {
    kunden({{QStringLiteral("HUBER"), {Modul("17", 1, 0)}}});
    LizenzTest::Rechnungen({{QStringLiteral("R1"), QStringLiteral("HUBER"), 9000, {QStringLiteral("WS01")}}});
    Liz2004Cls liz;
    lesen(liz, QStringLiteral("HUBER"));
    QString nr = QStringLiteral("R1");
    {
        // Started only after the customer is created and read, so those writes succeed. From here
        // on the first write and those after it fail, until the scope ends before CloseLizenz().
        zk::test::FaultyFileIoScope fehler;
        fehler->failFrom(zk::test::FaultyFileIo::Op::Write, 1, EIO);
        errors().expect(0);  // the storage layer's report, answered with Cancel
        ui().expectMessage(QStringLiteral(
            "Die Module der Rechnung ´R1´ konnten beim Kunden ´HUBER´ nicht gespeichert werden."));
        // The customer is still returned although nothing could be stored. The message is what
        // tells the user of the failure.
        EXPECT_EQ(liz.RechnungImport(nr), QStringLiteral("HUBER     "));
        ui().verifyAllUsed();
    }
    liz.CloseLizenz();
}

TEST_F(LizRechnung, AnInvoiceOfAnotherCustomer) {
    // HUBER is on record 2 and MAIER on 3. NEU has neither a record nor an address, so its invoice
    // needs a second question.
    kunden({{QStringLiteral("HUBER"), {Modul("17", 1, 0)}}, {QStringLiteral("MAIER"), {}}});
    LizenzTest::Rechnungen({{QStringLiteral("R1"), QStringLiteral("MAIER"), 9000, {QStringLiteral("WS01")}},
                            {QStringLiteral("R2"), QStringLiteral("NEU"), 9000, {QStringLiteral("WS01")}}});
    Liz2004Cls liz;
    lesen(liz, QStringLiteral("HUBER"));
    QString nr = QStringLiteral("R1");
    // Cancel keeps the open customer: HUBER is returned and still has its one line.
    ui().expectMessage(QStringLiteral("Soll auf den Satz MAIER gewechselt"), zk::MsgAnswer::vbCancel);
    EXPECT_EQ(liz.RechnungImport(nr), QStringLiteral("HUBER     "));
    EXPECT_EQ(module(liz).size(), 1);

    ui().expectMessage(QStringLiteral("unterscheidet\nsich von der derzeit offenen Lizenztabelle."));
    EXPECT_EQ(liz.RechnungImport(nr), QStringLiteral("MAIER     "));
    EXPECT_EQ(module(liz), QStringList{QStringLiteral("1:WS01")});
    EXPECT_TRUE(liz.TableLock().isEmpty()) << "the lock taken for the import is freed";

    nr = QStringLiteral("R2");
    ui().expectMessage(QStringLiteral("Satz NEU gewechselt"));
    // Changing the customer is agreed to, creating the new one is not. The object then has to stay
    // on MAIER.
    ui().expectMessage(QStringLiteral("zur Adresse ´NEU       ´"), zk::MsgAnswer::vbNo);
    EXPECT_EQ(liz.RechnungImport(nr), QStringLiteral("MAIER     "))
        << "not created: the customer written before";

    ui().expectMessage(QStringLiteral("Satz NEU gewechselt"));
    ui().expectMessage(QStringLiteral("zur Adresse ´NEU       ´"), zk::MsgAnswer::vbYes);
    EXPECT_EQ(liz.RechnungImport(nr), QStringLiteral("NEU       "));
    EXPECT_EQ(module(liz), QStringList{QStringLiteral("1:WS01")});
    // The new customer is appended behind records 2 and 3.
    EXPECT_EQ(liz.LIVInd(), 4);
    liz.CloseLizenz();
}

TEST_F(LizRechnung, ACustomerAnotherUserHoldsIsNotImportedInto) {
    kunden({{QStringLiteral("HUBER"), {}}, {QStringLiteral("MAIER"), {}}});
    LizenzTest::Rechnungen({{QStringLiteral("R1"), QStringLiteral("MAIER"), 9000, {QStringLiteral("WS01")}}});
    {
        // The user name is switched while the second object takes the lock, then set back. The
        // lock outlives CloseLizenz(), so it still stands in the record when ANNA imports.
        zk::programIdentity().glUsr = QStringLiteral("BERT");
        Liz2004Cls b;
        lesen(b, QStringLiteral("MAIER"));
        ASSERT_TRUE(b.TableLock(QStringLiteral("BERT")));
        b.CloseLizenz();
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
    }
    // Taken after BERT's lock is in the record, so the comparison also proves that the lock itself
    // is left alone.
    const QByteArray vorher = LizenzTest::KopfBytes(3);
    Liz2004Cls liz;
    lesen(liz, QStringLiteral("HUBER"));
    QString nr = QStringLiteral("R1");
    ui().expectMessage(QStringLiteral("Soll auf den Satz MAIER"));
    ui().expectMessage(QStringLiteral("Achtung: dieser Datensatz wird gerade von BERT Bearbeitet"));
    EXPECT_EQ(liz.RechnungImport(nr), QStringLiteral("HUBER     "));
    // Besides the returned name, the object itself must be back on HUBER, or later changes would
    // go to the locked customer.
    EXPECT_EQ(liz.Match(), QStringLiteral("HUBER     ")) << "back on the customer before";
    EXPECT_EQ(LizenzTest::KopfBytes(3), vorher) << "nothing written over BERT's edit";
    liz.CloseLizenz();
}

TEST_F(LizRechnung, ModulesThatFindNoFreeLineAreCounted) {
    // An invoice of 999 positions onto a customer with 240 lines in use.
    QList<GLTyp::LizZeileSatz> volle;
    // 240 of the 250 lines are in use, which leaves 10 for the 999 modules: 999 - 10 = 989 are not
    // taken.
    for (int i = 1; i <= 240; ++i) volle << Modul("17", 1, 0);
    kunden({{QStringLiteral("HUBER"), volle}});
    QStringList artikel;
    for (int i = 0; i < 999; ++i) artikel << QStringLiteral("WS%1").arg(i % 50, 2, 10, QLatin1Char('0'));
    LizenzTest::Rechnungen({{QStringLiteral("R1"), QStringLiteral("HUBER"), 9000, artikel}});
    Liz2004Cls liz;
    lesen(liz, QStringLiteral("HUBER"));
    QString nr = QStringLiteral("R1");
    ui().expectMessage(QStringLiteral("989 Module der Rechnung"));
    liz.RechnungImport(nr);
    EXPECT_EQ(liz.NichtAufgenommen(), 989);
    EXPECT_EQ(zk::QPTrim(liz.ModulNr(250)), QStringLiteral("WS09"));
    liz.CloseLizenz();
}

TEST_F(LizRechnung, TheDataChecksReportOneLinePerCustomerAndWriteNothing) {
    const qint32 heute = zk::Date2Num();
    // The text is captured as a pointer. This holds because the callers pass string literals,
    // which live as long as the program.
    const auto gleitung = [](const char* g, double betrag, qint32 basis) {
        return [=](GLTyp::LizZeileSatz& z) {
            z.Gleitung = QString::fromLatin1(g);
            z.WBetrag = betrag;
            z.Preisbasis = basis;
        };
    };
    const auto typ = [](const char* t) {
        return [=](GLTyp::LizZeileSatz& z) { z.LizTyp = QString::fromLatin1(t); };
    };
    const auto bis = [](qint32 t) { return [=](GLTyp::LizZeileSatz& z) { z.WBis = t; }; };
    // Each customer carries cases for one check, and Z fails all of them. A and B test billing:
    // 400 days back is reported, 300 is not, nor is a line whose maintenance has ended. C tests
    // escalation, D the licence kind, and E an unmaintained line without a quantity.
    kunden(
        {{QStringLiteral("A"), {Modul("", 0, 0), Modul("WS01", 1, heute - 400)}},
         {QStringLiteral("B"),
          {Modul("WS01", 1, heute - 300), Mit(Modul("WS02", 1, heute - 400), bis(heute - 400))}},
         {QStringLiteral("C"),
          {Mit(Modul("WS01", 1, heute), gleitung("WB", 0, 0)),
           Mit(Modul("WS02", 1, heute), gleitung("WG", 0, 0))}},
         {QStringLiteral("D"),
          {Mit(Modul("WS01", 1, heute), typ("F")), Mit(Modul("WS01FI", 1, heute), gleitung("WB", 100, 5))}},
         {QStringLiteral("E"), {Modul("WS01", 0, heute, "", " "), Mit(Modul("17", 1, heute), typ("F"))}},
         {QStringLiteral("Z"), {Mit(Modul("WS02FI", 0, heute - 400), gleitung("WB", 100, 0))}}});
    const QByteArray vorher = dateien();
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    struct Fall {
        const char* was;
        // The functions hold `liz` by reference, so all checks run one after another on the same
        // open object.
        std::function<qint32(QString&)> pruefen;
        qint32 anzahl;
        const char* log;
    };
    const QString r = QStringLiteral("\r\n");
    // The number returned is that of the messages. Under escalation, WS01 of C lacks both amount
    // and base and gives two, and Z lacks only the base, which makes 3. The last check runs the
    // maintained quantity check and then escalation, 1 + 3 = 4, in that order.
    for (const Fall& f : {
             Fall{"billing", [&](QString& l) { return liz.DatenCheck_WVerBis(l); }, 2,
                  "A         |WS01 wurde lange nicht verrechnet.\r\n"
                  "Z         |WS02FI wurde lange nicht verrechnet.\r\n"},
             Fall{"escalation", [&](QString& l) { return liz.DatenCheck_Gleitung(l); }, 3,
                  "C         |WS01Bei Gleitung ist ein WBetrag zwingend erforderlich!\r\n"
                  "C         |WS01Bei Gleitung ist eine Preisbasis zwingend erforderlich!\r\n"
                  "Z         |WS02FIBei Gleitung ist eine Preisbasis zwingend erforderlich!\r\n"},
             Fall{"licence kind", [&](QString& l) { return liz.DatenCheck_FiLiz(l); }, 2,
                  "D         |WS01 Lizenztyp passt nicht zu Modul.\r\n"
                  "Z         |WS02FI Lizenztyp passt nicht zu Modul.\r\n"},
             Fall{"quantity, maintained", [&](QString& l) { return liz.DatenCheck_Mg(l, true); }, 1,
                  "Z         |WS02FI Fehlende Menge.\r\n"},
             Fall{"quantity, all", [&](QString& l) { return liz.DatenCheck_Mg(l, false); }, 2,
                  "E         |WS01 Fehlende Menge.\r\nZ         |WS02FI Fehlende Menge.\r\n"},
             Fall{"maintained quantity, then escalation",
                  [&](QString& l) { return liz.DatenCheck_Wartung(l); }, 4,
                  "Z         |WS02FI Fehlende Menge.\r\n"
                  "C         |WS01Bei Gleitung ist ein WBetrag zwingend erforderlich!\r\n"
                  "C         |WS01Bei Gleitung ist eine Preisbasis zwingend erforderlich!\r\n"
                  "Z         |WS02FIBei Gleitung ist eine Preisbasis zwingend erforderlich!\r\n"},
         }) {
        // The log starts with a line of its own, as the checks must append and not replace what is
        // there.
        QString log = QStringLiteral("vorher\r\n");
        EXPECT_EQ(f.pruefen(log), f.anzahl) << f.was;
        EXPECT_EQ(log, QStringLiteral("vorher") + r + QString::fromUtf8(f.log)) << f.was;
    }
    liz.CloseLizenz();
    // Compared after closing, so anything written at that point would be noticed too.
    EXPECT_EQ(dateien(), vorher) << "the checks only read";
}

TEST_F(LizRechnung, TheQuantityCheckShowsADamagedChainGoesOnAndLeavesTheLastCustomerRead) {
    // B has a line without a quantity as well. Its absence from the log shows that the customer
    // was passed over, not found in order. The line of D is unmaintained and does not count here.
    kunden({{QStringLiteral("A"), {Modul("", 0, 0), Modul("WS01", 0, 0)}},
            {QStringLiteral("B"), {Modul("WS01", 0, 0), Modul("WS02", 1, 0)}},
            {QStringLiteral("C"), {}},
            {QStringLiteral("D"), {Modul("WS02", 0, 0, "", " "), Modul("WS03", 1, 0)}}});
    // Break the chain of B: the link of its first block.
    const QString lif = path(QStringLiteral("STAMM___.LIF"));
    Liz2004Cls liz;
    lesen(liz, QStringLiteral("B"));
    // The block number is taken while the customer is read. The file is then closed before its
    // bytes are changed from outside.
    const qint32 block = liz.zLiz();
    liz.CloseLizenz();
    QByteArray datei = zk::test::ReadFile(lif);
    // Blocks are 256 bytes long and counted from 1, so block 3 would start at byte 512 and bytes
    // 516 and 517 would be changed.
    datei[(block - 1) * 256 + 4] = char(0x7F);
    datei[(block - 1) * 256 + 5] = char(0x7F);
    zk::test::WriteFile(lif, datei);

    ASSERT_TRUE(liz.OpenLizenz());
    // Both messages belong to B. The check then goes on to C and D instead of stopping.
    ui().expectMessage(QStringLiteral("F004"));
    ui().expectMessage(QStringLiteral("F005"));
    QString log;
    EXPECT_EQ(liz.DatenCheck_Mg(log, true), 1);
    EXPECT_EQ(log, QStringLiteral("A         |WS01 Fehlende Menge.\r\n"));
    EXPECT_EQ(liz.Match(), QStringLiteral("D         ")) << "the last customer is read, as after a walk";
    EXPECT_EQ(module(liz), (QStringList{QStringLiteral("1:WS02"), QStringLiteral("2:WS03")}));
    liz.CloseLizenz();
}

TEST_F(LizRechnung, TheBillingSumOfPlainLinesOfOneModule) {
    const auto mit = [](auto f) { return [=](GLTyp::LizZeileSatz& z) { f(z); }; };
    const auto typ = [&](const char* t) {
        return mit([=](GLTyp::LizZeileSatz& z) { z.LizTyp = QString::fromLatin1(t); });
    };
    const auto betrag = mit([](GLTyp::LizZeileSatz& z) { z.WBetrag = 100; });
    // The quantities are powers of two, so a sum names the lines in it. Beside plain lines there
    // are three with a licence type, one billed to another day, one with its own amount and one
    // unmaintained.
    kunden({{QStringLiteral("K"),
             {Modul("WS01", 1, 100), Modul("WS01", 2, 100), Modul("", 0, 0), Modul("WS01", 4, 100),
              Mit(Modul("WS01", 8, 100), typ("R")), Mit(Modul("WS01", 16, 100), typ("D")),
              Mit(Modul("WS01", 32, 100), typ("G")), Modul("WS01", 64, 200),
              Mit(Modul("WS01", 128, 100), betrag), Modul("WS01", 256, 100, "", " ")}}});
    Liz2004Cls liz;
    lesen(liz, QStringLiteral("K"));
    EXPECT_EQ(liz.sumAllerGleicherPos(2, 500, true), 6.0) << "from line 2 on, the plain maintained lines";
    // The call also sets the new billing date on the lines it added up. The others must keep
    // theirs, or a later bill would miss them.
    for (const auto& [zeile, datum] : std::initializer_list<std::pair<int, qint32>>{
             {1, 100}, {2, 500}, {4, 500}, {5, 100}, {6, 100}, {7, 100}, {8, 200}, {9, 100}, {10, 100}})
        EXPECT_EQ(liz.WVerBis(zeile), datum) << zeile;
    EXPECT_EQ(liz.sumAllerGleicherPos(9, 600, false), 128.0)
        << "a line with an amount of its own stands alone";
    EXPECT_EQ(liz.WVerBis(9), 600);
    EXPECT_EQ(liz.sumAllerGleicherPos(5, 700, false), 8.0) << "a dormant line stands alone";
    liz.CloseLizenz();
}

TEST_F(LizRechnung, BillingMarksTakeWholeLinesInOrder) {
    struct Fall {
        double menge;
        double rest;
        qint32 z1, z3;
    };
    for (const Fall& f :
         {Fall{3, 1, 400, 100}, Fall{4, 0, 400, 400}, Fall{7, 3, 400, 400}, Fall{1, 1, 100, 100}}) {
        kunden({{QStringLiteral("K"),
                 {Modul("WS01", 2, 100), Modul("", 0, 0), Modul("WS01", 2, 100), Modul("WS01", 2, 100, "P1"),
                  Modul("WS01", 2, 400)}}});
        Liz2004Cls liz;
        lesen(liz, QStringLiteral("K"));
        double menge = f.menge;
        // `menge` goes in as the amount billed and comes back as the part that found no line. The
        // blanks around the number do not hinder the match.
        EXPECT_FALSE(liz.SetVerrechnet(QStringLiteral(" WS01 "), menge, 400));
        EXPECT_EQ(menge, f.rest) << f.menge;
        EXPECT_EQ(liz.WVerBis(1), f.z1) << f.menge;
        EXPECT_EQ(liz.WVerBis(3), f.z3) << f.menge << ": behind a blank line";
        EXPECT_EQ(liz.WVerBis(4), 100) << "part of a package";
        EXPECT_EQ(liz.WVerBis(5), 400) << "billed already: not marked, takes nothing";
        liz.CloseLizenz();
        // Removed after closing, so the next case creates its customer in new files and starts
        // with unmarked lines.
        QFile::remove(path(QStringLiteral("STAMM___.LIV")));
        QFile::remove(path(QStringLiteral("STAMM___.LIF")));
    }
}

}  // namespace Liz2004ClsRechnungTestDetail

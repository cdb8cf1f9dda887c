// The invoice by e-mail: the one-invoice rule, subject, body and PDF name,
// the sender's configuration, the recipient from the address store.
#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/core/GridModel.h"
#include "statistics/core/RechnungsMail.h"
#include "testsupport/Fixture.h"

namespace {

using namespace zk::statistics;

TEST(RechnungsMail, OneInvoiceServesPrintNameAndRecipient) {
    struct Fall {
        std::vector<int> markiert;
        int versteckt;  // hidden row, 0 none
        int aktiv;
        int zeile;  // the invoice mailed, 0 none
        bool aktivMarkiert;
    };
    const Fall faelle[] = {
        {{3}, 0, 1, 3, false},     // the marked row, not the active one
        {{}, 0, 2, 2, true},       // none marked: the active row, then marked
        {{1, 3}, 0, 2, 0, false},  // two marked: nothing
        {{3}, 3, 2, 2, true},      // the only marked row is hidden: the active row
        {{}, 0, 0, 0, false},      // no active row
    };
    for (const Fall& f : faelle) {
        zk::grid::GridModel g;
        g.setMaxCols(2);
        g.setMaxRows(4);
        for (int r : f.markiert) g.setMarked(r, true);
        if (f.versteckt) g.setRowHidden(f.versteckt, true);
        g.setActiveCell(1, f.aktiv);
        EXPECT_EQ(MailZeile(g), f.zeile) << "active " << f.aktiv;
        if (f.aktiv > 0) {
            EXPECT_EQ(g.marked(f.aktiv), f.aktivMarkiert || (f.zeile == f.aktiv && f.markiert.empty()));
        }
    }
}

TEST(RechnungsMail, SubjectBodyAndPdfName) {
    const MailAbsender a{QStringLiteral("Firma N"), QStringLiteral("Firma N\r\nGasse 1")};
    EXPECT_EQ(MailBetreff(QStringLiteral(" 0815      "), a), QStringLiteral("Rechnung 0815, Firma N"));
    EXPECT_EQ(MailText(a),
              QStringLiteral("Sehr geehrte Damen und Herren\r\n\r\nwir verweisen höflich auf die "
                             "Rechnung im Anhang.\r\n\r\nMit freundlichen Grüßen\r\n\r\nFirma N\r\n"
                             "Gasse 1"));
    EXPECT_EQ(MailPdfPfad(QStringLiteral("/exp/"), QStringLiteral("R/2026:1  ")),
              QStringLiteral("/exp/R_2026_1.pdf"));
}

class MailAbsenderTest : public zk::test::Fixture {};

TEST_F(MailAbsenderTest, MissingSenderIsNamedAndLineBreaksKept) {
    QStringList fehlt;
    EXPECT_FALSE(MailAbsenderLesen(fehlt));
    EXPECT_EQ(fehlt, (QStringList{QStringLiteral("MailAbsenderFirma"), QStringLiteral("MailSignatur")}));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("MailAbsenderFirma"), QStringLiteral("N"));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("MailSignatur"), QStringLiteral("N\\nGasse 1\nTel"));
    fehlt.clear();
    const auto a = MailAbsenderLesen(fehlt);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->signatur, QStringLiteral("N\r\nGasse 1\r\nTel"));
}

// The recipient: the address's e-mail, unless a contact person is marked
// "RE" exactly; then the first such person's e-mail, even an empty one.
class MailEmpfaengerTest : public DialogeTest::Projekt {
protected:
    // Address `match` with e-mail `email` and contact persons (mark, e-mail).
    void adresse(const QString& match, const QString& email, const QList<QPair<QString, QString>>& personen) {
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = match;
        qint32 n = a.NewADR(m);
        ASSERT_GT(n, 0);
        a.GetADR(n);
        a.Email(email);
        a.DimAnspPers();
        for (int i = 1; i <= personen.size(); ++i) {
            a.apNam2(i, QStringLiteral("Person %1").arg(i));
            a.apKenn(i, personen.at(i - 1).first);
            a.ApEmail(i, personen.at(i - 1).second);
        }
        ASSERT_TRUE(a.PutAnspPers());
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
};

TEST_F(MailEmpfaengerTest, AddressOrFirstContactMarkedREInCapitals) {
    const QString firma = QStringLiteral("firma@example.org");
    adresse(QStringLiteral("OHNE"), firma, {});
    adresse(QStringLiteral("KLEIN"), firma, {{QStringLiteral("re"), QStringLiteral("klein@example.org")}});
    adresse(QStringLiteral("ZWEI"), firma,
            {{QStringLiteral("re"), QStringLiteral("klein@example.org")},
             {QStringLiteral("RE"), QStringLiteral("erste@example.org")},
             {QStringLiteral("RE"), QStringLiteral("zweite@example.org")}});
    adresse(
        QStringLiteral("LEER"), firma,
        {{QStringLiteral("RE"), QString()}, {QStringLiteral("RE"), QStringLiteral("zweite@example.org")}});
    struct Fall {
        const char* kdNr;
        QString empfaenger;
    };
    const Fall faelle[] = {
        {"OHNE", firma},
        {"KLEIN", firma},  // the mark in small letters does not count
        {"ZWEI", QStringLiteral("erste@example.org")},
        {"LEER", QString()},  // the first "RE" counts, with its empty e-mail
        {"FEHLT", QString()},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(MailEmpfaenger(QString::fromLatin1(f.kdNr)), f.empfaenger) << f.kdNr;
}

}  // namespace

// The invoice by e-mail: the one-invoice rule, subject, body and PDF name,
// the sender's configuration.
#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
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
        if (f.aktiv > 0)
            EXPECT_EQ(g.marked(f.aktiv), f.aktivMarkiert || f.zeile == f.aktiv && f.markiert.empty());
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

}  // namespace

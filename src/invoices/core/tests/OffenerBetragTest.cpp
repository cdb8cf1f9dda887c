// The open amount of an invoice over the payment states a list shows.
#include <gtest/gtest.h>

#include "base/records/DocumentRecords.h"
#include "invoices/core/OffenerBetrag.h"

namespace OffenerBetragTestDetail {

struct Fall {
    const char* name;
    double rBet;
    double zBet;
    double sKo;
    double offen;
};

// Unpaid, part-paid, paid, overpaid, written off, and rounding of a rest
// that is stored just below a half cent.
TEST(OffenerBetragTest, OpenAmountOverPaymentStates) {
    const Fall faelle[] = {
        {"unpaid", 1200.0, 0.0, 0.0, 1200.0},
        {"part-paid", 1200.0, 50.0, 0.0, 1150.0},
        {"paid", 1200.0, 1200.0, 0.0, 0.0},
        {"overpaid", 100.0, 120.5, 0.0, -20.5},
        {"written off", 1200.0, 1180.0, 1.0, 0.0},
        {"written off, any non-zero mark", 1200.0, 0.0, 20.0, 0.0},
        {"rest rounds to cents", 10.005, 0.0, 0.0, 10.01},
        {"float rest", 0.3, 0.1, 0.0, 0.2},
    };
    for (const Fall& f : faelle) {
        EXPECT_DOUBLE_EQ(zk::OffenerBetrag(f.rBet, f.zBet, f.sKo), f.offen) << f.name;
        GLTyp::RechnungKopf kopf;
        modZk4_01::RechnungKopfLeeren(kopf);
        kopf.RBet = f.rBet;
        kopf.ZBet = f.zBet;
        kopf.SKo = f.sKo;
        EXPECT_DOUBLE_EQ(zk::OffenerBetrag(kopf), f.offen) << f.name;
    }
}

}  // namespace OffenerBetragTestDetail

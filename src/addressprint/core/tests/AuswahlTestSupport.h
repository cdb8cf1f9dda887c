// What the tests of the wizard's printouts and outputs share: a result row
// by match code, deleting an address from a register, and the fixture that
// opens the test's register for reading once the test has built it.
#pragma once

#include <optional>

#include <QString>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/AdressAuswahl.h"

namespace AuswahlTest {

inline zk::adressdruck::AuswahlZeile Zeile(const char* match, bool markiert = true, int ansp = 0) {
    zk::adressdruck::AuswahlZeile z;
    z.match = QString::fromLatin1(match);
    z.markiert = markiert;
    z.anspNr = ansp;
    return z;
}

// Deletes `match` from the open store `s`.
inline void Loeschen(ADRV3Cls& s, const QString& match) {
    QString m = match;
    qint32 n = s.SucheADR(m);
    ASSERT_GT(n, 0);
    s.GetADR(n);
    ASSERT_TRUE(s.DeleteADR(n));
}

class Fixture : public AdrEditorTest::Fixture {
protected:
    // Opens the register the test built, for reading.
    void Oeffnen() {
        adr_.emplace();
        ASSERT_TRUE(adr_->OpenADR(102));
    }
    void TearDown() override {
        if (adr_) adr_->CloseADR();
    }
    std::optional<ADRV3Cls> adr_;
};

}  // namespace AuswahlTest

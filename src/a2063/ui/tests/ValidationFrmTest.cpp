// The validation window as the presentation opens it: registered under its
// name, shown modally through the runner, with the carrier data above and
// one grid row per finding; without carrier data the block is hidden.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "a2063/core/ABFComCls.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "a2063/ui/A2063Anmelden.h"
#include "a2063/ui/ValidationFrm.h"
#include "base/core/TextCatalogue.h"
#include "shell/core/tests/TestShell.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/ElidingLabel.h"

namespace ValidationFrmTest {

using namespace zk::a2063;

// Tests here share no set-up of their own; the fixture supplies ui(), where the expected window is
// announced before the code under test opens it.
class ValidationFenster : public zk::test::Fixture {};

TEST_F(ValidationFenster, ThePresentationFillsTheRegisteredWindow) {
    zk::test::TestShell shell;
    A2063Anmelden(shell);
    auto phase = std::make_shared<AbfComPhase>();
    phase->PhasenArt = 3;
    phase->Datentraeger = std::make_shared<AbfComDatentraeger>();
    phase->Datentraeger->Dateiname = QStringLiteral("Bau.onlv");
    phase->Datentraeger->Datum = QDate(2024, 3, 5);
    phase->Datentraeger->Programm = QStringLiteral("Kalkulation");
    phase->Datentraeger->Programmversion = QStringLiteral("7.1");
    auto r = std::make_shared<AbfComValidationResults>();
    // The second argument is the severity the grid spells out: 0 is expected as "Fehler" in row 1,
    // the 1 of the next finding as "Warnung" in row 2. The grid orders the rest differently from
    // this call: "leer", passed last, stands in column 5 and the path "[1][02]" in column 6.
    r->add(r->Meldungen, 0, QStringLiteral("Menge fehlt"), QStringLiteral("Menge"), QStringLiteral("[1][02]"),
           QStringLiteral("leer"));
    r->add(r->XsdMeldungen, 1, QStringLiteral("Unbekanntes Element"), QString(), QString(),
           QStringLiteral("Zeile 3"));
    // The handler has to be in place before the engine call below, because the window is modal and
    // is examined while it is open. It captures by reference, so phase and r must outlive that
    // call.
    ui().expectWindow(QStringLiteral("ValidationFrm"), [&](QObject& w) {
        auto& f = dynamic_cast<ValidationFrm&>(w);
        // Both are shared pointers, so these two checks compare identity: the window must hold the
        // very objects passed in, not equal copies.
        EXPECT_EQ(f.Phase, phase);
        EXPECT_EQ(f.ValidationResults, r);
        EXPECT_FALSE(f.Kopf->isHidden());
        EXPECT_EQ(f.Datei->text(), QStringLiteral("Bau.onlv"));
        EXPECT_EQ(f.Datum->text(), QStringLiteral("Dienstag, 05.03.2024"));
        EXPECT_EQ(f.Programm->text(), QStringLiteral("Kalkulation, 7.1"));
        EXPECT_EQ(f.LVArt->text(), zk::Txt(9860));
        // Cells are addressed column first, then row: text(5, 2) is column 5 of the second
        // finding.
        auto& m = f.SSModel();
        EXPECT_EQ(m.maxRows(), 2);
        EXPECT_EQ(m.text(1, 1), zk::Txt(89258));
        EXPECT_EQ(m.text(2, 1), QStringLiteral("Fehler"));
        EXPECT_EQ(m.text(3, 1), QStringLiteral("Menge fehlt"));
        EXPECT_EQ(m.text(4, 1), QStringLiteral("Menge"));
        EXPECT_EQ(m.text(5, 1), QStringLiteral("leer"));
        EXPECT_EQ(m.text(6, 1), QStringLiteral("[1][02]"));
        EXPECT_EQ(m.text(1, 2), zk::Txt(89259));
        EXPECT_EQ(m.text(2, 2), QStringLiteral("Warnung"));
        EXPECT_EQ(m.text(5, 2), QStringLiteral("Zeile 3"));
        f.Schliessen->click();
        return f.result();
    });
    ABFComCls engine([](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    });
    bool zeigen = false;
    EXPECT_FALSE(engine.StartPresentValidationResults(nullptr, r, phase, QStringLiteral("Bau.onlv"), zeigen));
}

TEST_F(ValidationFenster, WithoutCarrierDataTheBlockIsHidden) {
    ValidationFrm f;
    f.SetPhase(nullptr);
    f.SetValidationResults(nullptr);
    // The block may be hidden itself or through its parent. isVisibleTo(&f) asks whether the
    // parent would show if f were shown, which gives an answer although this window is never
    // opened.
    EXPECT_TRUE(f.Kopf->isHidden() || !f.Kopf->parentWidget()->isVisibleTo(&f));
    EXPECT_EQ(f.SSModel().maxRows(), 0);
}

}  // namespace ValidationFrmTest

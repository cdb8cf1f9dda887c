// The quotes on a data carrier as a user reaches them: the quote list's
// data-exchange menu exports the marked quotes through the delivery notes'
// carrier dialog, and the list of another project imports them and shows
// them.
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "deliverynotes/core/tests/LiefToRechTestSupport.h"
#include "deliverynotes/ui/Zk4LiefExpImpFrm.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "testsupport/OffeneDateien.h"
#include "ui/core/DialogRegistry.h"

namespace AnboteDatentraegerTestDetail {

// Gives each test a registry in which the list finds the carrier dialog by its class name, and a
// project that already holds one quote. dialogs_ is constructed before SetUp runs, so the
// registration falls within its lifetime.
class AnboteDatentraegerTest : public LiefToRechHilfe::Fixture {
protected:
    void SetUp() override {
        LiefToRechHilfe::Fixture::SetUp();
        zk::DialogRegistry::current().add(QStringLiteral("Zk4LiefExpImpFrm"),
                                          [] { return std::make_unique<Zk4LiefExpImpFrm>(); });
        // Appears in the list as PREIS, which is why two quotes are expected although the test
        // itself creates just A-1.
        preisAnbot({{QStringLiteral("A1"), 10}});
    }
    zk::DialogRegistryScope dialogs_;
};

TEST_F(AnboteDatentraegerTest, QuotesGoToACarrierFromTheQuoteListAndComeIntoAnotherProject) {
    GLTyp::AnbotKopf k;
    k.Tit = QStringLiteral("Dachsanierung");
    k.KdNr = QStringLiteral("HUBER");
    anbot(QStringLiteral("A-1"), k, {GLTyp::PosSatz{}, zeile({}, QStringLiteral("A1"), 2)});
    const QString traeger = path(QStringLiteral("anbote.XML"));
    // Each run says at its end what it wrote or read.
    const auto datei = [&](QObject& o, const char* titel, const char* bericht) {
        // The cast relies on SetUp having registered this very type under the name expected.
        auto& d = static_cast<Zk4LiefExpImpFrm&>(o);
        d.show();
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(titel));
        // The file choice and the report are announced before the click that brings them up, since
        // they are answered while the click is still running.
        ui().expectFile(traeger);
        QTest::mouseClick(d.CmdExpDatei, Qt::LeftButton);
        ui().expectMessage(QString::fromUtf8(bericht));
        QTest::mouseClick(d.Cmd[0], Qt::LeftButton);
        return 1;
    };
    {
        // The block ends this list's life before the project changes; the second list is then made
        // for the target project.
        Zk4AnbotsListeFrm liste;
        ASSERT_EQ(liste.SS().maxRows(), 2) << "the price-basis quote and A-1";
        for (int r = 1; r <= liste.SS().maxRows(); ++r) liste.SS().setMarked(r, true);
        ui().expectWindow(QStringLiteral("Zk4LiefExpImpFrm"), [&](QObject& o) {
            return datei(o, "Anbote exportieren",
                         "´anbote.XML´ wurde geschrieben. Er enthält 2 Anbote: A-1, PREIS");
        });
        // The menu entries are addressed by place, 5 for export and 6 for import, so an entry
        // inserted before them shifts both numbers.
        liste.menDatAust->actions().at(5)->trigger();
        ui().verifyAllUsed();
    }
    const QString ziel = path(QStringLiteral("Ziel"));
    zk::test::DateienAnlegen(ziel, {".Z5A", ".Z5F"});
    // Set before the second list is constructed, because the list is already expected to show this
    // project's rows right after construction.
    zk::currentProject().gProjekt = ziel;
    Zk4AnbotsListeFrm liste;
    // Starting from zero rows proves that the two counted later came from the import.
    ASSERT_EQ(liste.SS().maxRows(), 0);
    ui().expectWindow(QStringLiteral("Zk4LiefExpImpFrm"), [&](QObject& o) {
        return datei(o, "Anbote importieren", "´anbote.XML´ wurde eingelesen: 2 Anbote (A-1, PREIS).");
    });
    liste.menDatAust->actions().at(6)->trigger();
    ui().verifyAllUsed();
    ASSERT_EQ(liste.SS().maxRows(), 2) << "the list shows the quotes that came in";
    QStringList nummern;
    for (int r = 1; r <= 2; ++r) nummern << liste.SS().text(1, r).trimmed();
    // Sorted so that the check covers which quotes arrived and not the order in which they are
    // listed.
    nummern.sort();
    EXPECT_EQ(nummern, (QStringList{"A-1", "PREIS"}));
}

}  // namespace AnboteDatentraegerTestDetail

// The control window's steps: the places of the field-mapping dialog both
// ways, the closing question during and outside a run, the mail step and
// the quick menu.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/ModalParameters.h"
#include "base/core/TextCatalogue.h"
#include "office/core/ExImContrLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/Fixture.h"

namespace ExImContrSchritteTestDetail {

using zk::office::ExImContrLogik;

// Drives ExImContrLogik one step at a time, without its window. Data passes through the global
// gParameter, which p() returns by reference, so a test fills places, calls a step and then reads
// the object's fields or the places back. Laden takes kind and direction from places 1 and 2,
// while Aufsetzen gets them as arguments and needs no places. A message has to be announced to
// ui() before the call that raises it.
class ExImContrSchritteTest : public zk::test::Fixture {
protected:
    static auto& p() { return zk::modalParameters().gParameter; }
};

TEST_F(ExImContrSchritteTest, TheCaptionFollowsKindAndDirection) {
    struct Fall {
        int art, richtung;
        QString titel;
    } faelle[] = {
        {51, 0, zk::Txt(6040) + QStringLiteral(" ") + zk::Txt(3915)},
        {51, 1, zk::Txt(6045) + QStringLiteral(" ") + zk::Txt(3915)},
        {500, 1, zk::Txt(6045) + QStringLiteral(" ") + zk::Txt(39955)},
    };
    for (const Fall& f : faelle) {
        p()[1] = f.art;
        p()[2] = f.richtung;
        ExImContrLogik s;
        s.Laden();
        EXPECT_EQ(s.Titel, f.titel);
        // Laden empties the place it has read, so the next round has to fill places 1 and 2 again.
        EXPECT_TRUE(p()[1].isNull());
    }
}

TEST_F(ExImContrSchritteTest, TheMappingDialogsPlacesBothWays) {
    ExImContrLogik s;
    s.Aufsetzen(500, 1);
    s.EinstellungenSchreiben();
    EXPECT_EQ(p()[1].toInt(), 1);
    EXPECT_EQ(p()[3].toStringList(), s.FeldNamen);
    EXPECT_EQ(p()[4].toStringList(), s.FeldTypen);
    EXPECT_EQ(p()[5].toInt(), 500);

    // Not confirmed, or left null by a cancelled closing: nothing taken.
    for (const QVariant& bestaetigt : {QVariant(false), QVariant()}) {
        // Emptying all places first removes what EinstellungenSchreiben left there; a null
        // confirmation then counts the same as false.
        p() = {};
        p()[1] = bestaetigt;
        // A file name is offered on purpose: only then does the empty DateiName prove that an
        // unconfirmed result is ignored.
        p()[3] = QStringLiteral("/x/a.txt");
        EXPECT_FALSE(s.EinstellungenLesen());
        EXPECT_TRUE(s.DateiName.isEmpty());
    }
    p() = {};
    p()[1] = true;
    // The way back has its own layout: the field types went out in place 4 but return in place 6,
    // and place 3 now holds the file instead of the field names. The empty last entry of the
    // mapping is kept, hence the size of 2 below.
    p()[2] = QStringList{QStringLiteral("Artikelnummer"), QString()};
    p()[3] = QStringLiteral("/x/a.xlsx");
    p()[4] = QVariantList{QStringLiteral("A")};
    p()[5] = QVariantList{QStringLiteral("B")};
    p()[6] = s.FeldTypen;
    p()[7] = QVariantList{};
    p()[8] = QStringLiteral("Preis");
    p()[9] = 1;
    EXPECT_TRUE(s.EinstellungenLesen());
    EXPECT_EQ(s.FeldZuordnung.size(), 2);
    EXPECT_EQ(s.DateiName, QStringLiteral("/x/a.xlsx"));
    EXPECT_EQ(s.VonWerte.at(0).toString(), QStringLiteral("A"));
    EXPECT_EQ(s.BisWerte.at(0).toString(), QStringLiteral("B"));
    EXPECT_EQ(s.SortFeld, QStringLiteral("Preis"));
    EXPECT_EQ(s.MitEmail, 1);
    EXPECT_TRUE(p()[1].isNull());
}

TEST_F(ExImContrSchritteTest, TheClosingQuestionDuringARunStopsItAndClosesAfterwards) {
    ExImContrLogik s;
    s.Aufsetzen(51, 0);
    using C = ExImContrLogik::Schliessen;
    // Before the run nothing is asked.
    EXPECT_EQ(s.SchliessenAnfrage(false), C::Jetzt);
    // This flag switches the question on. While it was unset, the request above returned Jetzt
    // with no message announced.
    s.AbbruchFrage = true;
    ui().expectMessage(s.Titel, zk::MsgAnswer::vbNo);
    EXPECT_EQ(s.SchliessenAnfrage(true), C::Bleiben);
    EXPECT_FALSE(s.Abbruch);
    ui().expectMessage(s.Titel, zk::MsgAnswer::vbYes);
    // Yes during a run only sets Abbruch and answers NachDemLauf, so the window has to stay until
    // the run has ended; No leaves Abbruch untouched.
    EXPECT_EQ(s.SchliessenAnfrage(true), C::NachDemLauf);
    EXPECT_TRUE(s.Abbruch);
    // The flag is still set after the run, so the question comes again, but Yes now closes at
    // once.
    ui().expectMessage(s.Titel, zk::MsgAnswer::vbYes);
    EXPECT_EQ(s.SchliessenAnfrage(false), C::Jetzt);
}

TEST_F(ExImContrSchritteTest, TheMailAndTheQuickMenuSteps) {
    ExImContrLogik s;
    s.Aufsetzen(500, 1);
    s.DateiName = path(QStringLiteral("Artikel.xlsx"));
    s.MitEmail = 1;
    // MitMail needs both the wish in MitEmail and an existing file; each is taken away once here.
    EXPECT_FALSE(s.MitMail());  // no file
    zk::test::WriteFile(s.DateiName, "x");
    EXPECT_TRUE(s.MitMail());
    s.MitEmail = 0;
    EXPECT_FALSE(s.MitMail());
    EXPECT_TRUE(s.SchnellmenueZurueck());
    EXPECT_FALSE(s.MitUebernahmeOptionen());
    s.Aufsetzen(51, 0);
    // The take-over options belong to the import: kind 500 with direction 1 had none, kind 51 with
    // direction 0 has them.
    EXPECT_TRUE(s.MitUebernahmeOptionen());
    for (qint16 art : {200, 400}) {
        s.Aufsetzen(art, 0);
        EXPECT_FALSE(s.SchnellmenueZurueck());
        EXPECT_FALSE(s.MitUebernahmeOptionen());
    }
}

TEST_F(ExImContrSchritteTest, AFileGoneBetweenTheMappingAndTheRunIsReportedAndNothingWritten) {
    const QString liste = path(QStringLiteral("Liste"));
    zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}));
    zk::test::WriteFile(liste + QStringLiteral(".ZMF"), QByteArray());
    zk::currentProject().gPreisliste = liste;
    // The bytes are kept before the runs so that the list can be compared as a whole afterwards.
    const QByteArray vorher = zk::test::ReadFile(liste + QStringLiteral(".ZMP"));
    for (const char* name : {"weg.txt", "weg.xlsx"}) {
        SCOPED_TRACE(name);
        ExImContrLogik s;
        s.Aufsetzen(500, 0);
        s.DateiName = path(QString::fromLatin1(name));
        s.FeldZuordnung = {s.FeldNamen.at(0) + QStringLiteral(" <==> Nr"), QString()};
        // The text stops at the dot, so the one expectation fits both weg.txt and weg.xlsx.
        ui().expectMessage(QStringLiteral("weg."));
        zk::office::UebernahmeOptionen o;
        // New records are allowed, so the unchanged list comes from the absent file and not from
        // options that take nothing over.
        o.set(zk::office::UebernahmeOptionen::kNeueImportieren, true);
        s.RunExchange(o);
        ui().verifyAllUsed();
        EXPECT_TRUE(s.Abbruch);
        EXPECT_EQ(zk::test::ReadFile(liste + QStringLiteral(".ZMP")), vorher);
    }
}

}  // namespace ExImContrSchritteTestDetail

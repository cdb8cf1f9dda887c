// The frame of the LV import: the refusals before anything is touched, a
// file another part of the program holds open, the findings that decide,
// the direct-phase mode, and a failure after the decision at every file
// change of a run (records appended taken off again, no ".XPLV", windows
// enabled, channels closed).
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/core/ExchangeHost.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/LVImportFixture.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/FaultyFileIo.h"

namespace LVImportRahmenTest {

using namespace zk::a2063;
using zk::test::FaultyFileIo;

QString Q(const char* t) { return QString::fromUtf8(t); }

class Rahmen : public LVImportFixture {
protected:
    // The engine's own findings of severity `schwere` (the gap checks and
    // the additional-order refusal; the library's are left out).
    QStringList meldungen(qint32 schwere) const {
        // Without results from a run the list stays empty. The filter text begins at "ücke" so
        // that it fits the messages on both kinds of gap, "Aussschreiberlücke" and "Bieterlücke".
        QStringList l;
        if (engine->AbfComValidationResults_)
            for (const auto& m : engine->AbfComValidationResults_->Meldungen)
                if (m->Schwere == schwere &&
                    (m->Text.contains(Q("ücke bei Position")) || m->Text.startsWith(Q("Es handelt sich"))))
                    l << m->Text;
        return l;
    }
    // A phase of kind `art` with one position whose long text is `lang`.
    static AbfComPhase Klein(qint32 art, const QString& lang = {}) {
        // Just enough for an import to succeed: a header without details and one item "01" of the
        // lowest level. The kind decides the outcome: 2 and 5 are imported, 10 is refused.
        AbfComPhase p;
        p.PhasenArt = art;
        p.Header = std::make_shared<AbfComHeader>();
        auto pos = p.PositionsListe.Add();
        pos->PosNr = Q("01");
        pos->Art = 5;
        pos->TextDaten = std::make_shared<AbfComTextDaten>();
        pos->TextDaten->Kurztext = Q("Position");
        pos->TextDaten->Langtext = lang;
        return p;
    }
};

// Every message and storage failure answered by its default, counted.
class StilleAntworten : public zk::NoUserInteraction {
public:
    // The text is noted first, then the base class gives the default answer, so a run is not held
    // up by a message and the last one can be checked afterwards.
    int messageBox(const zk::MessageRequest& r) override {
        texte << r.text;
        return NoUserInteraction::messageBox(r);
    }
    QStringList texte;
};

class FensterHost : public ExchangeHost {
public:
    // An entry reads window number, colon, 1 or 0. One that ends in ":1" therefore says that a
    // window was enabled again.
    void setEnabled(HostFenster f, bool an) override { log << QStringLiteral("%1:%2").arg(int(f)).arg(an); }
    QStringList log;
};

TEST_F(Rahmen, AMissingFileOrNameIsRefusedBeforeAnythingIsTouched) {
    const ExchangeHostSlot::Scope<FensterHost> host;
    for (const QString& datei : {path(Q("Fehlt.onlv")), QString()}) {
        // The message has to be announced before the call, once per round. The empty name takes
        // the same path as the missing file, with nothing in the placeholder.
        ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(46445), {datei}));
        EXPECT_FALSE(engine->LVImport(datei, false, &wandler));
    }
    // An empty log shows that no window was switched before the refusal, and the missing "Bau.PAV"
    // that the import had not begun to create its files.
    EXPECT_TRUE(dynamic_cast<FensterHost&>(ExchangeHost::current()).log.isEmpty());
    EXPECT_FALSE(QFile::exists(path(Q("Bau.PAV"))));
}

TEST_F(Rahmen, AFileOpenBeforeTheRunIsStillOpenAfterIt) {
    QString plt = path(Q("Bau.PLT"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    // Opened without the reader struct, because the channel must be closed in the middle of the
    // test, before the last two checks.
    ASSERT_TRUE(BIBModul01::DB_Open(plt, 200, kanal, letzter, offen));
    ASSERT_TRUE(engine->LVImport(Traeger(Klein(5)), false, &wandler));
    // The import works on the same file during the run, yet must leave a channel it did not open
    // alone.
    EXPECT_TRUE(zk::storage::ChannelTable::current().isOpen(kanal));
    BIBModul01::DB_Close(kanal, offen);
    EXPECT_TRUE(NichtMehrOffen("Bau.PLT"));
    EXPECT_TRUE(NichtMehrOffen("Bau.PLV"));
}

TEST_F(Rahmen, GapMarkersWarnByPhaseKindAndWarningsDoNotStopTheImport) {
    // One empty <al>, one empty <bl> and one filled <al>: kind 5 warns about the two empty ones,
    // kind 2 about one of them.
    const QString lang = Q("<p>a <al></al> b <bl /> c <al>voll</al></p>");
    ASSERT_TRUE(engine->LVImport(Traeger(Klein(5, lang)), false, &wandler));
    EXPECT_EQ(meldungen(1), QStringList({Q("Die Aussschreiberlücke bei Position '01' muss gefüllt sein."),
                                         Q("Die Bieterlücke bei Position '01' muss gefüllt sein.")}));
    // The second import needs an empty bill of quantities again, as the first has written its
    // position.
    LVAnlegen({});
    ASSERT_TRUE(engine->LVImport(Traeger(Klein(2, lang), Q("B.onlv")), false, &wandler));
    EXPECT_EQ(meldungen(1).size(), 1);
}

// Each form of an empty gap warns, at any place of the text; a filled gap,
// another tag beginning alike or a blank too many does not.
TEST_F(Rahmen, EveryFormOfAnEmptyGapWarnsAndNothingElse) {
    const QString al = Q("Die Aussschreiberlücke bei Position '01' muss gefüllt sein.");
    const QString bl = Q("Die Bieterlücke bei Position '01' muss gefüllt sein.");
    // The expected order is by kind of gap, not by place: in the fifth case <bl> stands before
    // <al/>, yet the <al> warning comes first. One blank before the slash still counts as an empty
    // gap, two do not.
    const struct {
        const char* lang;
        QStringList erwartet;
    } faelle[] = {
        {"<al/>", {al}},
        {"<p>a</p><p>b <al></al></p>", {al}},
        {"<p><al /> c</p>", {al}},
        {"<p>x</p><bl/>", {bl}},
        {"<p><bl></bl><al/></p>", {al, bl}},
        {"<p><al>voll</al> <bl>x</bl> <alt/> <al  /> <al>< /al> &lt;al/&gt; al/></p>", {}},
    };
    for (const auto& f : faelle) {
        LVAnlegen({});
        ASSERT_TRUE(engine->LVImport(Traeger(Klein(5, Q(f.lang))), false, &wandler)) << f.lang;
        // The lists are compared whole, so this also shows that findings of the previous case are
        // gone when a new run starts on the same engine.
        EXPECT_EQ(meldungen(1), f.erwartet) << f.lang;
    }
}

TEST_F(Rahmen, AnAdditionalOrderLVIsRefusedByTheNormalImport) {
    ui().expectMessage(zk::Txt(46860));
    EXPECT_FALSE(engine->LVImport(Traeger(Klein(10)), false, &wandler));
    // Severity 0 is the kind that stops the import, while the gap warnings above have severity 1
    // and let it go on.
    ASSERT_EQ(meldungen(0).size(), 1);
    EXPECT_TRUE(meldungen(0).front().startsWith(Q("Es handelt sich um ein Zusatzauftrags-LVs.")));
    EXPECT_TRUE(Saetze().empty());
    EXPECT_FALSE(GespeichertePhase());
}

// A library whose phase import gives findings or no phase.
class DirektBibliothek : public MemoryExchangeLibrary {
public:
    using MemoryExchangeLibrary::MemoryExchangeLibrary;
    // Schema and structural findings go into separate lists with the same severity, so the list
    // alone decides between them in the direct-phase test. The findings are added before the base
    // import runs, which then works on the same results object.
    AbfComStatus PhaseImport(const AbfComPhase& phase, AbfComValidationResults& ergebnis,
                             std::shared_ptr<AbfComPhase>& import) override {
        if (xsdFehler) ergebnis.add(ergebnis.XsdMeldungen, 0, Q("Schema"));
        if (internFehler) ergebnis.add(ergebnis.Meldungen, 0, Q("Struktur"));
        // The status returned here is the default one; the missing phase shows only in the null
        // pointer.
        if (keinePhase) {
            import = nullptr;
            return {};
        }
        return MemoryExchangeLibrary::PhaseImport(phase, ergebnis, import);
    }
    // Read at the time of the call, so a test can set them after the engine has been built.
    bool xsdFehler = false, internFehler = false, keinePhase = false;
};

TEST_F(Rahmen, TheDirectPhaseModeStopsOnlyOnStructuralErrors) {
    DirektBibliothek* bib = nullptr;
    // `bib` is set when the engine calls the factory. The tests use it right after this lambda,
    // which relies on the factory being called during construction. Each call replaces the engine,
    // so an earlier `bib` must not be used any more.
    auto mitBibliothek = [&] {
        engine = std::make_unique<ABFComCls>([&](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
            auto b = std::make_unique<DirektBibliothek>(store);
            bib = b.get();
            return b;
        });
        OhneDruck(*engine);
    };
    auto phase = std::make_shared<AbfComPhase>(Klein(5));
    mitBibliothek();
    bib->xsdFehler = true;
    ui().expectMessage(zk::Txt(46860));
    // The empty file name is accepted because a phase is passed; without one it is refused, as the
    // first test shows. The schema finding brings up a message, but the record is still written.
    EXPECT_TRUE(engine->LVImport({}, false, &wandler, phase));
    EXPECT_EQ(Saetze().size(), 1u);

    LVAnlegen({});
    mitBibliothek();
    bib->internFehler = true;
    ui().expectMessage(zk::Txt(46860));
    ui().expectMessage(
        Q("Aufgrund von strukturellen Fehlern wurde das Erstellen des Sammel-LV's abgebrochen!"));
    EXPECT_FALSE(engine->LVImport({}, false, &wandler, phase));
    EXPECT_TRUE(Saetze().empty());

    // No phase to import: refused, nothing written.
    LVAnlegen({});
    // Removes whatever an earlier part of this test may have stored, so that the last check speaks
    // for this run alone.
    store->entfernen(xplv());
    mitBibliothek();
    bib->keinePhase = true;
    EXPECT_FALSE(engine->LVImport({}, false, &wandler, phase));
    EXPECT_TRUE(Saetze().empty());
    EXPECT_FALSE(GespeichertePhase());
}

TEST_F(Rahmen, AFailureAfterTheDecisionTakesTheAppendedRecordsOffAndSavesNoExchangeFile) {
    const AbfComPhase phase = VollePhase();
    int aenderungen = 0;
    {
        // The first run injects no failure and counts the file changes. The block ends the scope
        // before the loop installs its own.
        zk::test::FaultyFileIoScope io;
        ASSERT_TRUE(engine->LVImport(Traeger(phase), false, &wandler));
        aenderungen = io->count(FaultyFileIo::Op::AnyChange);
    }
    ASSERT_GT(aenderungen, 10);
    int gescheitert = 0;
    // One complete import per change: with 12 changes counted, the 12 rounds let the first, second
    // and so on up to the twelfth fail.
    for (int k = 1; k <= aenderungen; ++k) {
        SCOPED_TRACE(k);
        LVAnlegen({});
        // Leftovers of the previous round would alter the sequence of changes, and k would no
        // longer point at the step it had in the counted run.
        for (const char* d : {"Bau.PAV", "Bau.PAF", "Bau.PST"}) QFile::remove(path(Q(d)));
        store->entfernen(xplv());
        const QByteArray vorher = zk::test::ReadFile(path(Q("Bau.PLV")));
        const ExchangeHostSlot::Scope<FensterHost> host;
        bool ok = true;
        QStringList texte;
        {
            // The three scopes cover just the import. The checks below thus read the files without
            // injected failures, and the texts must be copied out while this handler is still the
            // current one.
            const zk::InteractionSlot::Scope<StilleAntworten> antworten;
            const zk::StorageErrorHandlerSlot::Scope<zk::CancellingErrorHandler> abbrechen;
            zk::test::FaultyFileIoScope io;
            io->failAt(FaultyFileIo::Op::AnyChange, k, EIO);
            ok = engine->LVImport(Traeger(phase), false, &wandler);
            texte = dynamic_cast<StilleAntworten&>(zk::Interaction::current()).texte;
        }
        // A run may succeed in spite of the failed change and is then not checked further. The
        // count after the loop makes sure that not every round ends this way.
        if (ok) continue;
        ++gescheitert;
        EXPECT_FALSE(GespeichertePhase());
        EXPECT_TRUE(Saetze().empty());
        const QByteArray nachher = zk::test::ReadFile(path(Q("Bau.PLV")));
        // Only the size is compared: the appended records must be gone, while a change inside the
        // header records would not be noticed here.
        EXPECT_EQ(nachher.size(), vorher.size());
        const QStringList& log = dynamic_cast<FensterHost&>(ExchangeHost::current()).log;
        // Must be an ASSERT, since back() may not be called on an empty list.
        ASSERT_FALSE(log.isEmpty());
        EXPECT_TRUE(log.back().endsWith(Q(":1")));
        EXPECT_TRUE(NichtMehrOffen("Bau.PLV"));
        EXPECT_TRUE(NichtMehrOffen("Bau.PAV"));
        // The failure is told, with the carrier's name.
        ASSERT_FALSE(texte.isEmpty());
        EXPECT_TRUE(texte.back().contains(Q("A.onlv"))) << texte.back().toStdString();
    }
    EXPECT_GT(gescheitert, 0);
}

}  // namespace LVImportRahmenTest

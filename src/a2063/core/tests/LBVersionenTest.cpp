// The free-form LB, the search of the master-data projects for an LB in its
// version and state (folder order, the bill of quantities' marker, drafts,
// files the reader refuses) and the formula check of measurement-sheet lines.
#include <gtest/gtest.h>

#include <QDir>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/A2063XmlForm.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/FolderSettings.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "formulas/core/FormelAuswertung.h"
#include "testsupport/Fixture.h"

namespace LBVersionenTest {

using namespace zk::a2063;

// The defaults for description and date are part of the search key, so two calls with the same
// first three arguments give matching LBs, and a test can change one field at a time.
AbfComLBKenndaten LB(const char* kennung, const char* version, AbfComLBStatus status,
                     const char* bezeichnung = "Hochbau", const char* datum = "2021-05-01") {
    AbfComLBKenndaten lb;
    lb.Bezeichnung = QString::fromUtf8(bezeichnung);
    lb.LBKennung = QString::fromUtf8(kennung);
    lb.LBVersion = QString::fromUtf8(version);
    lb.VersionsDatum = QString::fromUtf8(datum);
    lb.Status = status;
    return lb;
}

class LBVersionen : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        QDir().mkpath(stamm());
        // The search reads its folder from these global settings, so they have to point into the
        // test's own directory before a test calls it.
        zk::folderSettings().glStmPf = stamm();
    }
    // The trailing slash matters: project names are appended to this text directly.
    QString stamm() const { return path(QStringLiteral("stamm/")); }

    // A master-data project `name` holding `lb`, its bill of quantities
    // marked `kennzeichen` (none written for 0).
    void Projekt(const char* name, const AbfComLBKenndaten& lb, char kennzeichen) {
        AbfComPhase phase;
        phase.Header = std::make_shared<AbfComHeader>();
        phase.Header->LBKenndaten = std::make_shared<AbfComLBKenndaten>(lb);
        const QString basis = stamm() + QString::fromUtf8(name);
        // A failed ASSERT in this helper leaves only the helper, not the calling test, which then
        // goes on with an incomplete project.
        ASSERT_TRUE(PhaseInDatei(basis + QStringLiteral(".XPLV"), phase, TraegerArt::XPLV));
        // Stopping here leaves an exchange file without a bill of quantities, the case of project
        // D in the test of files passed over.
        if (!kennzeichen) return;
        QString plv = basis + QStringLiteral(".PLV");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 999, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, kanal, letzter, offen));
        GLTyp::LVKopfSatz k;
        k.Feld169 = QString(QLatin1Char(kennzeichen));
        ASSERT_TRUE(zk::storage::PutRecord(kanal, kLVKopfSatz, k.toBytes()).ok());
        // A blank record 40 makes the file reach up to the last record ahead of the positions,
        // which start at 41; this project has no positions.
        ASSERT_TRUE(zk::storage::PutRecord(kanal, 40, QByteArray(kLVSatzLaenge, ' ')).ok());
        // The channel is closed here so that the search can open the file by itself; offen goes
        // back as DB_Open set it.
        BIBModul01::DB_Close(kanal, offen);
    }
};

TEST_F(LBVersionen, TheFreeFormLBIsFFVersion999Released) {
    // Each of the three refused LBs differs from the accepted one in a single field, so key,
    // version and state are all needed.
    EXPECT_TRUE(ABFComCls::IsFreieFormPosition(LB("FF", "999", AbfComLBStatus::Freigabe)));
    EXPECT_FALSE(ABFComCls::IsFreieFormPosition(LB("FF", "999", AbfComLBStatus::Entwurf)));
    EXPECT_FALSE(ABFComCls::IsFreieFormPosition(LB("FF", "998", AbfComLBStatus::Freigabe)));
    EXPECT_FALSE(ABFComCls::IsFreieFormPosition(LB("HB", "999", AbfComLBStatus::Freigabe)));
}

TEST_F(LBVersionen, NoSearchForTheFreeFormLBOrAnLBWithoutKeyAndVersion) {
    // Both stored projects carry the very key asked for and the marker 0. The empty answers
    // therefore come from the search being skipped, not from a lack of candidates.
    Projekt("A", LB("FF", "999", AbfComLBStatus::Freigabe), '0');
    Projekt("B", LB("", "0", AbfComLBStatus::Freigabe), '0');
    EXPECT_EQ(ABFComCls::GetLBVersionen(LB("FF", "999", AbfComLBStatus::Freigabe)), QString());
    EXPECT_EQ(ABFComCls::GetLBVersionen(LB("", "0", AbfComLBStatus::Freigabe)), QString());
    // Without a master-data folder nothing is listed, not even the working folder.
    zk::folderSettings().glStmPf.clear();
    EXPECT_EQ(ABFComCls::GetLBVersionen(LB("HB", "22", AbfComLBStatus::Freigabe)), QString());
}

TEST_F(LBVersionen, TheFirstMatchInFolderOrderWithMarkerZeroWins) {
    const AbfComLBKenndaten lb = LB("HB", "22", AbfComLBStatus::Freigabe);
    Projekt("A", lb, '1');                                       // marked otherwise
    Projekt("B", LB("HB", "22", AbfComLBStatus::Entwurf), '0');  // another state
    Projekt("C", lb, '0');
    // D qualifies just as C does, so the expected C rests on the folder order alone. The answer is
    // the project's path without an extension.
    Projekt("D", lb, '0');
    EXPECT_EQ(ABFComCls::GetLBVersionen(lb), stamm() + QStringLiteral("C"));
}

TEST_F(LBVersionen, DraftsAreFoundByTheirState) {
    const AbfComLBKenndaten entwurf = LB("HB", "22", AbfComLBStatus::Entwurf);
    Projekt("E", entwurf, '0');
    EXPECT_EQ(ABFComCls::GetLBVersionen(entwurf), stamm() + QStringLiteral("E"));
    // The state is compared as it is: asking with Unbekannt does not act as a wildcard that would
    // find the draft E.
    EXPECT_EQ(ABFComCls::GetLBVersionen(LB("HB", "22", AbfComLBStatus::Unbekannt)), QString());
}

TEST_F(LBVersionen, EachKeyFieldMustMatch) {
    // The stored LB has the default description Hochbau and date 2021-05-01. The three failing
    // queries change the description, the key and the date, one at a time.
    Projekt("A", LB("HB", "22", AbfComLBStatus::Freigabe), '0');
    EXPECT_EQ(ABFComCls::GetLBVersionen(LB("HB", "22", AbfComLBStatus::Freigabe, "Tiefbau")), QString());
    EXPECT_EQ(ABFComCls::GetLBVersionen(LB("HT", "22", AbfComLBStatus::Freigabe)), QString());
    EXPECT_EQ(ABFComCls::GetLBVersionen(LB("HB", "22", AbfComLBStatus::Freigabe, "Hochbau", "2021-05-02")),
              QString());
    // The version number is not compared.
    EXPECT_EQ(ABFComCls::GetLBVersionen(LB("HB", "23", AbfComLBStatus::Freigabe)),
              stamm() + QStringLiteral("A"));
}

TEST_F(LBVersionen, FilesTheReaderRefusesEmptyFilesAndMissingBillsArePassedOver) {
    const AbfComLBKenndaten lb = LB("HB", "22", AbfComLBStatus::Freigabe);
    // A to E each fail in a different way, and F is the only full match. A single unreadable or
    // incomplete project must not end the search or be returned.
    zk::test::WriteFile(stamm() + QStringLiteral("A.XPLV"), QByteArray());
    // The text holds the wanted key and state, so a plain text search would find them; the file
    // has to be passed over because of its document type with an external entity.
    zk::test::WriteFile(stamm() + QStringLiteral("B.XPLV"),
                        "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                        "<XPLV><LBKennung>HB</LBKennung><Status>Freigabe</Status></XPLV>");
    zk::test::WriteFile(stamm() + QStringLiteral("C.XPLV"), "<Status>Entwurf,</Status> kein XML");
    Projekt("D", lb, 0);  // no bill of quantities
    Projekt("e", lb, '0');
    // Only the exchange file's extension becomes lower case; the bill stays e.PLV. Where the order
    // ignores case, e comes before F, so the expected F means that e.xplv was not taken.
    QFile::rename(stamm() + QStringLiteral("e.XPLV"), stamm() + QStringLiteral("e.xplv"));
    Projekt("F", lb, '0');
    EXPECT_EQ(ABFComCls::GetLBVersionen(lb), stamm() + QStringLiteral("F"));
}

// A library that records the formula checks it is asked for.
class PruefBibliothek : public MemoryExchangeLibrary {
public:
    // The constant answer lets a test see that the engine hands the library's objection on
    // unchanged, while aufrufe shows what arrived and how often.
    QString FormelPruefen(const QStringList& variablen, const QString& formel) override {
        aufrufe.push_back({variablen, formel});
        return QStringLiteral("Einwand");
    }
    std::vector<std::pair<QStringList, QString>> aufrufe;
};

class AmblZeilenFormel : public zk::test::Fixture {
protected:
    // The engine's side owns the library; this is a bare pointer to it. It has to stay declared
    // before engine: members are initialized in order, and a factory call during the engine's
    // construction would otherwise be overwritten with nullptr.
    PruefBibliothek* bibliothek = nullptr;  // set by the engine's factory below
    ABFComCls engine{[this](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        auto b = std::make_unique<PruefBibliothek>();
        // The pointer is taken before the return hands the ownership over, after which b is empty.
        bibliothek = b.get();
        return b;
    }};
};

GLTyp::FolgeZeile Zeile(const char* nummer, const char* formel, const char* kenn = " ") {
    GLTyp::FolgeZeile z;
    z.Nummer = QString::fromUtf8(nummer);
    z.Kennbuchstabe = QString::fromUtf8(kenn);
    // Pads to 52 characters as a field of fixed width would be; a longer text is kept whole, since
    // leftJustified does not cut by default.
    z.Text = QString::fromUtf8(formel).leftJustified(52);
    return z;
}

TEST_F(AmblZeilenFormel, LinesThatAreNoPlainFormulaRowCallNothing) {
    GLTyp::FolgeZeile mitGanzzahl = Zeile("1", "2*3");
    mitGanzzahl.Ganzzahl = 1;
    GLTyp::FolgeZeile mitLang = Zeile("1", "2*3");
    mitLang.Lang1 = 4;
    // Apart from the two without a formula, the rows hold the valid 2*3 and differ from a plain
    // row in one point: number, letter, Ganzzahl or Lang1. An empty answer alone would not prove
    // that the library was left out, hence the look at aufrufe afterwards.
    for (const GLTyp::FolgeZeile& z :
         {Zeile("#", "2*3"), Zeile("  ", "2*3"), Zeile("1", "2*3", "A"), Zeile("1", "   "),
          Zeile("1", "; nur Kommentar"), mitGanzzahl, mitLang})
        EXPECT_EQ(engine.CheckAmblZeilenFormel(z, {{QStringLiteral("A"), 1}}), QString());
    // The pointer is used although no row got through, so the engine must have made its library by
    // now without a formula to check.
    EXPECT_TRUE(bibliothek->aufrufe.empty());
}

TEST_F(AmblZeilenFormel, TheFormulaReachesTheLibraryWithoutBlanksInUpperCase) {
    // B stands before A so that a sorted list would show; the assignments have to keep the
    // caller's order.
    const AmblVariablen v = {{QStringLiteral("B"), 2.5}, {QStringLiteral("A"), -0.25}};
    EXPECT_EQ(engine.CheckAmblZeilenFormel(Zeile("3", "2 * b + a ; Rest"), v), QStringLiteral("Einwand"));
    ASSERT_EQ(bibliothek->aufrufe.size(), 1u);
    // Numbers are written with a point and without a leading zero, so -0.25 becomes -.25.
    EXPECT_EQ(bibliothek->aufrufe[0].first, (QStringList{QStringLiteral("B=2.5"), QStringLiteral("A=-.25")}));
    EXPECT_EQ(bibliothek->aufrufe[0].second, QStringLiteral("2*B+A"));
    // The text form ends every assignment with a bar, the last one too; no variables give an empty
    // text.
    EXPECT_EQ(ABFComCls::AmblVariablenText(v), QStringLiteral("B=2.5|A=-.25|"));
    EXPECT_EQ(ABFComCls::AmblVariablenText({}), QString());
}

// The assignments are the variables' text split at "|", whatever the names hold.
TEST_F(AmblZeilenFormel, TheAssignmentsAreTheVariablesTextSplitAtTheBars) {
    // A bar within a name splits as well: the name A|B with 1.5 gives the two parts A and B=1.5.
    // Empty parts, as from D||E, are dropped.
    const AmblVariablen listen[] = {
        {},
        {{QStringLiteral("L"), 4}},
        {{QStringLiteral("A|B"), 1.5}, {QStringLiteral("C"), -2}},
        {{QStringLiteral("|"), 3}, {QStringLiteral("X|"), 0.1}, {QStringLiteral("|Y"), 1e20}},
        {{QString(), 7}, {QStringLiteral("D||E"), 1.0 / 3}},
    };
    for (const AmblVariablen& v : listen) {
        // The recorder is emptied for each list, so the single call expected below belongs to this
        // list.
        bibliothek->aufrufe.clear();
        engine.CheckAmblZeilenFormel(Zeile("1", "2*3"), v);
        ASSERT_EQ(bibliothek->aufrufe.size(), 1u);
        EXPECT_EQ(bibliothek->aufrufe[0].first,
                  ABFComCls::AmblVariablenText(v).split(u'|', Qt::SkipEmptyParts))
            << ABFComCls::AmblVariablenText(v).toStdString();
    }
}

// The formula is the field's text checked, trimmed and without blanks,
// however the field ends.
TEST_F(AmblZeilenFormel, TheFormulaIsTheCheckedTextTrimmedWithoutBlanks) {
    // Faulty formulas such as 5+ or 1.2.3 are included on purpose of the rule tested here: the
    // engine passes them on, and objecting is left to the library.
    const char16_t* texte[] = {u"5+",
                               u"\t2*3",
                               u"2*3\t",
                               u"1\n",
                               u"'a' 2,5",
                               u"5.*2",
                               u"2 * b + a ; Rest",
                               u"  x_1",
                               u"(1,5+2)*[3-1]",
                               u"5 +.+3",
                               u"2\u00a0*3\u00a0",
                               u"1.2.3"};
    for (const char16_t* t : texte) {
        // Width 0 leaves the text as it is, while 52 and 80 add blanks behind it. A tab at the end
        // is then followed by blanks and is no longer the last character.
        for (const int breite : {0, 52, 80}) {
            GLTyp::FolgeZeile z = Zeile("1", "");
            z.Text = QString::fromUtf16(t).leftJustified(breite);
            QString erwartet = z.Text;
            qint16 code = 0;
            // The check takes the text by reference and may rewrite it, so it has to run on the
            // padded text before trimming. Its code is not looked at.
            FreieFormel::FormelPruefen(erwartet, code);
            // trimmed removes any white space at the ends, but remove takes out plain blanks only;
            // a tab or no-break space still inside the formula stays.
            erwartet = FreieFormel::Gross(erwartet.trimmed().remove(u' '));
            bibliothek->aufrufe.clear();
            engine.CheckAmblZeilenFormel(z, {});
            ASSERT_EQ(bibliothek->aufrufe.size(), 1u) << z.Text.toStdString();
            EXPECT_EQ(bibliothek->aufrufe[0].second, erwartet) << z.Text.toStdString();
        }
    }
}

class AmblZeilenFormelDatei : public zk::test::Fixture {};

// The variables assigned first do not end the check: a stored variable is
// no objection.
TEST_F(AmblZeilenFormelDatei, TheFileLibraryObjectsToAFaultyFormulaOnly) {
    // Built without a factory, the engine uses its own default library, so real formula evaluation
    // answers here and not the recorder.
    ABFComCls engine;
    const AmblVariablen v = {{QStringLiteral("L"), 4}};
    // The lower-case l finds the variable L, giving 2 * 4 = 8 and no objection; the division by
    // zero below must yield some text, whose wording is left open.
    EXPECT_EQ(engine.CheckAmblZeilenFormel(Zeile("1", "2*l"), v), QString());
    EXPECT_NE(engine.CheckAmblZeilenFormel(Zeile("1", "l/0"), v), QString());
}

}  // namespace LBVersionenTest

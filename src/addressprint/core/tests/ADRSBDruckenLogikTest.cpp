// The serial-letter manager without widgets: the button rules, the merge of
// one letter, the label page and printer, and runs of both template kinds
// to the viewer and the printer, with the failures that start no run.
#include <QFile>

#include <optional>

#include <gtest/gtest.h>

#include "addressprint/core/ADRSBDruckenLogik.h"
#include "addressprint/core/tests/AdressdruckTestSupport.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TextServer.h"

namespace ADRSBDruckenLogikTestDetail {

using zk::adressdruck::SteuerDatei;
using L = ADRSBDruckenLogik;

// Puts the texts of the page's RichText items together in their stored order and skips items of
// other kinds. simplified() trims the result and turns each run of white space into one blank, so
// the tests compare words and not line breaks.
QString Seitentext(const zk::print::PrintPage& page) {
    QString text;
    for (const auto& item : page.items)
        if (item.kind == zk::print::ItemKind::RichText) text += item.text;
    return text.simplified();
}

// Test ground for the manager: addresses opened through adr_, template and control files written
// on demand, and an output whose shown and printed documents can be looked at afterwards.
class Manager : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        zk::folderSettings().glDocVorlPf = folder() + QStringLiteral("/");
        // The country expectations are written for this setting: a row with AT expects no country
        // name, one with DE expects DEUTSCHLAND.
        zk::languageSettings().Länderkennung = QStringLiteral("AT");
        AdressdruckTest::Adressen();
        adr_.emplace();
        ASSERT_TRUE(adr_->OpenADR(102));
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp broke off early, so adr_ may still be empty
        // here.
        if (adr_) adr_->CloseADR();
    }
    QString Vorlage(int art, const QString& name) {
        AdressdruckTest::Vorlage(art, path(name));
        return path(name);
    }
    // Calls that give no name write to the same path, so a later call puts a new file in the place
    // of the earlier one.
    QString Steuer(int spalten, const QString& name = QStringLiteral("Liste.SBSt")) {
        AdressdruckTest::Steuerdatei(spalten, path(name));
        return path(name);
    }
    std::optional<ADRV3Cls> adr_;  // made once the folder is set
    // Takes the output for as long as the fixture lives: screen runs are collected in gezeigt,
    // printer runs in gedruckt with their jobs.
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
};

TEST_F(Manager, ButtonRulesInEachMode) {
    // Each edit button follows its own file name, screen and printer need both names, and e-mail
    // needs both and mode 1. Whether e-mail is visible depends on the mode alone: with no names it
    // is visible but disabled in mode 1, and hidden in mode 2.
    struct Fall {
        int modus;
        bool haupt, daten;
        L::Knoepfe k;
    } faelle[] = {
        {1, false, false, {false, false, false, false, false, true}},
        {1, true, false, {true, false, false, false, false, true}},
        {1, false, true, {false, true, false, false, false, true}},
        {1, true, true, {true, true, true, true, true, true}},
        {2, true, true, {true, true, true, true, false, false}},
        {2, false, true, {false, true, false, false, false, false}},
    };
    for (const Fall& f : faelle) {
        L l;
        l.p_Modus = f.modus;
        // No files "a" or "b" are made here; the state rests on whether the names are empty.
        l.hauptdokument = f.haupt ? QStringLiteral("a") : QString();
        l.datenquelle = f.daten ? QStringLiteral("b") : QString();
        const L::Knoepfe k = l.Zustand();
        SCOPED_TRACE(testing::Message() << f.modus << f.haupt << f.daten);
        EXPECT_EQ(k.hauptBearbeiten, f.k.hauptBearbeiten);
        EXPECT_EQ(k.datenBearbeiten, f.k.datenBearbeiten);
        EXPECT_EQ(k.bildschirm, f.k.bildschirm);
        EXPECT_EQ(k.drucker, f.k.drucker);
        EXPECT_EQ(k.email, f.k.email);
        EXPECT_EQ(k.emailSichtbar, f.k.emailSichtbar);
    }
    L l;
    l.p_Modus = 2;
    EXPECT_EQ(l.Art(), QStringLiteral("ETDrVo"));
    EXPECT_EQ(l.Dokumentart(), 256);
    EXPECT_TRUE(l.VorlagenFilter().contains(QStringLiteral("*.EtDrVo")));
    EXPECT_TRUE(l.VorlagenFilter().contains(QStringLiteral("*.etdrvo")));
}

TEST_F(Manager, MergeOfOneLetter) {
    QStringList zeile;
    // Column c lies at index c - 1. The trailing blank shows that the merge passes these cells on
    // untrimmed.
    for (int c = 1; c <= 28; ++c) zeile << QStringLiteral("c%1 ").arg(c);
    zeile[17] = QStringLiteral("m");
    zeile[27] = QStringLiteral("DE");
    const auto w = L::MergeWerte(zeile, *adr_);
    // Pairs of field number and text; the order counts in the comparison. Columns 10 and 11 come
    // before 8 and 9, column 18 feeds both 2018 and 2024, and columns 19 to 26 give no field.
    const std::vector<std::pair<int, QString>> erwartet = {
        {2000, "c1 "},
        {2001, "c2 "},
        {2002, "c3 "},
        {2003, "c4 "},
        {2004, "c5 "},
        {2005, "c6 "},
        {2006, "c7 "},
        {2007, "c10 "},
        {2008, "c11 "},
        {2009, "c8 "},
        {2010, "c9 "},
        {2011, "c12 "},
        {2012, "c13 "},
        {2013, "c14 "},
        {2017, "c15 "},
        {2019, "c16 "},
        {2020, "c17 "},
        {2018, ADRV3Cls::AnspPersLogik(QStringLiteral("m"))},
        {2024, ADRV3Cls::AnspPersLogik_2(QStringLiteral("m"))},
        {2014, "c27 "},
        {2025, "DEUTSCHLAND"}};
    EXPECT_EQ(w, erwartet);
    struct Fall {
        const char* sex;
        const char* land;
        bool anrede;
        QString name;
    } faelle[] = {
        {"w", "AT", true, {}}, {"x", "", false, {}}, {"", " DE ", false, QStringLiteral("DEUTSCHLAND")}};
    for (const Fall& f : faelle) {
        zeile[17] = QString::fromLatin1(f.sex);
        zeile[27] = QString::fromLatin1(f.land);
        const auto v = L::MergeWerte(zeile, *adr_);
        // Entries 17 and 18 are fields 2018 and 2024, both made from column 18: "w" gives a text
        // in each, while "x" and an empty cell give none.
        EXPECT_EQ(v[17].second.isEmpty(), !f.anrede) << f.sex;
        EXPECT_EQ(v[18].second.isEmpty(), !f.anrede) << f.sex;
        // The last entry is field 2025. " DE " still finds its name, so blanks around the code do
        // not matter.
        EXPECT_EQ(v.back().second, f.name) << f.land;
    }
    // A file of the older layout: columns 27 and 28 give empty texts.
    const auto alt = L::MergeWerte(zeile.mid(0, 26), *adr_);
    // Entries 19 and 20 are fields 2014 and 2025. The list keeps its length although the row has
    // only 26 cells, so the positions stay valid for older files.
    EXPECT_TRUE(alt[19].second.isEmpty());
    EXPECT_TRUE(alt[20].second.isEmpty());
}

TEST_F(Manager, LabelPageAndPrinter) {
    zk::adressdruck::EtikettEinstellungen e;
    EXPECT_EQ(L::SeiteVon(e), (L::EtikettSeite{800, 400, 20, 20, 20, 20}));
    e.AdETDr = QStringLiteral("Etiketten");
    L l;
    EXPECT_EQ(l.Drucker({QStringLiteral("Etiketten")}, e), QString());  // mode 1: the default printer
    l.p_Modus = 2;
    EXPECT_EQ(l.Drucker({QStringLiteral("Etiketten")}, e), QStringLiteral("Etiketten"));
    // The set label printer is not among the printers offered, so mode 2 also falls back to the
    // empty name.
    EXPECT_EQ(l.Drucker({QStringLiteral("Laser")}, e), QString());
}

TEST_F(Manager, RunsOneLetterPerRowAndRecordTheControlFile) {
    L l;
    l.hauptdokument = Vorlage(64, QStringLiteral("Brief.SbDrVo"));
    l.datenquelle = Steuer(28);
    const L::Lauf lauf = l.Laufen(L::Ausgabe::Bildschirm, *adr_);
    EXPECT_TRUE(lauf.gelaufen);
    EXPECT_TRUE(lauf.meldung.isEmpty());
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    const auto& seiten = ausgabe_->gezeigt[0].pages;
    // Three rows give three pages in one document. The check must stop the test on failure, as the
    // pages are indexed below.
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_EQ(Seitentext(seiten[0]),
              QStringLiteral("An Huber Wien ") + ADRV3Cls::AnspPersLogik(QStringLiteral("m")) + QString());
    // The backslash and braces in the name arrive as plain text; the merge must not let them act
    // as markup.
    EXPECT_TRUE(Seitentext(seiten[1]).startsWith(QString::fromUtf8("An M\\ü{l}ler Berlin")));
    EXPECT_TRUE(Seitentext(seiten[1]).contains(QStringLiteral("DEUTSCHLAND")));
    EXPECT_EQ(Seitentext(seiten[2]), QStringLiteral("An Kurz Graz"));
    EXPECT_EQ(seiten[0].kind, 0);
    EXPECT_EQ(seiten[1].kind, 3);
    EXPECT_EQ(seiten[2].kind, 3);
    // The run notes the control file's path with the template, from where it is read back here.
    EXPECT_EQ(L::AufgezeichneteDatenquelle(l.hauptdokument), l.datenquelle);

    // Mode 2 to the label printer from the settings.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QStringLiteral("AdETDr"), QStringLiteral("Etiketten"));
    // The same object goes on with its control file; only mode and template change.
    l.p_Modus = 2;
    l.hauptdokument = Vorlage(256, QStringLiteral("Etikett.EtDrVo"));
    EXPECT_TRUE(l.Laufen(L::Ausgabe::Drucker, *adr_).gelaufen);
    ASSERT_EQ(ausgabe_->gedruckt.size(), 1u);
    EXPECT_EQ(ausgabe_->gedruckt[0].pages.size(), 3u);
    // The name from the registry reaches the print job; in mode 1 it would be empty.
    EXPECT_EQ(ausgabe_->jobs[0].printer, QStringLiteral("Etiketten"));
}

TEST_F(Manager, EMailNeedsTheColumnsAndBadInputStartsNoRun) {
    L l;
    l.hauptdokument = Vorlage(64, QStringLiteral("Brief.SbDrVo"));
    l.datenquelle = Steuer(26, QStringLiteral("Alt.SBSt"));
    int mails = 0;
    // Counts its calls, so that a refused run can be told from one that reached the mailing step.
    const auto mail = [&](zk::textserver::TextServer&, const SteuerDatei& d) {
        ++mails;
        EXPECT_EQ(d.zeilen.size(), 3);
    };
    // E-mail is column 27, which a file of 26 columns lacks, so the run is refused before the
    // callback is called.
    L::Lauf lauf = l.Laufen(L::Ausgabe::EMail, *adr_, mail);
    EXPECT_FALSE(lauf.gelaufen);
    EXPECT_EQ(lauf.meldung, zk::Txt(27400).replace(QStringLiteral("{1}"), l.datenquelle));
    EXPECT_EQ(lauf.titel, zk::Txt(14870));
    EXPECT_EQ(mails, 0);
    EXPECT_EQ(L::AufgezeichneteDatenquelle(l.hauptdokument), l.datenquelle);  // recorded all the same
    l.datenquelle = Steuer(28);
    EXPECT_TRUE(l.Laufen(L::Ausgabe::EMail, *adr_, mail).gelaufen);
    EXPECT_EQ(mails, 1);

    // A damaged control file, a missing and a damaged template: a message, no run.
    const QByteArray vorlage = zk::test::ReadFile(l.hauptdokument);
    zk::test::WriteFile(path(QStringLiteral("kaputt.SBSt")), "ZK4-SBSt 1\n1\n5\n\nA\tB\n");
    l.datenquelle = path(QStringLiteral("kaputt.SBSt"));
    lauf = l.Laufen(L::Ausgabe::Bildschirm, *adr_);
    EXPECT_FALSE(lauf.gelaufen);
    EXPECT_TRUE(lauf.meldung.contains(l.datenquelle));
    EXPECT_TRUE(lauf.meldung.contains(QStringLiteral("(Zeile 5)")));
    // A sound control file again, so that the missing template is the only reason left for the
    // next failure.
    l.datenquelle = Steuer(28);
    const QString gut = l.hauptdokument;
    l.hauptdokument = path(QStringLiteral("fehlt.SbDrVo"));
    lauf = l.Laufen(L::Ausgabe::Bildschirm, *adr_);
    EXPECT_FALSE(lauf.gelaufen);
    EXPECT_TRUE(lauf.meldung.contains(l.hauptdokument));
    // Holds for the whole test: the successful e-mail run showed nothing in the viewer either.
    EXPECT_TRUE(ausgabe_->gezeigt.empty());
    // The comparison copy was read after the e-mail runs, so what they recorded is already in it.
    // Equal bytes also mean that the damaged control file was not recorded.
    EXPECT_EQ(zk::test::ReadFile(gut), vorlage);  // the template untouched by the failed runs
}

}  // namespace ADRSBDruckenLogikTestDetail

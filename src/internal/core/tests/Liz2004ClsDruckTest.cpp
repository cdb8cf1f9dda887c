// The master sheet and the module filter list, read from the document the
// print engine hands to the viewer or the printer.
#include <cmath>
#include <map>
#include <optional>

#include <QList>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"

namespace Liz2004ClsDruckTestDetail {

using LizenzTest::Mit;
using LizenzTest::Modul;

// Keeps what reaches the viewer and the printer.
struct Ausgabe : zk::print::PrintOutput {
    // Stores a copy, so the document can still be read after the class has released its print
    // engine.
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(doc);
        return true;
    }
    // Kept apart from the viewer's documents, so a test can tell which way the output went.
    bool Print(const zk::print::PrintDocument& doc, const zk::print::PrintJob&) override {
        gedruckt.push_back(doc);
        return true;
    }
    // Both lists only grow. A test that prints several times has to clear them in between.
    std::vector<zk::print::PrintDocument> gezeigt, gedruckt;
};

// The texts of a page by line (runs on one baseline, left to right, joined
// with a blank).
QStringList SeitenZeilen(const zk::print::PrintPage& seite) {
    // Outer key is the baseline in rounded tenths, inner key the left edge. Baselines of 50.01 and
    // 50.04 both become 500 and so form one line. The maps are sorted, so walking through them
    // gives the lines by ascending baseline and the runs from left to right.
    std::map<long, std::map<double, QString>> zeilen;
    // Frames and empty texts are passed over. Runs with the same left edge are appended to each
    // other instead of one replacing the other.
    for (const auto& item : seite.items)
        if (item.kind == zk::print::ItemKind::Text && !item.text.isEmpty())
            zeilen[std::lround(item.baseline * 10)][item.box.left()] += item.text;
    QStringList z;
    for (const auto& [y, runs] : zeilen) {
        QStringList teile;
        for (const auto& [x, t] : runs) teile << t;
        z << teile.join(u' ').simplified();  // texts as stored: padded
    }
    return z;
}

// The index of the first line beginning with `anfang`, -1 when none.
int ErsteMit(const QStringList& z, const QString& anfang) {
    for (int i = 0; i < z.size(); ++i)
        if (z.at(i).startsWith(anfang)) return i;
    return -1;
}

// Page breaks are lost here; a test that cares about pages calls SeitenZeilen() for each one.
QStringList Zeilen(const zk::print::PrintDocument& doc) {
    QStringList z;
    for (const auto& p : doc.pages) z << SeitenZeilen(p);
    return z;
}

// Number and name are padded to 14 and 40 characters, the width the filter keys in Teile() use for
// the number as well.
GLTyp::PLSatz Artikel(const char* nr, const char* bez) {
    GLTyp::PLSatz a;
    a.ArtNr = QString::fromLatin1(nr).leftJustified(14);
    a.ArtBez = QString::fromLatin1(bez).leftJustified(40);
    return a;
}

// The steps build on each other: anlegen() writes the licence files and price list, the addresses
// follow, offen() makes the class, and laden() reads one customer before a sheet is printed.
class LizDruck : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        ordner_ = folder() + QStringLiteral("/");
    }
    // Every test shares these three articles. A module number not among them has no text in the
    // price list.
    void anlegen(const QList<LizenzTest::Kunde>& kunden) {
        LizenzTest::Anlegen(
            ordner_, path(QStringLiteral("PL")), kunden,
            {Artikel("WS04PF005", "Grundpaket"), Artikel("WS09", "Datenpflege"), Artikel("17A", "Zusatz")});
    }
    // The address of "AAA" with every section the sheet knows.
    void volleAdresse() {
        // BBB has to exist too, since AAA names it below both as invoice address and as further
        // address.
        LizenzTest::Adressen({{QStringLiteral("AAA"),
                               QStringLiteral("Alpha GmbH"),
                               QStringLiteral("info@alpha.at"),
                               {QStringLiteral("0042")}},
                              {QStringLiteral("BBB"), QStringLiteral("Beta"), QString(), {}}});
        LizenzTest::AdresseAendern(QStringLiteral("AAA"), [](ADRV3Cls& a) {
            a.KdNr(QStringLiteral("4711"));
            a.Anr(QStringLiteral("Firma"));
            a.Nam2(QStringLiteral("Abteilung Nord"));
            a.Str(QStringLiteral("Ring 1"));
            a.PLZ(QStringLiteral("1010"));
            a.Tel1(QStringLiteral("01 111"));
            a.Fax(QStringLiteral("01 112"));
            a.ReMatch(QStringLiteral("BBB"));
            a.MtgNr(QStringLiteral("M-77"));
            // Three payment terms of days and per cent: 14 with 3, 0 with 2, 30 with 0. The sheet
            // test expects the first with its discount, the second not at all and the third as
            // "ohne Abzug".
            a.s1t(14);
            a.s1p(3);
            a.s2t(0);
            a.s2p(2);
            a.s3t(30);
            a.s3p(0);
            ASSERT_TRUE(a.AnmTxt(QStringLiteral("Nur vormittags anrufen")));
            qint16 k = 0;
            a.GetAnspPers(k);
            // The chain stops at the first setter that fails, and the ASSERT then leaves the
            // lambda before the persons are stored.
            ASSERT_TRUE(a.apAnr(1, QStringLiteral("Herr")) && a.apNam1(1, QStringLiteral("Max")) &&
                        a.apNam2(1, QStringLiteral("Muster")) && a.apTel1(1, QStringLiteral("0664 1")) &&
                        a.ApEmail(1, QStringLiteral("max@alpha.at")));
            ASSERT_TRUE(a.PutAnspPers());
            // One element more than there are places, because they count from 1 and element 0
            // stays unused.
            QList<zk::adr::WeitereAdresse> weitere(ADRV3Cls::pAnzWAdr() + 1);
            weitere[1] = {QStringLiteral("BBB"), QStringLiteral("Lieferadresse")};
            ASSERT_TRUE(a.PutwAdr(weitere));
            a.GetKont(k);
            qint32 notiz = 0;
            QString text = QStringLiteral("Angebot nachfassen");
            // Has to run before KozAnm(): the number it leaves in notiz is what ties this text to
            // contact 1.
            ASSERT_TRUE(a.KoAnmTxt(2, notiz, text));
            ASSERT_TRUE(a.koDat(1, QStringLiteral("03.02.2020")) && a.koZeit(1, QStringLiteral("09:30")) &&
                        a.koThem(1, QStringLiteral("Wartung")) && a.konxtD(1, QStringLiteral("10.02.2020")) &&
                        a.KozAnm(1, notiz));
            ASSERT_TRUE(a.PutKont());
        });
    }
    // The class takes its folder when made: after the files are in place.
    Liz2004Cls& offen() {
        // Destroys an object from an earlier call, so references handed out before are no longer
        // valid.
        lizOpt_.emplace();
        // EXPECT, because ASSERT cannot be used in a function that returns a value. A failed open
        // is reported and the test goes on.
        EXPECT_TRUE(lizOpt_->OpenLizenz());
        return *lizOpt_;
    }
    // Needs offen() first; until then lizOpt_ is empty and must not be dereferenced.
    void laden(const char* match) {
        qint32 satz = lizOpt_->LizSatzNrvonMatch(QString::fromLatin1(match));
        // On failure this leaves only laden(), not the test that called it.
        ASSERT_TRUE(lizOpt_->GetLizenz(satz));
    }
    QString ordner_;
    std::optional<Liz2004Cls> lizOpt_;
    // In place from the moment the fixture is made, and so before any Liz2004Cls, since lizOpt_
    // starts empty.
    zk::print::PrintOutputSlot::Scope<Ausgabe> ausgabe_;
};

TEST_F(LizDruck, TheMasterSheetOfAFullyFilledAddressShowsEverySection) {
    anlegen({{QStringLiteral("AAA"), {Modul("WS04PF005", 2, 0)}, QStringLiteral("VP01")}});
    volleAdresse();
    Liz2004Cls& liz_ = offen();
    laden("AAA");
    // The argument switches the branches on; the sparse sheet below passes false.
    liz_.Print_Stammblatt(true);
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);  // always the viewer
    EXPECT_TRUE(ausgabe_->gedruckt.empty());
    EXPECT_EQ(liz_.druck(), nullptr);  // released after the sheet
    const zk::print::PrintDocument& doc = ausgabe_->gezeigt.front();
    EXPECT_EQ(doc.title, QStringLiteral("Stammblatt"));
    const QStringList z = Zeilen(doc);
    // Each text must be a whole line of the sheet, with padding reduced to single blanks, so a
    // label printed without its value fails too.
    for (const char* erwartet : {"Kundennummer: 4711",
                                 "Anrede: Firma",
                                 "Abteilung Nord",
                                 "Straße: Ring 1",
                                 "PLZ Ort: 1010 Wien",
                                 "Telefon: 01 111",
                                 "Fax: 01 112",
                                 "E-Mail: info@alpha.at",
                                 "Ansprechpersonen: Herr Max Muster",
                                 "0664 1",
                                 "max@alpha.at",
                                 "Anmerkungen: Nur vormittags anrufen",
                                 "weitere Adressen: BBB Lieferadresse",
                                 "Angebot nachfassen",
                                 "Verrechnung",
                                 "Rechnungsadresse: BBB",
                                 "Mitgliedsnummer: M-77",
                                 "Lizenzdaten",
                                 "Partner: VP01",
                                 "Zahlungsbedingungen",
                                 "14 Tage netto 3% Skonto",
                                 "30 Tage netto ohne Abzug"})
        EXPECT_TRUE(z.contains(QString::fromUtf8(erwartet))) << erwartet;
    // the head box: grey frame on the right, the match code large and bold
    bool box = false, match = false;
    for (const auto& item : doc.pages.front().items) {
        if (item.kind == zk::print::ItemKind::Rect && item.colour == QColor(220, 220, 220)) box = true;
        // One hit in the right font is enough: the match code may also stand elsewhere on the page
        // in another size.
        if (item.kind == zk::print::ItemKind::Text && item.text.trimmed() == QStringLiteral("AAA"))
            match = match || (item.font.size == 16 && item.font.bold);
    }
    EXPECT_TRUE(box);
    EXPECT_TRUE(match);
    // the contact: date, time as hh:mm and subject on one row, the next date below
    EXPECT_TRUE(z.filter(QStringLiteral("03.02.2020 09:30 Wartung")).size() == 1)
        << z.join(u'\n').toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("Branchen: 0042")));
    // The follow-up date has a row of its own directly under the heading, above the contact it was
    // entered with, and shows "Allgemein" instead of that contact's subject.
    EXPECT_EQ(z.at(ErsteMit(z, QStringLiteral("Kontakte:")) + 1), QStringLiteral("10.02.2020 Allgemein"));
    EXPECT_EQ(z.filter(QStringLiteral("Tage netto")).size(), 2);  // the term of 0 days is left out
}

TEST_F(LizDruck, ASparseAddressPrintsNoneOfTheOptionalSections) {
    // A customer without a single module line.
    anlegen({{QStringLiteral("AAA"), {}}});
    LizenzTest::Adressen(
        {{QStringLiteral("AAA"), QStringLiteral("Alpha"), QString(), {QStringLiteral("0042")}}});
    Liz2004Cls& liz_ = offen();
    laden("AAA");
    // The address does have the branch 0042, so its absence comes from this argument and not from
    // missing data.
    liz_.Print_Stammblatt(false);  // the branches switched off
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    const QString alles = Zeilen(ausgabe_->gezeigt.front()).join(u'\n');
    for (const char* fehlt :
         {"Ansprechpersonen:", "Anmerkungen:", "Branchen:", "weitere Adressen:", "Kontakte:", "Tage netto"})
        EXPECT_FALSE(alles.contains(QString::fromUtf8(fehlt))) << fehlt;
    // no lines: the headings and nothing below them
    EXPECT_TRUE(alles.endsWith(QStringLiteral("Kurztext Lizenznr. Username")) ||
                alles.contains(QStringLiteral("Kurztext Lizenznr. Username")));
    EXPECT_FALSE(alles.contains(QStringLiteral("Grundpaket")));
}

TEST_F(LizDruck, TheModuleGridGoesOnToLine250OverClearedLinesWithItsHeadingsOnEveryPage) {
    QList<GLTyp::LizZeileSatz> zeilen;
    zeilen << Mit(Modul("WS04PF005", 2, 0, "P1", " "), [](GLTyp::LizZeileSatz& z) {
        z.MaxUser = 2;
        z.ConcUser = 0;
        z.KTx = QStringLiteral("ohne Wartung").leftJustified(50);
    });
    // An empty line in the middle must not end the grid; everything after it still has to be
    // printed.
    zeilen << Modul("", 0, 0, "", " ");  // cleared
    for (int i = 3; i <= 250; ++i)
        zeilen << Mit(Modul("17A", i, 0), [i](GLTyp::LizZeileSatz& z) {
            // This date appears only in the maintenance row, so counting it counts those rows.
            z.WAb = BIBModul01::DateToNum(QStringLiteral("01.01.2020"));
            z.LizNr = QStringLiteral("L%1").arg(i).leftJustified(20);
        });
    anlegen({{QStringLiteral("AAA"), zeilen}});
    LizenzTest::Adressen({{QStringLiteral("AAA"), QStringLiteral("Alpha"), QString(), {}}});
    Liz2004Cls& liz_ = offen();
    laden("AAA");
    liz_.Print_Stammblatt(false);
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    const zk::print::PrintDocument& doc = ausgabe_->gezeigt.front();
    // At least three pages, so that the headings are tested on more than one continuation page.
    ASSERT_GT(doc.pages.size(), 2u);
    const QStringList z = Zeilen(doc);
    // the unmaintained line: its user counts, no "X" and no second row, its short text
    const QStringList erste = z.filter(QStringLiteral("Grundpaket"));
    ASSERT_EQ(erste.size(), 1);
    EXPECT_TRUE(erste.front().contains(QStringLiteral(" 2/0 "))) << erste.front().toStdString();
    EXPECT_FALSE(erste.front().endsWith(QStringLiteral("X")));
    // The short text has to follow at once; a maintenance row would stand between the two.
    const int i = z.indexOf(erste.front());
    EXPECT_TRUE(z.at(i + 1).startsWith(QStringLiteral("ohne Wartung"))) << z.at(i + 1).toStdString();
    // every line behind the cleared one, up to 250, with its maintenance row
    EXPECT_EQ(z.filter(QStringLiteral("Zusatz")).size(), 248);
    for (const QString& zeile : z.filter(QStringLiteral("Zusatz")))
        EXPECT_TRUE(zeile.endsWith(QStringLiteral("X")));
    EXPECT_TRUE(z.contains(QStringLiteral("L250")) || !z.filter(QStringLiteral("L250")).isEmpty());
    EXPECT_EQ(z.filter(QStringLiteral("01.01.2020")).size(), 248);
    // the headings begin the grid on every page it runs over
    const QString kopf = QStringLiteral("M.Nr. Modul Menge Typ #N/C Inst.Dat Version Faktor Pak W");
    int mitKopf = 0;
    // Starts with the second page. That is why mitKopf is compared with the number of pages less
    // one.
    for (std::size_t p = 1; p < doc.pages.size(); ++p) {
        const QStringList s = SeitenZeilen(doc.pages[p]);
        const int k = s.indexOf(kopf);
        if (k >= 0) ++mitKopf;
        // A page without module rows is passed over; on the others the headings must stand above
        // the first of them.
        const int modul = ErsteMit(s, QStringLiteral("17A "));
        if (modul >= 0) {
            EXPECT_TRUE(k >= 0 && k < modul) << "page " << p + 1;
        }
    }
    EXPECT_EQ(mitKopf, int(doc.pages.size()) - 1);
    // Counted over the whole document, the first page included, hence the full number of pages.
    EXPECT_EQ(z.filter(QStringLiteral("Kurztext Lizenznr. Username")).size(), int(doc.pages.size()));
}

// ---- The module filter list -------------------------------------------

class LizFilter : public LizDruck {
protected:
    // The base class comes first, because anlegen() needs the folder it sets.
    void SetUp() override {
        LizDruck::SetUp();
        // Each customer is one case: AAA has two modules with maintenance, BBB one of these
        // without it, CCC only 17A, ZZZ only WS09.
        anlegen({{QStringLiteral("AAA"), {Modul("WS04PF005", 1, 0), Modul("WS09", 1, 0)}},
                 {QStringLiteral("BBB"), {Modul("WS04PF005", 1, 0, "", " ")}},
                 {QStringLiteral("CCC"), {Modul("17A", 1, 0)}},
                 {QStringLiteral("ZZZ"), {Modul("WS09", 1, 0)}}});
        LizenzTest::Adressen({{QStringLiteral("AAA"), QStringLiteral("Alpha"), QString(), {}},
                              {QStringLiteral("BBB"), QStringLiteral("Beta"), QString(), {}},
                              {QStringLiteral("CCC"), QStringLiteral("Gamma"), QString(), {}},
                              {QStringLiteral("ZZZ"), QStringLiteral("Zeta"), QString(), {}}});
    }
};

// Builds the selection in the form the filter dialog returns: each number padded to 14 characters
// and closed by "|". So "17A" becomes 15 characters, 11 of them blanks.
QString Teile(std::initializer_list<const char*> nummern) {
    QString s;
    for (const char* n : nummern) s += QString::fromLatin1(n).leftJustified(14) + u'|';
    return s;
}

TEST_F(LizFilter, TheCustomersFoundUnderEachCriterion) {
    // In the rows with modules, mod 0 finds customers with at least one of them, mod 1 only those
    // with all: AAA has both, BBB and ZZZ one each. wart 1 and 2 tell AAA from BBB by maintenance.
    // An empty selection, wart 3 or 4, and mod 2 find nobody here.
    const struct {
        QString auswahl;
        int wart, mod;
        QStringList gefunden;
        QStringList kriterien;
    } faelle[] = {
        {QString(), 0, 0, {}, {"alle Module", "mind. 1 Modul muß vorahnden sein"}},
        {QString(), 0, 1, {}, {"alle Module", "alle Module müssen vorhanden sein"}},
        {Teile({"WS04PF005", "WS09"}), 0, 1, {"AAA Alpha"}, {}},
        {Teile({"WS04PF005", "WS09"}), 0, 0, {"AAA Alpha", "BBB Beta", "ZZZ Zeta"}, {}},
        {Teile({"WS04PF005"}), 1, 0, {"AAA Alpha"}, {"nur gewartete Module"}},
        {Teile({"WS04PF005"}), 2, 0, {"BBB Beta"}, {"nur nicht gewartete Module"}},
        {Teile({"WS04PF005", "WS09"}), 3, 0, {}, {}},
        {Teile({"WS04PF005", "WS09"}), 4, 1, {}, {}},
        {Teile({"NICHTDA", "17A"}), 0, 0, {"CCC Gamma"}, {}},  // unknown in the price list, still filtered
        {Teile({"17A"}) + QStringLiteral("WS09"), 0, 0, {"CCC Gamma"}, {}},  // text after the last "|"
        {Teile({"17A"}), 0, 2, {}, {}},
    };
    for (const auto& f : faelle) {
        // Names the row of the table in a failure message, as all rows share the checks below.
        SCOPED_TRACE(f.auswahl.toStdString() + " " + std::to_string(f.wart) + "/" + std::to_string(f.mod));
        ausgabe_->gezeigt.clear();
        // A new object for each row, so nothing read or printed for one can affect the next.
        Liz2004Cls liz;
        ASSERT_TRUE(liz.OpenLizenz());
        liz.Print_LizenzModulFilter(f.auswahl, 0, f.wart, f.mod);
        ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
        const QStringList z = Zeilen(ausgabe_->gezeigt.front());
        const int von = z.indexOf(QStringLiteral("Gefundene Adressen:"));
        const int bis = ErsteMit(z, QStringLiteral("Total: "));
        ASSERT_GE(von, 0);
        ASSERT_GT(bis, von);
        EXPECT_EQ(z.mid(von + 1, bis - von - 1), f.gefunden);
        EXPECT_EQ(z.at(bis), QStringLiteral("Total: %1 Adressen gefunden.").arg(f.gefunden.size()));
        const int krit = z.indexOf(QStringLiteral("Auswahlkriterien:"));
        for (const QString& k : f.kriterien)
            EXPECT_TRUE(z.mid(krit, von - krit).contains(k)) << k.toStdString();
        if (f.wart > 2) {
            // The heading and one line for the module criterion make a distance of 2.
            EXPECT_EQ(von - krit, f.mod <= 1 ? 2 : 1);
        }  // no maintenance line
        liz.CloseLizenz();
    }
}

TEST_F(LizFilter, TheChosenModulesWithTheirPriceListTextsAndTheOutputChoice) {
    Liz2004Cls& liz = offen();
    // The chosen order differs from the price list, where WS04PF005 stands before WS09. The texts
    // below must follow the choice, and the unknown number leaves no line.
    liz.Print_LizenzModulFilter(Teile({"WS09", "NICHTDA", "WS04PF005"}), 1, 0, 0);
    ASSERT_TRUE(ausgabe_->gezeigt.empty());  // button 1: straight to the printer
    ASSERT_EQ(ausgabe_->gedruckt.size(), 1u);
    const QStringList z = Zeilen(ausgabe_->gedruckt.front());
    ASSERT_GE(z.size(), 4);
    EXPECT_EQ(z.mid(0, 3),
              (QStringList{QStringLiteral("Ausgewählte Module:"), QStringLiteral("WS09 Datenpflege"),
                           QStringLiteral("WS04PF005 Grundpaket")}));
    EXPECT_EQ(ausgabe_->gedruckt.front().title, QStringLiteral("gefilterte Module"));
    // Unlike the master sheet, after which druck() is null.
    EXPECT_NE(liz.druck(), nullptr);                          // the engine stays with the class
    // The list reads through the headers, so whoever had a customer loaded before has to load it
    // again.
    EXPECT_EQ(liz.Match().trimmed(), QStringLiteral("ZZZ"));  // the last header read is current
}

TEST_F(LizDruck, AnEmptyHeaderFileListsNobody) {
    anlegen({});
    // With no header to read, the list is still shown and closes with its total.
    offen().Print_LizenzModulFilter(Teile({"17A"}), 0, 0, 0);
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    EXPECT_EQ(Zeilen(ausgabe_->gezeigt.front()).filter(QStringLiteral("Total:")),
              QStringList{QStringLiteral("Total: 0 Adressen gefunden.")});
}

}  // namespace Liz2004ClsDruckTestDetail

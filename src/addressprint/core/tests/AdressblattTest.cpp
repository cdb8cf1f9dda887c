// The address sheet against the recording output: the criteria lines, the
// master data at their columns with and without a country code, the payment
// terms, the optional blocks (further addresses cut at 30, one of them gone),
// one page per marked address and the quick print's whole-page viewer.
#include <optional>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/AdressEtiketten.h"
#include "addressprint/core/AdressListen.h"
#include "addressprint/core/Adressblatt.h"
#include "addressprint/core/FreieListe.h"
#include "addressprint/core/KontakteDruck.h"
#include "addressprint/core/tests/AdressdruckTestSupport.h"
#include "addressprint/core/tests/AusgabeAttrappe.h"
#include "addressprint/core/tests/AuswahlTestSupport.h"
#include "printengine/core/PrintEngine.h"

namespace AdressblattTestDetail {

using zk::adressdruck::AuswahlKriterien;
using zk::adressdruck::AuswahlZeile;
using zk::adressdruck::DruckOptionen;

// Fixture for the printing tests. SetUp builds one register for them all: MEIER with every
// optional block, HUBER with little more than payment terms, and the W addresses as link targets
// and list rows. Printing goes to the recording output ausgabe_, and the tests read its documents
// back as texts with positions.
class Adressblatt : public AuswahlTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        // Gives W01 "Weiter 1" with postal code 4001 in Ort1, and so on up to W36. MEIER links to
        // the first 35 of them, more than the sheet prints.
        for (int i = 1; i <= 36; ++i) {
            AdrEditorTest::Neu(s, QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0')));
            s.Nam1(QStringLiteral("Weiter %1").arg(i));
            s.PLZ(QStringLiteral("4%1").arg(i, 3, 10, QLatin1Char('0')));
            s.Ort(QStringLiteral("Ort%1").arg(i));
            ASSERT_TRUE(s.PutADR());
        }
        AdrEditorTest::Neu(s, QStringLiteral("HUBER"));
        s.Nam1(QStringLiteral("Huber Bau"));
        s.PLZ(QStringLiteral("8010"));
        s.Ort(QStringLiteral("Graz"));
        // Terms 1 and 3 are set and term 2 is left alone, so HUBER covers the lines that MEIER
        // does not: 14 days with 3 percent, and 30 days.
        s.s1t(14);
        s.s1p(3);
        s.s3t(30);
        ASSERT_TRUE(s.PutADR());
        AdrEditorTest::Neu(s, QStringLiteral("MEIER"));
        s.Nam1(QStringLiteral("Meier GmbH"));
        s.Nam2(QStringLiteral("Zweite Zeile"));
        s.PLZ(QStringLiteral("1010"));
        s.Ort(QStringLiteral("Wien"));
        s.LndKen(QStringLiteral("AT"));
        // A discount of 2 percent with 0 days: the term still has to be printed, with the days
        // left blank.
        s.s2t(0);
        s.s2p(2);
        ASSERT_TRUE(s.AnmTxt(QStringLiteral("Eine Notiz")));
        s.DimAnspPers();
        s.apAnr(1, QStringLiteral("Herr"));
        s.apNam1(1, QStringLiteral("Max"));
        s.apNam2(1, QStringLiteral("Meier"));
        s.apSex(1, QStringLiteral("m"));
        s.apGDat(1, QStringLiteral("01.02.1970"));
        ASSERT_TRUE(s.PutAnspPers());
        // Entry 0 is a blank filler, so W01 stands at index 1 and the index equals the number in
        // the code.
        QList<zk::adr::WeitereAdresse> wa{{}};
        for (int i = 1; i <= 35; ++i)
            wa << zk::adr::WeitereAdresse{QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0')), {}};
        // Brings the list to the full number of places plus the filler before it is stored; places
        // behind the 35 links stay blank.
        wa.resize(ADRV3Cls::pAnzWAdr() + 1);
        ASSERT_TRUE(s.PutwAdr(wa));
        // MEIER is stored before W02 is deleted, so its list goes on naming a code that can no
        // longer be found.
        ASSERT_TRUE(s.PutADR());
        // The second further address is gone.
        AuswahlTest::Loeschen(s, QStringLiteral("W02"));
        s.CloseADR();
        Oeffnen();
    }
    static AuswahlZeile Zeile(const char* m, bool markiert = true) { return AuswahlTest::Zeile(m, markiert); }
    // The texts of a page with their x relative to the body's origin.
    static QStringList Texte(const zk::print::PrintPage& page, double origin) {
        // Each entry reads text@x, for example "MEIER@300", with x rounded to a whole unit. Texts
        // are trimmed and blank ones dropped. Only items of kind Text are taken, so rich text
        // blocks do not appear here.
        QStringList out;
        for (const auto& i : page.items)
            if (i.kind == zk::print::ItemKind::Text && !i.text.trimmed().isEmpty())
                out << QStringLiteral("%1@%2").arg(i.text.trimmed()).arg(qRound(i.anchorX - origin));
        return out;
    }
    // Prints the sheet with an engine of its own. That engine is gone after the return, so its
    // origin is kept in origin_ for Texte; it belongs to the latest run only. The fixed true makes
    // the document arrive in gezeigt.
    bool Drucken(const QList<AuswahlZeile>& zeilen, const AuswahlKriterien& k, const DruckOptionen& o,
                 bool schnell = false) {
        zk::print::PrintEngine pp;
        const bool ok = zk::adressdruck::StammBlattDrucken(pp, *adr_, zeilen, k, o, true, schnell);
        origin_ = pp.OriginX();
        return ok;
    }
    // Holds the output slot for the whole test, so the engines print into this recorder. Its
    // documents add up over a test, and a second run is found at index 1.
    zk::print::PrintOutputSlot::Scope<AdressdruckTest::Ausgabe> ausgabe_;
    double origin_ = 0;
};

TEST_F(Adressblatt, MasterDataAndBlocksStandAtTheirColumns) {
    AuswahlKriterien k;
    // The criteria are only printed, not applied again: the rows are handed in ready, and MEIER
    // comes out although no phone number is stored for it.
    k.matchVon = QStringLiteral("MEIER");
    k.matchBis = QStringLiteral("MEIER");
    k.telefon = QStringLiteral("0664");
    DruckOptionen o;
    // Only the criteria block is switched on here; the other blocks expected below print with
    // their default options.
    o.kriterien = true;
    ASSERT_TRUE(Drucken({Zeile("MEIER"), Zeile("HUBER", false)}, k, o));
    // The counts are asserted before the first document and page are indexed. The single page also
    // shows that the unmarked HUBER gets none.
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    ASSERT_EQ(ausgabe_->gezeigt[0].pages.size(), 1u);
    EXPECT_FALSE(ausgabe_->ganzeSeite[0]);
    const QStringList t = Texte(ausgabe_->gezeigt[0].pages[0], origin_);
    // Compares the whole entry, text and x together, so a right text in the wrong column counts as
    // missing.
    const auto hat = [&](const QString& s) { return t.contains(s); };
    EXPECT_TRUE(hat(QStringLiteral("Auswahlkriterien:@0")));
    EXPECT_TRUE(hat(QStringLiteral("Matchcode : MEIER bis MEIER@0")));
    EXPECT_TRUE(hat(QStringLiteral("Telefon : 0664@0")));
    EXPECT_TRUE(hat(QStringLiteral("Matchcode:@250")));
    EXPECT_TRUE(hat(QStringLiteral("MEIER@300")));
    EXPECT_TRUE(hat(QStringLiteral("Zweite Zeile@300")));
    // The country code is put before the postal code, and the country's name follows in capitals
    // on a line of its own.
    EXPECT_TRUE(hat(QStringLiteral("AT-1010 Wien@300")));
    EXPECT_TRUE(hat(QString::fromUtf8("ÖSTERREICH@300")));
    EXPECT_TRUE(hat(QStringLiteral("Homepage:@250")));
    // Absence is checked on the joined texts, because looking for one entry would need its exact
    // column and would pass if the text stood anywhere else.
    EXPECT_FALSE(t.join(' ').contains(QStringLiteral("Debitorenr.")));
    // Only term 2: beside "Innerhalb", blank days.
    EXPECT_TRUE(hat(QStringLiteral("Innerhalb@300")));
    EXPECT_TRUE(hat(QStringLiteral("Tage@485")));
    EXPECT_TRUE(hat(QStringLiteral("2,00 %@670")));
    EXPECT_TRUE(hat(QStringLiteral("Eine Notiz@300")));
    EXPECT_TRUE(hat(QStringLiteral("Herr Max Meier@300")));
    EXPECT_TRUE(hat(QStringLiteral("01.02.1970@1100")));
    // A further address is one line of four columns: code at 300, name at 510, postal code at 1220
    // and town at 1350. All but the code come from the linked record.
    EXPECT_TRUE(hat(QStringLiteral("W01@300")));
    EXPECT_TRUE(hat(QStringLiteral("Weiter 1@510")));
    EXPECT_TRUE(hat(QStringLiteral("4001@1220")));
    EXPECT_TRUE(hat(QStringLiteral("Ort1@1350")));
    // The gone W02 keeps its code, not W01's place.
    EXPECT_TRUE(hat(QStringLiteral("W02@300")));
    // A second Ort1 would mean that the line of the deleted W02 was filled with the data still
    // held from W01.
    EXPECT_EQ(t.count(QStringLiteral("Ort1@1350")), 1);
    // The cut at both sides of the limit: W30 is the last one printed, although the link list goes
    // on to W35.
    EXPECT_TRUE(hat(QStringLiteral("W30@300")));
    EXPECT_FALSE(hat(QStringLiteral("W31@300")));
}

TEST_F(Adressblatt, OnePagePerMarkedAddressAndTheQuickPrint) {
    // All six options off, which leaves the master data and the payment terms.
    DruckOptionen aus{false, false, false, false, false, false};
    // Three marked rows give two pages: GONE cannot be found and is passed over without a blank
    // page and without ending the run. The last argument asks for the quick print, which the
    // recorder notes in ganzeSeite.
    ASSERT_TRUE(Drucken({Zeile("HUBER"), Zeile("GONE"), Zeile("MEIER")}, {}, aus, true));
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    const auto& pages = ausgabe_->gezeigt[0].pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(ausgabe_->ganzeSeite[0]);
    const QStringList huber = Texte(pages[0], origin_);
    // Without a country code the postal code stands alone, with no leading hyphen.
    EXPECT_TRUE(huber.contains(QStringLiteral("8010 Graz@300")));
    EXPECT_FALSE(huber.join(' ').contains(QStringLiteral("Auswahlkriterien")));
    // HUBER's terms 1 and 3 both print their days at 470, while the percentage of term 1 shares
    // the column at 670 with MEIER's term 2.
    EXPECT_TRUE(huber.contains(QStringLiteral("14@470")));
    EXPECT_TRUE(huber.contains(QStringLiteral("3,00 %@670")));
    EXPECT_TRUE(huber.contains(QStringLiteral("30@470")));
    // MEIER has a note in the register, so its absence here comes from the option and not from
    // missing data.
    EXPECT_FALSE(Texte(pages[1], origin_).join(' ').contains(QStringLiteral("Eine Notiz")));
    // No marked row: an empty document.
    ASSERT_TRUE(Drucken({Zeile("HUBER", false)}, {}, aus));
    // A run without marked rows still returns true. Whether it hands a second document to the
    // viewer is left open, so one or two are accepted.
    EXPECT_LE(ausgabe_->gezeigt.size(), 2u);
}

}  // namespace AdressblattTestDetail

namespace AdressblattTestDetail {

// The further list layouts: group breaks only between printed rows, the
// landscape list with its contact persons.
TEST_F(Adressblatt, ListLayoutsBreakOnlyBetweenPrintedGroups) {
    DruckOptionen o;
    // The break is on for both layouts first and is switched off at the end of the test for
    // comparison.
    o.seitenumbruch = true;
    // MEIER (marked), HUBER (unmarked), W01 (marked), GONE, W03 (marked): one break, before W01.
    const QList<AuswahlZeile> zeilen = {Zeile("MEIER"), Zeile("HUBER", false), Zeile("W01"), Zeile("GONE"),
                                        Zeile("W03")};
    // Layout 1 is the portrait list and layout 2 the landscape one, so they end up as documents 0
    // and 1.
    for (int layout : {1, 2}) {
        zk::print::PrintEngine pp;
        const bool ok = layout == 1 ? zk::adressdruck::AdressListeDrucken(pp, *adr_, zeilen, {}, o, true)
                                    : zk::adressdruck::AdressListeQuerDrucken(pp, *adr_, zeilen, {}, o, true);
        ASSERT_TRUE(ok);
        // Overwritten in each round, so after the loop it holds the origin of the landscape run,
        // the one needed for the columns of document 1.
        origin_ = pp.OriginX();
    }
    ASSERT_EQ(ausgabe_->gezeigt.size(), 2u);
    for (const auto& doc : ausgabe_->gezeigt) {
        // HUBER lies between MEIER and W01 but prints nothing, so it must not cause a page of its
        // own. W01 and W03 stay together on the second page, and GONE between them causes no break
        // either.
        ASSERT_EQ(doc.pages.size(), 2u);
        EXPECT_TRUE(doc.pages[0].textLines().join(' ').contains(QStringLiteral("MEIER")));
        // An unmarked row must not print, even though it stands between marked ones.
        EXPECT_FALSE(doc.pages[0].textLines().join(' ').contains(QStringLiteral("HUBER")));
        EXPECT_TRUE(doc.pages[1].textLines().join(' ').contains(QStringLiteral("W03")));
    }
    const QStringList quer = Texte(ausgabe_->gezeigt[1].pages[0], origin_);
    EXPECT_TRUE(quer.contains(QStringLiteral("Meier GmbH@220")));
    EXPECT_TRUE(quer.contains(QStringLiteral("AT-1010 Wien@950")));
    // The contact person follows under the address: the name in the name column at 220, the sex in
    // the town column at 950.
    EXPECT_TRUE(quer.contains(QStringLiteral("Herr Max Meier@220")));
    EXPECT_TRUE(quer.contains(QStringLiteral("m@950")));
    // Without the break the three addresses share a page.
    o.seitenumbruch = false;
    zk::print::PrintEngine pp;
    ASSERT_TRUE(zk::adressdruck::AdressListeDrucken(pp, *adr_, zeilen, {}, o, true));
    ASSERT_EQ(ausgabe_->gezeigt.size(), 3u);
    EXPECT_EQ(ausgabe_->gezeigt[2].pages.size(), 1u);
    // Takes the origin from this run's own engine, since origin_ still belongs to the landscape
    // list.
    const QStringList hoch = Texte(ausgabe_->gezeigt[2].pages[0], pp.OriginX());
    EXPECT_TRUE(hoch.contains(QStringLiteral("MEIER@0")));
    EXPECT_TRUE(hoch.contains(QStringLiteral("Meier GmbH@250")));
    // Portrait has columns of its own: name at 250 and town at 1050, against 220 and 950 in
    // landscape.
    EXPECT_TRUE(hoch.contains(QStringLiteral("AT-1010 Wien@1050")));
}

}  // namespace AdressblattTestDetail

namespace AdressblattTestDetail {

// Labels: one page per marked row and no empty last page, at the margins
// and width of the settings, on the label printer.
TEST_F(Adressblatt, LabelsOnePagePerMarkedRow) {
    // The label size and printer come from this settings object, filled here by hand, so the test
    // does not depend on stored settings.
    zk::adressdruck::EtikettEinstellungen e;
    e.AdETB = 7.0f;
    e.AdETlR = 0.5f;
    e.AdEToR = 0.3f;
    e.AdETDr = QStringLiteral("Etiketten");
    // Marked and unmarked rows alternate and the last one is marked. A page change made after each
    // row and not before the next would show up as extra pages.
    const QList<AuswahlZeile> zeilen = {Zeile("MEIER"), Zeile("W01", false), Zeile("HUBER"),
                                        Zeile("W03", false), Zeile("W04")};
    zk::print::PrintEngine pp;
    // The closing false prints directly, so the document lands in gedruckt with an entry in jobs,
    // not in gezeigt.
    ASSERT_TRUE(zk::adressdruck::EtikettenDrucken(pp, *adr_, zeilen, e, false));
    ASSERT_EQ(ausgabe_->gedruckt.size(), 1u);
    EXPECT_EQ(ausgabe_->jobs[0].printer, QStringLiteral("Etiketten"));
    const auto& pages = ausgabe_->gedruckt[0].pages;
    // Three marked rows, three pages: MEIER, HUBER and W04 in row order.
    ASSERT_EQ(pages.size(), 3u);
    // The settings are scaled by 100 to the engine's units: left 0.5 becomes 50, top 0.3 becomes
    // 30 and the width 7.0 becomes 700.
    EXPECT_EQ(pp.PageMarginLeft(), 50);
    EXPECT_EQ(pp.PageMarginTop(), 30);
    EXPECT_EQ(pp.BodyWidth(), 700);
    const QString meier = pages[0].textLines().join('|');
    // Joining with a bar checks the order as well: both name lines come first and the contact
    // person directly after them, with no empty line between.
    EXPECT_TRUE(meier.contains(QStringLiteral("Meier GmbH|Zweite Zeile|Herr Max Meier")))
        << meier.toStdString();
    EXPECT_TRUE(meier.contains(QStringLiteral("1010 Wien")));
    EXPECT_TRUE(pages[1].textLines().join('|').contains(QStringLiteral("Huber Bau")));
    // Page 3 is W04, whose name is "Weiter 4"; the unmarked W03 before it must not have taken the
    // place.
    EXPECT_TRUE(pages[2].textLines().join('|').contains(QStringLiteral("Weiter 4")));
    // An unknown printer keeps the default one.
    e.AdETDr = QStringLiteral("Fehlt");
    zk::print::PrintEngine pp2;
    ASSERT_TRUE(zk::adressdruck::EtikettenDrucken(pp2, *adr_, {Zeile("HUBER")}, e, false));
    // The unknown name is not passed on: the second job carries an empty printer name, and the
    // labels are printed all the same.
    EXPECT_TRUE(ausgabe_->jobs[1].printer.isEmpty());
}

}  // namespace AdressblattTestDetail

namespace AdressblattTestDetail {

// The contact log: its columns in both orientations, the notes on request
// and the column legend at the end of every page.
TEST_F(Adressblatt, ContactLogColumnsNotesAndLegend) {
    {
        // The contacts are written through an object of their own and closed before printing, so
        // the log is printed from what was stored.
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(AdrEditorTest::Laden(s, QStringLiteral("MEIER")));
        qint16 n = 0;
        // The address's contact list is fetched before its entries are set; PutKont then stores
        // the list, and PutADR the address after it.
        s.GetKont(n);
        // Sixty entries are enough to run over the first page, which the check of the legend on
        // each page needs.
        for (int i = 1; i <= 60; ++i) {
            s.koDat(i, QStringLiteral("01.03.2026"));
            s.koZeit(i, QStringLiteral("09:30"));
            s.koThem(i, QStringLiteral("Thema %1").arg(i));
            s.koAnsp(i, QStringLiteral("Max Meier"));
            s.koWer(i, QStringLiteral("TST"));
            s.konxtD(i, QStringLiteral("02.03.2026"));
            // Only the first contact gets a note. The text is stored first, and the number held in
            // kopf is then entered in the contact, which is how the log finds the note.
            if (i == 1) {
                qint32 kopf = 0;
                QString text = QStringLiteral("Die Notiz zum ersten Kontakt");
                ASSERT_TRUE(s.KoAnmTxt(2, kopf, text));
                s.KozAnm(i, kopf);
            }
        }
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    // The log takes neither a code nor rows: it prints the address loaded in adr_, so MEIER has to
    // be loaded first.
    ASSERT_TRUE(AdrEditorTest::Laden(*adr_, QStringLiteral("MEIER")));
    zk::print::PrintEngine pp;
    // The first two values ask for landscape and notes; the portrait run below turns both off.
    ASSERT_TRUE(zk::adressdruck::KontakteDrucken(pp, *adr_, true, true, true));
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    const auto& pages = ausgabe_->gezeigt[0].pages;
    // With a single page the loop could not show that the legend is repeated.
    ASSERT_GE(pages.size(), 2u);
    for (const auto& page : pages) {
        const QStringList t = Texte(page, pp.OriginX());
        EXPECT_TRUE(t.contains(QStringLiteral("nächster Kontakt@1730"))) << page.number;
        EXPECT_TRUE(t.contains(QStringLiteral("Status@1480"))) << page.number;
    }
    // The first page holds the first contact. Its next-contact date stands at 1730, directly in
    // the column that the legend names there.
    const QStringList erste = Texte(pages[0], pp.OriginX());
    EXPECT_TRUE(erste.contains(QStringLiteral("MEIER@0")));
    EXPECT_TRUE(erste.contains(QStringLiteral("Thema 1@250")));
    EXPECT_TRUE(erste.contains(QStringLiteral("09:30@160")));
    EXPECT_TRUE(erste.contains(QStringLiteral("Max Meier@580")));
    EXPECT_TRUE(erste.contains(QStringLiteral("02.03.2026@1730")));
    EXPECT_TRUE(pages[0].textLines().join(' ').contains(QStringLiteral("Die Notiz zum ersten Kontakt")));
    // Portrait without notes: the next contact on the second line at x 0.
    zk::print::PrintEngine hoch;
    ASSERT_TRUE(zk::adressdruck::KontakteDrucken(hoch, *adr_, false, false, true));
    // The second run is document 1, measured from its own engine's origin, because the two
    // orientations need not share one.
    const QStringList h = Texte(ausgabe_->gezeigt[1].pages[0], hoch.OriginX());
    // The portrait columns differ: the contact person stands at 610 and not at 580.
    EXPECT_TRUE(h.contains(QStringLiteral("Max Meier@610")));
    EXPECT_TRUE(h.contains(QStringLiteral("02.03.2026@0")));
    // The next contact has moved to the second line, so portrait has no column at 1730 and the
    // legend must not name one there.
    EXPECT_FALSE(h.contains(QStringLiteral("nächster Kontakt@1730")));
    EXPECT_FALSE(ausgabe_->gezeigt[1].pages[0].textLines().join(' ').contains(QStringLiteral("Die Notiz")));
}

}  // namespace AdressblattTestDetail

namespace AdressblattTestDetail {

// The free list: one merged block per printed address; a template that
// does not load prints nothing.
TEST_F(Adressblatt, FreeListMergesOneBlockPerAddress) {
    const QString vorlage = path(QStringLiteral("Liste.AdDrVo"));
    // Writes the template file that the print then loads from the same path, so the list runs
    // through the real loading step.
    AdressdruckTest::Vorlage(64, vorlage);
    zk::print::PrintEngine pp;
    ASSERT_EQ(zk::adressdruck::FreieListeDrucken(
                  pp, *adr_, {Zeile("MEIER"), Zeile("HUBER", false), Zeile("W01")}, {}, {}, true, vorlage),
              zk::adressdruck::FreieListeErgebnis::Gedruckt);
    ASSERT_EQ(ausgabe_->gezeigt.size(), 1u);
    // The merged blocks arrive as rich text items, which Texte leaves out. They are gathered from
    // all pages, so it does not matter where a page ends.
    QString text;
    int bloecke = 0;
    for (const auto& page : ausgabe_->gezeigt[0].pages)
        for (const auto& item : page.items)
            if (item.kind == zk::print::ItemKind::RichText) {
                text += item.text + QLatin1Char('|');
                ++bloecke;
            }
    // MEIER and W01 give one block each; the unmarked HUBER gives none, and its name must not
    // appear in the text.
    EXPECT_EQ(bloecke, 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Meier GmbH"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Wien")));
    EXPECT_TRUE(text.contains(QStringLiteral("Weiter 1")));
    EXPECT_FALSE(text.contains(QStringLiteral("Huber")));
    // A template that does not load: nothing printed.
    zk::print::PrintEngine pp2;
    const auto e = zk::adressdruck::FreieListeDrucken(pp2, *adr_, {Zeile("MEIER")}, {}, {}, true,
                                                      path(QStringLiteral("fehlt.AdDrVo")));
    // A missing template has a result value of its own, and the viewer count stays at one: the run
    // stops before it hands over a document, even an empty one.
    EXPECT_EQ(e, zk::adressdruck::FreieListeErgebnis::VorlageFehlt);
    EXPECT_EQ(ausgabe_->gezeigt.size(), 1u);
}

}  // namespace AdressblattTestDetail

namespace AdressblattTestDetail {

// The output whose run display the user cancels on the second page.
class AbbruchAusgabe : public AdressdruckTest::Ausgabe {
public:
    // Page 1 passes, and from page 2 on the answer is cancel.
    bool RunCancelled(int page) override { return page >= 2; }
};

// Runs on the same register with the cancelling output. The member of the derived class is built
// after ausgabe_, so this scope is entered last and takes over the slot; it is also left first.
// The documents are therefore read from abbruch_.
class AdressblattAbbruch : public Adressblatt {
protected:
    zk::print::PrintOutputSlot::Scope<AbbruchAusgabe> abbruch_;
};

// A cancelled run stops before the next row and keeps the pages printed.
TEST_F(AdressblattAbbruch, ACancelledRunKeepsItsPages) {
    zk::print::PrintEngine pp;
    DruckOptionen aus{false, false, false, false, false, false};
    // HUBER fills page 1 and the run goes on. MEIER's page 2 is still finished, and only then does
    // the cancel keep W01 from starting. The call returns true all the same, since a cancelled run
    // counts as done.
    ASSERT_TRUE(zk::adressdruck::StammBlattDrucken(pp, *adr_, {Zeile("HUBER"), Zeile("MEIER"), Zeile("W01")},
                                                   {}, aus, true, false));
    ASSERT_EQ(abbruch_->gezeigt.size(), 1u);
    // The two finished pages still reach the viewer as one document; cancelling does not throw
    // them away.
    EXPECT_EQ(abbruch_->gezeigt[0].pages.size(), 2u);
    EXPECT_FALSE(abbruch_->gezeigt[0].pages[1].textLines().join(' ').contains(QStringLiteral("W01")));
}

}  // namespace AdressblattTestDetail

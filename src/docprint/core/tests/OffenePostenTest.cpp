// The open-items list and the dunning letters: the open and overdue rules,
// the interest of a dunning block, and runs over a project's invoices that
// show what is listed, what the letters print and when the dunning level
// and date are written.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTextBlock>

#include <map>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/ListenDrucker.h"
#include "docprint/core/OffenePostenRegeln.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/MahnDialog.h"
#include "documents/core/SerienDruck.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/DamagedFiles.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/KilledRun.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "textserver/core/TextServer.h"
#include "ui/core/DialogRegistry.h"

namespace OffenePostenTestDetail {

namespace A = modZk4_01::DokumentArt;
namespace OP = zk::docprint::OffenePosten;

// Day number taken from zk::Clock and not from QDate directly, so the tests share one source of
// today with the code that reads that clock. The dates below are offsets from it, in days, which
// keeps the expectations valid on whatever day they run.
qint32 Heute() { return zk::Date2Num(zk::Clock::current().now().date()); }

// Builds a header in memory with just the invoice amount, the amount paid, the payment date and
// SKo; the rest keeps its defaults. A payment date of 0 means that none is set.
GLTyp::RechnungKopf Kopf(double rbet, double zbet, qint32 pdat = 0, double sko = 0) {
    GLTyp::RechnungKopf k;
    k.RBet = rbet;
    k.ZBet = zbet;
    k.PDat = pdat;
    k.SKo = sko;
    return k;
}

// Being open is a question of amounts and being overdue one of the date, and the two are answered
// independently. A caller who wants the invoices to be dunned has to ask both.
TEST(OffenePostenRegeln, OpenAndOverdue) {
    const qint32 heute = Heute();
    struct Fall {
        const char* was;
        GLTyp::RechnungKopf kopf;
        bool offen, ueberfaellig;
    };
    // Amounts compare at cent precision: 100.004 against 100.0 leaves less than half a cent and
    // counts as paid. 0.125 is exact in binary, hence a true tie, and rounding it to even gives
    // the 0.12 that was paid. In the last row SKo closes an invoice of 100 with nothing paid, so
    // it is not simply subtracted, which would leave 99 open.
    const Fall faelle[] = {
        {"due yesterday", Kopf(100, 0, heute - 1), true, true},
        {"due today", Kopf(100, 0, heute), true, false},
        {"no payment date", Kopf(100, 50, 0), true, true},
        {"paid to the cent", Kopf(100.004, 100.0, heute - 9), false, true},
        {"half a cent rounds to even", Kopf(0.125, 0.12, heute - 9), false, true},
        {"a cent missing", Kopf(100.01, 100.0, heute - 9), true, true},
        {"credit note partly settled", Kopf(-80, -30, heute - 9), true, true},
        {"credit note settled", Kopf(-80, -80, heute - 9), false, true},
        {"cash discount written off", Kopf(100, 0, heute - 9, 1.0), false, true},
    };
    // The paid rows expect offen false together with ueberfaellig true: a past payment date stays
    // overdue after the money came in. The invoice due today is open but not overdue, since the
    // day itself still belongs to the term.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(OP::Offen(f.kopf), f.offen);
        EXPECT_EQ(OP::Ueberfaellig(f.kopf, heute), f.ueberfaellig);
    }
    GLTyp::RechnungKopf storno;
    // The explicit length of 2 is needed because the second byte is zero; built from the plain
    // literal, the array would end before it.
    storno.Bit = QByteArray("\x40\x00", 2);
    EXPECT_TRUE(OP::Storniert(storno));
    EXPECT_FALSE(OP::Storniert(Kopf(1, 0)));
}

// Markieren reports whether it changed the header, which tells a caller if there is something to
// write back. The mark itself is -1, and a level already above 0 stays as it is.
TEST(OffenePostenRegeln, AutomaticMarkRaisesLevelZeroOnly) {
    GLTyp::RechnungKopf null, drei;
    drei.ManStuf = 3;
    EXPECT_TRUE(OP::Markieren(null));
    EXPECT_EQ(null.ManMa, -1);
    EXPECT_EQ(null.ManStuf, 1);
    // Still true although the level stays 3, because the mark went from 0 to -1. The second call
    // finds both set and returns false.
    EXPECT_TRUE(OP::Markieren(drei));
    EXPECT_EQ(drei.ManStuf, 3);
    EXPECT_FALSE(OP::Markieren(drei));  // nothing left to change
}

// The arguments are amount, yearly rate in percent, payment date, invoice date and today. The
// expected figures follow a year of 360 days: 1000 * 12 % / 360 is 0.3333 a day, and 30 days give
// 10.00; with 365 days it would be 9.86.
TEST(OffenePostenRegeln, InterestOfADunningBlock) {
    const qint32 heute = Heute();
    const OP::Zinsen z = OP::ZinsBerechnen(1000, 12, heute - 30, 0, heute);
    EXPECT_TRUE(z.zeilen);
    EXPECT_NEAR(z.zins, 10.0, 1e-9);
    EXPECT_NEAR(z.proTag, 10.0 / 30, 1e-9);
    EXPECT_EQ(z.bis, heute);
    EXPECT_FALSE(OP::ZinsBerechnen(1000, 12, heute + 5, 0, heute).zeilen);  // not due yet
    EXPECT_FALSE(OP::ZinsBerechnen(1000, 0, heute - 30, 0, heute).zeilen);  // no rate
    // With a payment date of 0 the interest runs from the invoice date: 60 days at 0.3333 make
    // 20.00. A caller sees in faellig which date was used.
    const OP::Zinsen ohnePDat = OP::ZinsBerechnen(1000, 12, 0, heute - 60, heute);
    EXPECT_EQ(ohnePDat.faellig, heute - 60);  // the invoice date stands in
    EXPECT_NEAR(ohnePDat.zins, 20.0, 1e-9);
    EXPECT_FALSE(OP::ZinsBerechnen(1000, 12, 0, 0, heute).zeilen);  // no date at all
}

TEST(OffenePostenRegeln, PaymentTermDaysAreTheLastDigits) {
    // The second row holds three numbers, 14, 2 and 30, and the last one wins, so a discount
    // period named first does not shorten the term. A text without digits gives 0, the same as an
    // empty one.
    const std::pair<const char*, int> faelle[] = {{"zahlbar innerhalb 30 Tagen", 30},
                                                  {"14 Tage 2 %, 30 Tage netto", 30},
                                                  {"45", 45},
                                                  {"7 Tage", 7},
                                                  {"sofort", 0},
                                                  {"", 0}};
    for (const auto& [text, tage] : faelle)
        EXPECT_EQ(OP::ZahlungszielTage(QString::fromUtf8(text)), tage) << text;
}

// A fixture of its own, because the rate is read from and written to a stored setting; the rule
// tests above work on values in memory and get by with plain TEST.
class ZinsSetting : public zk::test::Fixture {};

// A stored 0 cannot be told from a missing setting: both read as 12. Code that wants no interest
// has to express it in another way than through this setting, as the dialog does with its check
// box.
TEST_F(ZinsSetting, ZeroStoredReadsAsTwelve) {
    EXPECT_DOUBLE_EQ(OP::ZinssatzLesen(), 12);
    OP::ZinssatzSchreiben(0);
    EXPECT_DOUBLE_EQ(OP::ZinssatzLesen(), 12);
    OP::ZinssatzSchreiben(8.5);
    EXPECT_DOUBLE_EQ(OP::ZinssatzLesen(), 8.5);
}

// The dunning dialog as the user answers it.
class MahnDialogAttrappe : public QObject, public zk::MahnDruckDialog {
public:
    // The answers are static because the registry builds a new dialog for each request, so a test
    // has to set them before the object exists. As used below, 0 cancels, 1 goes to the printer, 2
    // to the viewer and 3 into a text document.
    static inline qint16 knopf = 2;
    // The answer of the automatic check box. In the list it sets the dunning mark on the listed
    // invoices; in the letters it raises the level of the marked ones.
    static inline bool automatik = false;
    // Keys of the text modules printed before and after the invoice blocks. They are returned for
    // fields 2 and 3, whatever the caller put there.
    static inline QString vorher, nachher;
    static inline double zins = -1;  // < 0: as the caller preset it
    static inline int gezeigt = 0;
    // Keeps the caption that names the print range. The fixture does not reset it, so it has a
    // meaning only after a run that opened the dialog.
    static inline QString bereich;
    void setCaption(const QString&) override {}
    void setHeightTwips(int) override {}
    void setChkCaption(const QString&) override {}
    bool chkChecked() const override { return automatik; }
    void setCheck1Visible(bool) override {}
    void setCheck1Checked(bool c) override { check1_ = c; }
    // With zins below 0 the caller's own preset comes back; 0 unticks the box and a positive rate
    // ticks it. A test thus chooses between interest and none with the one value.
    bool check1Checked() const override { return zins < 0 ? check1_ : zins > 0; }
    void setL1Caption(int i, const QString& t) override {
        if (i == 1) bereich = t;
    }
    void setL1Visible(int, bool) override {}
    void setSEVisible(int, bool) override {}
    void setSEText(int i, const QString& t) override { se_[i] = t; }
    // Writes the number with two decimals and a decimal comma, so 12 becomes "12,00", the form in
    // which the rate is read back as text through seText.
    void setSEValue(int i, double w) override { se_[i] = QString::number(w, 'f', 2).replace(u'.', u','); }
    // Fields 2, 3 and, with a rate given, 6 come from the test's answers; the others return what
    // the caller preset. A field that was not set gives an empty text, and the count check keeps
    // at() from throwing.
    QString seText(int i) const override {
        if (i == 2) return vorher;
        if (i == 3) return nachher;
        if (i == 6 && zins >= 0) return QString::number(zins, 'f', 2).replace(u'.', u',');
        return se_.count(i) ? se_.at(i) : QString();
    }
    void setFrame1Visible(bool) override {}
    // Option 0 is the chosen one and the rest are off, as in a group of radio buttons.
    bool option1Value(int i) const override { return i == 0; }
    void setCmdVisible(int, bool) override {}
    void setCmdEnabled(int, bool) override {}
    // Counts one showing per request for the button, which is how the serial tests prove that
    // three letters ask once. The counter is static, so this const method may change it.
    qint16 GetButton() const override {
        ++gezeigt;
        return knopf;
    }

private:
    bool check1_ = false;
    std::map<int, QString> se_;
};

// The output keeping each page's texts; the viewer can be printed from.
class TextAusgabe : public zk::print::PrintOutput {
public:
    // The printed flag in the request is optional and is set only when the test plays a user who
    // prints from the viewer. That flag, not the return value, decides whether a viewed run counts
    // as sent.
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest& r, bool*) override {
        ++gezeigt;
        merken(doc);
        if (imViewerDrucken && r.printed) *r.printed = true;
        return true;
    }
    // The count and the pages are taken before the result is returned, so a failing printer still
    // shows as one attempt in gedruckt.
    bool Print(const zk::print::PrintDocument& doc, const zk::print::PrintJob& job) override {
        ++gedruckt;
        schacht = job.paperBin;
        merken(doc);
        return druckerGeht;
    }
    // Each document replaces the one before. After a serial run seiten and oben therefore describe
    // the last letter alone, while the counters cover the whole run.
    void merken(const zk::print::PrintDocument& doc) {
        seiten.clear();
        oben.clear();
        for (const auto& p : doc.pages) {
            QStringList t;
            for (const auto& item : p.items) {
                // An item carries either rich text or plain text; both are reduced to plain text
                // so that a test can search them alike. Blank items are dropped.
                const QString text = item.richText ? item.richText->toPlainText() : item.text;
                if (text.trimmed().isEmpty()) continue;
                // Runs of white space shrink to one blank. That is why the interest row is
                // expected with one blank here, but with two in the text document, whose cells are
                // read unaltered.
                t << text.simplified();
                // The map is keyed by text over all pages, so a text that occurs twice keeps its
                // last position. It suits texts that are unique, such as "NR. R1".
                oben[text.simplified()] = item.box.top();
            }
            // The bar separates the items of a page, which lets a test split the result again and
            // compare whole items instead of substrings.
            seiten << t.join(QLatin1Char('|'));
        }
    }
    std::map<QString, double> oben;  // where each text stands on its page
    bool imViewerDrucken = false, druckerGeht = true;
    int gezeigt = 0, gedruckt = 0, schacht = 0;
    QStringList seiten;
};

// Filled by position in the tests, so a new member belongs at the end and needs a default. As pdat
// 0 stands for no payment date, an invoice due exactly today cannot be described with it.
struct Rechnung {
    const char* nr;
    const char* kunde;
    double rbet, zbet;
    qint32 pdat;  // relative to today; 0 none
    qint16 manMa = 0, manStuf = 0;
    bool storno = false;
    double sko = 0;
    const char* land = "AT";  // country code of the invoice address
};

// Surroundings of a full run: anlegen writes invoices into the project's files and fills the list,
// dialogErwartet announces the dialog, PrintOPListe_Mahnung does the work with the scripted
// answers, and ausgabe keeps what would have been shown or printed. Results are then read back
// from the files through kopf.
class MahnLauf : public zk::test::Fixture {
protected:
    MahnLauf() {
        zk::currentProject().gProjekt = projekt;
        zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
        // The printing code finds its dialog by this name, so the scripted one takes the place of
        // the real window.
        registry_->add(QStringLiteral("Zk4MahnDruckFrm"),
                       [] { return std::make_unique<MahnDialogAttrappe>(); });
        // The answers are static and outlive a test; without this reset one test's button or rate
        // would leak into the next.
        MahnDialogAttrappe::knopf = 2;
        MahnDialogAttrappe::automatik = false;
        MahnDialogAttrappe::vorher.clear();
        MahnDialogAttrappe::nachher.clear();
        MahnDialogAttrappe::zins = -1;
        MahnDialogAttrappe::gezeigt = 0;
    }
    // Writes to the project named by the projekt member at the time of the call. A test that loops
    // over cases sets projekt and gProjekt to a new name first, so that the run and the reading
    // back look at the same files.
    void anlegen(const std::vector<Rechnung>& rechnungen) {
        std::vector<zk::test::TestBeleg> belege;
        QStringList nummern;
        const qint32 heute = Heute();
        for (const Rechnung& r : rechnungen) {
            zk::test::TestBeleg b;
            b.nr = QString::fromLatin1(r.nr);
            b.kopf = [r, heute](modZk4_01::DokumentKopf& k) {
                k.setText(modZk4_01::KopfRolle::KdNr, QString::fromLatin1(r.kunde));
                k.setText(k.feld("RAdr1"), QStringLiteral("Firma ") + QString::fromLatin1(r.kunde));
                k.setText(k.feld("Tit"), QStringLiteral("Titel ") + QString::fromLatin1(r.nr));
                // The invoice date lies 60 days back for all of them, clearly apart from the
                // payment dates used below.
                k.setI32(k.feld("Dat"), heute - 60);
                k.setF64(k.feld("RBet"), r.rbet);
                k.setF64(k.feld("ZBet"), r.zbet);
                k.setF64(k.feld("SKo"), r.sko);
                // 0 has to pass through unchanged, since heute + 0 would turn "no date" into "due
                // today", which is not overdue.
                k.setI32(k.feld("PDat"), r.pdat == 0 ? 0 : heute + r.pdat);
                k.setI16(k.feld("ManMa"), r.manMa);
                k.setI16(k.feld("ManStuf"), r.manStuf);
                if (r.storno) k.setRoh(k.feld("Bit"), QByteArray("\x40\x00", 2));
                // Postcode and town are the same for all invoices; the country code alone varies,
                // to show when an address gets a country line.
                k.setText(k.feld("RLndCode"), QString::fromLatin1(r.land));
                k.setText(k.feld("RPlz"), QStringLiteral("1010"));
                k.setText(k.feld("ROrt1"), QStringLiteral("Wien"));
            };
            nummern << b.nr;
            belege.push_back(std::move(b));
        }
        zk::test::BelegeAnlegen(projekt, A::Rechnung, belege);
        zk::test::ListeFuellen(liste, nummern);
        // Rows count from 1. With all of them marked the run covers the whole list; a test that
        // wants a selection takes marks away afterwards.
        for (int z = 1; z <= liste.maxRows(); ++z) liste.setMarked(z, true);
    }
    // The dunning dialog is shown once more.
    void dialogErwartet() {
        // Goes before the run that opens the dialog, once per showing. A serial run of three
        // letters announces it a single time.
        ui().expectWindow(QStringLiteral("Zk4MahnDruckFrm"), [](QObject&) { return 1; });
    }
    // Reads the header from the project's files on each call, so the checks see what was stored
    // and not a copy in memory. A value fetched before a run does not follow its changes.
    GLTyp::RechnungKopf kopf(const char* nr) const {
        return GLTyp::RechnungKopf::fromBytes(
            zk::test::KopfLesen(projekt, A::Rechnung, QString::fromLatin1(nr)));
    }

    // The members are destroyed in reverse order: druck goes first, while the output and the
    // dialog registry it works with still exist.
    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    zk::DialogRegistryScope registry_;
    zk::print::PrintOutputSlot::Scope<TextAusgabe> ausgabe;
    zk::docprint::Zk4DruckenCls druck;
};

// The list: open and overdue invoices by customer, with customer sums and
// the total; cancelled, paid and not yet due ones stay out; with the
// automatic mark the listed ones get the dunning mark.
TEST_F(MahnLauf, OpenItemsListByCustomerWithAutomaticMark) {
    // R1 leaves 100 and R2 leaves 50 - 20 = 30, so KUNDE1 sums to 130,00; R3 adds 200,00 and the
    // total is 330,00. R2 has no payment date and still counts as due. R4 is paid, R5 has three
    // days left, R6 is cancelled and R7 is closed by its SKo.
    anlegen({{"R1", "KUNDE1", 100, 0, -5},
             {"R2", "KUNDE1", 50, 20, 0, 0, 3},
             {"R3", "KUNDE2", 200, 0, -1},
             {"R4", "KUNDE2", 300, 300, -9},
             {"R5", "KUNDE2", 70, 0, +3},
             {"R6", "KUNDE2", 90, 0, -9, 0, 0, true},
             {"R7", "KUNDE3", 80, 0, -9, 0, 0, false, 1.0}});
    MahnDialogAttrappe::automatik = true;
    dialogErwartet();
    // The result is an optional error, so false means success. Mode 1 asks for the list, mode 2
    // for the letters.
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(1, liste));
    EXPECT_EQ(MahnDialogAttrappe::bereich, QStringLiteral("Alle Zeilen"));
    ASSERT_EQ(ausgabe->gezeigt, 1);
    const QString text = ausgabe->seiten.join(QLatin1Char('|'));
    for (const char* s : {"Kunden-Nummer", "Planzahldatum", "Druckbereich: Alle Zeilen",
                          "Automatische Markierung für Mahnung ist aktiv", "Summe Kunde KUNDE1", "130,00",
                          "Summe Kunde KUNDE2", "200,00", "Gesamtsumme der offenen Posten:", "330,00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    // The bar after the number ties the search to the end of an item, so that the number inside a
    // longer text would not count.
    for (const char* s : {"R4", "R5", "R6", "R7"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(s) + "|")) << s;
    EXPECT_EQ(kopf("R1").ManMa, -1);
    EXPECT_EQ(kopf("R1").ManStuf, 1);
    // The mark leaves a level that was already set alone, so R2 keeps its 3 while R1 goes from 0
    // to 1.
    EXPECT_EQ(kopf("R2").ManStuf, 3);
    EXPECT_EQ(kopf("R5").ManMa, 0);  // not yet due
    EXPECT_EQ(kopf("R6").ManMa, 0);  // cancelled: never touched
}

// An open invoice not yet due leaves the list empty: the list says that it
// shows the items due and how many open ones it left out.
TEST_F(MahnLauf, TheListSaysItShowsTheDueItemsAndCountsTheOthers) {
    // R1 and R2 are open with days left and make the count of 2. R3 is paid and must not be
    // counted as left out.
    anlegen({{"R1", "KUNDE1", 100, 0, +10}, {"R2", "KUNDE1", 40, 0, +3}, {"R3", "KUNDE2", 60, 60, -5}});
    dialogErwartet();
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(1, liste));
    ASSERT_EQ(ausgabe->gezeigt, 1);
    // Split back into items, because contains on the list compares whole entries: the number R1
    // has to be missing as an item of its own.
    const QStringList zeilen = ausgabe->seiten.join(QLatin1Char('|')).split(QLatin1Char('|'));
    EXPECT_TRUE(zeilen.contains(zk::Txt(90510)));
    EXPECT_TRUE(zeilen.contains(zk::AppHelper::FillPlaceholders(zk::Txt(90511), {2})))
        << zeilen.join(u'\n').toStdString();
    for (const char* s : {"R1", "R2"}) EXPECT_FALSE(zeilen.contains(QString::fromUtf8(s))) << s;
}

// One open invoice not yet due is counted in the singular, and a customer
// whose name has one line prints it without a parting slash.
TEST_F(MahnLauf, OneItemLeftOutAndANameOfOneLineReadRight) {
    // R1 is due and gets listed; R2 is the single one left out, which calls for the singular text
    // and not the one with a number.
    anlegen({{"R1", "KUNDE1", 100, 0, -10}, {"R2", "KUNDE2", 40, 0, +3}});
    dialogErwartet();
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(1, liste));
    ASSERT_EQ(ausgabe->gezeigt, 1);
    const QStringList zeilen = ausgabe->seiten.join(QLatin1Char('|')).split(QLatin1Char('|'));
    EXPECT_TRUE(zeilen.contains(zk::Txt(90513))) << zeilen.join(u'\n').toStdString();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Firma KUNDE1"))) << zeilen.join(u'\n').toStdString();
    for (const QString& z : zeilen) EXPECT_FALSE(z.trimmed().endsWith(u'/')) << z.toStdString();
}

// The only invoice is paid and its row unmarked, so nothing can be listed. The customer sum and
// the total still appear, and the range caption changes because not all rows are marked.
TEST_F(MahnLauf, EmptyListStillPrintsItsHeadAndTotals) {
    anlegen({{"R1", "KUNDE1", 100, 100, -5}});
    liste.setMarked(1, false);
    dialogErwartet();
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(1, liste));
    EXPECT_EQ(MahnDialogAttrappe::bereich, QStringLiteral("Selektierte Zeile(n)"));
    const QString text = ausgabe->seiten.join(QLatin1Char('|'));
    EXPECT_TRUE(text.contains(QStringLiteral("Summe Kunde")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gesamtsumme der offenen Posten:")));
}

// When the level and the date of the last dunning are written: only once
// the letters went out.
TEST_F(MahnLauf, DunningLevelAndDateAreWrittenOnlyAfterTheLettersWentOut) {
    // One row is one way the run can end. geschrieben says whether the letters count as sent, and
    // that alone decides about level and date.
    struct Fall {
        const char* was;
        qint16 knopf;
        bool imViewerDrucken, druckerGeht, automatik;
        bool geschrieben;
    };
    // Viewer and printer differ in their proof: the printer has to report success, the viewer has
    // to report that it was printed from. The last row shows that without the automatic increase
    // the date is still written, while the level stays.
    const Fall faelle[] = {
        {"printer", 1, false, true, true, true},
        {"printer failed", 1, false, false, true, false},
        {"viewer closed unprinted", 2, false, true, true, false},
        {"printed from the viewer", 2, true, true, true, true},
        {"dialog cancelled", 0, false, true, true, false},
        {"printer, no automatic increase", 1, false, true, false, true},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // A new project for each case, since a case that writes levels would otherwise hand them
        // to the next one.
        projekt = path(QStringLiteral("BAU%1").arg(++n));
        zk::currentProject().gProjekt = projekt;
        // R1 is marked at level 1 and gets a letter. R2 is marked at level 0, which gives no block
        // yet. R3 carries no mark and has to stay untouched in all cases.
        anlegen({{"R1", "KUNDE1", 100, 0, -30, -1, 1},
                 {"R2", "KUNDE1", 40, 0, -3, -1, 0},
                 {"R3", "KUNDE2", 5, 0, -3}});
        MahnDialogAttrappe::knopf = f.knopf;
        MahnDialogAttrappe::automatik = f.automatik;
        ausgabe->imViewerDrucken = f.imViewerDrucken;
        ausgabe->druckerGeht = f.druckerGeht;
        dialogErwartet();
        ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
        const GLTyp::RechnungKopf r1 = kopf("R1"), r2 = kopf("R2"), r3 = kopf("R3");
        if (f.geschrieben) {
            // With the increase R1 goes from 1 to 2, which is the level for its next letter.
            EXPECT_EQ(r1.ManStuf, f.automatik ? 2 : 1);
            // The stored date has 16 bits, so today's number is cut to the same width before it is
            // compared.
            EXPECT_EQ(r1.ManDat, qint16(Heute()));
            // R2 was in no letter, so it gets no dunning date. The automatic increase still lifts
            // it to 1, which makes it ready for a letter in the next run.
            EXPECT_EQ(r2.ManStuf, f.automatik ? 1 : 0);  // level 0: no block, no date
            EXPECT_EQ(r2.ManDat, 0);
        } else {
            EXPECT_EQ(r1.ManStuf, 1);
            EXPECT_EQ(r1.ManDat, 0);
            EXPECT_EQ(r2.ManStuf, 0);
        }
        EXPECT_EQ(r3.ManDat, 0);  // no dunning mark
        EXPECT_EQ(r3.ManStuf, 0);
    }
}

// The letters went out but a level could not be written: the run says so,
// and the next dunning run writes it before it looks at the invoices, so
// each letter raised its invoice's level exactly once.
TEST_F(MahnLauf, ALevelThatCannotBeWrittenIsToldAndWrittenByTheNextRun) {
    // The last write is made to fail in two passes: a clean run counts the writes, the folder is
    // put back, and the same run is repeated with the fault at that count. No write number has to
    // be fixed in the test this way.
    anlegen({{"R1", "KUNDE1", 100, 0, -30, -1, 1}, {"R2", "KUNDE2", 40, 0, -30, -1, 1}});
    MahnDialogAttrappe::knopf = 1;
    MahnDialogAttrappe::automatik = true;
    // Taken after the invoices exist and before the first run, so that restoring brings back both
    // levels of 1.
    const zk::test::FolderSnapshot vorher(folder());
    int alle = 0;  // the writes of the run, the last level the last of them
    {
        zk::test::FaultyFileIoScope zaehler;
        dialogErwartet();
        ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
        alle = zaehler->count(zk::test::FaultyFileIo::Op::Write);
        // Both levels went from 1 to 2, hence 4; this shows that the counted run really got
        // through to its last write.
        ASSERT_EQ(kopf("R1").ManStuf + kopf("R2").ManStuf, 4);
    }
    vorher.restore();
    {
        zk::test::FaultyFileIoScope fehler;
        // From the counted last write on, writes fail with an I/O error. The letters are out and
        // one level is stored by then; the second level is the one that gets lost.
        fehler->failFrom(zk::test::FaultyFileIo::Op::Write, alle, EIO);
        dialogErwartet();
        const std::optional<zk::DruckFehler> f = druck.PrintOPListe_Mahnung(2, liste);
        // A run whose letters went out can still end in an error, so an error here does not mean
        // that nothing was printed.
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->beschreibung.startsWith(QStringLiteral(
            "Die Mahnungen sind hinausgegangen, aber Mahnstufe und Mahndatum der Rechnungen R1, R2")))
            << f->beschreibung.toStdString();
    }
    // 2 + 1: one invoice was raised and the other was not. The sum is checked because the test
    // does not rely on which of them was written last.
    EXPECT_EQ(kopf("R1").ManStuf + kopf("R2").ManStuf, 3) << "one level is missing";
    dialogErwartet();
    // The run first completes the missing level from its journal, 1 to 2, and then raises both for
    // its own letters, 2 to 3. Without the first step one invoice would stop at 2.
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
    EXPECT_EQ(kopf("R1").ManStuf, 3) << "the missing level first, then this run's";
    EXPECT_EQ(kopf("R2").ManStuf, 3);
    // With the levels written the journal has to be gone; one left behind could raise the same
    // level again in a later run.
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.VJ*")}, QDir::Files).isEmpty());
}

// The state of a run whose letters went out with one level unwritten;
// then its journal is damaged, or the project's invoice file renamed. The
// next dunning run raises no level, keeps the journal and names it.
TEST_F(MahnLauf, ADamagedJournalOrOneWithoutItsInvoiceFileIsKeptAndNoLevelRaised) {
    // The same two passes as in the test before: count the writes of a clean run, restore, then
    // repeat with the last write failing. Here the journal left behind is the thing of interest.
    anlegen({{"R1", "KUNDE1", 100, 0, -30, -1, 1}, {"R2", "KUNDE2", 40, 0, -30, -1, 1}});
    MahnDialogAttrappe::knopf = 1;
    MahnDialogAttrappe::automatik = true;
    const zk::test::FolderSnapshot vorher(folder());
    int alle = 0;
    {
        zk::test::FaultyFileIoScope zaehler;
        dialogErwartet();
        ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
        alle = zaehler->count(zk::test::FaultyFileIo::Op::Write);
    }
    vorher.restore();
    {
        zk::test::FaultyFileIoScope fehler;
        fehler->failFrom(zk::test::FaultyFileIo::Op::Write, alle, EIO);
        dialogErwartet();
        ASSERT_TRUE(druck.PrintOPListe_Mahnung(2, liste));
    }
    const QStringList j = QDir(folder()).entryList({QStringLiteral("*.VJ*")}, QDir::Files);
    ASSERT_EQ(j.size(), 1);
    const QString journal = path(j.front());
    // The intact bytes serve twice: as the source of the damaged variants and to put the journal
    // right again for the last part.
    const QByteArray heil = zk::test::ReadFile(journal);
    // Reads both headers anew on each call. 3 is the state after the interrupted run, one level
    // raised and one pending, and it has to hold through all that follows.
    const auto stufen = [this] { return kopf("R1").ManStuf + kopf("R2").ManStuf; };
    ASSERT_EQ(stufen(), 3);
    for (const zk::test::Damaged::Fall& f : zk::test::Damaged::Journale(heil)) {
        SCOPED_TRACE(f.was);
        // Each pass overwrites the journal completely, so the damages do not add up.
        zk::test::WriteFile(journal, f.bytes);
        dialogErwartet();
        const std::optional<zk::DruckFehler> e = druck.PrintOPListe_Mahnung(2, liste);
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->beschreibung.startsWith(QStringLiteral("Die Vormerkdatei ´") + journal +
                                               QStringLiteral("´ eines früheren Laufs ist beschädigt")))
            << e->beschreibung.toStdString();
        EXPECT_EQ(stufen(), 3) << "no level raised";
        // The file must stay byte for byte as it was, since it is the only record of the pending
        // level.
        EXPECT_EQ(zk::test::ReadFile(journal), f.bytes);
    }
    // The healthy journal goes back first, so that the next refusal can only come from the missing
    // invoice file.
    zk::test::WriteFile(journal, heil);
    const QString z5r = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
    ASSERT_TRUE(QFile::rename(z5r, z5r + QStringLiteral(".weg")));
    dialogErwartet();
    const std::optional<zk::DruckFehler> e = druck.PrintOPListe_Mahnung(2, liste);
    // Renamed back before the result is checked, so that a failed assertion does not leave the
    // project without its invoice file and the levels can be read again below.
    ASSERT_TRUE(QFile::rename(z5r + QStringLiteral(".weg"), z5r));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->beschreibung.contains(QStringLiteral("nennt die Rechnungsdatei ´") + z5r + u'´'))
        << e->beschreibung.toStdString();
    EXPECT_EQ(zk::test::ReadFile(journal), heil) << "kept";
    EXPECT_EQ(stufen(), 3);
}

// The blocks: one letter per customer (a page each), the level and subject
// in the letter's title, interest rows by the rate, and the text modules'
// room.
// "Bildschirm" without a letter to write shows no empty viewer and does not
// close silently: it says why, and what makes an invoice due for a letter.
TEST_F(MahnLauf, WithoutALetterToWriteTheRunSaysWhy) {
    // One row per reason. text is the number of the message expected, and stufeDanach the level
    // after the run.
    struct Fall {
        const char* was;
        qint16 manMa;
        bool automatik;
        int text;
        qint16 stufeDanach;
    };
    // In the third row the level is raised from 0 to 1 although no letter is written: the invoice
    // becomes due for a letter in the next run. The second row stays at 0, as nobody asked for the
    // increase.
    const Fall faelle[] = {
        {"no invoice marked for dunning", 0, false, 90505, 0},
        {"marked at level 0", -1, false, 90506, 0},
        {"marked at level 0, automatic raise", -1, true, 90507, 1},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        projekt = path(QStringLiteral("LEER%1").arg(++n));
        zk::currentProject().gProjekt = projekt;
        anlegen({{"R1", "KUNDE1", 100, 0, -30, f.manMa, 0}});
        MahnDialogAttrappe::knopf = 2;
        MahnDialogAttrappe::automatik = f.automatik;
        dialogErwartet();
        // The beginning of the catalogue text is enough to tell the three messages apart from one
        // another without repeating the wording here.
        ui().expectMessage(zk::Txt(f.text).left(40));
        ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
        EXPECT_EQ(ausgabe->gezeigt, 0);
        EXPECT_EQ(kopf("R1").ManStuf, f.stufeDanach);
    }
}

TEST_F(MahnLauf, OneLetterPerCustomerWithInterestRows) {
    // R1 earns 1000 * 12 % / 360 * 30 = 10,00, so its block ends at 1.010,00 with 0,33 a day. R2
    // leaves 500 - 100 = 400,00 and is not due for ten days, so it gets a block without interest:
    // mark and level bring an invoice into a letter, not its payment date.
    anlegen({{"R1", "KUNDE1", 1000, 0, -30, -1, 1},
             {"R2", "KUNDE1", 500, 100, +10, -1, 2},
             {"R3", "KUNDE2", 80, 0, -3, -1, 1}});
    MahnDialogAttrappe::zins = 12;
    dialogErwartet();
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
    ASSERT_EQ(ausgabe->seiten.size(), 2);
    const QString erster = ausgabe->seiten[0], zweiter = ausgabe->seiten[1];
    for (const char* s : {"NR. R1", "über EUR 1.000,00", "Zahlungsziel:", "Verzugszinsen 12,00% p.a.",
                          "0,33 EUR/Tag", "Verzugszinsen bis", "EUR 10,00", "Gesamt", "EUR 1.010,00",
                          "NR. R2", "über EUR 400,00", "EUR 400,00"})
        EXPECT_TRUE(erster.contains(QString::fromUtf8(s))) << s << "\n" << erster.toStdString();
    EXPECT_EQ(erster.count(QStringLiteral("Verzugszinsen bis")), 1);  // R2 not yet due
    EXPECT_TRUE(zweiter.contains(QStringLiteral("NR. R3")));
    EXPECT_FALSE(zweiter.contains(QStringLiteral("NR. R1")));
    EXPECT_DOUBLE_EQ(OP::ZinssatzLesen(), 12);
}

// A serial run asks once and follows that answer for every letter; each
// letter goes to the printer once, on the paper bin.
TEST_F(MahnLauf, SerialRunAsksOnceAndPrintsEachLetterOnItsBin) {
    anlegen({{"R1", "KUNDE1", 100, 0, -30, -1, 1},
             {"R2", "KUNDE2", 50, 0, -30, -1, 1},
             {"R3", "KUNDE3", 60, 0, -30, -1, 2}});
    MahnDialogAttrappe::knopf = 1;
    MahnDialogAttrappe::automatik = true;
    // Serial mode has to be on before the first call. The following calls on the same object reuse
    // the first answer, both the button and the automatic increase.
    druck.WartungRechnungenDrucken(true);
    druck.PaperBin(4);
    dialogErwartet();
    for (int z = 1; z <= 3; ++z) {
        // Leaves exactly one row marked per pass, so that each call has one invoice to write a
        // letter for.
        for (int i = 1; i <= 3; ++i) liste.setMarked(i, i == z);
        ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
    }
    EXPECT_EQ(MahnDialogAttrappe::gezeigt, 1);
    EXPECT_EQ(ausgabe->gedruckt, 3);
    EXPECT_EQ(ausgabe->gezeigt, 0);
    EXPECT_EQ(ausgabe->schacht, 4);
    EXPECT_EQ(kopf("R1").ManStuf, 2);
    EXPECT_EQ(kopf("R3").ManStuf, 3);
}

// The serial print of the invoice list's marked rows on a bin ("Mahnungen"
// on the list's serial print) hands the printer one row at a time: each
// marked invoice gets its one letter and its level raised once, however
// many rows are marked.
TEST_F(MahnLauf, TheSerialPrintOfTheMarkedRowsWritesEachLetterOnce) {
    anlegen({{"R1", "KUNDE1", 100, 0, -30, -1, 1},
             {"R2", "KUNDE2", 50, 0, -30, -1, 1},
             {"R3", "KUNDE3", 60, 0, -30, -1, 2}});
    MahnDialogAttrappe::knopf = 1;
    MahnDialogAttrappe::automatik = true;
    // Makes the list printer available to the serial print for the length of this test; the
    // function called below is given no printer of its own.
    zk::ProcessWide<zk::DokumentDruckerQuelle>::Scope<zk::docprint::ListenDruckerQuelle> quelle;
    dialogErwartet();
    // The callback stands for the choice of the paper bin and returns it as text; the print job
    // then carries it as the number 4.
    ASSERT_TRUE(modZk4_01::MarkierteDruckenSchacht(
        7, liste, [] { return std::optional<QString>(QStringLiteral("4")); }));
    EXPECT_EQ(MahnDialogAttrappe::gezeigt, 1);
    // 3 and not 9: had each pass taken all three marked rows, every invoice would have had three
    // letters and three increases.
    EXPECT_EQ(ausgabe->gedruckt, 3);
    EXPECT_EQ(ausgabe->schacht, 4);
    EXPECT_EQ(kopf("R1").ManStuf, 2);
    EXPECT_EQ(kopf("R2").ManStuf, 2);
    EXPECT_EQ(kopf("R3").ManStuf, 3);
}

// Maker-internal: an invoice without a planned payment date takes it from
// its payment-term position's long text (the last digits); one without such
// a position stays without a date.
TEST_F(MahnLauf, MakerInternalPaymentTermFromThePositions) {
    // The registry value switches on the maker-internal behaviour and has to be there before the
    // run. With it the list not only reads invoices but also fills in a missing payment date.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QString::fromLatin1(ADRV3ClsIntern::kInternWort));
    qint32 langtext = 0;
    {
        QString pfad = projekt + QStringLiteral(".Z5F");
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool war = false;
        ASSERT_TRUE(BIBModul01::DB_Open(pfad, 200, kanal, hoechster, war));
        // Room for block numbers 1 to 100; index 0 stays unused, as the number of the first block
        // is read from index 1.
        QList<qint32> bloecke(101, 0);
        // The text names 5 % before the 14 days, so the rule of the last digits matters here: it
        // yields 14.
        QString text = QStringLiteral("{\\rtf1 5 % Skonto, zahlbar innerhalb 14 Tagen}");
        ASSERT_TRUE(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, u' '), kanal, hoechster,
                                             bloecke, text, 32));
        // The position refers to its long text through this number, so the text has to be written
        // before the position is built.
        langtext = bloecke[1];
        BIBModul01::DB_Close(kanal, war);
    }
    const qint32 heute = Heute();
    std::vector<zk::test::TestBeleg> belege(2);
    belege[0].nr = QStringLiteral("R1");
    GLTyp::PosSatz tzz = zk::test::Pos("T", "TZZ", "Zahlungsziel");
    tzz.PtrTx = langtext;
    belege[0].positionen = {zk::test::Pos("N", "100", "Fliesen", 1, 100), tzz};
    belege[1].nr = QStringLiteral("R2");
    // Neither invoice sets a payment date. They differ just in the payment-term position, which R1
    // has and R2 lacks. The invoices are built by hand because anlegen knows no positions.
    for (auto& b : belege)
        b.kopf = [heute](modZk4_01::DokumentKopf& k) {
            k.setI32(k.feld("Dat"), heute - 30);
            k.setF64(k.feld("RBet"), 100);
        };
    zk::test::BelegeAnlegen(projekt, A::Rechnung, belege);
    zk::test::ListeFuellen(liste, {QStringLiteral("R1"), QStringLiteral("R2")});
    liste.setMarked(1, true);
    liste.setMarked(2, true);
    dialogErwartet();
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(1, liste));
    // 30 days ago plus 14 gives 16 days ago, and that date is stored in the invoice as well as
    // printed in the list.
    EXPECT_EQ(kopf("R1").PDat, heute - 30 + 14);
    EXPECT_EQ(kopf("R2").PDat, 0);
    EXPECT_TRUE(ausgabe->seiten.join(QLatin1Char('|')).contains(BIBModul01::NumToDate(heute - 16)));
}

// The text modules around the blocks: a module prints its rich text, an
// empty key leaves 8 mm, an unknown key nothing.
TEST_F(MahnLauf, TextModulesBeforeTheBlocks) {
    zk::folderSettings().gTextbausteinPf = path(QStringLiteral("TB"));
    TextbausteinTest::Anlegen({{QStringLiteral("VOR"), QStringLiteral("vorher"), QStringLiteral("XXXXXXX"),
                                QStringLiteral("{\\rtf1 Wir erinnern Sie an folgende Rechnung.}")}});
    std::map<QString, double> y;
    int n = 0;
    // The module before the block is the one thing that differs between the runs, so a shift of
    // "NR. R1" measures the room it takes. The unknown key is the zero point.
    for (const char* schluessel : {"", "UNBEKANNT", "VOR"}) {
        SCOPED_TRACE(schluessel);
        projekt = path(QStringLiteral("TB%1").arg(++n));
        zk::currentProject().gProjekt = projekt;
        anlegen({{"R1", "KUNDE1", 100, 0, -30, -1, 1}});
        MahnDialogAttrappe::vorher = QString::fromLatin1(schluessel);
        // An unknown closing module prints nothing and keeps the space after the block out of the
        // comparison.
        MahnDialogAttrappe::nachher = QStringLiteral("UNBEKANNT");
        dialogErwartet();
        zk::docprint::Zk4DruckenCls lauf;
        ASSERT_FALSE(lauf.PrintOPListe_Mahnung(2, liste));
        ASSERT_EQ(ausgabe->oben.count(QStringLiteral("NR. R1")), 1u);
        y[QString::fromLatin1(schluessel)] = ausgabe->oben[QStringLiteral("NR. R1")];
        EXPECT_EQ(ausgabe->seiten.join(u'|').contains(QStringLiteral("Wir erinnern Sie")),
                  QString::fromLatin1(schluessel) == QLatin1String("VOR"));
    }
    // Positions are in tenths of a millimetre: a difference of 80 is the 8 mm, with 0.1 mm of
    // tolerance.
    EXPECT_NEAR(y[QString()] - y[QStringLiteral("UNBEKANNT")], 80, 1);
    // A printed module has to push the block down by more than 5 mm; the exact height depends on
    // the font and is left open.
    EXPECT_GT(y[QStringLiteral("VOR")], y[QStringLiteral("UNBEKANNT")] + 50);
}

// Linked to the customer documents: a letter is filed under its customer
// with its level in the name; a run of two letters is refused filing.
TEST_F(MahnLauf, OneLetterIsFiledWithItsLevelTwoAreNot) {
    const QString ziel = path(QStringLiteral("Kundendokumente"));
    QDir().mkpath(ziel);
    // Filing needs the switch, the target folder and the structure file together. The target is
    // created above; the customer's folder below it is left to the run.
    zk::currentProject().gDokuSysAktiv = true;
    zk::currentProject().gDokuSysZielordner = ziel;
    zk::currentProject().gDokuSysStrukturDatei = path(QStringLiteral("struktur.xml"));
    anlegen({{"R1", "KUNDE1", 100, 0, -30, -1, 2}, {"R2", "KUNDE2", 50, 0, -30, -1, 1}});
    // With R2 unmarked the run has one customer, and therefore one letter that can be filed under
    // a single name.
    liste.setMarked(2, false);
    dialogErwartet();
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
    const QStringList pdfs =
        QDir(ziel + QStringLiteral("/KUNDE1")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    // The name carries the invoice number and the level the letter was written with, here 2.
    EXPECT_TRUE(pdfs[0].contains(QStringLiteral("_R1_M2_"))) << pdfs[0].toStdString();

    liste.setMarked(2, true);
    dialogErwartet();
    // With two customers in one run the filing is refused by a message, but the run itself still
    // ends without an error.
    ui().expectMessage(QStringLiteral("Mehrfachausdruck"));
    zk::docprint::Zk4DruckenCls zweiBriefe;
    ASSERT_FALSE(zweiBriefe.PrintOPListe_Mahnung(2, liste));
    EXPECT_EQ(QDir(ziel + QStringLiteral("/KUNDE1")).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(),
              1);
    // Refusing means that nothing is left behind, not even an empty folder for the second
    // customer.
    EXPECT_FALSE(QDir(ziel + QStringLiteral("/KUNDE2")).exists());
}

// Each customer's letter begins on a first page with the invoice kind's
// first-page letterhead, showing the letter's title.
TEST_F(MahnLauf, EachLetterBeginsWithTheFirstPageLetterhead) {
    // The trailing slash matters, as the file name is appended to this path as it stands.
    const QString koepfe = path(QStringLiteral("Koepfe/"));
    QDir().mkpath(koepfe);
    // Two different letterheads, one for first and one for later pages. Their own words KOPF1 and
    // KOPF2 show which of them a page received, and <TITEL> shows that the title is filled in.
    for (const char* teil : {"KOPF1", "KOPF2"}) {
        QFile f(koepfe + QStringLiteral("Zk4_R%1.RTF").arg(QLatin1String(teil)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("{\\rtf1\\ansi ") + teil + " <TITEL>\\par}");
    }
    zk::folderSettings().glZk4DrckKopfPfad = koepfe;
    anlegen({{"R1", "KUNDE1", 100, 0, -30, -1, 1}, {"R2", "KUNDE2", 50, 0, -30, -1, 2}});
    dialogErwartet();
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
    ASSERT_EQ(ausgabe->seiten.size(), 2);
    EXPECT_TRUE(ausgabe->seiten[0].contains(QStringLiteral("KOPF1 1. Mahnung")))
        << ausgabe->seiten[0].toStdString();
    // The second letter is page 2 of the document and still has to take the first-page letterhead
    // with its own level. If the pages were simply counted through, KOPF2 would show up here.
    EXPECT_TRUE(ausgabe->seiten[1].contains(QStringLiteral("KOPF1 2. Mahnung")))
        << ausgabe->seiten[1].toStdString();
    EXPECT_FALSE(ausgabe->seiten.join(u'|').contains(QStringLiteral("KOPF2")));
}

// The letters into a text document: one address block per customer (the
// country line only for another country, an empty one for an unknown
// code), the text modules as rich text, a table per invoice numbered
// through the document, one form feed between two letters; the level and
// date are written only when the user says the letters will be sent.
TEST_F(MahnLauf, LettersIntoATextDocument) {
    zk::folderSettings().gTextbausteinPf = path(QStringLiteral("TB"));
    TextbausteinTest::Anlegen({{QStringLiteral("VOR"), QStringLiteral("vorher"), QStringLiteral("XXXXXXX"),
                                QStringLiteral("{\\rtf1 Wir erinnern Sie an folgende Rechnungen.}")},
                               {QStringLiteral("NACH"), QStringLiteral("nachher"), QStringLiteral("XXXXXXX"),
                                QStringLiteral("{\\rtf1 Mit freundlichen Gr\\'fc\\'dfen}")}});
    struct Fall {
        const char* was;
        double zins;
        int antwort;
    };
    // A rate of 0 unticks the interest box, so the second case also proves that the interest rows
    // vanish. The answer plays the user's statement that the letters will be sent.
    const Fall faelle[] = {{"sent, with interest", 12, zk::MsgAnswer::vbYes},
                           {"not sent, no interest", 0, zk::MsgAnswer::vbNo}};
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        projekt = path(QStringLiteral("TXT%1").arg(++n));
        zk::currentProject().gProjekt = projekt;
        // KUNDE1 has three invoices with a level and R4 at level 0, which gets no table. R5 has an
        // empty country code, for the empty line in its address.
        anlegen({{"R1", "KUNDE1", 1000, 0, -30, -1, 1},
                 {"R2", "KUNDE1", 500, 100, +10, -1, 2},
                 {"R3", "KUNDE1", 80, 0, -3, -1, 1},
                 {"R4", "KUNDE1", 20, 0, -3, -1, 0},
                 {"R5", "KUNDE2", 60, 0, -3, -1, 1, false, 0, ""}});
        MahnDialogAttrappe::knopf = 3;
        MahnDialogAttrappe::automatik = true;
        MahnDialogAttrappe::zins = f.zins;
        MahnDialogAttrappe::vorher = QStringLiteral("VOR");
        MahnDialogAttrappe::nachher = QStringLiteral("NACH");
        dialogErwartet();
        ui().expectMessage(QStringLiteral("Textdokument"), f.antwort);
        // A printer object of its own for each case, so that the text document examined below
        // belongs to this run.
        zk::docprint::Zk4DruckenCls lauf;
        ASSERT_FALSE(lauf.PrintOPListe_Mahnung(2, liste));
        ASSERT_TRUE(lauf.TextDokument());
        zk::textserver::TextServer& tx = *lauf.TextDokument();
        EXPECT_EQ(ausgabe->gezeigt + ausgabe->gedruckt, 0);  // nothing on the print engine

        // Tables 1 to 4: R1, R2, R3 of the first letter, R5 of the second; none for R4 (level 0).
        const char* nummern[] = {"NR. R1", "NR. R2", "NR. R3", "NR. R5"};
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(tx.TableCellText(t, 1, 1), QString::fromLatin1(nummern[t - 1]));
        // A table that does not exist reads as empty text, which is how the test sees that R4 got
        // none.
        EXPECT_EQ(tx.TableCellText(5, 1, 1), QString());
        EXPECT_EQ(tx.TableCellText(2, 1, 3), QStringLiteral("über EUR 400,00"));
        // Widths are in twips, 1440 to the inch: 25 mm are 1417.3 and 45 mm are 2551.2, and the
        // expected values are the next whole numbers up.
        EXPECT_EQ(tx.TableCellAttribute(1, 1, 1, 0), 1418);  // 25 mm
        EXPECT_EQ(tx.TableCellAttribute(1, 3, 3, 1), 2552);  // 45 mm
        if (f.zins > 0) {
            EXPECT_EQ(tx.TableCellText(1, 2, 1), QStringLiteral("Zahlungsziel:"));
            EXPECT_EQ(tx.TableCellText(1, 3, 1), QStringLiteral("Verzugszinsen  12,00% p.a."));
            EXPECT_EQ(tx.TableCellText(1, 4, 3), QStringLiteral("EUR 10,00"));
            EXPECT_EQ(tx.TableCellText(1, 5, 3), QStringLiteral("EUR 1.010,00"));
            // The total keeps its place in row 5 even when the interest rows between stay empty,
            // so the same cell can be read for R1 and R2.
            EXPECT_EQ(tx.TableCellText(2, 3, 1), QString());  // R2 not yet due
            EXPECT_EQ(tx.TableCellText(2, 5, 3), QStringLiteral("EUR 400,00"));
        } else {
            // Without interest just the heading row is filled; rows 2 to 5 stay empty in all four
            // tables.
            for (int t = 1; t <= 4; ++t)
                for (int z = 2; z <= 5; ++z)
                    for (int sp = 1; sp <= 3; ++sp)
                        EXPECT_EQ(tx.TableCellText(t, z, sp), QString()) << t << z << sp;
        }

        // The paragraphs: the one form feed starts the second address block,
        // right after the first letter's closing module.
        QStringList absaetze, neueSeite;
        for (QTextBlock b = tx.Document().begin(); b.isValid(); b = b.next()) {
            // Tested before the paragraph is appended, so the size of absaetze is the index of the
            // paragraph that starts the new page.
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                neueSeite << QString::number(absaetze.size());
            absaetze << b.text();
        }
        ASSERT_EQ(neueSeite.size(), 1);
        const int bruch = neueSeite[0].toInt();
        // The two paragraphs before the break are an empty one and the closing module, so nothing
        // else stands between the module and the next letter.
        EXPECT_EQ(absaetze.mid(bruch - 2, 2).join(QLatin1Char('|')),
                  QStringLiteral("|Mit freundlichen Grüßen"));
        const QString text = tx.Text();
        EXPECT_EQ(text.count(QStringLiteral("Wir erinnern Sie")), 2);
        EXPECT_EQ(text.count(QStringLiteral("Mit freundlichen Grüßen")), 2);
        const QString ersterBrief = absaetze.mid(0, bruch).join(QLatin1Char('|'));
        const QString zweiterBrief = absaetze.mid(bruch).join(QLatin1Char('|'));
        // The title says level 1 although R2 in the same letter has level 2: the first invoice
        // decides.
        for (const char* t : {"|||||Firma KUNDE1|", "1010\tWien|", "Kundennummer Zeichen: KUNDE1",
                              "unser Zeichen: ", "Lieferantennummer: ", "1. Mahnung"})
            EXPECT_TRUE(ersterBrief.contains(QString::fromUtf8(t))) << t << "\n" << ersterBrief.toStdString();
        // The ", " paragraph follows the town directly for AT. For the empty code one empty
        // paragraph stands between, seen as a second bar.
        EXPECT_TRUE(ersterBrief.contains(QStringLiteral("1010\tWien|, "))) << "no country line for AT";
        EXPECT_TRUE(zweiterBrief.contains(QStringLiteral("1010\tWien||, "))) << "an empty line for no code";
        EXPECT_TRUE(tx.GetRTF().contains("RotisSemiSans ExtraBold"));

        const bool gesendet = f.antwort == zk::MsgAnswer::vbYes;
        // The automatic increase is on in both cases, so the user's answer alone makes the
        // difference: yes gives 2 and today's date, no leaves everything as it was.
        EXPECT_EQ(kopf("R1").ManStuf, gesendet ? 2 : 1);
        EXPECT_EQ(kopf("R1").ManDat, gesendet ? qint16(Heute()) : 0);
        // Raised to 1 along with the others once the letters count as sent, but without a date,
        // because R4 appeared in no letter.
        EXPECT_EQ(kopf("R4").ManStuf, gesendet ? 1 : 0);
        EXPECT_EQ(kopf("R4").ManDat, 0);
    }
}

// One customer's three invoices: one address block, tables 1 to 3, no form feed.
TEST_F(MahnLauf, OneCustomerIsOneLetterWithoutAPageBreak) {
    // Three invoices of one customer with levels 1, 1 and 2: a change of level between invoices
    // must not begin a new letter.
    anlegen({{"R1", "KUNDE1", 100, 0, -30, -1, 1},
             {"R2", "KUNDE1", 200, 0, -30, -1, 1},
             {"R3", "KUNDE1", 300, 0, -30, -1, 2}});
    MahnDialogAttrappe::knopf = 3;
    dialogErwartet();
    ui().expectMessage(QStringLiteral("Textdokument"), zk::MsgAnswer::vbNo);
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
    ASSERT_TRUE(druck.TextDokument());
    const zk::textserver::TextServer& tx = *druck.TextDokument();
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(tx.TableCellText(t, 1, 1), QStringLiteral("NR. R%1").arg(t));
    EXPECT_EQ(tx.Text().count(QStringLiteral("Kundennummer Zeichen: ")), 1);
    EXPECT_EQ(tx.Text().count(QStringLiteral("1. Mahnung")), 1);  // the first invoice's level
    // Looks at every paragraph, the first included, so a page break ahead of the only letter would
    // be noticed too.
    for (QTextBlock b = tx.Document().begin(); b.isValid(); b = b.next())
        EXPECT_FALSE(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            << b.text().toStdString();
}

}  // namespace OffenePostenTestDetail

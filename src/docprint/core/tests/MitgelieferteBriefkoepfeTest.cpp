// The letterheads the program folder ships: a fresh installation (no
// letterhead folder chosen, the program folder as the build lays it out,
// written without its closing separator) prints each document kind and the
// dunning letters with sender, recipient, title and number, date and page.
#include <gtest/gtest.h>

#include <QList>
#include <QRegularExpression>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "docprint/core/tests/MahnDialogAntwort.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/MahnDialog.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/SourceTree.h"
#include "ui/core/DialogRegistry.h"

namespace MitgelieferteBriefkoepfeTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::print::ItemKind;
using zk::print::PrintPage;

// Each test stores small documents, prints them on the letterheads of the program folder and
// searches the page texts for what the reader of the letter must find. Folders, own address and
// registry value are shared settings which the fixture fills before a run, and single tests change
// them from there. The result is read through dokument(), which takes the recorded document if
// there is one and otherwise the one still held by the fixture's printer. A test that prints with
// a printer of its own therefore has to see to it that the recorder holds the right document.
constexpr qint32 kTag = 16800;

// Keeps the document the run showed.
class Aufnahme : public zk::print::PrintOutput {
public:
    // Keeps a copy, so the pages stay readable when the engine that made them is gone, and reports
    // success as if a viewer had opened. A later run replaces the copy.
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        dokument = doc;
        return true;
    }
    bool Print(const zk::print::PrintDocument& doc, const zk::print::PrintJob&) override {
        dokument = doc;
        return true;
    }
    zk::print::PrintDocument dokument;
};

class MitgelieferteBriefkoepfe : public zk::test::Fixture {
protected:
    MitgelieferteBriefkoepfe() {
        zk::currentProject().gProjekt = projekt;
        zk::folderSettings().glExePf = zk::test::SourcePath("src/docprint/programmordner");
        // An empty path stands for no folder chosen, which makes the run fall back on the
        // letterheads in the program folder.
        zk::folderSettings().glZk4DrckKopfPfad.clear();
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        // Comes after the address folder is set, because the own firm is an entry in the address
        // register.
        eigeneAdresse();
        // The sender's VAT number comes from the registry and not from the address; the footer and
        // the line "Unsere UID" are checked against it.
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkLiefUID"), QStringLiteral("ATU11223344"));
    }
    // Sets only the telephone and the bank. The street and the IBAN that the tests expect are
    // supplied by EigeneFirma.
    static void eigeneAdresse() {
        AdrTest::EigeneFirma(QStringLiteral("Fliesen Gruber GmbH"), [](ADRV3Cls& a) {
            a.Tel1(QStringLiteral("0732 123456"));
            a.BaNa(QStringLiteral("Sparkasse Linz"));
        });
    }
    // The texts of page `i`: its text runs and the lines of its rich-text blocks.
    const zk::print::PrintDocument& dokument() {
        // The recorder goes first. While it is empty the fixture's printer is asked, provided it
        // has an engine already; before any run the result is the recorder's empty document.
        return ausgabe->dokument.pages.empty() && druck.PP() ? druck.PP()->Document() : ausgabe->dokument;
    }
    // The page index is checked by at(), which throws beyond the last page, so the tests assert
    // the page count first. Lines of rich-text blocks are appended after the plain text runs: the
    // order of the list is not the order on the page.
    QStringList seite(std::size_t i) {
        const PrintPage& p = dokument().pages.at(i);
        QStringList t = p.textLines();
        for (const auto& item : p.items)
            if (item.kind == ItemKind::RichText)
                for (const QString& z : item.text.split(QChar(u'\n'), Qt::SkipEmptyParts))
                    t << z.simplified();
        return t;
    }
    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    zk::docprint::Zk4DruckenCls druck;
    zk::print::PrintOutputSlot::Scope<Aufnahme> ausgabe;
};

// One row of the table below: where the recipient is stored for a document kind and what the
// letter must show for it. A null title means the header field is left unset.
struct Art {
    const char* name;
    qint16 art;
    const char* empfaengerFeld;  // the header field of the recipient's first name line
    const char* titel;           // the document's title (delivery notes have none)
    const char* betreff;         // the subject line as printed
};

// The kinds keep the recipient in different header fields: invoices in RAdr1, delivery notes in
// EAdr1, the other three in Adr1. A letterhead that read the wrong one would print no "Familie
// Moser".
const Art kArten[] = {
    {"quote", A::Anbot, "Adr1", "Angebot", "Angebot Nr. 2026-017"},
    {"order", A::Auftrag, "Adr1", "Auftragsbestätigung", "Auftragsbestätigung Nr. 2026-017"},
    {"invoice", A::Rechnung, "RAdr1", "Rechnung", "Rechnung Nr. 2026-017"},
    {"purchase order", A::Bestellung, "Adr1", "Bestellung", "Bestellung Nr. 2026-017"},
    {"delivery note", A::Lieferschein, "EAdr1", nullptr, "Lieferschein Nr. 2026-017"},
};

TEST_F(MitgelieferteBriefkoepfe, AFreshInstallationPrintsEachKindOnALetterhead) {
    for (const Art& a : kArten) {
        SCOPED_TRACE(a.name);
        zk::test::TestBeleg b{QStringLiteral("2026-017")};
        b.positionen = {zk::test::Pos("", "F-1", "Fliesen verlegen", 12, 45), zk::test::Pos("SG", "", "")};
        b.kopf = [&a](modZk4_01::DokumentKopf& k) {
            k.setText(k.feld(std::string_view(a.empfaengerFeld)), QStringLiteral("Familie Moser"));
            // The delivery note gets no title, yet its subject line is still expected to begin
            // with "Lieferschein", so that word cannot come from the header.
            if (a.titel) k.setText(modZk4_01::KopfRolle::Titel, QString::fromUtf8(a.titel));
            k.setI32(modZk4_01::KopfRolle::Datum, kTag);
        };
        zk::test::BelegeDrucken(projekt, a.art, {b}, liste, druck);
        ASSERT_GE(dokument().pages.size(), 1u);
        const QStringList t = seite(0);
        const QString alle = t.join(QLatin1Char('|'));
        // These texts may be a line of their own or part of a longer one, so the joined page is
        // searched too. The sender's address further down has to be a complete line.
        for (const QString& erwartet :
             {QStringLiteral("Fliesen Gruber GmbH"), QStringLiteral("Familie Moser"),
              QString::fromUtf8(a.betreff), QStringLiteral("Datum: ") + BIBModul01::NumToDate(kTag),
              QStringLiteral("Seite 1 von 1"),
              QStringLiteral("UID: ATU11223344 · Bank: Sparkasse Linz · IBAN: AT611904300234573201")})
            EXPECT_TRUE(t.contains(erwartet) || alle.contains(erwartet)) << erwartet.toStdString() << "\n"
                                                                         << alle.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Hauptplatz 1, 4020 Linz"))) << alle.toStdString();
    }
}

TEST_F(MitgelieferteBriefkoepfe, AnInvoiceShowsTheDeliveryDateAndBothVatNumbers) {
    zk::test::TestBeleg b{QStringLiteral("0001")};
    b.kopf = [](modZk4_01::DokumentKopf& k) {
        k.setText(k.feld(std::string_view("RAdr1")), QStringLiteral("Familie Moser"));
        k.setText(k.feld(std::string_view("UIDNr")), QStringLiteral("ATU99887766"));
        // Three days before kTag, and the only date the test sets, so the line checked below can
        // only have come from this field.
        k.setI32(k.feld(std::string_view("Dat2")), kTag - 3);
    };
    zk::test::BelegeDrucken(projekt, A::Rechnung, {b}, liste, druck);
    const QStringList t = seite(0);
    // Compares complete lines: label and value must stand together with nothing else beside them.
    EXPECT_TRUE(t.contains(QStringLiteral("Liefer-/Leistungsdatum: ") + BIBModul01::NumToDate(kTag - 3)))
        << t.join('|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Ihre UID: ATU99887766")));
    EXPECT_TRUE(t.contains(QStringLiteral("Unsere UID: ATU11223344")));
}

// "Seite n von m": a quote of two pages, then one of a single page.
TEST_F(MitgelieferteBriefkoepfe, EachPageSaysItsNumberOfTheDocumentsPages) {
    // Sixty positions are meant to run over one page, whatever the exact height of the letterhead.
    std::vector<GLTyp::PosSatz> viele;
    for (int i = 1; i <= 60; ++i)
        viele.push_back(
            zk::test::Pos("", "F-1", QByteArray("Fliesen Raum ").append(QByteArray::number(i)), 1, 10));
    viele.push_back(zk::test::Pos("SG", "", ""));
    zk::test::TestBeleg lang{QStringLiteral("0001")};
    lang.positionen = viele;
    zk::test::TestBeleg kurz{QStringLiteral("0002")};
    kurz.positionen = {zk::test::Pos("", "F-1", "Fliesen", 1, 10), zk::test::Pos("SG", "", "")};
    zk::test::BelegeDrucken(projekt, A::Anbot, {lang, kurz}, liste, druck);
    const std::size_t seiten = dokument().pages.size();
    // Two pages at least for the long quote and one for the short; fewer would leave the total of
    // pages untested.
    ASSERT_GE(seiten, 3u);
    // The short quote has a single position and takes the last page, the rest belongs to the long
    // one. With three pages in all the texts are "Seite 1 von 2", "Seite 2 von 2" and then "Seite
    // 1 von 1": the total is that of the document, not of the run.
    const int erstes = int(seiten) - 1;  // pages of the first quote
    for (int i = 0; i < erstes; ++i)
        EXPECT_TRUE(seite(std::size_t(i))
                        .join(u'|')
                        .contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(erstes)))
            << i << seite(std::size_t(i)).join(u'|').toStdString();
    EXPECT_TRUE(seite(seiten - 1).join(u'|').contains(QStringLiteral("Seite 1 von 1")));
    // The placeholder for the page total has to be replaced, not just followed by the right text.
    EXPECT_FALSE(seite(0).join(u'|').contains(QStringLiteral("<SANZ>")));
}

// Dunning letters print on the invoice letterhead: the recipient, the
// letter's subject and the day of printing.
TEST_F(MitgelieferteBriefkoepfe, ADunningLetterShowsRecipientSubjectAndDate) {
    zk::test::TestBeleg b{QStringLiteral("0001")};
    // The dunning run works from the stored invoice, so what the letter needs is put into its
    // header: recipient, dates, amount and the level 1 that opens the subject as "1.".
    b.kopf = [](modZk4_01::DokumentKopf& k) {
        k.setText(k.feld(std::string_view("RAdr1")), QStringLiteral("Familie Moser"));
        k.setI32(k.feld(std::string_view("Dat")), kTag);
        k.setI32(k.feld(std::string_view("PDat")), kTag + 14);
        k.setF64(k.feld(std::string_view("RBet")), 540);
        k.setI16(k.feld(std::string_view("ManMa")), -1);
        k.setI16(k.feld(std::string_view("ManStuf")), 1);
    };
    zk::test::BelegeAnlegen(projekt, A::Rechnung, {b});
    zk::test::ListeFuellen(liste, {QStringLiteral("0001")});
    liste.setMarked(1, true);
    // Registration and expectation must both be in place before the run, which opens the dialog in
    // the middle of its work. Button 2 sends the letters to the screen and so into the recorder.
    zk::DialogRegistryScope registry;
    registry->add(QStringLiteral("Zk4MahnDruckFrm"),
                  [] { return std::make_unique<zk::test::MahnDialogAntwort>(2); });
    ui().expectWindow(QStringLiteral("Zk4MahnDruckFrm"), [](QObject&) { return 1; });
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(2, liste));
    ASSERT_GE(dokument().pages.size(), 1u);
    const QStringList t = seite(0);
    EXPECT_TRUE(t.contains(QStringLiteral("Familie Moser"))) << t.join('|').toStdString();
    // The subject: the level and the title the dialog gave (none here).
    EXPECT_TRUE(t.contains(QStringLiteral("1."))) << t.join('|').toStdString();
    // The day of printing comes from the program's clock. The invoice carries kTag, so a letter
    // repeating the invoice date would fail here.
    EXPECT_TRUE(t.contains(QStringLiteral("Datum: ") +
                           BIBModul01::NumToDate(zk::Date2Num(zk::Clock::current().now().date()))));
    EXPECT_TRUE(t.contains(QStringLiteral("Fliesen Gruber GmbH")));
}

// A label whose value is empty: "Ihre UID:" alone, or a dot with nothing after it.
bool LeereAngabe(const QString& zeile) {
    // Four forms, in order: a line that is just a label with its colon, a dot at the end, a dot at
    // the start, and two dots with only blanks between them. "Ihre UID:" matches the first, "Tel.
    // 1 ·" the second; "Zeichen: HU" matches none, since text follows the colon. Compiled once and
    // reused for all lines.
    static const QRegularExpression leer(QStringLiteral("(^[^:]+:$)|(·\\s*$)|(^\\s*·)|(·\\s*·)"));
    return leer.match(zeile).hasMatch();
}

// A private customer of the address register (customer number 10001, no VAT
// number) gets a quote, an invoice and a dunning letter: each prints the
// customer number and leaves out the labels it has nothing for.
TEST_F(MitgelieferteBriefkoepfe, TheCustomerNumberPrintsAndEmptyLabelsAreLeftOut) {
    {
        // The block closes the register and ends the object before the print runs open it
        // themselves.
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("KUNDE1");
        qint32 s = a.NewADR(m);
        ASSERT_GT(s, 0);
        // The new record is loaded before its fields are set and written back with PutADR; without
        // that last call the name and number would not reach the register.
        a.GetADR(s);
        a.Nam1(QStringLiteral("Familie Moser"));
        // The documents below carry the name but no customer number, so the printed 10001 has to
        // be looked up in this record. It gets no VAT number, which is why "Ihre UID" must be
        // missing later.
        a.KdNr(QStringLiteral("10001"));
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    zk::programIdentity().glUsr = QStringLiteral("HUBER");
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("ZkZei"), QStringLiteral("HU"));
    const auto beleg = [](qint16 art) {
        zk::test::TestBeleg b{QStringLiteral("0001")};
        b.kopf = [art](modZk4_01::DokumentKopf& k) {
            k.setText(k.feld(std::string_view(art == A::Rechnung ? "RAdr1" : "Adr1")),
                      QStringLiteral("Familie Moser"));
            k.setText(modZk4_01::KopfRolle::Zeichen, QStringLiteral("HU"));
            k.setI32(modZk4_01::KopfRolle::Datum, kTag);
            // The invoice also gets the dates, amount and level the dunning letter needs, because
            // the last run works on this same invoice 0001.
            if (art == A::Rechnung) {
                k.setI32(k.feld(std::string_view("PDat")), kTag + 14);
                k.setF64(k.feld(std::string_view("RBet")), 540);
                k.setI16(k.feld(std::string_view("ManMa")), -1);
                k.setI16(k.feld(std::string_view("ManStuf")), 1);
            }
        };
        return b;
    };
    // Looks at whatever dokument() yields at the time of the call, so the recorder has to be right
    // before each use.
    const auto pruefen = [this](const char* was) {
        SCOPED_TRACE(was);
        ASSERT_GE(dokument().pages.size(), 1u);
        const QStringList t = seite(0);
        const QString alle = t.join(u'|');
        EXPECT_TRUE(t.contains(QStringLiteral("Kundennummer: 10001"))) << alle.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Zeichen: HU"))) << alle.toStdString();
        // Catches labels left without a value anywhere on the page; the three searches after it
        // name labels that must be gone entirely.
        for (const QString& z : t)
            EXPECT_FALSE(LeereAngabe(z)) << z.toStdString() << "\n" << alle.toStdString();
        EXPECT_FALSE(alle.contains(QStringLiteral("Ihre UID"))) << alle.toStdString();
        EXPECT_FALSE(alle.contains(QStringLiteral("Liefer-/Leistungsdatum"))) << alle.toStdString();
        EXPECT_FALSE(alle.contains(QStringLiteral("Bauvorhaben"))) << alle.toStdString();
    };
    zk::test::BelegeDrucken(projekt, A::Anbot, {beleg(A::Anbot)}, liste, druck);
    pruefen("quote");
    {
        zk::grid::GridModel l;
        zk::docprint::Zk4DruckenCls d;
        zk::test::BelegeDrucken(projekt, A::Rechnung, {beleg(A::Rechnung)}, l, d);
        ASSERT_FALSE(d.PP()->Document().pages.empty());
        // The invoice was printed by d, not by the fixture's printer. Without this copy an empty
        // recorder would lead dokument() back to the quote.
        ausgabe->dokument = d.PP()->Document();
        pruefen("invoice");
    }
    zk::test::ListeFuellen(liste, {QStringLiteral("0001")});
    liste.setMarked(1, true);
    zk::DialogRegistryScope registry;
    registry->add(QStringLiteral("Zk4MahnDruckFrm"),
                  [] { return std::make_unique<zk::test::MahnDialogAntwort>(2); });
    ui().expectWindow(QStringLiteral("Zk4MahnDruckFrm"), [](QObject&) { return 1; });
    zk::docprint::Zk4DruckenCls mahnung;
    // Emptied so that the invoice copied in above is not read again as the dunning letter.
    ausgabe->dokument = {};
    ASSERT_FALSE(mahnung.PrintOPListe_Mahnung(2, liste));
    pruefen("dunning letter");
}

// Without an own address chosen the first letter of the session says where
// it is chosen, and prints no stray "Tel." or dots; later letters print quietly.
TEST_F(MitgelieferteBriefkoepfe, TheFirstLetterWithoutASenderSaysWhereItIsChosen) {
    {
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        // Takes back the own address which the constructor chose; an empty matchcode means that
        // none is chosen.
        a.EigenerMatch(QString());
        a.CloseADR();
    }
    // Announced before the run, since the message appears while the letter is being printed.
    ui().expectMessage(QStringLiteral("\"7 - Online Dienste\", \"E-Rechnung\", \"Eigener Matchcode\""));
    zk::test::TestBeleg b{QStringLiteral("0001")};
    zk::test::BelegeDrucken(projekt, A::Rechnung, {b}, liste, druck);
    ASSERT_GE(dokument().pages.size(), 1u);
    const QStringList t = seite(0);
    for (const QString& z : t) {
        EXPECT_FALSE(LeereAngabe(z)) << z.toStdString();
        // "Tel." has no colon, so LeereAngabe does not notice it when it is left alone at the
        // start of a line.
        EXPECT_FALSE(z.startsWith(QStringLiteral("Tel."))) << z.toStdString();
    }
    zk::grid::GridModel l;
    // A printer of its own shows that the message is remembered beyond the single printer object:
    // the count stays at one after the second letter.
    zk::docprint::Zk4DruckenCls zweiter;
    zk::test::BelegeDrucken(projekt, A::Anbot, {b}, l, zweiter);
    EXPECT_EQ(ui().shownMessages().size(), 1u);
}

}  // namespace MitgelieferteBriefkoepfeTestDetail

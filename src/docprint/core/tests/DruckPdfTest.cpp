// A quote and an invoice of three pages each, written as PDF and read back
// page by page with pdftotext: the letterhead's number and page on every
// page, each position's text with its amount on one line of one page, the
// recapitulation, the VAT block per group, the amount to pay and the
// payment terms on the last page, and as many pages as the display list.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "printengine/core/PrintEngine.h"

namespace DruckPdfTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::test::Pos;

// The three pages that Pruefen demands and the sums written into both tests hang on this count:
// 2.5 * 150 * 151 / 2 = 28,312.50. Another count needs new literals.
constexpr int kPositionen = 150;

// Returns standard output only. A program that fails to start or runs past 60 seconds raises no
// error here; its empty or partial text makes the caller's expectations fail.
QString Programm(const QString& name, const QStringList& args) {
    QProcess p;
    p.start(name, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class DruckPdf : public zk::test::Fixture {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, and no global setting has been
        // changed yet.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "pdftotext or pdfinfo missing";
        zk::currentProject().gProjekt = projekt;
        zk::folderSettings().glTmpPf = folder();
        const QString ordner = path(QStringLiteral("Kopf"));
        QDir().mkpath(ordner);
        zk::folderSettings().glZk4DrckKopfPfad = ordner + QLatin1Char('/');
        // Writes four letterheads, Zk4_AKOPF1.RTF to Zk4_RKOPF2.RTF, all with the same text, so
        // Pruefen can look for one wording on every page.
        for (const char* art : {"A", "R"})
            for (const char* teil : {"KOPF1", "KOPF2"})
                zk::test::WriteFile(
                    ordner + QStringLiteral("/Zk4_%1%2.RTF").arg(QLatin1String(art), QLatin1String(teil)),
                    "{\\rtf1\\ansi Beleg <NR> Seite <SNR>\\par}");
    }
    // Prints `nr` of kind `art`; the PDF's pages as pdftotext reads them.
    QStringList drucken(qint16 art, const QString& nr, std::vector<GLTyp::PosSatz> positionen,
                        std::map<int, QVariant> optionen) {
        // The VAT rate is left at TestBeleg's default of 20, from which the tests' tax amounts
        // follow.
        zk::test::TestBeleg b{nr, std::move(positionen), std::move(optionen)};
        b.kopf = [](modZk4_01::DokumentKopf& k) {
            k.setText(modZk4_01::KopfRolle::Titel, QStringLiteral("Rechnung"));
        };
        zk::test::BelegeAnlegen(projekt, art, {b});
        zk::grid::GridModel liste;
        zk::test::ListeFuellen(liste, {nr});
        // ListeFuellen leaves every row unmarked, and the run takes its documents from the marked
        // ones.
        liste.setMarked(1, true);
        zk::docprint::Zk4DruckenCls druck;
        druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), art, true, false, false);
        const QString pdf = path(nr + QStringLiteral(".pdf"));
        EXPECT_TRUE(druck.PPSaveDocumentAsPDF(pdf));
        const int seiten = int(druck.PP()->Document().pages.size());
        const QRegularExpression zahl(QStringLiteral("Pages:\\s+(\\d+)"));
        // If pdfinfo yields no page count, the capture is empty and toInt gives 0, so this fails
        // instead of passing unnoticed.
        EXPECT_EQ(zahl.match(Programm(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt(), seiten);
        QStringList texte;
        // Equal -f and -l limit each call to one page, so texte[s - 1] holds page s; the closing
        // "-" sends the text to standard output.
        for (int s = 1; s <= seiten; ++s)
            texte << Programm(QStringLiteral("pdftotext"),
                              {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(s),
                               QStringLiteral("-l"), QString::number(s), pdf, QStringLiteral("-")});
        return texte;
    }
    // Each position's text and amount on one line of exactly one page, and
    // the letterhead with the document's number and page on each page.
    static void Pruefen(const QStringList& seiten, const QString& nr) {
        // A failed ASSERT leaves only this function and the calling test goes on, which is why the
        // tests fetch the last page with value(2): it gives an empty string when the page is
        // missing.
        ASSERT_EQ(seiten.size(), 3);
        for (int s = 0; s < seiten.size(); ++s)
            EXPECT_TRUE(seiten[s].contains(QStringLiteral("Beleg %1 Seite %2").arg(nr).arg(s + 1))) << s;
        for (int i = 1; i <= kPositionen; ++i) {
            // For i = 2 this looks for "Arbeit 2 ", then 5,00 at the line's end. The blank after
            // the number keeps position 1 from matching 10, \b keeps 5,00 from matching 15,00, and
            // the optional 1 admits a printed VAT group. %L1 takes its decimal sign from the
            // default locale.
            const QRegularExpression zeile(QStringLiteral("Arbeit %1 .*\\b%2(\\s+1)?\\s*$")
                                               .arg(i)
                                               .arg(QStringLiteral("%L1").arg(i * 2.5, 0, 'f', 2)),
                                           QRegularExpression::MultilineOption);
            int treffer = 0;
            // Counts pages, not occurrences: 0 means the line is missing or torn apart, 2 that it
            // is repeated on another page.
            for (const QString& t : seiten) treffer += t.contains(zeile) ? 1 : 0;
            EXPECT_EQ(treffer, 1) << "position " << i;
        }
    }
    static std::vector<GLTyp::PosSatz> Positionen(bool gruppen) {
        std::vector<GLTyp::PosSatz> p;
        // Quantity 1 makes the amount equal the unit price i * 2.5, the value Pruefen searches
        // for. With `gruppen`, odd positions go to VAT group 1 and even ones to group 0.
        for (int i = 1; i <= kPositionen; ++i)
            p.push_back(Pos("", "", QStringLiteral("Arbeit %1").arg(i).toUtf8().constData(), 1, i * 2.5, "",
                            0, qint16(gruppen && i % 2 ? 1 : 0)));
        p.push_back(Pos("SG", "", ""));
        return p;
    }
    // Collapses the column padding that -layout produces, so an expected string can span several
    // columns.
    static QString Normal(const QString& text) { return text.simplified(); }

    QString projekt = path(QStringLiteral("BAU"));
    zk::print::PrintOutputSlot::Scope<zk::test::AusgabeAufzeichnung> ausgabe;
};

TEST_F(DruckPdf, AQuoteOfThreePages) {
    const QStringList seiten = drucken(A::Anbot, QStringLiteral("A7"), Positionen(false), {{3, -1}});
    Pruefen(seiten, QStringLiteral("A7"));
    const QString letzte = Normal(seiten.value(2));
    // 2.5 * (1 + ... + 150) = 28,312.50; VAT 20 %.
    EXPECT_TRUE(letzte.contains(QStringLiteral("LEISTUNGSSUMME 28.312,50"))) << letzte.toStdString();
    EXPECT_TRUE(letzte.contains(QStringLiteral("zzgl. USt 20,00 % 5.662,50")));
    EXPECT_TRUE(letzte.contains(QStringLiteral("ANGEBOTSPREIS 33.975,00")));
}

TEST_F(DruckPdf, AnInvoiceOfThreePagesWithTwoVatGroupsAndItsTerms) {
    // Options 18 to 20 set the payment tiers checked below: 10 days with 3 % discount, then 30
    // days.
    const QStringList seiten = drucken(A::Rechnung, QStringLiteral("R7"), Positionen(true),
                                       {{3, -1}, {18, 10}, {19, 3.0}, {20, 30}});
    Pruefen(seiten, QStringLiteral("R7"));
    const QString letzte = Normal(seiten.value(2));
    // Odd positions (group 1, 0 %: no price list) 14,062.50; even ones 14,250.00 at 20 %.
    EXPECT_TRUE(letzte.contains(QStringLiteral("RECHNUNGSSUMME 28.312,50"))) << letzte.toStdString();
    EXPECT_TRUE(letzte.contains(QStringLiteral("0 Standard 20,00 % 14.250,00 2.850,00 17.100,00")));
    EXPECT_TRUE(letzte.contains(QStringLiteral("1 0,00 % 14.062,50 14.062,50")));
    EXPECT_TRUE(letzte.contains(QStringLiteral("zzgl. USt 2.850,00")));
    // 28,312.50 plus 2,850.00, the VAT of the even positions alone.
    EXPECT_TRUE(letzte.contains(QStringLiteral("Forderungsbetrag 31.162,50")));
    EXPECT_TRUE(letzte.contains(QStringLiteral("Zahlungsvereinbarungen")));
    // 31,162.50 * 0.97 = 30,227.625, printed rounded up to 30.227,63.
    EXPECT_TRUE(letzte.contains(QStringLiteral("10 Tage bis 09.01.2026 3,00 % Skonto 30.227,63")));
    EXPECT_TRUE(letzte.contains(QStringLiteral("30 Tage bis 29.01.2026 ohne Abzug 31.162,50")));
}

}  // namespace DruckPdfTestDetail

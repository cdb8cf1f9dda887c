// The letterhead of the document printouts, on the display list: first and
// following pages, the logo, the room kept for header and footer, screen and
// paper, the path placeholders and files that cannot be read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "docprint/core/Briefkopf.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/core/tests/WmfMuster.h"

namespace BriefkopfTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::print::ItemKind;
using zk::print::PrintPage;

QByteArray Rtf(const QByteArray& zeilen) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + zeilen + "}";
}

// Prints `zeilen` numbered lines, breaking pages where the body ends.
class LangerKoerper : public zk::docprint::DokumentKoerper {
public:
    explicit LangerKoerper(int zeilen) : zeilen_(zeilen) {}
    void Drucken(zk::docprint::Zk4DruckenCls& druck, zk::docprint::DruckDokument&) override {
        for (int i = 1; i <= zeilen_; ++i)
            druck.PP()->PrintText(0, QStringLiteral("Zeile %1").arg(i), 1, true);
    }

private:
    int zeilen_;
};

class Briefkopf : public zk::test::Fixture {
protected:
    Briefkopf() {
        zk::currentProject().gProjekt = projekt;
        QDir().mkpath(kopfOrdner);
        zk::folderSettings().glZk4DrckKopfPfad = kopfOrdner + QLatin1Char('/');
    }
    void datei(const char* name, const QByteArray& inhalt) {
        zk::test::WriteFile(kopfOrdner + QLatin1Char('/') + QLatin1String(name), inhalt);
    }
    void vierDateien(char art) {
        for (const char* teil : {"KOPF1", "FUSS1", "KOPF2", "FUSS2"}) {
            const QByteArray name = QByteArray("Zk4_") + art + teil + ".RTF";
            datei(name.constData(), Rtf(QByteArray(teil) + " <PROJEKT>\\par " + teil + " Zeile 2\\par"));
        }
    }
    const PrintPage& seite(int i) { return druck.PP()->Document().pages.at(std::size_t(i)); }
    // The page's text runs and the lines of its rich-text blocks.
    static QStringList Texte(const PrintPage& p) {
        QStringList t = p.textLines();
        for (const auto& item : p.items)
            if (item.kind == ItemKind::RichText) t << item.text.split(QChar(u'\n'), Qt::SkipEmptyParts);
        return t;
    }
    // The top and bottom of the page's texts and blocks that begin with `anfang`.
    static std::pair<double, double> Bereich(const PrintPage& p, const QString& anfang) {
        double oben = 1e9, unten = -1e9;
        for (const auto& item : p.items)
            if ((item.kind == ItemKind::Text || item.kind == ItemKind::RichText) &&
                item.text.startsWith(anfang)) {
                oben = std::min(oben, item.box.top());
                unten = std::max(unten, item.box.bottom());
            }
        return {oben, unten};
    }
    static int Bilder(const PrintPage& p) {
        int n = 0;
        for (const auto& item : p.items) n += item.kind == ItemKind::Picture ? 1 : 0;
        return n;
    }
    void drucken(qint16 art, std::shared_ptr<zk::docprint::DokumentKoerper> k, bool vorschau = true,
                 QStringList nummern = {"0001"}) {
        std::vector<zk::test::TestDokument> dokumente;
        for (const QString& n : nummern) dokumente.emplace_back(n);
        zk::test::DokumenteAnlegen(projekt, art, dokumente);
        zk::test::ListeFuellen(liste, nummern);
        for (int z = 1; z <= nummern.size(); ++z) liste.setMarked(z, true);
        druck.setKoerper(art, std::move(k));
        druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), art, vorschau, false, false);
    }

    QString kopfOrdner = path(QStringLiteral("Briefkopf"));
    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    zk::docprint::Zk4DruckenCls druck;
};

// A two-page quote and a second quote: first pages carry the first-page
// pair and the logo, the following page the other pair and no logo.
TEST_F(Briefkopf, FirstAndFollowingPagesCarryTheirFilesTheLogoOnlyTheFirst) {
    vierDateien('A');
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(kopfOrdner + QStringLiteral("/Zk4LOGO_A.png")));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("Zk4LOGO_A"), QStringLiteral("1500|1900|100|300"));
    drucken(A::Anbot, std::make_shared<zk::test::KoerperAufzeichnung>(2), true, {"0001", "0002"});
    ASSERT_EQ(druck.PP()->Document().pages.size(), 4u);  // two pages each
    for (int i : {0, 2}) {
        const QStringList t = Texte(seite(i));
        EXPECT_TRUE(t.contains(QStringLiteral("KOPF1 BAU"))) << t.join('|').toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("FUSS1 BAU")));
        EXPECT_FALSE(t.contains(QStringLiteral("KOPF2 BAU")));
        EXPECT_EQ(Bilder(seite(i)), 1);
    }
    for (int i : {1, 3}) {
        const QStringList t = Texte(seite(i));
        EXPECT_TRUE(t.contains(QStringLiteral("KOPF2 BAU")));
        EXPECT_TRUE(t.contains(QStringLiteral("FUSS2 BAU")));
        EXPECT_FALSE(t.contains(QStringLiteral("KOPF1 BAU")));
        EXPECT_EQ(Bilder(seite(i)), 0);
    }
}

// The logo's file: a metafile, a PNG in place of a metafile that cannot be
// drawn, and a broken metafile alone, which draws nothing.
TEST_F(Briefkopf, TheLogoIsAMetafileOrThePngBesideABrokenOne) {
    vierDateien('A');
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("Zk4LOGO_A"), QStringLiteral("1500|1900|100|300"));
    QImage png(40, 20, QImage::Format_RGB32);
    png.fill(Qt::red);
    const struct {
        const char* fall;
        QByteArray wmf;
        bool mitPng;
        int bilder;
    } faelle[] = {
        {"Metadatei", zk::test::WmfRechteck(1440, 720, 0x000000FF), false, 1},
        {"kaputte Metadatei und PNG", QByteArray("kein Metafile"), true, 1},
        {"kaputte Metadatei allein", QByteArray("kein Metafile"), false, 0},
    };
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::remove(kopfOrdner + QStringLiteral("/Zk4LOGO_A.png"));
        datei("Zk4LOGO_A.WMF", f.wmf);
        if (f.mitPng) {
            ASSERT_TRUE(png.save(kopfOrdner + QStringLiteral("/Zk4LOGO_A.png")));
        }
        drucken(A::Anbot, std::make_shared<zk::test::KoerperAufzeichnung>(1), true,
                {QStringLiteral("L%1").arg(++n)});
        EXPECT_EQ(Bilder(seite(0)), f.bilder);
    }
}

// On every page of a long document the body lies below the drawn header and
// above the drawn footer, on the screen and on paper.
TEST_F(Briefkopf, TheBodyLiesBetweenTheDrawnHeaderAndFooterOnEveryPage) {
    vierDateien('R');
    for (bool vorschau : {true, false}) {
        SCOPED_TRACE(vorschau);
        drucken(A::Rechnung, std::make_shared<LangerKoerper>(150), vorschau,
                {vorschau ? QStringLiteral("R1") : QStringLiteral("R2")});
        ASSERT_GE(druck.PP()->Document().pages.size(), 3u);
        for (const PrintPage& p : druck.PP()->Document().pages) {
            const auto kopf = Bereich(p, QStringLiteral("KOPF"));
            const auto fuss = Bereich(p, QStringLiteral("FUSS"));
            const auto koerper = Bereich(p, QStringLiteral("Zeile "));
            // (the header's height is kept in whole tenths of a millimetre)
            EXPECT_LE(kopf.second, koerper.first + 0.5) << "page " << p.number;
            EXPECT_LE(koerper.second, fuss.first) << "page " << p.number;
            EXPECT_NEAR(kopf.first, vorschau ? 100 : 160, 10);
        }
        double links = 1e9;
        for (const auto& item : seite(0).items)
            if (item.kind == ItemKind::RichText && item.text.startsWith(QStringLiteral("KOPF")))
                links = std::min(links, item.box.left());
        EXPECT_NEAR(links, vorschau ? 135 : 200, 2);
    }
}

// The room kept for the following pages' header is its measured height; the
// footer keeps at least 10 mm; missing files keep the engine's values.
TEST_F(Briefkopf, HeaderAndFooterRoomFollowTheFiles) {
    datei("Zk4_GKOPF2.RTF", Rtf("a\\par b\\par c\\par d\\par"));
    datei("Zk4_GFUSS1.RTF", Rtf("kurz"));
    drucken(A::Auftrag, std::make_shared<zk::test::KoerperAufzeichnung>());
    EXPECT_GT(druck.PP()->HeaderHeight(), 120);
    EXPECT_LT(druck.PP()->HeaderHeight(), 250);
    EXPECT_EQ(druck.PP()->FooterHeight(), 100);

    drucken(A::Bestellung, std::make_shared<zk::test::KoerperAufzeichnung>());
    EXPECT_EQ(druck.PP()->HeaderHeight(), 0);
    EXPECT_LT(druck.PP()->FooterHeight(), 100);  // the engine's own footer line, no 10 mm minimum
    EXPECT_EQ(druck.FirstHeaderHeight, 0);       // no first-page header: the body starts at the top
}

// "<PFAD>" shows the project's folder with its closing separator, braces and
// backslashes of a folder name included; "<PROJEKT>" the project's name.
TEST_F(Briefkopf, PathPlaceholdersPrintTheFolderAndTheName) {
    const QString ordner = path(QStringLiteral("Bau {2026} a\\b"));
    QDir().mkpath(ordner);
    projekt = ordner + QStringLiteral("/Halle");
    zk::currentProject().gProjekt = projekt;
    datei("Zk4_LKOPF1.RTF", Rtf("Pfad <PFAD> Projekt <PROJEKT>\\par"));
    drucken(A::Lieferschein, std::make_shared<zk::test::KoerperAufzeichnung>());
    EXPECT_TRUE(
        Texte(seite(0)).contains(QStringLiteral("Pfad ") + ordner + QStringLiteral("/ Projekt Halle")))
        << Texte(seite(0)).join('|').toStdString();
}

// A letterhead file the reader refuses draws nothing; the run goes on.
TEST_F(Briefkopf, ARefusedFileDrawsNothing) {
    datei("Zk4_AKOPF1.RTF", "{\\rtf1\\ansi {{{ KAPUTT");
    datei("Zk4_AFUSS1.RTF", Rtf("FUSS1\\par"));
    drucken(A::Anbot, std::make_shared<zk::test::KoerperAufzeichnung>());
    const QStringList t = Texte(seite(0));
    EXPECT_TRUE(t.contains(QStringLiteral("FUSS1")));
    EXPECT_TRUE(t.contains(QStringLiteral("0001 Seite 1")));
    EXPECT_FALSE(t.join(' ').contains(QStringLiteral("KAPUTT")));
}

// The filed PDF carries the letterhead as text.
TEST_F(Briefkopf, TheFiledPdfHoldsTheLetterheadsText) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
    vierDateien('A');
    const QString ziel = path(QStringLiteral("Kundendokumente"));
    QDir().mkpath(ziel);
    zk::currentProject().gDokuSysAktiv = true;
    zk::currentProject().gDokuSysZielordner = ziel;
    drucken(A::Anbot, std::make_shared<zk::test::KoerperAufzeichnung>(2));
    const QStringList pdf = QDir(ziel + QStringLiteral("/KUNDE1")).entryList(QDir::Files);
    ASSERT_EQ(pdf.size(), 1);
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {ziel + QStringLiteral("/KUNDE1/") + pdf.at(0), QStringLiteral("-")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    const QStringList seiten = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    ASSERT_GE(seiten.size(), 2);
    EXPECT_TRUE(seiten.at(0).contains(QStringLiteral("KOPF1 BAU")));
    EXPECT_TRUE(seiten.at(0).contains(QStringLiteral("FUSS1 BAU"))) << seiten.at(0).toStdString();
    EXPECT_TRUE(seiten.at(1).contains(QStringLiteral("KOPF2 BAU")));
    EXPECT_TRUE(seiten.at(1).contains(QStringLiteral("0001 Seite 2")));
}

}  // namespace BriefkopfTestDetail

/*
 * Writes test documents into a project's files, runs the print over them and hands back the
 * printed text line by line. Everything passes through disk: a header record goes into the file of
 * the document's kind, and the print options, positions and text go as chains into the project's
 * shared .Z5F file, with their start blocks kept in the header. BelegeAnlegen does this writing
 * for DokumenteAnlegen and BelegeDrucken alike, and KopfLesen fetches a header again, after a
 * printout too. Recorders for the print body and the page texts, and a PDF text reader, complete
 * the set.
 */
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DruckAuswahlListe.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/Positionen.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintReplay.h"

namespace zk::test {

void DokumenteAnlegen(const QString& projekt, qint16 art, const std::vector<TestDokument>& dokumente) {
    std::vector<TestBeleg> belege;
    for (const TestDokument& d : dokumente) {
        TestBeleg b{d.nr};
        b.optionen[1] = QVariant::fromValue<qint16>(d.artikelNummern ? -1 : 0);
        // The lambda keeps its own copy of d because it runs later, inside BelegeAnlegen. A kind
        // whose header has no field LKdNr simply goes without the second address.
        b.kopf = [d](modZk4_01::DokumentKopf& kopf) {
            kopf.setText(modZk4_01::KopfRolle::KdNr, d.kdNr);
            kopf.setI32(modZk4_01::KopfRolle::Datum, d.datum);
            if (const GLTyp::FieldInfo* f = kopf.feld(std::string_view("LKdNr")))
                kopf.setText(f, d.zweiteAdresse);
        };
        belege.push_back(std::move(b));
    }
    BelegeAnlegen(projekt, art, belege);
}

// The header record is written last for each document because it carries the start blocks that
// writing the chains yields. art must be a kind DokumentArtVon knows, as its result is
// dereferenced at once.
void BelegeAnlegen(const QString& projekt, qint16 art, const std::vector<TestBeleg>& belege) {
    const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(art);
    QString datei = projekt + QString::fromLatin1(info.endung);
    QString folge = projekt + QStringLiteral(".Z5F");
    qint16 kanal = 0, fk = 0;
    qint32 letzter = 0, hoechster = 0;
    bool offen = false, fOffen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
    ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, fk, hoechster, fOffen));
    for (const TestBeleg& b : belege) {
        QString nr = b.nr;
        qint32 satz = 0;
        bool fertig = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, nr, info.schluesselArt, kanal, letzter, satz, fertig) &&
                    fertig);
        modZk4_01::DokumentKopf kopf = modZk4_01::DokumentKopf::Leer(info);
        kopf.setText(modZk4_01::KopfRolle::Nr, b.nr);
        // Defaults a test need not care about; the kopf hook further down can replace them.
        kopf.setText(modZk4_01::KopfRolle::KdNr, QStringLiteral("KUNDE1"));
        kopf.setI32(modZk4_01::KopfRolle::Datum, 16800);
        kopf.setF64(modZk4_01::KopfRolle::Mwst, b.mwst);
        kopf.setI16(modZk4_01::KopfRolle::Preisanzeige, b.pa);
        // One slot more than there are options, so that an option's number is its index.
        QList<QVariant> optionen(modZk4_01::kDruckOptAnzahl + 1);
        qint32 start = 0;
        // Reading with start 0 fills the list first, so options the test does not name keep those
        // values when the list is written back. The write sets the start the header needs.
        ASSERT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, fk, hoechster, optionen));
        for (const auto& [n, wert] : b.optionen) optionen[n] = wert;
        ASSERT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(2, start, fk, hoechster, optionen));
        kopf.setI32(modZk4_01::KopfRolle::DruckOptionen, start);
        if (!b.positionen.empty()) {
            // Positions count from 1: three positions make a list of four, with slot 0 left
            // unused.
            QList<GLTyp::PosSatz> p(int(b.positionen.size()) + 1);
            for (std::size_t i = 0; i < b.positionen.size(); ++i) p[int(i) + 1] = b.positionen[i];
            QList<qint32> bloecke(1001, 0);
            qint16 anzahl = qint16(b.positionen.size());
            ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QString::fromLatin1(info.kette), b.nr, fk,
                                                            hoechster, p, bloecke, anzahl)
                            .ok);
            kopf.setI32(modZk4_01::KopfRolle::Positionen, bloecke[1]);
        }
        if (!b.kopftext.isEmpty()) {
            QList<qint32> bloecke(1001, 0);
            QString text = b.kopftext;
            ASSERT_TRUE(BIBModul01::DB_TextLines(2, 139, QString::fromLatin1(b.kopftextKette),
                                                 b.nr.leftJustified(10), fk, hoechster, bloecke, text, 32));
            kopf.setI32(kopf.feld(std::string_view(b.kopftextFeld)), bloecke[1]);
        }
        // Runs after the defaults and chain starts are set, so a test can override any of them,
        // and before the bytes are stored.
        if (b.kopf) b.kopf(kopf);
        ASSERT_TRUE(zk::storage::PutRecord(kanal, satz, kopf.bytes()).ok());
    }
    BIBModul01::DB_Close(fk, fOffen);
    BIBModul01::DB_Close(kanal, offen);
}

// Text fields are padded with blanks to their record widths, so "*" becomes "* " and an empty type
// two blanks. Longer text is not cut.
GLTyp::PosSatz Pos(const char* typ, const char* artNr, const char* text, double mg, double ep, const char* wp,
                   double rab, qint16 ustGr) {
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ZTyp = QString::fromUtf8(typ).leftJustified(2);
    p.ArtNr = QString::fromUtf8(artNr).leftJustified(15);
    p.ArtBez = QString::fromUtf8(text).leftJustified(43);
    p.Wp = QString::fromUtf8(wp).leftJustified(1);
    p.Mg = mg;
    p.EP = ep;
    p.Rab = rab;
    p.UstGr = ustGr;
    p.EH = QStringLiteral("Stk ");
    return p;
}

// ep is taken as given and need not equal lo + so: 32.50 + 28.90 with a price of 58.33 is a valid
// position.
GLTyp::PosSatz GeteiltePos(const char* artNr, const char* text, double mg, double lo, double so, double ep,
                           double rab) {
    GLTyp::PosSatz p = Pos("", artNr, text, mg, ep, "", rab);
    p.Lo = lo;
    p.So = so;
    return p;
}

// Reads the file as it stands now, so a call after printing sees what the printout wrote back. The
// result is empty if the file does not open or the number is not found.
QByteArray KopfLesen(const QString& projekt, qint16 art, const QString& nr) {
    const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(art);
    QString datei = projekt + QString::fromLatin1(info.endung);
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(datei, 102, kanal, letzter, offen)) return {};
    QString key = nr;
    qint32 satz = 0;
    bool gefunden = false;
    QByteArray bytes;
    if (BIBModul01::DB_Seek(key, letzter, info.schluesselArt, kanal, satz, gefunden) && gefunden)
        (void)zk::storage::GetRecord(kanal, satz, bytes);
    BIBModul01::DB_Close(kanal, offen);
    return bytes;
}

QStringList BelegeDrucken(const QString& projekt, qint16 art, std::vector<TestBeleg> belege,
                          zk::grid::GridModel& liste, zk::docprint::Zk4DruckenCls& druck) {
    // try_emplace fills in only what is missing: a test that sets option 16 to 0 keeps 0 instead
    // of the default -1.
    for (TestBeleg& b : belege)
        for (auto [n, v] : std::map<int, QVariant>{{1, 0}, {2, 0}, {3, -1}, {16, -1}})
            b.optionen.try_emplace(n, v);
    BelegeAnlegen(projekt, art, belege);
    QStringList nummern;
    for (const TestBeleg& b : belege) nummern << b.nr;
    ListeFuellen(liste, nummern);
    // The print run takes its documents from the marked rows, so each row must be marked before it
    // starts.
    for (int z = 1; z <= liste.maxRows(); ++z) liste.setMarked(z, true);
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), art, true, false, false);
    QStringList zeilen;
    for (const zk::print::PrintPage& seite : druck.PP()->Document().pages)
        for (const QString& zeile : seite.textLines()) zeilen << zeile.simplified();
    return zeilen;
}

void ListeFuellen(zk::grid::GridModel& liste, const QStringList& nummern) {
    liste.setMaxCols(12);
    liste.setMaxRows(int(nummern.size()));
    // Rows and columns count from 1, so the first number lands in column 1 of row 1.
    for (int i = 0; i < nummern.size(); ++i) liste.setText(1, i + 1, nummern.at(i));
}

// The state is recorded before anything is printed, since page breaks and text move the page and
// the cursor. With seiten_ at 3 it prints three lines with two page breaks between them; zusatz
// then runs on the last page.
void KoerperAufzeichnung::Drucken(zk::docprint::Zk4DruckenCls& druck, zk::docprint::DruckDokument& dokument) {
    zk::print::PrintEngine& pp = *druck.PP();
    KoerperAufruf a;
    a.nr = zk::QPTrim(dokument.kopf.text(modZk4_01::KopfRolle::Nr));
    a.index = dokument.index;
    a.pageCounter = druck.PageCounter;
    a.seite = pp.PageNumber();
    a.firstPagePending = druck.FirstPagePending;
    a.legendeWert6 = zk::printSettings().gLegendeWerte[6];
    a.spalte1 = druck.Spalten[1];
    a.spalte4 = druck.Spalten[4];
    a.y = pp.GetY(1);
    aufrufe.push_back(a);
    for (int s = 1; s <= seiten_; ++s) {
        if (s > 1) pp.PageBreak(0);
        pp.PrintText(druck.Spalten[1], QStringLiteral("%1 Seite %2").arg(a.nr).arg(s), 1, true);
    }
    if (zusatz) zusatz(druck);
}

// Keeps only the latest document. A page without text still adds an empty list, so indexes match
// the pages.
void SeitenTexte::merken(const zk::print::PrintDocument& doc) {
    seiten.clear();
    for (const auto& p : doc.pages) {
        QStringList t;
        for (const auto& item : p.items)
            if (!item.text.trimmed().isEmpty()) t << item.text.simplified();
        seiten << t;
    }
    if (!pdf.isEmpty()) zk::print::PrintReplay::WritePdf(doc, pdf);
}

// Items and pages are joined by the same bar, so pages "a", empty and "b" give "a||b".
QString SeitenTexte::alles() const {
    QStringList t;
    for (const QStringList& s : seiten) t << s.join(QLatin1Char('|'));
    return t.join(QLatin1Char('|'));
}

// An empty result can also mean that pdftotext is not installed or did not finish within 20
// seconds, so callers should not read it as a PDF without text.
QString PdfText(const QString& datei) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace zk::test

// What the tests of the print runs share: a project whose header files hold
// documents of each kind (number, address codes, date, print options), a list
// grid over them, a body printer that records what the frame handed it, and
// an output that records where finished documents went.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"

namespace zk::test {

// One document of a test project.
struct TestDokument {
    TestDokument(const char* nummer, const char* kunde = "KUNDE1", qint32 tag = 16800, bool artNr = true,
                 const char* zweite = "")
        : nr(QString::fromUtf8(nummer)),
          kdNr(QString::fromUtf8(kunde)),
          datum(tag),
          artikelNummern(artNr),
          zweiteAdresse(QString::fromUtf8(zweite)) {}
    TestDokument(const QString& nummer, const char* kunde = "KUNDE1", qint32 tag = 16800, bool artNr = true)
        : TestDokument("", kunde, tag, artNr) {
        nr = nummer;
    }
    QString nr;
    QString kdNr;
    qint32 datum;
    bool artikelNummern;    // print option 1
    QString zweiteAdresse;  // LKdNr of invoices and purchase orders
};

// Writes the documents of kind `art` into the project `projekt` (its header
// file and, when missing, its .Z5F).
void DokumenteAnlegen(const QString& projekt, qint16 art, const std::vector<TestDokument>& dokumente);

// A document with positions, print options and a head text.
struct TestBeleg {
    QString nr{};
    std::vector<GLTyp::PosSatz> positionen{};
    std::map<int, QVariant> optionen{};  // set over the options as read for a new document
    double mwst = 20;
    qint16 pa = 0;
    QString kopftext{};             // the first head-text chain's text
    const char* kopftextFeld = "";  // its start field and letter
    const char* kopftextKette = "";
    std::function<void(modZk4_01::DokumentKopf&)> kopf{};  // further fields
};

// Writes the documents of kind `art` with their chains into the project.
void BelegeAnlegen(const QString& projekt, qint16 art, const std::vector<TestBeleg>& belege);

// Writes the documents, marks them all in `liste`, prints them with `druck`
// (options 1 and 2 off, 3 and 16 on unless a document sets them) and
// returns every page's text lines with their blanks simplified.
QStringList BelegeDrucken(const QString& projekt, qint16 art, std::vector<TestBeleg> belege,
                          zk::grid::GridModel& liste, zk::docprint::Zk4DruckenCls& druck);

// A position row: kind, number, short text, quantity, unit price, `Wp`, discount, VAT group.
GLTyp::PosSatz Pos(const char* typ, const char* artNr, const char* text, double mg = 0, double ep = 0,
                   const char* wp = "", double rab = 0, qint16 ustGr = 0);

// An article position whose unit price `ep` splits into the wage share `lo` and the other share `so`.
GLTyp::PosSatz GeteiltePos(const char* artNr, const char* text, double mg, double lo, double so, double ep,
                           double rab);

// The header of document `nr` of kind `art` as it stands in the file.
QByteArray KopfLesen(const QString& projekt, qint16 art, const QString& nr);

// A list grid: one row per number in column 1; none marked.
void ListeFuellen(zk::grid::GridModel& liste, const QStringList& nummern);

// What the frame handed a body printer when a document began.
struct KoerperAufruf {
    QString nr;
    std::size_t index = 0;  // among the run's documents
    int pageCounter = 0;    // after the document's first page began
    int seite = 0;          // the print engine's page number
    bool firstPagePending = false;
    QVariant legendeWert6;
    double spalte1 = 0, spalte4 = 0;
    double y = 0;  // the current line, from the page's top margin
};

// Records each document and prints `seiten` pages for it (a text on each).
class KoerperAufzeichnung : public zk::docprint::DokumentKoerper {
public:
    explicit KoerperAufzeichnung(int seiten = 1) : seiten_(seiten) {}
    void Drucken(zk::docprint::Zk4DruckenCls& druck, zk::docprint::DruckDokument& dokument) override;
    std::vector<KoerperAufruf> aufrufe;
    std::function<void(zk::docprint::Zk4DruckenCls&)> zusatz;  // runs after the pages

private:
    int seiten_;
};

// Where the finished documents went.
class AusgabeAufzeichnung : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(int(doc.pages.size()));
        return true;
    }
    bool Print(const zk::print::PrintDocument& doc, const zk::print::PrintJob& job) override {
        gedruckt.push_back(int(doc.pages.size()));
        schaechte.push_back(job.paperBin);
        return true;
    }
    std::vector<int> gezeigt, gedruckt, schaechte;
};

// Keeps the texts of each page the viewer or the printer got (blanks
// simplified, empty ones left out) and writes the document as a PDF when
// `pdf` names a file.
class SeitenTexte : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        ++gezeigt;
        merken(doc);
        return true;
    }
    bool Print(const zk::print::PrintDocument& doc, const zk::print::PrintJob&) override {
        ++gedruckt;
        merken(doc);
        return true;
    }
    void merken(const zk::print::PrintDocument& doc);
    QString alles() const;  // every page's texts, joined by "|"
    QList<QStringList> seiten;
    QString pdf;
    int gezeigt = 0, gedruckt = 0;
};

// The text of the PDF `datei` as pdftotext lays it out; empty without the tool.
QString PdfText(const QString& datei);

}  // namespace zk::test

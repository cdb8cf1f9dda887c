// The e-invoice object: the call of the document printer, its files and the
// message its caller shows.
#include "einvoice/core/Tq4Ext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/records/DocumentRecords.h"
#include "einvoice/core/CiiXml.h"
#include "einvoice/core/DateienSchreiben.h"
#include "einvoice/core/ERechnungQuelle.h"
#include "einvoice/core/HybridPdf.h"

namespace Tq4ExtDetail {

const QString kModul = QStringLiteral("Tq4Ext");

QString Fuellen(int nummer, const QVariantList& werte) {
    return zk::AppHelper::FillPlaceholders(zk::Txt(nummer), werte);
}

QString OhneEndblanks(QString text) {
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

// The PDF's title: the invoice's own title and number ("Rechnung 2023-001").
QString Titel(const GLTyp::RechnungKopf& kopf) {
    const QString titel = zk::QPTrim(kopf.Tit);
    const QString nr = zk::QPTrim(kopf.Nr);
    // With one part empty the other stands alone, without a blank; with both empty the result is
    // empty, and HybridPdf then keeps the PDF's own title.
    return titel.isEmpty() ? nr : nr.isEmpty() ? titel : titel + QLatin1Char(' ') + nr;
}

}  // namespace Tq4ExtDetail

QString CreateFileNameFromNr(const QString& nr) {
    static const QString kZeichen = QStringLiteral("[]\\\\/:?*^\"<>|");
    QString name = nr;
    // Number "2023/001" becomes "2023_001": a slash left in would be taken as a folder when the
    // path is joined.
    for (const QChar c : kZeichen) name.replace(c, QLatin1Char('_'));
    return name;
}

Tq4Ext::Tq4Ext(QString projekt) : projekt_(std::move(projekt)) {}

ERechnungErgebnis Tq4Ext::ErstelleERechnung(const QString& projekt, const QString& pdfDatei, qint32 satzNr,
                                            const QString& nummer, const std::vector<ERechnungUstGruppe>& ust,
                                            const QString& waehrung,
                                            const std::vector<ERechnungPosition>& positionen) {
    namespace D = Tq4ExtDetail;
    namespace E = zk::einvoice;
    ERechnungErgebnis ergebnis;
    // The one way out for failures: `ok` is still false here and both file names are empty, while
    // `vorher` keeps what the reads reported.
    const auto scheitern = [&](const QString& ursache) {
        ergebnis.meldung = D::Fuellen(96504, {ursache});
        BIBModul01::Trace(D::kModul, ergebnis.meldung, 1);
        return ergebnis;
    };

    E::QuellErgebnis quelle = E::RechnungLesen(projekt.isEmpty() ? projekt_ : projekt, satzNr, nummer);
    // Taken over before the first exit, so that the caller gets these messages on failure as well.
    ergebnis.vorher = std::move(quelle.meldungen);
    if (!quelle.eingabe) return scheitern(quelle.fehler);
    E::ERechnungEingabe& eingabe = *quelle.eingabe;
    // The project read fills header, options, grand totals and seller; the printer's own figures
    // complete the input before Aufbauen sees it.
    eingabe.ust = ust;
    eingabe.waehrung = waehrung;
    eingabe.positionen = positionen;
    const E::AufbauErgebnis aufbau = E::Aufbauen(eingabe);
    if (!aufbau.rechnung) return scheitern(aufbau.fehler);

    const QString ordner = zk::folderSettings().glExpPf;
    // The folder is tested before paths are joined, since QDir takes an empty path as the current
    // directory.
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) return scheitern(D::Fuellen(96525, {ordner}));
    // Named after the number in the record read, not the `nummer` passed in. Blanks at the end go
    // so that none stands before the extension; leading ones stay.
    const QString name = D::OhneEndblanks(CreateFileNameFromNr(eingabe.kopf.Nr));
    const QString xmlPfad = QDir(ordner).filePath(name + QStringLiteral(".xml"));
    const QString pdfPfad = QDir(ordner).filePath(name + QStringLiteral(".pdf"));

    QFile druck(pdfDatei);
    if (!druck.open(QIODevice::ReadOnly))
        return scheitern(D::Fuellen(96526, {pdfDatei, druck.errorString()}));
    const QByteArray gedruckt = druck.readAll();
    druck.close();

    const QByteArray xml = E::CiiXml(*aufbau.rechnung);
    const E::HybridPdfErgebnis hybrid =
        E::HybridPdf(gedruckt, xml, D::Titel(eingabe.kopf), zk::Clock::current().now());
    if (!hybrid.ok()) return scheitern(D::Fuellen(96527, {pdfDatei, hybrid.fehler}));

    // Both files are complete in memory before this call, so a failure up to here leaves the
    // export folder as it was.
    const E::SchreibFehler schreiben = E::DateienSchreiben({{xmlPfad, xml}, {pdfPfad, hybrid.pdf}});
    if (!schreiben.ok()) return scheitern(D::Fuellen(96528, {schreiben.pfad, schreiben.ursache}));

    ergebnis.ok = true;
    ergebnis.xmlDatei = xmlPfad;
    ergebnis.pdfDatei = pdfPfad;
    ergebnis.meldung = D::Fuellen(96503, {xmlPfad, pdfPfad});
    BIBModul01::Trace(D::kModul, ergebnis.meldung, 2);
    return ergebnis;
}

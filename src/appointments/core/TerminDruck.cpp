/*
 * Prints appointments through a form template: TerminFormularDrucken settles the choices, collects
 * the record numbers with Termine, loads the template and opens one print document. For each
 * record it then reads the note, fills the template and lets Seiten lay the text out and draw it,
 * and after the last one it closes the document and files it. DruckWahl carries the template path
 * and the loaded template from one call to the next, so a call with status 2 relies on an earlier
 * one with status 1. termin_ holds the record read last and supplies the filing data.
 */
#include "appointments/core/TerminDruck.h"

#include <QDir>

#include <QTextDocument>

#include "addresses/core/ADRV3Cls.h"
#include "appointments/core/TerminFormular.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/LanguageSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "richtext/core/RichTextDrawing.h"
#include "richtext/core/RtfReader.h"

namespace zk::appointments {

// The first folder holding a form wins, so the order of the two arguments is the order of
// preference. A folder that does not exist lists no files and is passed over like one without
// forms.
QString FormularOrdner(const QString& druckkoepfe, const QString& programmordner) {
    for (const QString& ordner : {druckkoepfe, programmordner}) {
        // QDir takes an empty path as the current directory, so a blank setting must be skipped
        // before it gets there.
        if (ordner.trimmed().isEmpty()) continue;
        const QDir d(ordner);
        if (!d.entryList({QStringLiteral("*.AFT"), QStringLiteral("*.aft")}, QDir::Files).isEmpty())
            return d.absolutePath();
    }
    return {};
}

namespace TerminDruckDetail {

constexpr qint16 kSchluesselArt = 105;
constexpr qint16 kModul = 6;        // the filing module of appointments
constexpr double kA4Breite = 2100;  // tenths of a millimetre
constexpr double kA4Hoehe = 2970;
// An inch is 25.4 mm, so at 254 dots per inch one layout unit is a tenth of a millimetre, the unit
// of the margins and of the A4 size above.
constexpr double kDpi = 254;

}  // namespace TerminDruckDetail

// On A4 the preview leaves a text area of 2100 - 90 - 210 = 1800 by 2970 - 50 - 150 = 2770, the
// printer one of 1790 by 2770. The widths differ, so lines may break differently on screen and on
// paper.
FormularRaender RaenderVon(bool vorschau) {
    // Centimetres as the form's design gives them, in tenths of a millimetre.
    return vorschau ? FormularRaender{90, 50, 210, 150} : FormularRaender{140, 110, 170, 90};
}

TerminDruck::TerminDruck(TerminDateien& dateien, zk::grid::GridModel& liste, DruckDialoge dialoge)
    : dateien_(dateien), liste_(liste), dialoge_(std::move(dialoge)) {}

std::vector<qint32> TerminDruck::Termine() const {
    namespace D = TerminDruckDetail;
    std::vector<qint32> termine;
    for (int r = 1; r <= liste_.maxRows(); ++r) {
        if (!liste_.marked(r) || liste_.rowHidden(r)) continue;
        // A number no longer in the file has been shown; the row is passed over.
        const qint32 satzNr =
            modZk4_01::SatzNrVonZeile(liste_, r, dateien_.letzter, D::kSchluesselArt, dateien_.kopfKanal);
        // Results below the first document record do not stand for an appointment and are kept out
        // of the run.
        if (satzNr >= modZk4_01::kErsterDokumentSatz) termine.push_back(satzNr);
    }
    return termine;
}

QString TerminDruck::NotizLesen(const GLTyp::TerminKopf& t) const {
    if (t.PtrTxU <= 0) return {};
    // The block list is used from index 1, hence one entry more than the line limit; entry 0 stays
    // unused.
    QList<qint32> bloecke(kNotizZeilen + 1, 0);
    bloecke[1] = t.PtrTxU;
    // Channel and highest block go in as local copies, so reading a note leaves the list's own
    // values alone.
    qint16 kanal = dateien_.folgeKanal;
    qint32 hoechster = dateien_.hoechster;
    QString text;
    // A damaged chain gives what could be read (the storage layer says so).
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, kNotizBreite, QString::fromLatin1(kNotizArt), t.Nr,
                                                   kanal, hoechster, bloecke, text, 32)))
        BIBModul01::Trace1(QStringLiteral("TerminDruck"), QStringLiteral("Notiz von {1} nicht lesbar"), t.Nr,
                           2);
    return text;
}

// Lays one filled form out and draws it. A failed RTF read is only traced; whatever the reader put
// into the document is still drawn.
void TerminDruck::Seiten(zk::print::PrintEngine& pp, const QByteArray& text, const FormularRaender& r,
                         bool erster) {
    namespace D = TerminDruckDetail;
    QTextDocument doc;
    if (TerminFormular::IstRtf(text)) {
        const zk::rtf::RtfReadResult gelesen = zk::rtf::Read(text, doc);
        if (!gelesen.ok)
            BIBModul01::Trace1(QStringLiteral("TerminDruck"), QStringLiteral("Formular: {1}"), gelesen.error,
                               2);
    } else {
        doc.setPlainText(zk::FromAnsi(text));
    }
    const double breite = D::kA4Breite - r.links - r.rechts;
    const double hoehe = D::kA4Hoehe - r.oben - r.unten;
    const zk::richtext::PagedText seiten(doc, breite, hoehe, D::kDpi);
    for (int p = 1; p <= seiten.pageCount(); ++p) {
        // The first page of the first appointment goes onto the page the started document already
        // has. With a first form of two pages and a second of one, a break comes before page 2 and
        // before page 3, so each appointment begins on a page of its own.
        if (p > 1 || !erster) pp.PageBreak(0);
        // A rich-text block of the page's part, cut at the text area's bottom.
        pp.DrawRichTextAt(seiten.pageDocument(p), r.links, r.links + breite, r.oben, r.oben + hoehe,
                          seiten.pageHeight(p));
    }
}

// All choices, the search for appointments and the template read come before StartDoc, so leaving
// early at one of them needs no document to be closed.
DruckStand TerminDruck::TerminFormularDrucken(bool drucken, int uebergabeStatus, DruckWahl& wahl,
                                              zk::docprint::Zk4DruckenCls& druck) {
    namespace D = TerminDruckDetail;
    if (uebergabeStatus == 0 || uebergabeStatus == 1) {
        // Cleared before asking: when the choice is cancelled at status 1, a following call with
        // status 2 finds no path and ends as cancelled too.
        wahl.FormularDatei.clear();
        wahl.Formular.reset();
        const std::optional<QString> datei = dialoge_.formular ? dialoge_.formular() : std::nullopt;
        if (!datei || datei->isEmpty()) return DruckStand::Abgebrochen;
        if (!dialoge_.ausgabe || !dialoge_.ausgabe(wahl, zk::currentProject().gDokuSysAktiv))
            return DruckStand::Abgebrochen;
        // Stored only once both dialogs were confirmed, so cancelling the output choice also
        // leaves the path empty.
        wahl.FormularDatei = *datei;
    }
    // A hand-over whose first choice was not made has no template to read.
    if (wahl.FormularDatei.isEmpty()) return DruckStand::Abgebrochen;

    const std::vector<qint32> termine = Termine();
    if (termine.empty()) return DruckStand::KeinTermin;
    // The template is read once a run; a hand-over reads it at its first appointment only.
    std::shared_ptr<const TerminFormular::Vorlage> gelesen = uebergabeStatus == 2 ? wahl.Formular : nullptr;
    // With status 2 and a kept template the file is not touched again; if none is kept, the
    // template is read anew from the stored path.
    if (!gelesen) {
        const TerminFormular::Gelesen vorlage = TerminFormular::Lesen(wahl.FormularDatei);
        if (!vorlage.fehler.isEmpty()) {
            zk::Interaction::current().messageBox(
                {vorlage.fehler, QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
            return DruckStand::FormularFehler;
        }
        gelesen = std::make_shared<const TerminFormular::Vorlage>(vorlage.text);
    }
    // Only a hand-over keeps the template for its next call; a plain print holds it in `gelesen`
    // just for this run.
    wahl.Formular = uebergabeStatus == 0 ? nullptr : gelesen;
    const TerminFormular::Vorlage& formular = *gelesen;

    ADRV3Cls adressen;
    zk::printSettings().gLegende.clear();
    zk::print::PrintEngine& pp = druck.FreierLauf();
    // The positions Seiten passes already include the form's left margin, so the engine's own is
    // set to 0.
    pp.LeftMargin(0);
    BIBModul01::DruckFussInfo(pp, 0);
    // The form is the user's own page from margin to margin: no footer of the
    // program's is drawn over it.
    pp.DrawFooterTexts(false);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    // Printing uses mode 1 for the preview and 0 for the printer; a hand-over uses 3 whatever
    // Vorschau says, though its margins still follow Vorschau.
    const int modus = drucken ? (wahl.Vorschau ? 1 : 0) : 3;
    bool gestartet = false;
    pp.StartDoc(modus, wahl.NrErste, QString(), QStringLiteral("H"), 0, &gestartet);
    // `gestartet` begins as false, so a StartDoc that does not set it counts as not started.
    if (!gestartet || pp.Cancelled()) return DruckStand::NichtGestartet;

    const FormularRaender raender = RaenderVon(wahl.Vorschau);
    const QString eigenesLand = zk::languageSettings().Länderkennung;
    const TerminFormular::LandName land = [&adressen](const QString& code) {
        QString anderer;
        return zk::QPRTrim(adressen.GetLänderCodeName(1, code, anderer));
    };
    int gedruckt = 0;
    for (const qint32 satzNr : termine) {
        QByteArray satz;
        // An unreadable record is skipped without being counted. As the page logic below asks for
        // `gedruckt == 0`, a skipped first record does not cause a blank leading page.
        if (!zk::storage::GetRecord(dateien_.kopfKanal, satzNr, satz).ok()) continue;
        termin_ = GLTyp::TerminKopf::fromBytes(satz);
        const auto werte = TerminFormular::Werte(termin_, NotizLesen(termin_), eigenesLand, land);
        Seiten(pp, formular.Fuellen(werte), raender, gedruckt == 0);
        ++gedruckt;
    }
    pp.EndDoc();

    zk::docprint::DokuSysAuftrag auftrag;
    auftrag.modul = D::kModul;
    auftrag.nummer = termin_.Nr;
    auftrag.match = termin_.KdNr;
    auftrag.datum = termin_.ADat;
    auftrag.lumerinVisible = drucken;
    // A print of three appointments is filed as one document with the count 3; a hand-over files
    // the count 1.
    auftrag.anzahl = uebergabeStatus == 0 ? gedruckt : 1;
    auftrag.mahnstufe = -1;
    auftrag.printDoc = true;
    auftrag.quitPP = true;
    druck.SaveToDocuSystem(auftrag);
    return DruckStand::Gedruckt;
}

}  // namespace zk::appointments

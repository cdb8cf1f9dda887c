// A standard service description (an ONLB carrier) taken into the current
// project's bill of quantities.
//
// The carrier's entries are appended as position records behind the last
// one, with their text chains and additional-field record in the ".PLT".
// The records are written beyond the header's last record number, which is
// raised only when every entry, the pictures and the ".XPLV" are written;
// the header's key data and version year follow. A run that fails part-way
// cuts both files back to their length before the run and puts the ".PLT"'s
// highest block back, so the project stays as it was.
#include <optional>

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "a2063/core/A2063Version.h"
#include "a2063/core/ABFComCls.h"
#include "a2063/core/ExchangeHost.h"
#include "a2063/core/LVHilfsroutinen.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/GrafikDateien.h"
#include "a2063/records/LVKopfLesen.h"
#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/Paths.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace ABFComClsLBImportDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;
constexpr qint16 kZeile = 103;
constexpr qint16 kBlank = 32;
// Length of the list that DB_TextLines fills with block numbers; KetteSchreiben takes the first
// block from index 1, not 0.
constexpr int kBlockListe = 10002;
constexpr int kFlagLB = 11;

// The kind code of a record by the entry's kind; blank for any other.
QString ArtKennung(qint32 art) {
    // Kind 5 gives two blanks and an unknown kind an empty string. ArtAusKennung of the export
    // trims first and so reads both back as 5.
    switch (art) {
        case 2: return QStringLiteral("LG");
        case 3: return QStringLiteral("UG");
        case 4: return QStringLiteral("GP");
        case 5: return QStringLiteral("  ");
        case 6: return QStringLiteral("--");
        default: return {};
    }
}

// "yyyymm" of a version date "dd.mm.yyyy" (an ISO date is read too).
QString JahrMonat(const QString& datum) {
    // "2021-03-15" is a valid ISO date and gives "202103". "15.03.2021" is not, so the year is cut
    // from position 6 and the month from position 3, which gives "202103" too. An empty date gives
    // an empty string.
    const QDate iso = QDate::fromString(datum.trimmed(), Qt::ISODate);
    if (iso.isValid()) return iso.toString(QStringLiteral("yyyyMM"));
    return datum.mid(6, 4) + datum.mid(3, 2);
}

// The two project files of the run and their state before it.
struct LBDateien {
    LVKanal plv;
    qint16 plt = 0;
    qint32 pltHoechster = 0;
    bool pltOffen = false;
    qint32 plvLetzterVorher = 0;
    qint32 pltHoechsterVorher = 0;
    // -1 means the size was not taken; zuruecknehmen then leaves that file alone. 0 would be a
    // real length and would empty the file.
    qint64 plvGroesseVorher = -1;
    qint64 pltGroesseVorher = -1;

    LBDateien() = default;
    // Not copyable, because the destructor closes the channels and a copy would close them a
    // second time.
    LBDateien(const LBDateien&) = delete;
    LBDateien& operator=(const LBDateien&) = delete;
    ~LBDateien() {
        // Whether a file was already open before the run is handed back to DB_Close; a channel
        // that was never obtained is 0 and is skipped.
        if (plt > 0) BIBModul01::DB_Close(plt, pltOffen);
        if (plv.kanal > 0) BIBModul01::DB_Close(plv.kanal, plv.warOffen);
    }

    // Cuts both files back to their state before the run.
    void zuruecknehmen() {
        // The old last record number goes back into the file before the cut, so the header no
        // longer points at records about to disappear. The two files are handled independently:
        // one without a channel or a noted size does not keep the other from being restored.
        if (plv.kanal > 0 && plvGroesseVorher >= 0) {
            (void)BIBModul01::DB_PutIndex(plvLetzterVorher, plv.kanal);
            (void)zk::storage::TruncateChannel(plv.kanal, plvGroesseVorher);
        }
        if (plt > 0 && pltGroesseVorher >= 0) {
            (void)BIBModul01::DB_PutIndex(pltHoechsterVorher, plt);
            (void)zk::storage::TruncateChannel(plt, pltGroesseVorher);
        }
    }
};

// Writes `text` as a new chain of letter `art` owned by `posNr`; its first
// block in `kopf` (0 for an empty text). False when the chain could not be
// written.
bool KetteSchreiben(LBDateien& d, const QString& art, const QString& posNr, QString text, qint32& kopf) {
    // An empty text is a success with first block 0 and writes nothing. The result is set to 0 up
    // front, so a failed write cannot leave the block of the previous chain in a variable the
    // caller reuses.
    kopf = 0;
    if (text.isEmpty()) return true;
    QList<qint32> bloecke(kBlockListe, 0);
    if (!zk::ShowMessages(
            BIBModul01::DB_TextLines(2, kZeile, art, posNr, d.plt, d.pltHoechster, bloecke, text, kBlank)))
        return false;
    kopf = bloecke.value(1);
    return true;
}

// Why the run stopped, and at which entry.
struct Abbruch {
    // Empty when the cause concerns the run as a whole, such as a file that cannot be opened;
    // AbbruchMelden then words the message without an entry. The steps of the run return an
    // optional of this type, where no value means success.
    QString eintrag;
    QString ursache;
};

// The closing part every way out shares: the host windows enabled again,
// the progress window closed, the status bar's progress ended.
class LBLaufRahmen {
public:
    explicit LBLaufRahmen(AbfComProgress& fortschritt) : fortschritt_(fortschritt) {
        ExchangeHost::current().setEnabled(HostFenster::AbfImportForm, false);
        ExchangeHost::current().setEnabled(HostFenster::AufrufFenster, false);
    }
    ~LBLaufRahmen() { freigeben(); }
    LBLaufRahmen(const LBLaufRahmen&) = delete;
    LBLaufRahmen& operator=(const LBLaufRahmen&) = delete;
    // May be called more than once: frei_ lets only the first call act. The run releases early
    // before it prints findings, and the destructor then does nothing more.
    void freigeben() {
        if (frei_) return;
        frei_ = true;
        ExchangeHost::current().setEnabled(HostFenster::AbfImportForm, true);
        ExchangeHost::current().setEnabled(HostFenster::AufrufFenster, true);
        fortschritt_.Close();
    }

private:
    AbfComProgress& fortschritt_;
    bool frei_ = false;
};

// Shows why the run stopped.
void AbbruchMelden(const QString& datei, const Abbruch& a) {
    BIBModul01::Trace3(kModul, QStringLiteral("LBImport: {1} - {2} ({3})"), a.eintrag, a.ursache, datei, 1);
    QString text = AppHelper::FillPlaceholders(Txt(46450), {datei});
    if (!a.eintrag.isEmpty())
        text += QStringLiteral("\n") + AppHelper::FillPlaceholders(Txt(96100), {a.eintrag, a.ursache});
    else
        text += QStringLiteral("\n") + Txt(1110) + QStringLiteral(": ") + a.ursache;
    zk::MsgBox(text, MsgStyle::vbCritical, Txt(1110));
}

// One run of the import; the engine's members are reached through `e`.
class LBImportLauf {
public:
    // Dereferences AbfComObj_ at once, so the caller must have checked that it is set.
    LBImportLauf(ABFComCls& e, const QString& datei)
        : e_(e), datei_(datei), fortschritt_(e.AbfComObj_->Fortschritt()) {}

    bool ausfuehren();

private:
    void schritt(int plus, const QString& text) {
        zaehler_ += plus;
        fortschritt_.SetValue(zaehler_, text);
    }
    std::optional<Abbruch> dateienOeffnen();
    std::optional<Abbruch> eintraegeSchreiben();
    std::optional<Abbruch> eintragSchreiben(const AbfComPosition& p, qint32 nr, LVZusFelderCls& zusatz);
    void bilderSpeichern();
    std::optional<Abbruch> abschliessen();

    ABFComCls& e_;
    const QString datei_;
    AbfComProgress& fortschritt_;
    LBDateien d_;
    int zaehler_ = 0;
    GLTyp::LVPosSatz satz_;
};

// Notes the last numbers and sizes of both files before anything of the import is written; the
// rollback depends on these values. It must succeed before the steps that append records. If it
// fails half-way, the destructor of d_ closes what was opened.
std::optional<Abbruch> LBImportLauf::dateienOeffnen() {
    d_.plv = e_.schritte().lvOeffnen(103);
    if (d_.plv.kanal < 1) return Abbruch{{}, LVDatei(zk::currentProject().gProjekt, QStringLiteral(".PLV"))};
    d_.plvLetzterVorher = d_.plv.letzterSatz;
    if (!zk::storage::ChannelFileSize(d_.plv.kanal, d_.plvGroesseVorher).ok())
        return Abbruch{{}, LVDatei(zk::currentProject().gProjekt, QStringLiteral(".PLV"))};
    const QString plt = LVDatei(zk::currentProject().gProjekt, QStringLiteral(".PLT"));
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kZeile, {}, {}, d_.plt,
                                   d_.pltHoechster, zeilen, bloecke, anzahl, &d_.pltOffen) ||
        d_.plt < 1)
        return Abbruch{{}, plt};
    d_.pltHoechsterVorher = d_.pltHoechster;
    if (!zk::storage::ChannelFileSize(d_.plt, d_.pltGroesseVorher).ok()) return Abbruch{{}, plt};
    BIBModul01::Trace(kModul, QStringLiteral("LBImport: Projektdateien offen"), kDetail);
    return std::nullopt;
}

// The carrier's pictures go into the picture folder of the project's
// document folder; each graphic keeps that folder's name as its own.
void LBImportLauf::bilderSpeichern() {
    // Having no header, no graphics or no document folder is not an error; the pictures are
    // skipped and the import continues.
    AbfComHeader* kopf = e_.AbfComPhase_->Header.get();
    if (!kopf || kopf->Grafiken.Count() == 0) return;
    const QString doku = BIBModul01::DokuOrdnerName();
    if (doku.isEmpty()) return;
    QDir().mkpath(BIBModul01::LVImagesPfad());
    // The load may have left no findings object, and SaveToFolder gets a reference to one.
    if (!e_.AbfComValidationResults_)
        e_.AbfComValidationResults_ = std::make_shared<AbfComValidationResults>();
    for (int i = 0; i < kopf->Grafiken.Count(); ++i)
        if (const auto g = kopf->Grafiken.GetItem(i)) {
            // Set before saving, since SaveToFolder is given only the document folder and the
            // graphic. The folder name also reaches the ".XPLV", because the phase is saved later
            // in abschliessen.
            g->Ordner = BIBModul01::LVImagesOrdner();
            (void)SaveToFolder(*g, doku, *e_.AbfComValidationResults_);
        }
}

// Builds one record in satz_ and writes it last. The text chains come first, as their first blocks
// go into the record or into zusatz; then the additional-field record, whose first block goes into
// Feld360; then the record itself. On failure it returns at once and leaves the blocks already
// written to the rollback in ausfuehren.
std::optional<Abbruch> LBImportLauf::eintragSchreiben(const AbfComPosition& p, qint32 nr,
                                                      LVZusFelderCls& zusatz) {
    GLTyp::LVPosSatz& s = satz_;
    // The buffer is shared by all entries. Without clearing it, an entry without a comment would
    // keep the Feld257 of the one before and point at a chain it does not own.
    GLTyp::LVPositionLeeren(s);
    s.SatzNr = nr;
    // The padded number owns the chains: "0102" becomes "0102" and ten blanks. Messages use the
    // number as the carrier has it.
    const QString posNr = BIBModul01::PadRight(p.PosNr, 14);
    s.PosNr = posNr;
    if (p.Art == 5) s.Einheit = p.Einheit;
    // Special characters are replaced before the text is cut to the record's width.
    // kurztextSchreiben gets the whole text, not the cut one.
    QString kurz = p.TextDaten ? p.TextDaten->Kurztext : QString();
    BIBModul01::SonderzeichenErsetzen(kurz);
    s.Kurztext = kurz.left(kKurztextImSatz);
    if (!e_.schritte().kurztextSchreiben(s, kurz, d_.plt, d_.pltHoechster))
        return Abbruch{p.PosNr, Txt(96105)};
    s.Feld96 = QStringLiteral("A");
    QByteArray bits = s.Feld100;
    zk::SetBit(bits, kFlagLB, true);
    s.Feld100 = bits;
    const AbfComHeader* kopf = e_.AbfComPhase_->Header.get();
    if (kopf && kopf->LBKenndaten) {
        s.Feld73 = kopf->LBKenndaten->LBKennung;
        s.Feld75 = kopf->LBKenndaten->LBVersion.trimmed();
        s.Feld77 = JahrMonat(kopf->LBKenndaten->VersionsDatum);
    }
    s.Feld83 = p.PosNr.left(7);
    s.Kenn = ArtKennung(p.Art);
    // A new entry has no additional-field record yet, hence the 0. zusatz is one object for the
    // whole run and would otherwise still hold the pointers of the previous entry.
    zusatz.ReadLVZuatzFelder(0, posNr, d_.plt, d_.pltHoechster);
    XhtmlConverter* wandler = ExchangeHost::current().OnXHTMLEdit();
    const auto texte = p.TextDaten;
    QString rtf;
    QString ascii;
    qint32 kopfBlock = 0;
    // The long text is stored twice: as RTF under letter " " with its first block in zusatz, and
    // as plain text under "L" with its first block in Feld225. LBExport reads the RTF chain back.
    if (texte && !texte->Langtext.isEmpty()) {
        QString lang = texte->Langtext;
        e_.OnHtml2RtfAndPlainAscii(lang, wandler, rtf, ascii);
        if (!KetteSchreiben(d_, QStringLiteral(" "), posNr, rtf, kopfBlock))
            return Abbruch{p.PosNr, Txt(96105)};
        zusatz.A2063LangtextPtr(kopfBlock);
        if (!KetteSchreiben(d_, QStringLiteral("L"), posNr, ascii, kopfBlock))
            return Abbruch{p.PosNr, Txt(96105)};
        s.Feld225 = kopfBlock;
    }
    // Only the plain form is stored here, under letter "N", which is where LBExport looks for the
    // comment; the RTF result is not used.
    if (texte && !texte->Kommentar.isEmpty()) {
        QString kommentar = texte->Kommentar;
        e_.OnHtml2RtfAndPlainAscii(kommentar, wandler, rtf, ascii);
        if (!KetteSchreiben(d_, QStringLiteral("N"), posNr, ascii, kopfBlock))
            return Abbruch{p.PosNr, Txt(96105)};
        s.Feld257 = kopfBlock;
    }
    // Both forms go under letter " " here. They are told apart by where the first block is kept:
    // RTF in zusatz, plain text in Feld233.
    if (texte && !texte->Aenderungstext.isEmpty()) {
        QString aenderung = texte->Aenderungstext;
        e_.OnHtml2RtfAndPlainAscii(aenderung, wandler, rtf, ascii);
        if (!KetteSchreiben(d_, QStringLiteral(" "), posNr, rtf, kopfBlock))
            return Abbruch{p.PosNr, Txt(96105)};
        zusatz.A2063AenderungenPtr(kopfBlock);
        if (!KetteSchreiben(d_, QStringLiteral(" "), posNr, ascii, kopfBlock))
            return Abbruch{p.PosNr, Txt(96105)};
        s.Feld233 = kopfBlock;
    }
    // The call takes the first block through this variable, and its value is put into the record
    // afterwards. It has to follow the two pointer assignments above, or the additional-field
    // record would be written without them.
    qint32 zusatzKopf = s.Feld360;
    if (!zusatz.WriteLVZuatzFelder(posNr, zusatzKopf, d_.plt, d_.pltHoechster))
        return Abbruch{p.PosNr, Txt(96105)};
    s.Feld360 = zusatzKopf;
    BIBModul01::Trace3(kModul, QStringLiteral("Write Position '{1}' '{2}' '{3}'"), s.PosNr, s.Kurztext,
                       s.Einheit, kDetail);
    if (!zk::storage::PutRecord(d_.plv.kanal, nr, s.toBytes()).ok()) return Abbruch{p.PosNr, Txt(96110)};
    return std::nullopt;
}

std::optional<Abbruch> LBImportLauf::eintraegeSchreiben() {
    schritt(1, Txt(48775));
    bilderSpeichern();
    schritt(1, Txt(48780));
    // The header texts are converted before abschliessen saves the phase, so the ".XPLV" keeps
    // them as RTF; the export turns them back into XHTML after loading.
    e_.ConvertHeaderTexteToRtf(e_.AbfComPhase_->Header.get(), ExchangeHost::current().OnXHTMLEdit());
    const AbfComPositionCollection& liste = e_.AbfComPhase_->PositionsListe;
    // The list is known only after the load, so its length is added now to the maximum set at the
    // start.
    fortschritt_.SetMax(fortschritt_.Max() + liste.Count());
    LVZusFelderCls zusatz;
    GLTyp::LVPositionLeeren(satz_);
    qint32 letzter = d_.plv.letzterSatz;
    for (int i = 0; i < liste.Count(); ++i) {
        if (i % 10 == 0) {
            zk::Progress::current().StatusBar_Handler(zk::StatusAction::Step, i, 0, {});
            // satz_ still holds the entry written last: at i = 10 the text shows the tenth entry,
            // at i = 0 the cleared record.
            schritt(10, satz_.PosNr + QStringLiteral(" ") + satz_.Kurztext);
        }
        const auto p = liste.GetItem(i);
        if (!p) {
            BIBModul01::Trace1(kModul, QStringLiteral("AbfComPhase.PositionsListe.GetItem({1}) Is Nothing"),
                               i, kDetail);
            continue;
        }
        e_.AbfComPosition_ = p;
        // The number is used up only when the entry was written, so null entries leave no gap.
        // With 12 as the last record and the entries A, null, B, A goes to record 13 and B to 14.
        if (auto a = eintragSchreiben(*p, letzter + 1, zusatz)) return a;
        ++letzter;
    }
    // Only the number in memory changes here; the file's header still has the old one until
    // abschliessen writes it.
    d_.plv.letzterSatz = letzter;
    return std::nullopt;
}

std::optional<Abbruch> LBImportLauf::abschliessen() {
    schritt(10, Txt(48790));
    e_.AbfComPhase_->Abschliessen();
    schritt(10, Txt(48795));
    const QString xplv = LVDatei(zk::currentProject().gProjekt, QStringLiteral(".XPLV"));
    BIBModul01::Trace1(kModul, QStringLiteral("XPlvOpen {1}"), xplv, kDetail);
    AbfComStatus s = e_.AbfComObj_->XPlvOpen(xplv, kXPlvLesenSchreiben, kXPlvExklusiv);
    if (s.ok()) s = e_.AbfComObj_->XPlvSave(*e_.AbfComPhase_);
    // Closed even when opening or saving failed. An error of the close counts only if the steps
    // before went well, so the first error is the one reported.
    const AbfComStatus zu = e_.AbfComObj_->XPlvClose();
    if (s.ok()) s = zu;
    if (!s.ok()) return Abbruch{{}, QStringLiteral("%1 - %2").arg(s.nummer).arg(s.beschreibung)};
    schritt(10, Txt(48785));
    const qint16 kanal = d_.plv.kanal;
    const AbfComHeader* kopf = e_.AbfComPhase_->Header.get();
    // The title comes from the key data if it is set there, otherwise from the header; without
    // either it is empty and the field is filled with blanks.
    QString titel = kopf && kopf->LBKenndaten ? kopf->LBKenndaten->Bezeichnung : QString();
    if (titel.isEmpty() && kopf) titel = kopf->Bezeichnung;
    BIBModul01::Trace(kModul, QStringLiteral("ProjKenndaten:"), kDetail);
    schritt(10, Txt(48815));
    // The ".XPLV" is already saved at this point. The && chain stops at the first write that
    // fails, and the last record number comes first because it makes the appended records part of
    // the bill of quantities. The title is padded or cut to exactly the width of its field.
    const bool ok =
        BIBModul01::DB_PutIndex(d_.plv.letzterSatz, kanal) &&
        LVFeldSchreiben<GLTyp::LVProjektSatz>(kanal, "Feld332", QVariant::fromValue(qint16(0))) &&
        LVFeldSchreiben<GLTyp::LVProjektSatz>(kanal, "Feld354", QVariant::fromValue(qint16(2))) &&
        LVFeldSchreiben<GLTyp::LVKopfSatz>(
            kanal, "Bez1",
            QVariant(titel.leftJustified(GLTyp::Field<GLTyp::LVKopfSatz>("Bez1").width, u' ', true))) &&
        LVFeldSchreiben<GLTyp::LVKopfSatz>(kanal, "Feld169", QVariant(QStringLiteral("0"))) &&
        LVFeldSchreiben<GLTyp::LVKopfSatz>(kanal, "Feld323", QVariant::fromValue(qint16(-1))) &&
        GetPhaseA2063Version(kanal, *e_.AbfComPhase_);
    BIBModul01::Trace(kModul, QStringLiteral("~ProjKenndaten:"), kDetail);
    if (!ok) return Abbruch{{}, LVDatei(zk::currentProject().gProjekt, QStringLiteral(".PLV"))};
    // Set only after all writes succeeded; LBExport accepts the project only with this value.
    zk::currentProject().gLVModus = 2;
    return std::nullopt;
}

// Loads and judges the carrier, opens the project files, writes the entries and finishes the
// header, in this order. Up to the opening a return needs no rollback; from eintraegeSchreiben on,
// each failure goes through zuruecknehmen.
bool LBImportLauf::ausfuehren() {
    fortschritt_.Init(Txt(48765), 20);
    fortschritt_.Show();
    LBLaufRahmen rahmen(fortschritt_);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 1, 0, Txt(14090));
    // Ends the status bar's progress on every return below, early ones included.
    struct StatusEnde {
        ~StatusEnde() { zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, {}); }
    } statusEnde;
    schritt(1, Txt(48770));
    e_.AbfComPhase_ = std::make_shared<AbfComPhase>();
    std::shared_ptr<AbfComValidationResults> ergebnis;
    const AbfComStatus geladen = e_.AbfComObj_->OnlbLoad(*e_.AbfComPhase_, datei_, ergebnis);
    e_.AbfComValidationResults_ = ergebnis;
    if (!geladen.ok()) {
        AbbruchMelden(datei_, {{}, QStringLiteral("%1 - %2").arg(geladen.nummer).arg(geladen.beschreibung)});
        return false;
    }
    if (ergebnis && (ergebnis->Meldungen.Count() > 0 || ergebnis->XsdMeldungen.Count() > 0)) {
        // The host windows are enabled and the progress window is closed before the findings are
        // printed; the result of the printing then decides, and a value above 0 refuses the
        // carrier.
        rahmen.freigeben();
        if (e_.PrintValidationResults(ergebnis, e_.AbfComPhase_.get(), 0) > 0) return false;
    }
    // The project's files are opened (a missing text file made) and the
    // header read (and repaired) only for an accepted carrier: a refused one
    // leaves the project's files as they were.
    if (auto a = dateienOeffnen()) {
        AbbruchMelden(datei_, *a);
        return false;
    }
    (void)BIBModul01::LVKopfLesen(d_.plv.kanal, d_.plv.letzterSatz);
    std::optional<Abbruch> a = eintraegeSchreiben();
    // The finishing step runs only if all entries were written; a holds the first cause.
    if (!a) a = abschliessen();
    if (a) {
        // Taken back before the message, so the files are already restored while it is shown.
        d_.zuruecknehmen();
        AbbruchMelden(datei_, *a);
        return false;
    }
    return true;
}

}  // namespace ABFComClsLBImportDetail

bool ABFComCls::LBImport(const QString& strONLBFile) {
    namespace D = ABFComClsLBImportDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("LBImport"), D::kDetail);
    if (!QFileInfo(strONLBFile).isFile()) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("File Not Exist({1})"), strONLBFile, D::kDetail);
        zk::MsgBox(AppHelper::FillPlaceholders(Txt(46445), {strONLBFile}), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    if (!AbfComObj_) {
        BIBModul01::Trace(D::kModul, QStringLiteral("AbfComObj Is Nothing"), D::kDetail);
        zk::MsgBox(Txt(46590), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    // The run is a temporary: it is destroyed at the end of this statement, which closes both
    // project files before the function returns.
    const bool ok = D::LBImportLauf(*this, strONLBFile).ausfuehren();
    BIBModul01::Trace(D::kModul, QStringLiteral("~LBImport"), D::kDetail);
    return ok;
}

}  // namespace zk::a2063

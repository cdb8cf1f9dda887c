// A bill of quantities of the B 2063 form converted to the A 2063 form.
//
// The run claims the project's ".PLV" and ".PLT" (no other copy may have
// them open, and none can open them while the run lasts), converts copies
// of them, and writes the new ".XPLV" under a temporary name. Only when
// every step succeeded do the copies replace the originals: the ".PLT"
// first (its old chains stay as they were, the new ones are appended), then
// the ".XPLV", the ".PLV" with the new mode last. A failure removes the
// copies and leaves the originals byte for byte as they were.
#include <cstdio>

#include <QFile>
#include <QFileInfo>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/B2063Tabellen.h"
#include "a2063/core/ExchangeHost.h"
#include "a2063/core/LBLaufHilfen.h"
#include "a2063/core/LueckenB2063.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/records/LVKopfLesen.h"
#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelDelete.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/FileClaim.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace ABFComClsB2063Detail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;
constexpr qint16 kZeile = 103;
constexpr qint16 kBlank = 32;
constexpr int kBlockListe = 10002;
// Put behind the project's name for the working copies: project Haus is converted as Haus~A2063.
// The copies thus lie beside the originals, and a rename can put them in place.
const QString kKopie = QStringLiteral("~A2063");

// The three files of the project and their working copies.
struct B2063Dateien {
    QString plv, plt, xplv;
    QString plvKopie, pltKopie, xplvNeu;

    explicit B2063Dateien(const QString& projekt)
        : plv(LVDatei(projekt, QStringLiteral(".PLV"))),
          plt(LVDatei(projekt, QStringLiteral(".PLT"))),
          xplv(LVDatei(projekt, QStringLiteral(".XPLV"))),
          plvKopie(LVDatei(projekt + kKopie, QStringLiteral(".PLV"))),
          pltKopie(LVDatei(projekt + kKopie, QStringLiteral(".PLT"))),
          xplvNeu(LVDatei(projekt + kKopie, QStringLiteral(".XPLV"))) {}
    // Results are ignored, since a copy that does not exist is no error here. It runs before the
    // copying to clear leftovers, after a failure, and after success, when the renames have
    // already taken the copies away and at most the lock file is left.
    void kopienEntfernen() const {
        QFile::remove(plvKopie);
        QFile::remove(pltKopie);
        QFile::remove(xplvNeu);
        QFile::remove(xplvNeu + QStringLiteral(".lock"));
    }
};

// The copies' channels, closed on every way out.
struct B2063Kanaele {
    qint16 plv = 0;
    qint32 letzter = 0;
    bool plvOffen = false;
    qint16 plt = 0;
    qint32 hoechster = 0;
    bool pltOffen = false;

    B2063Kanaele() = default;
    // Not copyable, because two objects with the same channel numbers would both close them.
    B2063Kanaele(const B2063Kanaele&) = delete;
    B2063Kanaele& operator=(const B2063Kanaele&) = delete;
    ~B2063Kanaele() { schliessen(); }
    void schliessen() {
        if (plt > 0) BIBModul01::DB_Close(plt, pltOffen);
        if (plv > 0) BIBModul01::DB_Close(plv, plvOffen);
    }
};

// Why a step failed.
struct B2063Fehler {
    QString ursache;
};

// One conversion run over the copies.
class B2063Lauf {
public:
    // Both arguments are kept as references and have to outlive the run.
    B2063Lauf(ABFComCls& e, const B2063Dateien& dateien) : e_(e), f_(dateien) {}

    std::optional<B2063Fehler> umstellen();

private:
    std::optional<B2063Fehler> oeffnen();
    std::optional<B2063Fehler> vorbemerkungen();
    std::optional<B2063Fehler> positionen();
    std::optional<B2063Fehler> speichern();
    // The record's long text (with its gaps and, for a base-text position,
    // its short text before it), comment and changes; nothing when a chain
    // cannot be read.
    bool texteLesen(GLTyp::LVPosSatz& satz, AbfComPosition* pos, QString& lang, QString& kommentar,
                    QString& aenderung);
    // The text as a new RTF chain of its HTML paragraph; its first block,
    // 0 for an empty text, nothing after a failed write.
    std::optional<qint32> ketteSchreiben(const QString& posNr, const QString& text);
    // Callers pass the original's path, so the message names a file the user knows and not the
    // working copy.
    B2063Fehler lesefehler(const QString& datei) const {
        return {AppHelper::FillPlaceholders(Txt(96125), {datei})};
    }

    ABFComCls& e_;
    const B2063Dateien& f_;
    B2063Kanaele k_;
    // Shared with the phase the class holds for the exchange file: what the steps fill in here is
    // visible there too.
    std::shared_ptr<AbfComPhase> phase_;
};

std::optional<B2063Fehler> B2063Lauf::oeffnen() {
    // A local copy of the path, since f_ is const and DB_Open takes a path it could change.
    QString plv = f_.plvKopie;
    if (!BIBModul01::DB_Open(plv, 101, k_.plv, k_.letzter, k_.plvOffen) || k_.plv < 1)
        return lesefehler(f_.plv);
    {
        // The header reader reads some values through the project's path:
        // the copy's, since the originals are claimed.
        zk::CurrentProject& p = zk::currentProject();
        const QString projekt = p.gProjekt;
        // Switched for this one call and put back right after it, as everything else that uses
        // gProjekt means the original project. The reader's result is dropped on purpose: an
        // unreadable header does not stop the run.
        p.gProjekt = projekt + kKopie;
        (void)BIBModul01::LVKopfLesen(k_.plv, k_.letzter);
        p.gProjekt = projekt;
    }
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    // A project without a .PLT has no copy either, and the open then has to make one: the new
    // texts are written to it, and the final rename expects it to exist.
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, f_.pltKopie, kZeile, {}, {}, k_.plt,
                                   k_.hoechster, zeilen, bloecke, anzahl, &k_.pltOffen) ||
        k_.plt < 1)
        return lesefehler(f_.plt);
    return std::nullopt;
}

bool B2063Lauf::texteLesen(GLTyp::LVPosSatz& satz, AbfComPosition* pos, QString& lang, QString& kommentar,
                           QString& aenderung) {
    const QString posNr = satz.PosNr;
    // An unreadable chain yields no value, whereas an empty text is a valid one. Only the first
    // makes this method fail.
    const auto l = LVKetteLesen(k_.plt, k_.hoechster, QStringLiteral("L"), posNr, satz.Feld225);
    if (!l) return false;
    lang = *l;
    // Gaps are converted for this kind of record alone; the others keep their long text as it was
    // read.
    if (satz.Kenn == u"GP") {
        bool ktl = false;
        QString ktlWert;
        // The gap conversion works on its own copy of the highest block number. It must be taken
        // back afterwards, or later chains would be written with an outdated end of the file.
        BIBModul01::LueckenDatei plt{k_.plt, k_.hoechster};
        if (!ConvertB2063Luecken(posNr, plt, lang, satz.Feld253, ktl, ktlWert, B2063TagErsatz()))
            return false;
        k_.hoechster = plt.hoechster;
        if (ktl) {
            // The marks are removed from the record's short text and from the one already put into
            // pos, so that the two stay alike. This has to come before the short text is placed in
            // front of the long one. The introductory remarks pass no pos.
            satz.Kurztext.remove(u'&');
            if (pos && pos->TextDaten) pos->TextDaten->Kurztext.remove(u'&');
        }
        // "Mauerwerk" with the long text "25 cm" gives both on two lines; with an empty long text
        // it stays "Mauerwerk" without a trailing line break.
        lang = lang.isEmpty() ? satz.Kurztext.trimmed()
                              : satz.Kurztext.trimmed() + QStringLiteral("\r\n") + lang;
    }
    const auto k = LVKetteLesen(k_.plt, k_.hoechster, QStringLiteral(" "), posNr, satz.Feld221);
    const auto a = LVKetteLesen(k_.plt, k_.hoechster, QStringLiteral(" "), posNr, satz.Feld233);
    if (!k || !a) return false;
    kommentar = *k;
    aenderung = *a;
    return true;
}

std::optional<qint32> B2063Lauf::ketteSchreiben(const QString& posNr, const QString& text) {
    if (text.isEmpty()) return 0;
    QString absatz = B2063HtmlAbsatz(text);
    QString rtf;
    QString ascii;
    e_.OnHtml2RtfAndPlainAscii(absatz, ExchangeHost::current().OnXHTMLEdit(), rtf, ascii);
    // A text that leaves no RTF is treated like an empty one: no chain is written and its head is
    // 0.
    if (rtf.isEmpty()) return 0;
    // The list is sized and zeroed beforehand, and DB_TextLines enters the block numbers in it.
    // The first block stands at index 1, not 0, which is why value(1) is returned.
    QList<qint32> bloecke(kBlockListe, 0);
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, kZeile, QStringLiteral(" "), posNr, k_.plt,
                                                   k_.hoechster, bloecke, rtf, kBlank)))
        return std::nullopt;
    return bloecke.value(1);
}

std::optional<B2063Fehler> B2063Lauf::vorbemerkungen() {
    // A bill without position records has no remarks to move, which is success.
    if (k_.letzter < kLVErsterPositionsSatz) return std::nullopt;
    QByteArray roh(GLTyp::LVPosSatz::kSize, '\0');
    if (!zk::storage::GetRecord(k_.plv, kLVErsterPositionsSatz, roh).ok()) return lesefehler(f_.plv);
    GLTyp::LVPosSatz satz = GLTyp::LVPosSatz::fromBytes(roh);
    // The remarks are looked for in the first position record alone, and only with both marks,
    // "--" and "LG". Anything else there is an ordinary record and stays for positionen.
    if (satz.PosNr.trimmed() != u"--" || satz.Kenn != u"LG") return std::nullopt;
    QString lang, kommentar, aenderung;
    if (!texteLesen(satz, nullptr, lang, kommentar, aenderung)) return lesefehler(f_.plt);
    auto v = std::make_shared<AbfComVorbemerkung>();
    v->Langtext = lang.isEmpty() ? QString() : B2063HtmlAbsatz(lang);
    v->TextDaten = std::make_shared<AbfComTextDaten>();
    v->TextDaten->Kommentar = aenderung.isEmpty() ? QString() : B2063HtmlAbsatz(aenderung);
    v->TextDaten->TextArt = 2;  // the origin lookup gives 0
    phase_->Header->LbStaendigeVorbemerkungen = v;
    // The remarks now stand in the phase's header, so their record leaves the .PLV copy. The
    // delete works with k_.letzter, the end up to which positionen reads afterwards, so this step
    // has to come before that one.
    qint32 nr = kLVErsterPositionsSatz;
    if (!BIBModul01::DB_DeleteOnChannel(k_.plv, nr, k_.letzter)) return lesefehler(f_.plv);
    return std::nullopt;
}

std::optional<B2063Fehler> B2063Lauf::positionen() {
    // One object serves all records. ReadLVZuatzFelder must therefore run for each before the
    // heads are set, or the fields of the record before would be written to this one.
    LVZusFelderCls zusatz;
    QByteArray roh(GLTyp::LVPosSatz::kSize, '\0');
    for (qint32 r = kLVErsterPositionsSatz; r <= k_.letzter; ++r) {
        if (r % 10 == 0) zk::Progress::current().StatusBar_Handler(zk::StatusAction::Step, r, 0, {});
        if (!zk::storage::GetRecord(k_.plv, r, roh).ok()) return lesefehler(f_.plv);
        GLTyp::LVPosSatz satz = GLTyp::LVPosSatz::fromBytes(roh);
        // Records still marked "--" stay in the .PLV copy untouched and get no position in the
        // exchange file.
        if (satz.PosNr.trimmed() == u"--") continue;
        auto pos = std::make_shared<AbfComPosition>();
        e_.AbfComPosition_ = pos;
        pos->PosNr = satz.PosNr.leftJustified(14, u' ', true);
        pos->TextDaten = std::make_shared<AbfComTextDaten>();
        // Set before texteLesen, which may still take marks out of this short text.
        pos->TextDaten->Kurztext = satz.Kurztext.leftJustified(43, u' ', true);
        QString lang, kommentar, aenderung;
        if (!texteLesen(satz, pos.get(), lang, kommentar, aenderung)) return lesefehler(f_.plt);
        const QString posNr = pos->PosNr;
        // The record's own additional fields stay; only the text heads change.
        zusatz.ReadLVZuatzFelder(satz.Feld360, posNr, k_.plt, k_.hoechster);
        const auto l = ketteSchreiben(posNr, lang);
        const auto k = ketteSchreiben(posNr, kommentar);
        const auto a = ketteSchreiben(posNr, aenderung);
        // This asks whether there is a value, not whether it is zero. A head of 0 stands for an
        // empty text and passes; only a failed write ends the run.
        if (!l || !k || !a) return lesefehler(f_.plt);
        zusatz.A2063LangtextPtr(*l);
        zusatz.A2063KommentarPtr(*k);
        zusatz.A2063AenderungenPtr(*a);
        // Passed as a variable because writing the fields can give them a new head, which then
        // goes back into the record.
        qint32 kopf = satz.Feld360;
        if (!zusatz.WriteLVZuatzFelder(posNr, kopf, k_.plt, k_.hoechster)) return lesefehler(f_.plt);
        satz.Feld360 = kopf;
        // The record is written after its chains, since it carries the head of the additional
        // fields and must not point to blocks that do not exist yet.
        if (!zk::storage::PutRecord(k_.plv, r, satz.toBytes()).ok()) return lesefehler(f_.plv);
        // Only records with a blank mark have a unit. The kind is set when A2063Art knows the mark
        // and otherwise keeps its default.
        if (satz.Kenn.trimmed().isEmpty()) pos->Einheit = A2063Einheit(satz.Einheit);
        if (const auto art = A2063Art(satz.Kenn)) pos->Art = *art;
        pos->TextDaten->TextArt = 2;  // the origin lookup gives 0
        e_.AbfComPositionCollection_->Add(pos);
    }
    return std::nullopt;
}

std::optional<B2063Fehler> B2063Lauf::speichern() {
    phase_->PositionsListe = *e_.AbfComPositionCollection_;
    QFile::remove(f_.xplvNeu);
    AbfComStatus s = e_.AbfComObj_XPLV->XPlvOpen(f_.xplvNeu, kXPlvSchreiben, kXPlvExklusiv);
    if (s.ok()) s = e_.AbfComObj_XPLV->XPlvSave(*phase_);
    // Closed even when opening or saving failed. The earlier error is kept; the result of the
    // close counts only if everything before it went well.
    const AbfComStatus zu = e_.AbfComObj_XPLV->XPlvClose();
    if (s.ok()) s = zu;
    if (!s.ok()) return B2063Fehler{QStringLiteral("%1 - %2").arg(s.nummer).arg(s.beschreibung)};
    // The mode of the A 2063 form, written last into the copy.
    if (!LVFeldSchreiben<GLTyp::LVProjektSatz>(k_.plv, "Feld332", QVariant::fromValue(qint16(0))) ||
        !LVFeldSchreiben<GLTyp::LVProjektSatz>(k_.plv, "Feld354", QVariant::fromValue(qint16(2))) ||
        !zk::storage::FlushChannel(k_.plv).ok() || !zk::storage::FlushChannel(k_.plt).ok())
        return lesefehler(f_.plv);
    return std::nullopt;
}

std::optional<B2063Fehler> B2063Lauf::umstellen() {
    if (auto f = oeffnen()) return f;
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, kLVErsterPositionsSatz,
                                              k_.letzter, Txt(46605));
    // Created after the progress display was started, so each return below ends it, whether the
    // step succeeded or not.
    struct StatusEnde {
        ~StatusEnde() { zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, {}); }
    } statusEnde;
    // A fresh collection for each run, so positions of an earlier conversion cannot get into the
    // new exchange file. The phase and its header must exist before vorbemerkungen, which writes
    // into the header.
    e_.AbfComPositionCollection_ = std::make_shared<AbfComPositionCollection>();
    phase_ = std::make_shared<AbfComPhase>();
    e_.AbfComPhase_XPLV = phase_;
    phase_->Header = std::make_shared<AbfComHeader>();
    phase_->Header->Preisangaben = std::make_shared<AbfComPreisangaben>();
    zk::CurrentProject& p = zk::currentProject();
    phase_->Header->Preisangaben->Waehrung = p.gLVWaehrung();
    phase_->Header->Preisangaben->Anteilname1 = p.gLVPreisanteilNamen(0);
    phase_->Header->Preisangaben->Anteilname2 = p.gLVPreisanteilNamen(1);
    if (auto f = vorbemerkungen()) return f;
    if (auto f = positionen()) return f;
    if (auto f = speichern()) return f;
    // The channels have to be closed before the caller renames the copies.
    k_.schliessen();
    return std::nullopt;
}

// Puts `kopie` in the place of `ziel`.
bool Ersetzen(const QString& kopie, const QString& ziel) {
    // std::rename replaces an existing target on POSIX systems, while QFile::rename refuses one.
    // Returns true on success.
    return std::rename(QFile::encodeName(kopie).constData(), QFile::encodeName(ziel).constData()) == 0;
}

}  // namespace ABFComClsB2063Detail

bool ABFComCls::ConvertB2063ToA2063() {
    namespace D = ABFComClsB2063Detail;
    BIBModul01::Trace(D::kModul, QStringLiteral("ConvertB2063ToA2063"), D::kDetail);
    zk::CurrentProject& projekt = zk::currentProject();
    // Only a project in mode 1 is converted. Success sets mode 2, so a second call on the same
    // project ends here.
    if (projekt.gLVModus != 1) {
        zk::MsgBox(Txt(46935), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    AbfComStatus status;
    AbfComObj_XPLV = XplvObjekt(status);
    if (!AbfComObj_XPLV) {
        BIBModul01::Trace(D::kModul, QStringLiteral("AbfComObj_XPLV  Is Nothing"), D::kDetail);
        zk::MsgBox(Txt(46590), MsgStyle::vbCritical, Txt(1110));
        return false;
    }
    const D::B2063Dateien dateien(projekt.gProjekt);
    // Traces and shows the cause and returns false, so that a failing branch can report and leave
    // in one statement.
    const auto melden = [&](const QString& ursache) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("FehlerDoing: {1}"), ursache, 1);
        zk::MsgBox(AppHelper::FillPlaceholders(Txt(46450), {dateien.plv}) + QStringLiteral("\n") + Txt(1110) +
                       QStringLiteral(": ") + ursache,
                   MsgStyle::vbCritical, Txt(1110));
        return false;
    };
    // No other copy may hold the files, and none opens them while the run lasts.
    zk::storage::FileClaim plvClaim(dateien.plv);
    if (!plvClaim.ok()) return melden(AppHelper::FillPlaceholders(Txt(96120), {dateien.plv}));
    const bool mitPlt = QFileInfo::exists(dateien.plt);
    std::optional<zk::storage::FileClaim> pltClaim;
    if (mitPlt) {
        pltClaim.emplace(dateien.plt);
        if (!pltClaim->ok()) return melden(AppHelper::FillPlaceholders(Txt(96120), {dateien.plt}));
    }
    // QFile::copy refuses an existing target, so copies left by an interrupted run would make the
    // next one fail.
    dateien.kopienEntfernen();
    if (!QFile::copy(dateien.plv, dateien.plvKopie))
        return melden(AppHelper::FillPlaceholders(Txt(96125), {dateien.plv}));
    if (mitPlt && !QFile::copy(dateien.plt, dateien.pltKopie)) {
        dateien.kopienEntfernen();
        return melden(AppHelper::FillPlaceholders(Txt(96125), {dateien.plt}));
    }
    // The run object is a temporary and is gone at the end of this statement, so its channels are
    // closed before the renames below.
    std::optional<D::B2063Fehler> fehler = D::B2063Lauf(*this, dateien).umstellen();
    // The first rename that fails stops the rest. If the .XPLV cannot be replaced, the .PLV is not
    // touched and still carries the old mode.
    if (!fehler &&
        (!D::Ersetzen(dateien.pltKopie, dateien.plt) || !D::Ersetzen(dateien.xplvNeu, dateien.xplv) ||
         !D::Ersetzen(dateien.plvKopie, dateien.plv)))
        fehler = D::B2063Fehler{AppHelper::FillPlaceholders(Txt(96130), {dateien.plv})};
    if (fehler) {
        dateien.kopienEntfernen();
        return melden(fehler->ursache);
    }
    dateien.kopienEntfernen();
    // The mode in memory follows the one in the file, and only after the .PLV has been replaced.
    // On a failure the project goes on in mode 1.
    projekt.gLVModus = 2;
    BIBModul01::Trace(D::kModul, QStringLiteral("~ConvertB2063ToA2063"), D::kDetail);
    zk::MsgBox(AppHelper::FillPlaceholders(Txt(48970), {projekt.gProjekt}), MsgStyle::vbInformation,
               Txt(14270));
    return true;
}

}  // namespace zk::a2063

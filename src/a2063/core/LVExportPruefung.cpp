// The position checks of an export.
#include "a2063/core/LVExportPruefung.h"

#include <QDir>
#include <QFileInfo>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace LVExportPruefungDetail {

const QString kModul = QStringLiteral("ABFComCls");

// A path inside the master-data folder; any other is never opened.
bool ImStammOrdner(const QString& datei) {
    const QString stamm = folderSettings().glStmPf.trimmed();
    if (stamm.isEmpty() || datei.trimmed().isEmpty()) return false;
    // The closing slash keeps a sibling such as "/stamm2/x" from matching the folder "/stamm", and
    // cleanPath resolves ".." before the comparison.
    const QString ordner = QDir::cleanPath(QFileInfo(stamm).absoluteFilePath()) + u'/';
    const QString pfad = QDir::cleanPath(QFileInfo(datei.trimmed()).absoluteFilePath());
    // A further slash in the rest means a subfolder, which is refused: the file must lie directly
    // in the folder.
    return pfad.startsWith(ordner) && !pfad.mid(ordner.size()).contains(u'/');
}

// Builds the key under which a service description is loaded once. Numeric parts lose leading
// zeros, so versions "012" and "12" share one key; parts that are not numbers are compared as
// trimmed text.
QString LBSchluessel(const AbfComLBKenndaten& lb) {
    auto ohneNullen = [](const QString& t) {
        bool ok = false;
        const qint64 n = t.trimmed().toLongLong(&ok);
        return ok ? QString::number(n) : t.trimmed();
    };
    return lb.LBKennung.trimmed() + u'|' + ohneNullen(lb.LBVersion) + u'|' + ohneNullen(lb.VersionsDatum);
}

}  // namespace LVExportPruefungDetail

// Phase, input and results are held by reference and the index holds bare pointers to the entries.
// All of them must outlive the checks, and entries added to the phase later are not found.
LVExportPruefung::LVExportPruefung(const AbfComPhase& phase, const LVPruefEingabe& eingabe,
                                   AbfComValidationResults& ergebnis)
    : phase_(phase), e_(eingabe), ergebnis_(ergebnis) {
    index_.reserve(phase.PositionsListe.Count());
    // The first entry of a number, as the list's lookup finds it.
    for (const auto& p : phase.PositionsListe)
        if (p) {
            const QString nr = p->PosNr.trimmed();
            if (!index_.contains(nr)) index_.insert(nr, p.get());
        }
}

const AbfComPosition* LVExportPruefung::eintrag(const QString& nr) const {
    return index_.value(nr.trimmed());
}

// Severity 0 is passed for forbidden gaps and numbers already taken, 1 for missing quantities,
// numbers that cannot be compared and entries taken from the bill.
void LVExportPruefung::melden(const QString& bezug, const QString& posNr, const QString& text,
                              qint32 schwere) {
    auto m = ergebnis_.Meldungen.Add();
    m->Bezug = bezug;
    m->Zusatz = QString();
    m->Stelle = posNr;
    m->Text = text;
    m->Schwere = schwere;
}

// A missing entry or description gives empty text, so the gap searches simply find nothing.
QString LVExportPruefung::langtext(const QString& nr) const {
    const AbfComPosition* pos = eintrag(nr);
    return pos && pos->TextDaten ? pos->TextDaten->Langtext : QString();
}

void LVExportPruefung::lbLaden(const QString& datei, const QString& schluessel) {
    if (nummern_.contains(schluessel)) return;
    // Entered before the file is opened, so a file that fails to open is not tried again for each
    // group. The same set holds the bare key and, with "|" and the number added, each number
    // taken.
    nummern_.insert(schluessel);
    QString plv = datei + QStringLiteral(".PLV");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(plv, 102, kanal, letzter, offen) || kanal < 1) return;
    ++geleseneLBs_;
    QByteArray puffer(kLVSatzLaenge, '\0');
    for (qint32 r = kLVErsterPositionsSatz; r <= letzter; ++r) {
        // A read error ends the loop but not the method: the numbers read so far stay and the
        // channel is still closed.
        if (!zk::storage::GetRecord(kanal, r, puffer).ok()) break;
        const auto s = GLTyp::LVPosSatz::fromBytes(puffer);
        const QString kenn = s.Kenn.trimmed();
        // Every position of a service description counts as taken.
        if (kenn.isEmpty() || kenn == QLatin1String("--"))
            nummern_.insert(schluessel + u'|' + s.PosNr.trimmed());
    }
    BIBModul01::DB_Close(kanal, offen);
}

// Settles how the additional positions of the current group are checked, with one of three
// results: a free group (no number check), a message to give for each position, or a loaded
// service description to compare with. lbSchluessel_ is not cleared, as satz reads it only when a
// file is set and no message is.
void LVExportPruefung::lbBestimmen(const QString& kenn) {
    using namespace LVExportPruefungDetail;
    lbMeldung_.clear();
    lbDatei_.clear();
    freieGruppe_ = false;
    const auto lb = e_.lbKenndaten ? e_.lbKenndaten(phase_, eintrag(gruppe_)) : nullptr;
    if (lb) {
        if (ABFComCls::IsFreieFormPosition(*lb))
            freieGruppe_ = true;
        else if (e_.lbDatei)
            lbDatei_ = e_.lbDatei(*lb).trimmed();
    }
    if (!freieGruppe_) {
        if (!lbDatei_.isEmpty()) {
            // The folder test stands first, so the disk is not touched for a path outside the
            // master-data folder.
            if (!ImStammOrdner(lbDatei_) || !QFileInfo(lbDatei_ + QStringLiteral(".PLV")).isFile()) {
                lbMeldung_ = QStringLiteral(
                    "Die Nummer der Zusatzposition {1} kann nicht überprüft werden, da auf die refernzierte "
                    "LB "
                    "{2} nicht zugegriffen werden kann!");
            } else {
                lbSchluessel_ = LBSchluessel(*lb);
                lbLaden(lbDatei_, lbSchluessel_);
            }
        } else if (kenn != QLatin1String("HG") && kenn != QLatin1String("OG")) {
            lbMeldung_ = QStringLiteral(
                "Die Nummer der Zusatzposition {1} kann nicht überprüft werden, da keine LB hinterlegt ist!");
        }
    }
    // Set whatever the result, so the lookup runs once for a group and not for each of its
    // positions.
    lbBestimmt_ = true;
}

// Records must come in file order, because the group number, its service description and the
// free-form flag carry over from one record to the next.
void LVExportPruefung::satz(qint32 satzNr, const QString& kennRoh, const QString& posNr, double menge) {
    const QString nr = posNr.trimmed();
    // A bill that starts with "LG" has no "OG" ahead of it, so its free-form flag comes from the
    // phase's header instead of a group entry.
    if (satzNr == kLVErsterPositionsSatz && kennRoh == QLatin1String("LG")) {
        lbBestimmen(kennRoh);
        freieForm_ = phase_.Header && phase_.Header->LBKenndaten &&
                     ABFComCls::IsFreieFormPosition(*phase_.Header->LBKenndaten);
    }
    const QString kenn = kennRoh.trimmed();
    if (kenn == QLatin1String("OG")) {
        gruppe_ = nr;
        // The lookup is only marked as due here; it runs at the first additional position, so a
        // group without any loads no service description.
        lbBestimmt_ = false;
        // A group without an entry has no key data: it is no free form.
        const AbfComPosition* gruppe = eintrag(nr);
        const auto lb = gruppe && e_.lbKenndaten ? e_.lbKenndaten(phase_, gruppe) : nullptr;
        freieForm_ = lb && ABFComCls::IsFreieFormPosition(*lb);
    } else if (kenn == QLatin1String("GP")) {
        const QString text = langtext(nr);
        if (text.contains(QLatin1String("<al>")) || text.contains(QLatin1String("<bl>")))
            melden(QString(), posNr,
                   AppHelper::FillPlaceholders(
                       QStringLiteral("Lücken sind in Grundtexten ('{1}') nicht erlaubt!"), {nr}),
                   0);
    } else if (kenn.isEmpty()) {
        if (!lbBestimmt_) lbBestimmen(kennRoh);
        if (!freieGruppe_) {
            if (lbMeldung_.isEmpty()) {
                // The service description stores its numbers without the group, so the group's
                // length is cut off first: group "01" and position "01345678" leave "345678" to
                // look up.
                const QString zusatz = gruppe_.isEmpty() ? nr : nr.mid(gruppe_.size());
                if (!lbDatei_.isEmpty() && nummern_.contains(lbSchluessel_ + u'|' + zusatz))
                    melden(lbDatei_, posNr,
                           AppHelper::FillPlaceholders(
                               QStringLiteral(
                                   "Die Nummer der Zusatzposition {1} wird in der referenzierten LB {2} "
                                   "bereits verwendet und ist somit nicht zulässig!"),
                               {nr, lbDatei_}),
                           0);
            } else {
                melden(lbDatei_, posNr, AppHelper::FillPlaceholders(lbMeldung_, {nr, lbDatei_}), 1);
            }
        }
        // Stands outside the number check, so positions of a free group are tested for their
        // quantity as well.
        if (e_.lvArt == 3 && menge == 0)
            melden(QStringLiteral("Menge"), posNr, QStringLiteral("Menge fehlt"), 1);
    }
    // Runs for records of every level, after the branches above, so an "OG" record is already
    // judged by its own free-form flag.
    if (e_.lvVersion == 2009 && freieForm_ && langtext(nr).contains(QLatin1String("<al>")))
        melden(QString(), posNr,
               AppHelper::FillPlaceholders(
                   QStringLiteral("Ausschreiberlücken sind in der freien Form nicht erlaubt: '{1}'"), {nr}),
               0);
}

// Needs no walk over the records, as the numbers come straight from the input.
void LVExportPruefung::uebernommeneMelden() {
    for (const QString& nr : e_.ausLVUebernommen)
        melden(QString(), nr, AppHelper::FillPlaceholders(Txt(95500), {nr}), 1);
}

}  // namespace zk::a2063

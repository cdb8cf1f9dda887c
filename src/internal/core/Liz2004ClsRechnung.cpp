// Invoices brought into the customer-module records, the four data checks
// over all customers, and the billing marks of invoiced and billed lines.
#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/Positionen.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizAdresseSchreiben.h"

namespace Liz2004ClsRechnungDetail {

// Sizes the position list in RechnungImport, which gets one entry more because positions count
// from 1.
constexpr int kMaxPositionen = 999;
constexpr qint16 kRechnungSchluessel = 101;

// The project's invoice file and its continuation file, closed on leaving.
struct Rechnungsdateien {
    qint16 kopf = 0, folge = 0;
    qint32 letzter = 0, hoechster = 0;
    bool kopfOffen = false, folgeOffen = false;
    // The second file isn't tried when the first fails. A file already open at that point is left
    // to the destructor, so a caller can simply return on false.
    bool oeffnen() {
        QString z5r = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
        QString z5f = zk::currentProject().gProjekt + QStringLiteral(".Z5F");
        return BIBModul01::DB_Open(z5r, 100, kopf, letzter, kopfOffen) && kopf > 0 &&
               BIBModul01::DB_Open(z5f, 201, folge, hoechster, folgeOffen) && folge > 0;
    }
    // Runs on every return from RechnungImport. Each open flag goes along with its channel,
    // because oeffnen may have stopped after the first file.
    ~Rechnungsdateien() {
        BIBModul01::DB_Close(folge, folgeOffen);
        BIBModul01::DB_Close(kopf, kopfOffen);
    }
};

int Frage(const QString& text, int stil) {
    return zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), stil});
}

// Adds one line to the log: match "ABC" and module "X1" with the text " Fehlende Menge." give
// "ABC", seven blanks, "|X1 Fehlende Menge." and a line break. The text is appended directly after
// the trimmed number.
void Befund(QString& log, const QString& match, const QString& modulNr, const char* text) {
    log += BIBModul01::PadRight(match, 10) + u'|' + zk::QPTrim(modulNr) + QString::fromUtf8(text) +
           QStringLiteral("\r\n");
}

// The fields of a module line the quantity and escalation checks read.
struct PruefFelder {
    QString modulNr;
    QString wartTyp;
    QString gleitung;
    double mg = 0;
    double wBetrag = 0;
    qint32 preisbasis = 0;
};

// These references are bound at compile time. If FindField yielded a null pointer for a name, the
// constant expression would be invalid and the build would stop, rather than a check reading a
// wrong offset.
constexpr const GLTyp::FieldInfo& kModulNr = *GLTyp::FindField(GLTyp::LizZeileSatz::kFields, "ModulNr");
constexpr const GLTyp::FieldInfo& kWartTyp = *GLTyp::FindField(GLTyp::LizZeileSatz::kFields, "WartTyp");
constexpr const GLTyp::FieldInfo& kMg = *GLTyp::FindField(GLTyp::LizZeileSatz::kFields, "Mg");
constexpr const GLTyp::FieldInfo& kGleitung = *GLTyp::FindField(GLTyp::LizZeileSatz::kFields, "Gleitung");
constexpr const GLTyp::FieldInfo& kPreisbasis = *GLTyp::FindField(GLTyp::LizZeileSatz::kFields, "Preisbasis");
constexpr const GLTyp::FieldInfo& kWBetrag = *GLTyp::FindField(GLTyp::LizZeileSatz::kFields, "WBetrag");

// The result is a view on the caller's bytes, without a copy. It must be decoded while the line
// buffer is alive and unchanged, and it has no terminating zero.
QByteArray Feld(const char* zeile, const GLTyp::FieldInfo& f) {
    return QByteArray::fromRawData(zeile + f.offset, f.width);
}

// The checks' fields of line `i` (from 1) of stored line bytes, decoded as
// the record decodes them.
PruefFelder PruefFelderRoh(const QByteArray& zeilen, int i) {
    const char* z = zeilen.constData() + qsizetype(i - 1) * GLTyp::LizZeileSatz::kSize;
    // The initialisers are matched by position, so their order must follow the member order of
    // PruefFelder. Swapping mg and wBetrag would compile and make the checks read the wrong
    // values.
    return {zk::FromAnsi(Feld(z, kModulNr)),  zk::FromAnsi(Feld(z, kWartTyp)),
            zk::FromAnsi(Feld(z, kGleitung)), zk::CVD(Feld(z, kMg)),
            zk::CVD(Feld(z, kWBetrag)),       zk::CVL(Feld(z, kPreisbasis))};
}

// Gives a loaded line the same shape as a stored one, so that one check function serves both ways
// of reading a customer. The order must follow PruefFelder here too.
PruefFelder PruefFelderAus(const GLTyp::LizZeileSatz& z) {
    return {z.ModulNr, z.WartTyp, z.Gleitung, z.Mg, z.WBetrag, z.Preisbasis};
}

// One customer's quantity check: 1 at the first (maintained, with
// `nurGewartet`) line without a quantity.
int MengenPruefen(QString& log, const QString& match, int anzahl, bool nurGewartet,
                  const std::function<PruefFelder(int)>& zeile) {
    for (int i = 1; i <= anzahl; ++i) {
        const PruefFelder z = zeile(i);
        if (zk::QPBlank(z.modulNr) || (nurGewartet && zk::QPBlank(z.wartTyp))) continue;
        // Written as a negation so that a value that is not a number is reported as well, along
        // with 0 and negative quantities.
        if (!(z.mg > 0)) {
            Befund(log, match, z.modulNr, " Fehlende Menge.");
            return 1;
        }
    }
    return 0;
}

// One customer's escalation check: the findings of the first maintained
// escalated line without an amount or a price basis.
int GleitungPruefen(QString& log, const QString& match, int anzahl,
                    const std::function<PruefFelder(int)>& zeile) {
    for (int i = 1; i <= anzahl; ++i) {
        const PruefFelder z = zeile(i);
        if (zk::QPBlank(z.modulNr) || zk::QPBlank(z.wartTyp) || zk::QPBlank(z.gleitung)) continue;
        int befunde = 0;
        // The sign doesn't matter, but the size does: 0.99 counts as no amount, while -5 passes.
        if (std::abs(z.wBetrag) < 1) {
            Befund(log, match, z.modulNr, "Bei Gleitung ist ein WBetrag zwingend erforderlich!");
            ++befunde;
        }
        if (z.preisbasis == 0) {
            Befund(log, match, z.modulNr, "Bei Gleitung ist eine Preisbasis zwingend erforderlich!");
            ++befunde;
        }
        // Both findings of a line are logged before the loop ends, so the result is 0, 1 or 2 per
        // customer. Later lines of this customer are not looked at.
        if (befunde > 0) return befunde;
    }
    return 0;
}

}  // namespace Liz2004ClsRechnungDetail

// Finds the invoice, changes to its customer if the user agrees, appends the invoice's data and
// software positions and writes the customer. The result is the match of the customer the call
// ends on, or an empty string when the invoice isn't found or can't be read. rechnungsNr is
// trimmed in place for the caller, and nichtAufgenommen_ holds the number of positions that could
// not be appended.
QString Liz2004Cls::RechnungImport(QString& rechnungsNr) {
    namespace D = Liz2004ClsRechnungDetail;
    rechnungsNr = zk::QPTrim(rechnungsNr);
    const QString nr = rechnungsNr;
    nichtAufgenommen_ = 0;
    D::Rechnungsdateien r;
    qint32 satzNr = 0;
    bool gefunden = false;
    QString key = nr;
    if (!r.oeffnen() ||
        !BIBModul01::DB_Seek(key, r.letzter, D::kRechnungSchluessel, r.kopf, satzNr, gefunden) || !gefunden) {
        zk::Interaction::current().messageBox(
            {QStringLiteral("Rechnung ´") + zk::QPRTrim(nr) + QStringLiteral("´ nicht gefunden !"),
             QStringLiteral("Achtung"), zk::MsgStyle::vbCritical});
        return {};
    }
    QByteArray bytes;
    if (!zk::storage::GetRecord(r.kopf, satzNr, bytes).ok()) return {};
    const GLTyp::RechnungKopf rechnung = GLTyp::RechnungKopf::fromBytes(bytes);

    bool gesperrtHier = false;  // the lock this import took on a customer it switched to
    // When the open customer is already the invoice's, this whole block is passed over: no
    // question, no lock taken and none freed at the end.
    if (rechnung.KdNr != kopf_.Match) {
        const QString frage = QStringLiteral("Der Adressmatch der ausgewählten Rechnung (Nr. ") + nr +
                              QStringLiteral(
                                  ") unterscheidet\nsich von der derzeit offenen Lizenztabelle.\n"
                                  "\nSoll auf den Satz ") +
                              zk::QPTrim(rechnung.KdNr) +
                              QStringLiteral(" gewechselt und fortgesetzt werden?");
        if (D::Frage(frage, zk::MsgStyle::vbOKCancel) != zk::MsgAnswer::vbOK) return kopf_.Match;
        // The open customer goes to the file first, because GetLizenz below replaces the data held
        // in memory.
        if (geladen_) {
            qint32 bisher = curSaNr_;
            (void)PutLizenz(bisher);
        }
        // Kept so that the import can go back to this customer when the lock on the new one is
        // refused.
        const QString bisherMatch = kopf_.Match;
        const qint32 bisherSatz = curSaNr_;
        qint32 neu = LizSatzNrvonMatch(rechnung.KdNr);
        // A number below kErsterSatz means no record was found for the match, and a new one is
        // created then. SatzAnlegen puts its number into neu, which GetLizenz needs next.
        if (neu < kErsterSatz && !SatzAnlegen(rechnung.KdNr, neu)) return bisherMatch;
        if (!GetLizenz(neu)) return kopf_.Match;
        // The customer switched to is written under its lock, never over
        // another user's edit.
        const QString halter = TableLock();
        const QString eigener = zk::QPTrim(zk::programIdentity().glUsr);
        // An empty holder means free, and the user's own code means the lock was held before. With
        // any other code the lock is not even tried. The attempt can still fail after a free
        // reading, so its result counts too.
        if ((!halter.isEmpty() && halter != eigener) || !TableLock(eigener)) {
            // The holder is read again for the message, since it may have changed after the first
            // reading.
            D::Frage(zk::intern::GesperrtText(TableLock()), zk::MsgStyle::vbOKOnly);
            qint32 zurueck = bisherSatz;
            // Goes back to the earlier customer, provided there was one with a valid record
            // number.
            if (bisherSatz >= kErsterSatz) (void)GetLizenz(zurueck);
            return bisherMatch;
        }
        // Set only when the field was free before. A lock the user already held belongs to another
        // place in the program and must outlive the import.
        gesperrtHier = halter.isEmpty();
        // Read before the lock: the lines are added to the customer as it stands under it.
        const QString gesperrterMatch = kopf_.Match;
        if (!NachSperreLesen()) {
            // TableLock takes no customer as argument, so the lock is freed only while the locked
            // customer is still the loaded one. Otherwise the call could clear the mark of a
            // different customer.
            if (gesperrtHier && kopf_.Match == gesperrterMatch) (void)TableLock(QString());
            return kopf_.Match;
        }
    }
    // Every return below this point has to pass through here first, or a lock taken by the import
    // would stay on the customer.
    const auto freigeben = [&] {
        if (gesperrtHier) (void)TableLock(QString());
    };
    // The number is padded to 10 characters for the comparison. "No" is the preselected answer, so
    // pressing Enter doesn't append the positions a second time.
    if (ContainsReNr(BIBModul01::PadRight(nr, 10))) {
        const QString frage =
            QStringLiteral("Diese Rechnung wurde schon einmal eingefügt.\n\nSoll die Rechnung \"") + nr +
            QStringLiteral("\" noch einmal Importiert werden?");
        if (D::Frage(frage, zk::MsgStyle::vbYesNo | zk::MsgStyle::vbDefaultButton2) != zk::MsgAnswer::vbYes) {
            freigeben();
            return kopf_.Match;
        }
    }
    // Indexes 1 to 999 are used, and entry 0 stays unused.
    QList<GLTyp::PosSatz> positionen(D::kMaxPositionen + 1);
    // The first block of the position chain stands at index 1, behind a leading 0.
    QList<qint32> bloecke{0, rechnung.PtrPos};
    qint16 anzahl = 0;
    // An invoice without a position pointer leaves anzahl at 0. The loop below is then skipped,
    // yet the customer is still written.
    if (rechnung.PtrPos > 0)
        (void)modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Lesen, QStringLiteral("R"),
                                                  rechnung.Nr, r.folge, r.hoechster, positionen, bloecke,
                                                  anzahl);
    for (int i = 1; i <= anzahl; ++i) {
        const GLTyp::PosSatz& p = positionen.at(i);
        // Positions that are neither data nor software are passed over and do not count as not
        // taken up.
        if (!CheckIsDaten(p.ArtNr) && !CheckIsSoftware(p.ArtNr)) continue;
        // The article number is cut to 14 characters, the width artikel() searches with. A refused
        // line is counted and the loop goes on, so the remaining positions still get in.
        if (!ZeileAnhaengen(p.ArtNr.left(14), p.Mg, rechnung.Dat, nr)) ++nichtAufgenommen_;
    }
    qint32 satz = curSaNr_;
    const bool geschrieben = PutLizenz(satz);
    // The lock is freed after the write and before any message box, so that other users don't wait
    // for this user to close the message.
    freigeben();
    // After a failed write this message replaces the one about positions not taken up, since none
    // of them reached the file.
    if (!geschrieben) {
        zk::Interaction::current().messageBox(
            {zk::AppHelper::FillPlaceholders(zk::Txt(97001), {nr, zk::QPTrim(kopf_.Match)}),
             QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        return kopf_.Match;
    }
    if (nichtAufgenommen_ > 0)
        zk::Interaction::current().messageBox(
            {zk::AppHelper::FillPlaceholders(zk::Txt(97000), {nichtAufgenommen_}), QStringLiteral("Achtung"),
             zk::MsgStyle::vbExclamation});
    return kopf_.Match;
}

double Liz2004Cls::sumAllerGleicherPos(int ind, qint32 wvb2, bool /*weintr: the caller's, not consulted*/) {
    GLTyp::LizZeileSatz* start = zeilePtr(ind);
    if (!start) return 0;
    // Module and date are copied before the loop because its first pass may overwrite the start
    // line's WVerBis. Comparing with the line itself would then miss the later lines.
    const QString m = start->ModulNr;
    const qint32 a = start->WVerBis;
    if (start->WBetrag > 0.001 || !zk::QPBlank(start->PakZuo) || !zk::QPBlank(start->Gleitung) ||
        !zk::QPBlank(start->LizTyp)) {
        start->WVerBis = wvb2;
        return start->Mg;
    }
    // Only plain lines join the sum: no own amount, package, escalation or
    // module kind (a dormant, deleted, demo or school line is not billed).
    double summe = 0;
    for (int i = ind; i <= kMaxFolgeZ; ++i) {
        const GLTyp::LizZeileSatz& z = zeilen_.at(i);
        // The start line passes through the same test. With a blank WartTyp it adds nothing and
        // keeps its date.
        if (z.ModulNr != m || z.WVerBis != a || zk::QPBlank(z.WartTyp)) continue;
        if (z.WBetrag > 0.001 || !zk::QPBlank(z.PakZuo) || !zk::QPBlank(z.Gleitung) || !zk::QPBlank(z.LizTyp))
            continue;
        summe += z.Mg;
        // The new date also keeps a line from being counted twice: a later call starting at
        // another line of the old date no longer matches this one, as long as wvb2 differs from
        // that date.
        zeilePtr(i)->WVerBis = wvb2;  // the line is changed in memory
    }
    return summe;
}

// Loads one customer after the other into this object's members and calls je, which reads them
// there. Whatever customer was loaded before is replaced, so unsaved changes have to be written
// before the call. Customers that fail to load are left out without ending the walk.
void Liz2004Cls::kundenDurchlaufen(const QString& text, bool nurMitAdresse, const std::function<void()>& je) {
    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, kErsterSatz, livInd_, text);
    for (qint32 satz = kErsterSatz; satz <= livInd_; ++satz) {
        // GetLizenz gets a copy, so the loop counter can't be changed through the argument.
        qint32 n = satz;
        fortschritt.StatusBar_Handler(zk::StatusAction::Step, satz, 0, text);
        // a damaged chain was shown by the storage layer
        if (!GetLizenz(n) || (nurMitAdresse && !adresseGeladen())) continue;
        je();
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
}

// The faster walk: a customer whose lines can be taken directly from the stored bytes goes to roh,
// without touching the loaded customer. Any other goes through GetLizenz and then to geladen. Each
// customer reaches at most one of the two callbacks, so sums built in both don't count anyone
// twice.
void Liz2004Cls::kundenRohDurchlaufen(
    const QString& text, const std::function<void(const GLTyp::LizKopfSatz&, const QByteArray&, int)>& roh,
    const std::function<void()>& geladen) {
    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, kErsterSatz, livInd_, text);
    bool letzterGeladen = false;
    QByteArray satzBytes;
    for (qint32 satz = kErsterSatz; satz <= livInd_; ++satz) {
        fortschritt.StatusBar_Handler(zk::StatusAction::Step, satz, 0, text);
        if (zk::storage::GetRecord(livKanal_, satz, satzBytes).ok()) {
            const GLTyp::LizKopfSatz kopf = GLTyp::LizKopfSatz::fromBytes(satzBytes);
            BIBModul01::RoheKette kette;
            // With zLiz at 0 or below there is no chain to read, and roh gets the fresh kette.
            // Above 1 the chain must be read successfully. The value 1 and a failed chain fall
            // through to GetLizenz.
            if (kopf.zLiz <= 0 || (kopf.zLiz > 1 && ketteRoh(kopf, kette))) {
                roh(kopf, kette.zeilen, kette.anzahl);
                letzterGeladen = false;
                continue;
            }
        }
        qint32 n = satz;
        // Set before the result is known: a failed attempt on the last customer isn't repeated
        // after the loop.
        letzterGeladen = true;
        if (GetLizenz(n)) geladen();
    }
    // Loads the last customer if it was read raw. The object then ends on the same record as after
    // kundenDurchlaufen, whichever way the customers were read.
    if (!letzterGeladen && livInd_ >= kErsterSatz) {
        qint32 n = livInd_;
        GetLizenz(n);
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
}

// pruefen finds the customer in the members and returns its number of findings, which are added up
// over all customers.
qint32 Liz2004Cls::datenCheck(QString& log, const std::function<int(QString& log)>& pruefen) {
    qint32 anzahl = 0;
    kundenDurchlaufen(QStringLiteral("Daten Check"), false, [&] { anzahl += pruefen(log); });
    return anzahl;
}

// Each check examines every used line, past blank ones, up to the first
// line with a finding. None of them writes a customer.
qint32 Liz2004Cls::DatenCheck_WVerBis(QString& log) {
    namespace D = Liz2004ClsRechnungDetail;
    // With a current number of 10000 the limit is 9634: a line at 9633 is reported, one at 9634 is
    // not.
    const qint32 grenze = zk::Date2Num() - 366;
    return datenCheck(log, [&](QString& l) {
        for (int i = 1; i <= kMaxFolgeZ; ++i) {
            const GLTyp::LizZeileSatz& z = zeilen_.at(i);
            if (zk::QPBlank(z.ModulNr)) continue;
            // A line billed exactly up to its WBis is left out, as nothing is left to bill; a WBis
            // of 0 gives no such end. Lines inside a package are left out too, unless their own
            // number starts with "PA".
            if (!zk::QPBlank(z.WartTyp) && z.WVerBis < grenze && (z.WBis == 0 || z.WBis != z.WVerBis) &&
                (zk::QPBlank(z.PakZuo) || zk::QPTrim(z.ModulNr).startsWith(QLatin1String("PA")))) {
                D::Befund(l, kopf_.Match, z.ModulNr, " wurde lange nicht verrechnet.");
                return 1;
            }
        }
        return 0;
    });
}

qint32 Liz2004Cls::DatenCheck_Gleitung(QString& log) {
    // The log is captured by reference and filled during the walk. pruefDurchlauf decides how the
    // lines are read, and the check sees just the decoded fields.
    return pruefDurchlauf([&](const QString& match, int anzahl, const auto& zeile) {
        return Liz2004ClsRechnungDetail::GleitungPruefen(log, match, anzahl, zeile);
    });
}

qint32 Liz2004Cls::DatenCheck_FiLiz(QString& log) {
    namespace D = Liz2004ClsRechnungDetail;
    return datenCheck(log, [&](QString& l) {
        for (int i = 1; i <= kMaxFolgeZ; ++i) {
            const GLTyp::LizZeileSatz& z = zeilen_.at(i);
            if (zk::QPBlank(z.ModulNr) || !IsSoftware(i)) continue;
            const bool typF = zk::QPTrim(z.LizTyp) == QLatin1String("F");
            // Reports a mismatch in both directions: an "F" on a module that isn't a company
            // licence, and a company licence without the "F".
            if (typF != IsFirmenLizenz(i)) {
                D::Befund(l, kopf_.Match, z.ModulNr, " Lizenztyp passt nicht zu Modul.");
                return 1;
            }
        }
        return 0;
    });
}

// With nurGewartet false, lines with a blank WartTyp must have a quantity too.
qint32 Liz2004Cls::DatenCheck_Mg(QString& log, bool nurGewartet) {
    return pruefDurchlauf([&](const QString& match, int anzahl, const auto& zeile) {
        return Liz2004ClsRechnungDetail::MengenPruefen(log, match, anzahl, nurGewartet, zeile);
    });
}

// The two logs are kept apart and joined at the end, so the findings stand
// as after DatenCheck_Mg(log, true) followed by DatenCheck_Gleitung(log).
qint32 Liz2004Cls::DatenCheck_Wartung(QString& log) {
    namespace D = Liz2004ClsRechnungDetail;
    QString gleitung;
    const qint32 anzahl = pruefDurchlauf([&](const QString& match, int n, const auto& zeile) {
        // C++ doesn't fix which side of the sum runs first. That does no harm here, because each
        // check writes to its own log.
        return D::MengenPruefen(log, match, n, true, zeile) + D::GleitungPruefen(gleitung, match, n, zeile);
    });
    log += gleitung;
    return anzahl;
}

// Reads only the fields the checks need, straight from the stored lines.
qint32 Liz2004Cls::pruefDurchlauf(const PruefKunde& pruefen) {
    namespace D = Liz2004ClsRechnungDetail;
    qint32 anzahl = 0;
    kundenRohDurchlaufen(
        QStringLiteral("Daten Check"),
        [&](const GLTyp::LizKopfSatz& kopf, const QByteArray& zeilen, int n) {
            anzahl += pruefen(kopf.Match, n, [&](int i) { return D::PruefFelderRoh(zeilen, i); });
        },
        [&] {
            // A loaded customer is offered with all kMaxFolgeZ lines, used or not. The checks
            // therefore have to skip blank module numbers themselves.
            anzahl +=
                pruefen(kopf_.Match, kMaxFolgeZ, [&](int i) { return D::PruefFelderAus(zeilen_.at(i)); });
        });
    return anzahl;
}

// A maintained line of the module that is a package line or in no package is
// marked when the quantity covers the line's quantity and its billed-up-to
// date lies before `datum`; blank lines are passed over, and the walk ends
// when no quantity is left.
bool Liz2004Cls::SetVerrechnet(const QString& artNr, double& menge, qint32 datum) {
    const QString modul = zk::QPTrim(artNr);
    for (int i = 1; i <= kMaxFolgeZ; ++i) {
        const GLTyp::LizZeileSatz& z = zeilen_.at(i);
        if (zk::QPBlank(z.ModulNr)) continue;
        const QString nr = zk::QPTrim(z.ModulNr);
        const bool paket = z.ModulNr.left(3) == QLatin1String("PA-") || zk::QPBlank(z.PakZuo);
        if (zk::QPBlank(z.WartTyp) || nr != modul || !paket) continue;
        // A line is taken whole or not at all. One already billed up to datum or later uses up
        // nothing, so a second run with the same date doesn't mark it again.
        if (menge >= z.Mg && z.WVerBis < datum) {
            menge -= z.Mg;
            zeilePtr(i)->WVerBis = datum;  // the line is changed in memory
        }
        if (menge == 0) break;
    }
    return false;
}

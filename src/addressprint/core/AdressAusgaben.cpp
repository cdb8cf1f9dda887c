/*
 * Turns the marked rows of the result grid into a recipients' control file, print flags in the
 * address file, or a text list of match codes. The functions tie a row to its address by match
 * code and leave the row's record number aside. The recipient list loads one address after another
 * into the store and collects the lines in memory before writing. The flag run goes the other way,
 * over the records of the address file, and looks each one up among the marked codes. Failures
 * come back as a text or a count, and the caller has to report them.
 */
#include "addressprint/core/AdressAusgaben.h"

#include <QSet>
#include <QtEndian>

#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/SteuerDatei.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordCheck.h"
#include "grid/core/TabText.h"

namespace zk::adressdruck {

namespace {

// The headers of the control file's columns, in column order.
const char* const kKopf[SteuerDatei::kSpalten] = {
    "Matchcode", "Ku.Nr.",      "UID-Nr",       "Anrede",        "Name1",          "Name2",
    "Name3",     "PLZ",         "Ort",          "Straße",        "Postfach",       "Telefon 1",
    "Telefon 2", "Fax",         "Ansp. Anrede", "Ansp. Vorname", "Ansp. Nachname", "Ansp. Geschlecht",
    "Projekt",   "Projekt Nr.", "Gewerk",       "Projektbez. 1", "Projektbez. 2",  "Firma",
    "",          "User",        "EMail",        "Land"};

// Looked up at compile time: if a name were not in the field table, the null pointer would be
// dereferenced in a constant expression and the build would stop.
constexpr const GLTyp::FieldInfo& kPrFl = *GLTyp::FindField(GLTyp::ADRSatz::kFields, "PrFl");
constexpr const GLTyp::FieldInfo& kAenderung = *GLTyp::FindField(GLTyp::ADRSatz::kFields, "LetzteAenderung");
// The two helpers below move exactly two bytes, so a field of another width must not get through.
static_assert(kPrFl.width == 2 && kAenderung.width == 2);

// Read and write a 16-bit number stored low byte first, whatever the byte order of the machine.
// The record must hold at least pos + 2 bytes.
qint16 I16(const QByteArray& satz, int pos) { return qFromLittleEndian<qint16>(satz.constData() + pos); }
void I16(QByteArray& satz, int pos, qint16 wert) { qToLittleEndian<qint16>(wert, satz.data() + pos); }

// The common form of a match code for comparing: " ab1 " becomes "AB1" filled with blanks to 10.
// Marked rows and file records must both pass through it, or equal codes would not meet in the
// set.
QString Schluessel(const QString& match) { return BIBModul01::PadRight(match.trimmed().toUpper(), 10); }

}  // namespace

QString EmpfaengerListeSpeichern(ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen, const QString& pfad,
                                 int* anzahl) {
    // Set before any exit, so the caller reads 0 after an empty path or a failed write.
    if (anzahl) *anzahl = 0;
    if (pfad.trimmed().isEmpty()) return {};
    SteuerDatei d = SteuerDatei::Standard(SteuerDatei::kSpalten);
    for (int c = 0; c < SteuerDatei::kSpalten; ++c) d.kopf[c] = QString::fromUtf8(kKopf[c]);
    Progress& progress = Progress::current();
    progress.StatusBar_Handler(StatusAction::StartProgress, 1, static_cast<int>(zeilen.size()), Txt(31295));
    for (int r = 1; r <= zeilen.size(); ++r) {
        if (r % 10 == 0) progress.StatusBar_Handler(StatusAction::Step, r, 0, QString());
        const AuswahlZeile& z = zeilen.at(r - 1);
        if (!z.markiert) continue;
        QString match = z.match;
        qint32 satzNr = adr.SucheADR(match);
        // A record number of 1 or below counts as not found; the row gives no line and is not
        // counted.
        if (satzNr <= 1) continue;
        adr.GetADR(satzNr);
        // All 28 cells start empty, so columns not set below stay blank in the file.
        QStringList zeile(SteuerDatei::kSpalten);
        // Column numbers count from 1 and the list from 0: column 1 goes to index 0.
        const auto setzen = [&](int spalte, const QString& wert) { zeile[spalte - 1] = QPRTrim(wert); };
        namespace S = SteuerSpalte;
        setzen(S::Match, adr.Nr());
        setzen(S::KdNr, adr.KdNr());
        setzen(S::UIDNr, adr.UIDNr());
        setzen(S::Anr, adr.Anr());
        setzen(S::Nam1, adr.Nam1());
        setzen(S::Nam2, adr.Nam2());
        setzen(S::Nam3, adr.Nam3());
        setzen(S::PLZ, adr.PLZ());
        setzen(S::Ort, adr.Ort());
        setzen(S::Str, adr.Str());
        setzen(S::Pf, adr.pf());
        setzen(S::Tel1, adr.Tel1());
        setzen(S::Tel2, adr.Tel2());
        setzen(S::Fax, adr.Fax());
        // Number 0 means the row names no contact person. A number above the present count, say 3
        // when the address now has 2, leaves columns 15 to 18 empty but keeps the recipient.
        if (z.anspNr > 0) {
            qint16 anz = 0;
            adr.GetAnspPers(anz);
            if (z.anspNr <= anz) {
                setzen(S::ApAnr, adr.apAnr(z.anspNr));
                setzen(S::ApNam1, adr.apNam1(z.anspNr));
                setzen(S::ApNam2, adr.apNam2(z.anspNr));
                setzen(S::ApSex, adr.apSex(z.anspNr));
            }
        }
        setzen(S::Projekt, currentProject().gProjekt);
        setzen(S::Firma, programIdentity().gFirma);
        setzen(S::Benutzer, programIdentity().glUsr);
        setzen(S::Email, adr.Email());
        setzen(S::Land, adr.LndKen());
        d.zeilen << zeile;
    }
    progress.StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString());
    const QString fehler = d.Schreiben(pfad);
    if (fehler.isEmpty() && anzahl) *anzahl = static_cast<int>(d.zeilen.size());
    return fehler;
}

DruckFlagErgebnis DruckFlagSetzen(ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen) {
    DruckFlagErgebnis e;
    if (adr.FileReadOnly()) {
        e.schreibgeschuetzt = true;
        return e;
    }
    // Several rows of one address fall together here, so an address counts as marked as soon as
    // one of its rows is.
    QSet<QByteArray> markiert;
    for (const AuswahlZeile& z : zeilen)
        if (z.markiert) markiert.insert(ToAnsi(Schluessel(z.match)));
    adr.GetIndexADR();
    // The upper end is fixed for the whole run.
    const qint32 ind = adr.Ind();
    Progress& progress = Progress::current();
    progress.StatusBar_Handler(StatusAction::StartProgress, ADRV3Cls::FirstSatz(), ind, Txt(31305));
    const int heute = Date2Num();
    // The walk covers the file and not the rows, because addresses that are in no row must lose
    // their flag too.
    for (qint32 r = ADRV3Cls::FirstSatz(); r <= ind; ++r) {
        if (r % 10 == 0) progress.StatusBar_Handler(StatusAction::Step, r, 0, QString());
        GLTyp::ADRSatz satz;
        if (!adr.ReadRecord(r, satz)) {
            ++e.fehler;
            continue;
        }
        const QString match = Schluessel(satz.Nr);
        const QByteArray key = ToAnsi(match);
        // Set is stored as -1, cleared as 0.
        const qint16 soll = markiert.contains(key) ? -1 : 0;
        // Records already in the wanted state are passed over without a write, so repeating the
        // run with the same marks leaves them alone.
        if (satz.PrFl == soll) continue;
        qint32 satzNr = r;
        // Works on the record's raw bytes. The flag is tested again because the record may have
        // changed since ReadRecord; false means there is nothing to change.
        const auto aendern = [&](QByteArray& bytes) {
            if (I16(bytes, kPrFl.offset) == soll) return false;
            I16(bytes, kPrFl.offset, soll);
            // A day number that does not fit 16 bits is not stored: the old day stays while the
            // flag is still changed.
            if (BIBModul01::TagesnummerPasstIn16Bit(heute))
                I16(bytes, kAenderung.offset, static_cast<qint16>(heute));
            return true;
        };
        // Finds the record's number anew from its match code, for when r no longer holds that
        // code.
        const auto suchen = [&]() -> qint32 {
            QString m = match;
            return adr.AdrSatzNrvonMatch(m);
        };
        switch (storage::ChangeCheckedRecord(adr.AdrKanal(), satzNr, {key, 0, 10}, aendern, suchen)) {
            case storage::CheckedChange::Written: ++e.geaendert; break;
            case storage::CheckedChange::Failed: ++e.fehler; break;
            default: break;
        }
    }
    progress.StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString());
    return e;
}

// Works from the rows alone, without asking the address file: an address with three marked rows
// gives three lines.
QString AdressexportSchreiben(const QList<AuswahlZeile>& zeilen, const QString& pfad) {
    QList<QStringList> out;
    for (const AuswahlZeile& z : zeilen)
        if (z.markiert) out << QStringList{z.match};
    const grid::TabTextErgebnis e = grid::TabTextSchreiben(pfad, out);
    return e.ok ? QString() : e.fehler;
}

}  // namespace zk::adressdruck

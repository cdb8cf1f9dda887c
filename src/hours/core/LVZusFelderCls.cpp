/*
 * Keeps the additional fields of a position in memory and moves them to and from one fixed-layout
 * record, stored as a chain of text lines. ReadLVZuatzFelder cuts the record into the members by
 * position. WriteLVZuatzFelder reads the stored record again, sets the fields over it and writes
 * the whole, so bytes between the fields survive. Both go through SatzLesen, and the caller holds
 * the first block of the chain, which a write can change. The remaining methods need no storage:
 * they pick order numbers out of a line by their label, or join and split the extended number.
 */
#include "hours/core/LVZusFelderCls.h"

#include <QStringList>
#include <QtEndian>

#include "base/core/AnsiCodec.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Registry.h"
#include "base/storage/Chains.h"

namespace LVZusFelderClsDetail {

const QString kModul = QStringLiteral("LVZusFelderCls");
const QString kArt = QStringLiteral("F");
constexpr int kBlockListe = 100;  // lines the block list has room for

// Positions from 1 and widths of the fields.
struct Text {
    int pos, breite;
};
// Positions and widths describe the stored layout, so changing one makes existing records read
// wrongly. Gaps such as 153 to 160 belong to no field here. The last field ends at 260 + 23 - 1 =
// 282.
constexpr Text kAuftragsNummer{1, 30}, kBestellNummer{31, 30}, kSdAuftrag{61, 30}, kSdAuftragPos{91, 30},
    kSapBestellnr{121, 30}, kZizoGliederung{151, 2}, kZizoPNr{161, 14}, kZizoVariante{181, 1},
    kCoAuftrag{195, 30}, kVidivuPsp{241, 15}, kVidivuStatus{256, 2}, kVidivuRisk{258, 2},
    kLBErweiterung{260, 23};
constexpr int kZizoExcelZeile = 191, kKommentarPtr = 225, kLangtextPtr = 229, kAenderungenPtr = 233,
              kLangtextZwSprPtr = 237;

// A text field; the part of it the record holds, without trailing blanks.
QString TextLesen(const QByteArray& satz, Text f) {
    if (f.pos > satz.size()) return QString();
    QString t = zk::FromAnsi(satz.mid(f.pos - 1, f.breite));
    while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
    return t;
}
// Writes the full width: a short value is filled with blanks, so nothing of a longer former value
// remains, and a long one is cut. Like LongSetzen it expects a record that already has its full
// length.
void TextSetzen(QByteArray& satz, Text f, const QString& wert) {
    const QByteArray b = zk::ToAnsi(wert.leftJustified(f.breite, QLatin1Char(' '), true));
    satz.replace(f.pos - 1, f.breite, b);
}
// A Long; 0 when its four bytes are not all there.
qint32 LongLesen(const QByteArray& satz, int pos) {
    // The last byte stands at pos + 3: the Long at 237 needs 240 bytes, and with 239 it reads as
    // 0.
    if (pos + 3 > satz.size()) return 0;
    return qFromLittleEndian<qint32>(satz.constData() + pos - 1);
}
void LongSetzen(QByteArray& satz, int pos, qint32 wert) {
    qToLittleEndian<qint32>(wert, satz.data() + pos - 1);
}
qint32 ZeigerLesen(const QByteArray& satz, int pos) {
    const qint32 v = LongLesen(satz, pos);
    return v < 0 ? 0 : v;
}

bool Schalter(const QString& name) {
    const QVariant v = BIBModul01::Reg_GetValue(BIBModul01::HKEY_LOCAL_MACHINE,
                                                zk::programIdentity().gProgramKey, name, QVariant());
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return false;
    bool zahl = false;
    const double d = t.toDouble(&zahl);
    return zahl && d != 0.0;  // a value that is no number leaves the switch off
}

// The characters after the label and one separator.
QString NachMarke(const QString& zeile, const QString& marke, int anzahl) {
    // Takes the first occurrence and skips one character after the label without looking at it.
    // "CO-Auftrag: 123456789012" with 12 characters gives "123456789012"; a shorter line gives
    // what is left, a missing label an empty text.
    const qsizetype p = zeile.indexOf(marke, 0, Qt::CaseSensitive);
    if (p < 0) return QString();
    return zeile.mid(p + marke.size() + 1, anzahl);
}

}  // namespace LVZusFelderClsDetail

LVZusFelderCls::LVZusFelderCls()
    : zizuReg_(LVZusFelderClsDetail::Schalter(QStringLiteral("VUVFeatures"))),
      vidivuReg_(LVZusFelderClsDetail::Schalter(QStringLiteral("VIDIVUFeatures"))) {}

// The form is not blank throughout: the Long at 191 and the four chain starts at 225 to 240 are 0
// bytes, since blanks there would read as large numbers.
QByteArray LVZusFelderCls::LeererSatz() {
    QByteArray satz(kSatzLaenge, ' ');
    satz.replace(190, 4, QByteArray(4, '\0'));
    satz.replace(224, 16, QByteArray(16, '\0'));
    return satz;
}

bool LVZusFelderCls::SatzLesen(qint32 Ptr, const QString& Relink, qint16 kanal, qint32& hoechster,
                               QList<qint32>& bloecke, QByteArray& satz) {
    namespace D = LVZusFelderClsDetail;
    bloecke = QList<qint32>(D::kBlockListe + 2, 0);
    satz.clear();
    // A first block below 2 means there is no record yet. The empty satz counts as success, and
    // the zeros in bloecke let a later write begin a new chain.
    if (Ptr < 2) return true;
    bloecke[1] = Ptr;
    QStringList zeilen(D::kBlockListe + 1);
    qint16 anzahl = 0;
    // The lines as stored: a trimmed text would lose the 0 bytes of a
    // chain start at the end of the record.
    const bool ok = BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), kZeilenBreite,
                                              D::kArt, Relink, kanal, hoechster, zeilen, bloecke, anzahl);
    QString text;
    // Each line is filled to its width again, because the field positions count across the lines;
    // one short line would shift everything after it.
    for (int i = 1; i <= anzahl && i < zeilen.size(); ++i)
        text += zeilen.at(i).leftJustified(kZeilenBreite, QChar(0), true);
    satz = zk::ToAnsi(text).left(kSatzLaenge);
    if (!ok) BIBModul01::Trace1(D::kModul, QStringLiteral("record not read: {1}"), Relink, 2);
    return ok;
}

void LVZusFelderCls::ReadLVZuatzFelder(qint32 Ptr, const QString& Relink, qint16 PLTKan, qint32& PLTInd) {
    namespace D = LVZusFelderClsDetail;
    QList<qint32> bloecke;
    QByteArray s;
    // A damaged chain has been reported by the chain layer; the fields come
    // from the lines it could read.
    (void)SatzLesen(Ptr, Relink, PLTKan, PLTInd, bloecke, s);
    // Without a record, or past the end of a short one, the fields become empty or 0, so values of
    // a position read earlier do not stay.
    auftragsNummer_ = D::TextLesen(s, D::kAuftragsNummer);
    bestellNummer_ = D::TextLesen(s, D::kBestellNummer);
    sdAuftrag_ = D::TextLesen(s, D::kSdAuftrag);
    sdAuftragPos_ = D::TextLesen(s, D::kSdAuftragPos);
    sapBestellnr_ = D::TextLesen(s, D::kSapBestellnr);
    zizoGliederung_ = D::TextLesen(s, D::kZizoGliederung);
    zizoPNr_ = D::TextLesen(s, D::kZizoPNr);
    zizoVariante_ = D::TextLesen(s, D::kZizoVariante);
    // Four blanks in this place would read as 538976288; they stand for no number and give 0.
    zizoExcelZeile_ =
        s.mid(D::kZizoExcelZeile - 1, 4) == QByteArray(4, ' ') ? 0 : D::LongLesen(s, D::kZizoExcelZeile);
    coAuftrag_ = D::TextLesen(s, D::kCoAuftrag);
    kommentarPtr_ = D::ZeigerLesen(s, D::kKommentarPtr);
    langtextPtr_ = D::ZeigerLesen(s, D::kLangtextPtr);
    aenderungenPtr_ = D::ZeigerLesen(s, D::kAenderungenPtr);
    langtextZwSprPtr_ = D::ZeigerLesen(s, D::kLangtextZwSprPtr);
    vidivuPsp_ = D::TextLesen(s, D::kVidivuPsp);
    vidivuStatus_ = D::TextLesen(s, D::kVidivuStatus);
    vidivuRisk_ = D::TextLesen(s, D::kVidivuRisk);
    lbErweiterung_ = D::TextLesen(s, D::kLBErweiterung);
}

bool LVZusFelderCls::WriteLVZuatzFelder(const QString& Relink, qint32& Ptr, qint16 PLTKan, qint32& PLTInd) {
    namespace D = LVZusFelderClsDetail;
    QList<qint32> bloecke;
    QByteArray s;
    // A failed read ends the write before anything is stored, since writing the fields over a
    // partly read record could lose the rest of it. Ptr stays as it was.
    if (!SatzLesen(Ptr, Relink, PLTKan, PLTInd, bloecke, s)) return false;
    // A record shorter than its length is completed from the blank form.
    if (s.size() < kSatzLaenge) s += LeererSatz().mid(s.size());
    D::TextSetzen(s, D::kAuftragsNummer, auftragsNummer_);
    D::TextSetzen(s, D::kBestellNummer, bestellNummer_);
    D::TextSetzen(s, D::kSdAuftrag, sdAuftrag_);
    D::TextSetzen(s, D::kSdAuftragPos, sdAuftragPos_);
    D::TextSetzen(s, D::kSapBestellnr, sapBestellnr_);
    D::TextSetzen(s, D::kZizoGliederung, zizoGliederung_);
    D::TextSetzen(s, D::kZizoPNr, zizoPNr_);
    D::TextSetzen(s, D::kZizoVariante, zizoVariante_);
    D::LongSetzen(s, D::kZizoExcelZeile, zizoExcelZeile_);
    D::TextSetzen(s, D::kCoAuftrag, coAuftrag_);
    D::LongSetzen(s, D::kKommentarPtr, kommentarPtr_);
    D::LongSetzen(s, D::kLangtextPtr, langtextPtr_);
    D::LongSetzen(s, D::kAenderungenPtr, aenderungenPtr_);
    D::LongSetzen(s, D::kLangtextZwSprPtr, langtextZwSprPtr_);
    D::TextSetzen(s, D::kVidivuPsp, vidivuPsp_);
    D::TextSetzen(s, D::kVidivuStatus, vidivuStatus_);
    D::TextSetzen(s, D::kVidivuRisk, vidivuRisk_);
    D::TextSetzen(s, D::kLBErweiterung, lbErweiterung_);
    const QString text = zk::FromAnsi(s);
    if (zk::QPTrim(text).isEmpty()) {
        Ptr = 0;  // an empty record is not written; an old chain stays unlinked
        return true;
    }
    // The empty entry takes index 0, so the record's lines stand from 1, as in SatzLesen.
    QStringList zeilen{QString()};
    for (int i = 0; i < kZeilen; ++i) zeilen << text.mid(i * kZeilenBreite, kZeilenBreite);
    qint16 anzahl = kZeilen;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kZeilenBreite, D::kArt,
                                   Relink, PLTKan, PLTInd, zeilen, bloecke, anzahl)) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("record not written: {1}"), Relink, 2);
        return false;
    }
    Ptr = bloecke[1];
    return true;
}

QString LVZusFelderCls::ParseZiZUBestellnummer(const QString& ONSatz) {
    return LVZusFelderClsDetail::NachMarke(ONSatz, QStringLiteral("Bestellung"), 11);
}
QString LVZusFelderCls::ParseZiZUAuftragsnummer(const QString& ONSatz) {
    return LVZusFelderClsDetail::NachMarke(ONSatz, QStringLiteral("CO-Auftrag:"), 12);
}
QString LVZusFelderCls::ParseOeBBSDAuftrag(const QString& ONSatz) {
    // The colon in the label matters: without it "SD-Auftragspos:" would match as well.
    return LVZusFelderClsDetail::NachMarke(ONSatz, QStringLiteral("SD-Auftrag:"), 12);
}
QString LVZusFelderCls::ParseOeBBSDAuftragpos(const QString& ONSatz) {
    return LVZusFelderClsDetail::NachMarke(ONSatz, QStringLiteral("SD-Auftragspos:"), 12);
}
QString LVZusFelderCls::ParseOeBBSAPBerstellnr(const QString& ONSatz) {
    return LVZusFelderClsDetail::NachMarke(ONSatz, QStringLiteral("SAP-Bestellnr:"), 16);
}

// Puts the extension directly behind PLV_LBP, so PLV_LBP has to come in its full width, trailing
// blanks included, or the extension moves forward. The result is filled with blanks or cut to
// kSchluesselLaenge.
QString LVZusFelderCls::GetExtendedLBNummer(const QString& PLV_LBP) const {
    return (PLV_LBP + lbErweiterung_).leftJustified(kSchluesselLaenge, QLatin1Char(' '), true);
}

// Splits by length alone: up to kLBNummerLaenge characters are the number with a blank extension,
// and up to kErweiterungLaenge more become the extension. A text two characters over
// kLBNummerLaenge leaves those two as the extension. An empty or longer text blanks both, so
// former values never remain.
void LVZusFelderCls::SetExtendedLBNummer(const QString& strExtendedLBNummer, QString& PLV_LBP) {
    const qsizetype n = strExtendedLBNummer.size();
    if (n >= 1 && n <= kLBNummerLaenge) {
        PLV_LBP = strExtendedLBNummer.leftJustified(kLBNummerLaenge);
        lbErweiterung_ = QString(kErweiterungLaenge, QLatin1Char(' '));
    } else if (n > kLBNummerLaenge && n <= kLBNummerLaenge + kErweiterungLaenge) {
        PLV_LBP = strExtendedLBNummer.left(kLBNummerLaenge);
        lbErweiterung_ = strExtendedLBNummer.mid(kLBNummerLaenge);
    } else {
        PLV_LBP = QString(kLBNummerLaenge, QLatin1Char(' '));
        lbErweiterung_ = QString(kErweiterungLaenge, QLatin1Char(' '));
    }
}

#include "a2063/records/LVZusFelderCls.h"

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
constexpr int kZizoExcelZeile = 191;

// A text field; the part of it the record holds, without trailing blanks.
QString TextLesen(const QByteArray& satz, Text f) {
    if (f.pos > satz.size()) return QString();
    QString t = zk::FromAnsi(satz.mid(f.pos - 1, f.breite));
    while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
    return t;
}
void TextSetzen(QByteArray& satz, Text f, const QString& wert) {
    const QByteArray b = zk::ToAnsi(wert.leftJustified(f.breite, QLatin1Char(' '), true));
    satz.replace(f.pos - 1, f.breite, b);
}
// A Long; 0 when its four bytes are not all there.
qint32 LongLesen(const QByteArray& satz, int pos) {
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
    const qsizetype p = zeile.indexOf(marke, 0, Qt::CaseSensitive);
    if (p < 0) return QString();
    return zeile.mid(p + marke.size() + 1, anzahl);
}

}  // namespace LVZusFelderClsDetail

LVZusFelderCls::LVZusFelderCls()
    : zizuReg_(LVZusFelderClsDetail::Schalter(QStringLiteral("VUVFeatures"))),
      vidivuReg_(LVZusFelderClsDetail::Schalter(QStringLiteral("VIDIVUFeatures"))) {}

const std::array<LVZusFelderCls::TextFeld, 13>& LVZusFelderCls::TextFelder() {
    static constexpr std::array<TextFeld, 13> kFelder{{
        {&LVZusFelderCls::auftragsNummer_, 1, 30},
        {&LVZusFelderCls::bestellNummer_, 31, 30},
        {&LVZusFelderCls::sdAuftrag_, 61, 30},
        {&LVZusFelderCls::sdAuftragPos_, 91, 30},
        {&LVZusFelderCls::sapBestellnr_, 121, 30},
        {&LVZusFelderCls::zizoGliederung_, 151, 2},
        {&LVZusFelderCls::zizoPNr_, 161, 14},
        {&LVZusFelderCls::zizoVariante_, 181, 1},
        {&LVZusFelderCls::coAuftrag_, 195, 30},
        {&LVZusFelderCls::vidivuPsp_, 241, 15},
        {&LVZusFelderCls::vidivuStatus_, 256, 2},
        {&LVZusFelderCls::vidivuRisk_, 258, 2},
        {&LVZusFelderCls::lbErweiterung_, 260, 23},
    }};
    return kFelder;
}

const std::array<LVZusFelderCls::ZeigerFeld, 4>& LVZusFelderCls::ZeigerFelder() {
    static constexpr std::array<ZeigerFeld, 4> kFelder{{
        {&LVZusFelderCls::kommentarPtr_, 225},
        {&LVZusFelderCls::langtextPtr_, 229},
        {&LVZusFelderCls::aenderungenPtr_, 233},
        {&LVZusFelderCls::langtextZwSprPtr_, 237},
    }};
    return kFelder;
}

QByteArray LVZusFelderCls::LeererSatz() {
    QByteArray satz(kSatzLaenge, ' ');
    namespace D = LVZusFelderClsDetail;
    // The Excel row and the four chain starts are Longs: 0 bytes.
    constexpr int kLong = 4;
    satz.replace(D::kZizoExcelZeile - 1, kLong, QByteArray(kLong, '\0'));
    const int zeiger = ZeigerFelder().front().pos - 1;
    const int zeigerBytes = kLong * int(ZeigerFelder().size());
    satz.replace(zeiger, zeigerBytes, QByteArray(zeigerBytes, '\0'));
    return satz;
}

bool LVZusFelderCls::SatzLesen(qint32 Ptr, const QString& Relink, qint16 kanal, qint32& hoechster,
                               QList<qint32>& bloecke, QByteArray& satz) {
    namespace D = LVZusFelderClsDetail;
    bloecke = QList<qint32>(D::kBlockListe + 2, 0);
    satz.clear();
    if (Ptr < 2) return true;
    bloecke[1] = Ptr;
    QStringList zeilen(D::kBlockListe + 1);
    qint16 anzahl = 0;
    // The lines as stored: a trimmed text would lose the 0 bytes of a
    // chain start at the end of the record.
    const bool ok = BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), kZeilenBreite,
                                              D::kArt, Relink, kanal, hoechster, zeilen, bloecke, anzahl);
    QString text;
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
    for (const TextFeld& f : TextFelder()) this->*f.wert = D::TextLesen(s, {f.pos, f.breite});
    for (const ZeigerFeld& f : ZeigerFelder()) this->*f.wert = D::ZeigerLesen(s, f.pos);
    zizoExcelZeile_ =
        s.mid(D::kZizoExcelZeile - 1, 4) == QByteArray(4, ' ') ? 0 : D::LongLesen(s, D::kZizoExcelZeile);
}

bool LVZusFelderCls::WriteLVZuatzFelder(const QString& Relink, qint32& Ptr, qint16 PLTKan, qint32& PLTInd) {
    namespace D = LVZusFelderClsDetail;
    QList<qint32> bloecke;
    QByteArray s;
    if (!SatzLesen(Ptr, Relink, PLTKan, PLTInd, bloecke, s)) return false;
    // A record shorter than its length is completed from the blank form.
    if (s.size() < kSatzLaenge) s += LeererSatz().mid(s.size());
    for (const TextFeld& f : TextFelder()) D::TextSetzen(s, {f.pos, f.breite}, this->*f.wert);
    for (const ZeigerFeld& f : ZeigerFelder()) D::LongSetzen(s, f.pos, this->*f.wert);
    D::LongSetzen(s, D::kZizoExcelZeile, zizoExcelZeile_);
    const QString text = zk::FromAnsi(s);
    if (zk::QPTrim(text).isEmpty()) {
        Ptr = 0;  // an empty record is not written; an old chain stays unlinked
        return true;
    }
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
    return LVZusFelderClsDetail::NachMarke(ONSatz, QStringLiteral("SD-Auftrag:"), 12);
}
QString LVZusFelderCls::ParseOeBBSDAuftragpos(const QString& ONSatz) {
    return LVZusFelderClsDetail::NachMarke(ONSatz, QStringLiteral("SD-Auftragspos:"), 12);
}
QString LVZusFelderCls::ParseOeBBSAPBerstellnr(const QString& ONSatz) {
    return LVZusFelderClsDetail::NachMarke(ONSatz, QStringLiteral("SAP-Bestellnr:"), 16);
}

QString LVZusFelderCls::GetExtendedLBNummer(const QString& PLV_LBP) const {
    return (PLV_LBP + lbErweiterung_).leftJustified(kSchluesselLaenge, QLatin1Char(' '), true);
}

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

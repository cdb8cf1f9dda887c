#include "a2063/records/LVZusFelderCls.h"

#include <string_view>

#include <QStringList>
#include <QtEndian>

#include "base/core/AnsiCodec.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/Chains.h"

namespace LVZusFelderClsDetail {

const QString kModul = QStringLiteral("LVZusFelderCls");
const QString kArt = QStringLiteral("F");
constexpr int kBlockListe = 100;  // lines the block list has room for

using Satz = GLTyp::LVZusatzfelderSatz;
using Feld = GLTyp::FieldInfo;

constexpr const Feld& kZizoExcelZeile = GLTyp::Field<Satz>("ZizoExcelZeile");

// The field `name` of the record's table.
consteval const Feld* F(std::string_view name) { return &GLTyp::Field<Satz>(name); }

// A text field; the part of it the record holds, without trailing blanks.
QString TextLesen(const QByteArray& satz, const Feld& f) {
    if (f.offset >= satz.size()) return QString();
    QString t = zk::FromAnsi(satz.mid(f.offset, f.width));
    while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
    return t;
}
void TextSetzen(QByteArray& satz, const Feld& f, const QString& wert) {
    const QByteArray b = zk::ToAnsi(wert.leftJustified(f.width, QLatin1Char(' '), true));
    satz.replace(f.offset, f.width, b);
}
// A Long; 0 when its four bytes are not all there.
qint32 LongLesen(const QByteArray& satz, const Feld& f) {
    if (f.offset + f.width > satz.size()) return 0;
    return qFromLittleEndian<qint32>(satz.constData() + f.offset);
}
void LongSetzen(QByteArray& satz, const Feld& f, qint32 wert) {
    qToLittleEndian<qint32>(wert, satz.data() + f.offset);
}
qint32 ZeigerLesen(const QByteArray& satz, const Feld& f) {
    const qint32 v = LongLesen(satz, f);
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
    using LVZusFelderClsDetail::F;
    static constexpr std::array<TextFeld, 13> kFelder{{
        {&LVZusFelderCls::auftragsNummer_, F("AuftragsNummer")},
        {&LVZusFelderCls::bestellNummer_, F("BestellNummer")},
        {&LVZusFelderCls::sdAuftrag_, F("SDAuftrag")},
        {&LVZusFelderCls::sdAuftragPos_, F("SDAuftragPos")},
        {&LVZusFelderCls::sapBestellnr_, F("SAPBestellnr")},
        {&LVZusFelderCls::zizoGliederung_, F("ZizoGliederung")},
        {&LVZusFelderCls::zizoPNr_, F("ZizoPNr")},
        {&LVZusFelderCls::zizoVariante_, F("ZizoVariante")},
        {&LVZusFelderCls::coAuftrag_, F("COAuftrag")},
        {&LVZusFelderCls::vidivuPsp_, F("VidivuPsp")},
        {&LVZusFelderCls::vidivuStatus_, F("VidivuStatus")},
        {&LVZusFelderCls::vidivuRisk_, F("VidivuRisk")},
        {&LVZusFelderCls::lbErweiterung_, F("LBErweiterung")},
    }};
    return kFelder;
}

const std::array<LVZusFelderCls::ZeigerFeld, 4>& LVZusFelderCls::ZeigerFelder() {
    using LVZusFelderClsDetail::F;
    static constexpr std::array<ZeigerFeld, 4> kFelder{{
        {&LVZusFelderCls::kommentarPtr_, F("PtrKommentar")},
        {&LVZusFelderCls::langtextPtr_, F("PtrLangtext")},
        {&LVZusFelderCls::aenderungenPtr_, F("PtrAenderungen")},
        {&LVZusFelderCls::langtextZwSprPtr_, F("PtrLangtextZwSpr")},
    }};
    return kFelder;
}

QByteArray LVZusFelderCls::LeererSatz() { return GLTyp::LVZusatzfelderSatz{}.toBytes(); }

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
    const bool ok = zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(),
                                                               kZeilenBreite, D::kArt, Relink, kanal,
                                                               hoechster, zeilen, bloecke, anzahl));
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
    for (const TextFeld& f : TextFelder()) this->*f.wert = D::TextLesen(s, *f.feld);
    for (const ZeigerFeld& f : ZeigerFelder()) this->*f.wert = D::ZeigerLesen(s, *f.feld);
    zizoExcelZeile_ = s.mid(D::kZizoExcelZeile.offset, D::kZizoExcelZeile.width) ==
                              QByteArray(D::kZizoExcelZeile.width, ' ')
                          ? 0
                          : D::LongLesen(s, D::kZizoExcelZeile);
}

bool LVZusFelderCls::WriteLVZuatzFelder(const QString& Relink, qint32& Ptr, qint16 PLTKan, qint32& PLTInd) {
    namespace D = LVZusFelderClsDetail;
    QList<qint32> bloecke;
    QByteArray s;
    if (!SatzLesen(Ptr, Relink, PLTKan, PLTInd, bloecke, s)) return false;
    // A record shorter than its length is completed from the blank form.
    if (s.size() < kSatzLaenge) s += LeererSatz().mid(s.size());
    for (const TextFeld& f : TextFelder()) D::TextSetzen(s, *f.feld, this->*f.wert);
    for (const ZeigerFeld& f : ZeigerFelder()) D::LongSetzen(s, *f.feld, this->*f.wert);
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

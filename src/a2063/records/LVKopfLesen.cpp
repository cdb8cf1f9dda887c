#include "a2063/records/LVKopfLesen.h"

#include <QList>
#include <QStringList>
#include <QtEndian>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberFormats.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/storage/BoqLookup.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace LVKopfLesenDetail {

const QString kModul = QStringLiteral("BIBModul01");
constexpr qint16 kSatzLaenge = 384;
constexpr qint32 kErstePosition = 41;
constexpr qint16 kZeilenBreite = 117;  // a line of the ".PK7" chains
constexpr int kZuschlaege = 200;

// One header record's bytes; 0 bytes when it cannot be read.
QByteArray Satz(qint16 kanal, qint32 nr) {
    QByteArray b(kSatzLaenge, '\0');
    if (!zk::storage::GetRecord(kanal, nr, b).ok()) {
        BIBModul01::Trace1(kModul, QStringLiteral("LVKopfLesen: record {1} not read"), nr, 2);
        b.fill('\0');
    }
    return b;
}

// Fields at their positions from 1.
QString Text(const QByteArray& b, int pos, int breite) {
    return zk::QPRTrim(zk::FromAnsi(b.mid(pos - 1, breite)));
}
qint16 Int(const QByteArray& b, int pos) {
    return pos + 1 <= b.size() ? qFromLittleEndian<qint16>(b.constData() + pos - 1) : qint16(0);
}
qint32 Long(const QByteArray& b, int pos) {
    return pos + 3 <= b.size() ? qFromLittleEndian<qint32>(b.constData() + pos - 1) : 0;
}
double Double(const QByteArray& b, int pos) {
    return pos + 7 <= b.size() ? qFromLittleEndian<double>(b.constData() + pos - 1) : 0.0;
}
qint16 Bereich(qint16 v, qint16 von, qint16 bis, qint16 sonst) { return v < von || v > bis ? sonst : v; }

// The numbering mask the first position's level code gives; empty for none.
QString Maske(const QString& kenn) {
    if (kenn == QLatin1String("HG")) return QStringLiteral("11223344PPI");
    if (kenn == QLatin1String("OG")) return QStringLiteral("112233PPI");
    if (kenn == QLatin1String("LG")) return QStringLiteral("1122PPI");
    return QString();
}

// The surcharge table: the chain "Z" whose head record 4 holds at position
// 125; a head of 1 or beyond the file's highest block is set to 0 with a
// warning. Every entry blank without a chain.
void ZuschlaegeLesen(qint16 plv) {
    auto& t = zk::currentProject().gLVZuschlaege;
    t.fill(zk::LVZuschlag{});
    QString pk7 = zk::currentProject().gProjekt + QStringLiteral(".PK7");
    if (!zk::Exist(pk7)) return;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    QStringList zeilen(kZuschlaege + 1);
    QList<qint32> bloecke(kZuschlaege + 2, 0);
    qint16 anzahl = 0;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, pk7, kZeilenBreite, {}, {}, kanal,
                                   hoechster, zeilen, bloecke, anzahl))
        return;
    const qint32 kopf = BIBModul01::DB_ZaehlerPruefen(hoechster, plv, 4, kSatzLaenge, 125, 4,
                                                      QStringLiteral(" für ´Zuschlagsätze´ "));
    if (kopf >= 2) {
        bloecke[1] = kopf;
        if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, pk7, kZeilenBreite,
                                       QStringLiteral("Z"), {}, kanal, hoechster, zeilen, bloecke, anzahl))
            BIBModul01::Trace1(kModul, QStringLiteral("LVKopfLesen: surcharges read to line {1}"), anzahl, 2);
        for (int i = 1; i <= kZuschlaege && i <= anzahl; ++i) {
            const QByteArray z = zk::ToAnsi(zeilen.at(i)).leftJustified(kZeilenBreite, '\0', true);
            zk::LVZuschlag& e = t[static_cast<size_t>(i)];
            e.Bez = zk::FromAnsi(z.mid(6, 40));
            e.Satz = Double(z, 47);
            e.Art = zk::FromAnsi(z.mid(62, 1));
            for (int w = 0; w < 5; ++w) e.Wert[static_cast<size_t>(w)] = Double(z, 64 + 8 * w);
        }
    }
    BIBModul01::DB_Close(kanal, false);
}

}  // namespace LVKopfLesenDetail

namespace BIBModul01 {

void LVKopfLesen(qint16& kanal, qint32 letzterSatz) {
    namespace D = LVKopfLesenDetail;
    // No open file: nothing is read and no repair is written anywhere.
    if (kanal < 1) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("LVKopfLesen: no channel ({1})"), kanal, 2);
        return;
    }
    zk::CurrentProject& p = zk::currentProject();
    zk::NumberSettings& n = zk::numberSettings();
    const QByteArray r2 = D::Satz(kanal, 2);
    const QByteArray r4 = D::Satz(kanal, 4);
    const QByteArray r5 = D::Satz(kanal, 5);
    const QByteArray r17 = D::Satz(kanal, 17);

    zk::LVKopf& k = p.gLVKopf;
    k.nummer = D::Text(r2, 1, 12);
    k.bezeichnung1 = D::Text(r2, 13, 43);
    k.bezeichnung2 = D::Text(r2, 56, 43);
    k.kennung = zk::QPTrim(D::Text(r2, 99, 15));
    p.gLVBez1 = k.bezeichnung1;
    p.gLVBez2 = k.bezeichnung2;
    p.gLVGewerk = k.kennung;
    qint16 namen = 0;
    for (int i = 0; i < 4; ++i) {
        k.anteilTitel[static_cast<size_t>(i)] = D::Text(r2, 114 + 10 * i, 10);
        if (!zk::QPTrim(k.anteilTitel[static_cast<size_t>(i)]).isEmpty()) ++namen;
    }
    p.gLVNamenAnzahl = namen == 0 ? qint16(1) : namen;
    n.gLVRundungNegativ = D::Int(r4, 361);

    k.waehrung = D::Text(r2, 154, 6);
    const QString w = zk::UpperTbl(zk::QPTrim(k.waehrung));
    if (w.isEmpty() || w == QStringLiteral("ÖS")) {
        k.waehrung = QStringLiteral("ATS");
        DB_WriteByte(kanal, 2, D::kSatzLaenge, 154, 6, QVariant(QStringLiteral("ATS").leftJustified(6)));
    }

    n.gLVStdNk = D::Bereich(D::Int(r2, 160), 0, 3, 2);
    p.gProjNk = D::Bereich(D::Int(r2, 371), 0, 4, 2);
    if (p.gProjNk < n.gLVStdNk) p.gProjNk = n.gLVStdNk;
    k.betrag = D::Double(r2, 162);
    k.kopfText = D::Text(r2, 212, 10);
    n.gLVPosNk = D::Bereich(D::Int(r2, 236), 2, 3, 2);
    k.art = D::Bereich(D::Int(r4, 357), 1, 10, 1);
    p.gLVJahr = D::Int(r17, 217);
    p.gLVModus = PLV_LiesModus(kanal, true);
    if (p.gLVModus == 2) {
        p.gProjNk = 2;
        n.gLVStdNk = 2;
    }

    p.gLVGliederung = D::Text(r2, 222, 14);
    if (p.gLVModus == 2 && letzterSatz > 40) {
        const QByteArray erste = D::Satz(kanal, D::kErstePosition);
        const QString maske = D::Maske(zk::FromAnsi(erste.left(2)));
        if (!maske.isEmpty() && maske != p.gLVGliederung) {
            DB_WriteByte(kanal, 2, D::kSatzLaenge, 222, 14, QVariant(maske.leftJustified(14)));
            p.gLVGliederung = maske;
        }
    }

    n.gLVRechenNk = D::Bereich(D::Int(r4, 102), 4, 8, 4);
    n.gLVNkZusatz = D::Int(r4, 214);
    if (n.gLVNkZusatz < n.gLVStdNk) n.gLVNkZusatz = n.gLVStdNk;
    D::ZuschlaegeLesen(kanal);
    n.gLVAbrNk = D::Int(r5, 1);
    if (n.gLVAbrNk != 2 && n.gLVAbrNk != 3) n.gLVAbrNk = 2;

    k.umrechnungsWaehrung = D::Text(r4, 244, 6);
    G_InitZahlenFormate();
}

}  // namespace BIBModul01

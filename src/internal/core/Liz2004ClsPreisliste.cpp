// The module numbers' articles in the current price list: text, price (wage,
// other, supplier list price and purchase price added), goods group, cost
// type and category, each searched anew.
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "internal/core/Liz2004Cls.h"

namespace Liz2004ClsPreislisteDetail {

constexpr qint16 kArtikelSchluessel = 102;
const QString kUnbekannt = QStringLiteral("??????");

// The four parts are added unrounded: Lo 10, So 5, LiPrLief 100 and EKPreis 60 give 175.
double Preis(const GLTyp::PLSatz& a) { return a.Lo + a.So + a.LiPrLief + a.EKPreis; }

// Record numbers count from 1, so a 0 left by a search that found nothing is refused before any
// read. satz is assigned on success alone; after false the caller still has whatever it passed in.
bool Lesen(qint16 kanal, qint32 satzNr, GLTyp::PLSatz& satz) {
    QByteArray bytes;
    if (kanal < 1 || satzNr < 1 || !zk::storage::GetRecord(kanal, satzNr, bytes).ok()) return false;
    satz = GLTyp::PLSatz::fromBytes(bytes);
    return true;
}

}  // namespace Liz2004ClsPreislisteDetail

// The key is padded to 14 characters before the search. DB_Seek's own result and the found flag
// are separate, and both must hold before the record is read. satz has meaning for the caller only
// after true.
bool Liz2004Cls::artikel(const QString& artNr, GLTyp::PLSatz& satz) {
    QString key = BIBModul01::PadRight(artNr, 14);
    qint32 letzter = zmpInd_, satzNr = 0;
    bool gefunden = false;
    if (zmpKanal_ < 1 ||
        !BIBModul01::DB_Seek(key, letzter, Liz2004ClsPreislisteDetail::kArtikelSchluessel, zmpKanal_, satzNr,
                             gefunden) ||
        !gefunden)
        return false;
    return Liz2004ClsPreislisteDetail::Lesen(zmpKanal_, satzNr, satz);
}

// False covers two cases: a line index zeilePtr rejects, which is traced under the caller's name,
// and a module number with no article, which is not traced. PLBez asks zeilePtr again to tell them
// apart.
bool Liz2004Cls::artikelVonZeile(int i, const char* member, GLTyp::PLSatz& satz) {
    if (!zeilePtr(i)) {
        BIBModul01::Trace1(QStringLiteral("Liz2004Cls"),
                           QStringLiteral("run-time error 9: line {1} of ") + QString::fromLatin1(member), i,
                           1);
        return false;
    }
    return artikel(zeilen_.at(i).ModulNr, satz);
}

// Reads by record number without a search. When the record can't be read, the outputs come from a
// record decoded from empty bytes, so all three are still assigned.
void Liz2004Cls::PLSatz2MatchBezPreis(qint32 satzNr, QString& artNr, QString& bez, double& preis) {
    GLTyp::PLSatz a;
    if (!Liz2004ClsPreislisteDetail::Lesen(zmpKanal_, satzNr, a)) a = GLTyp::PLSatz::fromBytes(QByteArray());
    artNr = a.ArtNr;
    bez = a.ArtBez;
    preis = Liz2004ClsPreislisteDetail::Preis(a);
}

// Both outputs are set on either path, so a caller can't go on with the values of an earlier
// article.
void Liz2004Cls::GetPLBezPreis(const QString& artNr, QString& bez, double& preis) {
    GLTyp::PLSatz a;
    if (artikel(artNr, a)) {
        bez = a.ArtBez;
        preis = Liz2004ClsPreislisteDetail::Preis(a);
    } else {
        bez = Liz2004ClsPreislisteDetail::kUnbekannt;
        preis = 0;
    }
}

QString Liz2004Cls::GetPLKat(const QString& artNr) {
    GLTyp::PLSatz a;
    return artikel(artNr, a) ? a.Kat : QStringLiteral("???");
}

// Gives the article's text, the question marks for a line whose article isn't found, or an empty
// string for an index outside the table.
QString Liz2004Cls::PLBez(int i) {
    GLTyp::PLSatz a;
    if (artikelVonZeile(i, "PLBez", a)) return a.ArtBez;
    return zeilePtr(i) ? Liz2004ClsPreislisteDetail::kUnbekannt : QString();
}

// A result of 0 can mean a rejected index, an article not found or an article whose parts add up
// to 0.
double Liz2004Cls::PLPreis(int i) {
    GLTyp::PLSatz a;
    return artikelVonZeile(i, "PLPreis", a) ? Liz2004ClsPreislisteDetail::Preis(a) : 0.0;
}

qint16 Liz2004Cls::PLWG(int i) {
    GLTyp::PLSatz a;
    return artikelVonZeile(i, "PLWG", a) ? a.WGr : qint16(0);
}

qint16 Liz2004Cls::PLKoa(int i) {
    GLTyp::PLSatz a;
    return artikelVonZeile(i, "PLKoa", a) ? a.KoA : qint16(0);
}

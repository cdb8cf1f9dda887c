// Building and reading the records of the statistics work file.
#include "statistics/core/StatistikSaetze.h"

#include <QVariant>

#include "base/records/StatisticsRecords.h"
#include "documents/core/PositionBetrag.h"

namespace zk::statistics {

// The type checks work on the beginning of ZTyp, so "SZ1" is refused like "SZ", while Wp must
// equal "W" exactly.
bool PositionZaehlt(const GLTyp::PosSatz& p, bool storniert) {
    if (storniert) return false;
    const QString typ = p.ZTyp;
    if (typ.startsWith(u'*') || typ.startsWith(u'T') || typ.startsWith(u'U')) return false;
    if (typ.startsWith(QLatin1String("SZ")) || typ.startsWith(QLatin1String("SG"))) return false;
    return p.Wp != QLatin1String("W");
}

// Both branches give at most 14 characters: the additional article 12345678901234 becomes
// Z1234567890123 when `zusatz` is Z, its last character making room for the letter.
QString ArtikelSchluessel(const GLTyp::PosSatz& p, QChar zusatz) {
    if (p.ZTyp.startsWith(u'Z')) return QString(zusatz) + p.ArtNr.left(13);
    return p.ArtNr.left(14);
}

// RechneZkBetrag hands its results back through its last three arguments; the cost figure is
// dropped here.
ZeilenBetrag Betrag(const GLTyp::PosSatz& p) {
    double betrag = 0, kosten = 0;
    QVariant rabatt = 0.0;
    modZk4_01::RechneZkBetrag(p.Wp, p.Mg, p.EP, p.Rab, 0, betrag, kosten, rabatt);
    return {rabatt.toDouble(), betrag};
}

QByteArray GruppenSatz(const StatistikKopf& kopf, const GLTyp::PosSatz& p, qint16 gruppe, bool kundenZuerst) {
    // Zeros pad the number to ten digits so that byte order equals number order: group 9 becomes
    // 0000000009 and sorts before 0000000010. A negative group is filed as 0.
    const QString nummer = QStringLiteral("%1").arg(qMax<int>(gruppe, 0), 10, 10, QLatin1Char('0'));
    const ZeilenBetrag b = Betrag(p);
    GLTyp::StatistikGruppenSatz s;
    // The file is sorted by its leading bytes, so swapping these two keys is all that decides
    // whether the printout runs by customer or by group first.
    s.Schluessel1 = kundenZuerst ? kopf.kdNr : nummer;
    s.Schluessel2 = kundenZuerst ? nummer : kopf.kdNr;
    s.Nr = kopf.nr;
    s.Artikel = ArtikelSchluessel(p, u'Z');
    s.Text = p.ArtBez;
    s.Mg = p.Mg;
    s.EH = p.EH;
    s.EP = p.EP;
    s.EKPreis = p.EKPreis;
    s.Rab = p.Rab;
    s.Rabatt = b.rabatt;
    s.Netto = b.netto;
    return s.toBytes();
}

QByteArray ArtikelSatz(const StatistikKopf& kopf, const GLTyp::PosSatz& p) {
    const ZeilenBetrag b = Betrag(p);
    GLTyp::StatistikArtikelSatz s;
    // In byte order the small z puts additional articles behind numbers that begin with a digit or
    // a capital letter.
    s.Artikel = ArtikelSchluessel(p, u'z');
    s.Nr = kopf.nr;
    s.KdNr = kopf.kdNr;
    s.Text = p.ArtBez;
    s.Mg = p.Mg;
    s.EH = p.EH;
    s.EP = p.EP;
    s.Rab = p.Rab;
    s.Rabatt = b.rabatt;
    s.Netto = b.netto;
    s.Dat = kopf.dat;
    s.Zweiter = kopf.zweiter;
    return s.toBytes();
}

GruppenFelder GruppenSatzLesen(const QByteArray& bytes) {
    // A record that is too short gives empty texts and zeros instead of being decoded.
    if (bytes.size() < kGruppenSatzLaenge) return {};
    const GLTyp::StatistikGruppenSatz s = GLTyp::StatistikGruppenSatz::fromBytes(bytes);
    GruppenFelder f;
    f.schluessel1 = s.Schluessel1;
    f.schluessel2 = s.Schluessel2;
    f.nr = s.Nr;
    f.artikel = s.Artikel;
    f.text = s.Text;
    f.mg = s.Mg;
    f.eh = s.EH;
    f.ep = s.EP;
    f.ekPreis = s.EKPreis;
    f.rab = s.Rab;
    f.rabatt = s.Rabatt;
    f.netto = s.Netto;
    return f;
}

ArtikelFelder ArtikelSatzLesen(const QByteArray& bytes) {
    if (bytes.size() < kArtikelSatzLaenge) return {};
    const GLTyp::StatistikArtikelSatz s = GLTyp::StatistikArtikelSatz::fromBytes(bytes);
    ArtikelFelder f;
    f.artikel = s.Artikel;
    f.nr = s.Nr;
    f.kdNr = s.KdNr;
    f.text = s.Text;
    f.mg = s.Mg;
    f.eh = s.EH;
    f.ep = s.EP;
    f.rab = s.Rab;
    f.rabatt = s.Rabatt;
    f.netto = s.Netto;
    f.dat = s.Dat;
    f.zweiter = s.Zweiter;
    return f;
}

}  // namespace zk::statistics

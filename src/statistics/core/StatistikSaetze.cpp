// Building and reading the records of the statistics work file.
#include "statistics/core/StatistikSaetze.h"

#include <QVariant>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "documents/core/PositionBetrag.h"

namespace zk::statistics {

namespace {

// `text` as `breite` single-byte characters, cut or filled with blanks.
QByteArray Feld(const QString& text, int breite) {
    return zk::ToAnsi(text.left(breite)).leftJustified(breite, ' ', true);
}

QString Text(const QByteArray& satz, int von, int breite) { return zk::FromAnsi(satz.mid(von, breite)); }

double Zahl(const QByteArray& satz, int von) { return zk::CVD(satz.mid(von, 8)); }

}  // namespace

bool PositionZaehlt(const GLTyp::PosSatz& p, bool storniert) {
    if (storniert) return false;
    const QString typ = p.ZTyp;
    if (typ.startsWith(u'*') || typ.startsWith(u'T') || typ.startsWith(u'U')) return false;
    if (typ.startsWith(QLatin1String("SZ")) || typ.startsWith(QLatin1String("SG"))) return false;
    return p.Wp != QLatin1String("W");
}

QString ArtikelSchluessel(const GLTyp::PosSatz& p, QChar zusatz) {
    if (p.ZTyp.startsWith(u'Z')) return QString(zusatz) + p.ArtNr.left(13);
    return p.ArtNr.left(14);
}

ZeilenBetrag Betrag(const GLTyp::PosSatz& p) {
    double betrag = 0, kosten = 0;
    QVariant rabatt = 0.0;
    modZk4_01::RechneZkBetrag(p.Wp, p.Mg, p.EP, p.Rab, 0, betrag, kosten, rabatt);
    return {rabatt.toDouble(), betrag};
}

QByteArray GruppenSatz(const StatistikKopf& kopf, const GLTyp::PosSatz& p, qint16 gruppe, bool kundenZuerst) {
    const QString nummer = QStringLiteral("%1").arg(qMax<int>(gruppe, 0), 10, 10, QLatin1Char('0'));
    const ZeilenBetrag b = Betrag(p);
    QByteArray s;
    s.reserve(kGruppenSatzLaenge);
    s += Feld(kundenZuerst ? kopf.kdNr : nummer, 10);
    s += Feld(kundenZuerst ? nummer : kopf.kdNr, 10);
    s += Feld(kopf.nr, 10);
    s += Feld(ArtikelSchluessel(p, u'Z'), 14);
    s += Feld(p.ArtBez, 40);
    s += zk::MKD(p.Mg);
    s += Feld(p.EH, 4);
    s += zk::MKD(p.EP);
    s += zk::MKD(p.EKPreis);
    s += zk::MKD(p.Rab);
    s += zk::MKD(b.rabatt);
    s += zk::MKD(b.netto);
    return s;
}

QByteArray ArtikelSatz(const StatistikKopf& kopf, const GLTyp::PosSatz& p) {
    const ZeilenBetrag b = Betrag(p);
    QByteArray s;
    s.reserve(kArtikelSatzLaenge);
    s += Feld(ArtikelSchluessel(p, u'z'), 14);
    s += Feld(kopf.nr, 10);
    s += Feld(kopf.kdNr, 10);
    s += Feld(p.ArtBez, 40);
    s += zk::MKD(p.Mg);
    s += Feld(p.EH, 4);
    s += zk::MKD(p.EP);
    s += zk::MKD(p.Rab);
    s += zk::MKD(b.rabatt);
    s += zk::MKD(b.netto);
    s += zk::MKL(kopf.dat);
    s += Feld(kopf.zweiter, 10);
    return s;
}

GruppenFelder GruppenSatzLesen(const QByteArray& s) {
    GruppenFelder f;
    if (s.size() < kGruppenSatzLaenge) return f;
    f.schluessel1 = Text(s, 0, 10);
    f.schluessel2 = Text(s, 10, 10);
    f.nr = Text(s, 20, 10);
    f.artikel = Text(s, 30, 14);
    f.text = Text(s, 44, 40);
    f.mg = Zahl(s, 84);
    f.eh = Text(s, 92, 4);
    f.ep = Zahl(s, 96);
    f.ekPreis = Zahl(s, 104);
    f.rab = Zahl(s, 112);
    f.rabatt = Zahl(s, 120);
    f.netto = Zahl(s, 128);
    return f;
}

ArtikelFelder ArtikelSatzLesen(const QByteArray& s) {
    ArtikelFelder f;
    if (s.size() < kArtikelSatzLaenge) return f;
    f.artikel = Text(s, 0, 14);
    f.nr = Text(s, 14, 10);
    f.kdNr = Text(s, 24, 10);
    f.text = Text(s, 34, 40);
    f.mg = Zahl(s, 74);
    f.eh = Text(s, 82, 4);
    f.ep = Zahl(s, 86);
    f.rab = Zahl(s, 94);
    f.rabatt = Zahl(s, 102);
    f.netto = Zahl(s, 110);
    f.dat = zk::CVL(s.mid(118, 4));
    f.zweiter = Text(s, 122, 10);
    return f;
}

}  // namespace zk::statistics

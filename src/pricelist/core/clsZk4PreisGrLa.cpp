/*
 * Prices article lines from a quote's positions held in memory and from up to three price lists
 * searched on demand. Opening reads the quote into a sorted array and leaves the .ZMP of each list
 * open with its discount groups in memory. A lookup does a binary search in the array and, if that
 * misses, a keyed search in one open list after the other; only list prices get surcharges and
 * rounding. Surcharges, rounding and discount choice are read at each lookup, but file names and
 * quote number only at opening, so changing those takes a new opening.
 */
#include "pricelist/core/clsZk4PreisGrLa.h"

#include <algorithm>
#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/Positionen.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"

namespace clsZk4PreisGrLaDetail {

constexpr qint16 kAnbotKopfLaenge = GLTyp::AnbotKopf::kSize;
constexpr qint16 kAnbotKeyKind = 100;

// Rounds half up to a multiple of 1/f. The extra 0.000001 lifts products that binary fractions
// leave just under the half: 1.005 * 100 gives 100.4999..., which still becomes 101 and so 1.01.
double Runden(double wert, double f) { return std::floor(f * wert + 0.500001) / f; }

}  // namespace clsZk4PreisGrLaDetail

clsZk4PreisGrLa::clsZk4PreisGrLa() { listen_[0].name = zk::currentProject().gPreisliste; }

clsZk4PreisGrLa::~clsZk4PreisGrLa() { schliessen(); }

// Runs before every opening and again from the destructor; setting the channel to 0 keeps a second
// run from closing it twice, and last = 0 makes Preissuche pass over the list.
void clsZk4PreisGrLa::schliessen() {
    for (Liste& l : listen_) {
        if (l.kanal > 0) BIBModul01::DB_Close(l.kanal, l.warOffen);
        l.kanal = 0;
        l.last = 0;
    }
}

void clsZk4PreisGrLa::anbotLaden() {
    namespace D = clsZk4PreisGrLaDetail;
    anbot_.clear();
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.isEmpty() || pAnbotNr.trimmed().isEmpty()) return;
    QString z5a = projekt + QStringLiteral(".Z5A");
    qint16 kopfKanal = 0;
    qint32 last = 0;
    bool kopfOffen = false;
    BIBModul01::DB_Open(z5a, 102, kopfKanal, last, kopfOffen);
    if (kopfKanal < 1) return;
    QString z5f = projekt + QStringLiteral(".Z5F");
    qint16 folgeKanal = 0;
    qint32 hoechster = 0;
    bool folgeOffen = false;
    BIBModul01::DB_Open(z5f, 202, folgeKanal, hoechster, folgeOffen);
    QString key = pAnbotNr;
    qint32 recNo = 0;
    bool found = false;
    // A quote that is not found leaves anbot_ empty, so lookups go straight to the lists. There is
    // no return from here on, because both channels are closed at the end.
    if (folgeKanal > 0 && BIBModul01::DB_Seek(key, last, D::kAnbotKeyKind, kopfKanal, recNo, found) &&
        found) {
        QByteArray bytes(D::kAnbotKopfLaenge, '\0');
        if (zk::storage::GetRecord(kopfKanal, recNo, bytes).ok()) {
            const GLTyp::AnbotKopf kopf = GLTyp::AnbotKopf::fromBytes(bytes);
            // Positions and blocks count from 1, hence the extra entries; the chain is entered at
            // bloecke[1].
            QList<GLTyp::PosSatz> positionen(kMaxAnbotPreise + 1);
            QList<qint32> bloecke(kMaxAnbotPreise + 2, 0);
            bloecke[1] = kopf.PtrPos;
            qint16 anzahl = 0;
            modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Lesen, QStringLiteral("A"),
                                                kopf.Nr, folgeKanal, hoechster, positionen, bloecke, anzahl);
            for (int i = 1; i <= anzahl && anbot_.size() < kMaxAnbotPreise; ++i) {
                const GLTyp::PosSatz& p = positionen.at(i);
                // The markers of the other row types.
                if (!p.ArtNr.isEmpty() && QStringLiteral("*UTSZ").contains(p.ArtNr.at(0))) continue;
                anbot_.push_back({p.ArtNr, p.ArtBez, p.EH, p.Lo, p.So, p.EP, p.Rab, p.EKPreis});
            }
            // Sorted by ANSI bytes, not by QString order, because the binary search in Preissuche
            // compares the same bytes; the two must change together or umlauts would be missed.
            std::sort(anbot_.begin(), anbot_.end(), [](const AnbotPreis& a, const AnbotPreis& b) {
                return zk::ToAnsi(a.artNr) < zk::ToAnsi(b.artNr);
            });
        }
    }
    if (folgeKanal > 0) BIBModul01::DB_Close(folgeKanal, folgeOffen);
    BIBModul01::DB_Close(kopfKanal, kopfOffen);
}

void clsZk4PreisGrLa::OpenPreisGrundlagen() {
    schliessen();
    anbotLaden();
    for (Liste& l : listen_) {
        if (l.name.trimmed().isEmpty()) continue;
        // A replacement of the pair is waited for, or one a killed copy left
        // finished, first: the open must not make a missing half anew.
        QString zmp = l.name.trimmed() + QStringLiteral(".ZMP");
        if (!zk::pricelist::PaarDateiOeffnen(zmp, 102, l.kanal, l.last, l.warOffen)) {
            l.last = 0;
            continue;
        }
        QString zmf = l.name.trimmed() + QStringLiteral(".ZMF");
        qint16 zmfKanal = 0;
        qint32 zmfLast = 0;
        bool zmfOffen = false;
        (void)zk::pricelist::PaarDateiOeffnen(zmf, 202, zmfKanal, zmfLast, zmfOffen);
        // The discount groups are loaded into memory here, so the .ZMF can be closed at once and a
        // lookup needs only the .ZMP.
        BIBModul01::RabattGruppenLaden(l.rabatt, l.kanal, zmfKanal, zmfLast);
        if (zmfKanal > 0) BIBModul01::DB_Close(zmfKanal, zmfOffen);
    }
}

QList<clsZk4PreisGrLa::AnbotWahl> clsZk4PreisGrLa::Anbote() {
    namespace D = clsZk4PreisGrLaDetail;
    QList<AnbotWahl> out;
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.isEmpty()) return out;
    QString z5a = projekt + QStringLiteral(".Z5A");
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(z5a, 102, kanal, last, warOffen);
    if (kanal < 1) return out;
    // Quotes are listed from record 6 on; the first record that cannot be read ends the list, and
    // those found before it are still returned.
    for (qint32 n = 6; n <= last; ++n) {
        QByteArray bytes(D::kAnbotKopfLaenge, '\0');
        if (!zk::storage::GetRecord(kanal, n, bytes).ok()) break;
        const GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(bytes);
        out.push_back({k.Nr, k.KdNr, k.Tit});
    }
    BIBModul01::DB_Close(kanal, warOffen);
    return out;
}

// Modes other than 1 to 3 are dynamic and go by the unit price: 9.99 keeps two decimals, 10.00 to
// 100.00 one, up to 2000.00 none. Above that the factor 0.1 rounds to tens, so 2345 becomes 2350.
double clsZk4PreisGrLa::RundungsFaktor(qint16 rundung, double ep) {
    switch (rundung) {
        case 1: return 1.0;
        case 2: return 10.0;
        case 3: return 100.0;
        default: break;
    }
    if (ep < 10.0) return 100.0;
    if (ep <= 100.0) return 10.0;
    if (ep <= 2000.0) return 1.0;
    return 0.1;
}

QString clsZk4PreisGrLa::RundungsText(qint16 rundung) {
    switch (rundung) {
        case 1: return QStringLiteral("0 - Nachkomma");
        case 2: return QStringLiteral("1 - Nachkomma");
        case 3: return QStringLiteral("2 - Nachkomma");
        default: return QStringLiteral("D - Dynamisch");
    }
}

void clsZk4PreisGrLa::Preissuche(QString& artNr, double& lo, double& so, double& ep, double& rabWert,
                                 bool& gefunden, QString* bez, QString* eh, double* ekp) const {
    namespace D = clsZk4PreisGrLaDetail;
    lo = so = ep = rabWert = 0.0;
    gefunden = false;
    if (!anbot_.isEmpty()) {
        // Padded or cut to 15 characters to equal the stored numbers byte for byte. If the quote
        // does not hold the article, the lists are searched with this changed number too.
        artNr = artNr.leftJustified(15, QLatin1Char(' '), true);
        const QByteArray gesucht = zk::ToAnsi(artNr);
        qsizetype unten = 0, oben = anbot_.size() - 1;
        while (unten <= oben) {
            const qsizetype mitte = (unten + oben) / 2;
            const AnbotPreis& a = anbot_.at(mitte);
            const QByteArray nr = zk::ToAnsi(a.artNr);
            // Quote prices are returned as stored. If several positions carry the same number, the
            // one the halving meets first supplies the price, not necessarily the first in the
            // quote.
            if (nr == gesucht) {
                if (bez) *bez = a.bez;
                if (eh) *eh = a.eh;
                if (ekp) *ekp = a.ekPreis;
                lo = a.lo;
                so = a.so;
                ep = a.ep;
                rabWert = a.rab;
                gefunden = true;
                return;
            }
            if (gesucht > nr)
                unten = mitte + 1;
            else
                oben = mitte - 1;
        }
    }
    for (const Liste& l : listen_) {
        // Articles start at record 2, so a list whose last record is 1 or less has none; this also
        // passes over lists that did not open.
        if (l.last <= 1 || l.kanal < 1) continue;
        QString key = artNr;
        qint32 last = 0, recNo = 0;
        bool found = false;
        if (!BIBModul01::DB_Seek(key, last, zk::pricelist::kZmpKeyKind, l.kanal, recNo, found) || !found)
            continue;
        GLTyp::PLSatz s;
        // An article that cannot be read counts as not found here, and the next list gets its
        // turn.
        if (!zk::pricelist::ArtikelLesen(l.kanal, recNo, s)) continue;
        if (bez) *bez = s.ArtBez;
        if (eh) *eh = s.EH;
        if (ekp) *ekp = s.EKPreis;
        lo = s.Lo + s.Lo / 100.0 * l.zuLo;
        so = s.So + s.So / 100.0 * l.zuSo;
        ep = so + lo;
        // The unrounded total picks one factor for both shares, and the total is then added up
        // again so that it equals the rounded shares. Wage 12.34 plus 10 % and other 5.55 give
        // 13.574 + 5.55 = 19.124, factor 10, then 13.6 + 5.6 = 19.2, where rounding the total
        // itself would give 19.1.
        const double f = RundungsFaktor(l.rundung, ep);
        lo = D::Runden(lo, f);
        so = D::Runden(so, f);
        ep = so + lo;
        rabWert = l.rabJN == -1 ? BIBModul01::RabattProzentSuchen(l.rabatt, s.RGr) : 0.0;
        gefunden = true;
        return;
    }
}

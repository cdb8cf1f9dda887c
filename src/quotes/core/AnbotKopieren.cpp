// The copy command of the quote list: a new quote with the source's fields
// and its own copy of every chain the source owns.
#include <functional>
#include <vector>

#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/KeyKinds.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/Positionen.h"
#include "quotes/core/AnbotsBefehle.h"
#include "quotes/core/ListenArtTexte.h"

namespace zk::quotes {

namespace AnbotKopierenDetail {

using modZk4_01::DokumentKette;
using modZk4_01::DokumentKopf;
using R = modZk4_01::KopfRolle;

// Long text, quantity and unit-price calculation of a position: line width and most lines.
constexpr qint16 kLangtextBreite = 135, kLangtextZeilen = 10000;
constexpr qint16 kRechnungBreite = 149, kRechnungZeilen = 50;
// The positions a copy takes at first; a longer chain is read again whole.
constexpr int kPositionen = 999;

struct Folge {
    qint16& kanal;
    qint32& hoechster;
};

// One chain of the header; false when the source was damaged or a write failed.
bool KetteKopieren(const DokumentKette& k, DokumentKopf& kopf, const QString& quellNr, const QString& zielNr,
                   Folge f) {
    qint32 start = kopf.i32(k.feld);
    if (start <= 0) return true;  // a missing chain stays missing
    QString art = QString::fromLatin1(k.art);
    // Source and copy lie in one file: the same channel on both sides.
    qint16 quellKanal = f.kanal;
    qint32 quellHoechster = f.hoechster;
    const bool ok = BIBModul01::DB_FolgedatenKopieren(
        start, k.breite, art, k.zeilen, k.nrSchluessel ? quellNr : QString(), quellKanal, quellHoechster,
        k.nrSchluessel ? zielNr : QString(), f.kanal, f.hoechster);
    kopf.setI32(k.feld, start);
    return ok;
}

// The positions chain with every position's long text and calculations.
bool PositionenKopieren(DokumentKopf& kopf, const QString& quellNr, const QString& zielNr, Folge f,
                        const std::function<void(GLTyp::PosSatz&)>& anpassen) {
    if (kopf.i32(R::Positionen) <= 0) return true;
    const QString art = QString::fromLatin1(kopf.art().kette);
    QList<GLTyp::PosSatz> positionen(kPositionen + 1);
    QList<qint32> bloecke{0, kopf.i32(R::Positionen)};
    qint16 anzahl = 0;
    modZk4_01::PositionenErgebnis e = modZk4_01::PositionenLesenSchreiben(
        1, art, quellNr, f.kanal, f.hoechster, positionen, bloecke, anzahl);
    if (e.ok && e.unvollstaendig(anzahl)) {
        positionen = QList<GLTyp::PosSatz>(e.inKette + 1);
        bloecke = {0, kopf.i32(R::Positionen)};
        e = modZk4_01::PositionenLesenSchreiben(1, art, quellNr, f.kanal, f.hoechster, positionen, bloecke,
                                                anzahl);
    }
    if (!e.ok || e.unvollstaendig(anzahl)) return false;
    const QString t14(14, QLatin1Char(' '));
    const QString t = QStringLiteral("t"), m = QStringLiteral("m"), p = QStringLiteral("p");
    std::vector<BIBModul01::KettenKopie> ketten;
    ketten.reserve(std::size_t(std::max<int>(anzahl, 0)) * 3);
    for (int i = 1; i <= anzahl; ++i) {
        GLTyp::PosSatz& pos = positionen[i];
        if (anpassen) anpassen(pos);
        ketten.push_back({&pos.PtrTx, kLangtextBreite, t, kLangtextZeilen, t14, t14});
        ketten.push_back({&pos.PtrMg, kRechnungBreite, m, kRechnungZeilen, {}, {}});
        ketten.push_back({&pos.PtrEp, kRechnungBreite, p, kRechnungZeilen, {}, {}});
    }
    qint16 quellKanal = f.kanal;
    qint32 quellHoechster = f.hoechster;
    if (!BIBModul01::DB_FolgedatenKopierenAlle(ketten, quellKanal, quellHoechster, f.kanal, f.hoechster))
        return false;
    QList<qint32> neu{0, 0};
    if (!modZk4_01::PositionenLesenSchreiben(2, art, zielNr, f.kanal, f.hoechster, positionen, neu, anzahl)
             .ok)
        return false;
    kopf.setI32(R::Positionen, anzahl > 0 ? neu.at(1) : 0);
    return true;
}

}  // namespace AnbotKopierenDetail

KopieErgebnis AnbotsBefehle::AnbotKopieren(const ListenZeile& quelle) {
    namespace D = AnbotKopierenDetail;
    KopieErgebnis ergebnis;
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return ergebnis;
    ListenZeile q = quelle;
    QByteArray quellSatz;
    if (!KopfBytesLesen(q, quellSatz)) return ergebnis;
    const ListenArtTexte::Texte& texte = ListenArtTexte::Von(dateien_.art);
    const std::optional<QString> nummer =
        FreieNummer(QString::fromUtf8(texte.kopierenVor) + zk::QPRTrim(quelle.nummer).trimmed() +
                        QString::fromUtf8(texte.kopierenNach),
                    ergebnis.neu);
    if (!nummer) return ergebnis;

    const modZk4_01::DokumentArtInfo& art = ListenArtTexte::Info(dateien_.art);
    D::DokumentKopf kopf(art, quellSatz);
    // The chains are owned by the number as the insertion will store it.
    const QString zielNr = BIBModul01::PadRight(zk::storage::InsertionKeyText(*nummer), 10);
    const QString quellNr = kopf.text(D::R::Nr);
    kopf.setText(D::R::Nr, zielNr);
    kopf.setI32(D::R::Datum, heute());
    kopf.setText(D::R::Zeichen, modZk4_01::NeuerDokumentKopf(art, *nummer).text(D::R::Zeichen));
    kopf.setText(D::R::Sperre, QString());
    kopf.setI16(kopf.feld("Stat"), 0);
    kopf.setI32(D::R::Crm, 0);
    if (umgebung_.kopie.kopf) {
        QByteArray kopie = kopf.bytes();
        umgebung_.kopie.kopf(quellSatz, kopie);
        kopf = D::DokumentKopf(art, kopie);
    }

    const D::Folge folge{dateien_.folgeKanal, dateien_.hoechster};
    for (const modZk4_01::DokumentKette& k : art.ketten) {
        if (!k.kopie) continue;
        const bool ok = k.positionen
                            ? D::PositionenKopieren(kopf, quellNr, zielNr, folge, umgebung_.kopie.position)
                            : D::KetteKopieren(k, kopf, quellNr, zielNr, folge);
        if (!ok) {
            // A damaged source or a failed write (the storage layer said so): no half copy.
            BIBModul01::Trace1(QStringLiteral("AnbotsBefehle"), QStringLiteral("Kopie von {1}: Kette fehlt"),
                               quellNr, 2);
            return ergebnis;
        }
    }
    Einfuegen(*nummer, kopf.bytes(), ergebnis.neu);
    ergebnis.kopiert = ergebnis.neu.angelegt();
    return ergebnis;
}

}  // namespace zk::quotes

#include "formulas/core/Berechnungszeilen.h"

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"

namespace Berechnungszeilen {

// Searches from the end, so blank lines between filled ones count: "a", "", "b", " " gives 3, or 4
// with `leerGenuegt`.
int ZeilenZuSchreiben(const std::vector<Zeile>& zeilen, bool leerGenuegt) {
    for (int i = static_cast<int>(zeilen.size()); i >= 1; --i) {
        const QString& f = zeilen[static_cast<std::size_t>(i - 1)].formel;
        if (leerGenuegt ? !f.isEmpty() : !f.trimmed().isEmpty()) return i;
    }
    return 0;
}

QByteArray Packen(const Art& art, const Zeile& zeile, const std::optional<Kopf>& kopf) {
    QByteArray out(art.formelBreite, ' ');
    out.append(QByteArray(kBreite - art.formelBreite, '\0'));
    // Cut after the conversion, because the width counts ANSI bytes; a longer formula would run
    // into the value behind it.
    const QByteArray formel = zk::ToAnsi(zeile.formel).left(art.formelBreite);
    out.replace(0, formel.size(), formel);
    out.replace(art.wertPosition - 1, 8, zk::MKD(zeile.wert));
    if (kopf) {
        out.replace(kReservePosition - 1, 8, zk::MKD(kopf->reserve));
        out.replace(kRundungPosition - 1, 2, zk::MKI(kopf->rundung));
    }
    return out;
}

Zeile Lesen(const Art& art, const QByteArray& zeile) {
    // Padding a short record with zero bytes gives CVD its full 8 bytes; a longer one is cut to
    // 149.
    const QByteArray voll = zeile.leftJustified(kBreite, '\0', true);
    return {zk::FromAnsi(voll.left(art.formelBreite)), zk::CVD(voll.mid(art.wertPosition - 1, 8))};
}

Kopf KopfLesen(const QByteArray& zeile1) {
    const QByteArray voll = zeile1.leftJustified(kBreite, '\0', true);
    Kopf k{zk::CVD(voll.mid(kReservePosition - 1, 8)), zk::CVI(voll.mid(kRundungPosition - 1, 2))};
    if (k.rundung < 0 || k.rundung > 3) k.rundung = 0;
    return k;
}

QByteArray WertErsetzen(const Art& art, QByteArray zeile, double wert) {
    if (zeile.size() < kBreite) zeile = zeile.leftJustified(kBreite, '\0');
    zeile.replace(art.wertPosition - 1, 8, zk::MKD(wert));
    return zeile;
}

bool KetteLesen(qint16 kanal, const Art& art, qint32 erster, Kette& kette) {
    kette.zeilen.clear();
    kette.bloecke = QList<qint32>(2, 0);
    if (erster == 0) return true;
    // Room for every line the chain may hold; the reader keeps the first ones.
    constexpr int kPlatz = 20000;
    // Entry 0 stays unused here and in the block list: lines and blocks count from 1.
    QStringList zeilen;
    zeilen.resize(kPlatz + 1);
    kette.bloecke = QList<qint32>(kPlatz + 2, 0);
    kette.bloecke[1] = erster;
    qint16 anzahl = 0;
    qint32 hoechster = 0;
    const bool ok = zk::ShowMessages(BIBModul01::DB_Folgedaten(
        BIBModul01::FolgedatenModus::Lesen, QString(), kBreite, QString(art.buchstabe), QString(), kanal,
        hoechster, zeilen, kette.bloecke, anzahl));
    for (int i = 1; i <= anzahl && i <= art.maxZeilen; ++i) kette.zeilen.push_back(zk::ToAnsi(zeilen[i]));
    return ok;
}

bool KetteSchreiben(qint16 kanal, const Art& art, Kette& kette, qint32& erster) {
    QStringList zeilen{QString()};
    // The packed doubles also travel as text, so FromAnsi and ToAnsi must give every byte back
    // unchanged.
    for (const QByteArray& z : kette.zeilen) zeilen.append(zk::FromAnsi(z));
    qint16 anzahl = static_cast<qint16>(kette.zeilen.size());
    // After an empty read the list has 2 entries; writing 3 lines grows it to 5, the new ones 0.
    if (kette.bloecke.size() < anzahl + 2) kette.bloecke.resize(anzahl + 2, 0);
    qint32 hoechster = 0;
    const bool ok = BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kBreite,
                                              QString(art.buchstabe), QString(), kanal, hoechster, zeilen,
                                              kette.bloecke, anzahl)
                        .ok;
    // A failed write leaves the caller's first block as it was.
    if (ok) erster = anzahl == 0 ? 0 : kette.bloecke[1];
    return ok;
}

std::vector<QByteArray> Schreibzeilen(const Art& art, const std::vector<Zeile>& zeilen,
                                      const std::optional<Kopf>& kopf, bool leerGenuegt) {
    // The limit applies after counting: with kGlobal, 35 filled lines yield the first 30.
    const int n = std::min(ZeilenZuSchreiben(zeilen, leerGenuegt), art.maxZeilen);
    std::vector<QByteArray> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Packen(art, zeilen[static_cast<std::size_t>(i)], i == 0 ? kopf : std::nullopt));
    return out;
}

}  // namespace Berechnungszeilen

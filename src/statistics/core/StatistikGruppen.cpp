// Loading the group table of the statistics from the price list.
#include "statistics/core/StatistikGruppen.h"

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PaarDateiOeffnen.h"

namespace zk::statistics {

namespace {

// A file of the price list opened for the load.
struct Offen {
    // Through the pair's open: a replacement of the list is waited for or finished.
    Offen(QString pfad, qint16 modus) {
        ok = zk::pricelist::PaarDateiOeffnen(pfad, modus, kanal, letzter, warOffen);
    }
    ~Offen() {
        // Closes only what was opened, and hands back the warOffen flag the open call had set.
        // Each early return in GruppenLaden relies on this.
        if (ok) BIBModul01::DB_Close(kanal, warOffen);
    }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false, ok = false;
};

}  // namespace

// Reads the chain's start from the head record of the .ZMP file, then follows the chain through
// the .ZMF file and turns each line into a number and a name. Any failure on the way returns the
// empty table, so callers can't tell it from a list without groups.
QList<StatistikGruppe> GruppenLaden(const QString& preisliste, bool kostenarten) {
    QList<StatistikGruppe> tabelle;
    if (preisliste.isEmpty()) return tabelle;
    Offen zmp(preisliste + QStringLiteral(".ZMP"), 102);
    if (!zmp.ok) return tabelle;
    QByteArray kopf;
    if (!zk::storage::GetRecord(zmp.kanal, 1, kopf).ok()) return tabelle;
    const GLTyp::PLKopf k = GLTyp::PLKopf::fromBytes(kopf);
    const qint32 start = kostenarten ? k.PtrKoA : k.PtrWGr;
    // A start of 0 or less means there is no chain, and the .ZMF file is then not opened at all.
    if (start <= 0) return tabelle;
    Offen zmf(preisliste + QStringLiteral(".ZMF"), 201);
    if (!zmf.ok) return tabelle;
    // Lines count from 1 like the loop below, so 2001 entries leave indices 1 to 2000 for groups
    // and entry 0 unused; `bloecke` likewise carries its start at index 1.
    QStringList zeilen(2001);
    QList<qint32> bloecke{0, start};
    qint16 n = 0;
    qint32 hoechster = zmf.letzter;
    if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), 117,
                                                    kostenarten ? QStringLiteral("k") : QStringLiteral("w"),
                                                    QString(), zmf.kanal, hoechster, zeilen, bloecke, n)))
        return tabelle;
    for (int i = 1; i <= n; ++i) {
        // The record is cut from bytes, so the text goes back to ANSI first and is filled with
        // blanks to 50 bytes, in case the line is shorter.
        const GLTyp::PLGruppe g = GLTyp::PLGruppe::fromBytes(zk::ToAnsi(zeilen.at(i)).leftJustified(50, ' '));
        QString name = g.Bez;
        while (name.endsWith(u' ')) name.chop(1);
        tabelle.append({g.Nr, name});
    }
    return tabelle;
}

QString GruppenName(const QList<StatistikGruppe>& tabelle, qint16 nr) {
    // 0 is answered before the search, so an entry numbered 0 in the table would never show its
    // name.
    if (nr == 0) return QStringLiteral("nicht zugewiesen");
    for (const StatistikGruppe& g : tabelle)
        if (g.nr == nr) return g.name;
    return {};
}

}  // namespace zk::statistics

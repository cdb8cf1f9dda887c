// The positions of a test document: a position of an article and a subtotal
// row, and their write into the current project's continuation file, as the
// list tests of quotes and invoices give their headers positions to sum.
#pragma once

#include <QList>
#include <QString>

#include "base/core/CurrentProject.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/KeyedFile.h"
#include "documents/core/Positionen.h"

namespace PositionenTest {

// Article `artNr` ("Bez." `bez`), `mg` at `ep` less `rab` %.
inline GLTyp::PosSatz Position(const QString& artNr, const QString& bez, double mg, double ep, double rab) {
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ArtNr = artNr;
    p.ArtBez = bez;
    p.Mg = mg;
    p.EP = ep;
    p.Rab = rab;
    return p;
}

// A subtotal row ("SG").
inline GLTyp::PosSatz Zwischensumme() {
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ZTyp = QStringLiteral("SG");
    return p;
}

// Writes `positionen` as the positions of document `nummer` of kind `art`
// ("A" quote, "R" invoice, ...) into the current project's ".Z5F": the
// chain's first block for the header's `PtrPos`, 0 where the file did not
// open or the write failed.
inline qint32 PositionenSchreiben(const QString& art, const QString& nummer,
                                  const QList<GLTyp::PosSatz>& positionen) {
    QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5F");
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(pfad, 200, kanal, hoechster, offen)) return 0;
    QList<GLTyp::PosSatz> p(1);  // [0] is not written
    modZk4_01::PositionLeeren(p[0]);
    p += positionen;
    QList<qint32> bloecke{0, 0};
    qint16 n = qint16(positionen.size());
    const bool ok = modZk4_01::PositionenLesenSchreiben(2, art, nummer, kanal, hoechster, p, bloecke, n).ok;
    BIBModul01::DB_Close(kanal, offen);
    return ok ? bloecke.at(1) : 0;
}

}  // namespace PositionenTest

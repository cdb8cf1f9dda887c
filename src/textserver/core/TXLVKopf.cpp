/*
 * Opens the project's ".PLV" in the constructor, closes it in the destructor and reads single
 * fields in between. The text reader asks the storage layer for a range of positions, while the
 * readers for doubles and longs go through roh(), which fetches a whole record and cuts the bytes
 * out. A channel of 0 or less marks the closed state. Zusatzfelder() is static and uses none of
 * the object's state.
 */
#include "textserver/core/TXLVKopf.h"

#include "textserver/core/LVZusatzfelder.h"

#include <QFile>
#include <QStringList>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace zk::textserver {

namespace TXLVKopfDetail {
constexpr qint16 kSatzLaenge = GLTyp::kLVSatzLaenge;
constexpr qint16 kModusNurLesen = 102;
constexpr int kZusatzfelder = 20;
}  // namespace TXLVKopfDetail

TXLVKopf::TXLVKopf() {
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.isEmpty()) return;
    QString pfad = projekt + QStringLiteral(".PLV");
    if (!QFile::exists(pfad)) return;
    qint32 letzter = 0;
    // A failed open puts the channel back to 0, so that the readers return their empty values and
    // the destructor closes nothing.
    if (!BIBModul01::DB_Open(pfad, TXLVKopfDetail::kModusNurLesen, kanal_, letzter, warOffen_)) kanal_ = 0;
}

TXLVKopf::~TXLVKopf() {
    if (kanal_ > 0) BIBModul01::DB_Close(kanal_, warOffen_);
}

QString TXLVKopf::text(qint32 satz, qint16 von, qint16 bis) const {
    if (kanal_ <= 0) return {};
    // Both ends belong to the field, hence the + 1: positions 5 to 8 are 4 characters.
    return BIBModul01::DB_ReadField(kanal_, satz, TXLVKopfDetail::kSatzLaenge, von, qint16(bis - von + 1))
        .toString();
}

QByteArray TXLVKopf::roh(qint32 satz, qint16 von, qint16 laenge) const {
    if (kanal_ <= 0) return {};
    QByteArray satzDaten(TXLVKopfDetail::kSatzLaenge, '\0');
    qint64 gelesen = 0;
    if (!zk::storage::GetRecord(kanal_, satz, satzDaten, &gelesen)) return {};
    // Positions count from 1, so a field at 9 with length 8 needs 16 bytes read; a shorter record
    // gives no bytes at all rather than part of a number.
    if (gelesen < von - 1 + laenge) return {};
    return satzDaten.mid(von - 1, laenge);
}

double TXLVKopf::betrag(qint32 satz, qint16 von) const {
    const QByteArray feld = roh(satz, von, 8);
    return feld.size() == 8 ? zk::CVD(feld) : 0.0;
}

qint32 TXLVKopf::zahl(qint32 satz, qint16 von) const {
    const QByteArray feld = roh(satz, von, 4);
    return feld.size() == 4 ? zk::CVL(feld) : 0;
}

QList<QPair<QString, QString>> TXLVKopf::Zusatzfelder(qint32 kettenAnfang) {
    QList<QPair<QString, QString>> felder(TXLVKopfDetail::kZusatzfelder);
    // Slot 0 stays unused and the chain's head goes into slot 1, hence one slot more than there
    // are fields.
    QList<qint32> bloecke(TXLVKopfDetail::kZusatzfelder + 1, 0);
    bloecke[1] = kettenAnfang;
    // A chain that cannot be read leaves the fields it did not reach empty.
    if (!BIBModul01::LVZusatzfelder(1, bloecke, felder)) felder.resize(TXLVKopfDetail::kZusatzfelder);
    return felder;
}

}  // namespace zk::textserver

// A list window for the tests of the print and data-exchange entries: a
// project's quote (or order) header file and `.Z5F` held open as a list
// holds them, a grid of the header numbers that ListeLaden fills from the
// file, and a record of what the entries asked of the window.
#pragma once

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/ListenDruckAustausch.h"
#include "grid/core/GridModel.h"

namespace QuotesTest {

// Writes one header of kind `art` per number into the header file `datei`
// from record `ab` on (0: after its last record), the last one written
// becoming the file's last record.
inline void KoepfeSchreiben(const QString& datei, qint16 art, const QStringList& nummern, qint32 ab) {
    const modZk4_01::DokumentArtInfo& a = *modZk4_01::DokumentArtVon(art);
    QString pfad = datei;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen));
    qint32 satz = ab > 0 ? ab : letzter + 1;
    for (const QString& nr : nummern) {
        modZk4_01::DokumentKopf k = modZk4_01::DokumentKopf::Leer(a);
        k.setText(modZk4_01::KopfRolle::Nr, nr);
        ASSERT_TRUE(zk::storage::PutRecord(kanal, satz++, k.bytes()).ok());
    }
    ASSERT_TRUE(BIBModul01::DB_PutIndex(satz - 1, kanal));
    BIBModul01::DB_Close(kanal, offen);
}

// Writes a header file `datei` of kind `art` holding one header per number
// (an empty number writes a header without one), from record 6 on.
inline void KopfDateiSchreiben(const QString& datei, qint16 art, const QStringList& nummern) {
    KoepfeSchreiben(datei, art, nummern, modZk4_01::kErsterDokumentSatz);
}

// Appends headers to the header file `datei` of kind `art`, as a take-over
// or an import does (an empty number: a take-over that stopped half-way).
inline void KopfAnhaengen(const QString& datei, qint16 art, const QStringList& nummern) {
    KoepfeSchreiben(datei, art, nummern, 0);
}

// The numbers of the headers of `datei`, in file order.
inline QStringList KopfNummern(const QString& datei, qint16 art) {
    const modZk4_01::DokumentArtInfo& a = *modZk4_01::DokumentArtVon(art);
    QString pfad = datei;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    QStringList nummern;
    if (!BIBModul01::DB_Open(pfad, 102, kanal, letzter, offen)) return nummern;
    for (qint32 s = modZk4_01::kErsterDokumentSatz; s <= letzter; ++s) {
        QByteArray satz(a.satzLaenge, '\0');
        if (!zk::storage::GetRecord(kanal, s, satz).ok()) break;
        nummern.append(modZk4_01::DokumentKopf(a, satz).text(modZk4_01::KopfRolle::Nr).trimmed());
    }
    BIBModul01::DB_Close(kanal, offen);
    return nummern;
}

// `Basis` is ListenMenueFenster or an interface derived from it.
template <class Basis = ListenDruckAustausch::ListenMenueFenster>
class ListeAttrappe : public Basis {
public:
    // Opens `projekt`'s header file of kind `art` and its `.Z5F` and loads the grid.
    ListeAttrappe(const QString& projekt, qint16 art) : projekt_(projekt), art_(art) {
        QString kopf = projekt + QString::fromLatin1(modZk4_01::DokumentArtVon(art)->endung);
        QString folge = projekt + QStringLiteral(".Z5F");
        EXPECT_TRUE(BIBModul01::DB_Open(kopf, 100, kopfKanal_, kopfLetzter_, kopfOffen_));
        EXPECT_TRUE(BIBModul01::DB_Open(folge, 200, folgeKanal_, folgeIndex_, folgeOffen_));
        grid_.setMaxCols(10);
        ListeLaden();
        grid_.setActiveCell(1, 1);
        geladen = 0;
    }
    ~ListeAttrappe() override {
        BIBModul01::DB_Close(folgeKanal_, folgeOffen_);
        BIBModul01::DB_Close(kopfKanal_, kopfOffen_);
    }

    qint16 DokumentArt() const override { return art_; }
    zk::grid::GridModel& SS() override { return grid_; }
    qint16& KopfKanal() override { return kopfKanal_; }
    qint32& KopfLetzter() override { return kopfLetzter_; }
    qint16& FolgeKanal() override { return folgeKanal_; }
    qint32& FolgeIndex() override { return folgeIndex_; }
    bool NeuesDokument(const zk::KopfFuellen&) override { return false; }
    bool UebernahmeMarke() const override { return marke_; }
    void UebernahmeMarkeSetzen(bool gesetzt) override { marke_ = gesetzt; }

    QString Projekt() const override { return projekt_; }
    bool& KopfWarOffen() override { return kopfOffen_; }
    bool& FolgeWarOffen() override { return folgeOffen_; }
    // The rows from the header file, as the list window loads them.
    void ListeLaden() override {
        ++geladen;
        const modZk4_01::DokumentArtInfo& a = *modZk4_01::DokumentArtVon(art_);
        const int zeilen = std::max(0, kopfLetzter_ - (modZk4_01::kErsterDokumentSatz - 1));
        grid_.setMaxRows(zeilen);
        for (int z = 1; z <= zeilen; ++z) {
            QByteArray satz(a.satzLaenge, '\0');
            const bool ok = kopfKanal_ > 0 && zk::storage::GetRecord(kopfKanal_, z + 5, satz).ok();
            grid_.setText(
                1, z,
                ok ? modZk4_01::DokumentKopf(a, satz).text(modZk4_01::KopfRolle::Nr).trimmed() : QString());
        }
    }
    void PositionenOeffnen() override { positionen.append(grid_.activeRow()); }
    void CRMMassExport() override { ++crmExporte; }

    // The numbers the grid shows.
    QStringList zeilen() const {
        QStringList z;
        for (int r = 1; r <= grid_.maxRows(); ++r) z.append(grid_.text(1, r));
        return z;
    }

    int geladen = 0;        // ListeLaden calls after opening
    QList<int> positionen;  // the active row at each positions command
    int crmExporte = 0;

private:
    QString projekt_;
    qint16 art_;
    zk::grid::GridModel grid_;
    qint16 kopfKanal_ = 0, folgeKanal_ = 0;
    qint32 kopfLetzter_ = 0, folgeIndex_ = 0;
    bool kopfOffen_ = false, folgeOffen_ = false;
    bool marke_ = false;
};

}  // namespace QuotesTest

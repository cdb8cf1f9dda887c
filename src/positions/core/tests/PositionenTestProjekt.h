// What the position editor's tests share: a cell editor without widgets, and
// a project in the test's folder with documents of every kind, their
// positions and a quote's global variables written as the program writes them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridEditing.h"
#include "grid/core/MemoryCellEditor.h"
#include "positions/core/Zk4AnReErfLogik.h"
#include "positions/core/tests/KettenLesen.h"
#include "testsupport/Fixture.h"

namespace PositionenTest {

using Editor = zk::grid::MemoryCellEditor;

// A position of row type `typ` with article `nr`, quantity and price.
GLTyp::PosSatz Position(const QString& typ, const QString& nr, double menge = 0, double preis = 0);
// The long text whose chain starts at `kopf` in the chain file `datei`.
QString LangtextLesen(QString datei, qint32 kopf);

// Documents are written through the storage functions in dokument(), while the header helpers work
// on the raw file: they load it whole, cut out one record by its number and, when changing
// something, write the whole file back. They therefore see only what has reached the file, not
// what an open document still holds in memory. All document kinds of the project share one chain
// file, prefix() plus ".Z5F".
class Projekt : public zk::test::Fixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The project's path without an ending; the ending of a document kind or ".Z5F" is appended to
    // it.
    QString prefix() const { return path(QStringLiteral("Bau")); }
    QString kopfDatei(qint16 aktion) const;
    // Inserts header `nr` of kind `aktion` with its positions (and a quote's
    // global-variable lines); the header's record number.
    qint32 dokument(qint16 aktion, const QString& nr, const QList<GLTyp::PosSatz>& positionen = {},
                    const QStringList& globaleZeilen = {});
    // The header record `satz` of kind `aktion` as it stands in the file.
    QByteArray kopf(qint16 aktion, qint32 satz) const;
    // `bytes` must have exactly the record length of the kind, or every record behind it shifts.
    void kopfSchreiben(qint16 aktion, qint32 satz, const QByteArray& bytes);
    // A header field by name, read from the file.
    QString kopfText(qint16 aktion, qint32 satz, const char* feld) const;
    qint32 kopfZahl(qint16 aktion, qint32 satz, const char* feld) const;
    void kopfFeldSetzen(qint16 aktion, qint32 satz, const char* feld, const QString& text);
    void kopfFeldSetzen(qint16 aktion, qint32 satz, const char* feld, qint16 zahl);
    // The raw lines (Windows-1252 bytes) of the chain of letter `art` from `kopf`.
    QList<QByteArray> kette(const QString& art, const QString& nr, qint32 kopf, qint16 breite) const;
    // The invoicing-law switch in record 2 of the invoice file.
    void rechnungslegungsgesetz(qint16 wert);
};

inline GLTyp::PosSatz Position(const QString& typ, const QString& nr, double menge, double preis) {
    // The row is cleared before the four values go in, so a test sets further fields such as Wp,
    // Rab or PtrTx on the returned row and can rely on the others being blank.
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ZTyp = typ;
    p.ArtNr = nr;
    p.Mg = menge;
    p.EP = preis;
    return p;
}

inline QString LangtextLesen(QString datei, qint32 kopf) {
    return KettenLesen::Langtext(std::move(datei), kopf);
}

inline void Projekt::SetUp() {
    zk::programIdentity().glUsr = QStringLiteral("TST");
    zk::currentProject().gProjekt = prefix();
    // Emptied for each test, since a test may point the project at a price list of its own.
    zk::currentProject().gPreisliste.clear();
    zk::folderSettings().gTextbausteinPf.clear();
}

inline void Projekt::TearDown() {}

inline QString Projekt::kopfDatei(qint16 aktion) const {
    // The result of the lookup is dereferenced unchecked, here and in the other helpers, so
    // `aktion` must be a document kind the table knows.
    return prefix() + QString::fromLatin1(modZk4_01::DokumentArtVon(aktion)->endung);
}

// The order matters: the key insert yields the record number, writing the positions yields their
// first block, and only then can the header be given that block. Without the last step the header
// would not lead to its rows.
inline qint32 Projekt::dokument(qint16 aktion, const QString& nr, const QList<GLTyp::PosSatz>& positionen,
                                const QStringList& globaleZeilen) {
    const auto* art = modZk4_01::DokumentArtVon(aktion);
    QString pfad = kopfDatei(aktion);
    QString ketten = prefix() + QStringLiteral(".Z5F");
    qint16 kanal = 0, kk = 0;
    qint32 letzter = 0, hoechster = 0, satz = 0;
    bool offen = false, kOffen = false, done = false;
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void and
    // this one returns the record number.
    EXPECT_TRUE(BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen));
    EXPECT_TRUE(BIBModul01::DB_Open(ketten, 201, kk, hoechster, kOffen));
    QString key = nr;
    EXPECT_TRUE(BIBModul01::DB_InsertKey(pfad, key, art->schluesselArt, kanal, letzter, satz, done));
    // Rows and blocks count from 1, so element 0 is a blank placeholder. Two positions give a
    // `liste` of 3, a `bloecke` of 4 and an `anzahl` of 2, which leaves the placeholder out.
    QList<GLTyp::PosSatz> liste(1);
    liste += positionen;
    QList<qint32> bloecke(liste.size() + 1, 0);
    qint16 anzahl = qint16(positionen.size());
    EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben,
                                                    QString::fromLatin1(art->kette), nr, kk, hoechster, liste,
                                                    bloecke, anzahl)
                    .ok);
    // The record is read back after the insert, so that writing it again changes only the chain
    // starts set below and keeps what the insert stored.
    QByteArray bytes(art->satzLaenge, '\0');
    EXPECT_TRUE(zk::storage::GetRecord(kanal, satz, bytes).ok());
    modZk4_01::DokumentKopf k(*art, bytes);
    k.setI32(modZk4_01::KopfRolle::Positionen, bloecke.value(1));
    if (!globaleZeilen.isEmpty()) {
        // Same counting from 1 as for the positions: the empty string fills index 0 and `g` counts
        // only the real lines. The chain goes into the file that is still open, with `hoechster`
        // as the position write left it.
        QStringList zeilen{QString()};
        zeilen += globaleZeilen;
        QList<qint32> gb(zeilen.size() + 1, 0);
        qint16 g = qint16(globaleZeilen.size());
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), 149,
                                              QStringLiteral("g"), QString(), kk, hoechster, zeilen, gb, g));
        k.setI32(modZk4_01::KopfRolle::Variablen, gb.value(1));
    }
    EXPECT_TRUE(zk::storage::PutRecord(kanal, satz, k.bytes()).ok());
    // Both files are closed before the number is returned, as the helpers below read them again by
    // path.
    BIBModul01::DB_Close(kk, kOffen);
    BIBModul01::DB_Close(kanal, offen);
    return satz;
}

inline QByteArray Projekt::kopf(qint16 aktion, qint32 satz) const {
    const auto* art = modZk4_01::DokumentArtVon(aktion);
    const QByteArray datei = zk::test::ReadFile(kopfDatei(aktion));
    // Record numbers start at 1: with a record length of 100, record 3 begins at byte 200. The
    // cast makes the product 64 bits wide where qsizetype is. A record beyond the end of the file
    // comes back short or empty.
    return datei.mid(qsizetype(satz - 1) * art->satzLaenge, art->satzLaenge);
}

inline void Projekt::kopfSchreiben(qint16 aktion, qint32 satz, const QByteArray& bytes) {
    const auto* art = modZk4_01::DokumentArtVon(aktion);
    QByteArray datei = zk::test::ReadFile(kopfDatei(aktion));
    datei.replace(qsizetype(satz - 1) * art->satzLaenge, art->satzLaenge, bytes);
    zk::test::WriteFile(kopfDatei(aktion), datei);
}

inline QString Projekt::kopfText(qint16 aktion, qint32 satz, const char* feld) const {
    const modZk4_01::DokumentKopf k(*modZk4_01::DokumentArtVon(aktion), kopf(aktion, satz));
    return k.text(k.feld(feld));
}

inline qint32 Projekt::kopfZahl(qint16 aktion, qint32 satz, const char* feld) const {
    const modZk4_01::DokumentKopf k(*modZk4_01::DokumentArtVon(aktion), kopf(aktion, satz));
    // `feld` must name a field of this kind, as its description is dereferenced. Its width picks
    // the reader: two bytes are read as qint16, any other width as qint32.
    const GLTyp::FieldInfo* f = k.feld(feld);
    return f->width == 2 ? k.i16(f) : k.i32(f);
}

inline void Projekt::kopfFeldSetzen(qint16 aktion, qint32 satz, const char* feld, const QString& text) {
    // Reads the whole record, changes one field and writes the record back, so its other fields
    // keep their bytes.
    modZk4_01::DokumentKopf k(*modZk4_01::DokumentArtVon(aktion), kopf(aktion, satz));
    k.setText(k.feld(feld), text);
    kopfSchreiben(aktion, satz, k.bytes());
}

inline void Projekt::kopfFeldSetzen(qint16 aktion, qint32 satz, const char* feld, qint16 zahl) {
    modZk4_01::DokumentKopf k(*modZk4_01::DokumentArtVon(aktion), kopf(aktion, satz));
    k.setI16(k.feld(feld), zahl);
    kopfSchreiben(aktion, satz, k.bytes());
}

inline QList<QByteArray> Projekt::kette(const QString& art, const QString& nr, qint32 start,
                                        qint16 breite) const {
    return KettenLesen::Kette(prefix() + QStringLiteral(".Z5F"), art, nr, start, breite);
}

inline void Projekt::rechnungslegungsgesetz(qint16 wert) {
    QByteArray datei = zk::test::ReadFile(kopfDatei(modZk4_01::DokumentArt::Rechnung));
    // Record 2 starts at byte kSize, so the file must already hold two full records. If it is
    // shorter, the ASSERT leaves this helper without writing; the calling test goes on.
    ASSERT_GE(datei.size(), 2 * GLTyp::RechnungKopf::kSize);
    // Exactly two bytes are exchanged for the two of MKI, so the file keeps its length.
    datei.replace(GLTyp::RechnungKopf::kSize, 2, zk::MKI(wert));
    zk::test::WriteFile(kopfDatei(modZk4_01::DokumentArt::Rechnung), datei);
}

}  // namespace PositionenTest

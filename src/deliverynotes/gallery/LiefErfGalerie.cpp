/*
 * Registers the line editor in the gallery with a factory that builds its sample when the window
 * is asked for. The factory creates a project whose callback runs NotizSchreiben: long texts
 * first, then the positions, then the header that points to them. The new record's number goes
 * through a local variable into the window before its Form_Load runs. A step that fails gives a
 * null window instead of a half-filled one.
 */
#include "deliverynotes/gallery/LiefErfGalerie.h"

#include "base/core/DateUtil.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "deliverynotes/ui/Zk4LiefErfFrm.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/Positionen.h"
#include "documents/gallery/Beispielprojekt.h"
#include "positions/gallery/ZeilenEditorGalerie.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace LiefErfGalerieDetail {

// Note "L-0007" with a line of every type into the project's .Z5L; its record, 0 when it could not be
// written.
qint32 NotizSchreiben(zk::documents::Beispielprojekt::Dateien& d, const QString& prefix) {
    // langtext picks the lines that also get a long text in a chain of their own.
    const struct {
        ZeilenEditorGalerie::Zeile zeile;
        bool langtext;
    } zeilen[] = {
        {{"*", "01", "Sanitärinstallation Bad", 0, ""}, false},
        {{"", "1010", "KUPFERROHR 1/2 ZOLL", 24, "M"}, true},
        {{"", "1040", "DICHTUNG 1/2", 40, "STK"}, false},
        {{"Z", "Z-1", "Befestigungsmaterial", 1, "PAU"}, false},
        {{"T", "DANK", "Geliefert wie bestellt", 0, ""}, true},
        {{"U", "", "", 0, ""}, false},
        {{"", "1060", "MONTAGE STUNDE", 6, "STD"}, false},
    };
    // Entry 0 is a filler because positions count from 1: seven lines make a list of eight.
    QList<GLTyp::PosSatz> positionen(1);
    for (const auto& z : zeilen) {
        GLTyp::PosSatz p = ZeilenEditorGalerie::Position(z.zeile);
        // A page break has no text in the table, so its label is built here between two runs of 15
        // middle dots.
        if (p.ZTyp == u"U")
            p.ArtBez = QString(15, QChar(0xB7)) + QStringLiteral(" neue Seite ") + QString(15, QChar(0xB7));
        // The article text is wrapped as minimal RTF, for example "{\rtf1 DICHTUNG 1/2}" if that
        // line were marked. PtrTx takes the chain's first block only when the write succeeded;
        // otherwise the line is kept without a long text.
        if (z.langtext) {
            QList<qint32> bloecke(40, 0);
            QString text = QStringLiteral("{\\rtf1 ") + p.ArtBez + QStringLiteral("}");
            if (zk::ShowMessages(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, u' '),
                                                          d.ketten, d.hoechster, bloecke, text, 32)))
                p.PtrTx = bloecke.value(1);
        }
        positionen << p;
    }
    QString nr = QStringLiteral("L-0007");
    QList<qint32> bloecke(positionen.size() + 1, 0);
    // The filler is not counted: a list of 8 gives 7 positions.
    qint16 anzahl = qint16(positionen.size() - 1);
    // This has to come before the header, which stores the chain's first block from bloecke.
    modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben, QStringLiteral("L"), nr,
                                        d.ketten, d.hoechster, positionen, bloecke, anzahl);
    QString pfad = prefix + QStringLiteral(".Z5L");
    const auto& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein);
    qint16 kanal = 0;
    qint32 letzter = 0, satz = 0;
    bool offen = false, eingefuegt = false;
    // 0 tells the caller that no note exists, and the project's callback turns it into a failure.
    if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen)) return 0;
    // Both are needed: a call without an error, and a key that was really inserted.
    if (zk::ShowMessages(
            BIBModul01::DB_InsertKey(pfad, nr, art.schluesselArt, kanal, letzter, satz, eingefuegt)) &&
        eingefuegt) {
        modZk4_01::DokumentKopf k = modZk4_01::DokumentKopf::Leer(art);
        k.setText(modZk4_01::KopfRolle::Nr, nr);
        k.setText(k.feld("AKdNr"), QStringLiteral("BAUMEISTER"));
        k.setText(k.feld("EKdNr"), QStringLiteral("HUBER"));
        k.setText(k.feld("Vers"), QStringLiteral("Spedition"));
        k.setText(k.feld("Bearb"), QStringLiteral("MK"));
        k.setI32(k.feld("Dat"), BIBModul01::DateToNum(QStringLiteral("14.03.2026")));
        // This links the header to its positions; without it the note would have no way to its
        // lines.
        k.setI32(modZk4_01::KopfRolle::Positionen, bloecke.value(1));
        if (!zk::storage::PutRecord(kanal, satz, k.bytes()).ok()) satz = 0;
    } else {
        satz = 0;
    }
    // Reached after a failed insertion or write too, so an opened file is closed on each path.
    BIBModul01::DB_Close(kanal, offen);
    return satz;
}

}  // namespace LiefErfGalerieDetail

void LiefErfGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4LiefErfFrm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<Zk4LiefErfFrm>();
        // The callback below holds a reference to this local, so it may run only while this
        // factory does.
        qint32 satz = 0;
        // The project lives as long as the window showing it.
        auto* projekt = new zk::documents::Beispielprojekt(
            QStringLiteral("Bad"), 201,
            [&satz](zk::documents::Beispielprojekt::Dateien& d) {
                // Cuts a dot and a three-letter extension from the header path, so that
                // NotizSchreiben can append ".Z5L".
                const QString prefix = d.kopfPfad.left(d.kopfPfad.size() - 4);
                satz = LiefErfGalerieDetail::NotizSchreiben(d, prefix);
                return satz > 0;
            },
            frm.get());
        if (!projekt->angelegt()) return nullptr;
        // Form_Load runs inside Laden below, so the record number has to be set first.
        frm->pCurrSaNr = satz;
        if (!ZeilenEditorGalerie::Laden(projekt->prefix(), [&frm] { return frm->Form_Load(); }))
            return nullptr;
        return frm;
    });
}

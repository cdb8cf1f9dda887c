/*
 * Looks a key up in the keyed file chosen by pAktion and inserts a record when the key is absent,
 * with seek and insert sharing one open channel. The caller sets pAktion first, since it selects
 * the path and is also handed to the storage calls. The outcome is returned as an Ergebnis, and a
 * successful insert is mirrored in pMatchOk and pSaNr.
 */
#include "ui/core/Tq4SatzNewLogik.h"

#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"

Tq4SatzNewLogik::Einstellungen Tq4SatzNewLogik::EinstellungenVon(qint16 kind) {
    // The values fill Einstellungen by position, so reordering its fields changes their meaning
    // here. Any other kind gets the defaults, with bekannt false.
    if (kind == kAdressMatchcode) return {true, 16015, 1007004, 16020, 10};
    return {};
}

QString Tq4SatzNewLogik::DateiPfad(qint16 kind) {
    if (kind != kAdressMatchcode) return {};
    return BIBModul01::PfadVerbinden(zk::folderSettings().glAdrPf, QStringLiteral("STAMM___.ADR"));
}

// A kind without a file inserts nothing and reports failure without a message.
Tq4SatzNewLogik::Ergebnis Tq4SatzNewLogik::pruefenUndEinfuegen(const QString& eingabe) {
    // Trimming serves this test only; the key is sought and inserted with its blanks. The return
    // comes before the reset below, so pMatchOk and pSaNr keep their earlier values.
    if (eingabe.trimmed().isEmpty()) {
        zk::MsgBox(QStringLiteral("Der Matchcode fehlt: bitte geben Sie einen Matchcode ein."),
                   zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return Ergebnis::Leer;
    }
    // Cleared before the first step that can fail, so a failure or an existing key leaves no
    // earlier record number behind.
    pMatchOk = 0;
    pSaNr = 0;
    QString path = DateiPfad(pAktion);
    if (path.isEmpty()) return Ergebnis::Fehlgeschlagen;

    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    if (!BIBModul01::DB_Open(path, 101, channel, last, wasOpen) || channel < 1)
        return Ergebnis::Fehlgeschlagen;

    // Starting from failure covers both a failed seek and an insert that does not report done.
    Ergebnis result = Ergebnis::Fehlgeschlagen;
    QString key = eingabe;
    qint32 recNo = 0;
    bool found = false;
    if (BIBModul01::DB_Seek(key, last, pAktion, channel, recNo, found)) {
        if (found) {
            result = Ergebnis::Vorhanden;
            zk::MsgBox(zk::Txt(16030) + QStringLiteral(" \u00b4") + eingabe + QStringLiteral("\u00b4 ") +
                           zk::Txt(16025) + u'!',
                       zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        } else {
            // The insert starts again from the input, not from the variable already passed to
            // DB_Seek.
            QString newKey = eingabe;
            bool done = false;
            zk::ShowMessages(BIBModul01::DB_InsertKey(path, newKey, pAktion, channel, last, recNo, done));
            if (done) {
                pSaNr = recNo;
                pMatchOk = -1;
                result = Ergebnis::Eingefuegt;
            }
        }
    }
    // Every path after a successful open ends here; an earlier return would skip the close.
    BIBModul01::DB_Close(channel, wasOpen);
    return result;
}

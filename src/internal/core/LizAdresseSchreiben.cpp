/*
 * Runs a caller's change on one address between taking and freeing its lock, and returns the
 * outcome as a state with the holder's code. Without a user code it takes no lock and relies on
 * PutADRWennFrei instead. All steps work on the caller's ADRV3Cls object, whose LockFlg afterwards
 * tells an address held by someone else from a failure.
 */
#include "internal/core/LizAdresseSchreiben.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"

namespace zk::intern {

AdrSchreibErgebnis AdresseUnterSperre(ADRV3Cls& adr, qint32 satzNr,
                                      const std::function<bool(ADRV3Cls&)>& aendern) {
    AdrSchreibErgebnis e;
    // The default result is Fehler without a holder.
    if (satzNr < ADRV3Cls::FirstSatz()) return e;
    qint32 n = satzNr;
    adr.GetADR(n);
    const QString eigener = zk::QPTrim(zk::programIdentity().glUsr);
    // Read before locking, because afterwards the field can no longer show whether this user held
    // the lock already.
    const QString vorher = zk::QPTrim(adr.LockFlg());
    if (eigener.isEmpty()) {
        // Without a user code no lock can be taken: written only while the field is free.
        if (!vorher.isEmpty()) return {AdrSchreiben::Gesperrt, vorher};
        if (!aendern(adr)) return {AdrSchreiben::Unveraendert, {}};
        if (adr.PutADRWennFrei()) return {AdrSchreiben::Geschrieben, {}};
        // The address may have been taken since the first look; a holder found now turns the
        // failure into Gesperrt.
        const QString halter = zk::QPTrim(adr.LockFlg());
        return {halter.isEmpty() ? AdrSchreiben::Fehler : AdrSchreiben::Gesperrt, halter};
    }
    QString code = eigener;
    if (!adr.LockADR(n, code)) {
        const QString halter = zk::QPTrim(adr.LockFlg());
        // The user's own code in the field can't be what blocks, so this counts as a failure.
        return {halter.isEmpty() || halter == eigener ? AdrSchreiben::Fehler : AdrSchreiben::Gesperrt,
                halter};
    }
    // The lock handed back the record as it stands now, wherever it moved.
    const bool geaendert = aendern(adr);
    const bool geschrieben = geaendert && adr.PutADR();
    // Also runs after a failed write or no change, so no new lock is left behind.
    if (vorher != eigener) (void)adr.UnLockADR();
    if (!geaendert) return {AdrSchreiben::Unveraendert, {}};
    return {geschrieben ? AdrSchreiben::Geschrieben : AdrSchreiben::Fehler, {}};
}

QString GesperrtText(const QString& halter) {
    return QStringLiteral("Achtung: dieser Datensatz wird gerade von ") + halter +
           QStringLiteral(" Bearbeitet");
}

}  // namespace zk::intern

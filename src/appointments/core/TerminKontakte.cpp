/*
 * Copies an appointment into the contact list of its orderer's address. TerminInKontakte opens the
 * address store, finds the address, takes its edit lock, picks a contact slot and then writes the
 * note, the contact list and at last the address record. Once the store is open, a Sitzung on the
 * stack gives back lock and store, so the early returns after it need no cleanup of their own.
 */
#include "appointments/core/TerminKontakte.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AppHelper.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "documents/core/Sperren.h"

namespace TerminKontakteDetail {

void FehltMelden() {
    zk::Interaction::current().messageBox(
        {QStringLiteral("Fehlende Eingaben, Termin konnte nicht eingetragen werden!"),
         QStringLiteral("Datenträgerfehler"), zk::MsgStyle::vbExclamation});
}

// Closes the address store at the end of every way through the copy, and
// gives back the lock the copy took.
class Sitzung {
public:
    explicit Sitzung(ADRV3Cls& a) : a_(a) {}
    // The lock goes back first, while the store it belongs to is still open.
    ~Sitzung() {
        if (gesperrt_) a_.UnLockADR();
        a_.CloseADR();
    }
    // A copy would unlock and close the same store a second time.
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;
    void gesperrt() { gesperrt_ = true; }

private:
    ADRV3Cls& a_;
    bool gesperrt_ = false;
};

}  // namespace TerminKontakteDetail

namespace TerminKontakte {

Ergebnis TerminInKontakte(ADRV3Cls& a, const Eingaben& e) {
    namespace D = TerminKontakteDetail;
    // No Sitzung exists yet at this point, so this way out closes the store itself.
    if (!a.OpenADR(100)) {
        a.CloseADR();
        return Ergebnis::Fehler;
    }
    D::Sitzung sitzung(a);
    QString match = e.kdNr;
    qint32 satzNr = zk::QPTrim(match).isEmpty() ? 0 : a.SucheADR(match, false);
    // One of the three is enough: a note without date and time still makes a contact.
    const bool etwas = BIBModul01::DateToNum(e.datum) != 0 || zk::Time2Num(e.zeit) > 0 || !e.notiz.isEmpty();
    if (satzNr <= 0 || !etwas) {
        D::FehltMelden();
        return Ergebnis::FehlendeEingaben;
    }
    a.GetADR(satzNr);

    // The edit lock, as the address editor takes it.
    const QString benutzer = zk::programIdentity().glUsr.trimmed();
    // Asked before LockADR, while the field still shows who held the lock earlier. A lock the user
    // already had is not reported to `sitzung` and so outlives the copy.
    const bool schonEigene = !benutzer.isEmpty() && a.LockFlg().trimmed() == benutzer;
    if (!benutzer.isEmpty()) {
        QString code = benutzer;
        if (!a.LockADR(satzNr, code)) {
            QString halter = a.LockFlg();
            if (modZk4_01::SatzSperreMelden(halter) == 0) return Ergebnis::Fehler;
            return Ergebnis::Gesperrt;
        }
        if (!schonEigene) sitzung.gesperrt();
    } else if (!a.SperrfeldFrei()) {
        QString halter = a.LockFlg();
        modZk4_01::SatzSperreMelden(halter);
        return Ergebnis::Gesperrt;
    }

    qint16 anzahl = 0;
    a.GetKont(anzahl);
    int nr = 0;
    // With 3 contacts and the second matching, the loop stops at nr 2 and that contact is
    // overwritten. Without a match nr stays 0 and the new contact becomes number 4.
    for (int i = 1; i <= anzahl && nr == 0; ++i)
        if (a.koDat(i) == e.datum && a.koZeit(i).left(5) == e.zeit) nr = i;
    if (nr == 0) {
        if (anzahl >= ADRV3Cls::pAnzKont()) {
            zk::Interaction::current().messageBox(
                {zk::AppHelper::FillPlaceholders(zk::Txt(87500),
                                                 {zk::QPRTrim(match), int(ADRV3Cls::pAnzKont())}),
                 QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
            return Ergebnis::Voll;
        }
        nr = anzahl + 1;
    }
    a.koDat(nr, e.datum);
    a.koZeit(nr, e.zeit);
    a.koThem(nr, e.notiz.left(50));
    a.koAnsp(nr, e.zHd);
    a.koWer(nr, e.erlediger);
    qint32 kopf = a.KozAnm(nr);
    QString alt;
    a.KoAnmTxt(1, kopf, alt);  // prepares the blocks of the present note for reuse
    QString text = e.notiz;
    if (!a.KoAnmTxt(2, kopf, text)) return Ergebnis::Fehler;
    // An empty note stores 0, so the contact refers to no note text.
    a.KozAnm(nr, e.notiz.isEmpty() ? 0 : kopf);
    if (!a.PutKont()) return Ergebnis::Fehler;
    // Without a user code no lock was taken, so the write itself depends on the field still being
    // blank.
    const bool geschrieben = benutzer.isEmpty() ? a.PutADRWennFrei() : a.PutADR();
    return geschrieben ? Ergebnis::Kopiert : Ergebnis::Fehler;
}

}  // namespace TerminKontakte

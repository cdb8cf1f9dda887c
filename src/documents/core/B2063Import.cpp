#include "documents/core/B2063Import.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

#include "base/core/FolderSettings.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/B2063Leser.h"
#include "documents/core/DokumentFuellen.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/LangtextRahmen.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Sperren.h"
#include "grid/core/GridModel.h"

namespace B2063ImportDetail {

using R = modZk4_01::KopfRolle;

void Achtung(const QString& text) {
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbOKOnly});
}

const QString& Abbruch() {
    static const QString t = QStringLiteral("\nDer Einlesevorgang wird abgebrochen!");
    return t;
}

// The document has positions already (another user may have given it some meanwhile).
void DatenVorhanden(bool anbot) {
    Achtung((anbot ? QStringLiteral("Zu diesem Angebot sind bereits Daten vorhanden.")
                   : QStringLiteral("Zu dieser Rechnung sind bereits Daten vorhanden.")) +
            Abbruch());
}

// The chosen carrier's path; empty when none was chosen.
QString Waehlen() {
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Open;
    frage.title = QStringLiteral("ÖN B2063 Datenträger auswählen");
    frage.folder = zk::folderSettings().glExpPf;
    frage.filter = QStringLiteral("ÖN B2063 Datenträger (*.DTA *.dta)");
    return zk::Interaction::current().chooseFile(frage).value_or(QString());
}

// The progress display for the life of the guard.
class Fortschritt {
public:
    explicit Fortschritt(int saetze) : saetze_(saetze) {
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, 1, saetze_,
                                                  QStringLiteral("Datenträger wird eingelesen ..."));
    }
    void schritt(int wert) { zk::Progress::current().StatusBar_Handler(zk::StatusAction::Step, wert, 0, {}); }
    void ende() { schritt(saetze_); }
    ~Fortschritt() { zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, {}); }
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;

private:
    int saetze_;
};

}  // namespace B2063ImportDetail

namespace modZk4_01 {

B2063Ergebnis B2063Einlesen(const QString& art, qint16 kopfKanal, qint16& folgeKanal, qint32& hoechster,
                            zk::grid::GridModel& SS) {
    namespace D = B2063ImportDetail;
    const DokumentArtInfo* a = DokumentFuellen::ArtVonBuchstabe(art);
    if (!a || (a->art != DokumentArt::Anbot && a->art != DokumentArt::Rechnung))
        return B2063Ergebnis::Abgebrochen;
    const bool anbot = a->art == DokumentArt::Anbot;

    // 1. One document.
    if (SS.markedCount() > 1) {
        D::Achtung(QStringLiteral("Um einen B2063 Datenträger einzulesen, markieren Sie bitte nur einen "
                                  "Listeneintrag.") +
                   D::Abbruch());
        return B2063Ergebnis::Abgebrochen;
    }

    // 2. Its header: no positions yet, not held by another user.
    qint32 letzter = 0;
    if (!BIBModul01::DB_GetIndex(letzter, kopfKanal)) return B2063Ergebnis::Fehler;
    qint32 satzNr = SatzNrVonZeile(SS, SS.activeRow(), letzter, a->schluesselArt, kopfKanal);
    if (satzNr <= 0) return B2063Ergebnis::Fehler;
    const QByteArray bytes = DokumentFuellen::KopfLesen(*a, kopfKanal, satzNr);
    if (bytes.isEmpty()) return B2063Ergebnis::Fehler;
    const DokumentKopf kopf(*a, bytes);
    const QString nummer = kopf.text(D::R::Nr);
    if (kopf.i32(D::R::Positionen) > 0) {
        D::DatenVorhanden(anbot);
        return B2063Ergebnis::Abgebrochen;
    }
    QString sperre = kopf.text(D::R::Sperre);
    if (SatzSperreMelden(sperre) != 0) return B2063Ergebnis::Gesperrt;

    // 3. The carrier, read whole.
    const QString pfad = D::Waehlen();
    if (pfad.isEmpty()) return B2063Ergebnis::Abgebrochen;
    QByteArray daten;
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            BIBModul01::Trace1(QStringLiteral("modZk4_01"), QStringLiteral("B2063Einlesen: {1} not readable"),
                               pfad, 1);
            D::Achtung(QStringLiteral("Der ausgewählte Datenträger ´") + pfad +
                       QStringLiteral("´ kann nicht gelesen werden: ") + datei.errorString() + D::Abbruch());
            return B2063Ergebnis::Fehler;
        }
        daten = datei.readAll();
    }

    // 4. - 10. Its rows.
    const B2063Leser::Ergebnis gelesen = B2063Leser::Lesen(daten, anbot);
    using S = B2063Leser::Ergebnis::Status;
    if (gelesen.status == S::Fehlerhaft) {
        D::Achtung(QStringLiteral("Der ausgewählte Datenträger ´") + QFileInfo(pfad).fileName() +
                   QStringLiteral("´ ist fehlerhaft: ") + gelesen.befund + D::Abbruch());
        return B2063Ergebnis::Abgebrochen;
    }
    if (gelesen.status == S::ZuGross) {
        zk::Interaction::current().messageBox(
            {QStringLiteral("Der gewählte Datenträger ist zu groß.\nDie Übernahme wird abgebrochen."),
             QStringLiteral("Datenaustauschfehler"), zk::MsgStyle::vbCritical});
        return B2063Ergebnis::Abgebrochen;
    }
    D::Fortschritt fortschritt(int(std::lround(double(daten.size()) / B2063Leser::kSatzBytes)));
    QList<GLTyp::PosSatz> zeilen(DokumentFuellen::kMaxZeilen + 1);
    for (GLTyp::PosSatz& p : zeilen) PositionLeeren(p);
    modZk4_01::LangtextFormatierer txt(-1);
    qint16 n = 0;
    for (const B2063Leser::Zeile& z : gelesen.zeilen) {
        GLTyp::PosSatz& p = zeilen[++n];
        p = z.pos;
        fortschritt.schritt(n);
        if (!z.langtext.isEmpty() &&
            !DokumentFuellen::LangtextSpeichern(txt, z.langtext, folgeKanal, hoechster, p.PtrTx)) {
            BIBModul01::Trace1(QStringLiteral("modZk4_01"), QStringLiteral("B2063Einlesen: {1} stopped"),
                               nummer, 1);
            return B2063Ergebnis::Fehler;
        }
    }

    // 11. The positions and the header's start of them.
    switch (DokumentFuellen::PositionenEintragen(*a, nummer, kopfKanal, satzNr, folgeKanal, hoechster, zeilen,
                                                 n)) {
        case DokumentFuellen::Eintrag::Geschrieben: break;
        case DokumentFuellen::Eintrag::Gesperrt: return B2063Ergebnis::Gesperrt;
        case DokumentFuellen::Eintrag::Vorhanden: D::DatenVorhanden(anbot); return B2063Ergebnis::Abgebrochen;
        default: return B2063Ergebnis::Fehler;
    }

    // 12. Done; surcharges and discounts are only mentioned.
    fortschritt.ende();
    if (gelesen.zuschlaege)
        D::Achtung(QStringLiteral("Vorhandene Aufschläge bzw. Nachlässe wurden nicht eingelesen."));
    return B2063Ergebnis::Eingelesen;
}

}  // namespace modZk4_01

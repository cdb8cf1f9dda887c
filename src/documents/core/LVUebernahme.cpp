#include "documents/core/LVUebernahme.h"

#include <algorithm>
#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StepWithRetry.h"
#include "documents/core/DokumentFuellen.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/LVDateien.h"
#include "documents/core/LangtextRahmen.h"

namespace LVUebernahmeDetail {

using R = modZk4_01::KopfRolle;

// The bill's files: header records 1 to 40, items from record 41.
constexpr qint32 kLetzterKopfSatz = 40;
constexpr qint32 kKopfSatz = 2;
constexpr qint16 kNurLesen = 102;
constexpr qint16 kBytesNurLesen = 202;
// Line width of an item's long text in the `.PLT`, and the lines a read takes.
constexpr qint16 kLVTextBreite = 103;
constexpr int kLVTextBloecke = 1002;

bool EinerVon(const QString& kenn, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (kenn == QLatin1String(c)) return true;
    return false;
}

using LVDateien = modZk4_01::LVDateien;

// The main window disabled for the life of the guard.
class HauptfensterAus {
public:
    explicit HauptfensterAus(const std::function<void(bool)>& f) : f_(f) {
        if (f_) f_(false);
    }
    ~HauptfensterAus() {
        if (f_) f_(true);
    }
    HauptfensterAus(const HauptfensterAus&) = delete;
    HauptfensterAus& operator=(const HauptfensterAus&) = delete;

private:
    const std::function<void(bool)>& f_;
};

// Reads record `satz` of the bill; a failure goes to the user, who may have it tried again.
bool Lesen(qint16 plv, qint32 satz, QByteArray& bytes, const QString& pfad) {
    return StepWithRetry::Run(
        [&] {
            bytes.clear();
            return zk::storage::GetRecord(plv, satz, bytes);
        },
        pfad, QStringLiteral("1101"));
}

void ZuGross() {
    zk::Interaction::current().messageBox(
        {QStringLiteral("Das gewählte LV ist zu groß.\nDie Übernahme wird abgebrochen."),
         QStringLiteral("Datenaustauschfehler"), zk::MsgStyle::vbCritical});
}

// The chosen `.PLV`'s path without its extension, and the extension of its
// long-text file in the same letter case.
bool LVWaehlen(QString& basis, QString& textEndung) {
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Open;
    frage.title = QStringLiteral("Velmar Tavolin LV auswählen");
    frage.folder = zk::folderSettings().glPrjPf;
    frage.filter = QStringLiteral("Leistungsverzeichnis (*.PLV *.plv)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    if (!datei || datei->isEmpty()) return false;
    basis = BIBModul01::OhneEndung(*datei, {QStringLiteral(".PLV")});
    textEndung = datei->endsWith(QLatin1String(".plv")) ? QStringLiteral(".plt") : QStringLiteral(".PLT");
    return basis != *datei;
}

}  // namespace LVUebernahmeDetail

namespace modZk4_01 {

qint16 LVPreisAnteile(const GLTyp::LVKopfSatz& kopf) {
    qint16 k = 0;
    for (const QString* t : {&kopf.Anteil1Titel, &kopf.Anteil2Titel, &kopf.Anteil3Titel, &kopf.Anteil4Titel})
        if (!t->trimmed().isEmpty()) ++k;
    return std::max<qint16>(k, 1);
}

std::optional<GLTyp::PosSatz> LVZeile(const GLTyp::LVPosSatz& satz, const QString& art, qint16 anteile) {
    namespace D = LVUebernahmeDetail;
    const bool rechnung = art == QLatin1String("R");
    const QString& kenn = satz.Kenn;
    GLTyp::PosSatz p;
    PositionLeeren(p);
    if (D::EinerVon(kenn, {"HG", "OG"})) return std::nullopt;
    if (kenn == QLatin1String("LG")) {
        p.ZTyp = QStringLiteral("* ");
    } else if (D::EinerVon(kenn, {"UG", "U1", "U2", "GP", "--"})) {
        p.ZTyp = QStringLiteral("T ");
    } else {
        if (rechnung && !(std::fabs(satz.Feld117) > 0.00001)) return std::nullopt;
        const double c1 = satz.Anteil1, c2 = satz.Anteil2, c3 = satz.Anteil3, c4 = satz.Anteil4;
        switch (anteile) {
            case 2:
                p.Lo = c1;
                p.So = c2;
                p.EP = c1 + c2;
                break;
            case 3: p.EP = c1 + c2 + c3; break;
            case 4: p.EP = c1 + c2 + c3 + c4; break;
            default: p.EP = c1 + c2; break;
        }
    }
    p.ArtNr = BIBModul01::PadRight(satz.PosNr, 15);
    p.ArtBez = satz.Kurztext;
    p.Wp = !rechnung && satz.Feld63 != QLatin1String(" ") ? QStringLiteral("W") : QStringLiteral(" ");
    p.Mg = rechnung ? satz.Feld117 : satz.Menge;
    p.EH = satz.Einheit;
    return p;
}

}  // namespace modZk4_01

namespace LVUebernahmeDetail {

// The rows of the bill `lv` (path `plv`) for a document of kind `a` (letter
// `art`, `k` price components) numbered `nummer`: their long texts and the
// positions chain written into the `.Z5F`, `start` its first block. The main
// window is disabled and the progress shown meanwhile.
modZk4_01::LVErgebnis Zeilen(const modZk4_01::DokumentArtInfo& a, const QString& art, qint16 k,
                             modZk4_01::LVDateien& lv, const QString& plv, const QString& nummer,
                             qint16& folgeKanal, qint32& hoechster, const std::function<void(bool)>& fenster,
                             qint32& start) {
    using modZk4_01::LVErgebnis;
    QList<GLTyp::PosSatz> zeilen(DokumentFuellen::kMaxZeilen + 1);
    for (GLTyp::PosSatz& p : zeilen) modZk4_01::PositionLeeren(p);
    qint16 n = 0;
    const HauptfensterAus hauptfenster(fenster);
    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, kLetzterKopfSatz + 1, lv.letzter,
                                  QString());
    modZk4_01::LangtextFormatierer txt(-1);
    bool ok = true;
    for (qint32 r = kLetzterKopfSatz + 1; r <= lv.letzter && ok; ++r) {
        QByteArray bytes;
        if (!Lesen(lv.plv, r, bytes, plv)) {
            ok = false;
            break;
        }
        const GLTyp::LVPosSatz satz = GLTyp::LVPosSatz::fromBytes(bytes);
        if (r % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, r, 0, QString());
        std::optional<GLTyp::PosSatz> zeile = modZk4_01::LVZeile(satz, art, k);
        if (!zeile) continue;
        if (satz.Feld225 > 0 && lv.plt > 0) {
            QList<qint32> bloecke(kLVTextBloecke, 0);
            bloecke[1] = satz.Feld225;
            QString text;
            ok = zk::ShowMessages(BIBModul01::DB_TextLines(1, kLVTextBreite, QStringLiteral("L"), satz.PosNr,
                                                           lv.plt, lv.pltHoechster, bloecke, text, 32)) &&
                 DokumentFuellen::LangtextSpeichern(txt, text, folgeKanal, hoechster, zeile->PtrTx);
        }
        zeilen[++n] = *zeile;
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    if (!ok) {
        BIBModul01::Trace1(QStringLiteral("modZk4_01"), QStringLiteral("LVInDokument: {1} stopped"), nummer,
                           1);
        return LVErgebnis::Fehler;
    }
    if (n >= DokumentFuellen::kMaxZeilen) {
        ZuGross();
        return LVErgebnis::ZuGross;
    }
    zeilen[++n] = DokumentFuellen::SchlussZeile();
    return DokumentFuellen::PositionenSchreiben(a, nummer, folgeKanal, hoechster, zeilen, n, start)
               ? LVErgebnis::Uebernommen
               : LVErgebnis::Fehler;
}

}  // namespace LVUebernahmeDetail

namespace modZk4_01 {

LVErgebnis LVInDokument(const QString& art, qint16& folgeKanal, qint32& hoechster, const LVListe& liste) {
    namespace D = LVUebernahmeDetail;
    const DokumentArtInfo* a = DokumentFuellen::ArtVonBuchstabe(art);
    if (!a || !a->rolle(D::R::Positionen) || !liste.neuesDokument) return LVErgebnis::Abgebrochen;

    // 1. The bill.
    QString basis, textEndung;
    if (!D::LVWaehlen(basis, textEndung)) return LVErgebnis::Abgebrochen;

    // 2. The bill's files, read only; a missing long-text file is not created.
    D::LVDateien lv;
    QString plv = basis + QStringLiteral(".PLV");
    if (!zk::Exist(plv)) plv = basis + QStringLiteral(".plv");
    if (!BIBModul01::DB_Open(plv, D::kNurLesen, lv.plv, lv.letzter, lv.plvOffen)) return LVErgebnis::Fehler;
    QString plt = basis + textEndung;
    if (zk::Exist(plt) && !BIBModul01::DB_Open(plt, D::kBytesNurLesen, lv.plt, lv.pltHoechster, lv.pltOffen))
        return LVErgebnis::Fehler;

    // 3. The titles of the price components.
    QByteArray kopfBytes;
    if (!D::Lesen(lv.plv, D::kKopfSatz, kopfBytes, plv)) return LVErgebnis::Fehler;
    const GLTyp::LVKopfSatz lvKopf = GLTyp::LVKopfSatz::fromBytes(kopfBytes);
    const qint16 k = LVPreisAnteile(lvKopf);
    zk::LVKopf& aktuell = zk::currentProject().gLVKopf;
    aktuell.anteilTitel = {lvKopf.Anteil1Titel.trimmed(), lvKopf.Anteil2Titel.trimmed(),
                           lvKopf.Anteil3Titel.trimmed(), lvKopf.Anteil4Titel.trimmed()};
    zk::currentProject().gLVPreisAnteile = k;

    // 4. At most 999 items.
    if (lv.letzter - D::kLetzterKopfSatz > DokumentFuellen::kMaxZeilen) {
        D::ZuGross();
        return LVErgebnis::ZuGross;
    }

    // 5. The new document: while the create step completes its header, the
    // rows, their long texts and the positions chain are written; then the
    // header goes in whole with its start of them.
    LVErgebnis gefuellt = LVErgebnis::Abgebrochen;  // what the filling came to, when it ran
    const zk::KopfFuellen fuellen = [&](QByteArray& bytes) {
        DokumentKopf kopf(*a, bytes);
        // The chains are owned by the number as the insertion will store it.
        const QString nummer = BIBModul01::PadRight(
            zk::storage::InsertionKeyText(zk::QPTrim(kopf.text(D::R::Nr))), a->rolle(D::R::Nr)->width);
        qint32 start = 0;
        gefuellt = D::Zeilen(*a, art, k, lv, plv, nummer, folgeKanal, hoechster, liste.hauptfenster, start);
        if (gefuellt != LVErgebnis::Uebernommen) return false;
        kopf.setI32(D::R::Positionen, start);
        bytes = kopf.bytes();
        return true;
    };
    if (liste.neuesDokument(fuellen)) return LVErgebnis::Uebernommen;
    // The create step refused the number or failed after the filling (it said why).
    return gefuellt == LVErgebnis::Uebernommen ? LVErgebnis::Abgebrochen : gefuellt;
}

}  // namespace modZk4_01

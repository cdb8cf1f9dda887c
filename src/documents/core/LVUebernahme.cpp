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
#include "base/storage/RecordFileStore.h"
#include "base/storage/StepWithRetry.h"
#include "documents/core/DokumentFuellen.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/LVDateien.h"
#include "documents/core/LangtextRahmen.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Sperren.h"
#include "grid/core/GridModel.h"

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

LVErgebnis LVInDokument(const QString& art, qint16 kopfKanal, qint16& folgeKanal, qint32& hoechster,
                        const LVListe& liste) {
    namespace D = LVUebernahmeDetail;
    const DokumentArtInfo* a = DokumentFuellen::ArtVonBuchstabe(art);
    if (!a || !a->rolle(D::R::Positionen)) return LVErgebnis::Abgebrochen;

    // 1. The bill.
    QString basis, textEndung;
    if (!D::LVWaehlen(basis, textEndung)) return LVErgebnis::Abgebrochen;

    // 2. The new document.
    zk::grid::GridModel& ss = liste.SS;
    const int vorher = ss.maxRows();
    if (liste.neuesDokument) liste.neuesDokument();
    if (ss.maxRows() <= vorher) return LVErgebnis::Abgebrochen;
    const QString nummer = BIBModul01::PadRight(ss.text(1, ss.activeRow()), 10);
    qint32 letzter = 0;
    if (!BIBModul01::DB_GetIndex(letzter, kopfKanal)) return LVErgebnis::Fehler;
    qint32 satzNr = SatzNrVonZeile(ss, ss.activeRow(), letzter, a->schluesselArt, kopfKanal);
    if (satzNr <= 0) return LVErgebnis::Fehler;
    {
        const QByteArray kopf = DokumentFuellen::KopfLesen(*a, kopfKanal, satzNr);
        if (kopf.isEmpty()) return LVErgebnis::Fehler;
        QString sperre = DokumentKopf(*a, kopf).text(D::R::Sperre);
        if (SatzSperreMelden(sperre) != 0) return LVErgebnis::Gesperrt;
    }

    // 3. The bill's files, read only; a missing long-text file is not created.
    D::LVDateien lv;
    QString plv = basis + QStringLiteral(".PLV");
    if (!zk::Exist(plv)) plv = basis + QStringLiteral(".plv");
    if (!BIBModul01::DB_Open(plv, D::kNurLesen, lv.plv, lv.letzter, lv.plvOffen)) return LVErgebnis::Fehler;
    QString plt = basis + textEndung;
    if (zk::Exist(plt) && !BIBModul01::DB_Open(plt, D::kBytesNurLesen, lv.plt, lv.pltHoechster, lv.pltOffen))
        return LVErgebnis::Fehler;

    // 4. The titles of the price components.
    QByteArray kopfBytes;
    if (!D::Lesen(lv.plv, D::kKopfSatz, kopfBytes, plv)) return LVErgebnis::Fehler;
    const GLTyp::LVKopfSatz lvKopf = GLTyp::LVKopfSatz::fromBytes(kopfBytes);
    const qint16 k = LVPreisAnteile(lvKopf);
    zk::LVKopf& aktuell = zk::currentProject().gLVKopf;
    aktuell.anteilTitel = {lvKopf.Anteil1Titel.trimmed(), lvKopf.Anteil2Titel.trimmed(),
                           lvKopf.Anteil3Titel.trimmed(), lvKopf.Anteil4Titel.trimmed()};
    zk::currentProject().gLVPreisAnteile = k;

    // 5. At most 999 items.
    if (lv.letzter - D::kLetzterKopfSatz > DokumentFuellen::kMaxZeilen) {
        D::ZuGross();
        return LVErgebnis::ZuGross;
    }

    // 6. - 8. The rows.
    QList<GLTyp::PosSatz> zeilen(DokumentFuellen::kMaxZeilen + 1);
    for (GLTyp::PosSatz& p : zeilen) PositionLeeren(p);
    qint16 n = 0;
    const D::HauptfensterAus hauptfenster(liste.hauptfenster);
    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, D::kLetzterKopfSatz + 1, lv.letzter,
                                  QString());
    modZk4_01::LangtextFormatierer txt(-1);
    bool ok = true;
    for (qint32 r = D::kLetzterKopfSatz + 1; r <= lv.letzter && ok; ++r) {
        QByteArray bytes;
        if (!D::Lesen(lv.plv, r, bytes, plv)) {
            ok = false;
            break;
        }
        const GLTyp::LVPosSatz satz = GLTyp::LVPosSatz::fromBytes(bytes);
        if (r % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, r, 0, QString());
        std::optional<GLTyp::PosSatz> zeile = LVZeile(satz, art, k);
        if (!zeile) continue;
        if (satz.Feld225 > 0 && lv.plt > 0) {
            QList<qint32> bloecke(D::kLVTextBloecke, 0);
            bloecke[1] = satz.Feld225;
            QString text;
            ok = BIBModul01::DB_TextLines(1, D::kLVTextBreite, QStringLiteral("L"), satz.PosNr, lv.plt,
                                          lv.pltHoechster, bloecke, text, 32) &&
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
        D::ZuGross();
        return LVErgebnis::ZuGross;
    }
    zeilen[++n] = DokumentFuellen::SchlussZeile();

    // 9. The positions and the header's start of them.
    switch (DokumentFuellen::PositionenEintragen(*a, nummer, kopfKanal, satzNr, folgeKanal, hoechster, zeilen,
                                                 n)) {
        case DokumentFuellen::Eintrag::Geschrieben: return LVErgebnis::Uebernommen;
        case DokumentFuellen::Eintrag::Gesperrt: return LVErgebnis::Gesperrt;
        default: return LVErgebnis::Fehler;
    }
}

}  // namespace modZk4_01

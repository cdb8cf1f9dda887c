/*
 * Collects the lines of the marked, not yet invoiced delivery notes as fixed-length byte records
 * and keeps them in a temporary file. LieferscheinZeilenSammeln reads each note's header and
 * positions, filters and converts the lines, and sorts them by the leading key bytes.
 * UebernahmeDatei::Schreiben then stores them one after another, and Satz reads them back by
 * number, so it has to be called after a successful Schreiben.
 */
#include "deliverynotes/core/LiefToRechSammeln.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>

#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Progress.h"
#include "base/records/DocumentRecords.h"
#include "base/records/TakeOverRecords.h"
#include "deliverynotes/core/Zk4LiefListeLogik.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"

namespace zk::deliverynotes {

namespace LiefToRechSammelnDetail {

constexpr qint16 kLiefSchluessel = 104;

// The type a taken line carries; empty optional: the line is not taken.
std::optional<QString> Typ(const QString& zTyp, bool textzeilen) {
    // Lines of type "*" and "U" are dropped and T lines depend on the option. O and Z keep their
    // type, and anything else becomes one blank, so that an empty type and an unknown one look
    // alike.
    const QString t = zk::QPTrim(zTyp);
    if (t == QLatin1String("*") || t == QLatin1String("U")) return std::nullopt;
    if (t == QLatin1String("T")) return textzeilen ? std::optional<QString>(t) : std::nullopt;
    if (t == QLatin1String("O") || t == QLatin1String("Z")) return t;
    return QString(QLatin1Char(' '));
}

// The fields both take-over records share.
template <class S>
QByteArray Fuellen(S s, const GLTyp::LieferscheinKopf& kopf, const GLTyp::PosSatz& p, const QString& nr,
                   const QString& typ) {
    // The customer comes from the header's EKdNr, and this is the number by which the runs split
    // the lines into invoices.
    s.KdNr = kopf.EKdNr;
    s.LiefNr = kopf.Nr;
    s.ZeileNr = nr;
    s.ArtNr = p.ArtNr;
    s.ZTyp = typ;
    s.ArtBez = p.ArtBez;
    s.Wp = p.Wp;
    s.Mg = p.Mg;
    s.EH = p.EH;
    s.Rab = p.Rab;
    // Both pointers still lead to the note's own chains; a run that uses them must copy the
    // chains.
    s.PtrTx = p.PtrTx;
    s.PtrMg = p.PtrMg;
    s.VerArt = p.VerArt;
    return s.toBytes();
}

QByteArray Satz(const GLTyp::LieferscheinKopf& kopf, const GLTyp::PosSatz& p, int zeile, const QString& typ,
                bool detail) {
    // Padded to four digits so that byte order equals number order: "0002" sorts before "0010",
    // whereas "10" would sort before "2".
    const QString nr = QStringLiteral("%1").arg(zeile, 4, 10, QLatin1Char('0'));
    if (!detail) return Fuellen(GLTyp::LiefToRechSummenSatz{}, kopf, p, nr, typ);
    GLTyp::LiefToRechSatz s;
    s.Dat = kopf.Dat;
    return Fuellen(s, kopf, p, nr, typ);
}

}  // namespace LiefToRechSammelnDetail

// Compares the first `schluessel` bytes, so every record must be at least that long. Reading them
// as unsigned places bytes above 127 after the ASCII characters, where signed ones would come
// first.
void UebernahmeSortieren(std::vector<QByteArray>& saetze, int schluessel) {
    // Byte order of the key; the keys are unique per note and line.
    std::stable_sort(saetze.begin(), saetze.end(), [schluessel](const QByteArray& a, const QByteArray& b) {
        return std::lexicographical_compare(
            reinterpret_cast<const unsigned char*>(a.constData()),
            reinterpret_cast<const unsigned char*>(a.constData()) + schluessel,
            reinterpret_cast<const unsigned char*>(b.constData()),
            reinterpret_cast<const unsigned char*>(b.constData()) + schluessel);
    });
}

// Notes that cannot be used are skipped without stopping the collection. The sort at the end
// brings the lines of a customer together, whatever the order of the list.
std::vector<QByteArray> LieferscheinZeilenSammeln(zk::grid::GridModel& grid, RechnungsDateien& d,
                                                  const UebernahmeOptionen& o) {
    namespace D = LiefToRechSammelnDetail;
    std::vector<QByteArray> saetze;
    zk::Progress& fortschritt = zk::Progress::current();
    const int zeilen = grid.maxRows();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 1, zeilen, QString());
    for (int i = 1; i <= zeilen; ++i) {
        if (i % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, i, 0, QString());
        // A marked row counts also when the filter hides it.
        if (!grid.marked(i)) continue;
        grid.fillRow(i);
        const qint32 satzNr =
            modZk4_01::SatzNrVonZeile(grid, i, d.liefLetzter, D::kLiefSchluessel, d.liefKanal);
        if (satzNr <= 5) continue;
        GLTyp::LieferscheinKopf kopf;
        // The header is read from the file, so the checks below use its stored state and not the
        // text shown in the list.
        if (!Zk4LiefListeLogik::KopfLesen(d.liefKanal, satzNr, kopf)) continue;
        // A note that already carries an invoice number is not invoiced a second time.
        if (!zk::QPTrim(kopf.ReNr).isEmpty()) continue;
        // Tested between notes, never within one, so that a note is taken whole. One record below
        // the limit, a note of 10 lines is still added and the total ends 9 above it.
        if (saetze.size() >= size_t(kMaxPositionen)) continue;
        QList<GLTyp::PosSatz> pos(kMaxPositionen + 1);
        QList<qint32> bloecke(1000, 0);
        // Index 1 holds the head of the chain to read, the same place in which writing returns it.
        bloecke[1] = kopf.PtrPos;
        qint16 anzahl = 0;
        const modZk4_01::PositionenErgebnis r = modZk4_01::PositionenLesenSchreiben(
            1, QStringLiteral("L"), kopf.Nr, d.folgeKanal, d.folgeHoechster, pos, bloecke, anzahl);
        if (!r.ok || r.unvollstaendig(anzahl)) {
            // A note whose lines cannot all be read is not invoiced.
            BIBModul01::Trace1(QStringLiteral("LiefToRech"), QStringLiteral("{1}: Zeilen nicht lesbar"),
                               kopf.Nr, 2);
            continue;
        }
        for (int j = 1; j <= anzahl; ++j) {
            const std::optional<QString> typ = D::Typ(pos.at(j).ZTyp, o.textzeilen);
            if (!typ) continue;
            // `j` is the line's place in the note, so dropped lines leave gaps in the numbers but
            // the order is kept.
            saetze.push_back(D::Satz(kopf, pos.at(j), j, *typ, o.detail));
        }
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    // The key length must match the record type chosen by `o.detail` when the records were built.
    UebernahmeSortieren(
        saetze, o.detail ? GLTyp::LiefToRechSatz::kSchluessel : GLTyp::LiefToRechSummenSatz::kSchluessel);
    return saetze;
}

UebernahmeDatei::UebernahmeDatei() = default;
// Defined here, where QTemporaryFile is a complete type, as deleting the held file object
// requires.
UebernahmeDatei::~UebernahmeDatei() = default;

bool UebernahmeDatei::Schreiben(const std::vector<QByteArray>& saetze) {
    // QTemporaryFile creates the file exclusively (O_EXCL) with mode 0600
    // under a name of its own, and removes it when it goes.
    QString ordner = zk::folderSettings().glTmpPf;
    if (ordner.isEmpty()) ordner = QDir::tempPath();
    datei_ =
        std::make_unique<QTemporaryFile>(QDir(ordner).filePath(QStringLiteral("Zk4LiefToRech_XXXXXX.Tmp")));
    if (!datei_->open()) {
        BIBModul01::Trace1(QStringLiteral("LiefToRech"), QStringLiteral("Übernahmedatei: {1}"),
                           datei_->errorString(), 2);
        // Without an open file the object is dropped, so Satz and Pfad return empty values.
        datei_.reset();
        return false;
    }
    // The first record sets the length for all; Satz computes positions from it, so the records
    // must be equally long.
    laenge_ = saetze.empty() ? 0 : int(saetze.front().size());
    for (const QByteArray& s : saetze)
        if (datei_->write(s) != s.size()) {
            BIBModul01::Trace1(QStringLiteral("LiefToRech"), QStringLiteral("Übernahmedatei: {1}"),
                               datei_->errorString(), 2);
            return false;
        }
    // Pushes buffered data out, so a write error that shows up late is still returned as false.
    if (!datei_->flush()) return false;
    anzahl_ = int(saetze.size());
    return true;
}

// Records count from 1. At a length of 200, number 3 is read from offset 400; a number outside 1
// to `anzahl_` gives an empty array.
QByteArray UebernahmeDatei::Satz(int nr) const {
    if (!datei_ || nr < 1 || nr > anzahl_) return {};
    if (!datei_->seek(qint64(nr - 1) * laenge_)) return {};
    return datei_->read(laenge_);
}

QString UebernahmeDatei::Pfad() const { return datei_ ? datei_->fileName() : QString(); }

}  // namespace zk::deliverynotes

/*
 * Takes an import from foreign files to a finished price list while the target itself stays
 * untouched until the last step. An ImportZiel claims the target and supplies the base path of a
 * work pair, Arbeitsdateien opens that pair, and Quelldatei and Kettendatei supply the source
 * channels. Constructors report failure through state (a text in fehler, offen, or channel 0), so
 * that state has to be tested before going on. At the end einsetzen puts the work pair in place of
 * the target.
 */
#include "pricelist/core/PreislisteImport.h"

#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "base/core/FieldPacking.h"
#include "base/core/PathSplit.h"
#include "base/diag/Trace.h"
#include "base/platform/Progress.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FremdeSatzdatei.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/CurrencyList.h"
#include "pricelist/core/DateipaarErsetzen.h"

namespace zk::pricelist {

namespace PreislisteImportDetail {

// The order counts: index 0 is the .ZMP and 1 the .ZMF, and einsetzen hands the pair on in this
// order.
const std::array<QString, 2> kEndungen{QStringLiteral(".ZMP"), QStringLiteral(".ZMF")};
// Compared with >, so a value of exactly 1e12 still passes.
constexpr double kGrenze = 1e12;

QString Name(const QString& pfad) { return QFileInfo(pfad).fileName(); }

}  // namespace PreislisteImportDetail

ImportZiel::ImportZiel(const QString& ziel, bool bestand) : ziel_(ziel) {
    namespace D = PreislisteImportDetail;
    const QString zmp = ziel + D::kEndungen[0], zmf = ziel + D::kEndungen[1];
    const QString ersetzt = QStringLiteral("Die Preisliste ´") + D::Name(ziel) +
                            QStringLiteral("´ wird gerade ersetzt und kann jetzt nicht eingelesen werden.");
    // A replacement of the list is waited for, or one a killed copy left
    // finished, first: the work pair starts from the whole list, never from
    // the half that stands between two renames.
    if (!ErsetzenNachholen(ziel)) {
        fehler_ = ersetzt;
        return;
    }
    // Both claims are members, so they last as long as the object and still cover the target while
    // einsetzen replaces it.
    zmp_ = std::make_unique<zk::storage::FileClaim>(zmp);
    zmf_ = std::make_unique<zk::storage::FileClaim>(zmf);
    if (zmp_->status().err == zk::storage::StoreErr::InUse ||
        zmf_->status().err == zk::storage::StoreErr::InUse) {
        fehler_ = QStringLiteral("Die Preisliste ´") + D::Name(ziel) +
                  QStringLiteral(
                      "´ ist geöffnet (in diesem oder einem anderen Programm) und kann jetzt nicht "
                      "eingelesen werden.");
        return;
    }
    // One begun and killed between the finish and the claims: nothing is read from its half.
    if (ErsetzenSteht(ziel)) {
        fehler_ = ersetzt;
        return;
    }
    // The folder lies in the target's own directory, so the later replacement can rename within
    // one file system. QTemporaryDir turns the XXXXXX into random characters and removes the
    // folder with the object.
    ordner_ = std::make_unique<QTemporaryDir>(QFileInfo(zmp).absolutePath() + QStringLiteral("/.") +
                                              D::Name(ziel) + QStringLiteral("-import-XXXXXX"));
    if (!ordner_->isValid()) {
        fehler_ = QStringLiteral("Im Ordner der Preisliste ´") + D::Name(ziel) +
                  QStringLiteral("´ kann keine Arbeitsdatei angelegt werden: ") + ordner_->errorString();
        return;
    }
    // A new list starts from an empty folder; opening the work pair creates the files.
    if (!bestand) return;
    for (const QString& e : D::kEndungen) {
        // A target that lacks one file is no refusal: that half is simply not copied, and
        // einsetzen creates it if it is still missing then.
        if (!QFileInfo::exists(ziel + e)) continue;
        if (!QFile::copy(ziel + e, arbeit() + e)) {
            fehler_ = QStringLiteral("Die Preisliste ´") + D::Name(ziel + e) +
                      QStringLiteral("´ kann nicht gelesen werden.");
            return;
        }
    }
}

// The file name inside the folder equals the target's: for /p/Liste it is
// /p/.Liste-import-Ab12Cd/Liste. The result is empty when the constructor refused before it made
// the folder, so test fehler first.
QString ImportZiel::arbeit() const {
    return ordner_ ? ordner_->filePath(QFileInfo(ziel_).fileName()) : QString();
}

std::optional<QString> ImportZiel::einsetzen() {
    namespace D = PreislisteImportDetail;
    QString grund;
    const QString a = arbeit();
    // The replacement works on a pair, so both files must exist even if the run wrote only one of
    // them.
    for (const QString& e : D::kEndungen)
        if (!QFileInfo::exists(a + e)) {
            // an empty chain file, as the store creates it
            QString pfad = a + e;
            qint16 kanal = 0;
            qint32 last = 0;
            bool warOffen = false;
            BIBModul01::DB_Open(pfad, 999, kanal, last, warOffen);
        }
    bool belegt = false;
    // Without a protocol nothing is renamed, and the outcome below counts as Fehler. belegt tells
    // a replacement by another copy from other failures and gives it its own reason.
    std::optional<ErsetzenProtokoll> protokoll =
        ErsetzenProtokoll::Nehmen(ziel_, SystemUmbenennen, grund, belegt);
    if (belegt) grund = QStringLiteral("eine andere Kopie des Programms ersetzt sie gerade");
    const PaarErsetzt e = protokoll
                              ? DateipaarErsetzen(*protokoll, {a + D::kEndungen[0], a + D::kEndungen[1]},
                                                  SystemUmbenennen, grund)
                              : PaarErsetzt::Fehler;
    if (e == PaarErsetzt::Ersetzt) return std::nullopt;
    BIBModul01::Trace1(QStringLiteral("PreislisteImport"), QStringLiteral("replacing the target failed: {1}"),
                       grund, 1);
    // Fehler means the old pair still stands whole. The remaining outcome means it does not, so
    // the user is told to restore the list; the two messages must not be swapped.
    if (e == PaarErsetzt::Fehler)
        return QStringLiteral("Die Preisliste ´") + D::Name(ziel_) +
               QStringLiteral("´ konnte nicht ersetzt werden: ") + grund +
               QStringLiteral("; sie blieb unverändert.");
    return QStringLiteral("Die Preisliste ´") + D::Name(ziel_) +
           QStringLiteral("´ konnte nicht ersetzt werden: ") + grund +
           QStringLiteral(". Sie ist nicht mehr vollständig und muss wiederhergestellt werden.");
}

// Both files or neither: when the .ZMP fails the .ZMF is not tried, and either failure closes the
// pair again. The caller learns of it through offen.
Arbeitsdateien::Arbeitsdateien(const QString& basis) : zmpPfad_(basis + QStringLiteral(".ZMP")) {
    QString zmpPfad = zmpPfad_, zmfPfad = basis + QStringLiteral(".ZMF");
    if (!BIBModul01::DB_Open(zmpPfad, 103, zmp, letzter, zmpWarOffen_) ||
        !BIBModul01::DB_Open(zmfPfad, 201, zmf, hoechster, zmfWarOffen_))
        schliessen();
}

// The destructor calls this again after an explicit close or abbrechen, so it has to stay
// repeatable.
void Arbeitsdateien::schliessen() {
    BIBModul01::DB_Close(zmf, zmfWarOffen_);
    BIBModul01::DB_Close(zmp, zmpWarOffen_);
}

ImportErgebnis Arbeitsdateien::abbrechen(const QString& m) {
    FortschrittEnde();
    schliessen();
    return ImportErgebnis::Abgelehnt(m);
}

// Works on its own copy of the record and stops at the first bad number. In that case bytes stays
// empty, so fehler must be looked at before the bytes are used.
GeprueftSatz SatzPruefen(QByteArray bytes, std::span<const GLTyp::FieldInfo> felder) {
    namespace D = PreislisteImportDetail;
    GeprueftSatz g;
    for (const GLTyp::FieldInfo& f : felder) {
        // A field reaching past the record is left out: offset 124 with width 8 ends at 132 and is
        // not read from 128 bytes.
        if (f.offset + f.width > bytes.size()) continue;
        if (f.kind == GLTyp::FieldKind::Text) {
            // Replaced byte for byte, so the offsets of the following fields hold.
            for (int i = f.offset; i < f.offset + f.width; ++i)
                if (bytes[i] == '\0') bytes[i] = ' ';
        } else if (f.kind == GLTyp::FieldKind::F64 || f.kind == GLTyp::FieldKind::F32) {
            const QByteArray feld = bytes.mid(f.offset, f.width);
            const double v = f.kind == GLTyp::FieldKind::F64 ? zk::CVD(feld) : double(zk::CVS(feld));
            // The finite test is needed beside the limit: a NaN compares false with > and would
            // slip through.
            if (!std::isfinite(v) || std::fabs(v) > D::kGrenze) {
                g.fehler = QStringLiteral("ungültige Zahl im Feld %1").arg(QString::fromLatin1(f.name));
                return g;
            }
        }
    }
    g.bytes = std::move(bytes);
    return g;
}

QString SatzFehler(const QString& datei, qint32 satzNr, const QString& grund) {
    return QStringLiteral("Die Datei ´") + PreislisteImportDetail::Name(datei) +
           QStringLiteral("´ ist beschädigt: Satz %1: ").arg(satzNr) + grund +
           QStringLiteral(".\n\nEs wurde nichts eingelesen.");
}

// The checks run from cheap to costly, and each sets fehler_ and ends the constructor. The header
// is checked before the open because DB_Open takes the last record number from the file.
Quelldatei::Quelldatei(const QString& pfad, qint16 satzLaenge) : pfad_(pfad), satzLaenge_(satzLaenge) {
    const QFileInfo fi(pfad);
    if (!fi.isFile()) {
        fehler_ = QStringLiteral("Die Datei ´") + pfad + QStringLiteral("´ wurde nicht gefunden.");
        return;
    }
    if (const QString schaden = zk::storage::SatzdateiPruefen(pfad, satzLaenge); !schaden.isEmpty()) {
        fehler_ = QStringLiteral("Die Datei ´") + pfad +
                  QStringLiteral("´ ist beschädigt und wird nicht eingelesen.\n") + schaden;
        return;
    }
    QString p = pfad;
    if (!BIBModul01::DB_Open(p, 102, kanal_, letzter_, warOffen_) || kanal_ <= 0) {
        fehler_ = QStringLiteral("Die Datei ´") + pfad + QStringLiteral("´ kann nicht geöffnet werden.");
        kanal_ = 0;
        return;
    }
    // Integer division drops a partial last record: 1000 bytes at length 128 hold 7 whole records,
    // so a last number of 9 is refused with record 8 named. The channel stays open here until the
    // destructor closes it.
    const qint64 ganze = fi.size() / satzLaenge;
    if (letzter_ > ganze)
        fehler_ =
            SatzFehler(pfad, qint32(ganze + 1), QStringLiteral("der Satz fehlt, die Datei ist zu kurz"));
}

Quelldatei::~Quelldatei() { BIBModul01::DB_Close(kanal_, warOffen_); }

// Reads one record and passes it through SatzPruefen. fehler is written only on failure; a success
// leaves its former content, so go by the returned optional.
std::optional<QByteArray> Quelldatei::satz(qint32 nr, std::span<const GLTyp::FieldInfo> felder,
                                           QString& fehler) const {
    QByteArray b(satzLaenge_, '\0');
    qint64 gelesen = 0;
    const zk::storage::IoStatus st = zk::storage::GetRecord(kanal_, nr, b, &gelesen);
    // A short read counts as a failure even with a good status, or the zeros the buffer was filled
    // with would pass as data.
    if (!st.ok() || gelesen < satzLaenge_) {
        fehler = SatzFehler(pfad_, nr, QStringLiteral("der Satz kann nicht gelesen werden"));
        return std::nullopt;
    }
    GeprueftSatz g = SatzPruefen(std::move(b), felder);
    if (!g.fehler.isEmpty()) {
        fehler = SatzFehler(pfad_, nr, g.fehler);
        return std::nullopt;
    }
    return std::move(g.bytes);
}

QString BasisPfad(const QString& gewaehlt) {
    QString ordner, name, ext, laufwerk, ohneExt;
    BIBModul01::PfadZerlegen(gewaehlt, ordner, name, ext, laufwerk, &ohneExt);
    if (name.isEmpty()) {  // a bare name
        // completeBaseName drops only the last extension, and path gives "." for a bare name:
        // Liste.A.ZMP becomes ./Liste.A.
        const QFileInfo fi(gewaehlt);
        return fi.path() + u'/' + fi.completeBaseName();
    }
    return ordner + ohneExt;
}

Kettendatei::Kettendatei(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) return;
    QString p = pfad;
    // Channel 0 is the one sign of failure, whether the file is missing or the open was refused.
    if (!BIBModul01::DB_Open(p, 202, kanal, hoechster, warOffen_)) kanal = 0;
}

Kettendatei::~Kettendatei() { BIBModul01::DB_Close(kanal, warOffen_); }

// The codes start at index 1 of the list, so the number is the index less one: a code at index 3
// gives 2. The comparison is exact, including upper and lower case.
int WaehrungsNummer(const QString& code) {
    QStringList liste;
    BIBModul01::WaehrungsListe(liste);
    for (int i = 1; i < liste.size(); ++i)
        if (liste.at(i) == code) return i - 1;
    return -1;
}

void FortschrittStart(qint32 von, qint32 bis) {
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::StartProgress, von, bis, QString());
}

void FortschrittSchritt(qint32 nr) {
    // Steps are shown for 10, 20, 30 and so on; the numbers between return at once, which keeps
    // the display from slowing the run.
    if (nr % 10 != 0) return;
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::Step, nr, 0, QString());
}

void FortschrittEnde() {
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
}

}  // namespace zk::pricelist

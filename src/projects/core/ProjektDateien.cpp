/*
 * Builds the existing files of a project from its path prefix and an extension list, and holds
 * storage claims on them as one set. A caller passes the result of Vorhandene to Claims, checks
 * ok(), and on refusal hands the same object to MeldeVerweigert, which reads the blocked path and
 * the reason from it.
 */
#include "projects/core/ProjektDateien.h"

#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/PathSplit.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/StorageFailure.h"

namespace ProjektDateien {

const QStringList& Endungen() {
    static const QStringList endungen = {
        QStringLiteral(".Z5A"), QStringLiteral(".Z5G"), QStringLiteral(".Z5R"), QStringLiteral(".Z5B"),
        QStringLiteral(".Z5L"), QStringLiteral(".Z5T"), QStringLiteral(".Z5F")};
    return endungen;
}

const QStringList& KopfEndungen() {
    // Depends on the order in Endungen(): positions 0 to 5 are taken and ".Z5F" at position 6 is
    // left out, so a new extension must not shift these.
    static const QStringList endungen = Endungen().mid(0, 6);
    return endungen;
}

const QStringList& EigeneEndungen() {
    static const QStringList endungen =
        Endungen() +
        QStringList{QStringLiteral(".Z3A"), QStringLiteral(".Z3G"),    QStringLiteral(".Z3R"),
                    QStringLiteral(".Z3B"), QStringLiteral(".Z3L"),    QStringLiteral(".Z3T"),
                    QStringLiteral(".Z3F"), QStringLiteral(".Zk4PRJ"), QStringLiteral(".tqdocs")};
    return endungen;
}

QString PrefixVon(const QString& datei) { return BIBModul01::OhneEndung(datei, EigeneEndungen()); }

QStringList Vorhandene(const QString& prefix, const QStringList& endungen) {
    QStringList dateien;
    for (const QString& ext : endungen)
        if (QFileInfo(prefix + ext).isFile()) dateien << prefix + ext;
    return dateien;
}

bool IstProjektName(const QString& name) {
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

Claims::Claims(const QStringList& dateien) {
    for (const QString& datei : dateien) {
        auto claim = std::make_unique<zk::storage::FileClaim>(datei);
        if (!claim->ok()) {
            blockiert_ = datei;
            inBenutzung_ = claim->status().err == zk::storage::StoreErr::InUse;
            // All or nothing: if the third of five files is refused, the two claims already held
            // are released and the last two files are never tried.
            claims_.clear();
            dateien_.clear();
            return;
        }
        claims_.push_back(std::move(claim));
        dateien_ << datei;
    }
}

QStringList Claims::entfernen() {
    QStringList geblieben;
    // A failed deletion does not stop the loop. claims_ and dateien_ are filled in step, so index
    // i names the same file in both.
    for (size_t i = 0; i < claims_.size(); ++i)
        if (!claims_[i]->remove().ok()) geblieben << dateien_[qsizetype(i)];
    return geblieben;
}

void MeldeVerweigert(const QString& projekt, const Claims& claims) {
    const QString text = claims.inBenutzung() ? zk::Txt(27950) : zk::Txt(27951);
    zk::MsgBox(zk::AppHelper::FillPlaceholders(text, {projekt, claims.blockiert()}),
               zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
}

}  // namespace ProjektDateien

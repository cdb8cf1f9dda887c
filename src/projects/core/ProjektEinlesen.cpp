#include "projects/core/ProjektEinlesen.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "projects/core/ProjektDateien.h"
#include "projects/core/TqZipCls.h"

namespace ProjektEinlesen {

namespace ProjektEinlesenDetail {

const QString kJournal = QStringLiteral("einlesen.txt");  // the staged files, one per line

// The files below `wurzel`, relative to it: the project's own files first.
QStringList DateienUnter(const QString& wurzel) {
    QStringList dateien;
    QDirIterator it(wurzel, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) dateien << QDir(wurzel).relativeFilePath(it.next());
    std::sort(dateien.begin(), dateien.end(), [](const QString& a, const QString& b) {
        const bool aOben = !a.contains(QLatin1Char('/'));
        const bool bOben = !b.contains(QLatin1Char('/'));
        return aOben != bOben ? aOben : a < b;
    });
    return dateien;
}

bool Verschieben(const QString& von, const QString& nach, QString& grund) {
    if (!QDir().mkpath(QFileInfo(nach).absolutePath())) {
        grund = QStringLiteral("Ordner für '%1' kann nicht angelegt werden").arg(nach);
        return false;
    }
    if (::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0) return true;
    grund = QString::fromLocal8Bit(strerror(errno)) + QStringLiteral(": ") + nach;
    return false;
}

// The first path below `ordner` on the way to the file `rel` that exists
// as something else than it would become: a folder or a link where the file
// goes, a file or a link where one of its folders goes. Empty when none.
QString ImWeg(const QString& ordner, const QString& rel) {
    const auto art = [&ordner](const QString& pfad, mode_t& typ) {
        struct stat st {};
        if (::lstat(QFile::encodeName(ordner + pfad).constData(), &st) != 0) return false;
        typ = st.st_mode & S_IFMT;
        return true;
    };
    mode_t typ = 0;
    for (qsizetype at = rel.indexOf(QLatin1Char('/')); at > 0; at = rel.indexOf(QLatin1Char('/'), at + 1))
        if (art(rel.left(at), typ) && typ != S_IFDIR) return ordner + rel.left(at);
    if (art(rel, typ) && typ != S_IFREG) return ordner + rel;
    return {};
}

void Melden(int textNr, const QStringList& werte) {
    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(textNr), QVariantList(werte.begin(), werte.end())),
               zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
}

}  // namespace ProjektEinlesenDetail

bool Einlesen(const QString& archiv, const QString& ordnerEingabe) {
    namespace D = ProjektEinlesenDetail;
    // Without a target folder nothing is read: never into the process's
    // current folder, never into the root.
    if (ordnerEingabe.isEmpty()) {
        D::Melden(27993, {});
        return false;
    }
    const QString ordner = ordnerEingabe.endsWith(QLatin1Char('/')) ? ordnerEingabe : ordnerEingabe + '/';
    // The packed project's extension goes; every other point belongs to the name.
    const QString name = ProjektDateien::PrefixVon(QFileInfo(archiv).fileName());
    if (!ProjektDateien::IstProjektName(name)) {
        D::Melden(27990, {name});
        return false;
    }
    const QString prefix = ordner + name;
    const QStringList alteDateien = ProjektDateien::Vorhandene(prefix);
    // Any file of the project, or its document folder, is asked for: a
    // project that has no continuation file yet is a project all the same.
    if (!alteDateien.isEmpty() || QFileInfo::exists(prefix + QStringLiteral(".tqdocs"))) {
        const int antwort =
            zk::MsgBox(QStringLiteral("Das Projekt '") + name + QStringLiteral("' existiert bereits.") +
                           QLatin1Char('\n') + QStringLiteral("Wollen Sie es überschreiben?"),
                       zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion, QStringLiteral("Achtung"));
        if (antwort != zk::MsgAnswer::vbYes) return false;
    }
    ProjektDateien::Claims projektClaims(alteDateien);
    if (!projektClaims.ok()) {
        ProjektDateien::MeldeVerweigert(prefix, projektClaims);
        return false;
    }

    const QString staging = ordner + QLatin1String(kStagingPrefix) + BIBModul01::NeueGuid() + '/';
    const QString neu = staging + QStringLiteral("neu/");
    const QString alt = staging + QStringLiteral("alt/");
    auto aufraeumen = [&] { QDir(staging).removeRecursively(); };
    if (!QDir().mkpath(neu)) {
        D::Melden(27970, {prefix, QStringLiteral("Arbeitsordner")});
        return false;
    }
    {
        TqZipCls zip;
        if (!zip.UnzipFerroxPrj(archiv, neu, name)) {  // TqZipCls has shown why
            aufraeumen();
            return false;
        }
    }
    const QStringList neueDateien = D::DateienUnter(neu);
    if (neueDateien.isEmpty()) {
        aufraeumen();
        D::Melden(27970, {prefix, QStringLiteral("keine Dateien im Archiv")});
        return false;
    }
    // Nothing in the projects folder may stand where a new file or its folder
    // goes as something else: a folder where a file goes, a file or a link
    // where a folder goes.
    for (const QString& rel : neueDateien) {
        const QString imWeg = D::ImWeg(ordner, rel);
        if (!imWeg.isEmpty()) {
            aufraeumen();
            D::Melden(27970, {prefix, QStringLiteral("im Weg: ") + imWeg});
            return false;
        }
    }
    // Further files the archive replaces (in the document folder) are claimed too.
    QStringList weitere;
    for (const QString& rel : neueDateien) {
        const QString ziel = ordner + rel;
        if (QFileInfo(ziel).isFile() && !alteDateien.contains(ziel)) weitere << ziel;
    }
    ProjektDateien::Claims weitereClaims(weitere);
    if (!weitereClaims.ok()) {
        aufraeumen();
        ProjektDateien::MeldeVerweigert(prefix, weitereClaims);
        return false;
    }
    {
        QFile journal(staging + D::kJournal);
        if (!journal.open(QIODevice::WriteOnly) || journal.write(neueDateien.join('\n').toUtf8()) < 0 ||
            !journal.flush()) {
            aufraeumen();
            D::Melden(27970, {prefix, journal.errorString()});
            return false;
        }
    }

    // The old files aside, the new ones in; any failure undoes both.
    QStringList beiseite;
    for (const QString& pfad : alteDateien) beiseite << pfad.mid(ordner.size());
    for (const QString& pfad : weitere) beiseite << pfad.mid(ordner.size());
    QStringList verschoben;
    QStringList eingesetzt;
    QString grund;
    bool ok = true;
    for (const QString& rel : beiseite) {
        if (!D::Verschieben(ordner + rel, alt + rel, grund)) {
            ok = false;
            break;
        }
        verschoben << rel;
    }
    if (ok) {
        for (const QString& rel : neueDateien) {
            if (!D::Verschieben(neu + rel, ordner + rel, grund)) {
                ok = false;
                break;
            }
            eingesetzt << rel;
        }
    }
    if (!ok) {
        QString egal;
        for (auto it = eingesetzt.crbegin(); it != eingesetzt.crend(); ++it)
            D::Verschieben(ordner + *it, neu + *it, egal);
        bool zurueck = true;
        for (auto it = verschoben.crbegin(); it != verschoben.crend(); ++it)
            zurueck = D::Verschieben(alt + *it, ordner + *it, egal) && zurueck;
        if (zurueck) aufraeumen();  // else the staging folder keeps what could not go back
        D::Melden(27970, {prefix, grund});
        return false;
    }
    projektClaims.freigeben();
    weitereClaims.freigeben();
    aufraeumen();
    zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(27971), {prefix, archiv}), zk::MsgStyle::vbInformation,
               zk::Txt(780));
    return true;
}

QStringList EinlesenReste(const QString& ordner) {
    QStringList reste;
    if (ordner.isEmpty()) return reste;
    const QDir dir(ordner);
    for (const QString& n : dir.entryList({QLatin1String(kStagingPrefix) + '*'},
                                          QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        reste << dir.filePath(n);
    return reste;
}

bool EinlesenResteMelden(const QString& ordner) {
    const QStringList reste = EinlesenReste(ordner);
    if (reste.isEmpty()) return false;
    ProjektEinlesenDetail::Melden(27975, {ordner, reste.join('\n')});
    return true;
}

bool EinlesenRueckgaengig(const QString& stagingEingabe) {
    namespace D = ProjektEinlesenDetail;
    const QString staging = stagingEingabe.endsWith('/') ? stagingEingabe : stagingEingabe + '/';
    const QString ordner = QFileInfo(QDir::cleanPath(staging)).absolutePath() + '/';
    const QString neu = staging + QStringLiteral("neu/");
    const QString alt = staging + QStringLiteral("alt/");
    QStringList journal;
    {
        QFile f(staging + D::kJournal);
        if (f.open(QIODevice::ReadOnly))
            journal = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    const QStringList alte = D::DateienUnter(alt);
    bool ok = true;
    QString grund;
    // A new file already in place with no old one beside it came from the restore.
    for (const QString& rel : journal) {
        if (rel.contains(QLatin1String("..")) || rel.startsWith('/')) continue;
        if (!QFileInfo::exists(neu + rel) && !alte.contains(rel) && QFileInfo(ordner + rel).isFile())
            ok = QFile::remove(ordner + rel) && ok;
    }
    for (const QString& rel : alte) {
        if (QFileInfo::exists(ordner + rel)) ok = QFile::remove(ordner + rel) && ok;
        ok = D::Verschieben(alt + rel, ordner + rel, grund) && ok;
    }
    if (ok) QDir(staging).removeRecursively();
    return ok;
}

}  // namespace ProjektEinlesen

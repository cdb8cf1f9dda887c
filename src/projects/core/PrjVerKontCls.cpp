/*
 * Keeps saved versions of a project in one archive: the files of a version lie below a folder with
 * the version's name, and content.xml at the top lists the versions. Init has to succeed first; it
 * sets up a working folder of its own and loads the list into liste_, and adding, removing and
 * copying return kNichtInit until then. Adding and removing change liste_ and have WriteContentEx
 * write the whole list back into the archive. Failures come back as codes, with the detail from
 * the archive or XML layer left in zipFehler_ for GetErrorDescription.
 */
#include "projects/core/PrjVerKontCls.h"

#include <cmath>
#include <memory>
#include <utility>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

#include "base/archive/Archive.h"
#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/Paths.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/ErrorReport.h"
#include "base/diag/Trace.h"
#include "base/files/ShellFileOperation.h"
#include "base/storage/ConsistentCopy.h"
#include "base/storage/ExtensionTable.h"
#include "base/xml/XmlDocument.h"
#include "projects/core/PackedProjectEntries.h"

namespace PrjVerKontClsDetail {

const QString kModul = QStringLiteral("PrjVerKontCls");

// The brackets appear only when the result names an entry.
QString Fehlertext(const zk::archive::ArchiveResult& r) {
    return r.entry.isEmpty() ? r.message : r.message + QStringLiteral(" (") + r.entry + QLatin1Char(')');
}

// A number element: the text as a whole number, as a plain conversion reads
// it (blanks around it allowed, a fraction rounded half to even); false for
// anything else, an empty text included.
bool Zahl(const QString& text, qint32& wert) {
    const QString t = text.trimmed();
    bool ok = false;
    wert = t.toInt(&ok);
    if (ok) return true;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d < -2147483648.5 || d > 2147483647.5) return false;
    wert = static_cast<qint32>(std::nearbyint(d));
    return true;
}

// The slash belongs to the prefix, so version "V1" does not match "V10/Haus.Z5A". Case is ignored,
// as in the check for existing names in AddVersion.
bool PasstZuVersion(const QString& entry, const QString& name) {
    return entry.startsWith(name + QLatin1Char('/'), Qt::CaseInsensitive);
}

}  // namespace PrjVerKontClsDetail

// The path is empty when Init never got as far as choosing a folder, and QDir takes an empty path
// for the current directory. Deleting is therefore tied to a path that is set and lies inside the
// temporary folder.
PrjVerKontCls::~PrjVerKontCls() {
    if (!arbeitsordner_.isEmpty() && zk::archive::LiesInside(QDir::tempPath(), arbeitsordner_))
        QDir(arbeitsordner_).removeRecursively();
}

// A version name serves as one folder level, both in the archive and in the working folder, so
// separators, "." and ".." are refused. Blanks at either end are refused and not trimmed here;
// AddVersion trims before it asks. Names read from content.xml go through the same test before
// RemoveVersion or CopyVersionTo uses them.
bool PrjVerKontCls::IstVersionsName(const QString& name) {
    return !name.isEmpty() && name == name.trimmed() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") && name != QLatin1String("..") &&
           zk::archive::IsSafeEntryName(name);
}

// May be called again for another archive: the list is emptied and the working folder reused. The
// object stays uninitialised on every error return, so a list that could not be read is never
// written back by AddVersion or RemoveVersion. An archive that does not exist yet is no error and
// gives an empty list.
qint32 PrjVerKontCls::Init(const QString& strVersionFile) {
    namespace D = PrjVerKontClsDetail;
    if (BIBModul01::IsTraceMethods()) BIBModul01::TraceWrite(D::kModul, QStringLiteral("Init"));
    initialisiert_ = false;
    if (strVersionFile.isEmpty()) return kFalscheAngabe;
    versionFile_ = strVersionFile;
    liste_.clear();
    if (arbeitsordner_.isEmpty()) {
        // A new GUID gives each object its own folder, so two open archives do not overwrite each
        // other's content.xml.
        const QString guid = BIBModul01::NeueGuid();
        if (guid.isEmpty()) return kKeinArbeitsordner;
        arbeitsordner_ = QDir::tempPath() + QLatin1Char('/') + guid + QLatin1Char('/');
    }
    if (!QDir().mkpath(arbeitsordner_)) return kKeinArbeitsordner;
    const qint32 ergebnis = QFileInfo::exists(versionFile_) ? ReadContentEx() : kOk;
    initialisiert_ = ergebnis == kOk;
    return ergebnis;
}

qint32 PrjVerKontCls::ReadContentEx() {
    namespace D = PrjVerKontClsDetail;
    if (BIBModul01::IsTraceMethods()) BIBModul01::TraceWrite(D::kModul, QStringLiteral("ReadContentEx()"));
    if (versionFile_.isEmpty()) return kKeinArchiv;
    // A content.xml left from an earlier read or write has to go first; otherwise the existence
    // check after extracting would take it for the list of this archive.
    QFile::remove(ContentPfad());
    zk::archive::ExtractOptions optionen;
    // Only the entry with exactly this name gets a target. A file inside a version, such as
    // "V1/content.xml", does not match.
    optionen.target = [](const zk::archive::EntryInfo& e) {
        return e.name == QLatin1String("content.xml") ? e.name : QString();
    };
    BIBModul01::Trace(D::kModul, QStringLiteral("Extracting content file ..."), 3);
    const zk::archive::ArchiveResult r = zk::archive::ExtractArchive(versionFile_, arbeitsordner_, optionen);
    if (!r) {
        zipFehler_ = D::Fehlertext(r);
        if (BIBModul01::IsTraceError())
            BIBModul01::Trace(D::kModul, QStringLiteral("Error extracting content file: ") + zipFehler_, 2);
        return kInhaltAuspacken;
    }
    if (!QFileInfo::exists(ContentPfad())) return kOk;  // an archive without content lists no version

    BIBModul01::Trace(D::kModul, QStringLiteral("Reading content file ..."), 3);
    pugi::xml_document doc;
    const zk::xml::XmlResult geladen = zk::xml::LoadXmlFile(doc, ContentPfad());
    if (!geladen) {
        // Reading it as an empty list would let the next version overwrite
        // the list of all earlier ones.
        zipFehler_ = geladen.message;
        return kInhaltDefekt;
    }
    QList<PrjSicherungInfo> gelesen;
    // The name of the child elements is not checked: each one counts as a version. Fields are
    // matched without regard to case, unknown ones are ignored, and a missing one leaves the
    // default in PrjSicherungInfo.
    for (const pugi::xml_node& version : doc.document_element().children()) {
        if (version.type() != pugi::node_element) continue;
        PrjSicherungInfo info;
        for (const pugi::xml_node& feld : version.children()) {
            if (feld.type() != pugi::node_element) continue;
            const QString name = QString::fromUtf8(feld.name()).toLower();
            const QString text = zk::xml::XmlText(feld);
            qint32* zahl = name == QLatin1String("number") ? &info.m_Version
                           : name == QLatin1String("date") ? &info.m_Datum
                           : name == QLatin1String("time") ? &info.m_Time
                                                           : nullptr;
            // A single unreadable number ends the whole read, before liste_ has been touched. An
            // empty number element counts as unreadable, whereas an absent one does not.
            if (zahl && !D::Zahl(text, *zahl)) {
                BIBModul01::GlobalErrorMessage(13, QStringLiteral("Typen unverträglich"),
                                               QStringLiteral("PrjVerKontCls.ReadContentEx"));
                return kLaufzeitfehler;
            }
            if (name == QLatin1String("name"))
                info.m_Bezeichnung = text;
            else if (name == QLatin1String("creator"))
                info.m_Ersteller = text;
            else if (name == QLatin1String("includesdokuvw"))
                info.m_IncludesDokuVw = text == QLatin1String("1");
            else if (name == QLatin1String("projectname"))
                info.m_ProjektName = text;
            else if (name == QLatin1String("comment"))
                info.m_Kommentar = text;
        }
        gelesen.append(info);
    }
    // This appends and does not replace; Init empties liste_ beforehand, and a second read without
    // that would list the versions twice.
    liste_.append(gelesen);
    return kOk;
}

// Writes the complete list each time, first as a file in the working folder and then into the
// archive. The element names must stay those that ReadContentEx knows, apart from case.
qint32 PrjVerKontCls::WriteContentEx() {
    namespace D = PrjVerKontClsDetail;
    if (BIBModul01::IsTraceMethods()) BIBModul01::TraceWrite(D::kModul, QStringLiteral("WriteContentEx()"));
    BIBModul01::Trace(D::kModul, QStringLiteral("Creating content file ..."), 3);
    QFile::remove(ContentPfad());
    pugi::xml_document doc;
    pugi::xml_node wurzel = doc.append_child("Versions");
    for (const PrjSicherungInfo& info : liste_) {
        pugi::xml_node v = wurzel.append_child("Version");
        auto feld = [&v](const char* name, const QString& text) {
            zk::xml::SetXmlText(v.append_child(name), text);
        };
        feld("Number", QString::number(info.m_Version));
        feld("Date", QString::number(info.m_Datum));
        feld("Time", QString::number(info.m_Time));
        feld("Creator", info.m_Ersteller);
        feld("IncludesDokuVw", info.m_IncludesDokuVw ? QStringLiteral("1") : QStringLiteral("0"));
        feld("ProjectName", info.m_ProjektName);
        feld("Name", info.m_Bezeichnung);
        feld("Comment", info.m_Kommentar);
    }
    if (const zk::xml::XmlResult gespeichert = zk::xml::SaveXmlFile(doc, ContentPfad()); !gespeichert) {
        zipFehler_ = gespeichert.message;
        return kInhaltSchreiben;
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("Adding content file ..."), 3);
    zk::archive::PackOptions optionen;
    // The same archive holds the files of the versions, so it is updated and not built anew.
    optionen.update = true;
    const zk::archive::ArchiveResult r = zk::archive::PackArchive(
        versionFile_, {{QStringLiteral("content.xml"), ContentPfad(), {}, {}}}, optionen);
    if (!r) {
        zipFehler_ = D::Fehlertext(r);
        if (BIBModul01::IsTraceError())
            BIBModul01::Trace(D::kModul, QStringLiteral("Error updating content file: ") + zipFehler_, 2);
        return kInhaltSchreiben;
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("Adding content file ... ok"), 3);
    return kOk;
}

// One more than the highest number, not the count plus one, so that gaps left by removed versions
// cause no duplicates: 1, 2 and 5 give 6, and an empty list gives 1. Once the highest version is
// removed, its number is given out again.
qint32 PrjVerKontCls::GetNextVersion() const {
    qint32 hoechste = 0;
    for (const PrjSicherungInfo& info : liste_) hoechste = std::max(hoechste, info.m_Version);
    return hoechste + 1;
}

// Packs the files first and enters the version in the list afterwards, so a failed packing leaves
// no listed version without files.
qint32 PrjVerKontCls::AddVersion(const QString& strVersionName, const QString& strCreator,
                                 const QString& strProjectName, bool bIncludesDokuVw,
                                 const QString& strFilesBasePath, const QStringList& files) {
    namespace D = PrjVerKontClsDetail;
    if (BIBModul01::IsTraceMethods()) BIBModul01::TraceWrite(D::kModul, QStringLiteral("AddVersion"));
    if (!initialisiert_) return kNichtInit;
    if (files.isEmpty()) return kFalscheAngabe;
    const QString name = strVersionName.trimmed();
    BIBModul01::Trace(D::kModul, QStringLiteral("Check for allready existing version ..."), 3);
    // Names that differ only in case or outer blanks count as equal. PasstZuVersion ignores case,
    // so with both "Alpha" and "alpha" in the archive, removing one would take the files of the
    // other along.
    for (const PrjSicherungInfo& info : liste_)
        if (info.m_Bezeichnung.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            BIBModul01::Trace(D::kModul, QStringLiteral("Check for allready existing version ... Error"), 3);
            return kNameVorhanden;
        }
    if (!IstVersionsName(name)) return kNameUnzulaessig;

    // The files, each stored as <version>/<path relative to the base folder>.
    BIBModul01::Trace(D::kModul, QStringLiteral("Preparing files ..."), 3);
    // An empty base folder stays empty; with a slash added it would mean the root.
    const QString basis = strFilesBasePath.isEmpty() || strFilesBasePath.endsWith(QLatin1Char('/'))
                              ? strFilesBasePath
                              : strFilesBasePath + QLatin1Char('/');
    QList<zk::archive::PackItem> items;
    // With the base "D:/P" and the version "V1", the file "D:/P/Haus.tqdocs/a.pdf" is stored as
    // "V1/Haus.tqdocs/a.pdf". A file outside the base, or with no base given, is stored under its
    // bare file name.
    auto hinzu = [&](const QString& pfad) {
        const QString voll = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
        const QString relativ = !basis.isEmpty() && zk::archive::LiesInside(basis, voll)
                                    ? QDir(basis).relativeFilePath(voll)
                                    : QFileInfo(voll).fileName();
        zk::archive::PackItem item{name + QLatin1Char('/') + relativ, voll, {}, {}};
        // Record files are read under their read lock: other desks may be
        // writing the project meanwhile.
        if (zk::storage::LookupExtension(voll)) {
            // Both callbacks need the same lock object, and it must outlive this lambda, hence the
            // shared pointer. The lock is taken in acquire, not here, so collecting the list holds
            // no locks.
            auto sperre = std::make_shared<std::optional<zk::storage::ReadLockedFile>>();
            item.acquire = [sperre, voll] { return sperre->emplace(voll).ok(); };
            item.release = [sperre] { sperre->reset(); };
        }
        items.append(item);
    };
    for (const QString& eintrag : files) {
        if (eintrag.trimmed().isEmpty()) continue;
        const QString pfad = QFileInfo(eintrag).isAbsolute() ? eintrag : basis + eintrag;
        const QFileInfo info(pfad);
        // Wildcards work in the file name only, not in the folder part. Matches are taken in name
        // order, hidden files included and subfolders left out.
        if (eintrag.contains(QLatin1Char('*')) || eintrag.contains(QLatin1Char('?'))) {
            const QDir dir = info.dir();
            for (const QString& n : dir.entryList({info.fileName()}, QDir::Files | QDir::Hidden, QDir::Name))
                hinzu(dir.filePath(n));
        } else if (info.isFile()) {
            // An entry without wildcards that names no existing file is passed over without an
            // error.
            hinzu(pfad);
        }
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("Adding files ..."), 3);
    zk::archive::PackOptions optionen;
    optionen.update = true;
    const zk::archive::ArchiveResult r = zk::archive::PackArchive(versionFile_, items, optionen);
    if (!r) {
        zipFehler_ = D::Fehlertext(r);
        BIBModul01::Trace1(D::kModul, QStringLiteral("Adding files ... Error={1}"), zipFehler_, 3);
        return kPackenFehler;
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("Adding files ... ok"), 3);

    PrjSicherungInfo info;
    info.m_Bezeichnung = name;
    info.m_Datum = zk::Date2Num();
    // The time is handed over as hours and minutes, so the seconds are dropped.
    info.m_Time = zk::Time2Num(zk::Clock::current().now().time().toString(QStringLiteral("hh:mm")));
    info.m_Ersteller = strCreator;
    info.m_Version = GetNextVersion();
    info.m_IncludesDokuVw = bIncludesDokuVw;
    info.m_ProjektName = strProjectName;
    liste_.append(info);
    BIBModul01::Trace(D::kModul, QStringLiteral("Updating content ..."), 3);
    return WriteContentEx();
}

// Index counts from 1. The list is written before the files are removed: if the second step fails,
// the archive holds files that no version lists, while the reverse order could leave a listed
// version without its files.
qint32 PrjVerKontCls::RemoveVersion(qint16 Index) {
    namespace D = PrjVerKontClsDetail;
    if (BIBModul01::IsTraceMethods()) BIBModul01::TraceWrite(D::kModul, QStringLiteral("RemoveVersion"));
    if (!initialisiert_) return kNichtInit;
    if (Index < 1 || Index > Count()) return kFalscheAngabe;
    // A copy, because the name is still needed after the entry has left the list.
    const PrjSicherungInfo info = liste_[Index - 1];
    if (!IstVersionsName(info.m_Bezeichnung)) return kNameUnzulaessig;
    liste_.removeAt(Index - 1);
    if (const qint32 geschrieben = WriteContentEx(); geschrieben != kOk) return geschrieben;
    const zk::archive::ArchiveResult r = zk::archive::RemoveEntries(
        versionFile_, [&](const QString& entry) { return D::PasstZuVersion(entry, info.m_Bezeichnung); });
    if (!r) {
        zipFehler_ = D::Fehlertext(r);
        if (BIBModul01::IsTraceError())
            BIBModul01::Trace(D::kModul, QStringLiteral("Error removing version: ") + zipFehler_, 2);
        return kEntfernenFehler;
    }
    return kOk;
}

// Works in two stages: the version is extracted into the working folder, and only when that has
// succeeded are its files copied to the destination. The archive itself is not changed.
qint32 PrjVerKontCls::CopyVersionTo(qint16 Index, const QString& strDestPath, bool bOverwriteMsg) {
    namespace D = PrjVerKontClsDetail;
    if (BIBModul01::IsTraceMethods()) BIBModul01::TraceWrite(D::kModul, QStringLiteral("CopyVersionTo"));
    if (!initialisiert_) return kNichtInit;
    if (Index < 1 || Index > Count()) return kFalscheAngabe;
    const QString name = liste_[Index - 1].m_Bezeichnung;
    // The name comes from a file that anybody may have written: it must name
    // a folder inside the working folder before anything there is removed.
    if (!IstVersionsName(name)) return kNameUnzulaessig;
    const QString versionsOrdner = arbeitsordner_ + name;
    if (!zk::archive::LiesInside(arbeitsordner_, versionsOrdner)) return kNameUnzulaessig;
    // Files left from an earlier copy of this version would otherwise be copied along with the new
    // ones.
    QDir(versionsOrdner).removeRecursively();

    // The version's entries must be the files of one project, like a packed
    // project's; one that is anything else refuses the version.
    QList<zk::archive::EntryInfo> alle;
    zk::archive::ArchiveResult r = zk::archive::ListArchive(versionFile_, alle);
    QList<zk::archive::EntryInfo> eigene;
    if (r) {
        for (zk::archive::EntryInfo e : alle) {
            if (!D::PasstZuVersion(e.name, name)) continue;
            // Takes the version's folder off, as PlanProjectEntries expects: "V1/Haus.Z5A" becomes
            // "Haus.Z5A". The entry for the folder itself, "V1/", becomes empty and is left out.
            e.name = e.name.mid(name.size() + 1);
            if (!e.name.isEmpty()) eigene.append(e);
        }
        // The empty target keeps the project name found in the archive; only the spelling is made
        // uniform.
        const zk::ProjectEntryPlan plan = zk::PlanProjectEntries(eigene, QString());
        r = plan.refusal;
        // Puts the version's folder back in front, so that the message names the entry as it
        // stands in the archive.
        if (!r) r.entry = name + QLatin1Char('/') + r.entry;
        QHash<qint64, std::pair<QString, QString>> ziele;  // by index: the entry's name and its target
        for (qsizetype i = 0; i < plan.targets.size(); ++i)
            ziele.insert(eigene[i].index, {name + QLatin1Char('/') + eigene[i].name, plan.targets[i]});
        if (r) {
            zk::archive::ExtractOptions optionen;
            // Listing and extracting read the archive separately. An entry gets a target only if
            // its index still carries the name it had when the plan was made; all others, those of
            // other versions included, get an empty one.
            optionen.target = [&name, &ziele](const zk::archive::EntryInfo& e) {
                const auto it = ziele.constFind(e.index);
                return it != ziele.cend() && it->first == e.name ? name + QLatin1Char('/') + it->second
                                                                 : QString();
            };
            r = zk::archive::ExtractArchive(versionFile_, arbeitsordner_, optionen);
        }
    }
    if (!r) {
        zipFehler_ = D::Fehlertext(r);
        if (BIBModul01::IsTraceError())
            BIBModul01::Trace(D::kModul, QStringLiteral("Error extracting version: ") + zipFehler_, 2);
        return kVersionAuspacken;
    }
    // Every file of the version is copied, its document folder too.
    if (!QFileInfo(versionsOrdner).isDir()) return kOk;
    if (!QDir().mkpath(strDestPath)) return kKopierenFehler;
    qint32 flags = BIBModul01::ShellFlag::FOF_ALLOWUNDO;
    // Without bOverwriteMsg the shell asks nothing, so existing files at the destination are
    // replaced silently.
    if (!bOverwriteMsg) flags |= BIBModul01::ShellFlag::FOF_NOCONFIRMATION;
    const qint32 antwort = BIBModul01::ShellFileOperation(
        versionsOrdner + QStringLiteral("/*.*"), strDestPath, BIBModul01::ShellOp::FO_COPY, 0, flags, false);
    return antwort == 0 ? kOk : kKopierenFehler;
}

// The texts made by mit include zipFehler_, which holds the most recent failure and is not cleared
// by a later success. Ask for the description right after the failing call. kOk and unknown codes
// give an empty text.
QString PrjVerKontCls::GetErrorDescription(qint32 Error) const {
    auto mit = [this](int nr) { return zk::AppHelper::FillPlaceholders(zk::Txt(nr), {zipFehler_}); };
    switch (Error) {
        case kLaufzeitfehler: return zk::Txt(27875);
        case kKeinArbeitsordner: return zk::Txt(27895);
        case kFalscheAngabe: return zk::Txt(27910);
        case kNichtInit: return zk::Txt(27890);
        case kPackenFehler: return mit(27885);
        case kKeinArchiv: return zk::Txt(27915);
        case kInhaltAuspacken: return mit(27900);
        case kBinaerFremd:
        case kBinaerAnzahl: return zk::Txt(27905);
        case kInhaltSchreiben: return mit(27880);
        case kNameVorhanden: return zk::Txt(27920);
        case kEntfernenFehler: return mit(27925);
        case kVersionAuspacken: return mit(27930);
        case kKopierenFehler: return zk::Txt(27935);
        case kInhaltDefekt: return mit(27945);
        case kNameUnzulaessig: return zk::Txt(27940);
        default: return {};
    }
}

// Index counts from 1, as in RemoveVersion and CopyVersionTo. An index out of range is reported to
// the user here, and the caller must still handle the empty result.
std::optional<PrjSicherungInfo> PrjVerKontCls::Item(qint32 Index) const {
    if (Index < 1 || Index > Count()) {
        BIBModul01::GlobalErrorMessage(9, QStringLiteral("Index außerhalb des gültigen Bereichs"),
                                       QStringLiteral("PrVerKontCls.GetItem"));
        return std::nullopt;
    }
    PrjSicherungInfo info = liste_[Index - 1];
    // Worked out anew at each call and set only in the returned copy; neither liste_ nor
    // content.xml holds it. Case and outer blanks in the creator do not matter.
    info.m_InternalVersion = info.m_Ersteller.trimmed().toUpper() == Creator_ZA().trimmed().toUpper();
    return info;
}

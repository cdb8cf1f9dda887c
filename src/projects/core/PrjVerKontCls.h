// The project version archive: numbered versions of a project's files in one
// zip archive, listed by its content file content.xml.
//
// Each version is a top-level folder of the archive named like the version;
// content.xml lists the versions (XML; an older binary form can still be
// written and read through WriteContent and ReadContent). Work files live in
// a private working folder below the temporary folder, removed when the
// instance ends. Every method returns a result code (GetErrorDescription).
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

// One version as the content file lists it.
struct PrjSicherungInfo {
    QString m_Bezeichnung;  // name, unique without regard to case; the version's folder
    QString m_ProjektName;
    qint32 m_Version = 0;  // highest number in the list plus one when added
    qint32 m_Datum = 0;    // day number of the day it was added
    qint32 m_Time = 0;     // time number of "hh:mm" when it was added
    QString m_Ersteller;
    bool m_IncludesDokuVw = false;  // holds the project's document folder
    QString m_Kommentar;            // only read from a content file
    bool m_InternalVersion =
        false;  // set in the copies Item returns: the creator is Creator_ZA (a label only)
};

class PrjVerKontCls {
public:
    // Result codes.
    enum : qint32 {
        kOk = 0,
        kLaufzeitfehler = 1,  // already reported through the error report
        kKeinArbeitsordner = 2,
        kFalscheAngabe = 3,  // empty archive path, no files, position outside the list
        kNichtInit = 4,
        kPackenFehler = 5,
        kKeinArchiv = 6,
        kInhaltAuspacken = 7,
        kBinaerFremd = 8,   // older binary content: not written by this class
        kBinaerAnzahl = 9,  // older binary content: negative count
        kInhaltSchreiben = 10,
        kNameVorhanden = 11,
        kEntfernenFehler = 12,
        kVersionAuspacken = 13,
        kKopierenFehler = 14,
        kInhaltDefekt = 15,     // content.xml is not well-formed: nothing is read or written
        kNameUnzulaessig = 16,  // a version name that cannot be a folder name
    };

    PrjVerKontCls() = default;
    ~PrjVerKontCls();  // removes the working folder with its content
    PrjVerKontCls(const PrjVerKontCls&) = delete;
    PrjVerKontCls& operator=(const PrjVerKontCls&) = delete;

    qint32 Init(const QString& strVersionFile);
    // `files`: names or masks relative to `strFilesBasePath`, or full paths.
    qint32 AddVersion(const QString& strVersionName, const QString& strCreator, const QString& strProjectName,
                      bool bIncludesDokuVw, const QString& strFilesBasePath, const QStringList& files);
    qint32 RemoveVersion(qint16 Index);
    // Copies all files of the version (its document folder too) into `strDestPath`.
    qint32 CopyVersionTo(qint16 Index, const QString& strDestPath, bool bOverwriteMsg);
    QString GetErrorDescription(qint32 Error) const;

    const QString& VersionFile() const { return versionFile_; }
    qint32 Count() const { return static_cast<qint32>(liste_.size()); }
    // A copy of the version at `Index` (from 1); nothing on a bad position.
    std::optional<PrjSicherungInfo> Item(qint32 Index) const;
    static QString Creator_ZA() { return QStringLiteral("Velmar Tavolin ZA"); }

    // The older binary content file: writes the list to / reads it from `datei`.
    qint32 WriteContent(const QString& datei) const;
    qint32 ReadContent(const QString& datei);

    // True when `name` can be a version's folder: a single plain name.
    static bool IstVersionsName(const QString& name);
    // The working folder (empty before Init).
    const QString& Arbeitsordner() const { return arbeitsordner_; }

private:
    qint32 ReadContentEx();
    qint32 WriteContentEx();
    qint32 GetNextVersion() const;
    QString ContentPfad() const { return arbeitsordner_ + QStringLiteral("content.xml"); }

    QList<PrjSicherungInfo> liste_;
    QString versionFile_;
    QString arbeitsordner_;
    bool initialisiert_ = false;
    QString zipFehler_;  // text of the last failing archive operation
};

/*
 * Sets up the language values and the yes and no texts at program start, lists and tests files,
 * and opens pages through ExternalPrograms. BrowserMapiPruefen puts the opener it finds into
 * gBrowserBefehl, and HtmlAnzeigen opens nothing while that setting is empty, so it has to be
 * filled first. OnlineDokuOeffnen does not look at the setting and goes straight to the opener.
 */
#include "shell/core/LanguageShell.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/files/FilePattern.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/ShellSort.h"
#include "shell/core/ExternalPrograms.h"

namespace LanguageShellDetail {

QString Sprachwert(const QString& name) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, name,
                                    QString())
        .toString();
}

void SprachwertSchreiben(const QString& name, const QString& wert) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, name, wert);
}

}  // namespace LanguageShellDetail

namespace BIBModul01 {

int SpracheLesen() {
    using namespace LanguageShellDetail;
    // Both value names begin with gExeName, so programs with different names keep separate
    // languages under the same key.
    const QString oberflaeche = zk::programIdentity().gExeName + QStringLiteral("_Sprache");
    const QString druck = zk::programIdentity().gExeName + QStringLiteral("_PRNSprache");
    QString sprache = Sprachwert(oberflaeche);
    if (sprache.isEmpty()) {
        sprache = QStringLiteral("Austria");
        SprachwertSchreiben(oberflaeche, sprache);
    }
    zk::languageSettings().gSprache = sprache;
    if (Sprachwert(druck).trimmed().isEmpty()) SprachwertSchreiben(druck, QStringLiteral("Austria"));

    // The catalogue holds the German texts of the program (the only interface
    // language built); it is ready once constructed.
    const zk::TextCatalogue& katalog = zk::TextCatalogue::current();
    // Both texts are tested before either is taken over: on 0, gTextJa and gTextNein keep their
    // former values, though gSprache is already set.
    if (!katalog.has(3880) || !katalog.has(3875)) return 0;
    zk::languageSettings().gTextJa = zk::Txt(3880);
    zk::languageSettings().gTextNein = zk::Txt(3875);
    return -1;
}

void DateiListe(const QString& maske, QStringList& liste, qint32& anzahl) {
    anzahl = 0;
    // The empty first element moves the names to places 1 and up; an empty mask returns with just
    // this element and a count of 0.
    liste = QStringList{QString()};
    const QString m = maske.trimmed();
    if (m.isEmpty()) return;
    const int slash = m.lastIndexOf(u'/');
    const QString ordner = slash >= 0 ? m.left(slash + 1) : QStringLiteral(".");
    const zk::FilePattern muster(m.mid(slash + 1));
    const QFileInfoList eintraege =
        QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& fi : eintraege) {
        // QDir::System also brings in entries such as sockets and broken links; isFile drops them.
        if (!fi.isFile() || !muster.matches(fi.fileName())) continue;
        liste << fi.fileName();
        ++anzahl;
    }
    if (const auto ueberlauf = ShellSortString(liste)) zk::MsgBox(*ueberlauf);
}

bool VerzeichnisSchreibTest(const QString& ordner) {
    if (ordner.isEmpty() || !QDir(ordner).exists()) return false;
    QTemporaryFile datei(PfadVerbinden(ordner, QStringLiteral("TmpXXXXXX")));
    // Deleting is part of the test, so the file is removed by hand below, where a failure can
    // still turn the answer to false.
    datei.setAutoRemove(false);
    if (!datei.open()) return false;
    bool ok = datei.write("Test", 4) == 4;
    // The flush brings out write errors that buffering would hide. It stands before "&& ok", as
    // does the removal below, so both run even after a failed step and no test file is left behind
    // by a skipped call.
    ok = datei.flush() && ok;
    datei.close();
    ok = QFile::remove(datei.fileName()) && ok;
    return ok;
}

QString OeffnenBefehl(const QString& extension) {
    zk::ExternalPrograms& programme = zk::ExternalPrograms::current();
    const QString opener = programme.findProgram(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return {};
    // Only the name's ending counts, so "x.htm" need not exist. An unknown ending gives the
    // default type, which is answered below with empty text.
    const QMimeType typ =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("x") + extension, QMimeDatabase::MatchExtension);
    if (!typ.isValid() || typ.isDefault()) return {};
    return opener;
}

void BrowserMapiPruefen(bool& browser, bool& mail) {
    browser = true;
    mail = true;
    const QString befehl = OeffnenBefehl(QStringLiteral(".htm"));
    // Without an opener gBrowserBefehl keeps its former value; only the caller's flag tells of the
    // failure.
    if (befehl.isEmpty())
        browser = false;
    else
        zk::folderSettings().gBrowserBefehl = befehl;
    if (zk::ExternalPrograms::current().findProgram(QStringLiteral("xdg-email")).isEmpty()) mail = false;
}

// An absolute path is a local file; a text with "http://" or "https://" a web
// address; a text with any other scheme ("xyz:") is not opened; any other text
// ("www.firma.at") is a web address without its "http://", as a browser takes it.
void HtmlAnzeigen(const QString& dateiOderAdresse) {
    const QString ziel = dateiOderAdresse.trimmed();
    if (ziel.isEmpty()) return;
    if (zk::folderSettings().gBrowserBefehl.isEmpty()) {
        zk::MsgBox(zk::Txt(95105), zk::MsgStyle::vbExclamation, zk::Txt(780));
        return;
    }
    const bool web = ziel.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
                     ziel.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
    QUrl url;
    // The strict mode makes a malformed address invalid instead of repairing it; openUrl then
    // refuses it and the user sees text 45600. An address with another scheme, such as "mailto:",
    // ends here without a message.
    if (web)
        url = QUrl(ziel, QUrl::StrictMode);
    else if (QDir::isAbsolutePath(ziel))
        url = QUrl::fromLocalFile(ziel);
    else if (ziel.contains(QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"))))
        return;
    else
        url = QUrl(QStringLiteral("http://") + ziel, QUrl::StrictMode);
    if (!zk::ExternalPrograms::current().openUrl(url))
        zk::MsgBox(zk::Txt(45600), zk::MsgStyle::vbCritical, zk::Txt(1110));
}

QString OnlineDokuAdresse() {
    return PfadVerbinden(zk::folderSettings().glExePf, QStringLiteral("hilfe/onlinedoku.html"));
}

void OnlineDokuOeffnen() {
    // OnlineDokuAdresse gives a plain path; fromLocalFile makes it a file address, which openUrl
    // accepts.
    if (!zk::ExternalPrograms::current().openUrl(QUrl::fromLocalFile(OnlineDokuAdresse())))
        zk::MsgBox(zk::Txt(95105), zk::MsgStyle::vbExclamation, zk::Txt(780));
}

}  // namespace BIBModul01

/*
 * Runs a quick-menu item from its key. QMAufrufe first lets the registered abort handlers take the
 * call over, then closes the other windows, looks up the installed programs, refuses items that
 * lack a project or price list, and finally runs the target found for the key. Targets end in a
 * main-menu click, a shell command or an action handled here, and the private start methods tell
 * the user when a program cannot be started. The host supplies the windows and the menu, and the
 * handler list is the state kept between calls. Customising the menu is a separate path with its
 * own check on open windows.
 */
#include "quickmenu/core/QuickMenuDispatch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/platform/Registry.h"
#include "quickmenu/core/DHTMLMenu.h"
#include "quickmenu/core/DateitypAnwendung.h"
#include "quickmenu/core/ProgramLocators.h"
#include "quickmenu/core/QuickMenuTargets.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/LanguageShell.h"
#include "shell/core/MailHandOver.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/hooks/ShellCommands.h"

namespace QuickMenuDispatchDetail {

const QString kModul = QStringLiteral("MDIMain");

// The path comes in by reference, so it is read only after the search in the other argument has
// filled it, whatever the order in which the arguments are evaluated.
QString Gefunden(bool ok, const QString& pfad) { return ok ? pfad : QString(); }

// Date and time of the running program's file (the program file of this platform).
QString ProgrammDateiZeit() {
    const QString datei = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    const QFileInfo info(datei);
    // Empty text here leaves the brackets in the mail's version line empty.
    if (datei.isEmpty() || !info.exists()) return {};
    return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
}

}  // namespace QuickMenuDispatchDetail

namespace zk {

QString QuickMenuDispatch::HerstellerMailAdresse() { return QStringLiteral("mailto:info@velmar.example"); }

QString QuickMenuDispatch::FernwartungsDatei() { return QStringLiteral("velmar-fernwartung"); }

QString QuickMenuDispatch::HerstellerMailText() {
    const QString crlf = QStringLiteral("\r\n");
    const QString usrName =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("UsrName"), QString())
            .toString();
    QString text = QStringLiteral("Firmenwortlaut: ") + zk::programIdentity().gFirma + crlf;
    text +=
        QStringLiteral("Ansprechperson: ") + usrName + QLatin1Char(' ') + zk::programIdentity().glUsr + crlf;
    // These labels are written without a value, one to a line.
    for (const char* label : {"Anschrift: ", "PLZ: ", "Ort: ", "Tel: ", "Fax: "})
        text += QString::fromUtf8(label) + crlf;
    // The minor number is padded to two digits and the revision to three, so 7, 2 and 648 give
    // "7.02.648".
    text += QStringLiteral("Version     : ") + zk::programIdentity().gProgName + QLatin1Char(' ') +
            QString::number(zk::programIdentity().gVersionMajor) + QLatin1Char('.') +
            QStringLiteral("%1").arg(zk::programIdentity().gVersionMinor, 2, 10, QLatin1Char('0')) +
            QLatin1Char('.') +
            QStringLiteral("%1").arg(zk::programIdentity().gVersionRevision, 3, 10, QLatin1Char('0')) +
            QStringLiteral(" (") + QuickMenuDispatchDetail::ProgrammDateiZeit() + QLatin1Char(')') + crlf;
    return text;
}

// Handlers are told apart by name: a second window with a name already listed is ignored and the
// first one stays. The list keeps the window's address and does not own it, so the window has to
// be removed before it is destroyed.
void QuickMenuDispatch::AddQMAbortHandler(QMAbortHandler& window) {
    BIBModul01::Trace(QuickMenuDispatchDetail::kModul, QStringLiteral("AddQMAbortHandler"), 1);
    BIBModul01::Trace2(QuickMenuDispatchDetail::kModul, QStringLiteral("Name = {1}; Count = {2}"),
                       window.name(), abortHandlerCount(), 4);
    for (const QMAbortHandler* h : handlers_)
        if (h->name() == window.name()) return;
    handlers_.push_back(&window);
}

void QuickMenuDispatch::RemoveQMAbortHandler(QMAbortHandler& window) {
    BIBModul01::Trace(QuickMenuDispatchDetail::kModul, QStringLiteral("RemoveQMAbortHandler"), 1);
    BIBModul01::Trace2(QuickMenuDispatchDetail::kModul, QStringLiteral("Name = {1}; Count = {2}"),
                       window.name(), abortHandlerCount(), 4);
    // Removal goes by name too, not by address, so it takes out whichever window is listed under
    // that name. Walking from the back keeps the indices still to be visited valid after an erase.
    const QString name = window.name();
    for (int i = abortHandlerCount() - 1; i >= 0; --i)
        if (handlers_[i]->name() == name) handlers_.erase(handlers_.begin() + i);
}

void QuickMenuDispatch::ProgrammStarten(const QString& pfad) {
    // The tests run from left to right, so nothing is started for empty text or a folder. A
    // missing file and a failed start end in the same message.
    if (!pfad.isEmpty() && QFileInfo(pfad).isFile() && ExternalPrograms::current().startDetached(pfad, {}))
        return;
    MsgBox(AppHelper::FillPlaceholders(Txt(16151), {pfad}), MsgStyle::vbExclamation, Txt(780));
}

// The desktop's default application for the type, started alone (without a
// file); when the desktop names none, or it does not start, the user is told.
void QuickMenuDispatch::DateitypProgramm(const QString& extension) {
    // The first element is the program and the rest are its arguments.
    const QStringList befehl = DateitypAnwendung::BefehlFuerEndung(extension);
    if (!befehl.isEmpty() && ExternalPrograms::current().startDetached(befehl.first(), befehl.mid(1))) return;
    // The leading dot is dropped for the message, so ".rtf" appears as "RTF".
    MsgBox(AppHelper::FillPlaceholders(Txt(95120), {extension.mid(1).toUpper()}), MsgStyle::vbExclamation,
           Txt(780));
}

void QuickMenuDispatch::QMAufrufe(QString& key) {
    using namespace BIBModul01;
    const QString& modul = QuickMenuDispatchDetail::kModul;
    Trace(modul, QStringLiteral("QMAufrufe()"), 1);
    Trace1(modul, QStringLiteral("Item.Key = {1}"), key, 4);
    Trace1(modul, QStringLiteral("Aborthandler.Count = {1}"), abortHandlerCount(), 4);
    // The loop walks a copy, because a handler that adds or removes entries in handlers_ while it
    // is being asked would otherwise upset the iteration.
    const std::vector<QMAbortHandler*> liste = handlers_;
    for (QMAbortHandler* h : liste) {
        Trace1(modul, QStringLiteral("Invoking Aborthandler: {1}"), h->name(), 4);
        // The first handler that returns true ends the call: later handlers are not asked, no
        // window is closed and no target runs.
        if (h->QMAbort(key)) return;
    }
    // The item runs alone: the other windows close (each saves or asks as on
    // any close), and the status bar says how many did.
    if (const int geschlossen = host_.andereFensterSchliessen(); geschlossen > 0)
        Progress::current().StatusBar_Handler(
            StatusAction::Comment, 0, 0,
            AppHelper::FillPlaceholders(Txt(95130), {QString::number(geschlossen)}));

    // The searches run for any key that gets this far, before the target is known. Clearing the
    // path between them keeps an earlier find out of the closing trace of ZeiterfassungSuchen,
    // since a failed search leaves the path alone. Program 2 is not searched for because it is
    // this program.
    QString pfad;
    const QString zeit1 = QuickMenuDispatchDetail::Gefunden(ZeiterfassungSuchen(1, pfad), pfad);
    pfad.clear();
    const QString zeit2 = QuickMenuDispatchDetail::Gefunden(ZeiterfassungSuchen(2, pfad), pfad);
    pfad.clear();
    const QString zeit3 = QuickMenuDispatchDetail::Gefunden(ZeiterfassungSuchen(3, pfad), pfad);
    pfad.clear();
    const QString prog1 = QuickMenuDispatchDetail::Gefunden(ProgrammPfadSuchen(1, pfad), pfad);
    pfad.clear();
    const QString prog3 = QuickMenuDispatchDetail::Gefunden(ProgrammPfadSuchen(3, pfad), pfad);
    pfad.clear();
    const QString prog4 = QuickMenuDispatchDetail::Gefunden(ProgrammPfadSuchen(4, pfad), pfad);

    // Choosing the price list is what an item without one is for: it needs neither.
    const QuickMenuTarget* waehlen = FindQuickMenuTarget(key);
    // One missing setting, project or price list, is enough to refuse a key that starts with
    // "Zk4_BEA" in any letter case. Text of blanks counts as missing.
    if ((zk::currentProject().gProjekt.trimmed().isEmpty() ||
         zk::currentProject().gPreisliste.trimmed().isEmpty()) &&
        key.left(7).compare(QStringLiteral("Zk4_BEA"), Qt::CaseInsensitive) == 0 &&
        !(waehlen && waehlen->priceListOnly)) {
        // The key is the caller's own text, so emptying it reports the refusal, and the lookup
        // below then works with empty text.
        key.clear();
        MsgBox(QStringLiteral("Für diese Funktion wird ein Projekt und eine Preisliste benötigt!"),
               MsgStyle::vbInformation, zk::programIdentity().gProgName);
    }

    // The target is looked up again because the key may just have been emptied. A key without a
    // target runs nothing and shows no message here.
    const QuickMenuTarget* ziel = FindQuickMenuTarget(key);
    if (ziel && ziel->kind == QuickMenuTarget::Kind::MenuEntry) {
        MainMenuCommands& m = host_.menu();
        // The flag has to be set before the click, so that the menu handler runs under it, and is
        // taken back afterwards so that later clicks are not affected.
        if (ziel->priceListOnly) host_.setNurPreisliste(true);
        m.click(ziel->control, ziel->index);
        if (ziel->priceListOnly) host_.setNurPreisliste(false);
    } else if (ziel && ziel->kind == QuickMenuTarget::Kind::Command) {
        ShellCommands::current().runOrExplain(ziel->command, ziel->argument);
    } else if (ziel) {
        switch (ziel->action) {
            case QuickMenuAction::MakerWebPage:
                // The page opens with the browser found at the start; without one the user hears why.
                if (zk::folderSettings().gBrowserBefehl.isEmpty()) {
                    MsgBox(Txt(95105), MsgStyle::vbExclamation, Txt(780));
                    break;
                }
                // An address stored under "INETLink" takes the place of the built-in one, which
                // serves as the default.
                HtmlAnzeigen(Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                          QStringLiteral("INETLink"), DHTMLMenu::HerstellerWebAdresse())
                                 .toString());
                break;
            case QuickMenuAction::MakerMail: {
                // The built-in address begins with "mailto:", and a stored one may too; the mail
                // hand-over gets the address without it.
                const QString an =
                    AppHelper::Replace(Reg_GetValue(HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                                    QStringLiteral("INETMail"), HerstellerMailAdresse())
                                           .toString(),
                                       QStringLiteral("mailto:"), QString());
                QString text = HerstellerMailText();
                EMailVersand({}, an, QString(), text, true);
                break;
            }
            case QuickMenuAction::Program4:
                // The maker's other programs do nothing when they were not found. The
                // time-recording items further down pass their empty path on instead, so the user
                // gets the message of ProgrammStarten.
                if (!prog4.isEmpty()) ProgrammStarten(prog4);
                break;
            case QuickMenuAction::Program1:
                if (!prog1.isEmpty()) ProgrammStarten(prog1);
                break;
            case QuickMenuAction::Program3:
                if (!prog3.isEmpty()) ProgrammStarten(prog3);
                break;
            case QuickMenuAction::TextApplication: DateitypProgramm(QStringLiteral(".rtf")); break;
            case QuickMenuAction::TableApplication: DateitypProgramm(QStringLiteral(".csv")); break;
            case QuickMenuAction::TimeRecording1: ProgrammStarten(zeit1); break;
            case QuickMenuAction::TimeRecording2: ProgrammStarten(zeit2); break;
            case QuickMenuAction::TimeRecording3: ProgrammStarten(zeit3); break;
            case QuickMenuAction::RemoteSupport: {
                const QString datei =
                    BIBModul01::MitSlash(zk::folderSettings().glExePf) + FernwartungsDatei();
                // A missing file and a failed start lead to the same message, which names the full
                // path that was tried.
                if (!(QFileInfo(datei).isFile() && ExternalPrograms::current().startDetached(datei, {})))
                    MsgBox(AppHelper::FillPlaceholders(Txt(47230), {datei}), MsgStyle::vbCritical, Txt(1110));
                break;
            }
        }
    }
    Trace(modul, QStringLiteral("~QMAufrufe"), 1);
}

bool QuickMenuDispatch::QMAnpassenMoeglich() const {
    const QString aktiv = host_.aktivesFormular();
    // Empty text, meaning no active form, is accepted as well as the main window, but the count
    // must be exactly one.
    return (aktiv.isEmpty() || aktiv == u"MDIMain") && host_.geladeneFenster() == 1;
}

void QuickMenuDispatch::QMAnpassen(qint16 button) {
    // Other buttons are ignored without a message; the check on open windows comes later so that
    // only button 2 can bring up its notice.
    if (button != 2) return;
    if (!QMAnpassenMoeglich()) {
        // The quick menu changes under no open window: the user hears so.
        BIBModul01::Trace1(QStringLiteral("QuickMenu"), QStringLiteral("Anpassen nicht möglich: {1} offen"),
                           host_.aktivesFormular(), 3);
        MsgBox(Txt(95125), MsgStyle::vbInformation, Txt(875));
        return;
    }
    // The order matters: InitQuickMenue has to follow the customise command to work with what that
    // command stored, and the calls to QMggfWeg and QMggfHer enclose both steps.
    host_.QMggfWeg();
    ShellCommands::current().run(kQuickMenuCustomiseCommand);
    host_.InitQuickMenue();
    host_.QMggfHer(false);
}

void QuickMenuDispatch::WartungsAnboteStarten() {
    // Outside the internal mode the call does nothing and shows no message.
    if (programModes().gInternModus) ShellCommands::current().run(kMaintenanceQuotesCommand);
}

}  // namespace zk

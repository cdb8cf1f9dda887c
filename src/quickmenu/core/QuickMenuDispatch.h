// The dispatch of quick-menu items: every item of either menu style ends in
// QMAufrufe with its key, which closes the other windows and runs the item's
// target (QuickMenuTargets.h: a main-menu handler, a link, a window, an
// outside program).
//
// Windows of other subsystems open through their registered names
// (ShellCommands): "INetAdrFrm" with the list kind as argument,
// "QMAnpassenFrm", "LizWartungsAnbote".
#pragma once

#include <vector>

#include <QString>

#include "shell/hooks/QuickMenuHost.h"

namespace zk {

class QuickMenuDispatch {
public:
    explicit QuickMenuDispatch(QuickMenuHost& host) : host_(host) {}

    // Runs the item `key` (letter case ignored); may set `key` to empty text
    // when the item is refused for want of a project or a price list.
    void QMAufrufe(QString& key);
    void AddQMAbortHandler(QMAbortHandler& window);
    void RemoveQMAbortHandler(QMAbortHandler& window);
    // The customising command; acts only for button 2 while the main window
    // is the only loaded window.
    void QMAnpassen(qint16 button);
    // True while the customising command would act: the main window is the
    // only loaded window and the active one (the main menu disables its
    // entry otherwise).
    bool QMAnpassenMoeglich() const;
    // Maintenance quotes, in the maker-internal mode only.
    void WartungsAnboteStarten();

    int abortHandlerCount() const { return static_cast<int>(handlers_.size()); }

    // The body of the mail to the maker (lines ending in CR LF).
    static QString HerstellerMailText();
    // The maker's e-mail address with "mailto:".
    static QString HerstellerMailAdresse();
    // The file of the maker's remote-support program in the program folder.
    static QString FernwartungsDatei();

private:
    // Starts a found program, or shows text 16151 with the path.
    void ProgrammStarten(const QString& pfad);
    void DateitypProgramm(const QString& extension);

    QuickMenuHost& host_;
    std::vector<QMAbortHandler*> handlers_;
};

}  // namespace zk

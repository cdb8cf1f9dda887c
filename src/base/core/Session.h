// All process-wide values of one run, for the few places that handle them
// together: start-up (G_Init reads every setting), the options dialog and
// the test fixture.
//
// Everything else includes only the topic it uses:
//   ProgramIdentity.h   program name and version, registry roots, user, firm, platform
//   ProgramModes.h      maker-internal mode, feature switches
//   FolderSettings.h    folders and files, browser command, help file
//   CurrentProject.h    current project and price list, their decimals and formats
//   NumberSettings.h    separators, rounding, bill-of-quantities decimals and formats
//   InputSettings.h     zoom, fonts, input-box flags, colours, mask characters
//   LanguageSettings.h  interface language, yes/no words, country code
//   PrintSettings.h     list printouts
//   ModalParameters.h   the parameter list gParameter
// A new setting goes into the topic it belongs to; a new topic gets its own
// header and a place in SessionScope below.
#pragma once

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ModalParameters.h"
#include "base/core/NumberSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProcessWide.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"

namespace zk {

// Installs fresh instances of every topic until the scope ends.
class SessionScope {
public:
    SessionScope() = default;
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

    ProgramIdentity& identity() { return *identity_; }
    ProgramModes& modes() { return *modes_; }
    FolderSettings& folders() { return *folders_; }
    CurrentProject& project() { return *project_; }
    NumberSettings& numbers() { return *numbers_; }
    InputSettings& input() { return *input_; }
    LanguageSettings& language() { return *language_; }
    PrintSettings& print() { return *print_; }
    ModalParameters& parameters() { return *parameters_; }

private:
    ProcessWide<ProgramIdentity>::Scope<> identity_;
    ProcessWide<ProgramModes>::Scope<> modes_;
    ProcessWide<FolderSettings>::Scope<> folders_;
    ProcessWide<CurrentProject>::Scope<> project_;
    ProcessWide<NumberSettings>::Scope<> numbers_;
    ProcessWide<InputSettings>::Scope<> input_;
    ProcessWide<LanguageSettings>::Scope<> language_;
    ProcessWide<PrintSettings>::Scope<> print_;
    ProcessWide<ModalParameters>::Scope<> parameters_;
};

}  // namespace zk

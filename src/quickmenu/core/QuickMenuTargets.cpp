/*
 * Answers which handler, command or action belongs to an item key. Build assembles the rows
 * through one small maker per kind, QuickMenuTargets keeps the result for the whole run, and the
 * lookup and the command list both walk that same table from front to back.
 */
#include "quickmenu/core/QuickMenuTargets.h"

namespace QuickMenuTargetsDetail {

using zk::QuickMenuAction;
using zk::QuickMenuTarget;

// The three makers fill only the fields of their own kind and leave the rest at the defaults. An
// entry made here still carries the action MakerWebPage, so a reader has to look at `kind` before
// using the other fields.
QuickMenuTarget Menu(const char* key, const char* control, qint16 index, bool priceListOnly = false) {
    QuickMenuTarget t;
    t.key = QString::fromLatin1(key);
    t.kind = QuickMenuTarget::Kind::MenuEntry;
    t.control = QString::fromLatin1(control);
    t.index = index;
    t.priceListOnly = priceListOnly;
    return t;
}

QuickMenuTarget Command(const char* key, const char* command, int argument) {
    QuickMenuTarget t;
    t.key = QString::fromLatin1(key);
    t.kind = QuickMenuTarget::Kind::Command;
    t.command = QString::fromLatin1(command);
    t.argument = argument;
    return t;
}

QuickMenuTarget Own(const char* key, QuickMenuAction action) {
    QuickMenuTarget t;
    t.key = QString::fromLatin1(key);
    t.kind = QuickMenuTarget::Kind::Own;
    t.action = action;
    return t;
}

std::vector<QuickMenuTarget> Build() {
    // The keys must match those QuickMenueCls::CreateArrays forms from group key and row number.
    // The index is that of the main menu and not the row: ZK4_BEA_07 runs index 7, ZK4_BEA_11
    // index 9. Two keys may share a handler, as ZK4_BEA_10 and ZK4_VW_06 do with menDatei 5.
    return {
        Menu("ZK4_BEA_01", "menBA", 0),
        Menu("ZK4_BEA_02", "menBA", 1),
        Menu("ZK4_BEA_03", "menBA", 2),
        Menu("ZK4_BEA_04", "menBA", 3),
        Menu("ZK4_BEA_05", "menBA", 4),
        Menu("ZK4_BEA_06", "menBA", 5),
        Menu("ZK4_BEA_07", "menBA", 7),
        Menu("ZK4_BEA_08", "menPR", 0, true),  // only chooses the price list
        Menu("ZK4_BEA_09", "menEX", 0),
        Menu("ZK4_BEA_10", "menDatei", 5),
        Menu("ZK4_BEA_11", "menBA", 9),
        Menu("ZK4_BEA_12", "menBA", 10),
        Menu("ZK4_BEA_13", "menBA", 11),
        Menu("ZK4_BEA_14", "menBA", 12),
        Menu("ZK4_BEA_15", "menBA", 13),

        Menu("ZK4_VW_01", "menDatei", 1),
        Menu("ZK4_VW_02", "menEX", 0),
        Menu("ZK4_VW_03", "menPostbuch", 0),
        Menu("ZK4_VW_04", "menPostbuch", 1),
        Menu("ZK4_VW_05", "menEX", 2),
        Menu("ZK4_VW_06", "menDatei", 5),

        Own("ZK4_VERK_01", QuickMenuAction::MakerWebPage),
        Own("ZK4_VERK_02", QuickMenuAction::MakerMail),
        Command("ZK4_VERK_03", "INetAdrFrm", 1),  // web links
        Command("ZK4_VERK_04", "INetAdrFrm", 2),  // e-mail addresses
        Own("ZK4_VERK_05", QuickMenuAction::Program4),
        Own("ZK4_VERK_06", QuickMenuAction::Program1),
        Own("ZK4_VERK_07", QuickMenuAction::Program3),
        Own("ZK4_VERK_08", QuickMenuAction::TextApplication),
        Own("ZK4_VERK_09", QuickMenuAction::TableApplication),
        Own("ZK4_VERK_10", QuickMenuAction::TimeRecording1),
        Own("ZK4_VERK_11", QuickMenuAction::TimeRecording2),
        Own("ZK4_VERK_12", QuickMenuAction::TimeRecording3),

        // The links of the shipped pages.
        Menu("DIV_01", "menDatei", 0),
        Menu("DIV_02", "menDatei", 1),
        Own("DIV_04", QuickMenuAction::RemoteSupport),
    };
}

}  // namespace QuickMenuTargetsDetail

namespace zk {

const std::vector<QuickMenuTarget>& QuickMenuTargets() {
    // Built on the first call and constant from then on, which keeps the pointers given out by
    // FindQuickMenuTarget valid until the program ends.
    static const std::vector<QuickMenuTarget> targets = QuickMenuTargetsDetail::Build();
    return targets;
}

// Letter case has to be ignored because the model writes its keys as "Zk4_BEA_01" while the table
// holds "ZK4_BEA_01". With a duplicate key the earlier row would win.
const QuickMenuTarget* FindQuickMenuTarget(const QString& key) {
    for (const QuickMenuTarget& t : QuickMenuTargets())
        if (t.key.compare(key, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

QStringList QuickMenuCommands() {
    QStringList out;
    // Two rows run INetAdrFrm with the arguments 1 and 2; the check on `out` lists the name once.
    // The two names added after the loop are not checked against the list.
    for (const QuickMenuTarget& t : QuickMenuTargets())
        if (t.kind == QuickMenuTarget::Kind::Command && !out.contains(t.command)) out << t.command;
    out << kQuickMenuCustomiseCommand << kMaintenanceQuotesCommand;
    return out;
}

}  // namespace zk

// The subsystems register in two steps (SubsystemList.h), so the order of
// their list carries no meaning: registered in the list's order and in the
// reverse order they leave the same commands, windows, menu entries enabled
// and openers, including those that depend on another subsystem (the
// document-list openers on the list windows, the projects' offer of a new
// price list on the price-list commands).
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "documents/core/DokumentArten.h"
#include "documents/core/ProjektKonvertierung.h"
#include "documents/core/RechnungsVerrechnung.h"
#include "documents/core/WaehrungsPruefung.h"
#include "projects/ui/ProjekteFenster.h"
#include "shell/core/MainMenuModel.h"
#include "shell/core/WindowCommands.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/SubsystemList.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"

namespace SubsystemOrderTestDetail {

// A subsystem not built yet that brings the quotes' list window: the
// documents subsystem opens it from the menu once it is there.
void AngebotslisteAnmelden(zk::ShellHooks& shell) {
    const QString liste =
        QString::fromLatin1(modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot)->liste);
    shell.dialogs().add(liste, [] { return std::make_unique<QObject>(); });
}

// What a registration leaves behind.
struct Outcome {
    QStringList commands;
    QStringList windows;
    QStringList entriesAvailable;
    bool priceListOffered = false;
};

Outcome Register(const std::vector<zk::Subsystem>& list) {
    zk::ShellCommandsScope commands;
    zk::DialogRegistryScope dialogs;
    zk::WindowGalleryScope gallery;
    zk::test::TestShell shell;
    zk::RegisterSubsystems(shell, list);
    (void)zk::FensterBefehleEintragen();  // as the main window does after the registration
    Outcome o;
    o.commands = zk::ShellCommands::current().names();
    o.windows = zk::DialogRegistry::current().names();
    o.commands.sort();
    o.windows.sort();
    for (const zk::MenuEntry& e : zk::MenuEntries())
        if (!e.isSeparator() && zk::EntryAvailable(e))
            o.entriesAvailable << e.control + u'(' + QString::number(e.index) + u')';
    o.priceListOffered = ProjekteFenster::PreislisteAnlegenMoeglich();
    return o;
}

std::string Lines(const QStringList& names) { return names.join(u'\n').toStdString(); }

class SubsystemOrder : public zk::test::ShellFixture {};

TEST_F(SubsystemOrder, TheReverseOrderGivesTheSameCommandsMenusAndOpeners) {
    std::vector<zk::Subsystem> list(zk::Subsystems().begin(), zk::Subsystems().end());
    ASSERT_FALSE(list.empty());
    list.push_back({"quote list", &AngebotslisteAnmelden, nullptr});
    const Outcome forward = Register(list);
    std::reverse(list.begin(), list.end());
    const Outcome backward = Register(list);

    EXPECT_EQ(Lines(forward.commands), Lines(backward.commands));
    EXPECT_EQ(Lines(forward.windows), Lines(backward.windows));
    EXPECT_EQ(Lines(forward.entriesAvailable), Lines(backward.entriesAvailable));
    EXPECT_EQ(forward.priceListOffered, backward.priceListOffered);
    // Both orders resolve what depends on another subsystem.
    EXPECT_TRUE(forward.commands.contains(QStringLiteral("modZk4_01.AnboteOeffnen")));
    EXPECT_TRUE(forward.commands.contains(QStringLiteral("modZk4_01.RechnungenOeffnen")))
        << "the invoice list window is registered, so its opener is too";
    EXPECT_TRUE(forward.priceListOffered);
}

// What the documents take from the subsystems above them (the price list's
// currency check, the conversion of a previous-generation project, the
// billing marks of invoices taken over) is installed by those subsystems'
// registration, for as long as the shell keeps it.
TEST_F(SubsystemOrder, TheRegistrationInstallsWhatTheDocumentsTakeFromAbove) {
    zk::ShellCommandsScope commands;
    zk::DialogRegistryScope dialogs;
    zk::WindowGalleryScope gallery;
    {
        zk::test::TestShell shell;
        zk::RegisterSubsystems(shell);
        EXPECT_TRUE(zk::WaehrungsPruefung::current().pruefen);
        EXPECT_TRUE(zk::ProjektKonvertierung::current().konvertieren);
        EXPECT_TRUE(zk::RechnungsVerrechnung::current().verrechnen);
    }
    EXPECT_FALSE(zk::WaehrungsPruefung::current().pruefen) << "gone with the shell";
}

}  // namespace SubsystemOrderTestDetail

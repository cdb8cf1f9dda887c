// The plan of a packed project's entries: which are the files of its one
// project, where each goes under the restored name, and the first entry
// that refuses the archive.
#include <gtest/gtest.h>

#include "projects/core/PackedProjectEntries.h"

namespace PackedProjectEntriesTest {

QList<zk::archive::EntryInfo> Entries(const QStringList& names) {
    QList<zk::archive::EntryInfo> entries;
    for (const QString& n : names) {
        zk::archive::EntryInfo e;
        e.index = entries.size();
        e.name = n;
        e.isFolder = n.endsWith('/');
        entries << e;
    }
    return entries;
}

TEST(PackedProjectEntries, TakesOneProjectsFilesAndRefusesTheFirstOtherEntry) {
    struct Case {
        QStringList names;
        QStringList targets;  // empty: refused
        QString refused;
    } const cases[] = {
        {{"Alt.Z5A", "alt.z5f", "Alt.tqdocs/", "ALT.TQDOCS/a/b.rtf"},
         {"Neu.Z5A", "Neu.Z5F", "Neu.tqdocs/", "Neu.tqdocs/a/b.rtf"},
         {}},
        {{"Alt.tqdocs/plan.pdf", "Alt.Z5T"}, {"Neu.tqdocs/plan.pdf", "Neu.Z5T"}, {}},
        {{"Alt.Z5A", "Anderes.Z5A"}, {}, "Anderes.Z5A"},
        {{"Alt.Z5A", "Anderes.tqdocs/plan.pdf"}, {}, "Anderes.tqdocs/plan.pdf"},
        {{"Alt.Z5A", "2023/Alt.Z5A"}, {}, "2023/Alt.Z5A"},
        {{"Alt.Z5A", "Alt.Z3A"}, {}, "Alt.Z3A"},
        {{"Alt.Z5A", "content.xml"}, {}, "content.xml"},
        {{"Alt.Z5A/", "Alt.Z5A/inner"}, {}, "Alt.Z5A/"},
        {{"Alt.Z5A", "Alt.tqdocs"}, {}, "Alt.tqdocs"},
        {{".Z5A"}, {}, ".Z5A"},
        {{"Alt.Z5A", "ALT.z5a"}, {}, "ALT.z5a"},
        {{"Alt.tqdocs/a", "Alt.tqdocs/a/b"}, {}, "Alt.tqdocs/a/b"},
        {{"Alt.tqdocs/a/b", "Alt.tqdocs/a"}, {}, "Alt.tqdocs/a"},
        {{"Alt.tqdocs/a", "Alt.tqdocs/a/"}, {}, "Alt.tqdocs/a/"},
        {{"Alt.tqdocs/"}, {}, {}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(", ").toStdString());
        const zk::ProjectEntryPlan plan = zk::PlanProjectEntries(Entries(c.names), "Neu");
        EXPECT_EQ(plan.targets, c.targets);
        EXPECT_EQ(plan.ok(), !c.targets.isEmpty());
        EXPECT_EQ(plan.refusal.entry, c.refused);
    }
    // Without a name to restore under, the archive's project keeps its own.
    EXPECT_EQ(zk::PlanProjectEntries(Entries({"Bau.z5a", "bau.tqdocs/x"}), {}).targets,
              QStringList({"Bau.Z5A", "Bau.tqdocs/x"}));
}

}  // namespace PackedProjectEntriesTest

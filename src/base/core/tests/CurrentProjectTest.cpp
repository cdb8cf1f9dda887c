// The values derived from the current project's path.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"

namespace CurrentProjectTestDetail {

// The path is cut after its last slash, and a point belongs to the name, so "Bau.2024" stays
// whole.
TEST(CurrentProject, FolderAndNameFollowTheProjectPath) {
    struct Fall {
        const char* projekt;
        const char* ordner;
        const char* name;
    };
    const Fall faelle[] = {
        {"/daten/projekte/Bau.2024", "/daten/projekte/", "Bau.2024"},
        {"/Bau", "/", "Bau"},
        {"Bau", "", "Bau"},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        zk::CurrentProject p;
        p.gProjekt = QString::fromUtf8(f.projekt);
        EXPECT_EQ(p.gProjektPf(), QString::fromUtf8(f.ordner)) << f.projekt;
        EXPECT_EQ(p.gProjektName(), QString::fromUtf8(f.name)) << f.projekt;
        // The folder keeps its trailing slash, so joining both parts needs no separator; without a
        // slash in the path the folder is empty and the name is the whole path.
        EXPECT_EQ(p.gProjektPf() + p.gProjektName(), p.gProjekt);
    }
    const zk::CurrentProject neu;
    EXPECT_EQ(neu.gLVModus, 0);
    EXPECT_EQ(neu.gLVPreisAnteile, 0);
}

}  // namespace CurrentProjectTestDetail

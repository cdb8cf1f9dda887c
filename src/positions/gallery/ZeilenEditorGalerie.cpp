/*
 * Builds sample position lines and runs an editor's load under temporarily swapped global
 * settings. The swap spans just the call, so whatever the editor reads from them later is the
 * user's own again.
 */
#include "positions/gallery/ZeilenEditorGalerie.h"

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"

namespace ZeilenEditorGalerie {

GLTyp::PosSatz Position(const Zeile& z) {
    GLTyp::PosSatz p;
    modZk4_01::PositionLeeren(p);
    p.ZTyp = QString::fromUtf8(z.typ);
    p.ArtNr = QString::fromUtf8(z.nr);
    p.ArtBez = QString::fromUtf8(z.bez);
    p.Mg = z.menge;
    p.EH = QString::fromUtf8(z.eh);
    return p;
}

bool Laden(const QString& prefix, const std::function<bool()>& laden) {
    zk::CurrentProject& p = zk::currentProject();
    // Copies, not references: the assignments below overwrite the originals, and these values
    // restore them whether the load answers true or false.
    const QString projektVorher = p.gProjekt, listeVorher = p.gPreisliste;
    const QString texteVorher = zk::folderSettings().gTextbausteinPf;
    p.gProjekt = prefix;
    p.gPreisliste.clear();
    zk::folderSettings().gTextbausteinPf.clear();
    const bool ok = laden();
    p.gProjekt = projektVorher;
    p.gPreisliste = listeVorher;
    zk::folderSettings().gTextbausteinPf = texteVorher;
    return ok;
}

}  // namespace ZeilenEditorGalerie

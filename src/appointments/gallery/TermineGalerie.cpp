/*
 * Adds the list window and the appointment window to the window gallery under their class names,
 * each through a template that pairs the window class with the sample project Beispieltermine.
 */
#include "appointments/gallery/TermineGalerie.h"

#include "appointments/gallery/Beispieltermine.h"
#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "appointments/ui/Zk4TerminListeFrm.h"
#include "documents/gallery/BeispielDokumenteFenster.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void TermineGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4TerminListeFrm"),
                        zk::documents::BeispielListe<Zk4TerminListeFrm, Beispieltermine>);
    shell.gallery().add(QStringLiteral("Zk4TerminKopfFrm"),
                        zk::documents::BeispielKopf<Zk4TerminKopfFrm, Beispieltermine>);
}

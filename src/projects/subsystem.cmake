# Projects: creation, administration, packed projects, version archive,
# access data, conversion of generation-2 project files, their windows.
zk_subsystem(projects
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER ProjekteAnmelden projects/ui/ProjekteAnmelden.h
  GALLERY ProjekteGalerie projects/gallery/ProjekteGalerie.h)

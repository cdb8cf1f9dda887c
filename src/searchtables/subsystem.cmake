# The search tables: the entry file of a base with its table of kinds and
# pick list, the additional fields of building-component codes, the editor,
# the new-entry dialog and the import from another project.
zk_subsystem(searchtables
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER SuchtabellenAnmelden searchtables/ui/SuchtabellenAnmelden.h
  GALLERY SuchtabellenGalerie searchtables/gallery/SuchtabellenGalerie.h)

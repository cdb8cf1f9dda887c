# Opening a project, document headers and positions, the document-list
# openers, taking documents over from another project.
zk_subsystem(documents
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER DokumenteAnmelden documents/ui/DokumenteAnmelden.h
  RESOLVE DokumenteVerbinden
  GALLERY DokumenteGalerie documents/gallery/DokumenteGalerie.h
  BENCH bench/documents)

# The address management window: showing and saving an address with its
# related data, edit lock and edit mode, telephone number and assignments.
zk_subsystem(addresseditor
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER AdressverwaltungAnmelden addresseditor/ui/AdressverwaltungAnmelden.h
  GALLERY AdressverwaltungGalerie addresseditor/gallery/AdressverwaltungGalerie.h
  BENCH bench/addresseditor)

# The options dialog and its settings store, path profiles.
zk_subsystem(options
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER OptionenAnmelden options/ui/OptionenAnmelden.h
  GALLERY OptionenGalerie options/gallery/OptionenGalerie.h)

# Address printing and serial letters: the label settings, the single label,
# the trade directory printout, the serial-letter control files with their
# editor and the serial-letter manager (core: the logic without widgets;
# ui: the windows and the registration).
zk_subsystem(addressprint
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER AdressdruckAnmelden addressprint/ui/AdressdruckAnmelden.h
  GALLERY AdressdruckGalerie addressprint/gallery/AdressdruckGalerie.h
  BENCH bench/addressprint)

# A throw-away subsystem: added to a tree, it is all that tree needs.
zk_subsystem(probe
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER ProbeAnmelden probe/ui/ProbeAnmelden.h
  RESOLVE ProbeVerbinden
  GALLERY ProbeGalerie probe/gallery/ProbeGalerie.h
  BENCH bench/probe)

# The text server: templates with merge fields, their editor window and the
# template manager.
zk_subsystem(textserver
  LIBRARIES core 2 ui 3 window 4 gallery 4
  REGISTER TextserverAnmelden textserver/window/TextserverAnmelden.h
  GALLERY TextserverGalerie textserver/gallery/TextserverGalerie.h
  BENCH bench/textserver)

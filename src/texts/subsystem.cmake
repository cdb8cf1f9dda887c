# The text-module library, its search, printout and directory window, the
# long-text editor with its format painter, the text window.
zk_subsystem(texts
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER TexteAnmelden texts/ui/TexteAnmelden.h
  GALLERY TexteGalerie texts/gallery/TexteGalerie.h
  BENCH bench/texts)

# The mail book: its entry files, the window with its list, entry frame and
# commands, the selection dialog, the list printout, the choice and creation
# of books, the conversion of older books.
zk_subsystem(mailbook
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER PostbuchAnmelden mailbook/ui/PostbuchAnmelden.h
  GALLERY PostbuchGalerie mailbook/gallery/PostbuchGalerie.h
  BENCH bench/mailbook)

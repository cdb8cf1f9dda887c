# Quotes and orders of the current project: their lists with the commands,
# the header windows, the copy-source dialog, the order made from a quote and
# the search in the base quote (core: rows, commands, load and save, copies;
# ui: the windows and the registration).
zk_subsystem(quotes
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER AnboteAnmelden quotes/ui/AnboteAnmelden.h
  GALLERY AnboteGalerie quotes/gallery/AnboteGalerie.h
  BENCH bench/quotes)

# The address store (master file, related data, country table, XML
# exchange, text search) and its search dialog.
zk_subsystem(addresses
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER AdressenAnmelden addresses/ui/AdressenAnmelden.h
  GALLERY AdressenGalerie addresses/gallery/AdressenGalerie.h
  BENCH bench/addresses)

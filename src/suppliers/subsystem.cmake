# The supplier assessment and the address exchange extras: the assessment
# window of an address with its printout, the options of the XML address
# import and the address export for the accounting product.
zk_subsystem(suppliers
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER LieferantenAnmelden suppliers/ui/LieferantenAnmelden.h
  GALLERY LieferantenGalerie suppliers/gallery/LieferantenGalerie.h
  BENCH bench/suppliers)

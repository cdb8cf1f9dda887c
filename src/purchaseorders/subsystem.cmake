# Purchase orders of the current project: the list rows, commands, the quote
# copied into a purchase order, header load and save with the address blocks
# and header texts (core); the list and header windows and the registration (ui).
zk_subsystem(purchaseorders
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER BestellungenAnmelden purchaseorders/ui/BestellungenAnmelden.h
  GALLERY BestellungenGalerie purchaseorders/gallery/BestellungenGalerie.h
  BENCH bench/purchaseorders)

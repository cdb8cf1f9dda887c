# Document printing: the print runs of the marked quotes, orders, invoices,
# purchase orders and delivery notes, the shared print blocks, the legend
# painter's frame and the blank-error list (core: the engine object and its
# blocks; ui: the blank-error window and the registration).
zk_subsystem(docprint
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER DokumentDruckAnmelden docprint/ui/DokumentDruckAnmelden.h
  GALLERY DokumentDruckGalerie docprint/gallery/DokumentDruckGalerie.h)

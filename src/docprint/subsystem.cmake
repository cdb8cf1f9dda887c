# Document printing: the print runs of the marked quotes, orders, invoices,
# purchase orders and delivery notes, their letterheads and bodies, the
# shared print blocks, the legend painter's frame and the blank-error list
# (core: the engine object, its bodies and blocks; ui: the blank-error window
# and the registration; the benchmark of a 2,000-position run).
zk_subsystem(docprint
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER DokumentDruckAnmelden docprint/ui/DokumentDruckAnmelden.h
  GALLERY DokumentDruckGalerie docprint/gallery/DokumentDruckGalerie.h
  BENCH bench/docprint)

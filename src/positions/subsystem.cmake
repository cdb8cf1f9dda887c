# The position editor of quotes, orders, invoices and purchase orders: its
# document, grid, opening and saving, the take-over of articles and text
# modules, pricing and sums (core), the window and its opener (ui).
zk_subsystem(positions
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER PositionenAnmelden positions/ui/PositionenAnmelden.h
  GALLERY PositionenGalerie positions/gallery/PositionenGalerie.h
  BENCH bench/positions)

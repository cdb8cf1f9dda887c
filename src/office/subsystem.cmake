# Office import and export: addresses and the articles of the current price
# list exchanged with text files and workbooks (state, field tables, the
# workbook helpers and the record routines; core), the control window, the
# field mapping, the take-over options and the selection limits with the
# registration (ui) and their sample windows (gallery).
zk_subsystem(office
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER ExImAnmelden office/ui/ExImAnmelden.h
  GALLERY ExImGalerie office/gallery/ExImGalerie.h
  BENCH bench/office)

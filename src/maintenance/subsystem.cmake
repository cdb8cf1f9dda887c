# Maintenance invoices and quotes of the maker-internal mode (core: the
# billing arithmetic, the index escalation of maintenance amounts, the
# writers of the invoices' texts, the lines, headers and the invoice run; no
# widgets, the tests go here; ui: the invoice dialog and the registration).
zk_subsystem(maintenance
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER WartungAnmelden maintenance/ui/WartungAnmelden.h
  GALLERY WartungGalerie maintenance/gallery/WartungGalerie.h
  BENCH bench/maintenance)

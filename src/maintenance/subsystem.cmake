# Maintenance invoices and quotes of the maker-internal mode (core: the
# billing arithmetic, the index escalation of maintenance amounts and the
# writers of the invoices' texts; no widgets, the tests go here).
zk_subsystem(maintenance
  LIBRARIES core 2)

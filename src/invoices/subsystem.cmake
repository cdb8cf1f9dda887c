# Invoices of the current project: the list rows, numbering under the
# invoicing law, copies, invoices from quotes and orders, header and payments
# (core); the list, header and payments windows and the registration (ui).
zk_subsystem(invoices
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER RechnungenAnmelden invoices/ui/RechnungenAnmelden.h
  GALLERY RechnungenGalerie invoices/gallery/RechnungenGalerie.h
  BENCH bench/invoices)

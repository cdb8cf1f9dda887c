# Electronic invoices: the e-invoice writer (core), which makes from a printed
# invoice its structured XML and the invoice PDF with that XML attached.
zk_subsystem(einvoice
  LIBRARIES core 2)

# The customer relationship overview (an address's documents over the current
# project or a list of projects) and the link to a customer relationship
# system (sessions, accounts, opportunities).
zk_subsystem(crm
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER KundenbeziehungAnmelden crm/ui/KundenbeziehungAnmelden.h
  GALLERY KundenbeziehungGalerie crm/gallery/KundenbeziehungGalerie.h
  BENCH bench/crm)

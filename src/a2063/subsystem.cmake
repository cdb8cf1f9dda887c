# A 2063 exchange: the exchange library (value types, file form, checks), the
# records other exchange kinds share (position additional fields, the header
# reader and its surcharges), the exchange engine's frame with its steps, and
# its progress window.
zk_subsystem(a2063
  LIBRARIES library 2 records 2 core 2 ui 4 gallery 4
  EVERY_BUILD library
  REGISTER A2063Anmelden a2063/ui/A2063Anmelden.h
  GALLERY A2063Galerie a2063/gallery/A2063Galerie.h
  BENCH bench/a2063)

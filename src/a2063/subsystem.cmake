# A 2063 exchange: the exchange library (value types, file form, checks) and
# the exchange engine's frame with its steps.
zk_subsystem(a2063
  LIBRARIES library 2 core 2
  EVERY_BUILD library
  BENCH bench/a2063)

# The customer-module records of the maker-internal mode; no windows of its own.
zk_subsystem(internal
  LIBRARIES core 2)

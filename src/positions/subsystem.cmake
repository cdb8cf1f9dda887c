# The position editor: entering and calculating the positions of quotes,
# orders, invoices and purchase orders.
zk_subsystem(positions
  LIBRARIES core 2
  BENCH bench/positions)

# Legends of list printouts: the canvas their painters draw through (on the
# print engine or recorded), the rules for the legend values, the table
# interpreter, the legends of the other layouts as tables and the dispatch
# from legend name to painter. The print framework's legend class calls it.
zk_subsystem(legends
  LIBRARIES core 2
  BENCH bench/legends)

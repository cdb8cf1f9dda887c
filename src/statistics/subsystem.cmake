# Statistics and accounting exports: the statistics collection over the marked
# documents of a list, its work file and records (core).
zk_subsystem(statistics
  LIBRARIES core 2)

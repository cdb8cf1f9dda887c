zk_subsystem(textserver
  LIBRARIES core 2)

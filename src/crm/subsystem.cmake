# The link to a customer relationship system (sessions, accounts,
# opportunities); no windows of its own.
zk_subsystem(crm
  LIBRARIES core 2)

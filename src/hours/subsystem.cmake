# Hour reports and personnel: the personnel master, the hour lines of the
# daily reports with their BAS lines, and the record procedures of the
# further exchange kinds (core), installed into the office exchange by the
# registration (ui).
zk_subsystem(hours
  LIBRARIES core 2 ui 4
  REGISTER StundenAnmelden hours/ui/StundenAnmelden.h
  BENCH bench/hours)

# Statistics and accounting exports: the statistics collection over the marked
# documents of a list, its work file and records, the sums of a list (core);
# the sums window and the registration (ui).
zk_subsystem(statistics
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER StatistikAnmelden statistics/ui/StatistikAnmelden.h
  GALLERY StatistikGalerie statistics/gallery/StatistikGalerie.h
  BENCH bench/statistics)

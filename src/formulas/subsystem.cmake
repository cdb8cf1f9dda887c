# The formula service and calculation lines (built in every configuration,
# the sanitizer and fuzz builds included) and the calculation windows.
zk_subsystem(formulas
  LIBRARIES core 1 ui 4 gallery 4
  EVERY_BUILD core
  REGISTER FormelnAnmelden formulas/ui/FormelnAnmelden.h
  GALLERY FormelnGalerie formulas/gallery/FormelnGalerie.h
  BENCH bench/formulas)

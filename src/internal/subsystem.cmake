# The customer-module records of the maker-internal mode (core: the record
# class with its tests, printouts, exports, invoice import and checks, the
# partner update and the news check; ui: the partner update and news check
# windows and the registration).
zk_subsystem(internal
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER LizenzenAnmelden internal/ui/LizenzenAnmelden.h
  GALLERY LizenzenGalerie internal/gallery/LizenzenGalerie.h
  BENCH bench/internal)

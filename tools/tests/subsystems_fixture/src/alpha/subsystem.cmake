zk_subsystem(alpha
  LIBRARIES core 2 ui 4
  REGISTER AlphaAnmelden alpha/ui/AlphaAnmelden.h)

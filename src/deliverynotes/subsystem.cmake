# Delivery notes of the current project: the list rows, commands, header
# fields and the line grid with its line types (core); the list, header window,
# line editor and the registration (ui).
zk_subsystem(deliverynotes
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER LieferscheineAnmelden deliverynotes/ui/LieferscheineAnmelden.h
  GALLERY LieferscheineGalerie deliverynotes/gallery/LieferscheineGalerie.h
  BENCH bench/deliverynotes)

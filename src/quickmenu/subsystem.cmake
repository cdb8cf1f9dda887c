# The quick menu (model, scripts, profiles, browser panes, classic panel),
# the internet address book and the program information.
zk_subsystem(quickmenu
  LIBRARIES core 2 browser 3 ui 4 gallery 4
  REGISTER QuickMenueAnmelden quickmenu/ui/QuickMenueAnmelden.h
  GALLERY QuickMenueGalerie quickmenu/gallery/QuickMenueGalerie.h)

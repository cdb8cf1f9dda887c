# Price lists: article and chain files, discount groups, article search and
# selection, price bases, price change, copy, decimals and currency.
zk_subsystem(pricelist
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER PreislisteAnmelden pricelist/ui/PreislisteAnmelden.h
  GALLERY PreislisteGalerie pricelist/gallery/PreislisteGalerie.h
  BENCH bench/pricelist)

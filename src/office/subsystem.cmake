# Office import and export: addresses and the articles of the current price
# list exchanged with text files and workbooks (state, field tables, the
# workbook helpers and the record routines).
zk_subsystem(office
  LIBRARIES core 2
  BENCH bench/office)

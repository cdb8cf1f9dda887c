# Appointments of the current project: the list rows, commands, appointment
# load and save, the orderer taken over, the contact copy, the form template
# and the print run (core); the list, the appointment window and the
# registration (ui).
zk_subsystem(appointments
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER TermineAnmelden appointments/ui/TermineAnmelden.h
  GALLERY TermineGalerie appointments/gallery/TermineGalerie.h
  BENCH bench/appointments)

# Appointments of the current project: the list rows, commands, appointment
# load and save, the take-over of the orderer, the contact copy, the form
# template and the print run (core); the list, the appointment window and the
# registration (ui).
zk_subsystem(appointments
  LIBRARIES core 2
  )

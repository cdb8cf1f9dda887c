# Serial e-mail: the mail window of the serial-letter run with its sending
# run over the integrated SMTP engine (src/base/mail), the desktop's mail
# program or a messaging layer, the mail settings and authentication, the
# attachment list and mail text, the sending log, and the e-mail signature
# (core: the logic without widgets; ui: the windows and the registration).
zk_subsystem(mail
  LIBRARIES core 2 ui 4 gallery 4
  REGISTER SerienMailAnmelden mail/ui/SerienMailAnmelden.h
  GALLERY SerienMailGalerie mail/gallery/SerienMailGalerie.h
  BENCH bench/mail)

// The contact log of one address (ADRKontakeDruckFrm): every contact of the
// address with its time, subject, contact person, who handled it, kind and
// status and the next contact planned, in portrait (the next contact on a
// second line) or landscape (one line), with the notes on request and the
// column legend at the end of every page.
#pragma once

class ADRV3Cls;

namespace zk::print {
class PrintEngine;
}

namespace zk::adressdruck {

// Prints the contacts of the store's current address to the viewer
// (`bildschirm`) or the printer. False when the document did not start.
bool KontakteDrucken(print::PrintEngine& pp, ADRV3Cls& adr, bool quer, bool anmerkungen, bool bildschirm);

}  // namespace zk::adressdruck

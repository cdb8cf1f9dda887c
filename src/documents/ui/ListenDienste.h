// The services of the running program the document lists' menus start: the
// bill-of-quantities commands, the customer documents, the serial print with
// the program's input box and the currency check.
#pragma once

#include "documents/core/ListenMenueDienste.h"

ListenMenues::Dienste ProgrammDienste();

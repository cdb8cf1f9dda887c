// The services the quote and order lists add to the print and data-exchange
// menus of the document lists (ListenDruckAustausch): whether a CRM link is
// installed, and the quotes' take-over from another project run under the
// safeguard of their header file (UebernahmeSicherung).
#pragma once

#include "documents/core/ListenMenueDienste.h"

namespace zk::quotes {

// `dienste` with the CRM link and the take-over safeguard set.
ListenMenues::Dienste MitAnbotsDiensten(ListenMenues::Dienste dienste);

}  // namespace zk::quotes

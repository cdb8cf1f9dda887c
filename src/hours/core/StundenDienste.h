// What the hour reports and personnel install for the office exchange: the
// record routines of every further exchange kind and the making of the
// personnel file for kind 300.
#pragma once

#include "office/core/WeitereArtenDienste.h"

namespace zk::hours {

office::WeitereArtenDienste StundenDienste();

}  // namespace zk::hours

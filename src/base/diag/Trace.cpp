#include "base/diag/Trace.h"

#include "base/diag/ErrorReport.h"

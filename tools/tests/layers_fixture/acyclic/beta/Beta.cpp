#include "beta/Beta.h"
#include "gamma/Gamma.h"

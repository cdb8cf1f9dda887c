#include "base/platform/Registry.h"

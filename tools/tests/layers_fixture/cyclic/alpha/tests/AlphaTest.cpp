#include "delta/Delta.h"

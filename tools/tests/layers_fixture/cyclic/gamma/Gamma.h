#pragma once
#include "low/Low.h"
// Closes alpha -> beta -> gamma -> alpha.
#include "alpha/Alpha.h"

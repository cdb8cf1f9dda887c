#pragma once
#include "low/Low.h"
// Closes alpha -> beta -> alpha.
#include "../alpha/Alpha.h"

#include "base/files/FileOps.h"

// The test projects of the print runs, shared with the core tests.
#include "docprint/core/tests/DruckLaufTestSupport.cpp"

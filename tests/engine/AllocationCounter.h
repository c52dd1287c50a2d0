#pragma once

// The number of calls of the global operator new so far. The allocation tests'
// executable replaces the global allocation functions to count them.
long AllocationCount();

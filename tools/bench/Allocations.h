#pragma once

/// How often this thread has called `operator new`. The graphics driver's own threads and `malloc` don't count.
long AllocationCount();

#pragma once
// While set, fsync of a folder fails in this test program (PastaSemSync.cpp).
#include <atomic>

extern std::atomic<bool> pastaSemSync;

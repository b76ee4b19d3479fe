// The offscreen platform cannot raise windows, grab the keyboard or pass size
// hints on, and says so every time: runs that play many games on it, the
// window tests and the benchmarks, hear those lines no more. Everything else
// still reaches the previous handler. Call once, with the application made
// or not; later calls do nothing.
#pragma once

void CallarAvisosOffscreen();

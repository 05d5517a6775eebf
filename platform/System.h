#pragma once
// The few system calls the chart relies on: a high-resolution counter, the cursor
// position, processing pending messages once, and sleeping.

#include "platform/Point.h"

#include <cstdint>

class QWidget;

// The counter's current count and its frequency in counts per second.
int64_t QueryPerformanceCounter();
int64_t QueryPerformanceFrequency();

// The cursor position in screen coordinates, and a screen point in a widget's client
// coordinates.
TPoint GetCursorPos();
TPoint ScreenToClient(const QWidget* w, TPoint screen);

// Dispatches every message pending for the user-interface thread once, without waiting.
void ProcessMessages();
// Sleeps for ms milliseconds; 0 only yields.
void Sleep(unsigned ms);

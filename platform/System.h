#pragma once
// The few system calls the chart relies on: a high-resolution counter, the cursor
// position, processing pending messages once, and sleeping.

#include "platform/Point.h"

#include <cstdint>

class QWidget;

// The counter's current count and its frequency in counts per second.
int64_t QueryPerformanceCounter();
int64_t QueryPerformanceFrequency();

// The cursor position in screen coordinates; false where the platform has no global
// position (on Wayland a client learns of the pointer only through its own windows'
// events, and Qt's "global" position is the last one relative to whichever window got
// one). Then a screen point in a widget's client coordinates.
bool GetCursorPos(TPoint* pos);
TPoint ScreenToClient(const QWidget* w, TPoint screen);

// Dispatches every message pending for the user-interface thread once, without waiting.
void ProcessMessages();
// Sleeps for ms milliseconds; 0 only yields.
void Sleep(unsigned ms);

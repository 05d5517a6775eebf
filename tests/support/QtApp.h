#pragma once
// The QApplication that every widget test needs, created once per test binary on the
// offscreen platform (main() in QtAppMain.cpp).

class QApplication;

QApplication* TestApp();

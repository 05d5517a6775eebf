// Window ownership of the program.
#include "app/Application.h"

TApplication* Application = nullptr;

TApplication::~TApplication() { DestroyForms(); }

void TApplication::DestroyForms()
{
    // Newest first: a window never outlives one created after it that may refer to it.
    while (!FWindows.empty()) {
        std::unique_ptr<QWidget> w = std::move(FWindows.back());
        FWindows.pop_back();
        w.reset();
    }
}

#pragma once
// TApplication: the owner of every window of the program. Windows created through it
// live until it is destroyed, whatever their state, and are then destroyed newest first.

#include <QWidget>

#include <memory>
#include <vector>

class TApplication {
public:
    TApplication() = default;
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates a window of class T owned by the application and points *reference at it.
    template <class T>
    T* CreateForm(T** reference)
    {
        auto window = std::make_unique<T>();
        T* created = window.get();
        FWindows.push_back(std::move(window));
        *reference = created;
        return created;
    }

    // How many windows the application owns.
    int FormCount() const { return int(FWindows.size()); }
    QWidget* Form(int index) const { return FWindows.at(index).get(); }
    // Destroys every owned window, newest first.
    void DestroyForms();

private:
    std::vector<std::unique_ptr<QWidget>> FWindows;
};

// The application object of the running program (set by main, or by a test).
extern TApplication* Application;

#pragma once
// Opens a file in the program the desktop associates with it (an exported
// spreadsheet in the office suite). Windows call DesktopOpener::open; tests
// replace the function so that nothing is started.
#include <functional>

class QUrl;

class DesktopOpener {
public:
    // Receives the file's URL; true when a program took it.
    using Function = std::function<bool(const QUrl&)>;

    // QDesktopServices::openUrl unless replaced.
    static bool open(const QUrl& url);
    // Replaces the function; an empty one restores QDesktopServices. Returns the previous one.
    static Function set(Function f);

    // Installs a function for the life of the object (tests).
    class Scoped {
    public:
        explicit Scoped(Function f);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        Function previous_;
    };
};

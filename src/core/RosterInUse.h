#pragma once

#include <QString>

namespace rostrix {

// The pilot file the program works on (the window's open roster, the
// command line's roster): no writer other than the roster save may replace
// it. One per process.
class RosterInUse {
public:
    static void set(const QString& path);
    static void clear();
    static QString path();
    // Whether path names the roster in use, through links and other names
    // of the same file included.
    static bool isRoster(const QString& path);

    // Marks a roster as in use for the scope's life time.
    class Scope {
    public:
        explicit Scope(const QString& path);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        QString m_previous;
    };
};

} // namespace rostrix

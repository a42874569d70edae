#pragma once

#include <QCoreApplication>

#include <mutex>

// A process-wide object that ends with the application object, not among the libraries'
// statics after it, where Qt's state is partly gone: no QObject may outlive the application.
// Call get() only from the one function that hands the object out (its library's instance()).
template <class T> class AppBound
{
public:
    // The object, made by `make` at the first call; deleted when the application object ends.
    // A call after that makes one that stays until the process ends.
    template <class Make> static T* get(Make make)
    {
        std::lock_guard<std::mutex> lock(sMutex);
        if (!sObject) {
            sObject = make();
            qAddPostRoutine(&AppBound::release);
        }
        return sObject;
    }

private:
    static void release()
    {
        T* object = nullptr;
        {
            std::lock_guard<std::mutex> lock(sMutex);
            object = sObject;
            sObject = nullptr;
        }
        delete object;
    }

    static inline T* sObject = nullptr;
    static inline std::mutex sMutex;
};

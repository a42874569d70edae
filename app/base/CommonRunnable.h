#pragma once

#include <QRunnable>

#include <functional>

// One callable carried into the background pool; the pool deletes it after it ran.
class CommonRunnable : public QRunnable
{
public:
    explicit CommonRunnable(std::function<void()> task);
    ~CommonRunnable() override;

    void run() override;

private:
    std::function<void()> mTask;
};

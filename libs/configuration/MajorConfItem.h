#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ZuvConf {

// One settings class: a page of the settings window.
struct MajorConfItem
{
    QString name;
    // Optional page factory used by the settings window instead of the item rows.
    std::function<QWidget*(QWidget* parent)> majorWidget;
    int flags = 0; // read by the settings window
};

} // namespace ZuvConf

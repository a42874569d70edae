#pragma once

#include "editor/EditCtrlSizeCtrl.h"

namespace EditCtrl {

// The pen width, 1 to the configured pencil maximum.
class PenSizeCtrl : public SizeCtrl
{
    Q_OBJECT
public:
    explicit PenSizeCtrl(QWidget* parent = nullptr);
};

// The corner radius of rectangles, 0 to 90.
class RoundedSizeCtrl : public SizeCtrl
{
    Q_OBJECT
public:
    explicit RoundedSizeCtrl(QWidget* parent = nullptr);
};

// The magnifier's zoom, 1.0x to 8.0x in tenths.
class MagnificationSizeCtrl : public SizeCtrl
{
    Q_OBJECT
public:
    explicit MagnificationSizeCtrl(QWidget* parent = nullptr);
};

} // namespace EditCtrl

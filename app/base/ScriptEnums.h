#pragma once

#include <QObject>

// The enumerations scripts see as the globals "ShotAction", "JuxConst" and "EditType": classes
// whose meta-objects hold nothing but the enumeration.

// What happens once a screenshot area is chosen.
class ShotAction
{
    Q_GADGET
public:
    enum ShotActionEnum
    {
        Edit = 0,
        Copy = 1,
        Pin = 2,
        LongShot = 3,
        GifShot = 4,
        CopyOcrText = 5,
        Save = 6,
        QuickSave = 7,
        Translate = 8,
        Close = 9,
        OcrTable = 10,
        LatexRecognition = 11,
        WinRoi = 12,
        Print = 13,
        CopyQRCodeText = 14,
        AirDrop = 15,
        NoAction = 16,
        ImageEdit = 17,
    };
    Q_ENUM(ShotActionEnum)
};

// Special screenshot rectangles.
class JuxConst
{
    Q_GADGET
public:
    enum SpecialRectType
    {
        SpRectScreenUnderMouse = 0,
        SpRectAllScreen = 1,
        SpRectWindowUnderMouse = 2,
        SpRectLastShotRect = 3,
        SpRectActiveWindow = 4,
    };
    Q_ENUM(SpecialRectType)
};

// Annotation kinds.
class EditType
{
    Q_GADGET
public:
    enum EditTypeEnum
    {
        EditTypeNone = 0,
        Pencil = 1,
        Geometry = 2,
        BrokenLine = 3,
        Arrow = 4,
        Marker = 5,
        Mosaic = 6,
        Text = 7,
        Eraser = 8,
        Image = 9,
        Serial = 10,
        EditTypeMax = 11,
    };
    Q_ENUM(EditTypeEnum)
};

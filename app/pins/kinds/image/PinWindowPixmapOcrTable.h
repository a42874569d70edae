#pragma once

#include <QObject>
#include <QPointer>

class PinWindowPixmap;
class QMenu;

// Table recognition of one image pin: its menu entry and the table window, which keeps the
// recognised table in the pin's "xlsx" file and shows it again without a new recognition.
class PinWindowPixmapOcrTable : public QObject
{
    Q_OBJECT
public:
    explicit PinWindowPixmapOcrTable(PinWindowPixmap* pin);

    void addMenuItems(QMenu* menu);
    void startTableRecognition();

private:
    QPointer<PinWindowPixmap> mPin;
};

#pragma once

#include <QImage>

class ImageEditWindow;
class QObject;

// What the image edit window's feature buttons do with its image: translation, text and table
// recognition (the base image), saving, quick saving and copying (the image with annotations).
// The window closes only after its image was really saved or copied; otherwise it stays open
// and the user is told.
namespace ImageEditActions {

void run(ImageEditWindow* window, int id);
void translate(ImageEditWindow* window);
void recognizeTable(ImageEditWindow* window);
bool copyOcrText(const QImage& image, QObject* parent, bool deferred);
void save(ImageEditWindow* window);
void quickSave(ImageEditWindow* window);
void copyAndClose(ImageEditWindow* window);

} // namespace ImageEditActions

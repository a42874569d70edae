#include "editor/items/automosaic/AutoMosaicSearch.h"

#include "smarttools/objdet/ObjDetSearch.h"

#include <utility>

AutoMosaicSearch::AutoMosaicSearch(QImage image, QJsonDocument text, QJsonDocument codes)
    : mImage(std::move(image)), mText(std::move(text)), mCodes(std::move(codes))
{
}

void AutoMosaicSearch::run()
{
    *found = searchObjDetObjects(mImage, mText, mCodes).objects;
    emit sigFound();
}

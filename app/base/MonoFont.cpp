#include "base/MonoFont.h"

#include "utils/LogSafe.h"

#include <QDebug>
#include <QFontDatabase>

const char* const kRobotoMonoFontResource = ":/font/RobotoMono-Regular";

namespace {
int gFontId = -1;
} // namespace

bool RegisterRobotoMonoFont(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        qWarning().noquote() << "[RegisterRobotoMonoFont] Font not loaded:" << describePathForLog(path);
        return false;
    }
    gFontId = id;
    return true;
}

int RobotoMonoFontId()
{
    return gFontId;
}

QFont GetRobotoMonoFont()
{
    const QStringList families =
        gFontId < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(gFontId);
    if (families.isEmpty()) {
        return QFont();
    }
    QFont font(families.first());
    font.setItalic(false);
    return font;
}

void ResetRobotoMonoFontForTest()
{
    gFontId = -1;
}

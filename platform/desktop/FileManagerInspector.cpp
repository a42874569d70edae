#include "platform/desktop/FileManagerInspector.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/LinuxFileManagerInspector.h"

namespace velmo::platform {

namespace {
BackendSlot<FileManagerInspector>& slot()
{
    static BackendSlot<FileManagerInspector> s([] { return std::make_unique<LinuxFileManagerInspector>(); });
    return s;
}
} // namespace

FileManagerInspector::~FileManagerInspector() = default;

FileManagerInspector& FileManagerInspector::instance()
{
    return slot().get();
}

void FileManagerInspector::setBackendForTest(FileManagerInspector* fake)
{
    slot().setOverride(fake);
}

} // namespace velmo::platform

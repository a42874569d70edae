#include "platform/desktop/FileManagerInspector.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/LinuxFileManagerInspector.h"

namespace velmo::platform {

namespace {
BackendSlot<FileManagerInspector>& fileManagerInspectorSlot()
{
    static BackendSlot<FileManagerInspector> s([] { return std::make_unique<LinuxFileManagerInspector>(); });
    return s;
}
} // namespace

FileManagerInspector::~FileManagerInspector() = default;

FileManagerInspector& FileManagerInspector::instance()
{
    return fileManagerInspectorSlot().get();
}

void FileManagerInspector::setBackendForTest(FileManagerInspector* fake)
{
    fileManagerInspectorSlot().setOverride(fake);
}

} // namespace velmo::platform

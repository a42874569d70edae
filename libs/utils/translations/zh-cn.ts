<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AvifImageEncoder</name>
    <message>
        <source>The AVIF encoder is not available</source>
        <translation>AVIF 编解码器不可用</translation>
    </message>
</context>
<context>
    <name>ImageOutputExif</name>
    <message>
        <source>Failed to write image EXIF metadata.</source>
        <translation>无法写入图片的 EXIF 元数据。</translation>
    </message>
    <message>
        <source>Failed to encode image.</source>
        <translation>图片编码失败。</translation>
    </message>
</context>
<context>
    <name>JuxMetaDataClass</name>
    <message>
        <source>Copyright © %1 Velmo. All rights reserved.</source>
        <translation>版权所有 © %1 Velmo。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The file could not be saved because the target disk may be out of space or temporarily unavailable. Please check the available disk space and try again.</source>
        <translation>无法保存文件，目标磁盘可能空间不足或暂时不可用。请检查可用磁盘空间后重试。</translation>
    </message>
    <message>
        <source>A temporary file could not be created or opened in the selected folder for saving. This location may not be writable, or access to files in this folder may currently be blocked by the system or another application.</source>
        <translation>无法在所选文件夹中创建或打开用于保存的临时文件。该位置可能不可写，或者该文件夹中的文件当前被系统或其他应用程序阻止访问。</translation>
    </message>
    <message>
        <source>The save operation was interrupted. Please try again.</source>
        <translation>保存操作被中断，请重试。</translation>
    </message>
    <message>
        <source>The save operation timed out. Please try again later.</source>
        <translation>保存操作超时，请稍后重试。</translation>
    </message>
    <message>
        <source>The existing file could not be replaced. It may be in use by another application, or this location may require higher privileges.</source>
        <translation>无法替换现有文件。它可能正被其他应用程序使用，或者此位置需要更高的权限。</translation>
    </message>
    <message>
        <source>The image data was written to a temporary file, but replacing the final file failed. The target file may be in use by an image viewer, File Explorer preview, a sync service, or antivirus software. Please close related applications and try again, or save with a different file name.</source>
        <translation>图片数据已写入临时文件，但替换最终文件失败。目标文件可能正被图片查看器、文件资源管理器预览、同步服务或杀毒软件占用。请关闭相关应用程序后重试，或使用其他文件名保存。</translation>
    </message>
    <message>
        <source>You do not have permission to save to this location. This folder usually requires administrator privileges. Please save to a writable folder such as Desktop, Pictures, or Documents, or run the program as administrator and try again.</source>
        <translation>您没有保存到此位置的权限。此文件夹通常需要管理员权限。请保存到桌面、图片或文档等可写文件夹，或以管理员身份运行程序后重试。</translation>
    </message>
    <message>
        <source>Copying the temporary file failed during saving. The disk may have an error, there may not be enough space, or the file may be in use by another application.</source>
        <translation>保存时复制临时文件失败。磁盘可能出错、空间不足，或者文件正被其他应用程序使用。</translation>
    </message>
    <message>
        <source>The file could not be saved for an unknown reason. Please try a different save location and try again.</source>
        <translation>由于未知原因无法保存文件。请换一个保存位置后重试。</translation>
    </message>
    <message>
        <source>Variable &apos;%1&apos; not found.</source>
        <translation>未找到变量“%1”。</translation>
    </message>
    <message>
        <source>Unclosed dollar sign (&apos;$&apos;) in formatted path.</source>
        <translation>格式化路径中的美元符号（“$”）未闭合。</translation>
    </message>
    <message>
        <source>Unclosed percent sign (&apos;%&apos;) in formatted path.</source>
        <translation>格式化路径中的百分号（“%”）未闭合。</translation>
    </message>
    <message>
        <source>The formatted path is empty.</source>
        <translation>格式化路径为空。</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
</context>
</TS>

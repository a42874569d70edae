<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxDownloadItem</name>
    <message>
        <source>No URLs provided</source>
        <translation>未提供下载地址</translation>
    </message>
    <message>
        <source>Failed to create download directory</source>
        <translation>无法创建下载目录</translation>
    </message>
    <message>
        <source>Network access manager is unavailable</source>
        <translation>网络访问管理器不可用</translation>
    </message>
    <message>
        <source>Failed to create network request</source>
        <translation>无法创建网络请求</translation>
    </message>
    <message>
        <source>All URLs failed to download</source>
        <translation>所有地址均下载失败</translation>
    </message>
    <message>
        <source>Download file is not open</source>
        <translation>下载文件未打开</translation>
    </message>
    <message>
        <source>Failed to write all download data</source>
        <translation>无法写入全部下载数据</translation>
    </message>
    <message>
        <source>Failed to read partial download for MD5 resume</source>
        <translation>无法读取用于 MD5 续传的部分下载内容</translation>
    </message>
    <message>
        <source>MD5 calculator is unavailable</source>
        <translation>MD5 计算器不可用</translation>
    </message>
    <message>
        <source>Failed to move completed download to its target path</source>
        <translation>无法将已完成的下载移动到目标路径</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>The download is larger than %1 and was stopped.</source>
        <translation>下载内容大于 %1，已停止。</translation>
    </message>
    <message>
        <source>The download stalled and was stopped.</source>
        <translation>下载停滞不前，已停止。</translation>
    </message>
</context>
</TS>

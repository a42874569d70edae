<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>JuxNetwork</name>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>URL variable &apos;{%1}&apos; is not registered. Please check the configuration.</source>
        <translation>URL 变量“{%1}”未注册，请检查配置。</translation>
    </message>
</context>
<context>
    <name>JuxNetworkReply</name>
    <message>
        <source>Invalid request URL</source>
        <translation>请求地址无效</translation>
    </message>
    <message>
        <source>Network access manager not available</source>
        <translation>网络访问管理器不可用</translation>
    </message>
    <message>
        <source>Unsupported HTTP method: </source>
        <translation>不支持的 HTTP 方法：</translation>
    </message>
    <message>
        <source>Failed to create network request</source>
        <translation>无法创建网络请求</translation>
    </message>
    <message>
        <source>Network reply is null</source>
        <translation>网络响应为空</translation>
    </message>
    <message>
        <source>Invalid JSON in reply</source>
        <translation>响应中的 JSON 无效</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>请求超时</translation>
    </message>
    <message>
        <source>Signing in is not available</source>
        <translation>无法登录</translation>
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
        <source>The service&apos;s answer was larger than %1 and was not read.</source>
        <translation>服务的回复大于 %1，未读取。</translation>
    </message>
    <message>
        <source>The service&apos;s answer could not be read.</source>
        <translation>无法读取服务的回复。</translation>
    </message>
</context>
<context>
    <name>JuxProxyProbe</name>
    <message>
        <source>Request timeout</source>
        <translation>请求超时</translation>
    </message>
</context>
</TS>

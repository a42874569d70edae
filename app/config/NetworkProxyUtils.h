#pragma once

// Applies the configured proxy to every later connection of the process.
class NetworkProxyUtils
{
public:
    // Type 0 (or no setting) selects the system's proxy configuration. A password found in
    // clear is sealed in the setting first.
    static void ApplyConfigProxyToAppliction();
    static const char* settingKey() { return "System.Network Proxy.NetworkProxy"; }
};

// A library of the tests' own that links one the system never unloads: OpenSSL's crypto
// library is marked so.
extern "C" unsigned long OpenSSL_version_num(void);

extern "C" __attribute__((visibility("default"))) unsigned long velmoTestKeptLinkVersion()
{
    return OpenSSL_version_num();
}

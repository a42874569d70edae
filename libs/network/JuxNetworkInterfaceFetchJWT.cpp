#include "network/JuxNetworkInterfaceFetchJWT.h"

JuxNetworkInterfaceFetchJWT::JuxNetworkInterfaceFetchJWT(QObject* parent) : QObject(parent) {}

JuxNetworkInterfaceFetchJWT::~JuxNetworkInterfaceFetchJWT() = default;

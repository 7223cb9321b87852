#pragma once

namespace Engine {

/// Whether any network interface other than loopback is up and has an address. It contacts nobody.
bool HasNetworkLink();

}  // namespace Engine
